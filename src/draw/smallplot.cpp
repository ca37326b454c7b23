/*
 * Draws the small plot at fixed pixel positions: the grid runs from 20 to 320 both ways, ten cells
 * of Unit pixels about Centre. DrawAxes clears by default and draws the grid itself, so curves and
 * lines come after it unless style.clear is off. TraceCurve and DrawAcross set no pen and use the
 * one the caller left.
 */
#include "draw/smallplot.h"

#include "core/numbertext.h"

namespace quadrivo::smallplot {

namespace {
constexpr QRgb White = 0xffffff;
constexpr QRgb Red = 0xff0000;
constexpr QRgb Black = 0x000000;
} // namespace

void ClearToWhite(Canvas &canvas)
{
    canvas.setBrushColor(White);
    canvas.setPenColor(White);
    canvas.rectangle(0, 0, 600, 400);
}

void DrawGrid(Canvas &canvas)
{
    for (int i = 0; i <= 10; ++i) {
        canvas.setPenColor(Red);
        canvas.line(20, 20 + Unit * i, 320, 20 + Unit * i);
        canvas.line(20 + Unit * i, 20, 20 + Unit * i, 320);
    }
}

void DrawAxes(Canvas &canvas, int yAxisColumn, int xAxisRow, const AxesStyle &style)
{
    if (style.clear)
        ClearToWhite(canvas);
    DrawGrid(canvas);
    canvas.setPenColor(Black);
    canvas.textOut(yAxisColumn - 2, 5, QStringLiteral("^"));
    canvas.line(yAxisColumn, 10, yAxisColumn, 327);
    canvas.textOut(yAxisColumn + 5, 3, QStringLiteral("y"));
    canvas.textOut(yAxisColumn - 13, xAxisRow - 38, QStringLiteral("1"));
    canvas.textOut(325, xAxisRow - 8, QStringLiteral(">"));
    canvas.line(20, xAxisRow, 330, xAxisRow);
    canvas.textOut(323, xAxisRow + 5, QStringLiteral("x"));
    canvas.textOut(style.xUnitLabelColumn < 0 ? yAxisColumn + 17 : style.xUnitLabelColumn, xAxisRow + 5,
                   QStringLiteral("1"));
    for (int i = 0; i <= 10; ++i) {
        canvas.line(yAxisColumn - 5, 20 + Unit * i, yAxisColumn + 5, 20 + Unit * i);
        canvas.line(20 + Unit * i, xAxisRow - 5, 20 + Unit * i, xAxisRow + 5);
    }
}

void TraceCurve(Canvas &canvas, const std::function<double(double)> &g)
{
    int inside = 0; // consecutive points inside the plot range
    int previousRow = 0;
    for (int i = 20; i <= 320; ++i) {
        // Dividing by a double keeps the fraction. For g(x) = x * x, i = 200 gives x = 1, y = 1
        // and row 140.
        const double x = (i - Centre) / double(Unit);
        const double y = g(x);
        const int row = TruncToInt(Centre - Unit * y);
        // A NaN fails both comparisons and breaks the trace like a value out of range; a lone
        // inside point draws nothing.
        if (-5 < y && y < 5) {
            if (inside != 0)
                canvas.line(i - 1, previousRow, i, row);
            ++inside;
            previousRow = row;
        } else {
            inside = 0;
        }
    }
}

void DrawAcross(Canvas &canvas, double m, double c)
{
    // Nothing is clipped here: with m = 2 and c = 1 the ends lie at y = -9 and y = 11.
    canvas.moveTo(PixelColumn(-5), PixelRow(-5 * m + c));
    canvas.lineTo(PixelColumn(5), PixelRow(5 * m + c));
}

SlopeIntercept LineAcross(Point first, Point second)
{
    // The columns must differ, or this divides by zero. (1, 3) and (3, 7) give slope 2 and
    // intercept 3 - 1 * 2 = 1.
    const double slope = double(second.Y - first.Y) / double(second.X - first.X);
    return {slope, first.Y - first.X * slope};
}

void DrawLineThrough(Canvas &canvas, Point first, Point second)
{
    const SlopeIntercept line = LineAcross(first, second);
    DrawAcross(canvas, line.m, line.c);
}

} // namespace quadrivo::smallplot
