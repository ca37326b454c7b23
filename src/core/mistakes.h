#pragma once
// The typical mistakes the program recognises behind a wrong answer, by
// their stable ids, with the short German name «Lernstand» shows. The
// record and the school server keep the ids: an id is never renamed and
// never reused for another mistake. What each mistake is, and its hint,
// is written down with the exercise's table in src/hints/topics.cpp.

#include <string_view>

namespace quadrivo {

struct MistakeKind {
    std::string_view id;
    std::string_view name; // «Vorzeichen in der Klammer»
};

inline constexpr MistakeKind MistakeTable[] = {
    {"notation", "richtig, andere Schreibweise"},
    {"vertexform.shift-sign", "Vorzeichen in der Klammer"},
    {"vertexform.constant-forgotten", "Zahl hinter der Klammer vergessen"},
    {"vertexform.constant-sign", "Vorzeichen hinter der Klammer"},
    {"vertexform.completion-factor", "Ergänzung nicht mit dem Faktor malgenommen"},
    {"vertexform.factor-forgotten", "Faktor vor der Klammer vergessen"},
    {"vertexform.not-halved", "Zahl vor x nicht halbiert"},
    {"vertexform.not-vertex-form", "keine Scheitelpunktform"},
    {"vertexform.sliders-not-set", "Parabel nicht eingestellt"},
    {"vertex.swapped", "Koordinaten vertauscht"},
    {"vertex.x-sign", "Vorzeichen von x"},
    {"vertex.y-sign", "Vorzeichen von y"},
    {"vertex.both-signs", "beide Vorzeichen falsch"},
    {"quadratic.both-signs", "beide Vorzeichen falsch"},
    {"quadratic.right-side", "rechte Seite nicht beachtet"},
    {"quadratic.one-solution", "nur eine Lösung"},
    {"quadratic.root-not-taken", "Wurzel nicht gezogen"},
    {"lines.slope-inverted", "Δx/Δy statt Δy/Δx"},
    {"lines.slope-sign", "Vorzeichen der Steigung"},
    {"lines.intercept-x-axis", "Schnitt mit der x-Achse statt der y-Achse"},
    {"lines.intercept-sign", "Vorzeichen von c"},
    {"lines.intercept-at-one", "c bei x = 1 abgelesen"},
    {"lines.intercept-edge", "c am Rand des Gitters abgelesen"},
    {"intersection.lines-swapped", "f und g vertauscht"},
    {"parabola.factor-sign", "Vorzeichen vor x²"},
    {"parabola.factor-reciprocal", "Kehrwert des Faktors vor x²"},
    {"parabola.shift-sign", "Vorzeichen vor x"},
    {"parabola.double-forgotten", "Doppeltes der binomischen Formel vergessen"},
    {"parabola.constant-forgotten", "y des Scheitelpunkts vergessen"},
    {"parabola.square-forgotten", "Quadrat der Verschiebung vergessen"},
    {"parabola.square-not-multiplied", "Quadrat nicht mit dem Faktor malgenommen"},
    {"power.factor-sign", "Vorzeichen vor der Klammer"},
    {"power.shift-sign", "Vorzeichen in der Klammer"},
    {"power.constant-sign", "Vorzeichen der Zahl am Ende"},
    {"valuetable.reciprocal", "Kehrwert des Faktors"},
    {"valuetable.product-sign", "Vorzeichen des Produkts"},
    {"valuetable.intercept-forgotten", "c vergessen"},
    {"valuetable.intercept-sign", "Vorzeichen von c"},
    {"valuetable.slope-without-intercept", "Steigung als y : x"},
    {"triangle.legs-swapped", "Katheten vertauscht"},
    {"triangle.angle-corner", "Winkel an der falschen Ecke"},
    {"triangle.sin-cos-swapped", "Sinus und Kosinus vertauscht"},
    {"triangle.tan-inverted", "Tangens verkehrt herum"},
    {"triangle.pythagoras-sum", "Seiten statt Quadrate addiert"},
    {"triangle.pythagoras-sign", "Pythagoras falsch umgestellt"},
};

// The right answer in another notation: named to the learner, but no
// mistake, so no figure counts it as the most frequent one.
inline constexpr std::string_view NotationId = "notation";

// A mistake by its id; nullptr if there is none.
constexpr const MistakeKind *MistakeById(std::string_view id)
{
    for (const MistakeKind &m : MistakeTable)
        if (m.id == id)
            return &m;
    return nullptr;
}

} // namespace quadrivo
