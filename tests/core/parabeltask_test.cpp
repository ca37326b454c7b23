/*
 * Parabola and power function exercises are checked from the random draws to the verdict on typed
 * answers. Neu fills a ParabelTask from the draws, Erwartet turns that state into the texts of
 * four answer boxes, and Pruefen either judges the entries against such texts or, for the demo
 * captions, hands the solution back. The caption passed to each of these calls selects the kind of
 * exercise, and it also decides whether the score moves. The Check tests set the fields directly
 * and so need no draws.
 */
#include "core/parabeltask.h"
#include "core/random.h"
#include "core/score.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::parabel;

namespace {

// A task reached through the draws of "&Neu".
struct TaskCase {
    const char *name;
    const char *caption;
    bool VI5;
    std::vector<int> draws; // R, VX, VY, F draws (general captions), EX - 2
    Expected expected;
    friend void PrintTo(const TaskCase &c, std::ostream *os) { *os << c.name; }
};

class ExpectedTexts : public ::testing::TestWithParam<TaskCase> {};

TEST_P(ExpectedTexts, FollowFromTheDrawsOfNeu)
{
    const TaskCase &c = GetParam();
    ParabelTask task;
    // Neu is not handed the script, so the script has to exist before the call and stay alive
    // until Neu returns; otherwise the listed draws would not be used.
    ScriptedDraws script(c.draws);
    task.Neu(c.caption);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    EXPECT_EQ(task.T, 1);
    EXPECT_EQ(task.Erwartet(c.VI5, c.caption), c.expected);
}

// Parabolas are expected in expanded form. In NormalUp the draws 2 and 4 put the vertex at (5 - 2,
// 4 - 5) = (3, -1), and (x - 3)² - 1 = x² - 6x + 8. General captions take a factor draw before the
// last one: less 4 it is the factor, and a negative result means one over its size, so a draw of 2
// gives -2 and thus 1/2. Power functions are not expanded: in PowerCubeDown the draws 3 and 6 give
// "-2" and "1", and the last draw plus 2 is the exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectedTexts,
    ::testing::Values(
        TaskCase{"NormalUp", Normalparabeln, true, {0, 2, 4, 0}, {"", "-6", "8", ""}},
        TaskCase{"NormalDown", Normalparabeln, true, {1, 2, 4, 0}, {"-", "6", "-10", ""}},
        TaskCase{"DemoNormalCentre", DemoNormalparabeln, true, {1, 5, 5, 1}, {"-", "0", "0", ""}},
        TaskCase{"GeneralHalf", AllgemeineParabeln, true, {0, 2, 4, 2, 0}, {"1/2", "-3", "3_1/2", ""}},
        TaskCase{"GeneralQuarterDown", AllgemeineParabeln, true, {1, 4, 5, 0, 0},
                 {"-1/4", "1/2", "-1/4", ""}},
        TaskCase{"GeneralHalfLeftEdge", DemoAllgemeineParabeln, true, {0, 0, 3, 2, 2},
                 {"1/2", "-5", "10_1/2", ""}},
        TaskCase{"GeneralThird", AllgemeineParabeln, true, {0, 0, 7, 1, 1},
                 {"1/3", "-3_1/3", "10_1/3", ""}},
        // F = 0 and F = -1 are drawn again; then F = 3.
        TaskCase{"GeneralThreeRedrawn", AllgemeineParabeln, true, {0, 5, 2, 4, 3, 7, 0},
                 {"3", "0", "-3", ""}},
        TaskCase{"GeneralFourDown", AllgemeineParabeln, true, {1, 3, 1, 8, 0}, {"-4", "16", "-20", ""}},
        TaskCase{"PowerCubeDown", Potenzfunktionen, false, {1, 3, 6, 1}, {"-", "-2", "1", "3"}},
        TaskCase{"ExponentialCaptionPower", Exponentialfunktionen, false, {0, 8, 0, 2},
                 {"", "3", "-5", "4"}}));

struct BruchCase {
    const char *in;
    const char *out;
    friend void PrintTo(const BruchCase &c, std::ostream *os) { *os << c.in << " -> " << c.out; }
};

class BruchTable : public ::testing::TestWithParam<BruchCase> {};

TEST_P(BruchTable, ConvertsTheDecimalsAfterTheLastComma)
{
    // Bruch rewrites the string in place, so it needs a modifiable copy of the case text.
    std::string t = GetParam().in;
    Bruch(t);
    EXPECT_EQ(t, GetParam().out);
}

// The sign and a whole part other than 0 are kept: -1,4 becomes -1_2/5, but -0,25 just -1/4.
// Thirds have to be recognised at several lengths, because a text with fifteen significant digits
// has fewer decimals as its whole part grows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BruchTable,
    ::testing::Values(BruchCase{"0,5", "1/2"}, BruchCase{"-0,5", "-1/2"}, BruchCase{"3,5", "3_1/2"},
                      BruchCase{"0,2", "1/5"}, BruchCase{"-1,4", "-1_2/5"}, BruchCase{"0,6", "3/5"},
                      BruchCase{"2,8", "2_4/5"}, BruchCase{"-0,25", "-1/4"},
                      BruchCase{"1,75", "1_3/4"}, BruchCase{"0,333333333333333", "1/3"},
                      BruchCase{"0,666666666666667", "2/3"}, BruchCase{"1,33333333333333", "1_1/3"},
                      BruchCase{"-3,33333333333333", "-3_1/3"},
                      BruchCase{"10,3333333333333", "10_1/3"},
                      BruchCase{"-16,6666666666667", "-16_2/3"},
                      // Digits the table does not know are kept.
                      BruchCase{"1,125", "1_125"}, BruchCase{"-0,1", "-1"},
                      BruchCase{"-6", "-6"}, BruchCase{"0", "0"}, BruchCase{"12", "12"}));

TEST(FactorText, WholeFactorsPlainSmallOnesAsUnitFractions)
{
    EXPECT_EQ(FactorText(4), "4");
    // One third has no exact double, yet the text has to come out as 1/3.
    EXPECT_EQ(FactorText(1.0 / 3.0), "1/3");
    EXPECT_EQ(FactorText(0.25), "1/4");
}

// GoogleTest builds a new fixture for each TEST_F, so task and score start afresh every time. The
// values give a curve with vertex (3, -1): x² - 6x + 8 as a normal parabola and 1/2x² - 3x + 3_1/2
// as a general one.
class Check : public ::testing::Test {
protected:
    ParabelTask task; // VX 2, VY 4, R 0, F 1/2
    Score score;
    void SetUp() override
    {
        task.VX = 2;
        task.VY = 4;
        task.F = 0.5;
        task.EX = 3;
    }
};

TEST_F(Check, NormalParabolaRightAndWrongMoveTheScore)
{
    auto out = task.Pruefen(true, Normalparabeln, {"", "-6", "8", ""}, score);
    EXPECT_EQ(out.message, "Das Ergebnis ist richtig");
    EXPECT_FALSE(out.fill);
    // Exact texts only: a leading "1" or a blank is wrong.
    for (auto edits : {std::array<std::string, 4>{"1", "-6", "8", ""},
                       std::array<std::string, 4>{"", "-6", "8 ", ""},
                       std::array<std::string, 4>{"", "-6,0", "8", ""}}) {
        out = task.Pruefen(true, Normalparabeln, edits, score);
        EXPECT_EQ(out.message, "Das Ergebnis ist falsch");
    }
    // Fehler counts downwards: the three wrong entries give -3, and they take nothing away from
    // Punkte.
    EXPECT_EQ(score.Punkte[3], 1);
    EXPECT_EQ(score.Fehler[3], -3);
}

TEST_F(Check, GeneralParabolaWrongShowsTheSolution)
{
    // An empty first box means a factor of 1, so it is right for the normal parabola above but
    // wrong here, where 1/2 is expected.
    auto out = task.Pruefen(true, AllgemeineParabeln, {"", "-3", "3_1/2", ""}, score);
    EXPECT_EQ(out.message, "Das Ergebnis ist falsch: y=1/2x²+-3x+3_1/2");
    out = task.Pruefen(true, AllgemeineParabeln, {"1/2", "-3", "3_1/2", ""}, score);
    EXPECT_EQ(out.message, "Das Ergebnis ist richtig");
    // A decimal where a mixed number is expected is not equal.
    task.Pruefen(true, AllgemeineParabeln, {"1/2", "-3", "3,5", ""}, score);
    EXPECT_EQ(score.Punkte[3], 1);
    EXPECT_EQ(score.Fehler[3], -2);
}

TEST_F(Check, DemoModesFillInAndMoveNoCounter)
{
    // Nothing is judged here: a demo caption returns the solution in fill and leaves message
    // unset, whatever the empty entries would have earned.
    auto out = task.Pruefen(true, DemoAllgemeineParabeln, {}, score);
    EXPECT_FALSE(out.message);
    EXPECT_EQ(out.fill, (Expected{"1/2", "-3", "3_1/2", ""}));
    out = task.Pruefen(true, DemoNormalparabeln, {}, score);
    EXPECT_EQ(out.fill, (Expected{"", "-6", "8", ""}));
    EXPECT_EQ(score.Punkte[3], 0);
    EXPECT_EQ(score.Fehler[3], 0);
}

TEST_F(Check, PowerTasksAreJudgedOnAllFourBoxesWithoutScore)
{
    for (const char *caption : {Potenzfunktionen, Exponentialfunktionen}) {
        // The two calls differ only in the last box, so a wrong exponent alone is enough to fail.
        EXPECT_EQ(task.Pruefen(false, caption, {"", "-3", "-1", "3"}, score).message,
                  "Das Ergebnis ist richtig");
        EXPECT_EQ(task.Pruefen(false, caption, {"", "-3", "-1", "2"}, score).message,
                  "Das Ergebnis ist falsch");
    }
    EXPECT_EQ(score.Punkte[3], 0);
    EXPECT_EQ(score.Fehler[3], 0);
    // Other captions (the line mode) get no verdict.
    EXPECT_FALSE(task.Pruefen(true, "Geraden", {}, score).message);
}

TEST_F(Check, DemoSolutionOnlyInDemoModesOutsideGeneralParabolas)
{
    // The same call yields no solution until Uebung is set. After that the power caption gets one
    // too, but the general demo caption still gets none.
    EXPECT_FALSE(task.DemoLoesung(true, DemoNormalparabeln));
    task.Uebung = true;
    EXPECT_EQ(task.DemoLoesung(true, DemoNormalparabeln), (Expected{"", "-6", "8", ""}));
    EXPECT_EQ(task.DemoLoesung(false, Potenzfunktionen), (Expected{"", "-3", "-1", "3"}));
    EXPECT_FALSE(task.DemoLoesung(true, DemoAllgemeineParabeln));
}

TEST(Kurve, SquareOrPowerThenMirrorThenStretch)
{
    ParabelTask task;
    task.EX = 3;
    task.F = 0.25;
    // The factor 0.25 has no effect for the normal parabola, 2² = 4, or for the power, (-2)³ = -8.
    // Under the general caption it is applied: 4 * 0.25 = 1.
    EXPECT_DOUBLE_EQ(task.Kurve(2, true, Normalparabeln), 4);
    EXPECT_DOUBLE_EQ(task.Kurve(-2, false, Potenzfunktionen), -8);
    EXPECT_DOUBLE_EQ(task.Kurve(2, true, AllgemeineParabeln), 1);
    task.R = 1;
    // The change above flips the sign of the result, for the square and for the power alike.
    EXPECT_DOUBLE_EQ(task.Kurve(2, true, DemoAllgemeineParabeln), -1);
    EXPECT_DOUBLE_EQ(task.Kurve(2, false, Potenzfunktionen), -8);
}

} // namespace
