#pragma once
// The vertex-form exercise: a quadratic function a x² + b x + c is posed in
// its general form; the learner answers with the vertex form a(x + d)² + e,
// the vertex, and a parabola set with three track bars.

#include "core/fraction.h"
#include "core/random.h"

#include <string>

namespace quadrivo::vertexform {

// One task; all zero and empty before the first.
class Task {
public:
    // Stretch factor a: -5/2 .. 2 in halves, never 0.
    const Fraction &stretchFactor() const { return stretchFactor_; }
    // d in a(x + d)² + e: -9 .. 8, never 0.
    int bracketNumber() const { return bracketNumber_; }
    // e, the y of the vertex: -10 .. 9, never 0.
    int vertexY() const { return vertexY_; }
    // b of the general form, 2 a d (whole).
    const Fraction &linearCoefficient() const { return linearCoefficient_; }
    // c of the general form, a d² + e (in halves).
    const Fraction &constantTerm() const { return constantTerm_; }
    // Blanks beside the factor in the worksheet lines.
    const std::string &factorPadding() const { return factorPadding_; }
    // "+" before a c >= 0, else empty.
    const std::string &constantTermSign() const { return constantTermSign_; }
    // "f(x)=..." in the general form.
    const std::string &taskText() const { return taskText_; }
    // The expected answer without "f(x)=".
    const std::string &vertexForm() const { return vertexForm_; }
    // The expected vertex "S(x|y)".
    const std::string &vertex() const { return vertex_; }

private:
    friend Task MakeTask(const Fraction &stretchFactor, int bracketNumber, int vertexY);

    Fraction stretchFactor_;
    int bracketNumber_ = 0;
    int vertexY_ = 0;
    Fraction linearCoefficient_;
    Fraction constantTerm_;
    std::string factorPadding_;
    std::string constantTermSign_;
    std::string taskText_;
    std::string vertexForm_;
    std::string vertex_;
};

// Blanks beside the factor: two for a whole factor, one for a positive
// factor that is not whole, none for a negative one that is not whole.
std::string FactorPaddingFor(const Fraction &stretchFactor);

// The task with its texts for given a, d and e.
Task MakeTask(const Fraction &stretchFactor, int bracketNumber, int vertexY);

// Draws a, then d, then e (each redrawn while 0) and builds the task.
Task DrawTask(Draws &draws);

// The text shown beside the stretch-factor track bar: position / 2.
std::string HalfText(int position);

// Each answer on its own: the texts exactly as expected, the track bars at
// the task's parabola.
bool VertexFormRight(const Task &task, const std::string &typed);
bool VertexRight(const Task &task, const std::string &typed);
bool ParabolaRight(const Task &task, int stretchHalves, int vertexX, int vertexY);

// The three verdicts; each compares on its own.
std::string VertexFormVerdict(const Task &task, const std::string &typed);
std::string VertexVerdict(const Task &task, const std::string &typed);
// The learner's parabola: stretchHalves counts the stretch factor in
// halves, vertexX is the x of the vertex (that is -d), vertexY its y.
std::string ParabolaVerdict(const Task &task, int stretchHalves, int vertexX, int vertexY);
// Whether all three are right.
bool AllRight(const Task &task, const std::string &vertexForm, const std::string &vertex, int stretchHalves,
              int vertexX, int vertexY);

} // namespace quadrivo::vertexform
