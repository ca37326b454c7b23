#pragma once
// The task of the inequalities window: three straight lines through random
// grid points that bound a region, the point from which that region is
// shaded, and the equation of each line as the table shows it.
//
// Line 1 runs through P1 and Q1, line 2 through P1 and Q2, line 3 through
// Q2 and Q3; lines 1 and 2 meet in P1, lines 2 and 3 in Q2. Nothing keeps
// two lines from coinciding or lines 1 and 3 from being parallel.

#include "core/geometry.h"

#include <array>
#include <string>

namespace quadrivo::inequality {

inline constexpr int Lines = 3;

// The colour names of the three lines, in line order.
inline constexpr std::array<const char *, Lines> Farben = {"Purpur", "Blau", "Grün"};

// The equation of the line through P and Q (in different columns) as the
// table writes it: "y(x)=" slope "*x" intercept. A whole slope is a plain
// integer, any other the unreduced quotient of rise and run ("-2/4"). A
// whole intercept is "+" c or "-" -c (so zero gives "-0"); any other is
// the sign of the run, then the numerator over |run| with its own sign
// ("+-1/3", "--2/3"). Throws FloatError when P and Q share a column.
std::string Gleichung(Point P, Point Q);

class InequalityTask {
public:
    // Draws the points of the three lines, in the order P1.X, P1.Y, Q1
    // (X again while it equals P1.X, then Y), Q2 (beside P1), Q3 (beside Q2).
    void Neu();

    // Before the first task every point is the origin.
    Point P1, Q1, Q2, Q3;

    // The two points of line i (0 .. 2): P1 Q1, P1 Q2, Q2 Q3.
    Point first(int line) const;
    Point second(int line) const;

    // Where the region is shaded from, in units: halfway between Q1 and
    // the midpoint of P1 and Q2.
    MathPoint seed() const;
};

} // namespace quadrivo::inequality
