#include "draw/largeplot.h"

namespace quadrivo::largeplot {

namespace {
constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;
} // namespace

void DrawChords(Canvas &canvas, const std::function<double(double)> &f)
{
    QPoint p(0, 0);
    for (int i = -100; i <= 100; ++i) {
        const double x = i / 10.0;
        const QPoint q(XTrafo(x), YTrafo(f(x)));
        if (p.y() < 700 && q.y() < 700 && p.x() > 45 && q.x() > 45)
            canvas.line(p.x(), p.y(), q.x(), q.y());
        p = q;
    }
}

void RasterVoll(Canvas &canvas, bool halfLines, const GridStyle &style)
{
    const int a = style.abst;
    for (int i = 0; i <= 20; ++i) {
        if (halfLines) {
            canvas.setPenColor(HalfLineColor);
            if (i != 20)
                canvas.line(50, 20 + a * i + 16, 50 + 20 * a, 20 + a * i + 16);
            if (i != 0)
                canvas.line(50 + a * (i - 1) + 16, 20, 50 + a * (i - 1) + 16, 20 + 20 * a);
        }
        canvas.setPenColor(style.unitColor);
        canvas.line(50, 20 + a * i, 50 + 20 * a, 20 + a * i);
        canvas.line(50 + a * i, 20, 50 + a * i, 20 + 20 * a);
    }
}

void KoordinatensystemVoll(Canvas &canvas, const GridStyle &style)
{
    const int a = style.abst;
    const PlotFrame frame = FrameFor(a);
    const int nx = frame.originColumn(), ny = frame.originRow();
    canvas.setPenColor(Black);
    canvas.textOut(nx + style.arrowOffset.x(), style.arrowOffset.y(), QStringLiteral("^"));
    canvas.line(nx, style.yAxisTop, nx, 20 * a + 30);
    canvas.textOut(nx + style.yLetterOffset.x(), style.yLetterOffset.y(), QStringLiteral("y"));
    canvas.textOut(20 * a + 62, ny - 8, QStringLiteral(">"));
    canvas.line(20, ny, 20 * a + 65, ny);
    canvas.textOut(20 * a + 64, ny + 5, QStringLiteral("x"));
    for (int i = 0; i <= 20; ++i) {
        canvas.setFontSize(10);
        canvas.line(nx - 5, 20 + a * i, nx + 5, 20 + a * i);
        if (i == 0 || i == 5 || i == 15 || i == 20) {
            const int yColumn = (i == 0 || i == 20) ? nx - 26 : nx - 18;
            canvas.textOut(yColumn, a * i + 12, QString::number(10 - i));
        }
        canvas.line(50 + a * i, ny - 5, 50 + a * i, ny + 5);
        if (i == 0 || i == 5 || i == 15 || i == 20) {
            const int xOffset = i == 0 ? 36 : i == 15 ? 47 : 42;
            canvas.textOut(a * i + xOffset, ny + 8, QString::number(i - 10));
        }
    }
}

void KSDraw(Canvas &canvas, quint16 Typ, bool BR)
{
    canvas.setBrushColor(White);
    canvas.setPenColor(White);
    canvas.rectangle(0, 0, 710, 700);
    if (Typ != 0) {
        RasterVoll(canvas, BR);
        KoordinatensystemVoll(canvas);
    }
}

void DrawParabola(Canvas &canvas, const Fraction &a, int B, int C)
{
    // A half is exact in a double, so every chord lands on the same pixels
    // however the factor was given.
    const double factor = a.toDouble();
    canvas.setPenColor(ParabolaColor);
    canvas.setBrushColor(White);
    DrawChords(canvas, [=](double x) { return factor * (x - B) * (x - B) + C; });
}

void Parabel_zeichnen(Canvas &canvas, int A, int B, int C)
{
    DrawParabola(canvas, Fraction(A, 2), B, C);
}

void Gerade_zeichnen(Canvas &canvas, double M, double N)
{
    canvas.setPenColor(LineColor);
    DrawChords(canvas, [=](double x) { return x * M + N; });
}

} // namespace quadrivo::largeplot
