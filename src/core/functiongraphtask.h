#pragma once
// The task of the function-graph window: parabolas and power functions read
// off a graph. "&Neu" draws the task, the curve is traced about the plot
// centre, and "&Prüfen" / "&Berechnung" builds the expected texts S1 .. S4
// and judges the formula row or fills it in.
//
// The window runs in one of eight modes; each mode has its caption, its
// layout of the formula row and its demo flag (Uebung).

#include "core/fraction.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quadrivo {

struct Score;

namespace functiongraph {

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

// The formula row: f(x) = [a] x² + [b] x + [c] (Quadratic, VI5 true),
// f(x) = [s] (x + [d])^[e] + [k] (Power, VI5 false), or f(x) = [m] x + [c]
// (Line).
enum class Layout { Quadratic, Power, Line };

struct ModeInfo {
    Mode mode;
    const char *caption;
    Layout layout;
    bool Uebung; // demo: "&Neu" or "&Berechnung" fills in the solution
};
const ModeInfo &Info(Mode mode);

// The two general-parabola modes, whose tasks carry the stretch F.
bool IsAllgemein(Mode mode);

// The expected texts of the formula row: S1 .. S4 for Edit1 .. Edit4.
struct Expected {
    std::string S1, S2, S3, S4;
    friend bool operator==(const Expected &, const Expected &) = default;
};

// What a press of Button1 does besides showing the message line.
struct CheckOutcome {
    // New text of the message line; nullopt leaves it as it is.
    std::optional<std::string> message;
    // Demo modes: the texts that go into Edit1 .. Edit3.
    std::optional<Expected> fill;
    // Modes that judge: whether the whole row is right.
    std::optional<bool> right;
};

// A coefficient as the formula row writes it: a whole number, a fraction or
// a mixed number ("3_1/2", "-1/4", "10_1/3").
std::string Bruch(const Fraction &value);

// "2", "3", "4" for a whole stretch, otherwise "1/2", "1/3", "1/4".
std::string FactorText(const Fraction &F);

// The task on display, one set for the whole run.
class FunctionGraphTask {
public:
    std::int32_t VX = 0; // grid column of the y-axis, 0 .. 8
    std::int32_t VY = 0; // grid row of the x-axis, 0 .. 8
    std::int32_t R = 0;  // 1: mirrored, leading sign minus
    std::int32_t EX = 0; // exponent of a power task, 2 .. 4
    Fraction F{1};       // stretch of a general parabola

    // The draws of "&Neu", in order: R, VX, VY, F (general parabolas only),
    // EX.
    void Neu(Mode mode);

    // The traced function about the plot centre: x² or x^EX, mirrored when
    // R = 1, stretched by F in the general-parabola modes.
    double Kurve(double x, Mode mode) const;

    // The solution "&Neu" writes into the boxes of a demo mode, or nullopt.
    // Edit4 receives S4 only in the power layout.
    std::optional<Expected> DemoLoesung(Mode mode) const;

    // The x coefficient T1 and the constant T2 of a general parabola with
    // stretch W1, as fractions or mixed numbers.
    void ErgBerechnung(const Fraction &W1, std::string &T1, std::string &T2) const;

    Expected Erwartet(Mode mode) const;

    // Judges the formula row (Edit1 .. Edit4) against the task and moves
    // the score of the timed parabola modes.
    CheckOutcome Pruefen(Mode mode, const std::array<std::string, 4> &edits, Score &score) const;
};

} // namespace functiongraph
} // namespace quadrivo
