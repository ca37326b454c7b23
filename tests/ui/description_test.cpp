// What the pictures say to a screen reader: the sentences of
// draw/description.h for scripted tasks, their points against the curves
// and lines drawn, and each window's picture renewed with every task.

#include "core/functiongraphtask.h"
#include "core/inequalitiestask.h"
#include "core/lineintersectiontask.h"
#include "core/parabolalinetask.h"
#include "core/random.h"
#include "draw/description.h"
#include "driver.h"
#include "windows/functiongraph.h"
#include "windows/inequalities.h"
#include "windows/parabolaline.h"

#include <QAccessible>
#include <QSlider>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;
namespace {

using DescribedMode = functiongraph::Mode;

struct DescribedCase {
    const char *what;
    std::function<std::string()> describe;
    const char *expected;
};

lineintersection::Task ScriptedIntersection(std::initializer_list<int> draws)
{
    ScriptedDraws script(draws);
    const lineintersection::Task task = lineintersection::Draw(script, lineintersection::Mode::FromGraphs);
    return task;
}

functiongraph::Task GraphTask(int yAxisColumn, int xAxisRow, bool mirrored, int exponent,
                                           Fraction stretch = 1)
{
    return functiongraph::Task({yAxisColumn, xAxisRow, mirrored, exponent, stretch});
}

// The description of a function-graph task in a mode.
std::function<std::string()> Graph(DescribedMode mode, int yAxisColumn, int xAxisRow, bool mirrored, int exponent,
                                   Fraction stretch = 1)
{
    return [=] {
        return picture::DescribeFunctionGraph(GraphTask(yAxisColumn, xAxisRow, mirrored, exponent, stretch), mode);
    };
}

const DescribedCase DescribedCases[] = {
    // The axes in grid column 2 and row 7 put the plot's centre at (3|2).
    {"normal parabola", Graph(DescribedMode::NormalParabola, 2, 7, false, 2),
     "Eine nach oben geöffnete Parabel mit dem Scheitelpunkt (3|2); sie geht durch (2|3) und (4|3)."},
    // A stretch of 1/2 meets whole points only two units beside the vertex.
    {"general parabola, mirrored, stretch 1/2",
     Graph(DescribedMode::GeneralParabola, 5, 5, true, 2, Fraction(1, 2)),
     "Eine nach unten geöffnete Parabel mit dem Scheitelpunkt (0|0); sie geht durch (-2|-2) und (2|-2)."},
    {"general parabola, stretch 4",
     Graph(DescribedMode::DemoGeneralParabola, 0, 8, false, 2, 4),
     "Eine nach oben geöffnete Parabel mit dem Scheitelpunkt (5|3); sie geht durch (4|7) und (6|7)."},
    // A power function names every grid point it meets: x³ leaves the grid
    // after one unit, x² after two, x⁴ after one.
    {"power function x³", Graph(DescribedMode::PowerFunction, 2, 7, false, 3),
     "Ein von links unten nach rechts oben steigender Funktionsgraph, punktsymmetrisch zum Punkt (3|2); er geht "
     "durch (2|1) und (4|3) und trifft sonst keinen Gitterpunkt im Bild."},
    {"power function -x³",
     Graph(DescribedMode::DemoExponentialFunction, 5, 5, true, 3),
     "Ein von links oben nach rechts unten fallender Funktionsgraph, punktsymmetrisch zum Punkt (0|0); er geht "
     "durch (-1|1) und (1|-1) und trifft sonst keinen Gitterpunkt im Bild."},
    {"power function -x²", Graph(DescribedMode::PowerFunction, 2, 7, true, 2),
     "Ein nach unten geöffneter Funktionsgraph mit dem Scheitelpunkt (3|2); er geht durch (1|-2), (2|1), (4|1) und "
     "(5|-2) und trifft sonst keinen Gitterpunkt im Bild."},
    {"power function -x⁴",
     Graph(DescribedMode::DemoPowerFunction, 2, 7, true, 4),
     "Ein nach unten geöffneter Funktionsgraph mit dem Scheitelpunkt (3|2); er geht durch (2|1) und (4|1) und "
     "trifft sonst keinen Gitterpunkt im Bild."},
    // The line task's own two points, left to right; its m = 1/2 shows nowhere.
    {"line", [] { return picture::DescribeStraightLine({2, 3}, {-2, 1}); },
     "Eine Gerade durch die Punkte (-2|1) und (2|3)."},
    // f: y = 3x + 2, g: y = x - 2; then g: y = -5x - 5, which is off the
    // grid at x = 1.
    {"intersection", [] { return picture::DescribeLineIntersection(ScriptedIntersection({7, 8, 3, 6})); },
     "Zwei Geraden: die blaue Gerade f durch (0|2) und (1|5), die grüne Gerade g durch (0|-2) und (1|-1)."},
    {"intersection, a steep line", [] { return picture::DescribeLineIntersection(ScriptedIntersection({7, 8, 0, 0})); },
     "Zwei Geraden: die blaue Gerade f durch (0|2) und (1|5), die grüne Gerade g durch (-1|0) und (0|-5)."},
    // The region about the seed, bounded by all three lines.
    {"inequality, one region",
     [] { return picture::DescribeInequalities(inequalities::Task({-3, 2}, {-1, 1}, {-1, 0}, {-4, 1})); },
     "Drei Geraden: die Gerade in Purpur durch (-3|2) und (-1|1), die Gerade in Blau durch (-3|2) und (-1|0), die "
     "Gerade in Grün durch (-4|1) und (-1|0). Türkis gefärbt ist die Fläche unterhalb der Geraden in Purpur, "
     "oberhalb der Geraden in Blau und oberhalb der Geraden in Grün."},
    // The fill slips round the right end of the blue line: all below the
    // purple one but the wedge between blue and green.
    {"inequality, the fill round a line's end",
     [] { return picture::DescribeInequalities(inequalities::Task({0, 1}, {-1, -1}, {4, 1}, {-5, 3})); },
     "Drei Geraden: die Gerade in Purpur durch (-1|-1) und (0|1), die Gerade in Blau durch (0|1) und (4|1), die "
     "Gerade in Grün durch (-5|3) und (4|1). Türkis gefärbt ist die Fläche unterhalb der Geraden in Purpur, ohne "
     "den Teil oberhalb der Geraden in Blau und unterhalb der Geraden in Grün."},
    // It leaves only the thin wedge about its seed white.
    {"inequality, all but one region",
     [] { return picture::DescribeInequalities(inequalities::Task({0, 2}, {4, -1}, {-1, 2}, {3, 0})); },
     "Drei Geraden: die Gerade in Purpur durch (0|2) und (4|-1), die Gerade in Blau durch (-1|2) und (0|2), die "
     "Gerade in Grün durch (-1|2) und (3|0). Türkis gefärbt ist das ganze Gitter außer der Fläche unterhalb der "
     "Geraden in Purpur, unterhalb der Geraden in Blau und oberhalb der Geraden in Grün."},
    {"inequality, two regions apart",
     [] { return picture::DescribeInequalities(inequalities::Task({-2, 0}, {-5, -4}, {-5, -1}, {-1, -4})); },
     "Drei Geraden: die Gerade in Purpur durch (-5|-4) und (-2|0), die Gerade in Blau durch (-5|-1) und (-2|0), die "
     "Gerade in Grün durch (-5|-1) und (-1|-4). Türkis gefärbt sind die Fläche unterhalb der Geraden in Grün sowie "
     "die Fläche oberhalb der Geraden in Purpur und oberhalb der Geraden in Blau."},
    {"inequality, the whole grid",
     [] { return picture::DescribeInequalities(inequalities::Task({4, -2}, {-5, 1}, {-4, 4}, {3, 0})); },
     "Drei Geraden: die Gerade in Purpur durch (-5|1) und (4|-2), die Gerade in Blau durch (-4|4) und (4|-2), die "
     "Gerade in Grün durch (-4|4) und (3|0). Das ganze Gitter ist türkis gefärbt."},
    // Purple and blue coincide and the seed lies on them.
    {"inequality, nothing filled",
     [] { return picture::DescribeInequalities(inequalities::Task({-4, -5}, {-2, -3}, {-2, -3}, {0, 0})); },
     "Drei Geraden: die Gerade in Purpur durch (-4|-5) und (-2|-3), die Gerade in Blau durch (-4|-5) und (-2|-3), "
     "die Gerade in Grün durch (-2|-3) und (0|0). Keine Fläche ist gefärbt."},
    {"large plot", [] { return picture::DescribeLargePlot(); },
     "Ein leeres Koordinatensystem, x und y von -10 bis 10."},
    // The vertex at the right edge: the points lie on its left, whole ones
    // first.
    {"large plot, parabola at the edge", [] { return picture::DescribeLargePlotWithParabola(Fraction(1, 2), 10, -3); },
     "Eine nach oben geöffnete Parabel mit dem Scheitelpunkt (10|-3); sie geht durch (6|5) und (8|-1)."},
    {"large plot, flat", [] { return picture::DescribeLargePlotWithParabola(0, 1, -3); },
     "Eine waagerechte Gerade durch (0|-3) und (1|-3)."},
    // S1 (-1|6) and S2 (3|-2) are what the learner works out: the parabola
    // is named by (0|1) instead of S2, the line by points beside both.
    {"parabola and line", [] { return picture::DescribeParabolaLine(parabolaline::MakeTask(1, 2, -3)); },
     "Eine nach oben geöffnete grüne Parabel f mit dem Scheitelpunkt (2|-3); sie geht durch (0|1) und (1|-2). Eine "
     "blaue Gerade g durch (0|4) und (1|2); sie schneidet die Parabel in zwei Punkten."},
    // No whole point on the line: it is named on the half-unit lines. The
    // parabola meets no grid point in view but the vertex and S1, S2.
    {"parabola and line, half units",
     [] { return picture::DescribeParabolaLine(parabolaline::MakeTask(Fraction(-3, 2), -7, -7)); },
     "Eine nach unten geöffnete grüne Parabel f mit dem Scheitelpunkt (-7|-7); außer den Schnittpunkten mit der "
     "Geraden trifft sie keinen Gitterpunkt im Bild. Eine blaue Gerade g durch (0|-8,5) und (1|-8,5); sie schneidet "
     "die Parabel in zwei Punkten."},
    {"point grid before its first drawing", [] { return picture::DescribePointGrid(false, {}); },
     "Noch ist kein Koordinatensystem gezeichnet. Ein Klick setzt ein x auf den Punkt, dessen Koordinaten unten "
     "stehen. Mit der Tastatur: Die Pfeiltasten bewegen den Zeiger um einen Gitterpunkt, Pos1 setzt ihn auf den "
     "Ursprung, die Eingabetaste oder die Leertaste setzt das x auf seinen Punkt."},
    {"point grid with marks",
     [] {
         const Point marks[] = {{20, -15}, {0, 0}};
         return picture::DescribePointGrid(true, marks);
     },
     "Ein Koordinatensystem mit den Gitterpunkten von -10 bis 10 auf beiden Achsen. Angekreuzt sind die Punkte "
     "(2|-1,5) und (0|0). Ein Klick setzt ein x auf den Punkt, dessen Koordinaten unten stehen. Mit der Tastatur: "
     "Die Pfeiltasten bewegen den Zeiger um einen Gitterpunkt, Pos1 setzt ihn auf den Ursprung, die Eingabetaste "
     "oder die Leertaste setzt das x auf seinen Punkt."},
};

TEST(PictureDescription, SaysWhatThePictureShows)
{
    for (const DescribedCase &c : DescribedCases)
        EXPECT_EQ(c.describe(), c.expected) << c.what;
}

// The points a description names, in order, as exact coordinates.
struct NamedPoint {
    Fraction x, y;
};
std::vector<NamedPoint> NamedPoints(const std::string &text)
{
    const auto number = [](const std::string &t) {
        const std::size_t comma = t.find(',');
        if (comma == std::string::npos)
            return Fraction(std::stoll(t));
        const Fraction tenths(std::stoll(t.substr(0, comma) + t.substr(comma + 1)), 10);
        return tenths;
    };
    static const std::regex point(R"(\((-?\d+(?:,\d)?)\|(-?\d+(?:,\d)?)\))");
    std::vector<NamedPoint> points;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it)
        points.push_back({number((*it)[1]), number((*it)[2])});
    return points;
}

// A fraction, a decimal number or an equation.
const std::regex FractionOrEquation(R"(\d,\d|[/=])");

// Every task of the function-graph window: the vertex (or centre) and at
// least two more points, each on the traced curve and inside the grid the
// axes show, in whole numbers (nothing of a stretch of 1/2 or 1/3).
void ExpectGraphPointsOnTheCurveInView(const functiongraph::Task &task, DescribedMode mode)
{
    const std::string text = picture::DescribeFunctionGraph(task, mode);
    SCOPED_TRACE(text);
    EXPECT_FALSE(std::regex_search(text, FractionOrEquation)) << "a fraction, decimal or equation";
    const std::vector<NamedPoint> points = NamedPoints(text);
    ASSERT_GE(points.size(), 3u);
    if (mode != DescribedMode::PowerFunction) {
        EXPECT_EQ(points.size(), 3u);
    }
    const int column = task.yAxisColumn(), row = task.xAxisRow();
    for (const NamedPoint &p : points) {
        EXPECT_TRUE(p.x.isWhole() && p.y.isWhole());
        EXPECT_TRUE(-column <= p.x.num() && p.x.num() <= 10 - column);
        EXPECT_TRUE(row - 10 <= p.y.num() && p.y.num() <= row);
        // curveAt is about the plot centre, grid column and row 5.
        EXPECT_NEAR(task.curveAt(p.x.toDouble() - (5 - column), mode) + (row - 5), p.y.toDouble(), 1e-9);
    }
}

TEST(PictureDescription, FunctionGraphPointsLieOnTheCurveInView)
{
    const Fraction stretches[] = {2, 3, 4, Fraction(1, 2), Fraction(1, 3), Fraction(1, 4)};
    for (int column = 0; column <= 8; ++column)
        for (int row = 0; row <= 8; ++row)
            for (const bool mirrored : {false, true}) {
                ExpectGraphPointsOnTheCurveInView(GraphTask(column, row, mirrored, 2), DescribedMode::NormalParabola);
                for (const Fraction &stretch : stretches)
                    ExpectGraphPointsOnTheCurveInView(GraphTask(column, row, mirrored, 2, stretch),
                                                      DescribedMode::GeneralParabola);
                for (int exponent = 2; exponent <= 4; ++exponent)
                    ExpectGraphPointsOnTheCurveInView(GraphTask(column, row, mirrored, exponent),
                                                      DescribedMode::PowerFunction);
            }
}

// Every pair of lines of the intersection task: two points each, on the
// line and inside the grid.
TEST(PictureDescription, IntersectionPointsLieOnTheirLinesInView)
{
    for (int f = 0; f < 100; ++f)
        for (int g = 0; g < 100; ++g) {
            if (f % 10 == 5 || g % 10 == 5)
                continue; // a slope of 0, which is drawn again
            const lineintersection::Task task = ScriptedIntersection({f / 10, f % 10, g / 10, g % 10});
            const std::string text = picture::DescribeLineIntersection(task);
            SCOPED_TRACE(text);
            const std::vector<NamedPoint> points = NamedPoints(text);
            ASSERT_EQ(points.size(), 4u);
            for (std::size_t i = 0; i < points.size(); ++i) {
                const lines::Line line = i < 2 ? task.f() : task.g();
                EXPECT_EQ(line.m * points[i].x + line.c, points[i].y);
                EXPECT_TRUE(points[i].x.isWhole() && points[i].y.isWhole());
                EXPECT_TRUE(!(points[i].x < -5) && !(Fraction(5) < points[i].x));
                EXPECT_TRUE(!(points[i].y < -5) && !(Fraction(5) < points[i].y));
            }
        }
}

// Every task of the parabola-line window: the two points the learner works
// out, S1 and S2, are never named; the parabola's points lie on it, the
// line's two on the line, all on the grid's lines of half units in view.
TEST(PictureDescription, ParabolaLineNeverNamesTheIntersectionsTheLearnerWorksOut)
{
    int tasks = 0;
    for (const int halves : {-3, -2, -1, 1, 2})
        for (int vertexX = -7; vertexX <= 6; ++vertexX)
            for (int vertexY = -7; vertexY <= 6; ++vertexY) {
                if (vertexX == 0 || vertexY == 0)
                    continue;
                ++tasks;
                const parabolaline::Task task = parabolaline::MakeTask(Fraction(halves, 2), vertexX, vertexY);
                const std::string text = picture::DescribeParabolaLine(task);
                SCOPED_TRACE(text);
                EXPECT_EQ(text.find_first_of("/="), std::string::npos);
                const std::size_t line = text.find(" Eine blaue Gerade g");
                ASSERT_NE(line, std::string::npos);
                const std::vector<NamedPoint> onParabola = NamedPoints(text.substr(0, line));
                const std::vector<NamedPoint> onLine = NamedPoints(text.substr(line));
                ASSERT_GE(onParabola.size(), 1u);
                EXPECT_EQ(onParabola[0].x, Fraction(vertexX));
                EXPECT_EQ(onLine.size(), 2u);
                const auto expectOnGrid = [&](const NamedPoint &p) {
                    EXPECT_TRUE(p.x.isWhole() && (p.y.den() == 1 || p.y.den() == 2));
                    EXPECT_TRUE(!(p.x < -10) && !(Fraction(10) < p.x) && !(p.y < -10) && !(Fraction(10) < p.y));
                    for (const parabolaline::CurvePoint &s : {task.intersection1(), task.intersection2()})
                        EXPECT_FALSE(p.x == s.X && p.y == s.Y) << "names S at x = " << s.X;
                };
                for (const NamedPoint &p : onParabola) {
                    expectOnGrid(p);
                    EXPECT_EQ(parabolaline::ParabolaY(task.stretchFactor(), vertexX, vertexY, p.x.num()), p.y);
                }
                for (const NamedPoint &p : onLine) {
                    expectOnGrid(p);
                    EXPECT_EQ(task.slope() * p.x + task.intercept(), p.y);
                }
            }
    EXPECT_EQ(tasks, 5 * 13 * 13);
}

// What a screen reader hears of a control.
QString DescribedAs(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(text) : QString();
}

// One step on a window and the description its picture has after it;
// `name`: the picture's name after it, nullptr where the name stays.
struct DescribedStep {
    std::function<void(Driver &)> act;
    std::function<std::string(QWidget *window)> expected;
    const char *name = nullptr;
};

struct DescribedWindow {
    const char *item;    // the menu entry that opens the window
    const char *picture; // the picture's objectName
    std::string before;  // the picture's description before the first task
    std::vector<DescribedStep> steps;
    friend void PrintTo(const DescribedWindow &w, std::ostream *os) { *os << w.item; }
};

DescribedStep PressNew(const char *button, std::vector<int> draws,
                       std::function<std::string(QWidget *)> expected)
{
    return {[button, draws](Driver &d) { d.clickWithDraws(button, draws); }, std::move(expected)};
}

std::string GraphOnDisplay(QWidget *window)
{
    auto *w = static_cast<FunctionGraphWindow *>(window);
    return picture::DescribeFunctionGraph(w->task(), w->mode());
}

std::string InequalityOnDisplay(QWidget *window)
{
    return picture::DescribeInequalities(static_cast<InequalitiesWindow *>(window)->task());
}

std::string ParabolaLineOnDisplay(QWidget *window)
{
    return picture::DescribeParabolaLine(static_cast<ParabolaLineWindow *>(window)->task());
}

// The function-graph window's "&Neu" in a mode, twice: draws of mirrored,
// y-axis column, x-axis row, the stretch (general parabolas) and the
// exponent.
DescribedWindow GraphMode(const char *item, std::vector<int> first, std::vector<int> second)
{
    return {item, "Image1", picture::BlankDescription,
            {PressNew("Button3", std::move(first), GraphOnDisplay),
             PressNew("Button3", std::move(second), GraphOnDisplay)}};
}

// The same sentence whatever the window holds.
std::function<std::string(QWidget *)> Says(std::string text)
{
    return [text](QWidget *) { return text; };
}

const DescribedWindow DescribedWindows[] = {
    GraphMode("Normalparabel", {0, 2, 4, 0}, {1, 7, 1, 2}),
    GraphMode("AllgemeineParabeln", {0, 5, 5, 6, 0}, {1, 3, 6, 1, 2}),
    GraphMode("Potenzfunktionen1", {1, 8, 0, 1}, {0, 4, 4, 2}),
    GraphMode("Normalparabeln1", {0, 5, 5, 0}, {1, 6, 2, 1}),
    GraphMode("MenuItem6", {0, 5, 5, 0, 0}, {1, 2, 2, 8, 1}),
    GraphMode("Potenzfunktionen3", {0, 5, 5, 0}, {1, 3, 3, 2}),
    GraphMode("Exponentialfunktionen1", {0, 5, 5, 1}, {1, 4, 6, 0}),
    // The line task: its points (-2|1) (2|3), then (0|0) (4|-5).
    {"Geraden1",
     "Image1",
     picture::BlankDescription,
     {PressNew("Button2", {3, 6, 7, 8}, Says(picture::DescribeStraightLine({-2, 1}, {2, 3}))),
      PressNew("Button2", {5, 5, 9, 0}, Says(picture::DescribeStraightLine({0, 0}, {4, -5})))}},
    // The draws of corner12, otherPoint1, corner23 and otherPoint3, each
    // coordinate + 5.
    {"Ungleichungen1",
     "Image1",
     picture::BlankDescription,
     {PressNew("Button1", {2, 7, 4, 6, 4, 5, 1, 6}, InequalityOnDisplay),
      PressNew("Button1", {5, 6, 4, 4, 9, 6, 0, 8}, InequalityOnDisplay)}},
    // Twice a + 3, B + 7, C + 7.
    {"SchnParGer",
     "Image1",
     picture::BlankDescription,
     {PressNew("Button1", {5, 9, 4}, ParabolaLineOnDisplay), PressNew("Button1", {0, 0, 0}, ParabolaLineOnDisplay)}},
    // "Neu" draws the empty plot; each step of a track bar the learner's
    // parabola.
    {"MenuItem7",
     "Image1",
     picture::BlankDescription,
     {PressNew("Button1", {7, 12, 13}, Says(picture::DescribeLargePlot())),
      {[](Driver &d) { d.key("TrackBar2", Qt::Key_Right); },
       Says(picture::DescribeLargePlotWithParabola(0, 1, 0))},
      {[](Driver &d) { d.key("TrackBar1", Qt::Key_Right); },
       Says(picture::DescribeLargePlotWithParabola(Fraction(1, 2), 1, 0))}}},
    // The grid, a click by the keyboard pointer on (1|0), a new grid; the
    // name follows the pointer.
    {"Koordinatensystem1",
     "Zeichenflaeche",
     picture::DescribePointGrid(false, {}),
     {{[](Driver &d) { d.click("Button1"); }, Says(picture::DescribePointGrid(true, {}))},
      {[](Driver &d) {
           d.focus("Zeichenflaeche");
           d.key("Zeichenflaeche", Qt::Key_Home);
           d.key("Zeichenflaeche", Qt::Key_Right);
           d.key("Zeichenflaeche", Qt::Key_Return);
       },
       [](QWidget *) {
           const Point mark{10, 0};
           return picture::DescribePointGrid(true, std::span(&mark, 1));
       },
       "Punkt 1 | 0"},
      {[](Driver &d) { d.click("Button1"); }, Says(picture::DescribePointGrid(true, {})),
       "Punkt 1 | 0"}}},
};

class PictureDescriptionInWindow : public ::testing::TestWithParam<DescribedWindow> {};

TEST_P(PictureDescriptionInWindow, FollowsEveryTaskAndKeepsThePicturesName)
{
    const DescribedWindow &row = GetParam();
    Driver d;
    QWidget *window = d.open(row.item);
    ASSERT_NE(window, nullptr);
    QWidget *picture = d.control(row.picture);
    ASSERT_NE(picture, nullptr);
    const QString name = DescribedAs(picture, QAccessible::Name);
    EXPECT_FALSE(name.isEmpty());
    QString previous = DescribedAs(picture, QAccessible::Description);
    EXPECT_EQ(previous, QString::fromStdString(row.before));
    for (const DescribedStep &step : row.steps) {
        step.act(d);
        const QString now = DescribedAs(picture, QAccessible::Description);
        EXPECT_EQ(now, QString::fromStdString(step.expected(window)));
        EXPECT_NE(now, previous);
        EXPECT_EQ(DescribedAs(picture, QAccessible::Name), step.name ? QString::fromUtf8(step.name) : name);
        previous = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureDescriptionInWindow, ::testing::ValuesIn(DescribedWindows),
                         [](const ::testing::TestParamInfo<DescribedWindow> &info) {
                             return std::string(info.param.item);
                         });

// Entering another mode renames the function-graph window's picture but
// leaves its description, which says what it still shows.
TEST(PictureDescriptionInWindow, AModeChangeKeepsTheDescriptionOfThePictureShown)
{
    Driver d;
    auto *w = static_cast<FunctionGraphWindow *>(d.open("Normalparabel"));
    d.clickWithDraws("Button3", {0, 2, 4, 0});
    const QString shown = QString::fromStdString(picture::DescribeFunctionGraph(w->task(), w->mode()));
    d.open("Geraden1");
    QWidget *picture = d.control("Image1");
    EXPECT_EQ(DescribedAs(picture, QAccessible::Name), "Gerade im Koordinatensystem");
    EXPECT_EQ(DescribedAs(picture, QAccessible::Description), shown);
}

} // namespace
