#include "worksheet/papertask.h"

#include "core/linetask.h"
#include "core/intersectiontask.h"
#include "core/numbertext.h"
#include "core/parabolalinetask.h"
#include "core/functiongraphtask.h"
#include "core/pointtask.h"
#include "core/quadraticequationtask.h"
#include "core/vertexformtask.h"
#include "core/trigtask.h"
#include "core/inequalitytask.h"
#include "core/valuetable.h"
#include "draw/picture.h"
#include "worksheet/picture.h"

#include <algorithm>
#include <string_view>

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

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

PaperTask Parabel(Draws &draws, functiongraph::Mode mode)
{
    using functiongraph::Layout;
    PaperTask t;
    functiongraph::FunctionGraphTask task;
    task.newTask(draws, mode);
    t.picture = picture::FunctionGraph(task, mode);
    t.pictureWidth = SmallPlotWidth;
    const functiongraph::Expected e = task.expectedTexts(mode);
    if (functiongraph::Info(mode).layout == Layout::Power) {
        t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(q(e.factor), 12),
                          Text(QStringLiteral("(x +")), Answer(q(e.middle), 12), Text(QStringLiteral(")")),
                          Exponent(q(e.exponent)), Text(QStringLiteral("+")), Answer(q(e.constant), 12)});
    } else {
        if (functiongraph::IsGeneralParabola(mode))
            t.given << QStringLiteral("Brüche als gemischte Zahl, z. B. 1_1/2");
        t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(q(e.factor), 12),
                          Text(QStringLiteral("x² +")), Answer(q(e.middle)), Text(QStringLiteral("x +")),
                          Answer(q(e.constant))});
    }
    return t;
}

PaperTask Gerade(Draws &draws)
{
    PaperTask t;
    const lines::LinePoints points = lines::DrawLinePoints(draws);
    t.picture = picture::StraightLine(points.first, points.second);
    t.pictureWidth = SmallPlotWidth;
    t.given << q(lines::Hint);
    std::string unreduced, c;
    const std::string m = lines::SlopeAndIntercept(points.first, points.second, unreduced, c);
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(q(m)), Text(QStringLiteral("x +")),
                      Answer(q(c))});
    return t;
}

// The row of a point: its name and a box for each coordinate, the key
// showing x and y.
Row PointRow(const QString &name, const QString &x, const QString &y)
{
    return {Text(name + QStringLiteral("(")), Answer(x), Text(QStringLiteral("|")), Answer(y),
            Text(QStringLiteral(")"))};
}

PaperTask SchnittpunktAusGraphen(Draws &draws)
{
    PaperTask t;
    intersection::IntersectionTask task;
    task.newTask(draws, intersection::Mode::FromGraphs);
    t.heading = q(intersection::Info(intersection::Mode::FromGraphs).caption);
    t.picture = picture::Intersection(task);
    t.pictureWidth = SmallPlotWidth;
    std::string unreduced, fc, gc;
    const std::string fm = lines::SlopeAndIntercept(task.fStart(), task.fEnd(), unreduced, fc);
    const std::string gm = lines::SlopeAndIntercept(task.gStart(), task.gEnd(), unreduced, gc);
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(q(fm)), Text(QStringLiteral("x  +")),
                      Answer(q(fc))});
    t.rows.push_back({Text(QStringLiteral("g(x) =")), Answer(q(gm)), Text(QStringLiteral("x  +")),
                      Answer(q(gc))});
    // S as the window shows it, without the blanks that align its numbers
    // there; empty boxes for parallel lines.
    const auto s = task.graphPoint();
    t.rows.push_back(PointRow(QStringLiteral("S"), s ? q(s->x).trimmed() : QString(),
                              s ? q(s->y).trimmed() : QString()));
    return t;
}

PaperTask SchnittpunktAusGleichung(Draws &draws)
{
    PaperTask t;
    intersection::IntersectionTask task;
    task.newTask(draws, intersection::Mode::FromEquations);
    t.heading = q(intersection::Info(intersection::Mode::FromEquations).caption);
    const intersection::Equations eq = task.equations();
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Given(q(eq.coefficients[0])),
                      Text(QStringLiteral("x  +")), Given(q(eq.coefficients[1]))});
    t.rows.push_back({Text(QStringLiteral("g(x) =")), Given(q(eq.coefficients[2])),
                      Text(QStringLiteral("x  +")), Given(q(eq.coefficients[3]))});
    t.rows.push_back(PointRow(QStringLiteral("S"), q(eq.x), q(eq.y)));
    t.answersInKey = false;
    t.revealed << q(eq.point);
    return t;
}

PaperTask Ungleichungen(Draws &draws)
{
    PaperTask t;
    inequality::InequalityTask task;
    task.newTask(draws);
    t.picture = picture::Inequality(task);
    t.pictureWidth = SmallPlotWidth;
    t.answersInKey = false;
    for (int line = 0; line < inequality::Lines; ++line) {
        const QString colour = q(inequality::ColourNames[line]);
        t.rows.push_back({Text(colour), Answer(QString(), 50)});
        t.revealed << colour + QStringLiteral("  ")
                          + q(inequality::EquationText(task.first(line), task.second(line)));
    }
    return t;
}

PaperTask QuadratischeGleichung(Draws &draws)
{
    PaperTask t;
    quadratic::Task task;
    task.newTask(draws);
    t.given << q(task.equation());
    t.rows.push_back({Text(QStringLiteral("x₁ =")), Answer(q(task.smallerSolution())),
                      Text(QStringLiteral("x₂ =")), Answer(q(task.largerSolution()))});
    return t;
}

PaperTask Punktkoordinaten(Draws &draws)
{
    PaperTask t;
    points::Series series;
    t.picture = picture::PointGrid();
    t.pictureWidth = LargePlotWidth;
    // Clicking becomes marking: each point is marked with an "x", as the
    // window marks a click.
    QStringList points;
    for (int k = 1; k <= points::SeriesLength; ++k) {
        const Point p = series.newPoint(draws);
        points << QStringLiteral("P%1(%2 ¦ %3)").arg(k).arg(q(IntText(p.X)), q(IntText(p.Y)));
    }
    t.given << QStringLiteral("Markiere die Punkte mit einem x.") << points.join(QStringLiteral("   "));
    const bool function = series.isFunction();
    t.rows.push_back({Text(q(points::Question)), Answer(function ? QStringLiteral("Ja") : QStringLiteral("Nein"), 20)});
    return t;
}

PaperTask Wertetabelle(Draws &draws, const ValueTableKind &kind)
{
    PaperTask t;
    ValueTable table(kind);
    table.newTask(draws);
    Row x{Text(QStringLiteral("x"))}, y{Text(QStringLiteral("y"))};
    const std::vector<int> given = table.givenColumns();
    for (int column = 1; column <= ValueTable::Columns; ++column) {
        x.push_back(Given(q(table.xText(column)), 18));
        const bool isGiven = std::find(given.begin(), given.end(), column) != given.end();
        y.push_back(isGiven ? Given(q(table.yText(column)), 18) : Answer(q(table.yText(column)), 18));
    }
    t.table = {x, y};
    Row rule{Text(QStringLiteral("f (x) =")), Answer(q(table.slopeText())), Text(QStringLiteral("x"))};
    if (kind.intercept) {
        rule.back().text = QStringLiteral("x +");
        rule.push_back(Answer(q(table.interceptText())));
    }
    t.rows.push_back(rule);
    return t;
}

PaperTask Scheitelpunktform(Draws &draws)
{
    PaperTask t;
    const vertexform::Task task = vertexform::DrawTask(draws);
    t.picture = picture::LargePlot();
    t.pictureWidth = SketchGridWidth;
    t.given << q(task.taskText());
    t.rows.push_back({Text(QStringLiteral("Scheitelpunktform:"))});
    t.rows.push_back({Text(QStringLiteral("f(x)=")), Answer(q(task.vertexForm()), 45)});
    t.rows.push_back({Text(QStringLiteral("Scheitelpunkt:")), Answer(q(task.vertex()), 30)});
    return t;
}

PaperTask ParabelGerade(Draws &draws)
{
    PaperTask t;
    const parabolaline::Task task = parabolaline::DrawTask(draws);
    t.picture = picture::ParabolaLine(task);
    t.pictureWidth = LargePlotWidth;
    const parabolaline::Solution s = parabolaline::SolutionOf(task);
    t.answersInKey = false;
    t.rows.push_back({Text(QStringLiteral("Parabelgleichung f:")), Answer(QString(), 42)});
    t.rows.push_back({Text(QStringLiteral("Geradengleichung g:")), Answer(QString(), 42)});
    t.rows.push_back({Text(QStringLiteral("S1:")), Answer(QString(), 30)});
    t.rows.push_back({Text(QStringLiteral("S2:")), Answer(QString(), 30)});
    t.revealed << q(s.parabola) << q(s.line) << q(s.intersection1) << q(s.intersection2);
    return t;
}

PaperTask Dreieck(Draws &draws)
{
    using trig::Quantity;
    PaperTask t;
    const QSize size = picture::TriangleSize;
    trig::TrigTask task;
    task.newTask(draws, trig::FrameOf(0, 0, size.width(), size.height()));
    t.picture = picture::Triangle(task, size);
    // The triangle fills only a part of the window's picture: the sheet
    // shows that part.
    t.pictureWidth = std::min(TriangleScale * PaperArea(*t.picture).width(), TriangleMaxWidth);
    t.given << QStringLiteral("Der rechte Winkel liegt bei C");
    for (int i = 0; i < trig::QuantityCount; ++i) {
        const auto quantity = Quantity(i);
        if (task.asked(quantity))
            t.rows.push_back({Text(q(task.nameText(quantity))), Answer(q(task.valueText(quantity)), 25)});
        else
            t.given << q(task.nameText(quantity));
    }
    t.answersInKey = false;
    for (int i = 0; i < trig::QuantityCount; ++i)
        if (task.asked(Quantity(i)))
            t.revealed << q(task.nameText(Quantity(i))) + q(task.valueText(Quantity(i)));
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

namespace {

struct Maker {
    std::string_view id;
    PaperTask (*make)(Draws &draws);
};

// The topics on paper, by id.
constexpr Maker Makers[] = {
    {"klasse8.koordinatensystem", Punktkoordinaten},
    {"klasse8.proportionale-funktionen", [](Draws &draws) { return Wertetabelle(draws, ProportionalTable); }},
    {"klasse8.lineare-funktionen", [](Draws &draws) { return Wertetabelle(draws, LinearTable); }},
    {"klasse8.geraden", Gerade},
    {"klasse8.schnittpunkt-aus-graphen", SchnittpunktAusGraphen},
    {"klasse8.schnittpunkt-aus-funktionsgleichung", SchnittpunktAusGleichung},
    {"klasse8.ungleichungen", Ungleichungen},
    {"klasse9.quadratische-gleichung", QuadratischeGleichung},
    {"klasse9.normalparabel", [](Draws &draws) { return Parabel(draws, functiongraph::Mode::NormalParabola); }},
    {"klasse9.allgemeine-parabel", [](Draws &draws) { return Parabel(draws, functiongraph::Mode::GeneralParabola); }},
    {"klasse9.scheitelpunktform", Scheitelpunktform},
    {"klasse9.schnittpunkte-parabel-gerade", ParabelGerade},
    {"klasse9.potenzfunktionen", [](Draws &draws) { return Parabel(draws, functiongraph::Mode::PowerFunction); }},
    {"klasse10.rechtwinklige-dreiecke", Dreieck},
};

const Maker *MakerOf(const Topic &topic)
{
    if (topic.demo)
        return nullptr;
    for (const Maker &m : Makers)
        if (m.id == topic.id)
            return &m;
    return nullptr;
}

} // namespace

bool OnPaper(const Topic &topic)
{
    return MakerOf(topic) != nullptr;
}

PaperTask MakePaperTask(Draws &draws, const Topic &topic)
{
    const Maker *maker = MakerOf(topic);
    PaperTask t = maker ? maker->make(draws) : PaperTask{};
    if (t.heading.isEmpty())
        t.heading = q(MenuCaption(topic));
    return t;
}

} // namespace quadrivo::worksheet
