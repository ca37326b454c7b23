/*
 * Builds a parabola-line task from three whole numbers and writes its solution texts. DrawTask
 * picks the numbers, MakeTask has SP_bestimmen find the two points and derives the line through
 * them, and Loesung formats the finished task. Points carry twice their y throughout, which keeps
 * half values whole; PointText halves them again.
 */
#include "core/parabelgerade.h"

#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::parabelgerade {

namespace {

bool InPlot(double y)
{
    return -10 <= y && y <= 10;
}

// The point (x, 2y) of a whole x; 2y is whole at every whole x.
Point HalfPoint(int x, double y)
{
    return {x, static_cast<std::int32_t>(2 * y)};
}

// "S1(x|y)" of a point kept with twice its y.
std::string PointText(const char *name, Point p)
{
    return std::string(name) + "(" + IntText(p.X) + "|" + FloatText(p.Y / 2.0) + ")";
}

std::string LineText(const Fraction &M, const Fraction &N)
{
    std::string s = "g(x)=" + FloatText(M.toDouble()) + "x";
    if (M == 1)
        s = "g(x)=x";
    else if (M == -1)
        s = "g(x)=-x";
    else if (M == 0)
        s = "g(x)=";
    if (N.sign() > 0)
        s += "+" + FloatText(N.toDouble());
    else if (N.sign() < 0)
        s += FloatText(N.toDouble());
    return s;
}

std::string ParabolaText(int A, int B, int C)
{
    std::string s = "f(x)=" + FloatText(A / 2.0);
    if (A == 2)
        s = "f(x)=";
    else if (A == -2)
        s = "f(x)=-";
    s += B >= 0 ? "(x-" + IntText(B) : "(x+" + IntText(-std::int64_t{B});
    s += C >= 0 ? ")²+" + IntText(C) : ")²" + IntText(C);
    return s;
}

} // namespace

double ParabelY(int A, int B, int C, double x)
{
    return A * 0.5 * (x - B) * (x - B) + C;
}

void SP_bestimmen(int A, int B, int C, Point &P1, Point &P2)
{
    // The last hit wins: A = 1, B = -2, C = 4 gives y = 4.5, 6, 8.5 at x = -3, -4, -5 and 12 at
    // -6, so P1 becomes (-5, 17) with its doubled y.
    int x = B - 1;
    double y;
    do {
        y = ParabelY(A, B, C, x);
        if (IsWhole(2 * y) && InPlot(y))
            P1 = HalfPoint(x, y);
        --x;
    } while (-10 < y && y < 10 && A != 0);

    // Each step overwrites P2, so x = B + 1 remains. From B = 8 on the loop does not run and P2
    // keeps its old value.
    for (x = 8; x >= B + 1; --x) {
        y = ParabelY(A, B, C, x);
        if (IsWhole(2 * y))
            P2 = HalfPoint(x, y);
    }
}

Task MakeTask(int A, int B, int C)
{
    Task t;
    t.A = A;
    t.B = B;
    t.C = C;
    SP_bestimmen(A, B, C, t.P1, t.P2);
    // S1 lies left of the vertex and S2 right of it, so the columns differ.
    t.M = Fraction(std::int64_t{t.P2.Y} - t.P1.Y, 2 * (std::int64_t{t.P2.X} - t.P1.X));
    // P1 = (-5, 17) and P2 = (-1, 9) give M = (9 - 17) / (2·4) = -1 and N = 17/2 - (-5)·(-1) =
    // 7/2.
    t.N = Fraction(t.P1.Y, 2) - t.P1.X * t.M;
    return t;
}

Task DrawTask()
{
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    const int A = NonZeroDraw(6, 3);
    const int B = NonZeroDraw(14, 7);
    const int C = NonZeroDraw(14, 7);
    return MakeTask(A, B, C);
}

Solution Loesung(const Task &task)
{
    return {PointText("S1", task.P1), PointText("S2", task.P2), LineText(task.M, task.N),
            ParabolaText(task.A, task.B, task.C)};
}

} // namespace quadrivo::parabelgerade
