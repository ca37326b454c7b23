#pragma once
// The task of the function-graph window: parabolas and power functions read
// off a graph. "&Neu" draws the task (Draw), the curve is traced about the
// plot centre, and "&Prüfen" / "&Berechnung" builds the expected texts of
// the formula row and judges the row or fills it in (Check).
//
// The window runs in one of eight modes; each mode has its caption, its
// layout of the formula row and its demo flag (isDemo).

#include "core/fraction.h"
#include "core/outcome.h"
#include "core/random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quadrivo::functiongraph {

enum class Mode {
    NormalParabola,
    GeneralParabola,
    PowerFunction,
    DemoNormalParabola,
    DemoGeneralParabola,
    DemoPowerFunction,
    DemoExponentialFunction,
    Line,
};

// The formula row: f(x) = [a] x² + [b] x + [c] (Quadratic), f(x) = [s]
// (x + [d])^[e] + [k] (Power), or f(x) = [m] x + [c] (Line).
enum class Layout { Quadratic, Power, Line };

struct ModeInfo {
    Mode mode;
    const char *caption;
    Layout layout;
    bool isDemo; // demo: "&Neu" or "&Berechnung" fills in the solution
};
const ModeInfo &Info(Mode mode);

// The two general-parabola modes, whose tasks carry the stretch.
bool IsGeneralParabola(Mode mode);

// The expected texts of the four boxes of the formula row.
struct Expected {
    std::string factor;   // sign and factor in front
    std::string middle;   // the coefficient of x, or the summand in the brackets
    std::string constant; // the constant at the end
    std::string exponent; // the raised exponent of a power
    friend bool operator==(const Expected &, const Expected &) = default;
};

// What a press of "&Prüfen" / "&Berechnung" does besides showing the
// message line.
struct Judgement {
    // New text of the message line; nullopt leaves it as it is.
    std::optional<std::string> message;
    // Demo modes: the texts that go into the factor, middle and constant
    // boxes.
    std::optional<Expected> fill;
    // Modes that judge: whether the whole row is right.
    std::optional<bool> right;
    // The timed parabola modes: the verdict moves the session score.
    bool scored = false;
    // The outcome of a mode that judges; none for a demonstration.
    std::optional<Outcome> outcome() const
    {
        if (!right)
            return std::nullopt;
        return *right ? Outcome::Right : Outcome::Wrong;
    }
};

// A coefficient as the formula row writes it: a whole number, a fraction or
// a mixed number ("3_1/2", "-1/4", "10_1/3").
std::string CoefficientText(const Fraction &value);

// "2", "3", "4" for a whole stretch, otherwise "1/2", "1/3", "1/4".
std::string FactorText(const Fraction &stretch);

// A point of the plot, exactly.
struct ExactPoint {
    Fraction x, y;
    friend bool operator==(const ExactPoint &, const ExactPoint &) = default;
};

// f(x) = a x² + b x + c.
struct Coefficients {
    Fraction a, b, c;
    friend bool operator==(const Coefficients &, const Coefficients &) = default;
};

// The task on display, one set for the whole run.
//
// Its values are read in a mode: the mode a menu entry put the window in
// may differ from the one the task was drawn in (a power function's
// «Prüfen» after a normal parabola's «Neu» judges the same draws as a
// power function), so each reading names its mode.
class Task {
public:
    // The values of a task, as "&Neu" may draw them.
    struct Values {
        std::int32_t yAxisColumn = 0; // grid column of the y-axis, 0 .. 8
        std::int32_t xAxisRow = 0;    // grid row of the x-axis, 0 .. 8
        bool mirrored = false;        // mirrored, leading sign minus
        std::int32_t exponent = 0;    // exponent of a power task, 2 .. 4
        Fraction stretch{1};          // stretch of a general parabola
        Mode mode = Mode::NormalParabola; // the mode the task was drawn in
    };

    Task() = default;
    explicit Task(const Values &values);

    std::int32_t yAxisColumn() const { return yAxisColumn_; }
    std::int32_t xAxisRow() const { return xAxisRow_; }
    bool mirrored() const { return mirrored_; }
    std::int32_t exponent() const { return exponent_; }
    const Fraction &stretch() const { return stretch_; }
    // The mode the task was drawn in.
    Mode mode() const { return mode_; }

    // The curve is traced about the plot's centre: the vertex (for an odd
    // power the point the graph is symmetric about) lies 5 − yAxisColumn
    // right of the y-axis and xAxisRow − 5 above the x-axis.
    ExactPoint vertex() const;
    // The factor in front: ±1, or ±stretch in the general-parabola modes.
    Fraction factor(Mode mode) const;
    // The parabola a(x − s)² + e with its vertex (s|e) as a x² + b x + c:
    // b = −2as, c = as² + e.
    Coefficients coefficients(Mode mode) const;

    // The line tasks draw their axes through the plot centre.
    void centreAxes();

    // The traced function about the plot centre: x² or x to the exponent,
    // negated when mirrored, stretched in the general-parabola modes.
    double curveAt(double x, Mode mode) const;

    // The solution "&Neu" writes into the boxes of a demo mode, or nullopt.
    // The exponent box receives its text only in the power layout.
    std::optional<Expected> demoSolution(Mode mode) const;

    Expected expectedTexts(Mode mode) const;

private:
    friend Task Draw(Draws &draws, Mode mode);

    std::int32_t yAxisColumn_ = 0;
    std::int32_t xAxisRow_ = 0;
    bool mirrored_ = false;
    std::int32_t exponent_ = 0;
    Fraction stretch_{1};
    Mode mode_ = Mode::NormalParabola;
};

// The draws of "&Neu", in order: mirrored, y-axis column, x-axis row,
// stretch (general parabolas only), exponent.
Task Draw(Draws &draws, Mode mode);

// A press of "&Prüfen" / "&Berechnung": the mode the window is in and the
// four boxes of the formula row (factor, middle, constant, exponent).
struct Answers {
    Mode mode;
    std::array<std::string, 4> boxes;
};

// Judges the boxes against the task in the answers' mode; the verdicts of
// the timed parabola modes are scored.
Judgement Check(const Task &task, const Answers &answers);

} // namespace quadrivo::functiongraph
