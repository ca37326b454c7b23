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
    {"vertex.swapped", "Koordinaten vertauscht"},
    {"vertex.x-sign", "Vorzeichen von x"},
    {"vertex.y-sign", "Vorzeichen von y"},
    {"quadratic.both-signs", "beide Vorzeichen falsch"},
    {"quadratic.right-side", "rechte Seite nicht beachtet"},
    {"quadratic.one-solution", "nur eine Lösung"},
    {"lines.slope-inverted", "Δx/Δy statt Δy/Δx"},
    {"lines.slope-sign", "Vorzeichen der Steigung"},
    {"lines.intercept-x-axis", "Schnitt mit der x-Achse statt der y-Achse"},
    {"lines.intercept-sign", "Vorzeichen von c"},
    {"intersection.lines-swapped", "f und g vertauscht"},
    {"parabola.shift-sign", "Vorzeichen vor x"},
    {"parabola.constant-forgotten", "y des Scheitelpunkts vergessen"},
    {"parabola.square-forgotten", "Quadrat der Verschiebung vergessen"},
    {"power.shift-sign", "Vorzeichen in der Klammer"},
    {"power.constant-sign", "Vorzeichen der Zahl am Ende"},
    {"valuetable.reciprocal", "Kehrwert des Faktors"},
    {"valuetable.intercept-forgotten", "c vergessen"},
    {"triangle.legs-swapped", "Katheten vertauscht"},
    {"triangle.angle-corner", "Winkel an der falschen Ecke"},
    {"triangle.sin-cos-swapped", "Sinus und Kosinus vertauscht"},
};

// A mistake by its id; nullptr if there is none.
constexpr const MistakeKind *MistakeById(std::string_view id)
{
    for (const MistakeKind &m : MistakeTable)
        if (m.id == id)
            return &m;
    return nullptr;
}

} // namespace quadrivo
