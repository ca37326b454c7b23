#pragma once
// The typical mistakes of each exercise, for its task on display (see
// hints/mistake.h); the mathematics of each is written down beside it in
// the exercise's file of src/hints/. Every hint is built from the task's
// own values and speaks of what the window shows: its numbers and letters,
// nothing a pupil does not see there.

#include "core/functiongraphtask.h"
#include "core/geometry.h"
#include "core/quadraticequationtask.h"
#include "core/trigtask.h"
#include "core/valuetable.h"
#include "core/vertexformtask.h"
#include "hints/mistake.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivo::hints {

// «Scheitelpunktform»: the vertex form a(x + d)² + e and the vertex
// S(−d|e) of a x² + b x + c. The vertex-form box asks for a vertex form:
// the task's general form (or any other form of the same function) typed
// there is «vertexform.not-vertex-form», VertexFormOtherForm.
std::vector<Mistake> VertexFormMistakes(const vertexform::Task &task);
Mistake VertexFormOtherForm(const vertexform::Task &task);
std::vector<Mistake> VertexMistakes(const vertexform::Task &task);
struct VertexFormHints {
    std::optional<Recogniser> form, vertex;
};
VertexFormHints VertexFormHintsOf(const vertexform::Task &task);
// The parabola of the sliders: untouched (all three at 0) while the vertex
// form and the vertex are right.
std::optional<Hint> SlidersHint(bool formRight, bool vertexRight, bool parabolaRight, int stretchHalves,
                                int vertexX, int vertexY);

// The quadratic drill x² ± 2a·x + a² = b²: the smaller solution x₁ and the
// larger x₂, in their two boxes.
std::optional<Hint> QuadraticHint(const quadratic::Task &task, const std::string &x1, const std::string &x2);

// The line through two grid points: its slope m and intercept c.
std::vector<Mistake> SlopeMistakes(Point first, Point second);
std::vector<Mistake> InterceptMistakes(Point first, Point second);

// The boxes m and c of the line through two grid points, read when the
// task is posed: «Geraden» and each line of «Schnittpunkt». Empty for two
// points in one column (no task yet).
struct LineHints {
    std::optional<Recogniser> slope, intercept;
};
LineHints LineHintsOf(Point first, Point second);
// The hints of a check of both boxes; a box judged right is left out (the
// window takes an unreduced slope as right).
CheckHints LineCheck(const LineHints &hints, const std::string &slope, const std::string &intercept, bool slopeRight,
                     bool interceptRight);

// The two lines f (blue) and g (green), each through two grid points,
// typed the other way round: f's m and c into g's boxes and g's into f's.
// boxes: m and c of f, m and c of g.
std::optional<Hint> SwappedLinesHint(Point fFirst, Point fSecond, Point gFirst, Point gSecond,
                                     const std::array<std::string, 4> &boxes);

// The parabola read off the graph, f(x) = a x² + b x + c with the vertex
// (s|e): b = −2as and c = as² + e; and the power function
// f(x) = ±(x + d)^n + k with d = −s and k = e («Scheitelpunkt» for an even
// n, «Symmetriepunkt» for an odd one). Empty in the line mode, the
// demonstrations and before a task.
struct CurveHints {
    std::optional<Recogniser> middle, constant; // the boxes b (or d) and c (or k)
    // The factor box: what it expects and the values the other boxes follow
    // from.
    struct Factor {
        std::string expected; // «», «-», «2», «-1/4»
        Fraction value, vertexX, vertexY;
        bool power = false, general = false;
        int exponent = 0;
    };
    std::optional<Factor> factor;
};
CurveHints CurveHintsOf(const functiongraph::FunctionGraphTask &task, functiongraph::Mode mode);
// The hints of the whole row: the factor box first («1» for an empty one
// is notation, a forgotten minus the factor's mistake); when the factor is
// wrong, the parabola's other boxes are not judged on their own, and when
// they follow from the wrong factor the hint says so.
CheckHints CurveCheck(const CurveHints &hints, std::string_view factor, std::string_view middle,
                      std::string_view constant);

// The value tables: the y cell of one column, where the factor may have
// been applied as its reciprocal (x : q for x · q), the product's sign
// lost, or the number after «x +» left out or taken with the wrong sign;
// and the box of the factor or slope, read from the given columns the
// other way round (x : y for y : x) or, in the linear table, as y : x.
std::vector<Mistake> ValueCellMistakes(const ValueTable &table, int column);
std::vector<Mistake> ValueSlopeMistakes(const ValueTable &table);

// The right triangle, once "Prüfen" has shown the values: the first of the
// three boxes (in the order of the rows) whose value is what a typical
// mistake gives at the precision the window writes (cm to hundredths,
// degrees to tenths) and is not the right one: the legs a and b swapped,
// the angle worked out at the other corner (α for β), from a given angle
// sine and cosine swapped (a ratio with the hypotenuse) or the tangent
// turned over (a ratio of the legs), Pythagoras as c = a + b or with a sum
// and a difference swapped. A box takes «5,02», «5.02 cm» or «30,2°».
std::optional<Hint> TriangleHint(const trig::TrigTask &task, const std::array<std::string, trig::QuantityCount> &typed);

} // namespace quadrivo::hints
