#include "draw/smallplot.h"

#include "core/numbertext.h"

namespace quadrivo::smallplot {

namespace {
constexpr QRgb White = 0xffffff;
constexpr QRgb Red = 0xff0000;
constexpr QRgb Black = 0x000000;
} // namespace

void Bildaufbau(Canvas &canvas)
{
    canvas.setBrushColor(White);
    canvas.setPenColor(White);
    canvas.rectangle(0, 0, 600, 400);
}

void Raster(Canvas &canvas)
{
    for (int i = 0; i <= 10; ++i) {
        canvas.setPenColor(Red);
        canvas.line(20, 20 + Unit * i, 320, 20 + Unit * i);
        canvas.line(20 + Unit * i, 20, 20 + Unit * i, 320);
    }
}

void Koordinatensystem(Canvas &canvas, int NX, int NY, const AxesStyle &style)
{
    if (style.clear)
        Bildaufbau(canvas);
    Raster(canvas);
    canvas.setPenColor(Black);
    canvas.textOut(NX - 2, 5, QStringLiteral("^"));
    canvas.line(NX, 10, NX, 327);
    canvas.textOut(NX + 5, 3, QStringLiteral("y"));
    canvas.textOut(NX - 13, NY - 38, QStringLiteral("1"));
    canvas.textOut(325, NY - 8, QStringLiteral(">"));
    canvas.line(20, NY, 330, NY);
    canvas.textOut(323, NY + 5, QStringLiteral("x"));
    canvas.textOut(style.xUnitLabelColumn < 0 ? NX + 17 : style.xUnitLabelColumn, NY + 5,
                   QStringLiteral("1"));
    for (int i = 0; i <= 10; ++i) {
        canvas.line(NX - 5, 20 + Unit * i, NX + 5, 20 + Unit * i);
        canvas.line(20 + Unit * i, NY - 5, 20 + Unit * i, NY + 5);
    }
}

void TraceCurve(Canvas &canvas, const std::function<double(double)> &g)
{
    int D = 0; // consecutive points inside the plot range
    int zAlt = 0;
    for (int i = 20; i <= 320; ++i) {
        const double x = (i - Centre) / double(Unit);
        const double y = g(x);
        const int z = TruncToInt(Centre - Unit * y);
        if (-5 < y && y < 5) {
            if (D != 0)
                canvas.line(i - 1, zAlt, i, z);
            ++D;
            zAlt = z;
        } else {
            D = 0;
        }
    }
}

void DrawAcross(Canvas &canvas, double m, double c)
{
    canvas.moveTo(XTrafo(-5), YTrafo(-5 * m + c));
    canvas.lineTo(XTrafo(5), YTrafo(5 * m + c));
}

void GeradeZeichnen(Canvas &canvas, Point P, Point Q)
{
    const double mr = double(Q.Y - P.Y) / double(Q.X - P.X);
    const double cr = P.Y - P.X * mr;
    DrawAcross(canvas, mr, cr);
}

} // namespace quadrivo::smallplot
