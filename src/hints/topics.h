#pragma once
// The typical mistakes of each exercise, for its task on display (see
// hints/mistake.h); the mathematics of each is written down beside it.

#include "core/geometry.h"
#include "core/quadraticequationtask.h"
#include "core/vertexformtask.h"
#include "hints/mistake.h"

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

// A point typed into two boxes, x and y, where (x|y) is expected: the
// coordinates swapped, a sign lost, or the right numbers in another
// notation.
std::optional<Hint> CoordinatesHint(const std::string &x, const std::string &y, const std::string &typedX,
                                    const std::string &typedY);

} // namespace quadrivo::hints
