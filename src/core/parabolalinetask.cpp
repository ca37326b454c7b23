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

std::string LineText(const Fraction &M, const Fraction &N)
{
    std::string s = "g(x)=";
    if (M == -1)
        s += '-';
    else if (M != 1 && M != 0)
        s += FloatText(M.toDouble());
    if (M != 0)
        s += 'x';
    if (N.sign() > 0)
        s += '+';
    if (N.sign() != 0)
        s += FloatText(N.toDouble());
    return s;
}

std::string ParabolaText(const Fraction &a, int B, int C)
{
    std::string s = "f(x)=" + FloatText(a.toDouble());
    if (a == 1)
        s = "f(x)=";
    else if (a == -1)
        s = "f(x)=-";
    s += B >= 0 ? "(x-" + IntText(B) : "(x+" + IntText(-std::int64_t{B});
    s += C >= 0 ? ")²+" + IntText(C) : ")²" + IntText(C);
    return s;
}

} // namespace

Fraction ParabelY(const Fraction &a, int B, int C, int x)
{
    const std::int64_t d = std::int64_t{x} - B;
    return a * (d * d) + C;
}

void SP_bestimmen(const Fraction &a, int B, int C, CurvePoint &P1, CurvePoint &P2)
{
    int x = B - 1;
    Fraction y;
    do {
        y = ParabelY(a, B, C, x);
        if (InPlot(y))
            P1 = {x, y};
        --x;
    } while (-10 < y && y < 10 && a != 0);

    for (x = 8; x >= B + 1; --x)
        P2 = {x, ParabelY(a, B, C, x)};
}

Task MakeTask(const Fraction &a, int B, int C)
{
    Task t;
    t.a = a;
    t.B = B;
    t.C = C;
    SP_bestimmen(a, B, C, t.P1, t.P2);
    // S1 lies left of the vertex and S2 right of it, so the columns differ.
    t.M = (t.P2.Y - t.P1.Y) / (std::int64_t{t.P2.X} - t.P1.X);
    t.N = t.P1.Y - t.P1.X * t.M;
    return t;
}

Task DrawTask()
{
    const Fraction a(NonZeroDraw(6, 3), 2);
    const int B = NonZeroDraw(14, 7);
    const int C = NonZeroDraw(14, 7);
    return MakeTask(a, B, C);
}

Solution Loesung(const Task &task)
{
    return {PointText("S1", task.P1), PointText("S2", task.P2), LineText(task.M, task.N),
            ParabolaText(task.a, task.B, task.C)};
}

} // namespace quadrivo::parabolaline
