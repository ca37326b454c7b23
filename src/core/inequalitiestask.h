#pragma once
// The task of the inequalities window: three straight lines through random
// grid points that bound a region, the point from which that region is
// shaded, and the equation of each line as the table shows it.
//
// Line 1 runs through corner12 and otherPoint1, line 2 through corner12 and
// corner23, line 3 through corner23 and otherPoint3; lines 1 and 2 meet in
// corner12, lines 2 and 3 in corner23. Nothing keeps two lines from
// coinciding or lines 1 and 3 from being parallel.

#include "core/geometry.h"
#include "core/random.h"

#include <array>
#include <string>

namespace quadrivo::inequalities {

// The exercise's one menu entry.
enum class Mode { Inequalities };

inline constexpr int Lines = 3;

// The colour names of the three lines, in line order.
inline constexpr std::array<const char *, Lines> ColourNames = {"Purpur", "Blau", "Grün"};

// The equation of the line through first and second (in different columns)
// as the table writes it: "y(x)=" slope "*x" intercept. A whole slope is a
// plain integer, any other the unreduced quotient of rise and run ("-2/4").
// A whole intercept is "+" c or "-" -c (so zero gives "-0"); any other is
// the sign of the run, then the numerator over |run| with its own sign
// ("+-1/3", "--2/3"). Throws FloatError when the two points share a column.
std::string EquationText(Point first, Point second);

class Task {
public:
    // Before the first task every point is the origin.
    Task() = default;
    // A task through the given points.
    Task(Point corner12, Point otherPoint1, Point corner23, Point otherPoint3);

    // Where lines 1 and 2 meet.
    Point corner12() const { return corner12_; }
    // The second point of line 1.
    Point otherPoint1() const { return otherPoint1_; }
    // Where lines 2 and 3 meet.
    Point corner23() const { return corner23_; }
    // The second point of line 3.
    Point otherPoint3() const { return otherPoint3_; }

    // The two points of line i (0 .. 2): corner12 otherPoint1, corner12
    // corner23, corner23 otherPoint3.
    Point first(int line) const;
    Point second(int line) const;

    // Where the region is shaded from, in units: halfway between
    // otherPoint1 and the midpoint of corner12 and corner23.
    MathPoint seed() const;

private:
    Point corner12_, otherPoint1_, corner23_, otherPoint3_;
};

// Draws the points of the three lines, in the order corner12.X,
// corner12.Y, otherPoint1 (X again while it equals corner12.X, then Y),
// corner23 (beside corner12), otherPoint3 (beside corner23).
Task Draw(Draws &draws, Mode mode);

} // namespace quadrivo::inequalities
