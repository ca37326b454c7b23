#pragma once
// The parabola-line exercise: a parabola (A/2)(x - B)² + C and the secant
// through two of its points S1 and S2. The learner reads both equations from
// the large plot and computes S1 and S2; "Prüfen" only reveals the solution.

#include "core/fraction.h"
#include "core/geometry.h"

#include <string>

namespace quadrivo::parabelgerade {

struct Task {
    int A = 0; // twice the stretch factor: -3, -2, -1, 1 or 2
    int B = 0; // x of the vertex: -7 .. 6, never 0
    int C = 0; // y of the vertex: -7 .. 6, never 0
    // S1 and S2; X is the point's x, Y twice its y.
    Point P1, P2;
    // Slope and intercept of the line through S1 and S2.
    Fraction M, N;
};

// The parabola's value at x, in doubles: A·0.5·(x - B)·(x - B) + C.
double ParabelY(int A, int B, int C, double x);

// The two intersection points. P1: walking left from x = B - 1, the last
// whole x whose y lies in -10 .. 10 (a y of exactly ±10 is taken, and ends
// the walk). P2: the point at x = B + 1, reached by a walk from x = 8 down.
// A flat parabola (A = 0, never drawn) has no end to the left; its walk
// stops after the first point.
void SP_bestimmen(int A, int B, int C, Point &P1, Point &P2);

// The task for a given parabola: its points and the line through them.
Task MakeTask(int A, int B, int C);

// Draws A, then B, then C (each drawn again while 0) and builds the task.
Task DrawTask();

// The texts "Prüfen" writes.
struct Solution {
    std::string S1, S2;     // "S1(-5|8,5)", "S2(...)"
    std::string Line;       // "g(x)=1,5x-5,5", "g(x)=-x+3,5", "g(x)=-8,5"
    std::string Parabola;   // "f(x)=-(x+6)²+6", "f(x)=0,5(x+2)²+4"
};
Solution Loesung(const Task &task);

} // namespace quadrivo::parabelgerade
