/*
 * Draws a curve-reading task, works out the texts the formula row should hold and compares the
 * boxes with them. Draw fills a Task; vertex, factor and coefficients turn its fields into exact
 * fractions, expectedTexts turns those into strings, and Check compares strings, not values, so
 * "2/4" does not pass for "1/2". The readings that depend on the mode take it as an argument and
 * ignore the stored one, so a task can be judged in a mode other than the one it was drawn in.
 */
#include "core/functiongraphtask.h"

#include "core/messages.h"
#include "core/modetable.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::functiongraph {

namespace {

constexpr ModeInfo Modes[] = {
    {Mode::NormalParabola, "Normalparabeln", Layout::Quadratic, false},
    {Mode::GeneralParabola, "Allgemeine Parabeln", Layout::Quadratic, false},
    {Mode::PowerFunction, "Potenzfunktionen", Layout::Power, false},
    {Mode::DemoNormalParabola, "Demo - Normalparabeln", Layout::Quadratic, true},
    {Mode::DemoGeneralParabola, "Demo - Allgemeine Parabeln", Layout::Quadratic, true},
    {Mode::DemoPowerFunction, "Potenzfunktionen", Layout::Power, true},
    {Mode::DemoExponentialFunction, "Exponentialfunktionen", Layout::Power, true},
    {Mode::Line, "Geraden", Layout::Line, false},
};
static_assert(OneRowPerMode(Modes));

// The raised exponent of a power task as the learner reads it: "³".
std::string Superscript(std::int32_t exponent)
{
    static const char *const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    // The digits are strings because a superscript takes several bytes in UTF-8; 12 would give
    // "¹²".
    for (const char c : IntText(exponent))
        text += c == '-' ? "⁻" : digits[c - '0'];
    return text;
}

} // namespace

const ModeInfo &Info(Mode mode)
{
    return RowOf(Modes, mode);
}

bool IsGeneralParabola(Mode mode)
{
    return mode == Mode::GeneralParabola || mode == Mode::DemoGeneralParabola;
}

std::string CoefficientText(const Fraction &value)
{
    return MixedText(value);
}

std::string FactorText(const Fraction &stretch)
{
    return FractionText(stretch);
}

Task::Task(const Values &values)
    : yAxisColumn_(values.yAxisColumn), xAxisRow_(values.xAxisRow), mirrored_(values.mirrored),
      exponent_(values.exponent), stretch_(values.stretch), mode_(values.mode)
{
}

Task Draw(Draws &draws, Mode mode)
{
    Task t;
    t.mode_ = mode;
    t.mirrored_ = draws.draw(2) == 1;
    t.yAxisColumn_ = draws.draw(9);
    t.xAxisRow_ = draws.draw(9);
    if (IsGeneralParabola(mode)) {
        std::int64_t factor;
        do {
            // Of the values -4 to 4, six survive the loop: 3 becomes the stretch 3, -3 becomes
            // 1/3. The sign only selects the reciprocal; a minus in the formula comes from
            // mirrored_ alone.
            factor = draws.draw(9) - 4;
        } while (factor == 0 || factor == 1 || factor == -1);
        t.stretch_ = factor < 0 ? Fraction(1, -factor) : Fraction(factor);
    }
    // Drawn in every mode, since a parabola task may later be read as a power function.
    t.exponent_ = draws.draw(3) + 2;
    return t;
}

ExactPoint Task::vertex() const
{
    // Column 2 and row 6 put the vertex at (3|1).
    return {Fraction(5 - yAxisColumn_), Fraction(xAxisRow_ - 5)};
}

Fraction Task::factor(Mode mode) const
{
    const Fraction sign(mirrored_ ? -1 : 1);
    return IsGeneralParabola(mode) ? sign * stretch_ : sign;
}

Coefficients Task::coefficients(Mode mode) const
{
    const Fraction a = factor(mode);
    const auto [s, e] = vertex();
    // With a = 1/2 and the vertex (3|-2), b is -3 and c is 9/2 - 2 = 5/2, which the row writes as
    // "2_1/2".
    return {a, -2 * a * s, a * s * s + e};
}

void Task::centreAxes()
{
    yAxisColumn_ = 5;
    xAxisRow_ = 5;
}

double Task::curveAt(double x, Mode mode) const
{
    // The vertex is not added here: the curve stays at the plot centre, and the drawn axis
    // positions supply the shift.
    double y;
    if (Info(mode).layout == Layout::Quadratic) {
        y = x * x;
    } else {
        y = 1;
        for (int i = 1; i <= exponent_; ++i)
            y = y * x;
    }
    if (mirrored_)
        y = -y;
    if (IsGeneralParabola(mode))
        y = y * stretch_.toDouble();
    return y;
}

Expected Task::expectedTexts(Mode mode) const
{
    Expected e;
    // Without a stretch the factor text is just "-" or empty, so a typed "1" does not match.
    if (mirrored_)
        e.factor += '-';
    const Coefficients c = coefficients(mode);
    if (IsGeneralParabola(mode)) {
        e.factor += FactorText(stretch_);
        e.middle = CoefficientText(c.b);
        e.constant = CoefficientText(c.c);
    } else if (Info(mode).layout == Layout::Power) {
        // ±(x + d)^n + k with d = −s and k = e.
        e.middle = IntText(-vertex().x.num());
        e.constant = IntText(vertex().y.num());
        e.exponent = IntText(exponent_);
    } else {
        // The factor is ±1 and the vertex whole here, so both denominators are 1 and num() loses
        // nothing: mirrored with the vertex (2|3) gives "4" and "-1".
        e.middle = IntText(c.b.num());
        e.constant = IntText(c.c.num());
    }
    return e;
}

std::optional<Expected> Task::demoSolution(Mode mode) const
{
    // A general demo gets no solution at this point; Check delivers it through fill.
    if (!Info(mode).isDemo || IsGeneralParabola(mode))
        return std::nullopt;
    return expectedTexts(mode);
}

Judgement Check(const Task &task, const Answers &answers)
{
    const Mode mode = answers.mode;
    const std::array<std::string, 4> &boxes = answers.boxes;
    const Expected e = task.expectedTexts(mode);
    const bool firstThree = boxes[0] == e.factor && boxes[1] == e.middle && boxes[2] == e.constant;
    const std::string wrong = messages::ErgebnisFalsch;
    Judgement out;
    switch (mode) {
    case Mode::DemoNormalParabola:
    case Mode::DemoGeneralParabola:
        // right stays unset, so outcome() reports nothing for a demonstration.
        out.fill = e;
        break;
    case Mode::GeneralParabola:
        out.right = firstThree;
        out.scored = true;
        if (firstThree)
            out.message = messages::ErgebnisRichtig;
        else
            out.message = wrong + ": y=" + e.factor + "x²+" + e.middle + "x+" + e.constant;
        break;
    case Mode::NormalParabola:
        out.right = firstThree;
        out.scored = true;
        out.message = firstThree ? messages::ErgebnisRichtig : wrong;
        break;
    case Mode::PowerFunction:
    case Mode::DemoPowerFunction:
    case Mode::DemoExponentialFunction:
        // Power tasks are judged on all four boxes and not scored. A
        // wrong answer is followed by the function in the row's notation.
        out.right = firstThree && boxes[3] == e.exponent;
        if (*out.right)
            out.message = messages::ErgebnisRichtig;
        else
            out.message = wrong + ": y=" + e.factor + "(x+" + e.middle + ")" + Superscript(task.exponent()) + "+"
                          + e.constant;
        break;
    // Nothing is set for lines, which leaves the message line as it is.
    case Mode::Line:
        break;
    }
    return out;
}

} // namespace quadrivo::functiongraph
