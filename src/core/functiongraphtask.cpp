#include "core/functiongraphtask.h"

#include "core/messages.h"
#include "core/modetable.h"
#include "core/numbertext.h"
#include "core/random.h"
#include "core/score.h"

namespace quadrivo::functiongraph {

namespace {

constexpr ModeInfo Modes[] = {
    {Mode::NormalParabola, "Normalparabeln", Layout::Quadratic, false},
    {Mode::GeneralParabola, "Allgemeine Parabeln", Layout::Quadratic, false},
    {Mode::PowerFunction, "Potenzfunktionen", Layout::Power, false},
    {Mode::DemoNormalParabola, "Demo - Normalparabeln", Layout::Quadratic, true},
    {Mode::DemoGeneralParabola, "Demo - Allgemeine Parabeln", Layout::Quadratic, true},
    {Mode::DemoPowerFunction, "Potenzfunktionen", Layout::Power, true},
    {Mode::DemoExponentialFunction, "Exponentialfunktionen", Layout::Power, true},
    {Mode::Line, "Geraden", Layout::Line, false},
};
static_assert(OneRowPerMode(Modes));

// The raised exponent of a power task as the learner reads it: "³".
std::string Superscript(std::int32_t exponent)
{
    static const char *const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char c : IntText(exponent))
        text += c == '-' ? "⁻" : digits[c - '0'];
    return text;
}

} // namespace

const ModeInfo &Info(Mode mode)
{
    return RowOf(Modes, mode);
}

bool IsAllgemein(Mode mode)
{
    return mode == Mode::GeneralParabola || mode == Mode::DemoGeneralParabola;
}

std::string Bruch(const Fraction &value)
{
    return MixedText(value);
}

std::string FactorText(const Fraction &F)
{
    return FractionText(F);
}

void FunctionGraphTask::Neu(Mode mode)
{
    R = Random(2);
    VX = Random(9);
    VY = Random(9);
    if (IsAllgemein(mode)) {
        std::int64_t f;
        do {
            f = Random(9) - 4;
        } while (f == 0 || f == 1 || f == -1);
        F = f < 0 ? Fraction(1, -f) : Fraction(f);
    }
    EX = Random(3) + 2;
}

double FunctionGraphTask::Kurve(double x, Mode mode) const
{
    double y;
    if (Info(mode).layout == Layout::Quadratic) {
        y = x * x;
    } else {
        y = 1;
        for (int i = 1; i <= EX; ++i)
            y = y * x;
    }
    if (R == 1)
        y = -y;
    if (IsAllgemein(mode))
        y = y * F.toDouble();
    return y;
}

void FunctionGraphTask::ErgBerechnung(const Fraction &W1, std::string &T1, std::string &T2) const
{
    const Fraction h = 5 - VX;
    const Fraction s = R == 1 ? -1 : 1;
    T1 = Bruch(-2 * s * h * W1);
    T2 = Bruch(s * h * h * W1 + (VY - 5));
}

Expected FunctionGraphTask::Erwartet(Mode mode) const
{
    Expected e;
    const std::int32_t h = 5 - VX;
    if (R == 1)
        e.S1 += '-';
    if (IsAllgemein(mode)) {
        e.S1 += FactorText(F);
        ErgBerechnung(F, e.S2, e.S3);
    } else if (Info(mode).layout == Layout::Power) {
        e.S2 = IntText(VX - 5);
        e.S3 = IntText(VY - 5);
        e.S4 = IntText(EX);
    } else if (R == 1) {
        e.S2 = IntText(2 * h);
        e.S3 = IntText(-h * h + (VY - 5));
    } else {
        e.S2 = IntText(-2 * h);
        e.S3 = IntText(h * h + (VY - 5));
    }
    return e;
}

std::optional<Expected> FunctionGraphTask::DemoLoesung(Mode mode) const
{
    if (!Info(mode).Uebung || IsAllgemein(mode))
        return std::nullopt;
    return Erwartet(mode);
}

CheckOutcome FunctionGraphTask::Pruefen(Mode mode, const std::array<std::string, 4> &edits,
                                  Score &score) const
{
    const Expected e = Erwartet(mode);
    const bool firstThree = edits[0] == e.S1 && edits[1] == e.S2 && edits[2] == e.S3;
    const std::string falsch = messages::ErgebnisFalsch;
    CheckOutcome out;
    switch (mode) {
    case Mode::DemoNormalParabola:
    case Mode::DemoGeneralParabola:
        out.fill = e;
        break;
    case Mode::GeneralParabola:
        out.right = firstThree;
        if (firstThree) {
            out.message = messages::ErgebnisRichtig;
            score.rightAnswer();
        } else {
            out.message = falsch + ": y=" + e.S1 + "x²+" + e.S2 + "x+" + e.S3;
            score.wrongAnswer();
        }
        break;
    case Mode::NormalParabola:
        out.right = firstThree;
        if (firstThree) {
            out.message = messages::ErgebnisRichtig;
            score.rightAnswer();
        } else {
            out.message = falsch;
            score.wrongAnswer();
        }
        break;
    case Mode::PowerFunction:
    case Mode::DemoPowerFunction:
    case Mode::DemoExponentialFunction:
        // Power tasks are judged on all four boxes; they move no counter. A
        // wrong answer is followed by the function in the row's notation.
        out.right = firstThree && edits[3] == e.S4;
        if (*out.right)
            out.message = messages::ErgebnisRichtig;
        else
            out.message = falsch + ": y=" + e.S1 + "(x+" + e.S2 + ")" + Superscript(EX) + "+" + e.S3;
        break;
    case Mode::Line:
        break;
    }
    return out;
}

} // namespace quadrivo::functiongraph
