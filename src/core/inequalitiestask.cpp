/*
 * Builds the three lines of a task, the point its region is shaded from and the equation text of a
 * line. Draw chains the points so that the two points of each line lie in different columns, which
 * EquationText needs for a slope to exist.
 */
#include "core/inequalitiestask.h"

#include "core/fraction.h"
#include "core/linetask.h"
#include "core/numbertext.h"

namespace quadrivo::inequalities {

std::string EquationText(Point first, Point second)
{
    // Widened before subtracting, so the difference of two 32-bit coordinates cannot overflow.
    const std::int64_t run = std::int64_t{second.X} - first.X;
    const std::int64_t rise = std::int64_t{second.Y} - first.Y;
    const Fraction slope(rise, run); // a FloatError when the run is 0
    const Fraction intercept = Fraction(first.Y) - first.X * slope;

    std::string text = "y(x)=";
    text += slope.isWhole() ? IntText(slope.num()) : QuotientText(rise, run);
    text += "*x";
    if (intercept.isWhole()) {
        text += intercept.num() > 0 ? '+' : '-';
        text += IntText(intercept.num() > 0 ? intercept.num() : -intercept.num());
    } else {
        // The intercept is (first.Y*run - first.X*rise) / run, written over
        // the run as it stands.
        const std::int64_t numerator = std::int64_t{first.Y} * run - std::int64_t{first.X} * rise;
        // From (4|2) to (1|1) the run is -3 and the numerator -2, which gives "--2/3" for the
        // intercept 2/3.
        text += run > 0 ? "+" : "-";
        text += IntText(numerator) + "/" + IntText(run < 0 ? -run : run);
    }
    return text;
}

Task::Task(Point corner12, Point otherPoint1, Point corner23, Point otherPoint3)
    : corner12_(corner12), otherPoint1_(otherPoint1), corner23_(corner23), otherPoint3_(otherPoint3)
{
}

Task Draw(Draws &draws, Mode)
{
    // Separate statements fix the order of the draws; as constructor arguments they could be
    // evaluated in any order.
    const Point corner12 = lines::DrawGridPoint(draws);
    const Point otherPoint1 = lines::DrawGridPointBeside(draws, corner12);
    const Point corner23 = lines::DrawGridPointBeside(draws, corner12);
    const Point otherPoint3 = lines::DrawGridPointBeside(draws, corner23);
    return Task(corner12, otherPoint1, corner23, otherPoint3);
}

Point Task::first(int line) const
{
    return line < 2 ? corner12_ : corner23_;
}

Point Task::second(int line) const
{
    return line == 0 ? otherPoint1_ : line == 1 ? corner23_ : otherPoint3_;
}

MathPoint Task::seed() const
{
    const double midX = (corner12_.X + corner23_.X) / 2.0, midY = (corner12_.Y + corner23_.Y) / 2.0;
    return {(midX + otherPoint1_.X) / 2.0, (midY + otherPoint1_.Y) / 2.0};
}

} // namespace quadrivo::inequalities
