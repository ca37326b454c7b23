/*
 * Builds a Task from a source of random draws, then evaluates it without changing it. Draw, a
 * friend of Task, fills the private end points through drawLine; Check and equations read them
 * back through f() and g(). Check hands each line to the straight-line check and adds the rounded
 * crossing, while equations solves exactly.
 */
#include "core/lineintersectiontask.h"

#include "core/linetask.h"
#include "core/messages.h"
#include "core/modetable.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::lineintersection {

namespace {

// Rows follow the enum's order, since RowOf uses the mode's value as the index.
constexpr ModeInfo Modes[] = {
    {Mode::FromGraphs, "Schnittpunktberechnung aus Graphen", true},
    {Mode::FromEquations, "Schnittpunktberechnung aus Funktionsgleichung", false},
};
static_assert(OneRowPerMode(Modes));

} // namespace

const ModeInfo &Info(Mode mode)
{
    return RowOf(Modes, mode);
}

std::optional<ExactPoint> Intersection(const lines::Line &f, const lines::Line &g)
{
    if (f.m == g.m)
        return std::nullopt;
    // Setting both right-hand sides equal gives this quotient: y = 3x - 1 and y = x + 4 lead to
    // (-1 - 4) / (1 - 3) = 5/2, and y = 13/2.
    const Fraction x = (f.c - g.c) / (g.m - f.m);
    return ExactPoint{x, f.m * x + f.c};
}

std::string GraphCoordinate(Fraction &value)
{
    const Fraction near(1, 10000);
    if (value.isWhole() || (-near < value && value < near))
        return IntText(RoundHalfEven(value));
    // 1/8 becomes 12.5 hundredths, goes to the even 12 and leaves 3/25 in value.
    value = Fraction(RoundHalfEven(value * 100), 100);
    return Fixed2Text(value.toDouble());
}

void Task::drawLine(Draws &draws, Point &start, Point &end)
{
    // The intercept is drawn before the slope, and each rejected slope uses up another draw, so
    // reordering changes the task that a given sequence produces.
    lastIntercept_ = draws.draw(10) - 5;
    std::int32_t m;
    do {
        m = draws.draw(10) - 5;
    } while (m == 0);
    start = {-5, -5 * m + lastIntercept_};
    end = {5, 5 * m + lastIntercept_};
}

Task Draw(Draws &draws, Mode mode)
{
    Task t;
    // A retry replaces both lines, and lastIntercept_ ends as that of the accepted g. Graph mode
    // leaves after one pass, so parallel or identical lines can occur there.
    do {
        t.drawLine(draws, t.fStart_, t.fEnd_);
        t.drawLine(draws, t.gStart_, t.gEnd_);
    } while (!Info(mode).fromGraph && t.f().m == t.g().m);
    return t;
}

GraphCheck Check(const Task &task, const Answers &boxes)
{
    GraphCheck out;
    // Without this return the equal end points would make lines::Check throw; leaving g empty also
    // makes outcome() report that nothing was judged.
    if (!task.drawn()) {
        out.f = messages::ZuerstNeu;
        return out;
    }
    // The lines are those of the straight-line tasks, so their check serves:
    // the slope whole or as the unreduced quotient ("-20/10"), the intercept
    // whole.
    const lines::Judgement fJudgement = lines::Check({task.fStart(), task.fEnd()}, {boxes[0], boxes[1]});
    const lines::Judgement gJudgement = lines::Check({task.gStart(), task.gEnd()}, {boxes[2], boxes[3]});
    out.f = fJudgement.message;
    out.g = gJudgement.message;
    out.right = fJudgement.right() && gJudgement.right();
    const auto crossing = task.graphPoint();
    out.point = crossing ? "S(" + crossing->x + "|" + crossing->y + ")" : EmptyPoint;
    return out;
}

std::optional<GraphPoint> Task::graphPoint() const
{
    const lines::Line fLine = f();
    const auto crossing = Intersection(fLine, g());
    if (!crossing)
        return std::nullopt;
    // y follows from x as shown, which may be rounded already.
    GraphPoint out{*crossing, "", ""};
    out.x = GraphCoordinate(out.value.x);
    out.value.y = fLine.m * out.value.x + fLine.c;
    out.y = GraphCoordinate(out.value.y);
    return out;
}

Equations Task::equations() const
{
    const lines::Line fLine = f(), gLine = g();
    Equations e;
    e.coefficients = {FloatText(fLine.m.toDouble()), FloatText(fLine.c.toDouble()),
                      FloatText(gLine.m.toDouble()), FloatText(gLine.c.toDouble())};
    if (const auto crossing = Intersection(fLine, gLine)) {
        e.x = FloatText(crossing->x.toDouble());
        e.y = FloatText(crossing->y.toDouble());
        e.point = "S( " + e.x + " | " + e.y + " )";
    } else {
        e.point = EmptyPoint;
    }
    return e;
}

bool PointEntered(const std::string &x, const std::string &y)
{
    return !x.empty() && !y.empty();
}

} // namespace quadrivo::lineintersection
