/*
 * Draws right triangles on a grid, measures their sides in pixels and turns them into centimetres
 * and angles. Draw fixes the given pair and a triangle that passes accepted(), and stores the
 * results in the Task, from which Check and the text methods read. SolvedFrom works apart from
 * this: it computes all five quantities from two values alone. Corners A and C are grid points,
 * but corner B is a pixel, which is why there are two distance functions.
 */
#include "core/righttriangletask.h"

#include "core/numbertext.h"
#include "core/random.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace quadrivo::righttriangle {

namespace {

// QuantityOf reads these letters: u is α and v is β. The pair of both angles is left out, since it
// would not fix the size of the triangle.
constexpr const char *Pairs[] = {"ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv"};
constexpr int PairCount = sizeof Pairs / sizeof Pairs[0];

// Indexed by the number of the Quantity, so the order must follow the enumeration.
constexpr const char *Names[QuantityCount] = {"a = ", "b = ", "c = ", "α = ", "β = "};

double distance(Point from, Point to)
{
    // Widened before subtracting, so that neither the difference nor the squares are computed in
    // int.
    const std::int64_t dx = std::int64_t{to.X} - from.X;
    const std::int64_t dy = std::int64_t{to.Y} - from.Y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// Degrees with one decimal, halves to even.
double degrees(double radians)
{
    // Computes tenths of a degree, rounds, then divides: π/6 gives 300 and so 30.0.
    return RoundHalfEven(radians * 10 / (2 * std::numbers::pi) * 360) / 10.0;
}

} // namespace

Quantity QuantityOf(char letter)
{
    // Any letter not listed, not just v, counts as β.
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

std::string DrawGivenPair(Draws &draws)
{
    return Pairs[draws.draw(PairCount)];
}

PlotFrame FrameOf(int left, int top, int width, int height)
{
    return PlotFrame(left + RoundHalfEven(width / 2.0), top + RoundHalfEven(height / 2.0), 20);
}

Point GridToPixel(const PlotFrame &frame, Point grid)
{
    return frame.toPixel(grid.X, grid.Y);
}

double GridDistance(const PlotFrame &frame, Point from, Point to)
{
    return distance(GridToPixel(frame, from), GridToPixel(frame, to));
}

double DistanceToPixel(const PlotFrame &frame, Point grid, Point pixel)
{
    return distance(GridToPixel(frame, grid), pixel);
}

double CmValue(double pixels)
{
    // Rounds in hundredths of a centimetre: 200 pixels give 591.67, rounded 592, so 5.92.
    return RoundHalfEven(pixels * 100 / 20 / 12 * 7.1) / 100.0;
}

bool Triangle::accepted() const
{
    // A cosine strictly inside -1 to 1 rules out flat triangles and keeps the ratio within what
    // acos and asin accept in Draw. The limits apply to the rounded centimetres: b = 6 or c = 11
    // is refused.
    const double cosine = sideB / sideC;
    return cosine > -1 && cosine < 1 && sideB > 6 && sideC < 11;
}

Triangle MakeTriangle(const PlotFrame &frame, Point cornerA, Point cornerC)
{
    Triangle t;
    t.cornerA = cornerA;
    t.cornerC = cornerC;
    const double dx = double(cornerC.X) - cornerA.X, dy = double(cornerC.Y) - cornerA.Y;
    // The length of AC in grid units over 25 becomes the ratio of side a to side b: a grid step of
    // (9, 12) has length 15 and gives 0.6.
    const double scale = std::sqrt(dx * dx + dy * dy) / 25;
    const Point pixelA = GridToPixel(frame, cornerA), pixelC = GridToPixel(frame, cornerC);
    // Turns the pixel vector from A to C by a quarter turn, scales it and adds it to C, which puts
    // the right angle at C. B is rounded to whole pixels before the sides are measured, so they
    // match the drawn triangle and satisfy Pythagoras only approximately.
    t.cornerB.X = RoundHalfEven(pixelC.X - (double(pixelC.Y) - pixelA.Y) * scale);
    t.cornerB.Y = RoundHalfEven(pixelC.Y + (double(pixelC.X) - pixelA.X) * scale);
    t.sideB = CmValue(GridDistance(frame, cornerA, cornerC));
    t.sideC = CmValue(DistanceToPixel(frame, cornerA, t.cornerB));
    t.sideA = CmValue(DistanceToPixel(frame, cornerC, t.cornerB));
    return t;
}

Triangle DrawTriangle(Draws &draws, const PlotFrame &frame)
{
    Point cornerA, cornerC;
    // A lies in x -15 to -10 and y -10 to 5, C in x -8 to 1 and y 4 to 9, so C is always to the
    // right of A. The order of the four draws matters to scripted and seeded sources.
    cornerA.X = draws.draw(6) - 15;
    cornerA.Y = draws.draw(16) - 10;
    cornerC.X = draws.draw(10) - 8;
    cornerC.Y = draws.draw(6) + 4;
    return MakeTriangle(frame, cornerA, cornerC);
}

Task Draw(Draws &draws, Mode, const PlotFrame &frame)
{
    Task t;
    // Drawn once, before the loop; a refused triangle does not change the pair.
    t.givenPair_ = DrawGivenPair(draws);
    do
        t.triangle_ = DrawTriangle(draws, frame);
    while (!t.triangle_.accepted());
    // Both angles come from the rounded sides: b = 8 and c = 10 give 36.9 and 53.1.
    t.alpha_ = degrees(std::acos(t.triangle_.sideB / t.triangle_.sideC));
    t.beta_ = degrees(std::asin(t.triangle_.sideB / t.triangle_.sideC));
    t.pixelA_ = GridToPixel(frame, t.triangle_.cornerA);
    t.pixelC_ = GridToPixel(frame, t.triangle_.cornerC);
    return t;
}

// Does not look at the answers; it fills in the value texts of the asked quantities and leaves the
// entries of the given ones untouched.
Judgement Check(const Task &task, const Answers &)
{
    Judgement j;
    for (int i = 0; i < QuantityCount; ++i)
        if (task.asked(Quantity(i)))
            j.shown[std::size_t(i)] = task.valueText(Quantity(i));
    return j;
}

bool Task::asked(Quantity q) const
{
    // With the pair "au", a and α are given, so b, c and β are asked.
    for (const char letter : givenPair_)
        if (QuantityOf(letter) == q)
            return false;
    return true;
}

double Task::value(Quantity q) const
{
    switch (q) {
    case Quantity::a:
        return triangle_.sideA;
    case Quantity::b:
        return triangle_.sideB;
    case Quantity::c:
        return triangle_.sideC;
    case Quantity::alpha:
        return alpha_;
    case Quantity::beta:
        break;
    }
    return beta_;
}

std::string Task::valueText(Quantity q) const
{
    return ValueText(q, value(q));
}

std::string ValueText(Quantity q, double value)
{
    const bool angle = q == Quantity::alpha || q == Quantity::beta;
    return FloatText(value) + (angle ? " °" : " cm");
}

std::array<double, QuantityCount> SolvedFrom(Quantity first, double firstValue, Quantity second,
                                             double secondValue)
{
    // The two quantities may come in either order, but must differ and include at least one side.
    // For a = 3 and b = 4, α is atan2(3, 4) = 36.87°, c = 3 / sin α = 5, and the result is 3, 4,
    // 5, 36.9, 53.1.
    constexpr double radian = std::numbers::pi / 180;
    double given[QuantityCount] = {};
    bool known[QuantityCount] = {};
    given[int(first)] = firstValue;
    known[int(first)] = true;
    given[int(second)] = secondValue;
    known[int(second)] = true;
    const auto has = [&](Quantity q) { return known[int(q)]; };
    const auto at = [&](Quantity q) { return given[int(q)]; };
    // First the angle α, unrounded, then the sides from it and the one
    // given side.
    double alpha = 0;
    if (has(Quantity::alpha))
        alpha = at(Quantity::alpha) * radian;
    else if (has(Quantity::beta))
        alpha = (90 - at(Quantity::beta)) * radian;
    else if (has(Quantity::a) && has(Quantity::b))
        alpha = std::atan2(at(Quantity::a), at(Quantity::b));
    else if (has(Quantity::a) && has(Quantity::c))
        alpha = std::asin(at(Quantity::a) / at(Quantity::c));
    else
        alpha = std::acos(at(Quantity::b) / at(Quantity::c));
    double a = 0, b = 0, c = 0;
    if (has(Quantity::a)) {
        a = at(Quantity::a);
        // c has to be settled before b, whose root needs it.
        c = has(Quantity::c) ? at(Quantity::c) : a / std::sin(alpha);
        b = has(Quantity::b) ? at(Quantity::b) : std::sqrt(c * c - a * a);
    } else if (has(Quantity::b)) {
        b = at(Quantity::b);
        c = has(Quantity::c) ? at(Quantity::c) : b / std::cos(alpha);
        a = std::sqrt(c * c - b * b);
    } else {
        c = at(Quantity::c);
        a = c * std::sin(alpha);
        b = c * std::cos(alpha);
    }
    const auto cm = [](double v) { return RoundHalfEven(v * 100) / 100.0; };
    const auto deg = [](double v) { return RoundHalfEven(v * 10) / 10.0; };
    // Rounding waits until here, so that no rounded value enters another computation.
    std::array<double, QuantityCount> out{cm(a), cm(b), cm(c), deg(alpha / radian), deg(90 - alpha / radian)};
    // The givens stay as they were given.
    out[int(first)] = firstValue;
    out[int(second)] = secondValue;
    return out;
}

std::string Task::nameText(Quantity q) const
{
    const std::string name = Names[static_cast<int>(q)];
    // An asked quantity shows its name alone, a given one its value as well.
    return asked(q) ? name : name + valueText(q);
}

} // namespace quadrivo::righttriangle
