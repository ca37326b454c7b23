#pragma once
// The task of the line-intersection window: two straight lines f and g with
// whole-number slopes and intercepts, and their intersection point S.
//
// From graphs: "&Neu" draws f and g on the small plot, the learner reads
// slope and intercept of each off the plot, "&Prüfen" judges the four
// numbers and works out S from the drawn lines, rounded to hundredths.
// From equations: "&Neu" gives both equations (never two with the same
// slope), and "&Prüfen" reveals the exact S once the learner has entered
// both coordinates.

#include "core/fraction.h"
#include "core/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quadrivo::intersection {

enum class Mode {
    FromGraphs,
    FromEquations,
};

struct ModeInfo {
    Mode mode;
    const char *caption;
    bool fromGraph; // the lines are read off the plot, and "&Prüfen" judges
};
const ModeInfo &Info(Mode mode);

// The window's caption before a menu entry sets one.
inline constexpr const char *Titel = "Schnittpunktberechnung";
// The frame for S as the window starts; it also stands for "no point".
inline constexpr const char *LeererPunkt = "S(         |         )";
// The message line of the equation mode after "&Neu".
inline constexpr const char *HinweisGleichung = "Pruefung erfolgt erst nach Punkteingabe";

// Slope and intercept of the line through P and Q (in different columns).
struct Line {
    Fraction m, c;
};
Line LineThrough(Point P, Point Q);

// The intersection point of two lines with different slopes.
struct ExactPoint {
    Fraction x, y;
    friend bool operator==(const ExactPoint &, const ExactPoint &) = default;
};
std::optional<ExactPoint> Intersection(const Line &f, const Line &g);

// A coordinate of S in the graph mode: a whole number (or one closer to 0
// than 1/10000) as a plain integer; anything else is first rounded to
// hundredths, halves to even, and written with two decimals and a point,
// right-aligned in five characters ("-0.67", " 1.66"). value becomes the
// rounded value when it is rounded.
std::string GraphCoordinate(Fraction &value);

// What "&Prüfen" of the graph mode writes.
struct GraphCheck {
    std::string f;                // message line of f (Label2)
    std::optional<std::string> g; // message line of g (Label6); none without a task
    std::optional<std::string> S; // the point behind "S anzeigen"; none without a task
    bool right = false;           // both lines right
};

// The texts of the equation mode after "&Neu".
struct Equations {
    std::array<std::string, 4> edits; // m and c of f, m and c of g
    std::string S;                    // the exact point, "S( 1 | 3 )"
    std::string x, y;                 // its coordinates as S writes them; empty without S
};

// S as the graph mode shows it: x as GraphCoordinate rounds it, y worked out
// from that x and rounded likewise, with their texts as GraphCoordinate
// writes them (" 1.66", "-0.67", "3").
struct GraphPoint {
    ExactPoint value;
    std::string x, y;
};

class IntersectionTask {
public:
    Point P, Q;   // line f at x = -5 and x = 5, in plot units
    Point P1, Q1; // line g likewise
    std::int32_t B = 0; // the intercept drawn last

    // True once "&Neu" has drawn the lines.
    bool drawn() const { return P.X != Q.X; }

    // Draws f, then g: for each its intercept, then its slope until that is
    // not 0. The equation mode draws both again while their slopes agree.
    void Neu(Mode mode);

    Line f() const { return LineThrough(P, Q); }
    Line g() const { return LineThrough(P1, Q1); }

    // S exactly; nullopt when f and g have the same slope.
    std::optional<ExactPoint> S() const { return Intersection(f(), g()); }
    // S as the graph mode shows it; nullopt when f and g have the same
    // slope.
    std::optional<GraphPoint> graphS() const;

    // Judges the slope and intercept boxes of f (edits 0, 1) and g (edits
    // 2, 3). Before the first task the learner is asked to start one.
    GraphCheck Pruefen(const std::array<std::string, 4> &edits) const;

    // The given equations and the exact S of the equation mode. Lines with
    // equal slopes give the empty frame; before the first task there are no
    // lines (FloatError).
    Equations Gleichungen() const;

private:
    // Chooses one line: intercept B, then a slope that is not 0.
    void NeueGerade(Point &from, Point &to);
};

// The equation mode opens its plot and S once both coordinates of S are
// entered; what they say is not judged.
bool PointEntered(const std::string &x, const std::string &y);

} // namespace quadrivo::intersection
