#include "draw/picture.h"

#include "core/functiongraphtask.h"
#include "core/inequalitiestask.h"
#include "core/lineintersectiontask.h"
#include "core/parabolalinetask.h"
#include "core/righttriangletask.h"
#include "draw/largeplot.h"
#include "draw/smallplot.h"

#include <cmath>
#include <initializer_list>

namespace quadrivo::picture {

namespace {

constexpr QSize SmallPlotSize{353, 321};
// The inequality window's picture is square.
constexpr QSize InequalitySize{337, 337};
constexpr QSize LargePlotSize{710, 700};
constexpr QSize PointGridSize{780, 740};

// The pens of the intersection task's lines f (blue) and g (green).
constexpr QRgb PenF = 0x0000ff;
constexpr QRgb PenG = 0x008000;
// The pens of the inequality task's lines 1, 2 and 3: purple, blue, green
// (inequalities::ColourNames).
constexpr QRgb InequalityPens[inequalities::Lines] = {0x800080, 0x0000ff, 0x008000};

// A name beside the line y = m x + c, so that the lines can be told apart
// without colours: at the first of the candidate x whose point lies within
// limit units of both axes, on the side of the line that it leaves free
// (below a rising line, above a falling one). No name when none fits.
Name NameBeside(const QString &text, double m, double c, double limit, std::initializer_list<double> xs)
{
    for (double x : xs) {
        const double y = m * x + c;
        if (std::abs(y) > limit)
            continue;
        return {text, {x, y}, false, !(m > 0)};
    }
    return {};
}

Picture SmallPlot(QSize size = SmallPlotSize)
{
    Picture p;
    p.kind = Kind::SmallPlot;
    p.size = size;
    return p;
}

} // namespace

QPointF PixelCentre(const Picture &picture, MathPoint point)
{
    const PlotFrame frame = UnitFrame(picture);
    return {frame.originColumn() + frame.unit() * point.x + 0.5,
            frame.originRow() - frame.unit() * point.y + 0.5};
}

QRect GridFrame(const Picture &picture)
{
    switch (picture.kind) {
    case Kind::SmallPlot:
        return QRect(20, 20, 10 * smallplot::Unit + 1, 10 * smallplot::Unit + 1);
    case Kind::LargePlot:
        return QRect(50, 20, 20 * largeplot::Unit + 1, 20 * largeplot::Unit + 1);
    case Kind::PointGrid:
        return QRect(50, 20, 20 * largeplot::PointGrid.unit + 1, 20 * largeplot::PointGrid.unit + 1);
    case Kind::Triangle:
        break;
    }
    return QRect(QPoint(0, 0), picture.size);
}

PlotFrame UnitFrame(const Picture &picture)
{
    switch (picture.kind) {
    case Kind::SmallPlot:
        return smallplot::Frame;
    case Kind::LargePlot:
        return largeplot::Frame;
    case Kind::PointGrid:
        return largeplot::FrameFor(largeplot::PointGrid.unit);
    case Kind::Triangle:
        break;
    }
    return PlotFrame(0, 0, 1);
}

Line LineThrough(Point first, Point second, QRgb colour, Name name)
{
    const smallplot::SlopeIntercept line = smallplot::LineAcross(first, second);
    return {line.m, line.c, colour, std::move(name)};
}

Picture FunctionGraph(const functiongraph::Task &task, functiongraph::Mode mode)
{
    Picture p = SmallPlot();
    p.yAxisColumn = task.yAxisColumn();
    p.xAxisRow = task.xAxisRow();
    p.curves.push_back({[task, mode](double x) { return task.curveAt(x, mode); }, 0x000000, {}});
    return p;
}

Picture StraightLine(Point first, Point second)
{
    Picture p = SmallPlot();
    p.lines.push_back(LineThrough(first, second, 0x000000));
    return p;
}

Picture LineIntersection(const lineintersection::Task &task)
{
    Picture p = SmallPlot();
    p.unitLabelUnderTick = true;
    Line f = LineThrough(task.fStart(), task.fEnd(), PenF);
    f.name = NameBeside(QStringLiteral("f"), f.m, f.c, 4.3, {-3.5, -1.5, 2.5, 4.5});
    Line g = LineThrough(task.gStart(), task.gEnd(), PenG);
    g.name = NameBeside(QStringLiteral("g"), g.m, g.c, 4.3, {3.5, 1.5, -2.5, -4.5});
    p.lines = {f, g};
    return p;
}

Picture Inequalities(const inequalities::Task &task)
{
    Picture p = SmallPlot(InequalitySize);
    p.unitLabelUnderTick = true;
    for (int i = 0; i < inequalities::Lines; ++i) {
        Line line = LineThrough(task.first(i), task.second(i), InequalityPens[i]);
        // The first letter of the colour's name: P, B, G.
        line.name = NameBeside(QString::fromUtf8(inequalities::ColourNames[i]).left(1), line.m, line.c, 4.3,
                               {-4.0 + 3 * i, 3.5 - 3 * i, 0.5, -2.5, 2.5});
        p.lines.push_back(line);
    }
    p.fills.push_back({task.seed(), 0x00ffff});
    return p;
}

Picture PointGrid()
{
    Picture p;
    p.kind = Kind::PointGrid;
    p.size = PointGridSize;
    return p;
}

Picture LargePlot()
{
    Picture p;
    p.kind = Kind::LargePlot;
    p.size = LargePlotSize;
    return p;
}

Picture LargePlotWithParabola(const Fraction &stretchFactor, int vertexX, int vertexY)
{
    Picture p = LargePlot();
    // A half is exact in a double, so every chord lands on the same pixels
    // however the factor was given.
    const double factor = stretchFactor.toDouble();
    p.curves.push_back({[factor, vertexX, vertexY](double x) {
                            return factor * (x - vertexX) * (x - vertexX) + vertexY;
                        },
                        largeplot::ParabolaColor,
                        {}});
    return p;
}

Picture ParabolaLine(const parabolaline::Task &task)
{
    Picture p = LargePlotWithParabola(task.stretchFactor(), task.vertexX(), task.vertexY());
    // The parabola's name beside one of its points near the vertex, away
    // from its axis.
    for (int dx : {2, -2, 1, -1}) {
        const int x = task.vertexX() + dx;
        const double y =
            parabolaline::ParabolaY(task.stretchFactor(), task.vertexX(), task.vertexY(), x).toDouble();
        if (std::abs(y) < 9 && std::abs(x) < 9) {
            const bool rising = (task.stretchFactor().sign() > 0) == (dx > 0);
            p.curves.back().name = {QStringLiteral("f"), {double(x), y}, dx < 0, !rising};
            break;
        }
    }
    const double m = task.slope().toDouble(), c = task.intercept().toDouble();
    p.lines.push_back({m, c, largeplot::LineColor,
                       NameBeside(QStringLiteral("g"), m, c, 9, {-8.5, 7.5, -5.5, 4.5, 0.5})});
    return p;
}

Picture RightTriangle(const righttriangle::Task &task, QSize size)
{
    Picture p;
    p.kind = Kind::Triangle;
    p.size = size;
    const Point A = task.pixelA(), C = task.pixelC(), B = task.triangle().cornerB;
    p.corners = {A, C, B};
    p.letters = {{QStringLiteral("A"), {A.X - 12, A.Y + 2}},
                 {QStringLiteral("C"), {C.X, C.Y - 18}},
                 {QStringLiteral("B"), {B.X + 4, B.Y + 2}}};
    return p;
}

} // namespace quadrivo::picture
