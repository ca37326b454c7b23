/*
 * Draws a picture with one of four routines chosen by its kind, and works out from the pixels
 * which regions a small plot's fill reached. A small plot with fills keeps a fixed order: clear,
 * curves and lines, flood fill, count, then grid and axes, because both fill and count rely on
 * white that the grid has not yet crossed. The count is indexed by a bit mask with one bit per
 * line, and FilledRegion reuses that mask to cut the frame's square into matching polygons. Pen
 * and brush are state of the Canvas, so where they are set among the drawing calls matters.
 */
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
    // The outlines have to be on the canvas before the seeds are filled, as they are what
    // separates one region from the next.
    SmallPlotItems(canvas, picture);
    for (const Fill &fill : picture.fills) {
        const Point seed = smallplot::Frame.toPixel(fill.seed);
        canvas.setBrushColor(fill.colour);
        canvas.floodFill(seed.X, seed.Y, White);
    }
}

// How the fill of the colour `colour` covers the cells, read off a screen
// that SmallPlotFills drew: one pass over the pixels of the grid's frame.
FillCover CoverOf(const QImage &screen, const Picture &picture, QRgb colour)
{
    const std::size_t count = picture.lines.size();
    // One entry per combination of sides: two lines give four. A combination that no pixel has, as
    // between parallel lines, stays at 0 and 0 and so does not count as filled.
    FillCover cover(std::size_t(1) << count);
    const PlotFrame frame = UnitFrame(picture);
    const int unit = frame.unit(), reach = 5 * unit;
    // The pixels of the frame, x and y from -5 to 5, as lattice points
    // (i, j) / unit: pixel (originColumn + i, originRow - j).
    std::vector<std::vector<double>> lineAt(count, std::vector<double>(2 * reach + 1));
    std::vector<double> pixel(count);
    for (std::size_t k = 0; k < count; ++k) {
        const Line &line = picture.lines[k];
        for (int i = -reach; i <= reach; ++i)
            lineAt[k][i + reach] = line.m * (double(i) / unit) + line.c;
        // The vertical gap to the line that equals one pixel measured at right angles to it: 1 /
        // unit for a level line, 1.25 / unit for a slope of 3/4.
        pixel[k] = std::hypot(1.0, line.m) / unit;
    }
    // Drops the alpha byte, as is done for the pixels below; a colour made by qRgb carries alpha
    // 0xff and would otherwise never match.
    colour &= 0xffffff;
    for (int j = -reach; j <= reach; ++j) {
        const int y = frame.originRow() - j;
        if (y < 0 || y >= screen.height())
            continue;
        const double my = double(j) / unit;
        const auto *row = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        const bool innerRow = j > -reach && j < reach;
        for (int i = -reach; i <= reach; ++i) {
            const int x = frame.originColumn() + i;
            if (x < 0 || x >= screen.width())
                continue;
            unsigned sides = 0, on = 0;
            bool nearALine = false;
            for (std::size_t k = 0; k < count; ++k) {
                const double above = my - lineAt[k][i + reach];
                sides |= (above > 0 ? 1u : 0u) << k;
                // A centre exactly on line k leaves bit k of sides at 0 and is noted here instead,
                // so that the pixel can be counted for both sides.
                on |= (above == 0 ? 1u : 0u) << k;
                nearALine = nearALine || std::abs(above) < pixel[k];
            }
            // A centre on a line has the distance 0 and is therefore near it, so here sides alone
            // names the cell.
            if (!nearALine && innerRow && i > -reach && i < reach)
                cover[sides].shows = true;
            const QRgb shown = row[x] & 0xffffff;
            const int filled = shown == colour, white = shown == White;
            // Pixels in a line's or curve's pen, or in another fill's colour, speak neither for
            // nor against this fill.
            if (filled + white == 0)
                continue;
            // A centre on a line lies in the cells on both its sides.
            for (unsigned part = on;; part = (part - 1) & on) {
                // Runs through the subsets of on, downwards: for binary 101 the parts are 101,
                // 100, 001 and 000, which makes four cells for a pixel where two lines cross.
                cover[sides | part].filled += filled;
                cover[sides | part].white += white;
                // The empty subset is the last one; stepping on from 0 would give on again and the
                // loop would not end.
                if (part == 0)
                    break;
            }
        }
    }
    return cover;
}

void DrawSmallPlot(Canvas &canvas, const Picture &picture, FillCover *cover = nullptr)
{
    // Grid columns and rows count from the plot's edge at pixel 20: column 5 gives 20 + 30 * 5 =
    // 170, the centre.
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
        // Has to happen before DrawAxes paints over the counted pixels. Without fills this branch
        // is not taken and the caller's cover stays as it was.
        if (cover)
            *cover = CoverOf(canvas.image(), picture, picture.fills.front().colour);
        // The brush still has the last fill's colour here.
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
        // The modulo joins the last corner to the first, so the closing edge is cut too.
        const MathPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double va = value(a), vb = value(b);
        if (va >= 0)
            out.push_back(a);
        // Both signs must be strict: a corner on the line has the value 0 and was already kept
        // above, so it is not added twice as a crossing.
        if ((va > 0 && vb < 0) || (va < 0 && vb > 0)) {
            // The signs differ, so the divisor is not 0 and t lies between 0 and 1. Cutting the
            // edge (5, -5) to (5, 5) at y = 2 with side 1 gives va = -7, vb = 3, t = 0.7 and the
            // point (5, 2).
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
    // A white pen keeps the rectangle's outline invisible; DrawTriangle uses a black one to get
    // its frame.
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
    // Bound by position: the corners are stored in the order A, C, B, and the path below follows
    // it back to A.
    const auto &[A, C, B] = picture.corners;
    canvas.moveTo(A.X, A.Y);
    canvas.lineTo(C.X, C.Y);
    canvas.lineTo(B.X, B.Y);
    canvas.lineTo(A.X, A.Y);
}

} // namespace

FillCover CoverOf(const Picture &picture, const Fill &fill)
{
    if (picture.kind != Kind::SmallPlot)
        return {};
    // The screen's fill before grid and axes cover it.
    Canvas screen(picture.size.width(), picture.size.height());
    // Draws all the picture's fills, while only the colour of `fill` is looked up afterwards;
    // fills sharing a colour are counted together.
    SmallPlotFills(screen, picture);
    return CoverOf(screen.image(), picture, fill.colour);
}

std::vector<QPolygonF> FilledRegion(const Picture &picture, const Fill &fill)
{
    std::vector<QPolygonF> region;
    const FillCover cover = CoverOf(picture, fill);
    // Every side of every line: the cells of the frame between them.
    const double limit = 5;
    // For a picture of another kind the cover is empty, so the loop does not run and the region is
    // empty.
    for (unsigned sides = 0; sides < cover.size(); ++sides) {
        if (!cover[sides].isFilled())
            continue;
        Cell cell{{-limit, -limit}, {limit, -limit}, {limit, limit}, {-limit, limit}};
        for (std::size_t i = 0; i < picture.lines.size() && cell.size() >= 3; ++i)
            cell = Cut(cell, picture.lines[i].m, picture.lines[i].c, (sides >> i) & 1u ? 1 : -1);
        if (cell.size() < 3)
            continue;
        QPolygonF polygon;
        for (const MathPoint &p : cell)
            polygon << PixelCentre(picture, p);
        region.push_back(polygon);
    }
    return region;
}

FillCover DrawCovered(Canvas &canvas, const Picture &picture)
{
    FillCover cover;
    // Only the small plot has a cover to report; the other kinds return it empty.
    if (picture.kind == Kind::SmallPlot)
        DrawSmallPlot(canvas, picture, &cover);
    else
        Draw(canvas, picture);
    return cover;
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
