/*
 * Feeds scripted random draws to Draw and checks the two-line task that results: its intersection
 * point S, the verdicts on typed slopes and intercepts, and the shown texts. The helper drawn()
 * does this for most tests, with line(m, c) writing the draws for one line. Many cases go through
 * both modes, because the graph mode shows S rounded to hundredths and the equation mode shows it
 * exactly. The modes also differ on equal slopes: the graph mode keeps such lines and has no point
 * to show, while the equation mode draws both lines again.
 */
#include "../lineintersection_scripts.h"
#include "core/floaterror.h"
#include "core/lineintersectiontask.h"
#include "core/random.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::lineintersection;
using namespace quadrivo::testing;

namespace {

// Builds a task from a script and fails the calling test if a draw is left over. A case must
// therefore spell out its redraws too: in the equation mode, a pair with equal slopes uses up its
// draws and needs another pair after it.
Task drawn(Mode mode, const std::vector<int> &draws)
{
    Task task;
    ScriptedDraws script(draws);
    task = Draw(script, mode);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    return task;
}

// Two lines reached through the draws of "&Neu", with what each mode shows.
struct TaskCase {
    const char *name;
    std::vector<int> draws;
    // Coordinates that are not whole get two decimals after a point and are padded to five
    // characters, as in " 0.12"; whole ones stand bare.
    const char *graphS;    // behind "S anzeigen"
    // Up to 15 significant digits with a decimal comma, so 5/3 reads 1,66666666666667.
    const char *equationS; // the exact point of the equation mode
    friend void PrintTo(const TaskCase &c, std::ostream *os) { *os << c.name; }
};

class IntersectionTexts : public ::testing::TestWithParam<TaskCase> {};

TEST_P(IntersectionTexts, FollowFromTheDrawnLines)
{
    const TaskCase &c = GetParam();
    const Task graph = drawn(Mode::FromGraphs, c.draws);
    // No answer is typed here: the point is given whether or not the entries are right.
    EXPECT_EQ(Check(graph, {}).point, c.graphS);
    const Task equations = drawn(Mode::FromEquations, c.draws);
    EXPECT_EQ(equations.equations().point, c.equationS);
}

// The graph mode puts the rounded x into the equation of the first line. In ThreeEighthsRoundUp, x
// = 3/8 becomes 0.38 and y = -4 * 0.38 + 3 = 1.48; the second line would give 4 * 0.38 = 1.52, and
// the exact y is 1.5. Swapping the two lines of a case can therefore change its graph text.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectionTexts,
    ::testing::Values(
        TaskCase{"WholePoint", line(1, 2) + line(-1, 4), "S(1|3)", "S( 1 | 3 )"},
        // y follows from the rounded x: 2 * -0.67 + 3.
        TaskCase{"Thirds", line(2, 3) + line(-1, 1), "S(-0.67| 1.66)",
                 "S( -0,666666666666667 | 1,66666666666667 )"},
        TaskCase{"EqualIntercepts", line(2, 1) + line(-3, 1), "S(0|1)", "S( 0 | 1 )"},
        // 100x = 12.5 and 37.5: halves go to the even hundredth.
        TaskCase{"EighthRoundsDown", line(-4, 1) + line(4, 0), "S( 0.12| 0.52)",
                 "S( 0,125 | 0,5 )"},
        TaskCase{"ThreeEighthsRoundUp", line(-4, 3) + line(4, 0), "S( 0.38| 1.48)",
                 "S( 0,375 | 1,5 )"},
        TaskCase{"NegativeEighth", line(4, 1) + line(-4, 0), "S(-0.12| 0.52)", "S( -0,125 | 0,5 )"},
        // The exact point, not 1.4 * -3 + 4 in floating point (-0,199999999999999).
        TaskCase{"TenthsStayExact", line(-3, 4) + line(2, -3), "S( 1.40|-0.20)", "S( 1,4 | -0,2 )"},
        // A number longer than five characters takes the room it needs.
        TaskCase{"WideY", line(-5, 4) + line(-3, -5), "S( 4.50|-18.50)", "S( 4,5 | -18,5 )"},
        TaskCase{"SeventhsExact", line(4, -5) + line(-3, 4), "S( 1.29| 0.16)",
                 "S( 1,28571428571429 | 0,142857142857143 )"}));

// The point as numbers: exactly, and as the graph mode rounds it.
TEST(GraphTask, SIsGivenAsNumbersExactAndRounded)
{
    const Task thirds = drawn(Mode::FromGraphs, line(2, 3) + line(-1, 1));
    EXPECT_EQ(thirds.exactPoint(), (ExactPoint{Fraction(-2, 3), Fraction(5, 3)}));
    const auto shown = thirds.graphPoint();
    ASSERT_TRUE(shown.has_value());
    // The value is the rounded number itself, held as hundredths: 2 * -67/100 + 3 = 166/100.
    // Rounding the exact 5/3 instead would give 167/100.
    EXPECT_EQ(shown->value, (ExactPoint{Fraction(-67, 100), Fraction(166, 100)}));
    EXPECT_EQ(shown->x, "-0.67");
    EXPECT_EQ(shown->y, " 1.66");
    const Equations e = drawn(Mode::FromEquations, line(2, 3) + line(-1, 1)).equations();
    EXPECT_EQ(e.x, "-0,666666666666667");
    EXPECT_EQ(e.y, "1,66666666666667");
    const Task parallel = drawn(Mode::FromGraphs, line(2, 1) + line(2, -3));
    // Lines of equal slope have no single common point, so both forms stay empty.
    EXPECT_FALSE(parallel.exactPoint().has_value());
    EXPECT_FALSE(parallel.graphPoint().has_value());
}

TEST(GraphTask, DrawsInterceptThenSlopeOfEachLineAndSkipsSlopeZero)
{
    Task task;
    // A draw d stands for d - 5, which gives values from -5 to 4. Here 9 gives the intercept 4,
    // the two 5s give slope 0 and are passed over, and 0 gives the slope -5. Only the slope is
    // drawn again; the intercept stays.
    ScriptedDraws script{9, 5, 5, 0, 0, 5, 5, 9};
    task = Draw(script, Mode::FromGraphs);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    // Slope and intercept share one range of 10, and the repeated draws use it too.
    EXPECT_EQ(script.ranges(), std::vector<int>(8, 10));
    // f: c = 4, m = -5; g: c = -5, m = 4.
    EXPECT_EQ(task.fStart(), (Point{-5, 29}));
    // The ends are taken at x = -5 and x = 5, here -5 * 5 + 4 = -21.
    EXPECT_EQ(task.fEnd(), (Point{5, -21}));
    EXPECT_EQ(task.gStart(), (Point{-5, -25}));
    EXPECT_EQ(task.gEnd(), (Point{5, 15}));
    EXPECT_EQ(task.lastIntercept(), -5);
}

TEST(GraphTask, ParallelAndEqualLinesAreKeptAndJudgedWithoutAPoint)
{
    // The first pair is parallel, the second is the same line twice. Both still get verdicts on
    // the typed numbers.
    for (const auto &draws : {line(2, 1) + line(2, -3), line(-1, 0) + line(-1, 0)}) {
        const Task task = drawn(Mode::FromGraphs, draws);
        const GraphCheck check = Check(task, {"2", "1", "-10/10", "0"});
        EXPECT_TRUE(check.g.has_value());
        EXPECT_EQ(check.point, EmptyPoint);
    }
}

struct SlopeCase {
    int m;
    const char *text;
    bool right;
    friend void PrintTo(const SlopeCase &c, std::ostream *os) { *os << c.m << " '" << c.text << "'"; }
};

class SlopeTexts : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(SlopeTexts, WholeOrTheQuotientOverTenAndNothingElse)
{
    const SlopeCase &c = GetParam();
    // The second slope is 2 when c.m is 1 and otherwise 1, so the two lines always cross. The text
    // under test is typed for both slopes, but only the first line's verdict is looked at.
    const Task task = drawn(Mode::FromGraphs, line(c.m, -2) + line(c.m == 1 ? 2 : 1, 0));
    const GraphCheck check = Check(task, {c.text, "-2", c.text, "0"});
    EXPECT_EQ(check.f, c.right ? "m ist richtig c ist richtig" : "m ist falsch c ist richtig");
}

// The text decides, not its value: for slope 2, "2" and "20/10" pass, while "4/2", "2/1" and "+2"
// fail although they equal 2.
INSTANTIATE_TEST_SUITE_P(Cases, SlopeTexts,
                         ::testing::Values(SlopeCase{2, "2", true}, SlopeCase{2, "20/10", true},
                                           SlopeCase{2, "2/1", false}, SlopeCase{2, "+2", false},
                                           SlopeCase{2, " 2", false}, SlopeCase{2, "2 ", false},
                                           SlopeCase{2, "4/2", false}, SlopeCase{-2, "-20/10", true},
                                           SlopeCase{-2, "-2", true}, SlopeCase{-2, "20/-10", false},
                                           SlopeCase{-5, "-50/10", true}, SlopeCase{1, "10/10", true}));

TEST(GraphTask, EachLineHasItsOwnMessageLine)
{
    const Task task = drawn(Mode::FromGraphs, line(1, 2) + line(-1, 4));
    // The answers are slope and intercept of the first line, then slope and intercept of the
    // second.
    const GraphCheck check = Check(task, {"1", "3", "x", "4"});
    EXPECT_EQ(check.f, "m ist richtig c ist falsch");
    EXPECT_EQ(check.g, "m ist falsch c ist richtig");
    // The intercept is whole only: "½" and "4/1" are wrong.
    EXPECT_EQ(Check(task, {"", "2/1", "", "½"}).f, "m ist falsch c ist falsch");
}

TEST(GraphTask, CheckBeforeTheFirstTaskAsksForOne)
{
    const Task task;
    EXPECT_FALSE(task.drawn());
    // The typed zeros get no verdict: the request takes the place of the first message, and the
    // other two results stay unset.
    const GraphCheck check = Check(task, {"0", "0", "0", "0"});
    EXPECT_EQ(check.f, "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
    EXPECT_FALSE(check.g.has_value());
    EXPECT_FALSE(check.point.has_value());
}

// A pair with equal slopes is dropped as a whole, intercepts included. The script holds twelve
// draws, and only the last four reach the task.
TEST(EquationTask, EqualSlopesAreDrawnAgainUntilTheyDiffer)
{
    // 2x + 1 and 2x - 3, then x - 1 and x + 4, then 2x + 3 and -x + 1.
    const Task task = drawn(
        Mode::FromEquations, line(2, 1) + line(2, -3) + line(1, -1) + line(1, 4) + line(2, 3) + line(-1, 1));
    const Equations e = task.equations();
    EXPECT_EQ(e.coefficients, (std::array<std::string, 4>{"2", "3", "-1", "1"}));
    EXPECT_EQ(e.point, "S( -0,666666666666667 | 1,66666666666667 )");
}

TEST(EquationTask, OnlyBothCoordinatesOpenThePoint)
{
    EXPECT_TRUE(PointEntered("1", "3"));
    // Only emptiness counts, not content: a blank or a letter is an entry as well.
    EXPECT_TRUE(PointEntered(" ", "x"));
    EXPECT_FALSE(PointEntered("1", ""));
    EXPECT_FALSE(PointEntered("", "3"));
    EXPECT_FALSE(PointEntered("", ""));
}

TEST(EquationTask, NoLinesBeforeTheFirstTask)
{
    // An undrawn task throws here, whereas Check answers it with a message.
    EXPECT_THROW(Task().equations(), FloatError);
}

// GraphCoordinate returns the text and also writes back the number that goes with it, so later
// steps use the rounded value. For 5/8, 62.5 hundredths go to the even 62, and 62/100 is left in
// the argument.
TEST(GraphCoordinateText, WholeRoundedOrTwoDecimals)
{
    const struct {
        Fraction value;
        const char *text;
        Fraction shown;
    } cases[] = {
        {Fraction(3), "3", Fraction(3)},
        {Fraction(-7), "-7", Fraction(-7)},
        {Fraction(0), "0", Fraction(0)},
        // Closer to 0 than 1/10000: shown as 0, the value itself kept.
        {Fraction(1, 20000), "0", Fraction(1, 20000)},
        {Fraction(-1, 10001), "0", Fraction(-1, 10001)},
        {Fraction(1, 10000), " 0.00", Fraction(0)},
        {Fraction(-2, 3), "-0.67", Fraction(-67, 100)},
        {Fraction(1, 2), " 0.50", Fraction(1, 2)},
        {Fraction(-1, 8), "-0.12", Fraction(-12, 100)},
        {Fraction(5, 8), " 0.62", Fraction(62, 100)},
        {Fraction(-3, 8), "-0.38", Fraction(-38, 100)},
        {Fraction(-37, 2), "-18.50", Fraction(-37, 2)},
        {Fraction(1001, 3), "333.67", Fraction(33367, 100)},
    };
    for (const auto &c : cases) {
        // A copy, because the call changes its argument and the original is needed for the failure
        // message.
        Fraction v = c.value;
        EXPECT_EQ(GraphCoordinate(v), c.text) << FractionText(c.value);
        EXPECT_EQ(v, c.shown) << FractionText(c.value);
    }
}

TEST(Modes, CaptionsAndWhetherTheGraphIsRead)
{
    EXPECT_STREQ(Info(Mode::FromGraphs).caption, "Schnittpunktberechnung aus Graphen");
    EXPECT_TRUE(Info(Mode::FromGraphs).fromGraph);
    EXPECT_STREQ(Info(Mode::FromEquations).caption, "Schnittpunktberechnung aus Funktionsgleichung");
    EXPECT_FALSE(Info(Mode::FromEquations).fromGraph);
}

} // namespace
