/*
 * Draws a random right triangle, measures its sides in rounded centimetres and hands out the five
 * values as texts. newTask picks the given pair, redraws until the triangle passes accepted, then
 * derives both angles. The texts and the asked test read that stored state, so they describe the
 * latest task until newTask runs again.
 */
#include "core/trigtask.h"

#include "core/numbertext.h"
#include "core/random.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace quadrivo::trig {

namespace {

// The pair uv is missing because two angles fix only the shape, not the size, so no side could be
// worked out.
constexpr const char *Pairs[] = {"ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv"};
constexpr int PairCount = sizeof Pairs / sizeof Pairs[0];

constexpr const char *Names[QuantityCount] = {"a = ", "b = ", "c = ", "α = ", "β = "};

double distance(Point P, Point Q)
{
    const std::int64_t dx = std::int64_t{Q.X} - P.X;
    const std::int64_t dy = std::int64_t{Q.Y} - P.Y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// Degrees with one decimal, halves to even.
double degrees(double radians)
{
    // Scales to tenths of a degree before rounding: π/6 gives 300, hence 30.0.
    return RoundHalfEven(radians * 10 / (2 * std::numbers::pi) * 360) / 10.0;
}

} // namespace

Quantity QuantityOf(char letter)
{
    switch (letter) {
    case 'a':
        return Quantity::a;
    case 'b':
        return Quantity::b;
    case 'c':
        return Quantity::c;
    case 'u':
        return Quantity::alpha;
    default:
        return Quantity::beta;
    }
}

std::string Auswahl()
{
    return Pairs[Random(PairCount)];
}

PlotFrame FrameOf(int left, int top, int width, int height)
{
    return PlotFrame(left + RoundHalfEven(width / 2.0), top + RoundHalfEven(height / 2.0), 20);
}

Point Trafo(const PlotFrame &frame, Point grid)
{
    return frame.toPixel(grid.X, grid.Y);
}

double Laenge(const PlotFrame &frame, Point U, Point V)
{
    return distance(Trafo(frame, U), Trafo(frame, V));
}

double Laenge1(const PlotFrame &frame, Point U, Point pixel)
{
    return distance(Trafo(frame, U), pixel);
}

double CmValue(double pixels)
{
    return RoundHalfEven(pixels * 100 / 20 / 12 * 7.1) / 100.0;
}

bool Triangle::accepted() const
{
    // The ratio feeds acos and asin in newTask. Two zero lengths give NaN, which fails the
    // comparisons and is rejected too.
    const double cosine = LB / LC;
    return cosine > -1 && cosine < 1 && LB > 6 && LC < 11;
}

Triangle MakeTriangle(const PlotFrame &frame, Point A, Point C)
{
    Triangle t;
    t.A = A;
    t.C = C;
    const double dx = double(C.X) - A.X, dy = double(C.Y) - A.Y;
    // AC is 20·|AC| pixels long, so at 10 units the factor is 0.4 and BC becomes 80 pixels.
    const double R = std::sqrt(dx * dx + dy * dy) / 25;
    const Point TA = Trafo(frame, A), TC = Trafo(frame, C);
    t.B.X = RoundHalfEven(TC.X - (double(TC.Y) - TA.Y) * R);
    t.B.Y = RoundHalfEven(TC.Y + (double(TC.X) - TA.X) * R);
    t.LB = CmValue(Laenge(frame, A, C));
    // B is already rounded to whole pixels, so c and a are measured to the stored point.
    t.LC = CmValue(Laenge1(frame, A, t.B));
    t.LA = CmValue(Laenge1(frame, C, t.B));
    return t;
}

Triangle DrawTriangle(const PlotFrame &frame)
{
    Point A, C;
    A.X = Random(6) - 15;
    A.Y = Random(16) - 10;
    C.X = Random(10) - 8;
    C.Y = Random(6) + 4;
    return MakeTriangle(frame, A, C);
}

void TrigTask::newTask(const PlotFrame &frame)
{
    W_ = Auswahl();
    do
        t_ = DrawTriangle(frame);
    while (!t_.accepted());
    // With the right angle at C, b/c is both cos α and sin β. Taking the rounded sides lets a
    // learner who calculates with the shown b and c reach these angles.
    Alpha_ = degrees(std::acos(t_.LB / t_.LC));
    Beta_ = degrees(std::asin(t_.LB / t_.LC));
    TA_ = Trafo(frame, t_.A);
    TC_ = Trafo(frame, t_.C);
}

bool TrigTask::asked(Quantity q) const
{
    for (const char letter : W_)
        if (QuantityOf(letter) == q)
            return false;
    return true;
}

std::string TrigTask::valueText(Quantity q) const
{
    switch (q) {
    case Quantity::a:
        return FloatText(t_.LA) + " cm";
    case Quantity::b:
        return FloatText(t_.LB) + " cm";
    case Quantity::c:
        return FloatText(t_.LC) + " cm";
    case Quantity::alpha:
        return FloatText(Alpha_) + " °";
    case Quantity::beta:
        break;
    }
    return FloatText(Beta_) + " °";
}

std::string TrigTask::nameText(Quantity q) const
{
    const std::string name = Names[static_cast<int>(q)];
    return asked(q) ? name : name + valueText(q);
}

} // namespace quadrivo::trig
