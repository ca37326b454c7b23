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
#include "draw/canvas.h"
#include "draw/inequality.h"
#include "draw/intersection.h"
#include "draw/largeplot.h"
#include "draw/smallplot.h"
#include "draw/triangle.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quadrivo::worksheet {

namespace {

constexpr QRgb White = 0xffffff;

QFont LabelFont()
{
    QFont f = Canvas::defaultFont();
    f.setPixelSize(15);
    f.setBold(true);
    return f;
}

// A name beside the pixel p of a curve: below right of it for a rising
// curve, above right for a falling one.
void Label(Canvas &canvas, Point p, bool rising, const QString &name, QRgb colour)
{
    QFont font = canvas.font();
    canvas.setFont(LabelFont());
    canvas.setPenColor(colour);
    canvas.setBrushColor(White);
    canvas.textOut(p.X + 7, rising ? p.Y + 3 : p.Y - 19, name);
    canvas.setFont(font);
}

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

// A name written beside a line of a plot, so that the lines can be told
// apart without colours: at the first of the candidate x whose point lies
// well inside the plot, on the side of the line that it leaves free.
void LabelLine(Canvas &canvas, const PlotFrame &frame, double limit, double m, double c,
               std::initializer_list<double> xs, const QString &name, QRgb colour)
{
    for (double x : xs) {
        const double y = m * x + c;
        if (std::abs(y) > limit)
            continue;
        Label(canvas, frame.toPixel(x, y), m > 0, name, colour);
        return;
    }
}

// The small plot of the function-graph and line windows.
Canvas SmallPlot()
{
    return Canvas(353, 321);
}

PaperTask Parabel(Draws &draws, functiongraph::Mode mode)
{
    using functiongraph::Layout;
    PaperTask t;
    functiongraph::FunctionGraphTask task;
    task.newTask(draws, mode);
    Canvas canvas = SmallPlot();
    smallplot::DrawAxes(canvas, 20 + 30 * task.yAxisColumn(), 20 + 30 * task.xAxisRow());
    smallplot::TraceCurve(canvas, [&](double x) { return task.curveAt(x, mode); });
    t.picture = canvas.image();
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
    Canvas canvas = SmallPlot();
    smallplot::DrawAxes(canvas, 170, 170);
    const lines::LinePoints points = lines::DrawLinePoints(draws);
    smallplot::DrawLineThrough(canvas, points.first, points.second);
    t.picture = canvas.image();
    t.pictureWidth = SmallPlotWidth;
    t.given << q(lines::Hint);
    std::string unreduced, c;
    const std::string m = lines::SlopeAndIntercept(points.first, points.second, unreduced, c);
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(q(m)), Text(QStringLiteral("x +")),
                      Answer(q(c))});
    return t;
}

// The coordinates of a point text "S( 1 | 3 )" or "S(-0.67| 1.66)", trimmed.
std::pair<QString, QString> Coordinates(const std::string &point)
{
    const QString text = q(point);
    const qsizetype open = text.indexOf(u'('), bar = text.indexOf(u'|'), close = text.lastIndexOf(u')');
    if (open < 0 || bar < open || close < bar)
        return {};
    return {text.mid(open + 1, bar - open - 1).trimmed(), text.mid(bar + 1, close - bar - 1).trimmed()};
}

Row PointRow(const QString &name, const std::pair<QString, QString> &s)
{
    return {Text(name + QStringLiteral("(")), Answer(s.first), Text(QStringLiteral("|")),
            Answer(s.second), Text(QStringLiteral(")"))};
}

PaperTask SchnittpunktAusGraphen(Draws &draws)
{
    PaperTask t;
    intersection::IntersectionTask task;
    task.newTask(draws, intersection::Mode::FromGraphs);
    t.heading = q(intersection::Info(intersection::Mode::FromGraphs).caption);
    Canvas canvas = SmallPlot();
    intersection::Draw(canvas, task);
    const intersection::Line f = task.f(), g = task.g();
    LabelLine(canvas, smallplot::Frame, 4.3, f.m.toDouble(), f.c.toDouble(), {-3.5, -1.5, 2.5, 4.5},
              QStringLiteral("f"), intersection::PenF);
    LabelLine(canvas, smallplot::Frame, 4.3, g.m.toDouble(), g.c.toDouble(), {3.5, 1.5, -2.5, -4.5},
              QStringLiteral("g"), intersection::PenG);
    t.picture = canvas.image();
    t.pictureWidth = SmallPlotWidth;
    std::string unreduced, fc, gc;
    const std::string fm = lines::SlopeAndIntercept(task.fStart(), task.fEnd(), unreduced, fc);
    const std::string gm = lines::SlopeAndIntercept(task.gStart(), task.gEnd(), unreduced, gc);
    const intersection::GraphCheck check = task.check({fm, fc, gm, gc});
    t.rows.push_back({Text(QStringLiteral("f(x) =")), Answer(q(fm)), Text(QStringLiteral("x  +")),
                      Answer(q(fc))});
    t.rows.push_back({Text(QStringLiteral("g(x) =")), Answer(q(gm)), Text(QStringLiteral("x  +")),
                      Answer(q(gc))});
    t.rows.push_back(PointRow(QStringLiteral("S"), Coordinates(check.point.value_or(""))));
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
    t.rows.push_back(PointRow(QStringLiteral("S"), Coordinates(eq.point)));
    t.answersInKey = false;
    t.revealed << q(eq.point);
    return t;
}

PaperTask Ungleichungen(Draws &draws)
{
    PaperTask t;
    inequality::InequalityTask task;
    task.newTask(draws);
    Canvas canvas(337, 337);
    smallplot::ClearToWhite(canvas);
    for (int line = 0; line < inequality::Lines; ++line) {
        canvas.setPenColor(inequality::Pens[line]);
        smallplot::DrawLineThrough(canvas, task.first(line), task.second(line));
    }
    inequality::FillAndAxes(canvas, task);
    for (int line = 0; line < inequality::Lines; ++line) {
        const Point P = task.first(line), Q = task.second(line);
        if (P.X == Q.X)
            continue;
        const double m = double(Q.Y - P.Y) / double(Q.X - P.X);
        const QString name = q(inequality::ColourNames[line]).left(1);
        LabelLine(canvas, smallplot::Frame, 4.3, m, P.Y - P.X * m,
                  {-4.0 + 3 * line, 3.5 - 3 * line, 0.5, -2.5, 2.5}, name, inequality::Pens[line]);
    }
    t.picture = canvas.image();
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
    Canvas canvas(780, 740);
    largeplot::DrawGrid(canvas, false, largeplot::PointGrid);
    largeplot::DrawAxes(canvas, largeplot::PointGrid);
    t.picture = canvas.image();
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
    Canvas canvas(710, 700);
    largeplot::ClearPlot(canvas, 1, true);
    t.picture = canvas.image();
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
    Canvas canvas(710, 700);
    largeplot::ClearPlot(canvas, 1, true);
    largeplot::DrawParabola(canvas, task.stretchFactor(), task.vertexX(), task.vertexY());
    largeplot::DrawLine(canvas, task.slope().toDouble(), task.intercept().toDouble());
    LabelLine(canvas, largeplot::Frame, 9, task.slope().toDouble(), task.intercept().toDouble(), {-8.5, 7.5, -5.5, 4.5, 0.5},
              QStringLiteral("g"), largeplot::LineColor);
    for (int dx : {2, -2, 1, -1}) {
        const int x = task.vertexX() + dx;
        const double y = parabolaline::ParabolaY(task.stretchFactor(), task.vertexX(), task.vertexY(), x).toDouble();
        if (std::abs(y) < 9 && std::abs(x) < 9) {
            // Beside the parabola, away from its axis.
            const Point p = largeplot::Frame.toPixel(x, y);
            Label(canvas, dx > 0 ? p : Point{p.X - 24, p.Y}, (task.stretchFactor().sign() > 0) == (dx > 0),
                  QStringLiteral("f"), largeplot::ParabolaColor);
            break;
        }
    }
    t.picture = canvas.image();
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
    Canvas canvas(648, 516);
    trig::TrigTask task;
    task.newTask(draws, trig::FrameOf(0, 0, canvas.width(), canvas.height()));
    triangle::Draw(canvas, task);
    const Point TA = task.pixelA(), TC = task.pixelC(), B = task.triangle().cornerB;
    // The triangle fills only a part of the window's picture: the sheet
    // shows that part.
    const QRect used = QRect(QPoint(std::min({TA.X, TC.X, B.X}) - 24, std::min({TA.Y, TC.Y, B.Y}) - 24),
                             QPoint(std::max({TA.X, TC.X, B.X}) + 24, std::max({TA.Y, TC.Y, B.Y}) + 24))
                           .intersected(QRect(0, 0, canvas.width(), canvas.height()));
    t.picture = canvas.image().copy(used);
    t.pictureWidth = std::min(TriangleScale * used.width(), TriangleMaxWidth);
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
