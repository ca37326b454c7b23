// The parabolas and power functions read off the small plot. The plot's
// centre is the vertex (s|e) (for an odd power the point the graph is
// symmetric about), s = 5 − the y axis's column, e = the x axis's row − 5.
//
//   parabola  f(x) = a x² + b x + c with b = −2as, c = as² + e; the factor
//             box holds a («», «-», «2», «-1/4»);
//   power     f(x) = ±(x + d)^n + k with d = −s, k = e.
//
// The whole row is looked at first: a wrong factor whose x coefficient and
// constant follow from it is one mistake, the factor's, not three.

#include "hints/texts.h"
#include "hints/topics.h"

namespace quadrivo::hints {

namespace {

using functiongraph::Layout;
using functiongraph::Mode;

constexpr Style Shown = Style::Fraction;

std::string Side(const Fraction &x)
{
    return x.sign() > 0 ? "rechts" : "links";
}

std::string Height(const Fraction &y)
{
    return y.sign() > 0 ? "oberhalb" : "unterhalb";
}

// The box's text as a number: «» is 1, «-» is −1; nullopt for a text that
// is no number.
std::optional<std::string> FactorTerm(std::string_view typed)
{
    const std::string text = WithoutBlanks(typed);
    if (text.empty() || text == "+")
        return "1";
    if (text == "-" || text == "\xE2\x88\x92")
        return "-1";
    if (!Same(text, text, Compare::Number))
        return std::nullopt;
    return "(" + text + ")";
}

} // namespace

CurveHints CurveHintsOf(const functiongraph::FunctionGraphTask &task, Mode mode)
{
    const functiongraph::ModeInfo &info = functiongraph::Info(mode);
    if (info.isDemo || info.layout == Layout::Line)
        return {};
    const functiongraph::Expected expected = task.expectedTexts(mode);
    const Fraction s = 5 - task.yAxisColumn(), e = task.xAxisRow() - 5;
    const Fraction sign = task.mirrored() ? -1 : 1;
    CurveHints hints;
    CurveHints::Factor &factor = hints.factor.emplace();
    factor.expected = expected.factor;
    factor.vertexX = s;
    factor.vertexY = e;
    factor.power = info.layout == Layout::Power;
    factor.exponent = task.exponent();
    factor.general = functiongraph::IsGeneralParabola(mode);
    if (factor.power) {
        factor.value = sign;
        const std::string point = task.exponent() % 2 == 0 ? "Der Scheitelpunkt" : "Der Symmetriepunkt des Graphen";
        // ±(x + d)^n + k: d = −s, k = e.
        std::vector<Mistake> middle, constant;
        if (s.sign() != 0)
            middle.push_back({"power.shift-sign", Exact(s),
                              "Achte auf das Vorzeichen in der Klammer: " + point + " liegt " + Side(s)
                                  + " der y-Achse, und dort muss die Klammer null werden."});
        if (e.sign() != 0)
            constant.push_back({"power.constant-sign", Exact(-e),
                                "Prüfe das Vorzeichen der Zahl am Ende: " + point + " liegt " + Height(e)
                                    + " der x-Achse."});
        hints.middle.emplace(expected.middle, std::move(middle), Compare::Number);
        hints.constant.emplace(expected.constant, std::move(constant), Compare::Number);
        return hints;
    }
    const Fraction a = sign * (factor.general ? task.stretch() : Fraction(1));
    factor.value = a;
    const std::string bracket = Bracket(-s, Shown) + "\xC2\xB2"; // «(x − 3)²»
    const Fraction size = s.sign() < 0 ? -s : s;
    std::vector<Mistake> middle;
    // +2as for −2as: the shift's sign, as in x² + 6x for x² − 6x.
    middle.push_back({"parabola.shift-sign", Exact(2 * a * s),
                      "Achte auf das Vorzeichen vor x: Liegt der Scheitelpunkt " + Side(s)
                          + " der y-Achse, haben die Zahlen vor x² und vor x "
                          + (s.sign() > 0 ? "verschiedene" : "gleiche") + " Vorzeichen."});
    // −as for −2as: the 2 of the binomial formula forgotten.
    middle.push_back({"parabola.double-forgotten", Exact(-a * s),
                      "Denk an das Doppelte in der binomischen Formel: " + bracket + " = x\xC2\xB2 "
                          + (s.sign() > 0 ? std::string(Minus) : std::string("+")) + " 2 \xC2\xB7 " + Number(size, Shown)
                          + "x + " + Squared(size, Shown) + "."});
    std::vector<Mistake> constant;
    // as² alone: the vertex's y forgotten.
    if (e.sign() != 0)
        constant.push_back({"parabola.constant-forgotten", Exact(a * s * s),
                            "Vergiss die y-Koordinate des Scheitelpunkts nicht: Der Scheitelpunkt liegt " + Height(e)
                                + " der x-Achse, und seine y-Koordinate kommt zur Zahl aus der Klammer hinzu."});
    // e alone: the square of the shift forgotten.
    constant.push_back({"parabola.square-forgotten", Exact(e),
                        "Beim Ausmultiplizieren von " + bracket + " entsteht auch " + Squared(size, Shown)
                            + (a == Fraction(1) ? std::string(" – es gehört zur Zahl am Ende.")
                                                : " – mit dem Faktor " + Number(a, Shown)
                                                      + " malgenommen gehört es zur Zahl am Ende.")});
    // s² + e: the square not multiplied by the factor.
    constant.push_back({"parabola.square-not-multiplied", Exact(s * s + e),
                        "Die Zahl aus der Klammer, " + Squared(size, Shown) + ", wird noch mit dem Faktor " + Number(a, Shown) + " malgenommen."});
    hints.middle.emplace(expected.middle, std::move(middle), Compare::Number);
    hints.constant.emplace(expected.constant, std::move(constant), Compare::Number);
    return hints;
}

CheckHints CurveCheck(const CurveHints &hints, std::string_view factorBox, std::string_view middleBox,
                      std::string_view constantBox)
{
    if (!hints.factor)
        return {};
    const CurveHints::Factor &f = *hints.factor;
    const std::string what = f.power ? "vor der Klammer" : "vor x\xC2\xB2";
    const std::optional<std::string> typed = FactorTerm(factorBox);
    const bool factorRight = factorBox == f.expected || (typed && Same(*typed, Exact(f.value), Compare::Number));
    std::optional<Hint> factorHint;
    bool follows = false; // the other boxes follow from a wrong factor
    if (factorRight && factorBox != f.expected) {
        std::string text;
        if (WithoutBlanks(factorBox) == f.expected)
            text = NotationText(factorBox, f.expected);
        else if (f.expected.empty())
            text = "Tipp: Richtig – den Faktor 1 schreibt man nicht: Lass das Feld " + what + " leer.";
        else if (f.expected == "-")
            text = "Tipp: Richtig – für den Faktor " + std::string(Minus) + "1 schreibt man nur das Minus „-“.";
        else
            text = NotationText(factorBox, f.expected);
        factorHint = Hint{std::string(Notation), text};
    } else if (!factorRight && typed) {
        const auto followsFrom = [&](const Fraction &wrong) {
            // The x coefficient −2a's and the constant a's² + e of the typed a'.
            return !f.power && Same(middleBox, Exact(-2 * wrong * f.vertexX), Compare::Number)
                   && Same(constantBox, Exact(wrong * f.vertexX * f.vertexX + f.vertexY), Compare::Number);
        };
        if (Same(*typed, Exact(-f.value), Compare::Number)) {
            std::string text;
            if (f.power && f.exponent % 2 == 1)
                text = std::string("Der Graph ") + (f.value.sign() < 0 ? "fällt" : "steigt")
                       + " von links nach rechts: Vor die Klammer gehört " + (f.value.sign() < 0 ? "ein" : "kein")
                       + " Minus.";
            else
                text = std::string(f.power ? "Der Graph" : "Die Parabel") + " ist nach "
                       + (f.value.sign() < 0 ? "unten" : "oben") + " geöffnet: " + (f.power ? "Vor die Klammer" : "Vor x²")
                       + " gehört " + (f.value.sign() < 0 ? "ein" : "kein") + " Minus.";
            follows = followsFrom(-f.value);
            factorHint = Hint{f.power ? "power.factor-sign" : "parabola.factor-sign", "Tipp: " + text};
        } else if (f.general && Same(*typed, Exact(1 / f.value), Compare::Number)) {
            const Fraction size = f.value.sign() < 0 ? -f.value : f.value;
            const bool wide = size < Fraction(1);
            factorHint = Hint{"parabola.factor-reciprocal",
                              std::string("Tipp: Prüfe den Faktor: Die Parabel ist ") + (wide ? "breiter" : "schmaler")
                                  + " als die Normalparabel, also ist der Faktor "
                                  + (wide ? "zwischen −1 und 1." : "größer als 1 oder kleiner als −1.")};
            follows = followsFrom(1 / f.value);
        }
        if (factorHint && follows)
            factorHint->text += " Die Zahlen vor x und am Ende passen zu Deinem Faktor; mit dem richtigen ändern sie "
                                "sich mit.";
    }
    std::vector<NamedHint> all{{factorHint, {}}};
    // A wrong factor of a parabola changes what the other boxes should hold:
    // their mistakes are judged only with the right factor.
    if (factorRight || f.power) {
        if (hints.middle)
            all.push_back({hints.middle->recognise(middleBox), {}});
        if (hints.constant)
            all.push_back({hints.constant->recognise(constantBox), {}});
    }
    return Gathered(all);
}

} // namespace quadrivo::hints
