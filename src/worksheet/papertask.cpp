#include "worksheet/papertask.h"

#include "files/text.h"

#include "core/linetask.h"
#include "core/lineintersectiontask.h"
#include "core/numbertext.h"
#include "core/parabolalinetask.h"
#include "core/functiongraphtask.h"
#include "core/pointcoordinatestask.h"
#include "core/quadraticequationtask.h"
#include "core/vertexformtask.h"
#include "core/righttriangletask.h"
#include "core/inequalitiestask.h"
#include "core/valuetabletask.h"
#include "core/fraction.h"
#include "draw/picture.h"
#include "draw/screen.h"
#include "worksheet/paperpicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

namespace quadrivo::worksheet {

namespace {

// Printed widths of the pictures, in mm.
constexpr double SmallPlotWidth = 70;
constexpr double LargePlotWidth = 100;
constexpr double SketchGridWidth = 75;
// The triangle at 0.2 mm a pixel (its corner letters stay readable), at
// most 100 mm wide.
constexpr double TriangleScale = 0.2;
constexpr double TriangleMaxWidth = 100;

// A term's coefficient in an equation as a teacher writes it: a whole
// number, or a fraction in lowest terms followed by a blank ("1/2 x²").
QString Magnitude(const Fraction &value)
{
    const Fraction size = value.sign() < 0 ? -value : value;
    return size.isWhole() ? QString::number(size.num())
                          : QStringLiteral("%1/%2").arg(size.num()).arg(size.den());
}

constexpr char16_t Minus = u'\u2212';

// Appends a term to an equation's right side: its sign (a leading minus,
// or " + " / " − " between terms), then its coefficient, left out when it
// is 1 before a variable part.
void AddTerm(QString &side, const Fraction &coefficient, const QString &variable)
{
    if (coefficient.sign() == 0)
        return;
    if (side.isEmpty())
        side += coefficient.sign() < 0 ? QString(Minus) : QString();
    else
        side += coefficient.sign() < 0 ? QStringLiteral(" %1 ").arg(QChar(Minus)) : QStringLiteral(" + ");
    const QString size = Magnitude(coefficient);
    if (variable.isEmpty())
        side += size;
    else if (size == QStringLiteral("1"))
        side += variable;
    else
        side += size + (size.contains(u'/') ? QStringLiteral(" ") : QString()) + variable;
}

QString Superscript(int exponent)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const QChar c : QString::number(exponent))
        text += QChar(digits[c.digitValue()]);
    return text;
}

// The function of a function-graph task as a teacher writes it:
// "f(x) = x² − 10x + 28", "f(x) = −x² + 4", "f(x) = −(x + 2)³ − 1".
QString TeacherEquation(const functiongraph::Task &task, functiongraph::Mode mode)
{
    using functiongraph::Layout;
    QString side;
    if (functiongraph::Info(mode).layout == Layout::Power) {
        // ±(x − s)^n + e about the vertex (s|e).
        const auto [shift, lift] = task.vertex();
        QString power = QStringLiteral("x");
        if (shift.sign() != 0)
            power = QStringLiteral("(x %1 %2)").arg(shift.sign() < 0 ? QChar(u'+') : QChar(Minus)).arg(Magnitude(shift));
        AddTerm(side, task.factor(mode), power + Superscript(task.exponent()));
        AddTerm(side, lift, QString());
        return QStringLiteral("f(x) = ") + side;
    }
    const functiongraph::Coefficients c = task.coefficients(mode);
    AddTerm(side, c.a, QStringLiteral("x²"));
    AddTerm(side, c.b, QStringLiteral("x"));
    AddTerm(side, c.c, QString());
    if (side.isEmpty())
        side = QStringLiteral("0");
    return QStringLiteral("f(x) = ") + side;
}

// The factor box as the key shows it: where the window takes an empty box
// for the factor 1, the pupil on paper writes "1".
QString FactorOnPaper(const std::string &factor)
{
    return factor.empty() ? QStringLiteral("1") : qtext(factor);
}

// «Normalparabel», «Allgemeine Parabel», «Potenzfunktionen». Well-posed:
// the vertex lies at the centre of the grid, so the curve is there to read
// (every draw is). The key: the boxes as the window expects them, "1" where
// the window takes an empty factor box, and the whole function as a teacher
// writes it: "f(x) = x² − 10x + 28", "f(x) = −(x + 2)³ − 1".
PaperTask FunctionGraphPaper(Draws &draws, functiongraph::Mode mode)
{
    using functiongraph::Layout;
    PaperTask t;
    const functiongraph::Task task = functiongraph::Draw(draws, mode);
    t.picture = picture::FunctionGraph(task, mode);
    t.pictureWidth = SmallPlotWidth;
    const functiongraph::Expected e = task.expectedTexts(mode);
    if (functiongraph::Info(mode).layout == Layout::Power) {
        t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(FactorOnPaper(e.factor), 12),
                          Text(QStringLiteral("(x +")), Answer(qtext(e.middle), 12), Text(QStringLiteral(")")),
                          Exponent(qtext(e.exponent)), Text(QStringLiteral("+")), Answer(qtext(e.constant), 12)});
    } else {
        if (functiongraph::IsGeneralParabola(mode))
            t.given << QStringLiteral("Brüche als gemischte Zahl, z. B. 1_1/2");
        t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(FactorOnPaper(e.factor), 12),
                          Text(QStringLiteral("x² +")), Answer(qtext(e.middle)), Text(QStringLiteral("x +")),
                          Answer(qtext(e.constant))});
    }
    t.rows.push_back({KeyText(TeacherEquation(task, mode))});
    return t;
}

// «Geraden». Well-posed: the line through two grid points, drawn over the
// grid; not along the x-axis, where the black line would vanish in the
// black axis. The key: slope and intercept of that line.
PaperTask LinesPaper(Draws &draws)
{
    PaperTask t;
    // The black line along the black x-axis could not be seen: such a draw
    // is replaced.
    lines::Task points;
    do
        points = lines::Draw(draws);
    while (points.first.Y == 0 && points.second.Y == 0);
    t.picture = picture::StraightLine(points.first, points.second);
    t.pictureWidth = SmallPlotWidth;
    t.given << qtext(lines::Hint);
    const lines::Expected e = lines::ExpectedTexts(points);
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(qtext(e.slope)), Text(QStringLiteral("x +")),
                      Answer(qtext(e.intercept))});
    return t;
}

// The row of a point: its name and a box for each coordinate, the key
// showing x and y.
Row PointRow(const QString &name, const QString &x, const QString &y)
{
    return {Text(name + QStringLiteral("(")), Answer(x), Text(QStringLiteral("|")), Answer(y),
            Text(QStringLiteral(")"))};
}

// Every line of the picture carries its name.
bool AllNamed(const picture::Picture &p)
{
    return std::all_of(p.lines.begin(), p.lines.end(), [](const picture::Line &l) { return !l.name.text.isEmpty(); })
        && std::all_of(p.curves.begin(), p.curves.end(),
                       [](const picture::Curve &c) { return !c.name.text.isEmpty(); });
}

// «Schnittpunkt aus Graphen». Well-posed: f and g cross (a draw with equal
// slopes is replaced) and both carry their names. The key: slopes,
// intercepts, and S: the exact crossing, each coordinate rounded to
// hundredths on its own.
PaperTask LineIntersectionFromGraphsPaper(Draws &draws)
{
    PaperTask t;
    lineintersection::Task task;
    // On paper the lines cross, so that S is there to work out.
    do {
        task = lineintersection::Draw(draws, lineintersection::Mode::FromGraphs);
        t.picture = picture::LineIntersection(task);
    } while (!task.exactPoint() || !AllNamed(*t.picture));
    t.heading = qtext(lineintersection::Info(lineintersection::Mode::FromGraphs).caption);
    t.pictureWidth = SmallPlotWidth;
    const lines::Expected f = lines::ExpectedTexts({task.fStart(), task.fEnd()});
    const lines::Expected g = lines::ExpectedTexts({task.gStart(), task.gEnd()});
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(qtext(f.slope)), Text(QStringLiteral("x  +")),
                      Answer(qtext(f.intercept))});
    t.rows.push_back({Text(QStringLiteral("g(x) =")), Answer(qtext(g.slope)), Text(QStringLiteral("x  +")),
                      Answer(qtext(g.intercept))});
    // S in the window's notation, without the blanks that align its numbers
    // there; both coordinates rounded from the exact S, as a pupil who
    // works it out from f and g rounds them.
    lineintersection::ExactPoint s = *task.exactPoint();
    t.rows.push_back(PointRow(QStringLiteral("S"), qtext(lineintersection::GraphCoordinate(s.x)).trimmed(),
                              qtext(lineintersection::GraphCoordinate(s.y)).trimmed()));
    return t;
}

// «Schnittpunktberechnung». Well-posed: the two equations have different
// slopes (the model never draws equal ones here). The key: the exact S, as
// reduced fractions.
PaperTask LineIntersectionFromEquationsPaper(Draws &draws)
{
    PaperTask t;
    const lineintersection::Task task = lineintersection::Draw(draws, lineintersection::Mode::FromEquations);
    t.heading = qtext(lineintersection::Info(lineintersection::Mode::FromEquations).caption);
    const lineintersection::Equations eq = task.equations();
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Given(qtext(eq.coefficients[0])),
                      Text(QStringLiteral("x  +")), Given(qtext(eq.coefficients[1]))});
    t.rows.push_back({Text(QStringLiteral("g(x) =")), Given(qtext(eq.coefficients[2])),
                      Text(QStringLiteral("x  +")), Given(qtext(eq.coefficients[3]))});
    // The window reveals S to fifteen digits; the key gives it exactly, as
    // reduced fractions, the way a pupil who solves f(x) = g(x) writes it.
    const std::optional<lineintersection::ExactPoint> s = task.exactPoint();
    t.rows.push_back(s ? PointRow(QStringLiteral("S"), qtext(FractionText(s->x)), qtext(FractionText(s->y)))
                       : PointRow(QStringLiteral("S"), qtext(eq.x), qtext(eq.y)));
    return t;
}

// The three lines of an inequality task bound a triangle inside the grid,
// the region shaded from the seed is that triangle and nothing else, and
// every line carries its name.
bool ShadesATriangle(const inequalities::Task &task, const picture::Picture &p)
{
    std::array<lines::Line, inequalities::Lines> lines;
    for (int i = 0; i < inequalities::Lines; ++i)
        lines[std::size_t(i)] = lines::Through(task.first(i), task.second(i));
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            if (lines[i].m == lines[j].m)
                return false;
    const auto corner13 = lineintersection::Intersection(lines[0], lines[2]);
    const MathPoint corners[3] = {{double(task.corner12().X), double(task.corner12().Y)},
                                  {double(task.corner23().X), double(task.corner23().Y)},
                                  {corner13->x.toDouble(), corner13->y.toDouble()}};
    if (std::abs(corners[2].x) > 5 || std::abs(corners[2].y) > 5)
        return false;
    const auto cross = [](MathPoint o, MathPoint a, MathPoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    const double area = cross(corners[0], corners[1], corners[2]) / 2;
    if (std::abs(area) < 1)
        return false;
    // The seed lies inside, at least a fifth of a unit from every side.
    const MathPoint seed = task.seed();
    for (int i = 0; i < 3; ++i) {
        const MathPoint a = corners[i], b = corners[(i + 1) % 3];
        const double side = std::hypot(b.x - a.x, b.y - a.y);
        if (cross(a, b, seed) / side * (area > 0 ? 1 : -1) < 0.2)
            return false;
    }
    const std::vector<QPolygonF> region = picture::FilledRegion(p, p.fills.front());
    if (region.size() != 1)
        return false;
    double shaded = 0;
    const QPolygonF &polygon = region.front();
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        shaded += a.x() * b.y() - a.y() * b.x();
    }
    const double unit = picture::UnitFrame(p).unit();
    return std::abs(std::abs(shaded / 2) - std::abs(area) * unit * unit) < 0.01 * std::abs(area) * unit * unit
        && AllNamed(p);
}

// «Ungleichungen». Well-posed: three different lines, no two parallel; the
// three corners lie in the grid and the lines bound a triangle of at least
// one square unit; the shaded region is that triangle and nothing else (the
// seed a fifth of a unit inside every side); each line carries its name.
// The key: the equation of each line.
PaperTask InequalitiesPaper(Draws &draws, inequalities::Mode mode)
{
    PaperTask t;
    inequalities::Task task;
    do {
        task = inequalities::Draw(draws, mode);
        t.picture = picture::Inequalities(task);
    } while (!ShadesATriangle(task, *t.picture));
    t.pictureWidth = SmallPlotWidth;
    t.answersInKey = false;
    for (int line = 0; line < inequalities::Lines; ++line) {
        const QString colour = qtext(inequalities::ColourNames[line]);
        t.rows.push_back({Text(colour), Answer(QString(), 50)});
        t.revealed << colour + QStringLiteral("  ")
                          + qtext(inequalities::EquationText(task.first(line), task.second(line)));
    }
    return t;
}

// «Quadratische Gleichung». Well-posed: the printed equation (every draw
// is). The key: its solutions.
PaperTask QuadraticEquationPaper(Draws &draws, quadraticequation::Mode mode)
{
    PaperTask t;
    const quadraticequation::Task task = quadraticequation::Draw(draws, mode);
    t.given << qtext(task.equation());
    t.rows.push_back({Text(QStringLiteral("x₁ =")), Answer(qtext(task.smallerSolution())),
                      Text(QStringLiteral("x₂ =")), Answer(qtext(task.largerSolution()))});
    return t;
}

// «Koordinatensystem». Well-posed: five different points listed with whole
// coordinates in the grid (a series that lists a point twice is replaced).
// The key: «Ja» or «Nein» for the five points as listed.
PaperTask PointCoordinatesPaper(Draws &draws)
{
    PaperTask t;
    pointcoordinates::Series series;
    t.picture = picture::PointGrid();
    t.pictureWidth = LargePlotWidth;
    // Clicking becomes marking: each point is marked with an "x", as the
    // window marks a click.
    // A series that lists one point twice is drawn again: the pupil could
    // not tell whether it counts as one point or two.
    QStringList points;
    std::vector<Point> drawn;
    do {
        drawn.clear();
        for (int k = 1; k <= pointcoordinates::SeriesLength; ++k)
            drawn.push_back(series.newPoint(draws));
    } while (std::any_of(drawn.begin(), drawn.end(), [&](const Point &p) {
        return std::count(drawn.begin(), drawn.end(), p) > 1;
    }));
    for (int k = 1; k <= pointcoordinates::SeriesLength; ++k) {
        const Point &p = drawn[std::size_t(k - 1)];
        points << QStringLiteral("P%1(%2 ¦ %3)").arg(k).arg(qtext(IntText(p.X)), qtext(IntText(p.Y)));
    }
    t.given << QStringLiteral("Markiere die Punkte mit einem x.") << points.join(QStringLiteral("   "));
    const bool function = series.isFunction();
    t.rows.push_back({Text(qtext(pointcoordinates::Question)), Answer(function ? QStringLiteral("Ja") : QStringLiteral("Nein"), 20)});
    return t;
}

// «Proportionale Funktionen», «Lineare Funktionen». Well-posed: the given
// cells of the table fix the rule (every draw's do). The key: the empty
// cells and the rule.
PaperTask ValueTablePaper(Draws &draws, valuetable::Mode mode)
{
    PaperTask t;
    const valuetable::Task table = valuetable::Draw(draws, mode);
    Row x{Text(QStringLiteral("x"))}, y{Text(QStringLiteral("y"))};
    const std::vector<int> given = table.givenColumns();
    for (int column = 1; column <= valuetable::Task::Columns; ++column) {
        x.push_back(Given(qtext(table.xText(column)), 18));
        const bool isGiven = std::find(given.begin(), given.end(), column) != given.end();
        y.push_back(isGiven ? Given(qtext(table.yText(column)), 18) : Answer(qtext(table.yText(column)), 18));
    }
    t.table = {x, y};
    Row rule{Text(QStringLiteral("f (x) =")), Answer(qtext(table.slopeText())), Text(QStringLiteral("x"))};
    if (table.kind().intercept) {
        rule.back().text = QStringLiteral("x +");
        rule.push_back(Answer(qtext(table.interceptText())));
    }
    t.rows.push_back(rule);
    return t;
}

// «Scheitelpunktform». Well-posed: the printed function (every draw is).
// The key: vertex form and vertex.
PaperTask VertexFormPaper(Draws &draws, vertexform::Mode mode)
{
    PaperTask t;
    const vertexform::Task task = vertexform::Draw(draws, mode);
    t.picture = picture::LargePlot();
    t.pictureWidth = SketchGridWidth;
    t.given << qtext(task.taskText());
    t.rows.push_back({Text(QStringLiteral("Scheitelpunktform:"))});
    t.rows.push_back({Text(QStringLiteral("f(x)=")), Answer(qtext(task.vertexForm()), 45)});
    t.rows.push_back({Text(QStringLiteral("Scheitelpunkt:")), Answer(qtext(task.vertex()), 30)});
    return t;
}

// «Schnittpunkte Parabel-Gerade». Well-posed: the vertex in the grid; f and
// g carry their names. The key: the window's revealed lines (exact).
PaperTask ParabolaLinePaper(Draws &draws, parabolaline::Mode mode)
{
    PaperTask t;
    parabolaline::Task task;
    do {
        task = parabolaline::Draw(draws, mode);
        t.picture = picture::ParabolaLine(task);
    } while (!AllNamed(*t.picture));
    t.pictureWidth = LargePlotWidth;
    const parabolaline::Solution s = parabolaline::SolutionOf(task);
    t.answersInKey = false;
    t.rows.push_back({Text(QStringLiteral("Parabelgleichung f:")), Answer(QString(), 42)});
    t.rows.push_back({Text(QStringLiteral("Geradengleichung g:")), Answer(QString(), 42)});
    t.rows.push_back({Text(QStringLiteral("S1:")), Answer(QString(), 30)});
    t.rows.push_back({Text(QStringLiteral("S2:")), Answer(QString(), 30)});
    t.revealed << qtext(s.parabola) << qtext(s.line) << qtext(s.intersection1) << qtext(s.intersection2);
    return t;
}

// The five values as a pupil works them out from the two givens as they
// are printed (the window's own values of the given pair, already rounded
// as printed).
std::array<double, righttriangle::QuantityCount> PrintedSolution(const righttriangle::Task &task)
{
    const righttriangle::Quantity first = righttriangle::QuantityOf(task.givenPair()[0]);
    const righttriangle::Quantity second = righttriangle::QuantityOf(task.givenPair()[1]);
    return righttriangle::SolvedFrom(first, task.value(first), second, task.value(second));
}

// Every length positive, every angle between 0° and 90°, the hypotenuse the
// longest side.
bool IsRightTriangle(const std::array<double, righttriangle::QuantityCount> &v)
{
    const auto [a, b, c, alpha, beta] = v;
    return std::isfinite(a + b + c + alpha + beta) && a > 0 && b > 0 && c > a && c > b && alpha > 0 && alpha < 90
        && beta > 0 && beta < 90;
}

// «Rechtwinklige Dreiecke». Well-posed: the two printed givens make a right
// triangle: lengths positive, the hypotenuse the longest side, angles
// between 0° and 90°. The key: worked out from the printed (rounded)
// givens and rounded as printed, lengths to hundredths of a cm, angles to
// tenths of a degree (righttriangle::SolvedFrom), not the hidden
// triangle's unrounded values, which the window shows.
PaperTask RightTrianglePaper(Draws &draws, righttriangle::Mode mode)
{
    using righttriangle::Quantity;
    PaperTask t;
    const QSize size = picture::RightTriangleSize;
    righttriangle::Task task;
    std::array<double, righttriangle::QuantityCount> values;
    do {
        task = righttriangle::Draw(draws, mode, righttriangle::FrameOf(0, 0, size.width(), size.height()));
        values = PrintedSolution(task);
    } while (!IsRightTriangle(values));
    t.picture = picture::RightTriangle(task, size);
    // The triangle fills only a part of the window's picture: the sheet
    // shows that part.
    t.pictureWidth = std::min(TriangleScale * PaperArea(*t.picture).width(), TriangleMaxWidth);
    t.given << QStringLiteral("Der rechte Winkel liegt bei C");
    // The key follows from the givens as printed.
    const auto solved = [&](Quantity quantity) {
        return qtext(righttriangle::ValueText(quantity, values[std::size_t(quantity)]));
    };
    for (int i = 0; i < righttriangle::QuantityCount; ++i) {
        const auto quantity = Quantity(i);
        if (task.asked(quantity))
            t.rows.push_back({Text(qtext(task.nameText(quantity))), Answer(solved(quantity), 25)});
        else
            t.given << qtext(task.nameText(quantity));
    }
    t.answersInKey = false;
    for (int i = 0; i < righttriangle::QuantityCount; ++i)
        if (task.asked(Quantity(i)))
            t.revealed << qtext(task.nameText(Quantity(i))) + solved(Quantity(i));
    return t;
}

} // namespace

Piece Text(const QString &text)
{
    return {Piece::Kind::Text, text, 0, false};
}

Piece Answer(const QString &expected, double width)
{
    return {Piece::Kind::Answer, expected, width, false};
}

Piece Given(const QString &value, double width)
{
    return {Piece::Kind::Given, value, width, false};
}

Piece Exponent(const QString &expected)
{
    return {Piece::Kind::Answer, expected, 8, true};
}

Piece KeyText(const QString &text)
{
    return {Piece::Kind::KeyText, text, 0, false};
}

namespace {

// The maker of each exercise's topics, by the topic's mode. A demonstration
// is not on paper: it has no maker.
PaperTask Paper(Draws &draws, pointcoordinates::Mode)
{
    return PointCoordinatesPaper(draws);
}

PaperTask Paper(Draws &draws, valuetable::Mode mode)
{
    return ValueTablePaper(draws, mode);
}

PaperTask Paper(Draws &draws, functiongraph::Mode mode)
{
    switch (mode) {
    case functiongraph::Mode::NormalParabola:
    case functiongraph::Mode::GeneralParabola:
    case functiongraph::Mode::PowerFunction:
        return FunctionGraphPaper(draws, mode);
    case functiongraph::Mode::Line:
        return LinesPaper(draws);
    case functiongraph::Mode::DemoNormalParabola:
    case functiongraph::Mode::DemoGeneralParabola:
    case functiongraph::Mode::DemoPowerFunction:
    case functiongraph::Mode::DemoExponentialFunction:
        break;
    }
    return {};
}

PaperTask Paper(Draws &draws, lineintersection::Mode mode)
{
    switch (mode) {
    case lineintersection::Mode::FromGraphs:
        return LineIntersectionFromGraphsPaper(draws);
    case lineintersection::Mode::FromEquations:
        break;
    }
    return LineIntersectionFromEquationsPaper(draws);
}

PaperTask Paper(Draws &draws, inequalities::Mode mode)
{
    return InequalitiesPaper(draws, mode);
}

PaperTask Paper(Draws &draws, quadraticequation::Mode mode)
{
    switch (mode) {
    case quadraticequation::Mode::Exercise:
        return QuadraticEquationPaper(draws, mode);
    case quadraticequation::Mode::Demo:
        break;
    }
    return {};
}

PaperTask Paper(Draws &draws, vertexform::Mode mode)
{
    return VertexFormPaper(draws, mode);
}

PaperTask Paper(Draws &draws, parabolaline::Mode mode)
{
    return ParabolaLinePaper(draws, mode);
}

PaperTask Paper(Draws &draws, righttriangle::Mode mode)
{
    return RightTrianglePaper(draws, mode);
}

} // namespace

bool OnPaper(const Topic &topic)
{
    return !topic.demo;
}

PaperTask MakePaperTask(Draws &draws, const Topic &topic)
{
    PaperTask t = OnPaper(topic) ? std::visit([&](auto mode) { return Paper(draws, mode); }, topic.mode) : PaperTask{};
    if (t.heading.isEmpty())
        t.heading = qtext(MenuCaption(topic));
    return t;
}

} // namespace quadrivo::worksheet
