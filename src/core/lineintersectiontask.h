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
#include "core/linetask.h"
#include "core/outcome.h"
#include "core/random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quadrivo::lineintersection {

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
inline constexpr const char *StartCaption = "Schnittpunktberechnung";
// The frame for S as the window starts; it also stands for "no point".
inline constexpr const char *EmptyPoint = "S(         |         )";
// The message line of the equation mode after "&Neu".
inline constexpr const char *EquationHint = "Pruefung erfolgt erst nach Punkteingabe";

// The intersection point of two lines with different slopes.
struct ExactPoint {
    Fraction x, y;
    friend bool operator==(const ExactPoint &, const ExactPoint &) = default;
};
std::optional<ExactPoint> Intersection(const lines::Line &f, const lines::Line &g);

// A coordinate of S in the graph mode: a whole number (or one closer to 0
// than 1/10000) as a plain integer; anything else is first rounded to
// hundredths, halves to even, and written with two decimals and a point,
// right-aligned in five characters ("-0.67", " 1.66"). value becomes the
// rounded value when it is rounded.
std::string GraphCoordinate(Fraction &value);

// What "&Prüfen" of the graph mode writes.
struct GraphCheck {
    std::string f;                    // message line of f
    std::optional<std::string> g;     // message line of g; none without a task
    std::optional<std::string> point; // S behind "S anzeigen"; none without a task
    bool right = false;               // both lines right
    // Nothing is judged before the first task.
    std::optional<Outcome> outcome() const
    {
        if (!g)
            return std::nullopt;
        return right ? Outcome::Right : Outcome::Wrong;
    }
};

// The texts of the equation mode after "&Neu".
struct Equations {
    std::array<std::string, 4> coefficients; // m and c of f, m and c of g
    std::string point;                       // the exact S, "S( 1 | 3 )"
    std::string x, y;                        // its coordinates as point writes them; empty without S
};

// S as the graph mode shows it: x as GraphCoordinate rounds it, y worked out
// from that x and rounded likewise, with their texts as GraphCoordinate
// writes them (" 1.66", "-0.67", "3").
struct GraphPoint {
    ExactPoint value;
    std::string x, y;
};

class Task {
public:
    // Line f at x = -5 and x = 5, in plot units.
    Point fStart() const { return fStart_; }
    Point fEnd() const { return fEnd_; }
    // Line g likewise.
    Point gStart() const { return gStart_; }
    Point gEnd() const { return gEnd_; }
    // The intercept drawn last.
    std::int32_t lastIntercept() const { return lastIntercept_; }

    // True once "&Neu" has drawn the lines.
    bool drawn() const { return fStart_.X != fEnd_.X; }

    lines::Line f() const { return lines::Through(fStart_, fEnd_); }
    lines::Line g() const { return lines::Through(gStart_, gEnd_); }

    // S exactly; nullopt when f and g have the same slope.
    std::optional<ExactPoint> exactPoint() const { return Intersection(f(), g()); }
    // S as the graph mode shows it; nullopt when f and g have the same
    // slope.
    std::optional<GraphPoint> graphPoint() const;

    // The given equations and the exact S of the equation mode. Lines with
    // equal slopes give the empty frame; before the first task there are no
    // lines (FloatError).
    Equations equations() const;

private:
    friend Task Draw(Draws &draws, Mode mode);
    // Chooses one line: its intercept, then a slope that is not 0.
    void drawLine(Draws &draws, Point &start, Point &end);

    Point fStart_, fEnd_;
    Point gStart_, gEnd_;
    std::int32_t lastIntercept_ = 0;
};

// Draws f, then g: for each its intercept, then its slope until that is
// not 0. The equation mode draws both again while their slopes agree.
Task Draw(Draws &draws, Mode mode);

// The graph mode's boxes: slope and intercept of f (0, 1) and of g (2, 3).
using Answers = std::array<std::string, 4>;

// Judges the boxes of the graph mode. Before the first task the learner is
// asked to start one.
GraphCheck Check(const Task &task, const Answers &boxes);

// The equation mode opens its plot and S once both coordinates of S are
// entered; what they say is not judged.
bool PointEntered(const std::string &x, const std::string &y);

} // namespace quadrivo::lineintersection
