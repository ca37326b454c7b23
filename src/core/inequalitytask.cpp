/*
 * Draws three connected lines into the public points of InequalityTask and writes a line's
 * equation as text. Neu has to run before Gleichung is used on these points, because they all
 * start at the origin and a run of 0 throws.
 */
#include "core/inequalitytask.h"

#include "core/fraction.h"
#include "core/linetask.h"
#include "core/numbertext.h"

namespace quadrivo::inequality {

std::string Gleichung(Point P, Point Q)
{
    const std::int64_t dx = std::int64_t{Q.X} - P.X;
    const std::int64_t dy = std::int64_t{Q.Y} - P.Y;
    const Fraction m(dy, dx); // a FloatError when dx is 0
    const Fraction c = Fraction(P.Y) - P.X * m;

    std::string text = "y(x)=";
    text += m.isWhole() ? IntText(m.num()) : QuotientText(dy, dx);
    text += "*x";
    if (c.isWhole()) {
        // Zero takes the minus branch: P (2|1) and Q (0|0) give "y(x)=1/2*x-0".
        text += c.num() > 0 ? '+' : '-';
        text += IntText(c.num() > 0 ? c.num() : -c.num());
    } else {
        // c = (P.Y*dx - P.X*dy) / dx, written over the run as it stands.
        const std::int64_t n = std::int64_t{P.Y} * dx - std::int64_t{P.X} * dy;
        // P (1|0) and Q (-1|1) have dx = -2 and n = -1, so the intercept 1/2 appears as "--1/2".
        text += dx > 0 ? "+" : "-";
        text += IntText(n) + "/" + IntText(dx < 0 ? -dx : dx);
    }
    return text;
}

void InequalityTask::Neu()
{
    P1 = lines::DrawGridPoint();
    // Each later point is drawn against one already set, so P1 must come first and Q2 before Q3.
    Q1 = lines::DrawGridPointBeside(P1);
    Q2 = lines::DrawGridPointBeside(P1);
    Q3 = lines::DrawGridPointBeside(Q2);
}

Point InequalityTask::first(int line) const
{
    return line < 2 ? P1 : Q2;
}

Point InequalityTask::second(int line) const
{
    return line == 0 ? Q1 : line == 1 ? Q2 : Q3;
}

MathPoint InequalityTask::seed() const
{
    const double sx = (P1.X + Q2.X) / 2.0, sy = (P1.Y + Q2.Y) / 2.0;
    return {(sx + Q1.X) / 2.0, (sy + Q1.Y) / 2.0};
}

} // namespace quadrivo::inequality
