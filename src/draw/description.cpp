#include "draw/description.h"

#include "core/functiongraphtask.h"
#include "core/inequalitiestask.h"
#include "core/lineintersectiontask.h"
#include "core/numbertext.h"
#include "core/parabolalinetask.h"
#include "draw/picture.h"
#include "draw/screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace quadrivo::picture {

namespace {

// The part of a plot a description may name points in, in the plot's
// coordinates, and whether its half-unit lines count as grid lines.
struct Window {
    int xMin, xMax, yMin, yMax;
    bool halves = false;
};

// The large plot, x and y from -10 to 10, with its half-unit lines.
constexpr Window LargePlotWindow{-10, 10, -10, 10, true};
// The small plot with centred axes.
constexpr Window CentredSmallPlot{-5, 5, -5, 5, false};

struct GridPoint {
    int x;
    Fraction y;
    friend bool operator==(const GridPoint &, const GridPoint &) = default;
};

// Whether y lies on a grid line of the window and inside it.
bool OnGrid(const Window &window, const Fraction &y)
{
    return (y.isWhole() || (window.halves && y.den() == 2)) && !(y < window.yMin) && !(Fraction(window.yMax) < y);
}

// The points of y = f(x) at the whole x of the window whose y lies on a grid
// line, leaving out those in `leaveOut`, in the order of `before`; points of
// whole coordinates before those on a half-unit line.
std::vector<GridPoint> PointsOn(const Window &window, const std::function<Fraction(int)> &f,
                                std::span<const GridPoint> leaveOut,
                                const std::function<bool(int, int)> &before)
{
    std::vector<GridPoint> points;
    for (int x = window.xMin; x <= window.xMax; ++x) {
        const GridPoint p{x, f(x)};
        if (OnGrid(window, p.y) && std::find(leaveOut.begin(), leaveOut.end(), p) == leaveOut.end())
            points.push_back(p);
    }
    std::stable_sort(points.begin(), points.end(), [&](const GridPoint &a, const GridPoint &b) {
        if (a.y.isWhole() != b.y.isWhole())
            return a.y.isWhole();
        return before(a.x, b.x);
    });
    return points;
}

// At most two of the points, left to right.
std::vector<GridPoint> FirstTwo(std::vector<GridPoint> points)
{
    if (points.size() > 2)
        points.resize(2);
    std::sort(points.begin(), points.end(), [](const GridPoint &a, const GridPoint &b) { return a.x < b.x; });
    return points;
}

std::string Text(const GridPoint &p)
{
    return PointText(p.x, p.y);
}

// "A", "A und B", "A, B und C".
std::string Listed(const std::vector<std::string> &items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " und " : ", ";
        text += items[i];
    }
    return text;
}

std::string Listed(const std::vector<GridPoint> &points)
{
    std::vector<std::string> texts;
    for (const GridPoint &p : points)
        texts.push_back(Text(p));
    return Listed(texts);
}

// Two points of the line y = m x + c in the window, those nearest the
// y-axis first, leaving out `leaveOut`.
std::vector<GridPoint> TwoPointsOfLine(const Window &window, const Fraction &m, const Fraction &c,
                                       std::span<const GridPoint> leaveOut = {})
{
    return FirstTwo(PointsOn(
        window, [&](int x) { return m * x + c; }, leaveOut,
        [](int a, int b) { return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b; }));
}

// "durch (0|1) und (1|3)", or what is left of it where the line meets
// fewer points of the grid.
std::string Through(const std::vector<GridPoint> &points)
{
    if (points.empty())
        return "ohne einen Gitterpunkt im Bild";
    return "durch " + Listed(points);
}

// The points of a curve about a vertex: nearest the vertex first, the left
// one of two equally near.
std::function<bool(int, int)> NearestTo(int vertexX)
{
    return [vertexX](int a, int b) {
        const int da = std::abs(a - vertexX), db = std::abs(b - vertexX);
        return da != db ? da < db : a < b;
    };
}

// "Eine nach oben geöffnete Parabel mit dem Scheitelpunkt (1|-2); sie geht
// durch (0|-1) und (2|-1)." for y = factor (x - vertexX)² + vertexY; `noun`
// names the curve ("Parabel", "grüne Parabel f"), `none` ends the sentence
// where no other grid point is in view.
std::string ParabolaSentence(const Fraction &factor, int vertexX, const Fraction &vertexY, const Window &window,
                             const std::string &noun, std::span<const GridPoint> leaveOut, const std::string &none)
{
    std::vector<GridPoint> avoided(leaveOut.begin(), leaveOut.end());
    avoided.push_back({vertexX, vertexY});
    const std::vector<GridPoint> points = FirstTwo(PointsOn(
        window,
        [&](int x) {
            const Fraction d = x - vertexX;
            return factor * d * d + vertexY;
        },
        avoided, NearestTo(vertexX)));
    std::string text = std::string(factor.sign() > 0 ? "Eine nach oben geöffnete " : "Eine nach unten geöffnete ")
                       + noun + " mit dem Scheitelpunkt " + PointText(vertexX, vertexY) + "; ";
    text += points.empty() ? none : "sie geht durch " + Listed(points);
    return text + ".";
}

// What ends a parabola's sentence without another grid point in view.
constexpr const char *NoOtherPoint = "weitere Gitterpunkte im Bild trifft sie nicht";

// The part of the small plot that the function-graph window's axes show:
// the y-axis in grid column yAxisColumn, the x-axis in grid row xAxisRow,
// counted from the top left.
Window SmallPlotWindow(const functiongraph::Task &task)
{
    return {-task.yAxisColumn(), 10 - task.yAxisColumn(), task.xAxisRow() - 10, task.xAxisRow(), false};
}

// The function-graph window's power function about its centre: every grid
// point it meets in view, since the exponent shows only in how soon the
// curve leaves the grid.
std::string PowerSentence(const functiongraph::Task &task, int centreX, int centreY)
{
    const int sign = task.mirrored() ? -1 : 1;
    const int exponent = task.exponent();
    const GridPoint centre{centreX, centreY};
    const std::vector<GridPoint> points = PointsOn(
        SmallPlotWindow(task),
        [&](int x) {
            Fraction y = sign;
            for (int i = 0; i < exponent; ++i)
                y = y * (x - centreX);
            return y + centreY;
        },
        std::span(&centre, 1), [](int a, int b) { return a < b; });
    std::string text;
    if (exponent % 2 == 0)
        text = std::string(sign > 0 ? "Ein nach oben geöffneter " : "Ein nach unten geöffneter ")
               + "Funktionsgraph mit dem Scheitelpunkt " + Text(centre);
    else
        text = std::string(sign > 0 ? "Ein von links unten nach rechts oben steigender "
                                    : "Ein von links oben nach rechts unten fallender ")
               + "Funktionsgraph, punktsymmetrisch zum Punkt " + Text(centre);
    if (points.empty())
        return text + "; sonst trifft er keinen Gitterpunkt im Bild.";
    return text + "; er geht durch " + Listed(points) + " und trifft sonst keinen Gitterpunkt im Bild.";
}

// The cells of the inequality picture: the sides of its lines a cell lies
// on, one bit per line.
using Cells = std::set<unsigned>;

bool OnSameSide(unsigned cell, unsigned other, int line)
{
    return ((cell ^ other) >> line & 1u) == 0;
}

// The lines on whose sides all of `some` lie.
std::vector<int> SharedLines(const Cells &some)
{
    std::vector<int> lines;
    for (int i = 0; i < inequalities::Lines; ++i)
        if (std::all_of(some.begin(), some.end(), [&](unsigned cell) { return OnSameSide(cell, *some.begin(), i); }))
            lines.push_back(i);
    return lines;
}

// The cells of `all` on the sides of those lines that `cell` lies on.
Cells OnSides(const Cells &all, unsigned cell, std::span<const int> lines)
{
    Cells on;
    for (const unsigned other : all)
        if (std::all_of(lines.begin(), lines.end(), [&](int i) { return OnSameSide(other, cell, i); }))
            on.insert(other);
    return on;
}

// The lines whose sides say which cells of `all` are `some`; nullopt when
// the sides of no lines do.
std::optional<std::vector<int>> SharedSides(const Cells &some, const Cells &all)
{
    std::vector<int> lines = SharedLines(some);
    if (OnSides(all, *some.begin(), lines) != some)
        return std::nullopt;
    return lines;
}

// "oberhalb der Geraden in Purpur und unterhalb der Geraden in Blau".
std::string SidesText(unsigned sides, std::span<const int> lines)
{
    std::vector<std::string> parts;
    for (const int i : lines)
        parts.push_back(std::string((sides >> i) & 1u ? "oberhalb" : "unterhalb") + " der Geraden in "
                        + inequalities::ColourNames[i]);
    return Listed(parts);
}

// "die Fläche oberhalb der Geraden in Purpur", the article as the sentence
// needs it.
std::string RegionText(const char *article, unsigned sides, std::span<const int> lines)
{
    return std::string(article) + " Fläche " + SidesText(sides, lines);
}

// Regions that together make up `some` of the cells, each named by the
// sides of as few lines as will do ("die Fläche oberhalb der Geraden in
// Blau sowie die Fläche ..."): the region that takes the most cells not yet
// named comes first. A single cell, on a side of each line, always fits.
std::string CoverText(const char *article, const Cells &some, const Cells &all)
{
    std::vector<std::string> regions;
    Cells left = some;
    while (!left.empty()) {
        std::vector<int> bestLines;
        unsigned bestSides = 0;
        Cells bestCells;
        std::size_t bestNew = 0;
        for (unsigned mask = 1; mask < 1u << inequalities::Lines; ++mask) {
            std::vector<int> lines;
            for (int i = 0; i < inequalities::Lines; ++i)
                if (mask >> i & 1u)
                    lines.push_back(i);
            for (unsigned sides = 0; sides < 1u << inequalities::Lines; ++sides) {
                if ((sides & ~mask) != 0)
                    continue;
                const Cells cells = OnSides(all, sides, lines);
                if (cells.empty() || !std::includes(some.begin(), some.end(), cells.begin(), cells.end()))
                    continue;
                const std::size_t fresh =
                    std::count_if(cells.begin(), cells.end(), [&](unsigned cell) { return left.contains(cell); });
                if (fresh > bestNew || (fresh == bestNew && fresh > 0 && lines.size() < bestLines.size())) {
                    bestNew = fresh;
                    bestLines = lines;
                    bestSides = sides;
                    bestCells = cells;
                }
            }
        }
        regions.push_back(RegionText(article, bestSides, bestLines));
        for (const unsigned cell : bestCells)
            left.erase(cell);
    }
    std::string text;
    for (std::size_t i = 0; i < regions.size(); ++i)
        text += (i > 0 ? " sowie " : "") + regions[i];
    return text;
}

// What of the grid is shaded, in the cells the fill covers and those it
// leaves white. The screen's fill slips round the ends of the lines, so it
// often covers more than the region about its seed: then the white part
// says it more simply.
std::string ShadedText(const Cells &filled, const Cells &all)
{
    Cells white;
    std::set_difference(all.begin(), all.end(), filled.begin(), filled.end(), std::inserter(white, white.end()));
    if (filled.empty())
        return "Keine Fläche ist gefärbt.";
    if (white.empty())
        return "Das ganze Gitter ist türkis gefärbt.";
    if (const auto lines = SharedSides(filled, all))
        return "Türkis gefärbt ist " + RegionText("die", *filled.begin(), *lines) + ".";
    if (const auto lines = SharedSides(white, all))
        return "Türkis gefärbt ist das ganze Gitter außer " + RegionText("der", *white.begin(), *lines) + ".";
    // The region on the sides the filled cells share, but for a part of it.
    const std::vector<int> shared = SharedLines(filled);
    Cells within = OnSides(all, *filled.begin(), shared), left;
    std::set_difference(within.begin(), within.end(), filled.begin(), filled.end(), std::inserter(left, left.end()));
    if (const auto lines = shared.empty() || left.empty() ? std::nullopt : SharedSides(left, within)) {
        std::vector<int> more;
        std::set_difference(lines->begin(), lines->end(), shared.begin(), shared.end(), std::back_inserter(more));
        return "Türkis gefärbt ist " + RegionText("die", *filled.begin(), shared) + ", ohne den Teil "
               + SidesText(*left.begin(), more) + ".";
    }
    if (filled.size() <= white.size())
        return "Türkis gefärbt sind " + CoverText("die", filled, all) + ".";
    return "Türkis gefärbt ist das ganze Gitter außer " + CoverText("der", white, all) + ".";
}

} // namespace

std::string PointText(const Fraction &x, const Fraction &y)
{
    const auto number = [](const Fraction &v) { return v.isWhole() ? IntText(v.num()) : FloatText(v.toDouble()); };
    std::string text = "(";
    text += number(x);
    text += '|';
    text += number(y);
    text += ')';
    return text;
}

std::string DescribeFunctionGraph(const functiongraph::Task &task, functiongraph::Mode mode)
{
    const int centreX = int(task.vertex().x.num()), centreY = int(task.vertex().y.num());
    if (functiongraph::Info(mode).layout != functiongraph::Layout::Quadratic)
        return PowerSentence(task, centreX, centreY);
    return ParabolaSentence(task.factor(mode), centreX, centreY, SmallPlotWindow(task), "Parabel", {}, NoOtherPoint);
}

std::string DescribeStraightLine(Point first, Point second)
{
    if (second.X < first.X)
        std::swap(first, second);
    return "Eine Gerade durch die Punkte " + PointText(first.X, first.Y) + " und " + PointText(second.X, second.Y)
           + ".";
}

std::string DescribeLineIntersection(const lineintersection::Task &task)
{
    const lines::Line f = task.f(), g = task.g();
    return "Zwei Geraden: die blaue Gerade f " + Through(TwoPointsOfLine(CentredSmallPlot, f.m, f.c))
           + ", die grüne Gerade g " + Through(TwoPointsOfLine(CentredSmallPlot, g.m, g.c)) + ".";
}

std::string DescribeInequalities(const inequalities::Task &task)
{
    const Picture picture = Inequalities(task);
    return DescribeInequalities(task, CoverOf(picture, picture.fills.front()));
}

std::string DescribeInequalities(const inequalities::Task &task, const FillCover &cover)
{
    std::string text = "Drei Geraden: ";
    for (int i = 0; i < inequalities::Lines; ++i) {
        Point a = task.first(i), b = task.second(i);
        if (b.X < a.X)
            std::swap(a, b);
        text += std::string(i == 0 ? "die Gerade in " : ", die Gerade in ") + inequalities::ColourNames[i]
                + " durch " + PointText(a.X, a.Y) + " und " + PointText(b.X, b.Y);
    }
    text += ". ";
    // Every cell of the grid that shows pixels of its own, by the side of
    // each line it lies on, and those of them the screen fills.
    Cells filled, cells;
    for (unsigned sides = 0; sides < cover.size(); ++sides) {
        if (!cover[sides].shows)
            continue;
        cells.insert(sides);
        if (cover[sides].isFilled())
            filled.insert(sides);
    }
    return text + ShadedText(filled, cells);
}

std::string DescribeLargePlot()
{
    return "Ein leeres Koordinatensystem, x und y von -10 bis 10.";
}

std::string DescribeLargePlotWithParabola(const Fraction &stretchFactor, int vertexX, int vertexY)
{
    if (stretchFactor == 0)
        return "Eine waagerechte Gerade " + Through(TwoPointsOfLine(LargePlotWindow, 0, vertexY)) + ".";
    return ParabolaSentence(stretchFactor, vertexX, vertexY, LargePlotWindow, "Parabel", {}, NoOtherPoint);
}

std::string DescribeParabolaLine(const parabolaline::Task &task)
{
    const auto point = [](const parabolaline::CurvePoint &p) { return GridPoint{p.X, p.Y}; };
    const GridPoint crossings[] = {point(task.intersection1()), point(task.intersection2())};
    const char *const none = "außer den Schnittpunkten mit der Geraden trifft sie keinen Gitterpunkt im Bild";
    return ParabolaSentence(task.stretchFactor(), task.vertexX(), task.vertexY(), LargePlotWindow, "grüne Parabel f",
                            crossings, none)
           + " Eine blaue Gerade g "
           + Through(TwoPointsOfLine(LargePlotWindow, task.slope(), task.intercept(), crossings))
           + "; sie schneidet die Parabel in zwei Punkten.";
}

std::string DescribePointGrid(bool gridDrawn, std::span<const Point> marksInTenths)
{
    std::string text = gridDrawn ? "Ein Koordinatensystem mit den Gitterpunkten von -10 bis 10 auf beiden Achsen."
                                 : "Noch ist kein Koordinatensystem gezeichnet.";
    if (!marksInTenths.empty()) {
        std::vector<std::string> marks;
        for (const Point &p : marksInTenths)
            marks.push_back(PointText(Fraction(p.X, 10), Fraction(p.Y, 10)));
        text += (marks.size() == 1 ? " Angekreuzt ist der Punkt " : " Angekreuzt sind die Punkte ") + Listed(marks)
                + ".";
    }
    return text
           + " Ein Klick setzt ein x auf den Punkt, dessen Koordinaten unten stehen. Mit der Tastatur: Die "
             "Pfeiltasten bewegen den Zeiger um einen Gitterpunkt, Pos1 setzt ihn auf den Ursprung, die "
             "Eingabetaste oder die Leertaste setzt das x auf seinen Punkt.";
}

} // namespace quadrivo::picture
