#pragma once
// Straight-line tasks of the function-graph window: the line through two
// grid points P and Q; the learner gives slope m and intercept c as reduced
// fractions or whole numbers.

#include "core/geometry.h"

#include <string>

namespace quadrivo::lines {

inline constexpr const char *Hinweis = "m und c sind als gekürzte ungemischte Brüche anzugeben.";

// The two grid points of a line task, each coordinate in -5 .. 4, in
// different columns; drawn in the order P.X, P.Y, Q.X (again while it equals
// P.X), Q.Y.
struct LinePoints {
    Point P, Q;
};
LinePoints DrawLinePoints();

// The draws of one grid point: X, then Y, each in -5 .. 4.
Point DrawGridPoint();
// A grid point in another column than P: X again while it equals P.X, then Y.
Point DrawGridPointBeside(Point P);

// Returns the reduced slope text ("1/2", "-3", "0"); MNGK receives the
// unreduced difference quotient ("2/4", "-4/6", "0/3") and C the reduced
// intercept ("2", "-8/3"). Throws FloatError when P and Q share a column
// (0 divided by 0 before the first task).
std::string MBer(Point P, Point Q, std::string &MNGK, std::string &C);

// Which of the two boxes are right: m whole, reduced or as the unreduced
// quotient, c as its reduced text. Throws FloatError like MBer.
struct LineJudgement {
    bool m = false;
    bool c = false;
    bool right() const { return m && c; }
};
LineJudgement Judge(Point P, Point Q, const std::string &edit1, const std::string &edit2);

// The message line of a judgement: "m ist richtig"/"m ist falsch" followed
// by " c ist richtig"/" c ist falsch".
std::string VerdictText(const LineJudgement &judgement);

// The message line after "&Prüfen": VerdictText of Judge.
std::string Pruefen(Point P, Point Q, const std::string &edit1, const std::string &edit2);

} // namespace quadrivo::lines
