#include "core/ungleichungtask.h"

#include "core/fraction.h"
#include "core/geradentask.h"
#include "core/numbertext.h"

namespace quadrivo::ungleichung {

std::string Gleichung(Point P, Point Q)
{
    const std::int64_t dx = std::int64_t{Q.X} - P.X;
    const std::int64_t dy = std::int64_t{Q.Y} - P.Y;
    // For P(1, 2) and Q(3, 5), m is 3/2 and c is 2 - 3/2 = 1/2; the fraction branch then has n =
    // 2*2 - 1*3 = 1 and appends "+1/2".
    const Fraction m(dy, dx); // a FloatError when dx is 0
    const Fraction c = Fraction(P.Y) - P.X * m;

    std::string text = "y(x)=";
    text += m.isWhole() ? IntText(m.num()) : QuotientText(dy, dx);
    text += "*x";
    if (c.isWhole()) {
        text += c.num() > 0 ? "+" + IntText(c.num()) : "-" + IntText(-c.num());
    } else {
        // c = (P.Y*dx - P.X*dy) / dx, written over the run as it stands.
        const std::int64_t n = std::int64_t{P.Y} * dx - std::int64_t{P.X} * dy;
        text += dx > 0 ? "+" : "-";
        text += IntText(n) + "/" + IntText(dx < 0 ? -dx : dx);
    }
    return text;
}

void UngleichungTask::Neu()
{
    P1 = geraden::DrawGridPoint();
    Q1 = geraden::DrawGridPointBeside(P1);
    Q2 = geraden::DrawGridPointBeside(P1);
    Q3 = geraden::DrawGridPointBeside(Q2);
}

Point UngleichungTask::first(int line) const
{
    return line < 2 ? P1 : Q2;
}

Point UngleichungTask::second(int line) const
{
    return line == 0 ? Q1 : line == 1 ? Q2 : Q3;
}

MathPoint UngleichungTask::seed() const
{
    // The midpoint of P1 and Q2, then the midpoint of that and Q1, which lies inside the triangle
    // P1, Q1, Q2 unless the three are collinear. P1(0, 0), Q2(4, 0) and Q1(0, 4) give (2, 0), then
    // (1, 2).
    const double sx = (P1.X + Q2.X) / 2.0, sy = (P1.Y + Q2.Y) / 2.0;
    return {(sx + Q1.X) / 2.0, (sy + Q1.Y) / 2.0};
}

} // namespace quadrivo::ungleichung
