#pragma once
// The typical mistakes of each exercise, for its task on display (see
// hints/mistake.h); the mathematics of each is written down beside it.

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

namespace quadrivo::hints {

// «Scheitelpunktform»: the vertex form a(x + d)² + e and the vertex
// S(−d|e) of a x² + b x + c.
std::vector<Mistake> VertexFormMistakes(const vertexform::Task &task);
std::vector<Mistake> VertexMistakes(const vertexform::Task &task);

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

// The two lines f (blue) and g (green), each through two grid points,
// typed the other way round: f's m and c into g's boxes and g's into f's.
// boxes: m and c of f, m and c of g.
std::optional<Hint> SwappedLinesHint(Point fFirst, Point fSecond, Point gFirst, Point gSecond,
                                     const std::array<std::string, 4> &boxes);

// The parabola read off the graph, f(x) = a x² + b x + c with the vertex
// (s|e): b = −2as and c = as² + e; and the power function
// f(x) = ±(x + d)^n + k with the vertex (−d|k). The boxes b (or d) and c (or
// k); empty in the line mode, the demonstrations and before a task.
struct CurveHints {
    std::optional<Recogniser> middle, constant;
};
CurveHints CurveHintsOf(const functiongraph::FunctionGraphTask &task, functiongraph::Mode mode);

// The value tables: the y cell of one column, where the factor may have
// been applied as its reciprocal (x : q for x · q) or the intercept left
// out (m · x for m · x + c); and the box of the factor or slope, read from
// a given column the other way round (x : y for y : x).
std::vector<Mistake> ValueCellMistakes(const ValueTable &table, int column);
std::vector<Mistake> ValueSlopeMistakes(const ValueTable &table);

// The right triangle, once "Prüfen" has shown the values: the first of the
// three boxes (in the order of the rows) whose value is what a typical
// mistake gives at the precision the window writes (cm to hundredths,
// degrees to tenths) and is not the right one: the legs a and b swapped,
// the angle worked out at the other corner (α for β), or, from a given
// angle, sine and cosine (or tangent and its reciprocal) swapped. A box
// takes «5,02», «5.02 cm» or «30,2°».
std::optional<Hint> TriangleHint(const trig::TrigTask &task, const std::array<std::string, trig::QuantityCount> &typed);

} // namespace quadrivo::hints
