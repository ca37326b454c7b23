#include "core/vertexformtask.h"

#include "core/numbertext.h"
#include "core/random.h"

#include <algorithm>

namespace quadrivo::vertexform {

std::string FStrFor(const Fraction &AV)
{
    std::string s = AV.isWhole() ? "  " : "";
    if (AV.sign() > 0) {
        s += " ";
        s.resize(std::min<std::size_t>(s.size(), 2));
    }
    if (AV == 1)
        s = "  ";
    return s;
}

Task MakeTask(const Fraction &AV, int BV, int CV)
{
    Task t;
    t.AV = AV;
    t.BV = BV;
    t.CV = CV;
    t.FStr = FStrFor(AV);
    const std::string BVStr = PlusSign(BV);
    const std::string CVStr = PlusSign(CV);

    const std::string bracket = "(x" + BVStr + IntText(BV) + ")²" + CVStr + IntText(CV);
    // Halves are exact as doubles: their texts are those of the decimals.
    const std::string AVText = FloatText(AV.toDouble());
    t.VertexForm = AV == 1 ? bracket : AVText + bracket;

    t.BP = AV * 2 * BV;
    t.CP = AV * BV * BV + CV;
    const std::string BPText = FloatText(t.BP.toDouble());
    const std::string CPText = FloatText(t.CP.toDouble());
    const std::string BPStr = PlusSign(t.BP.toDouble());
    t.CPStr = PlusSign(t.CP.toDouble());

    if (AV == 1)
        t.TaskText = "f(x)=x²" + BPStr + BPText + " x" + t.CPStr + CPText;
    else
        t.TaskText = "f(x)=" + AVText + "x²" + BPStr + BPText + "x" + t.CPStr + CPText;

    t.Vertex = "S(" + FloatText((-t.BP / (2 * AV)).toDouble()) + "|" + IntText(CV) + ")";
    return t;
}

Task DrawTask()
{
    // The stretch factor in halves from -2.5 to 2.
    const Fraction AV(NonZeroDraw(10, 5), 2);
    const int BV = NonZeroDraw(18, 9);
    const int CV = NonZeroDraw(20, 10);
    return MakeTask(AV, BV, CV);
}

std::string HalfText(int position)
{
    return FloatText(position / 2.0);
}

namespace {

bool ParabolaRight(const Task &task, int p1, int p2, int p3)
{
    // BV is small, so negating it cannot overflow; negating p2 could.
    return Fraction(p1, 2) == task.AV && p2 == -task.BV && p3 == task.CV;
}

} // namespace

std::string VertexFormVerdict(const Task &task, const std::string &typed)
{
    return typed == task.VertexForm ? "Die Scheitelpunktform ist richtig."
                                    : "Die Scheitelpunktform ist falsch.";
}

std::string VertexVerdict(const Task &task, const std::string &typed)
{
    return typed == task.Vertex ? "Der Scheitelpunkt ist richtig." : "Der Scheitelpunkt ist falsch.";
}

std::string ParabolaVerdict(const Task &task, int p1, int p2, int p3)
{
    return ParabolaRight(task, p1, p2, p3) ? "Die Parabel ist richtig." : "Die Parabel ist falsch.";
}

bool AllRight(const Task &task, const std::string &vertexForm, const std::string &vertex, int p1, int p2,
              int p3)
{
    return vertexForm == task.VertexForm && vertex == task.Vertex && ParabolaRight(task, p1, p2, p3);
}

} // namespace quadrivo::vertexform
