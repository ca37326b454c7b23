#pragma once
// The parabola-line exercise: a parabola a(x - B)² + C and the secant
// through two of its points S1 and S2. The learner reads both equations from
// the large plot and computes S1 and S2; "Prüfen" only reveals the solution.

#include "core/fraction.h"
#include "core/random.h"

#include <string>

namespace quadrivo::parabolaline {

// The exercise's one menu entry.
enum class Mode { ParabolaLineIntersections };

// A point of the parabola at a whole x; its y is a whole number or a half.
struct CurvePoint {
    int X = 0;
    Fraction Y;
    friend bool operator==(const CurvePoint &, const CurvePoint &) = default;
};

// One task; all zero before the first.
class Task {
public:
    // The stretch factor a: -3/2, -1, -1/2, 1/2 or 1.
    const Fraction &stretchFactor() const { return stretchFactor_; }
    // The vertex (B | C): each -7 .. 6, never 0.
    int vertexX() const { return vertexX_; }
    int vertexY() const { return vertexY_; }
    // S1 and S2.
    const CurvePoint &intersection1() const { return intersection1_; }
    const CurvePoint &intersection2() const { return intersection2_; }
    // Slope and intercept of the line through S1 and S2.
    const Fraction &slope() const { return slope_; }
    const Fraction &intercept() const { return intercept_; }

private:
    friend Task MakeTask(const Fraction &stretchFactor, int vertexX, int vertexY);

    Fraction stretchFactor_;
    int vertexX_ = 0;
    int vertexY_ = 0;
    CurvePoint intersection1_, intersection2_;
    Fraction slope_, intercept_;
};

// The parabola's value at a whole x, exactly: a·(x - B)·(x - B) + C.
Fraction ParabolaY(const Fraction &stretchFactor, int vertexX, int vertexY, int x);

// The two intersection points. first: walking left from x = B - 1, the
// last whole x whose y lies in -10 .. 10 (a y of exactly ±10 is taken, and
// ends the walk). second: the point at x = B + 1, reached by a walk from
// x = 8 down. A flat parabola (a = 0, never drawn) has no end to the left;
// its walk stops after the first point.
void FindIntersections(const Fraction &stretchFactor, int vertexX, int vertexY, CurvePoint &first,
                       CurvePoint &second);

// The task for a given parabola: its points and the line through them.
Task MakeTask(const Fraction &stretchFactor, int vertexX, int vertexY);

// Draws twice a, then B, then C (each drawn again while 0) and builds the
// task.
Task Draw(Draws &draws, Mode mode);

// The texts "Prüfen" writes.
struct Solution {
    std::string intersection1, intersection2; // "S1(-5|8,5)", "S2(...)"
    std::string line;                         // "g(x)=1,5x-5,5", "g(x)=-x+3,5", "g(x)=-8,5"
    std::string parabola;                     // "f(x)=-(x+6)²+6", "f(x)=0,5(x+2)²+4"
};
Solution SolutionOf(const Task &task);

} // namespace quadrivo::parabolaline
