#pragma once
// The task of the function-graph window: parabolas and power functions read
// off a graph. "&Neu" draws the task, the curve is traced about the plot
// centre, and "&Prüfen" / "&Berechnung" builds the expected texts S1 .. S4
// and judges the formula row or fills it in.
//
// The window's caption is its mode key; the captions below are compared
// literally.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivo {

struct Score;

namespace parabel {

inline constexpr const char *Normalparabeln = "Normalparabeln";
inline constexpr const char *DemoNormalparabeln = "Demo - Normalparabeln";
inline constexpr const char *AllgemeineParabeln = "Allgemeine Parabeln";
inline constexpr const char *DemoAllgemeineParabeln = "Demo - Allgemeine Parabeln";
inline constexpr const char *Potenzfunktionen = "Potenzfunktionen";
inline constexpr const char *Exponentialfunktionen = "Exponentialfunktionen";

// True for the two general-parabola captions, whose tasks carry the stretch F.
bool IsAllgemein(std::string_view caption);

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
};

// Converts the decimal-comma text of a coefficient into a fraction or mixed
// number in place: "3,5" -> "3_1/2", "-0,25" -> "-1/4", "10,3333333333333"
// -> "10_1/3". Texts without a comma stay as they are.
void Bruch(std::string &TT1);

// "2", "3", "4" for F > 1, otherwise "1/2", "1/3", "1/4".
std::string FactorText(double F);

// The task on display, one set for the whole run.
class ParabelTask {
public:
    bool Uebung = false; // demo: "&Neu" fills in the solution
    bool Expo = false;   // exponential tasks; no menu entry sets it
    std::int32_t VX = 0; // grid column of the y-axis, 0 .. 8
    std::int32_t VY = 0; // grid row of the x-axis, 0 .. 8
    std::int32_t R = 0;  // 1: mirrored, leading sign minus
    std::int32_t T = 0;  // task kind, always 1
    std::int32_t EX = 0; // exponent of a power task, 2 .. 4
    double F = 0;        // stretch of a general parabola

    // The draws of "&Neu", in order: R, VX, VY, F (general-parabola captions
    // only), EX.
    void Neu(std::string_view caption);

    // The traced function about the plot centre: x² or x^EX, mirrored when
    // R = 1, stretched by F in the general-parabola captions.
    double Kurve(double x, bool VI5, std::string_view caption) const;

    // The solution "&Neu" writes into the boxes of a demo mode, or nullopt.
    // Edit4 receives S4 only in the power layout (VI5 false).
    std::optional<Expected> DemoLoesung(bool VI5, std::string_view caption) const;

    // The x coefficient T1 and the constant T2 of a general parabola with
    // stretch W1, as fractions or mixed numbers.
    void ErgBerechnung(double W1, std::string &T1, std::string &T2) const;

    Expected Erwartet(bool VI5, std::string_view caption) const;

    // Judges the formula row (Edit1 .. Edit4) against the task and moves
    // the score of the timed parabola modes.
    CheckOutcome Pruefen(bool VI5, std::string_view caption,
                         const std::array<std::string, 4> &edits, Score &score) const;
};

} // namespace parabel
} // namespace quadrivo
