/*
 * Drives the vertex form task through its public functions: fixed number sequences are fed to
 * Draw, and the values and texts that come out are compared with literals. Other cases build a
 * Task directly with MakeTask and put typed answers or slider positions to the verdict functions
 * and to Check. Texts are compared exactly, so the decimal comma, missing blanks and the omitted
 * factor 1 are part of the contract. The stretch factor is passed to the parabola verdict in
 * halves, so −5 stands for −2,5.
 */
#include "core/random.h"
#include "core/vertexformtask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::vertexform;

namespace {

struct DrawCase {
    // The numbers are offsets into the ranges: a = (n − 5) / 2, d = n − 9, e = n − 10. So 7, 12,
    // 15 gives a = 1, d = 3, e = 5.
    std::vector<int> draws;
    Fraction stretchFactor;
    int bracketNumber, vertexY;
    // The sign text is "+" for a positive constant term and empty for a negative one, which brings
    // its own minus: c = −170 is written without a further sign.
    const char *task, *vertexForm, *vertex, *constantTermSign;
    // GoogleTest finds this function by argument lookup and names a failing case by its task text
    // instead of dumping bytes.
    friend void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.task; }
};

class VertexFormDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(VertexFormDraws, ReachTaskAndExpectedTexts)
{
    const DrawCase &c = GetParam();
    ScriptedDraws script(c.draws);
    const Task t = Draw(script, Mode::VertexForm);
    // Nothing may be left over: a zero that was accepted instead of drawn again would leave a
    // number unused.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    EXPECT_EQ(t.stretchFactor(), c.stretchFactor);
    EXPECT_EQ(t.bracketNumber(), c.bracketNumber);
    EXPECT_EQ(t.vertexY(), c.vertexY);
    EXPECT_EQ(t.taskText(), c.task);
    EXPECT_EQ(t.vertexForm(), c.vertexForm);
    EXPECT_EQ(t.vertex(), c.vertex);
    EXPECT_EQ(t.constantTermSign(), c.constantTermSign);
}

// Draws: a draw in 10 for a, in 18 for d, in 20 for e; a 0 is drawn again.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexFormDraws,
    ::testing::Values(
        DrawCase{{7, 12, 15}, 1, 3, 5, "f(x)=x²+6 x+14", "(x+3)²+5", "S(-3|5)", "+"},
        DrawCase{{6, 12, 15}, Fraction(1, 2), 3, 5, "f(x)=0,5x²+3x+9,5", "0,5(x+3)²+5", "S(-3|5)", "+"},
        DrawCase{{0, 17, 0}, Fraction(-5, 2), 8, -10, "f(x)=-2,5x²-40x-170", "-2,5(x+8)²-10", "S(-8|-10)", ""},
        // Each zero is rejected and drawn again.
        DrawCase{{5, 2, 9, 7, 10, 15}, Fraction(-3, 2), -2, 5, "f(x)=-1,5x²+6x-1", "-1,5(x-2)²+5", "S(2|5)", ""},
        DrawCase{{3, 12, 6}, -1, 3, -4, "f(x)=-1x²-6x-13", "-1(x+3)²-4", "S(-3|-4)", ""},
        DrawCase{{7, 12, 6}, 1, 3, -4, "f(x)=x²+6 x+5", "(x+3)²-4", "S(-3|-4)", "+"},
        DrawCase{{9, 0, 19}, 2, -9, 9, "f(x)=2x²-36x+171", "2(x-9)²+9", "S(9|9)", "+"}));

TEST(VertexFormTask, DrawRangesAreTenEighteenTwenty)
{
    // The two 5s are zeros for a, the 9 a zero for d and the 10 a zero for e. That leaves 4, 3 and
    // 11, hence a = −1/2, d = −6, e = 1, and a repeated draw must use the same range again.
    ScriptedDraws script{5, 5, 4, 9, 3, 10, 11};
    const Task t = Draw(script, Mode::VertexForm);
    EXPECT_EQ(script.ranges(), (std::vector<int>{10, 10, 10, 18, 18, 20, 20}));
    EXPECT_EQ(t.stretchFactor(), Fraction(-1, 2));
    EXPECT_EQ(t.bracketNumber(), -6);
    EXPECT_EQ(t.vertexY(), 1);
    EXPECT_FALSE(script.faulted());
}

// The padding makes up for the width of the factor: "-2,5" with none, "0,5" with one blank and
// "-2" with two all fill four characters.
TEST(VertexFormTask, FactorPaddingByFactor)
{
    const struct {
        Fraction a;
        const char *padding;
    } table[] = {{Fraction(-5, 2), ""}, {-2, "  "},  {Fraction(-3, 2), ""}, {-1, "  "}, {Fraction(-1, 2), ""},
                 {Fraction(1, 2), " "}, {1, "  "}, {Fraction(3, 2), " "},  {2, "  "}};
    for (const auto &row : table)
        EXPECT_EQ(FactorPaddingFor(row.a), row.padding) << FractionText(row.a);
}

TEST(VertexFormTask, VertexFormIsComparedCharacterForCharacter)
{
    const Task one = MakeTask(1, 3, 5);
    EXPECT_EQ(VertexFormVerdict(one, "(x+3)²+5"), "Die Scheitelpunktform ist richtig.");
    // A factor 1 must be left out, although −1 is written in full as "-1(x+3)²-4". The empty text
    // is wrong here because the task has an answer.
    for (const char *typed : {"1(x+3)²+5", "(x+3)^2+5", "(x + 3)²+5", "f(x)=(x+3)²+5", ""})
        EXPECT_EQ(VertexFormVerdict(one, typed), "Die Scheitelpunktform ist falsch.") << typed;

    const Task half = MakeTask(Fraction(1, 2), 3, 5);
    EXPECT_EQ(VertexFormVerdict(half, "0,5(x+3)²+5"), "Die Scheitelpunktform ist richtig.");
    EXPECT_EQ(VertexFormVerdict(half, "0.5(x+3)²+5"), "Die Scheitelpunktform ist falsch.");
}

TEST(VertexFormTask, VertexIsComparedCharacterForCharacter)
{
    const Task t = MakeTask(Fraction(-5, 2), 8, -10);
    EXPECT_EQ(VertexVerdict(t, "S(-8|-10)"), "Der Scheitelpunkt ist richtig.");
    for (const char *typed : {"S(-8| -10)", "(-8|-10)", "S(-8;-10)", "s(-8|-10)"})
        EXPECT_EQ(VertexVerdict(t, typed), "Der Scheitelpunkt ist falsch.") << typed;
}

TEST(VertexFormTask, ParabolaIsJudgedByThePositionsAlone)
{
    // The positions are a in halves, then the vertex itself: a = −5/2 gives −5, and d = 8 gives x
    // = −8. Typing 8 for x is the bracket number, not the vertex.
    const Task t = MakeTask(Fraction(-5, 2), 8, -10);
    EXPECT_EQ(ParabolaVerdict(t, -5, -8, -10), "Die Parabel ist richtig.");
    EXPECT_EQ(ParabolaVerdict(t, -4, -8, -10), "Die Parabel ist falsch.");
    EXPECT_EQ(ParabolaVerdict(t, -5, 8, -10), "Die Parabel ist falsch.");
    EXPECT_EQ(ParabolaVerdict(t, -5, -8, -9), "Die Parabel ist falsch.");
    EXPECT_EQ(ParabolaVerdict(MakeTask(Fraction(1, 2), -3, 2), 1, 3, 2), "Die Parabel ist richtig.");
}

// "Prüfen" judges the three on their own; the task is right only when all are.
TEST(VertexFormTask, TheTaskIsRightWhenAllThreeAre)
{
    const Task t = MakeTask(Fraction(-5, 2), 8, -10);
    const Judgement right = Check(t, {t.vertexForm(), t.vertex(), -5, -8, -10});
    EXPECT_EQ(right.outcome, Outcome::Right);
    EXPECT_EQ(right.parabolaVerdict, "Die Parabel ist richtig.");
    // Only the x position has the wrong sign, so the two text verdicts must stay right while the
    // whole task turns wrong.
    const Judgement wrong = Check(t, {t.vertexForm(), t.vertex(), -5, 8, -10});
    EXPECT_EQ(wrong.outcome, Outcome::Wrong);
    EXPECT_TRUE(wrong.vertexFormRight && wrong.vertexRight && !wrong.parabolaRight);
    EXPECT_EQ(wrong.vertexFormVerdict, "Die Scheitelpunktform ist richtig.");
    EXPECT_EQ(wrong.parabolaVerdict, "Die Parabel ist falsch.");
}

struct PositionCase {
    int stretchHalves, vertexX, vertexY;
    const char *verdict;
    friend void PrintTo(const PositionCase &c, std::ostream *os)
    {
        *os << c.stretchHalves << ", " << c.vertexX << ", " << c.vertexY;
    }
};

class ParabolaAtTheLimits : public ::testing::TestWithParam<PositionCase> {};

// Positions anywhere in 32 bits are judged without overflow.
TEST_P(ParabolaAtTheLimits, AreJudgedWithoutOverflow)
{
    const PositionCase &c = GetParam();
    EXPECT_EQ(ParabolaVerdict(MakeTask(Fraction(-5, 2), 8, -10), c.stretchHalves, c.vertexX, c.vertexY), c.verdict);
}

// The smallest value has no positive counterpart in 32 bits, so a judgement that negated the x
// position to compare it with d would overflow on it.
constexpr int Min32 = std::numeric_limits<std::int32_t>::min();
constexpr int Max32 = std::numeric_limits<std::int32_t>::max();

// The first four rows put one position at a limit and leave the others right. The last row is the
// right answer, so a verdict that is constantly wrong cannot pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParabolaAtTheLimits,
    ::testing::Values(PositionCase{-5, Min32, -10, "Die Parabel ist falsch."},
                      PositionCase{-5, Max32, -10, "Die Parabel ist falsch."},
                      PositionCase{Min32, -8, -10, "Die Parabel ist falsch."},
                      PositionCase{-5, -8, Min32, "Die Parabel ist falsch."},
                      PositionCase{-5, -8, -10, "Die Parabel ist richtig."}));

TEST(VertexFormTask, BeforeTheFirstTaskEmptyAnswersAndZeroPositionsAreRight)
{
    // A default Task holds empty texts and zero values, so empty answers and untouched positions
    // match it exactly.
    const Task none;
    EXPECT_EQ(VertexFormVerdict(none, ""), "Die Scheitelpunktform ist richtig.");
    EXPECT_EQ(VertexVerdict(none, ""), "Der Scheitelpunkt ist richtig.");
    EXPECT_EQ(ParabolaVerdict(none, 0, 0, 0), "Die Parabel ist richtig.");
    EXPECT_EQ(none.constantTermSign(), "");
}

TEST(VertexFormTask, HalfTextOfTheStretchPosition)
{
    // The argument counts halves: −5 becomes "-2,5" with a decimal comma, while an even 4 becomes
    // "2" with no decimals.
    EXPECT_EQ(HalfText(0), "0");
    EXPECT_EQ(HalfText(-5), "-2,5");
    EXPECT_EQ(HalfText(4), "2");
}

} // namespace
