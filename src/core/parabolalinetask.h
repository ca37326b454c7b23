#pragma once
// The parabola-line exercise: a parabola a(x - B)² + C and the secant
// through two of its points S1 and S2. The learner reads both equations from
// the large plot and computes S1 and S2; "Prüfen" only reveals the solution.

#include "core/fraction.h"

#include <string>

namespace quadrivo::parabolaline {

// A point of the parabola at a whole x; its y is a whole number or a half.
struct CurvePoint {
    int X = 0;
    Fraction Y;
    friend bool operator==(const CurvePoint &, const CurvePoint &) = default;
};

struct Task {
    Fraction a; // stretch factor: -3/2, -1, -1/2, 1/2 or 1
    int B = 0;  // x of the vertex: -7 .. 6, never 0
    int C = 0;  // y of the vertex: -7 .. 6, never 0
    CurvePoint P1, P2; // S1 and S2
    // Slope and intercept of the line through S1 and S2.
    Fraction M, N;
};

// The parabola's value at a whole x, exactly: a·(x - B)·(x - B) + C.
Fraction ParabelY(const Fraction &a, int B, int C, int x);

// The two intersection points. P1: walking left from x = B - 1, the last
// whole x whose y lies in -10 .. 10 (a y of exactly ±10 is taken, and ends
// the walk). P2: the point at x = B + 1, reached by a walk from x = 8 down.
// A flat parabola (a = 0, never drawn) has no end to the left; its walk
// stops after the first point.
void SP_bestimmen(const Fraction &a, int B, int C, CurvePoint &P1, CurvePoint &P2);

// The task for a given parabola: its points and the line through them.
Task MakeTask(const Fraction &a, int B, int C);

// Draws twice a, then B, then C (each drawn again while 0) and builds the
// task.
Task DrawTask();

// The texts "Prüfen" writes.
struct Solution {
    std::string S1, S2;     // "S1(-5|8,5)", "S2(...)"
    std::string Line;       // "g(x)=1,5x-5,5", "g(x)=-x+3,5", "g(x)=-8,5"
    std::string Parabola;   // "f(x)=-(x+6)²+6", "f(x)=0,5(x+2)²+4"
};
Solution Loesung(const Task &task);

} // namespace quadrivo::parabolaline
