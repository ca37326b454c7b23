#include "draw/screen.h"

#include "draw/largeplot.h"
#include "draw/smallplot.h"

#include <algorithm>
#include <cmath>

namespace quadrivo::picture {

namespace {

constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;

void SmallPlotItems(Canvas &canvas, const Picture &picture)
{
    for (const Curve &curve : picture.curves) {
        canvas.setPenColor(curve.colour);
        smallplot::TraceCurve(canvas, curve.f);
    }
    for (const Line &line : picture.lines) {
        canvas.setPenColor(line.colour);
        smallplot::DrawAcross(canvas, line.m, line.c);
    }
}

// Clears the small plot, draws its curves and lines and fills around each
// seed over white.
void SmallPlotFills(Canvas &canvas, const Picture &picture)
{
    smallplot::ClearToWhite(canvas);
    SmallPlotItems(canvas, picture);
    for (const Fill &fill : picture.fills) {
        const Point seed = smallplot::Frame.toPixel(fill.seed);
        canvas.setBrushColor(fill.colour);
        canvas.floodFill(seed.X, seed.Y, White);
    }
}

void DrawSmallPlot(Canvas &canvas, const Picture &picture)
{
    const int yAxisColumn = 20 + smallplot::Unit * picture.yAxisColumn;
    const int xAxisRow = 20 + smallplot::Unit * picture.xAxisRow;
    // Under the tick of x = 1, three pixels left of it.
    const smallplot::AxesStyle style{.clear = picture.fills.empty(),
                                     .xUnitLabelColumn = picture.unitLabelUnderTick ? yAxisColumn + 27 : -1};
    if (picture.fills.empty()) {
        smallplot::DrawAxes(canvas, yAxisColumn, xAxisRow, style);
        SmallPlotItems(canvas, picture);
    } else {
        SmallPlotFills(canvas, picture);
        canvas.setBrushColor(White);
        smallplot::DrawAxes(canvas, yAxisColumn, xAxisRow, style);
    }
    canvas.setPenColor(Black);
}

// A convex polygon in the plot's units.
using Cell = std::vector<MathPoint>;

// The part of a convex polygon where side * (y - m x - c) >= 0.
Cell Cut(const Cell &polygon, double m, double c, int side)
{
    Cell out;
    const auto value = [&](MathPoint p) { return side * (p.y - m * p.x - c); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MathPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double va = value(a), vb = value(b);
        if (va >= 0)
            out.push_back(a);
        if ((va > 0 && vb < 0) || (va < 0 && vb > 0)) {
            const double t = va / (va - vb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

void DrawLargePlot(Canvas &canvas, const Picture &picture)
{
    largeplot::ClearPlot(canvas, 1, true);
    for (const Curve &curve : picture.curves) {
        canvas.setPenColor(curve.colour);
        largeplot::DrawChords(canvas, curve.f);
    }
    for (const Line &line : picture.lines) {
        canvas.setPenColor(line.colour);
        largeplot::DrawChords(canvas, [m = line.m, c = line.c](double x) { return x * m + c; });
    }
}

void DrawPointGrid(Canvas &canvas)
{
    canvas.setBrushColor(White);
    canvas.setPenColor(White);
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    largeplot::DrawGrid(canvas, false, largeplot::PointGrid);
    largeplot::DrawAxes(canvas, largeplot::PointGrid);
}

void DrawTriangle(Canvas &canvas, const Picture &picture)
{
    canvas.setPenColor(qRgb(0, 0, 0));
    canvas.setBrushColor(qRgb(255, 255, 255));
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    for (const Letter &letter : picture.letters)
        canvas.textOut(letter.at.X, letter.at.Y, letter.text);
    const auto &[A, C, B] = picture.corners;
    canvas.moveTo(A.X, A.Y);
    canvas.lineTo(C.X, C.Y);
    canvas.lineTo(B.X, B.Y);
    canvas.lineTo(A.X, A.Y);
}

} // namespace

std::vector<QPolygonF> FilledRegion(const Picture &picture, const Fill &fill)
{
    std::vector<QPolygonF> region;
    if (picture.kind != Kind::SmallPlot)
        return region;
    // The screen's fill before grid and axes cover it.
    Canvas screen(picture.size.width(), picture.size.height());
    SmallPlotFills(screen, picture);

    // Every side of every line: the cells of the frame between them. A
    // cell is filled when most of the pixels inside it that no line covers
    // show the fill's colour.
    const double limit = 5;
    const std::size_t count = picture.lines.size();
    for (unsigned sides = 0; sides < (1u << count); ++sides) {
        Cell cell{{-limit, -limit}, {limit, -limit}, {limit, limit}, {-limit, limit}};
        for (std::size_t i = 0; i < count && cell.size() >= 3; ++i)
            cell = Cut(cell, picture.lines[i].m, picture.lines[i].c, (sides >> i) & 1u ? 1 : -1);
        if (cell.size() < 3)
            continue;
        QPolygonF polygon;
        for (const MathPoint &p : cell)
            polygon << PixelCentre(picture, p);
        const QRect box = polygon.boundingRect().toAlignedRect().intersected(screen.image().rect());
        int filled = 0, white = 0;
        const QImage &image = screen.image();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // The cell is convex: a row's pixel centres inside it are those
            // between where the row crosses its edges.
            const double cy = y + 0.5;
            double from = box.right() + 1, to = box.left() - 1;
            for (qsizetype k = 0; k < polygon.size(); ++k) {
                const QPointF a = polygon[k], b = polygon[(k + 1) % polygon.size()];
                if ((a.y() <= cy) == (b.y() <= cy))
                    continue;
                const double x = a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
                from = std::min(from, x);
                to = std::max(to, x);
            }
            const int first = std::max(box.left(), int(std::ceil(from - 0.5)));
            const int last = std::min(box.right(), int(std::floor(to - 0.5)));
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = first; x <= last; ++x) {
                const QRgb pixel = line[x] & 0xffffff;
                white += pixel == White;
                filled += pixel == (fill.colour & 0xffffff);
            }
        }
        if (filled > white)
            region.push_back(polygon);
    }
    return region;
}

void Draw(Canvas &canvas, const Picture &picture)
{
    switch (picture.kind) {
    case Kind::SmallPlot:
        DrawSmallPlot(canvas, picture);
        break;
    case Kind::LargePlot:
        DrawLargePlot(canvas, picture);
        break;
    case Kind::PointGrid:
        DrawPointGrid(canvas);
        break;
    case Kind::Triangle:
        DrawTriangle(canvas, picture);
        break;
    }
}

} // namespace quadrivo::picture
