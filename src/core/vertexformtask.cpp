/*
 * Builds a task from a, d and e and judges the learner's three answers to it. DrawTask draws the
 * numbers and hands them to MakeTask, which derives the coefficients and fixes every text once, so
 * the checks only compare against stored values. The Right functions hold the comparisons; the
 * verdict texts and AllRight call them and therefore cannot disagree.
 */
#include "core/vertexformtask.h"

#include "core/numbertext.h"
#include "core/random.h"

#include <algorithm>

namespace quadrivo::vertexform {

std::string FactorPaddingFor(const Fraction &stretchFactor)
{
    std::string s = stretchFactor.isWhole() ? "  " : "";
    if (stretchFactor.sign() > 0) {
        s += " ";
        // Caps the padding at two blanks: a factor of 2 collects three and keeps two, 3/2 keeps
        // its single one. The min means resize only ever shortens.
        s.resize(std::min<std::size_t>(s.size(), 2));
    }
    if (stretchFactor == 1)
        s = "  ";
    return s;
}

// The factor must not be 0, since the vertex is found by dividing by 2a. For a = 2, d = -3, e = 5
// this gives b = -12, c = 2·9 + 5 = 23 and the vertex (3|5).
Task MakeTask(const Fraction &stretchFactor, int bracketNumber, int vertexY)
{
    Task t;
    t.stretchFactor_ = stretchFactor;
    t.bracketNumber_ = bracketNumber;
    t.vertexY_ = vertexY;
    t.factorPadding_ = FactorPaddingFor(stretchFactor);
    // PlusSign supplies only the "+"; a negative number brings its own minus in its text.
    const std::string bracketNumberSign = PlusSign(bracketNumber);
    const std::string vertexYSign = PlusSign(vertexY);

    const std::string bracket =
        "(x" + bracketNumberSign + IntText(bracketNumber) + ")²" + vertexYSign + IntText(vertexY);
    // Halves are exact as doubles: their texts are those of the decimals.
    const std::string factorText = FloatText(stretchFactor.toDouble());
    // A factor of 1 is left unwritten, so the expected answer then starts at the bracket.
    t.vertexForm_ = stretchFactor == 1 ? bracket : factorText + bracket;

    t.linearCoefficient_ = stretchFactor * 2 * bracketNumber;
    t.constantTerm_ = stretchFactor * bracketNumber * bracketNumber + vertexY;
    const std::string linearText = FloatText(t.linearCoefficient_.toDouble());
    const std::string constantText = FloatText(t.constantTerm_.toDouble());
    const std::string linearSign = PlusSign(t.linearCoefficient_.toDouble());
    t.constantTermSign_ = PlusSign(t.constantTerm_.toDouble());

    // With factor 1 the text also has a blank between the linear coefficient and the x, which the
    // other form lacks.
    if (stretchFactor == 1)
        t.taskText_ = "f(x)=x²" + linearSign + linearText + " x" + t.constantTermSign_ + constantText;
    else
        t.taskText_ =
            "f(x)=" + factorText + "x²" + linearSign + linearText + "x" + t.constantTermSign_ + constantText;

    t.vertex_ = "S(" + FloatText((-t.linearCoefficient_ / (2 * stretchFactor)).toDouble()) + "|"
                + IntText(vertexY) + ")";
    return t;
}

Task DrawTask(Draws &draws)
{
    // The stretch factor in halves from -2.5 to 2.
    const Fraction stretchFactor(NonZeroDraw(draws, 10, 5), 2);
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order, and the same sequence of draws could give another task.
    const int bracketNumber = NonZeroDraw(draws, 18, 9);
    const int vertexY = NonZeroDraw(draws, 20, 10);
    return MakeTask(stretchFactor, bracketNumber, vertexY);
}

std::string HalfText(int position)
{
    // Dividing by 2.0 keeps the half: position 3 gives 1.5, where integer division would give 1.
    return FloatText(position / 2.0);
}

// No algebra is done: an equivalent form, an added blank or a written-out factor 1 counts as
// wrong.
bool VertexFormRight(const Task &task, const std::string &typed)
{
    return typed == task.vertexForm();
}

bool VertexRight(const Task &task, const std::string &typed)
{
    return typed == task.vertex();
}

// The vertex lies at -d, so d = 3 needs vertexX = -3; stretchHalves = 4 stands for the factor 2.
bool ParabolaRight(const Task &task, int stretchHalves, int vertexX, int vertexY)
{
    // d is small, so negating it cannot overflow; negating vertexX could.
    return Fraction(stretchHalves, 2) == task.stretchFactor() && vertexX == -task.bracketNumber()
           && vertexY == task.vertexY();
}

std::string VertexFormVerdict(const Task &task, const std::string &typed)
{
    return VertexFormRight(task, typed) ? "Die Scheitelpunktform ist richtig."
                                      : "Die Scheitelpunktform ist falsch.";
}

std::string VertexVerdict(const Task &task, const std::string &typed)
{
    return VertexRight(task, typed) ? "Der Scheitelpunkt ist richtig." : "Der Scheitelpunkt ist falsch.";
}

std::string ParabolaVerdict(const Task &task, int stretchHalves, int vertexX, int vertexY)
{
    return ParabolaRight(task, stretchHalves, vertexX, vertexY) ? "Die Parabel ist richtig."
                                                                : "Die Parabel ist falsch.";
}

bool AllRight(const Task &task, const std::string &vertexForm, const std::string &vertex, int stretchHalves,
              int vertexX, int vertexY)
{
    return VertexFormRight(task, vertexForm) && VertexRight(task, vertex)
           && ParabolaRight(task, stretchHalves, vertexX, vertexY);
}

} // namespace quadrivo::vertexform
