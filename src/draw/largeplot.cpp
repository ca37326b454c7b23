/*
 * Draws in a frame of 20 by 20 units whose top left corner is column 50, row 20. ClearPlot wipes
 * the bitmap and must come before the graphs; DrawParabola and DrawLine set a pen and hand their
 * formula to DrawChords, which samples it.
 */
#include "draw/largeplot.h"

namespace quadrivo::largeplot {

namespace {
constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;
} // namespace

void DrawChords(Canvas &canvas, const std::function<double(double)> &f)
{
    // Column 0 fails the test for columns above 45, so the first pass draws nothing and only
    // records the point at x = -10.
    QPoint p(0, 0);
    for (int i = -100; i <= 100; ++i) {
        const double x = i / 10.0;
        const QPoint q(PixelColumn(x), PixelRow(f(x)));
        // The top is not tested: y = 50 gives row 340 - 1600 = -1260, and the canvas cuts the
        // chord off.
        if (p.y() < 700 && q.y() < 700 && p.x() > 45 && q.x() > 45)
            canvas.line(p.x(), p.y(), q.x(), q.y());
        p = q;
    }
}

void DrawGrid(Canvas &canvas, bool halfLines, const GridStyle &style)
{
    const int unit = style.unit;
    for (int i = 0; i <= 20; ++i) {
        if (halfLines) {
            canvas.setPenColor(HalfLineColor);
            // A half line after the last unit line would leave the frame. With 32-pixel units, i =
            // 0 gives row 36, midway between 20 and 52.
            if (i != 20)
                canvas.line(50, 20 + unit * i + 16, 50 + 20 * unit, 20 + unit * i + 16);
            if (i != 0)
                canvas.line(50 + unit * (i - 1) + 16, 20, 50 + unit * (i - 1) + 16, 20 + 20 * unit);
        }
        canvas.setPenColor(style.unitColor);
        canvas.line(50, 20 + unit * i, 50 + 20 * unit, 20 + unit * i);
        canvas.line(50 + unit * i, 20, 50 + unit * i, 20 + 20 * unit);
    }
}

void DrawAxes(Canvas &canvas, const GridStyle &style)
{
    const int unit = style.unit;
    const PlotFrame frame = FrameFor(unit);
    const int originColumn = frame.originColumn(), originRow = frame.originRow();
    canvas.setPenColor(Black);
    // Arrows and letters take the font the canvas has on entry; the tick loop's size stays set on
    // return.
    canvas.textOut(originColumn + style.arrowOffset.x(), style.arrowOffset.y(), QStringLiteral("^"));
    canvas.line(originColumn, style.yAxisTop, originColumn, 20 * unit + 30);
    canvas.textOut(originColumn + style.yLetterOffset.x(), style.yLetterOffset.y(), QStringLiteral("y"));
    canvas.textOut(20 * unit + 62, originRow - 8, QStringLiteral(">"));
    canvas.line(20, originRow, 20 * unit + 65, originRow);
    canvas.textOut(20 * unit + 64, originRow + 5, QStringLiteral("x"));
    for (int i = 0; i <= 20; ++i) {
        canvas.setFontSize(10);
        canvas.line(originColumn - 5, 20 + unit * i, originColumn + 5, 20 + unit * i);
        if (i == 0 || i == 5 || i == 15 || i == 20) {
            const int yColumn = (i == 0 || i == 20) ? originColumn - 26 : originColumn - 18;
            canvas.textOut(yColumn, unit * i + 12, QString::number(10 - i));
        }
        canvas.line(50 + unit * i, originRow - 5, 50 + unit * i, originRow + 5);
        if (i == 0 || i == 5 || i == 15 || i == 20) {
            // Relative to the tick at 50, the text starts 14 columns left for -10, 3 for 5, and 8
            // for -5 and 10.
            const int xOffset = i == 0 ? 36 : i == 15 ? 47 : 42;
            canvas.textOut(unit * i + xOffset, originRow + 8, QString::number(i - 10));
        }
    }
}

void ClearPlot(Canvas &canvas, quint16 kind, bool halfLines)
{
    // The brush stays white for DrawAxes, whose labels stand on boxes of the brush colour.
    canvas.setBrushColor(White);
    canvas.setPenColor(White);
    canvas.rectangle(0, 0, 710, 700);
    if (kind != 0) {
        DrawGrid(canvas, halfLines);
        DrawAxes(canvas);
    }
}

void DrawParabola(Canvas &canvas, const Fraction &stretchFactor, int vertexX, int vertexY)
{
    // A half is exact in a double, so every chord lands on the same pixels
    // however the factor was given.
    const double factor = stretchFactor.toDouble();
    canvas.setPenColor(ParabolaColor);
    canvas.setBrushColor(White);
    DrawChords(canvas, [=](double x) { return factor * (x - vertexX) * (x - vertexX) + vertexY; });
}

void DrawParabolaInHalves(Canvas &canvas, int halves, int vertexX, int vertexY)
{
    // For example, halves = -3 gives the factor -3/2, and 0 gives the level line y = vertexY.
    DrawParabola(canvas, Fraction(halves, 2), vertexX, vertexY);
}

void DrawLine(Canvas &canvas, double slope, double intercept)
{
    canvas.setPenColor(LineColor);
    DrawChords(canvas, [=](double x) { return x * slope + intercept; });
}

} // namespace quadrivo::largeplot
