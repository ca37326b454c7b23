/*
 * Draws two whole-number lines, rebuilds them as exact fractions from their end points and works
 * out where they cross. Neu stores the end points; f() and g() derive slope and intercept from
 * them on each call, so Pruefen, graphS and Gleichungen work on the same lines. Graph mode takes S
 * from graphS, rounded step by step, while equation mode keeps fractions until Gleichungen turns
 * them into text.
 */
#include "core/intersectiontask.h"

#include "core/linetask.h"
#include "core/messages.h"
#include "core/modetable.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::intersection {

namespace {

constexpr ModeInfo Modes[] = {
    {Mode::FromGraphs, "Schnittpunktberechnung aus Graphen", true},
    {Mode::FromEquations, "Schnittpunktberechnung aus Funktionsgleichung", false},
};
// RowOf indexes by the enum value without a bounds check, so a missing or misplaced row has to
// stop the build here.
static_assert(OneRowPerMode(Modes));

} // namespace

const ModeInfo &Info(Mode mode)
{
    return RowOf(Modes, mode);
}

Line LineThrough(Point P, Point Q)
{
    const Fraction m(std::int64_t{Q.Y} - P.Y, std::int64_t{Q.X} - P.X);
    return {m, P.Y - P.X * m};
}

std::optional<ExactPoint> Intersection(const Line &f, const Line &g)
{
    // Coinciding lines leave here too; otherwise the denominator below would be 0.
    if (f.m == g.m)
        return std::nullopt;
    const Fraction x = (f.c - g.c) / (g.m - f.m);
    return ExactPoint{x, f.m * x + f.c};
}

std::string GraphCoordinate(Fraction &value)
{
    const Fraction near(1, 10000);
    // A value such as 1/20000 is written "0" but stays unrounded in value.
    if (value.isWhole() || (-near < value && value < near))
        return IntText(RoundHalfEven(value));
    value = Fraction(RoundHalfEven(value * 100), 100);
    return Fixed2Text(value.toDouble());
}

void IntersectionTask::NeueGerade(Point &from, Point &to)
{
    B = Random(10) - 5;
    std::int32_t m;
    do {
        m = Random(10) - 5;
    } while (m == 0);
    // Ends ten columns apart give a quotient over 10: m = 2 and B = 1 yield (-5, -9) and (5, 11),
    // thus 20/10.
    from = {-5, -5 * m + B};
    to = {5, 5 * m + B};
}

void IntersectionTask::Neu(Mode mode)
{
    do {
        NeueGerade(P, Q);
        NeueGerade(P1, Q1);
    } while (!Info(mode).fromGraph && f().m == g().m);
}

GraphCheck IntersectionTask::Pruefen(const std::array<std::string, 4> &edits) const
{
    GraphCheck out;
    if (!drawn()) {
        out.f = messages::ZuerstNeu;
        return out;
    }
    // The lines are those of the straight-line tasks, so their check serves:
    // the slope whole or as the unreduced quotient ("-20/10"), the intercept
    // whole.
    const lines::LineJudgement jf = lines::Judge(P, Q, edits[0], edits[1]);
    const lines::LineJudgement jg = lines::Judge(P1, Q1, edits[2], edits[3]);
    out.f = lines::VerdictText(jf);
    out.g = lines::VerdictText(jg);
    out.right = jf.right() && jg.right();
    const auto s = graphS();
    out.S = s ? "S(" + s->x + "|" + s->y + ")" : LeererPunkt;
    return out;
}

std::optional<GraphPoint> IntersectionTask::graphS() const
{
    const Line lf = f();
    const auto s = Intersection(lf, g());
    if (!s)
        return std::nullopt;
    // y follows from x as shown, which may be rounded already.
    GraphPoint out{*s, "", ""};
    out.x = GraphCoordinate(out.value.x);
    // For y = 2x + 1 and y = -x + 3, x = 2/3 shows as 0.67, so y becomes 2.34, where the exact 7/3
    // would round to 2.33.
    out.value.y = lf.m * out.value.x + lf.c;
    out.y = GraphCoordinate(out.value.y);
    return out;
}

Equations IntersectionTask::Gleichungen() const
{
    const Line lf = f(), lg = g();
    Equations e;
    e.edits = {FloatText(lf.m.toDouble()), FloatText(lf.c.toDouble()), FloatText(lg.m.toDouble()),
               FloatText(lg.c.toDouble())};
    if (const auto s = Intersection(lf, lg)) {
        e.x = FloatText(s->x.toDouble());
        e.y = FloatText(s->y.toDouble());
        e.S = "S( " + e.x + " | " + e.y + " )";
    } else {
        e.S = LeererPunkt;
    }
    return e;
}

bool PointEntered(const std::string &x, const std::string &y)
{
    // A single blank already counts as an entry.
    return !x.empty() && !y.empty();
}

} // namespace quadrivo::intersection
