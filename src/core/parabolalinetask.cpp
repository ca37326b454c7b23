/*
 * Builds a parabola-secant task from three drawn numbers and writes its solution as texts. Draw
 * passes them to MakeTask, which finds the two points by walking whole x columns and derives the
 * line from them; SolutionOf then formats the finished task. Values stay exact fractions up to the
 * text functions, so the comparisons with 0, 1, -1 and ±10 need no tolerance.
 */
#include "core/parabolalinetask.h"

#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::parabolaline {

namespace {

bool InPlot(const Fraction &y)
{
    return !(y < -10) && !(10 < y);
}

std::string PointText(const char *name, const CurvePoint &p)
{
    return std::string(name) + "(" + IntText(p.X) + "|" + FloatText(p.Y.toDouble()) + ")";
}

std::string LineText(const Fraction &slope, const Fraction &intercept)
{
    std::string s = "g(x)=";
    if (slope == -1)
        s += '-';
    else if (slope != 1 && slope != 0)
        s += FloatText(slope.toDouble());
    if (slope != 0)
        s += 'x';
    // A negative intercept brings its own minus sign. With the drawn ranges a level line lies
    // below the x-axis, so no plus lands right after the equals sign.
    if (intercept.sign() > 0)
        s += '+';
    if (intercept.sign() != 0)
        s += FloatText(intercept.toDouble());
    return s;
}

std::string ParabolaText(const Fraction &stretchFactor, int vertexX, int vertexY)
{
    std::string s = "f(x)=" + FloatText(stretchFactor.toDouble());
    if (stretchFactor == 1)
        s = "f(x)=";
    else if (stretchFactor == -1)
        s = "f(x)=-";
    // B = -2 gives "(x+2"; the negation runs in 64 bits so that the smallest int cannot overflow.
    s += vertexX >= 0 ? "(x-" + IntText(vertexX) : "(x+" + IntText(-std::int64_t{vertexX});
    s += vertexY >= 0 ? ")²+" + IntText(vertexY) : ")²" + IntText(vertexY);
    return s;
}

} // namespace

Fraction ParabolaY(const Fraction &stretchFactor, int vertexX, int vertexY, int x)
{
    const std::int64_t dx = std::int64_t{x} - vertexX;
    return stretchFactor * (dx * dx) + vertexY;
}

void FindIntersections(const Fraction &stretchFactor, int vertexX, int vertexY, CurvePoint &first,
                       CurvePoint &second)
{
    // Example a = 1/2, B = -2, C = 4: x = -3, -4, -5 give 4.5, 6, 8.5, and x = -6 gives 12, which
    // ends the walk with first = (-5, 8.5).
    int x = vertexX - 1;
    Fraction y;
    do {
        y = ParabolaY(stretchFactor, vertexX, vertexY, x);
        if (InPlot(y))
            first = {x, y};
        --x;
    } while (-10 < y && y < 10 && stretchFactor != 0);

    // The last pass wins, so x = B + 1 remains; a B above 7 would leave second untouched.
    for (x = 8; x >= vertexX + 1; --x)
        second = {x, ParabolaY(stretchFactor, vertexX, vertexY, x)};
}

Task MakeTask(const Fraction &stretchFactor, int vertexX, int vertexY)
{
    Task t;
    t.stretchFactor_ = stretchFactor;
    t.vertexX_ = vertexX;
    t.vertexY_ = vertexY;
    FindIntersections(stretchFactor, vertexX, vertexY, t.intersection1_, t.intersection2_);
    // S1 lies left of the vertex and S2 right of it, so the columns differ.
    const CurvePoint &s1 = t.intersection1_, &s2 = t.intersection2_;
    t.slope_ = (s2.Y - s1.Y) / (std::int64_t{s2.X} - s1.X);
    t.intercept_ = s1.Y - s1.X * t.slope_;
    return t;
}

Task Draw(Draws &draws, Mode)
{
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be unspecified.
    const Fraction stretchFactor(NonZeroDraw(draws, 6, 3), 2);
    const int vertexX = NonZeroDraw(draws, 14, 7);
    const int vertexY = NonZeroDraw(draws, 14, 7);
    return MakeTask(stretchFactor, vertexX, vertexY);
}

Solution SolutionOf(const Task &task)
{
    return {PointText("S1", task.intersection1()), PointText("S2", task.intersection2()),
            LineText(task.slope(), task.intercept()),
            ParabolaText(task.stretchFactor(), task.vertexX(), task.vertexY())};
}

} // namespace quadrivo::parabolaline
