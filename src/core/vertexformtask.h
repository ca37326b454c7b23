#pragma once
// The vertex-form exercise: a quadratic function a x² + b x + c is posed in
// its general form; the learner answers with the vertex form a(x + d)² + e,
// the vertex, and a parabola set with three track bars.

#include "core/fraction.h"

#include <string>

namespace quadrivo::vertexform {

struct Task {
    Fraction AV;       // stretch factor a: -5/2 .. 2 in halves, never 0
    int BV = 0;        // d in a(x + d)² + e: -9 .. 8, never 0
    int CV = 0;        // e: -10 .. 9, never 0
    Fraction BP;       // b of the general form, 2 a d (whole)
    Fraction CP;       // c of the general form, a d² + e (in halves)
    std::string FStr;  // blanks beside the factor in the worksheet lines
    std::string CPStr; // "+" before a c >= 0, else empty
    std::string TaskText;   // "f(x)=..." in the general form
    std::string VertexForm; // the expected answer without "f(x)="
    std::string Vertex;     // the expected vertex "S(x|y)"
};

// Blanks beside the factor: two for a whole factor, one for a positive
// factor that is not whole, none for a negative one that is not whole.
std::string FStrFor(const Fraction &AV);

// The task with its texts for given a, d and e.
Task MakeTask(const Fraction &AV, int BV, int CV);

// Draws a, then d, then e (each redrawn while 0) and builds the task.
Task DrawTask();

// The text shown beside the stretch-factor track bar: position / 2.
std::string HalfText(int position);

// The three verdicts; each compares on its own.
std::string VertexFormVerdict(const Task &task, const std::string &typed);
std::string VertexVerdict(const Task &task, const std::string &typed);
// p1 counts the stretch factor in halves, p2 is the x of the vertex
// (that is -d), p3 its y.
std::string ParabolaVerdict(const Task &task, int p1, int p2, int p3);
// Whether all three are right.
bool AllRight(const Task &task, const std::string &vertexForm, const std::string &vertex, int p1, int p2,
              int p3);

} // namespace quadrivo::vertexform
