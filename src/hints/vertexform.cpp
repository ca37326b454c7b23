// «Scheitelpunktform»: the task a x² + b x + c, the vertex form
// a(x + d)² + e with b = 2ad and c = ad² + e, the vertex S(−d|e). The
// window shows the task and, after "Prüfen", the right vertex form and
// vertex; a hint speaks of those and of the learner's own answer.

#include "hints/texts.h"
#include "hints/topics.h"

namespace quadrivo::hints {

namespace {

constexpr Style Shown = Style::Decimal;

// a(x + d)² + e as a term the algebra reads.
std::string VertexForm(const Fraction &a, const Fraction &d, const Fraction &e)
{
    return Exact(a) + "*(x+" + Exact(d) + ")^2+" + Exact(e);
}

std::string VertexText(const Fraction &x, const Fraction &y)
{
    return "S(" + FractionText(x) + "|" + FractionText(y) + ")";
}

// «2(x − 8)²»: a bracket squared with its factor.
std::string SquareTerm(const Fraction &a, const Fraction &d)
{
    return Factor(a, Shown) + Bracket(d, Shown) + "\xC2\xB2";
}

// «2(x − 8)² = 2x² − 32x + 128, in der Aufgabe steht aber 32x»: a bracket
// multiplied out and its term in x set beside the task's.
std::string Expanded(const Fraction &a, const Fraction &d, const Fraction &b)
{
    return SquareTerm(a, d) + " = " + Polynomial(a, 2 * a * d, a * d * d, Shown) + ", in der Aufgabe steht aber "
           + SignedTerm(b, "x", Shown, true) + ".";
}

// «2 · 8²», «(−6)²» for the factor 1.
std::string FactorTimesSquare(const Fraction &a, const Fraction &d)
{
    return (a == Fraction(1) ? std::string() : Number(a, Shown) + " \xC2\xB7 ") + Squared(d, Shown);
}

} // namespace

std::vector<Mistake> VertexFormMistakes(const vertexform::Task &t)
{
    const Fraction a = t.stretchFactor(), d = t.bracketNumber(), e = t.vertexY();
    const Fraction b = t.linearCoefficient(), c = t.constantTerm();
    const std::string aText = Number(a, Shown);
    std::vector<Mistake> m;
    // a(x − d)² + e: the sign of the shift read off the vertex.
    m.push_back({"vertexform.shift-sign", VertexForm(a, -d, e),
                 "Prüfe das Vorzeichen in der Klammer: " + Expanded(a, -d, b)});
    // a(x + d)²: the number added to complete the square and taken away
    // again is left out of e.
    m.push_back({"vertexform.constant-forgotten", Exact(a) + "*(x+" + Exact(d) + ")^2",
                 "Vergiss die Zahl hinter der Klammer nicht: " + SquareTerm(a, d) + " allein hat am Ende "
                     + FactorTimesSquare(a, d) + " = " + Number(a * d * d, Shown) + ", die Aufgabe aber "
                     + Number(c, Shown) + "."});
    // a(x + d)² − e: the vertex's y with the wrong sign.
    m.push_back({"vertexform.constant-sign", VertexForm(a, d, -e),
                 "Prüfe das Vorzeichen der Zahl hinter der Klammer: Sie ist die y-Koordinate des Scheitelpunkts, "
                 "also f("
                     + Number(-d, Shown) + ")."});
    // a(x + d)² + c − d²: the square completed inside the bracket, taken
    // away again outside without the factor a.
    m.push_back({"vertexform.completion-factor", VertexForm(a, d, c - d * d),
                 "Die quadratische Ergänzung " + Squared(d, Shown) + " = " + Number(d * d, Shown)
                     + " steht in der Klammer, sie wird also mit " + aText + " malgenommen: " + aText + " \xC2\xB7 "
                     + Number(d * d, Shown) + " = " + Number(a * d * d, Shown) + "."});
    // (x + d)² + e, or (x + ad)² + c − (ad)²: the factor a left off, or
    // not factored out at all.
    const std::string factorForgotten = "Der Faktor " + aText
                                        + " vor x² gehört auch vor die Klammer: Klammere zuerst " + aText
                                        + " aus den Summanden mit x aus.";
    m.push_back({"vertexform.factor-forgotten", VertexForm(1, d, e), factorForgotten});
    m.push_back({"vertexform.factor-forgotten", VertexForm(1, a * d, c - a * a * d * d), factorForgotten});
    // a(x + 2d)² + e, or with c − 4ad²: the number before x not halved.
    const std::string notHalved = "In die Klammer kommt die Hälfte der Zahl vor x"
                                  + (a == Fraction(1) ? std::string() : ", nachdem Du " + aText + " ausgeklammert hast")
                                  + ": " + Expanded(a, 2 * d, b);
    m.push_back({"vertexform.not-halved", VertexForm(a, 2 * d, e), notHalved});
    m.push_back({"vertexform.not-halved", VertexForm(a, 2 * d, c - 4 * a * d * d), notHalved});
    return m;
}

Mistake VertexFormOtherForm(const vertexform::Task &)
{
    return {"vertexform.not-vertex-form", {},
            "Das ist dieselbe Funktion, aber noch nicht die Scheitelpunktform: Darin kommt x nur einmal vor, in "
            "einer Klammer zum Quadrat."};
}

std::vector<Mistake> VertexMistakes(const vertexform::Task &t)
{
    const Fraction d = t.bracketNumber(), x = -d, y = t.vertexY();
    const std::string bracket = Bracket(d, Shown);
    return {
        {"vertex.swapped", VertexText(y, x), "Erst die x-Koordinate, dann die y-Koordinate: S(x|y)."},
        // S(d|e): the x of the vertex read off (x + d) with its sign.
        {"vertex.x-sign", VertexText(-x, y),
         "Prüfe das Vorzeichen der x-Koordinate: Setze sie in die Klammer " + bracket
             + " ein – im Scheitelpunkt wird die Klammer null."},
        {"vertex.y-sign", VertexText(x, -y),
         "Prüfe das Vorzeichen der y-Koordinate: Sie ist die Zahl hinter der Klammer, mit ihrem Vorzeichen."},
        {"vertex.both-signs", VertexText(-x, -y),
         "Prüfe beide Vorzeichen: Im Scheitelpunkt wird die Klammer " + bracket
             + " null, und die y-Koordinate ist die Zahl hinter der Klammer, mit ihrem Vorzeichen."},
    };
}

VertexFormHints VertexFormHintsOf(const vertexform::Task &task)
{
    VertexFormHints hints;
    hints.form.emplace(task.vertexForm(), VertexFormMistakes(task), Compare::Expression, Form::VertexForm,
                       VertexFormOtherForm(task));
    hints.vertex.emplace(task.vertex(), VertexMistakes(task), Compare::Point);
    return hints;
}

std::optional<Hint> SlidersHint(bool formRight, bool vertexRight, bool parabolaRight, int stretchHalves,
                                int vertexX, int vertexY)
{
    if (formRight && vertexRight && !parabolaRight && stretchHalves == 0 && vertexX == 0 && vertexY == 0)
        return Hint{"vertexform.sliders-not-set",
                    "Tipp: Stelle die Parabel noch mit den Schiebereglern ein: Streckfaktor, x-Verschiebung und "
                    "y-Verschiebung."};
    return std::nullopt;
}

} // namespace quadrivo::hints
