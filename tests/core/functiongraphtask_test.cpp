/*
 * Checks the task of the function graph exercise from its draws to the verdict on four answer
 * boxes. Scripted draws fix a task, and the expected texts follow from its vertex, factor and
 * exponent, read differently in each mode. The checks then work on one fixed task and pass each
 * scored verdict on to a score, which shows both what is judged and what counts. Exact fractions
 * are compared as such before they become texts like 3_1/2.
 */
#include "core/functiongraphtask.h"
#include "core/random.h"
#include "core/score.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::functiongraph;

namespace {

// A task reached through the draws of "&Neu".
struct TaskCase {
    // Printed for a failing case through PrintTo; without that, GoogleTest would show the bytes of
    // the struct.
    const char *name;
    Mode mode;
    // Mirrored, y-axis column, x-axis row, stretch draws (general
    // parabolas), exponent - 2.
    std::vector<int> draws;
    // In the order of the boxes: factor, linear term and constant for a parabola, with the last
    // box empty; sign, shift, constant and exponent for a power function.
    Expected expected;
    friend void PrintTo(const TaskCase &c, std::ostream *os) { *os << c.name; }
};

class ExpectedTexts : public ::testing::TestWithParam<TaskCase> {};

TEST_P(ExpectedTexts, FollowFromTheDrawsOfNeu)
{
    const TaskCase &c = GetParam();
    ScriptedDraws script(c.draws);
    const Task task = Draw(script, c.mode);
    // A number left over means that Draw took fewer than the case lists, so the redrawn stretches
    // and the exponent are counted as well.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    EXPECT_EQ(task.expectedTexts(c.mode), c.expected);
}

// The y-axis in column c puts the vertex at x = 5 - c, the x-axis in row r at y = r - 5. A stretch
// draw d means d - 4: above zero it is the factor itself, while -2, -3 and -4 give 1/2, 1/3 and
// 1/4. So {0, 2, 4, 2, 0} has the vertex (3|-1) and the factor 1/2, and 1/2(x - 3)² - 1 becomes
// 1/2x² - 3x + 3_1/2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectedTexts,
    ::testing::Values(
        TaskCase{"NormalUp", Mode::NormalParabola, {0, 2, 4, 0}, {"", "-6", "8", ""}},
        TaskCase{"NormalDown", Mode::NormalParabola, {1, 2, 4, 0}, {"-", "6", "-10", ""}},
        TaskCase{"DemoNormalCentre", Mode::DemoNormalParabola, {1, 5, 5, 1}, {"-", "0", "0", ""}},
        TaskCase{"GeneralHalf", Mode::GeneralParabola, {0, 2, 4, 2, 0}, {"1/2", "-3", "3_1/2", ""}},
        TaskCase{"GeneralQuarterDown", Mode::GeneralParabola, {1, 4, 5, 0, 0},
                 {"-1/4", "1/2", "-1/4", ""}},
        TaskCase{"GeneralHalfLeftEdge", Mode::DemoGeneralParabola, {0, 0, 3, 2, 2},
                 {"1/2", "-5", "10_1/2", ""}},
        TaskCase{"GeneralThird", Mode::GeneralParabola, {0, 0, 7, 1, 1},
                 {"1/3", "-3_1/3", "10_1/3", ""}},
        // A stretch of 0 and of -1 is drawn again; then 3.
        TaskCase{"GeneralThreeRedrawn", Mode::GeneralParabola, {0, 5, 2, 4, 3, 7, 0},
                 {"3", "0", "-3", ""}},
        TaskCase{"GeneralFourDown", Mode::GeneralParabola, {1, 3, 1, 8, 0}, {"-4", "16", "-20", ""}},
        TaskCase{"PowerCubeDown", Mode::PowerFunction, {1, 3, 6, 1}, {"-", "-2", "1", "3"}},
        TaskCase{"ExponentialModeIsAPowerTask", Mode::DemoExponentialFunction, {0, 8, 0, 2},
                 {"", "3", "-5", "4"}}));

// A fraction and the text of its box. A mixed number carries the sign once, in front: -7/5 is
// -1_2/5, that is -(1 + 2/5).
struct CoefficientCase {
    Fraction value;
    const char *text;
    friend void PrintTo(const CoefficientCase &c, std::ostream *os) { *os << c.text; }
};

class CoefficientTexts : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(CoefficientTexts, WritesWholeNumbersFractionsAndMixedNumbers)
{
    EXPECT_EQ(CoefficientText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoefficientTexts,
    ::testing::Values(CoefficientCase{{1, 2}, "1/2"}, CoefficientCase{{-1, 2}, "-1/2"},
                      CoefficientCase{{7, 2}, "3_1/2"}, CoefficientCase{{1, 5}, "1/5"},
                      CoefficientCase{{-7, 5}, "-1_2/5"}, CoefficientCase{{3, 5}, "3/5"},
                      CoefficientCase{{14, 5}, "2_4/5"}, CoefficientCase{{-1, 4}, "-1/4"},
                      CoefficientCase{{7, 4}, "1_3/4"}, CoefficientCase{{1, 3}, "1/3"},
                      CoefficientCase{{2, 3}, "2/3"}, CoefficientCase{{4, 3}, "1_1/3"},
                      CoefficientCase{{-10, 3}, "-3_1/3"}, CoefficientCase{{31, 3}, "10_1/3"},
                      CoefficientCase{{-50, 3}, "-16_2/3"},
                      // Any denominator: eighths and tenths too.
                      CoefficientCase{{9, 8}, "1_1/8"}, CoefficientCase{{-1, 10}, "-1/10"},
                      CoefficientCase{{-6}, "-6"}, CoefficientCase{{0}, "0"}, CoefficientCase{{12}, "12"}));

TEST(FactorText, WholeFactorsPlainSmallOnesAsUnitFractions)
{
    // The whole number converts to a Fraction by itself.
    EXPECT_EQ(FactorText(4), "4");
    EXPECT_EQ(FactorText({1, 3}), "1/3");
    EXPECT_EQ(FactorText({1, 4}), "1/4");
}

// GoogleTest builds the fixture anew for each test, so the score starts from zero and changes to
// the values stay within one test.
class Checks : public ::testing::Test {
protected:
    // One set of values serves all modes: the vertex is (3|-1), and a mode takes the stretch 1/2
    // or the exponent 3 only if it uses them. It has to be declared before the task, which is
    // initialised from it.
    Task::Values values{.yAxisColumn = 2, .xAxisRow = 4, .exponent = 3, .stretch = {1, 2}};
    Task task{values}; // not mirrored
    Score score;

    // Judges the boxes and counts a scored verdict, as the session does.
    Judgement check(const Task &judged, Mode mode, const std::array<std::string, 4> &boxes)
    {
        // A scored judgement must hold a verdict, because right is dereferenced as soon as scored
        // is set.
        const Judgement out = Check(judged, {mode, boxes});
        if (out.scored)
            score.count(*out.right ? Outcome::Right : Outcome::Wrong);
        return out;
    }
    Judgement check(Mode mode, const std::array<std::string, 4> &boxes) { return check(task, mode, boxes); }
};

TEST_F(Checks, NormalParabolaRightAndWrongMoveTheScore)
{
    // (x - 3)² - 1 = x² - 6x + 8. A factor of 1 is written as an empty box.
    auto out = check(Mode::NormalParabola, {"", "-6", "8", ""});
    EXPECT_EQ(out.message, "Das Ergebnis ist richtig");
    EXPECT_FALSE(out.fill);
    // Exact texts only: a leading "1" or a blank is wrong.
    for (auto edits : {std::array<std::string, 4>{"1", "-6", "8", ""},
                       std::array<std::string, 4>{"", "-6", "8 ", ""},
                       std::array<std::string, 4>{"", "-6,0", "8", ""}}) {
        out = check(Mode::NormalParabola, edits);
        EXPECT_EQ(out.message, "Das Ergebnis ist falsch");
    }
    EXPECT_EQ(score.right, 1);
    // Wrong answers count downwards, one for each of the three edits.
    EXPECT_EQ(score.wrong, -3);
}

// The values the texts are written from: the vertex (3|-1), the factor and
// the coefficients of the mode the task is read in.
TEST_F(Checks, TheExactValuesFollowTheMode)
{
    EXPECT_EQ(task.vertex(), (ExactPoint{3, -1}));
    // The stretch of 1/2 is present in the task but plays no part in this mode.
    EXPECT_EQ(task.factor(Mode::NormalParabola), Fraction(1));
    EXPECT_EQ(task.factor(Mode::GeneralParabola), Fraction(1, 2));
    EXPECT_EQ(task.coefficients(Mode::NormalParabola), (Coefficients{1, -6, 8}));
    // The constant is 1/2 · 9 - 1 = 7/2.
    EXPECT_EQ(task.coefficients(Mode::GeneralParabola), (Coefficients{Fraction(1, 2), -3, Fraction(7, 2)}));
    // Mirroring turns the factor but not the vertex: -1/2(x - 3)² - 1 has the constant -9/2 - 1 =
    // -11/2.
    const Task mirrored({.yAxisColumn = 2, .xAxisRow = 4, .mirrored = true, .stretch = {1, 2}});
    EXPECT_EQ(mirrored.coefficients(Mode::DemoGeneralParabola), (Coefficients{Fraction(-1, 2), 3, Fraction(-11, 2)}));
    // A demonstration gives no outcome at all, neither right nor wrong, even with empty boxes.
    EXPECT_EQ(check(Mode::DemoNormalParabola, {}).outcome(), std::nullopt);
    EXPECT_EQ(check(Mode::PowerFunction, {"", "-3", "-1", "3"}).outcome(), Outcome::Right);
}

TEST_F(Checks, GeneralParabolaWrongShowsTheSolution)
{
    auto out = check(Mode::GeneralParabola, {"", "-3", "3_1/2", ""});
    // The terms are joined by a fixed plus sign, so a negative coefficient reads "+-3x".
    EXPECT_EQ(out.message, "Das Ergebnis ist falsch: y=1/2x²+-3x+3_1/2");
    out = check(Mode::GeneralParabola, {"1/2", "-3", "3_1/2", ""});
    EXPECT_EQ(out.message, "Das Ergebnis ist richtig");
    // A decimal where a mixed number is expected is not equal.
    check(Mode::GeneralParabola, {"1/2", "-3", "3,5", ""});
    EXPECT_EQ(score.right, 1);
    // The missing factor and the decimal 3,5, though equal in value to 3_1/2, each cost one.
    EXPECT_EQ(score.wrong, -2);
}

TEST_F(Checks, DemoModesFillInAndMoveNoCounter)
{
    // The braces stand for four empty boxes; the solution comes back in fill, without a message.
    auto out = check(Mode::DemoGeneralParabola, {});
    EXPECT_FALSE(out.message);
    EXPECT_EQ(out.fill, (Expected{"1/2", "-3", "3_1/2", ""}));
    out = check(Mode::DemoNormalParabola, {});
    EXPECT_EQ(out.fill, (Expected{"", "-6", "8", ""}));
    EXPECT_EQ(score.right, 0);
    EXPECT_EQ(score.wrong, 0);
}

TEST_F(Checks, PowerTasksAreJudgedOnAllFourBoxesWithoutScore)
{
    // The two demo modes are judged like the exercise here: they give a message, unlike the
    // demonstrations of parabolas.
    for (Mode mode : {Mode::PowerFunction, Mode::DemoPowerFunction, Mode::DemoExponentialFunction}) {
        EXPECT_EQ(check(mode, {"", "-3", "-1", "3"}).message, "Das Ergebnis ist richtig");
        // A wrong answer shows the function in the notation of the boxes.
        EXPECT_EQ(check(mode, {"", "-3", "-1", "2"}).message,
                  "Das Ergebnis ist falsch: y=(x+-3)³+-1");
    }
    // Three right and three wrong answers came before, and none of them was scored.
    EXPECT_EQ(score.right, 0);
    EXPECT_EQ(score.wrong, 0);
    // Changing the values does not reach the existing task, so it is built again from them below.
    values.mirrored = true;
    values.exponent = 4;
    task = Task(values);
    EXPECT_EQ(check(Mode::PowerFunction, {}).message,
              "Das Ergebnis ist falsch: y=-(x+-3)⁴+-1");
    // Before the first task the exponent is 0.
    EXPECT_EQ(check(Task(), Mode::PowerFunction, {}).message,
              "Das Ergebnis ist falsch: y=(x+-5)⁰+-5");
    // The line mode gets no verdict here.
    EXPECT_FALSE(check(Mode::Line, {}).message);
}

TEST_F(Checks, DemoSolutionOnlyInDemoModesOutsideGeneralParabolas)
{
    EXPECT_FALSE(task.demoSolution(Mode::NormalParabola));
    EXPECT_EQ(task.demoSolution(Mode::DemoNormalParabola), (Expected{"", "-6", "8", ""}));
    EXPECT_EQ(task.demoSolution(Mode::DemoPowerFunction), (Expected{"", "-3", "-1", "3"}));
    // Empty here, although Check does fill in the boxes in this mode.
    EXPECT_FALSE(task.demoSolution(Mode::DemoGeneralParabola));
}

TEST(Curve, SquareOrPowerThenMirrorThenStretch)
{
    Task::Values values{.exponent = 3, .stretch = {1, 4}};
    Task task(values);
    // The argument is measured from the vertex: the axes at column and row 0 do not shift the
    // result. Exponent and stretch are ignored as well, which leaves 2² = 4.
    EXPECT_DOUBLE_EQ(task.curveAt(2, Mode::NormalParabola), 4);
    EXPECT_DOUBLE_EQ(task.curveAt(-2, Mode::PowerFunction), -8);
    // 2² · 1/4 = 1: the square is used, not the exponent 3.
    EXPECT_DOUBLE_EQ(task.curveAt(2, Mode::GeneralParabola), 1);
    values.mirrored = true;
    task = Task(values);
    EXPECT_DOUBLE_EQ(task.curveAt(2, Mode::DemoGeneralParabola), -1);
    // The mirror applies after the power, -(2³) = -8, and the stretch has no effect.
    EXPECT_DOUBLE_EQ(task.curveAt(2, Mode::PowerFunction), -8);
}

TEST(Modes, CaptionLayoutAndDemoFlag)
{
    // Captions are C strings, so EXPECT_STREQ compares their characters where EXPECT_EQ would
    // compare addresses.
    EXPECT_STREQ(Info(Mode::NormalParabola).caption, "Normalparabeln");
    EXPECT_STREQ(Info(Mode::DemoGeneralParabola).caption, "Demo - Allgemeine Parabeln");
    // The exercise and the demo of power functions share their caption.
    EXPECT_STREQ(Info(Mode::PowerFunction).caption, Info(Mode::DemoPowerFunction).caption);
    // As the captions are equal, only this flag tells the two modes apart here.
    EXPECT_FALSE(Info(Mode::PowerFunction).isDemo);
    EXPECT_TRUE(Info(Mode::DemoPowerFunction).isDemo);
    EXPECT_EQ(Info(Mode::DemoExponentialFunction).layout, Layout::Power);
    EXPECT_EQ(Info(Mode::Line).layout, Layout::Line);
}

} // namespace
