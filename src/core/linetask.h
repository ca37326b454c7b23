#pragma once
// Straight-line tasks of the function-graph window: the line through two
// grid points; the learner gives slope m and intercept c as reduced
// fractions or whole numbers. Both lines of «Schnittpunkt aus Graphen» are
// such lines too.

#include "core/fraction.h"
#include "core/geometry.h"
#include "core/outcome.h"
#include "core/random.h"

#include <string>

namespace quadrivo::lines {

inline constexpr const char *Hint = "m und c sind als gekürzte ungemischte Brüche anzugeben.";

// The two grid points of a line task, each coordinate in -5 .. 4, in
// different columns (both the origin before the first task).
struct Task {
    Point first, second;
};

// Draws first.X, first.Y, second.X (again while it equals first.X),
// second.Y.
Task Draw(Draws &draws);

// The draws of one grid point: X, then Y, each in -5 .. 4.
Point DrawGridPoint(Draws &draws);
// A grid point in another column than the given one: X again while it
// equals other.X, then Y.
Point DrawGridPointBeside(Draws &draws, Point other);

// The line y = m x + c through two points in different columns, exactly.
// Throws FloatError when both points share a column (0 divided by 0 before
// the first task).
struct Line {
    Fraction m, c;
};
Line Through(Point first, Point second);

// The texts of the line the boxes expect: the reduced slope ("1/2", "-3",
// "0"), the unreduced difference quotient ("2/4", "-4/6", "0/3") and the
// reduced intercept ("2", "-8/3"). Throws FloatError like Through.
struct Expected {
    std::string slope, unreducedSlope, intercept;
};
Expected ExpectedTexts(const Task &task);

// What the learner typed into the boxes m and c.
struct Answers {
    std::string slope, intercept;
};

// Which of the two boxes are right (m whole, reduced or as the unreduced
// quotient, c as its reduced text) and the message line "m ist richtig"/"m
// ist falsch" followed by " c ist richtig"/" c ist falsch". Throws
// FloatError like Through.
struct Judgement {
    bool m = false;
    bool c = false;
    std::string message;
    bool right() const { return m && c; }
    Outcome outcome() const { return right() ? Outcome::Right : Outcome::Wrong; }
};
Judgement Check(const Task &task, const Answers &answers);

} // namespace quadrivo::lines
