#pragma once
// Straight-line tasks of the function-graph window: the line through two
// grid points; the learner gives slope m and intercept c as reduced
// fractions or whole numbers.

#include "core/geometry.h"
#include "core/random.h"

#include <string>

namespace quadrivo::lines {

inline constexpr const char *Hint = "m und c sind als gekürzte ungemischte Brüche anzugeben.";

// The two grid points of a line task, each coordinate in -5 .. 4, in
// different columns; drawn in the order first.X, first.Y, second.X (again
// while it equals first.X), second.Y.
struct LinePoints {
    Point first, second;
};
LinePoints DrawLinePoints(Draws &draws);

// The draws of one grid point: X, then Y, each in -5 .. 4.
Point DrawGridPoint(Draws &draws);
// A grid point in another column than the given one: X again while it
// equals other.X, then Y.
Point DrawGridPointBeside(Draws &draws, Point other);

// Returns the reduced slope text ("1/2", "-3", "0") of the line through
// first and second; unreducedSlope receives the unreduced difference
// quotient ("2/4", "-4/6", "0/3") and intercept the reduced intercept ("2",
// "-8/3"). Throws FloatError when both points share a column (0 divided by
// 0 before the first task).
std::string SlopeAndIntercept(Point first, Point second, std::string &unreducedSlope,
                              std::string &intercept);

// Which of the two boxes are right: m whole, reduced or as the unreduced
// quotient, c as its reduced text. Throws FloatError like
// SlopeAndIntercept.
struct LineJudgement {
    bool m = false;
    bool c = false;
    bool right() const { return m && c; }
};
LineJudgement Judge(Point first, Point second, const std::string &slope, const std::string &intercept);

// The message line of a judgement: "m ist richtig"/"m ist falsch" followed
// by " c ist richtig"/" c ist falsch".
std::string VerdictText(const LineJudgement &judgement);

// The message line after "&Prüfen": VerdictText of Judge.
std::string Check(Point first, Point second, const std::string &slope, const std::string &intercept);

} // namespace quadrivo::lines
