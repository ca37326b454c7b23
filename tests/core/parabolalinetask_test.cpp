/*
 * Checks tasks in which a line cuts a parabola at two points, from the random draws to the
 * solution texts. Draw picks the stretch factor and the vertex; the right point S2 is one step
 * right of the vertex, and the left point S1 is found by walking left while y stays within -10 ..
 * 10. The line then follows from the two points. Scripted cases pin down single tasks and their
 * texts, and a loop over all possible tasks checks the rules that each of them must keep.
 */
#include "core/parabolalinetask.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quadrivo;
using namespace quadrivo::parabolaline;

namespace {

struct DrawCase {
    // The middle of each range stands for 0: twice a is the draw minus 3, from -3 to 2, and B and
    // C are the draw minus 7, from -7 to 6. So {4, 0, 0} gives a = 1/2 and the vertex (-7, -7).
    std::vector<int> draws; // a draw in 6 for twice a, in 14 for B and C
    Fraction stretchFactor;
    int vertexX, vertexY;
    // x is a whole number, y a fraction: {-12, {11, 2}} is the point (-12, 5.5).
    CurvePoint intersection1, intersection2;
    const char *intersection1Text, *intersection2Text, *line, *parabola;
    friend void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.line << " " << c.parabola; }
};

class ParabolaLineDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ParabolaLineDraws, ReachTaskPointsAndTexts)
{
    const DrawCase &c = GetParam();
    ScriptedDraws script(c.draws);
    const Task t = Draw(script, Mode::ParabolaLineIntersections);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    EXPECT_EQ(t.stretchFactor(), c.stretchFactor);
    EXPECT_EQ(t.vertexX(), c.vertexX);
    EXPECT_EQ(t.vertexY(), c.vertexY);
    EXPECT_EQ(t.intersection1(), c.intersection1);
    EXPECT_EQ(t.intersection2(), c.intersection2);
    const Solution s = SolutionOf(t);
    EXPECT_EQ(s.intersection1, c.intersection1Text);
    EXPECT_EQ(s.intersection2, c.intersection2Text);
    EXPECT_EQ(s.line, c.line);
    EXPECT_EQ(s.parabola, c.parabola);
}

// The line texts follow from the two points. For (-1, 10) and (2, 7) the slope is (7 - 10) / 3 =
// -1 and the intercept 10 - 1 = 9, written as -x+9. A factor of 1 is left out, as are a zero slope
// and a zero intercept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParabolaLineDraws,
    ::testing::Values(
        // S1 left of the plotted range: the walk goes from x = -8 to -12 and
        // stops at -13 (y = 11).
        DrawCase{{4, 0, 0}, {1, 2}, -7, -7, {-12, {11, 2}}, {-6, {-13, 2}}, "S1(-12|5,5)", "S2(-6|-6,5)",
                 "g(x)=-2x-18,5", "f(x)=0,5(x+7)²-7"},
        // A walk that meets y = 10 takes the point and stops there.
        DrawCase{{5, 8, 13}, 1, 1, 6, {-1, 10}, {2, 7}, "S1(-1|10)", "S2(2|7)", "g(x)=-x+9",
                 "f(x)=(x-1)²+6"},
        // And y = -10 likewise.
        DrawCase{{0, 6, 3}, {-3, 2}, -1, -4, {-3, -10}, {0, {-11, 2}}, "S1(-3|-10)", "S2(0|-5,5)",
                 "g(x)=1,5x-5,5", "f(x)=-1,5(x+1)²-4"},
        // One step only: a horizontal line.
        DrawCase{{1, 10, 0}, -1, 3, -7, {2, -8}, {4, -8}, "S1(2|-8)", "S2(4|-8)", "g(x)=-8",
                 "f(x)=-(x-3)²-7"},
        DrawCase{{0, 0, 0}, {-3, 2}, -7, -7, {-8, {-17, 2}}, {-6, {-17, 2}}, "S1(-8|-8,5)", "S2(-6|-8,5)",
                 "g(x)=-8,5", "f(x)=-1,5(x+7)²-7"},
        DrawCase{{4, 5, 11}, {1, 2}, -2, 4, {-5, {17, 2}}, {-1, {9, 2}}, "S1(-5|8,5)", "S2(-1|4,5)",
                 "g(x)=-x+3,5", "f(x)=0,5(x+2)²+4"},
        DrawCase{{0, 8, 6}, {-3, 2}, 1, -1, {-1, -7}, {2, {-5, 2}}, "S1(-1|-7)", "S2(2|-2,5)",
                 "g(x)=1,5x-5,5", "f(x)=-1,5(x-1)²-1"},
        DrawCase{{1, 3, 5}, -1, -4, -2, {-6, -6}, {-3, -3}, "S1(-6|-6)", "S2(-3|-3)", "g(x)=x",
                 "f(x)=-(x+4)²-2"},
        DrawCase{{1, 0, 1}, -1, -7, -6, {-9, -10}, {-6, -7}, "S1(-9|-10)", "S2(-6|-7)",
                 "g(x)=x-1", "f(x)=-(x+7)²-6"},
        DrawCase{{5, 0, 12}, 1, -7, 5, {-9, 9}, {-6, 6}, "S1(-9|9)", "S2(-6|6)", "g(x)=-x",
                 "f(x)=(x+7)²+5"},
        DrawCase{{1, 1, 13}, -1, -6, 6, {-10, -10}, {-5, 5}, "S1(-10|-10)", "S2(-5|5)",
                 "g(x)=3x+20", "f(x)=-(x+6)²+6"},
        DrawCase{{5, 0, 3}, 1, -7, -4, {-10, 5}, {-6, -3}, "S1(-10|5)", "S2(-6|-3)",
                 "g(x)=-2x-15", "f(x)=(x+7)²-4"},
        // Zeros are drawn again: twice a 0, 1; B 0, -7; C 0, 6.
        DrawCase{{3, 4, 7, 0, 7, 13}, {1, 2}, -7, 6, {-9, 8}, {-6, {13, 2}}, "S1(-9|8)", "S2(-6|6,5)",
                 "g(x)=-0,5x+3,5", "f(x)=0,5(x+7)²+6"}));

// A 0 is drawn again at once, before the next value: 3 then 4 for twice a, 7 then 0 for B, 7 then
// 13 for C. The repeat uses the same range as the draw it replaces.
TEST(ParabolaLineTask, DrawRangesAreSixFourteenFourteen)
{
    ScriptedDraws script{3, 4, 7, 0, 7, 13};
    Draw(script, Mode::ParabolaLineIntersections);
    EXPECT_EQ(script.ranges(), (std::vector<int>{6, 6, 14, 14, 14, 14}));
}

// Both borders belong to the plot, so y = 10 and y = -10 are still inside.
bool InPlot(const Fraction &y)
{
    return !(y < -10) && !(10 < y);
}

// Over all 845 tasks: both points lie on the parabola within -10 .. 10, S1
// left and S2 right next to the vertex, the line passes both, and 29 tasks
// put S1 left of the plotted range.
TEST(ParabolaLineTask, EveryTaskHasItsPointsOnBothCurves)
{
    int tasks = 0, leftOfPlot = 0;
    // 0 is left out because it is never kept as a draw; the same goes for both vertex coordinates
    // below. That leaves 5 * 13 * 13 = 845 tasks.
    for (int twiceA : {-3, -2, -1, 1, 2})
        for (int vertexX = -7; vertexX <= 6; ++vertexX)
            for (int vertexY = -7; vertexY <= 6; ++vertexY) {
                if (vertexX == 0 || vertexY == 0)
                    continue;
                const Fraction a(twiceA, 2);
                const Task t = MakeTask(a, vertexX, vertexY);
                ++tasks;
                // Adds 1 when the comparison holds. Only y limits the walk, so x may pass -10.
                leftOfPlot += t.intersection1().X < -10;
                EXPECT_LT(t.intersection1().X, vertexX);
                EXPECT_EQ(t.intersection2().X, vertexX + 1);
                for (const CurvePoint &p : {t.intersection1(), t.intersection2()}) {
                    EXPECT_EQ(ParabolaY(a, vertexX, vertexY, p.X), p.Y)
                        << twiceA << " " << vertexX << " " << vertexY;
                    // The first step to either side always fits: y is at least -7 - 1.5 = -8.5 and
                    // at most 6 + 1 = 7.
                    EXPECT_TRUE(InPlot(p.Y));
                    // A denominator that divides 2 is 1 or 2, so y is whole or ends in a half.
                    EXPECT_EQ(2 % p.Y.den(), 0);
                    EXPECT_EQ(p.Y, p.X * t.slope() + t.intercept());
                }
                // The next point outwards lies outside -10 .. 10.
                EXPECT_FALSE(InPlot(ParabolaY(a, vertexX, vertexY, t.intersection1().X - 1)))
                    << twiceA << " " << vertexX << " " << vertexY;
                // With S1 n steps left of the vertex the slope is a * (1 - n), a multiple of 1/2.
                // For a = 1/2 and n = 5 it is -2.
                EXPECT_EQ(2 % t.slope().den(), 0);
                EXPECT_EQ(2 % t.intercept().den(), 0);
            }
    EXPECT_EQ(tasks, 845);
    EXPECT_EQ(leftOfPlot, 29);
}

// An undrawn task still yields texts: both points are (0|0), and the line's text ends after the
// equals sign.
TEST(ParabolaLineTask, SolutionBeforeTheFirstTask)
{
    const Solution s = SolutionOf(Task{});
    EXPECT_EQ(s.intersection1, "S1(0|0)");
    EXPECT_EQ(s.intersection2, "S2(0|0)");
    EXPECT_EQ(s.line, "g(x)=");
    EXPECT_EQ(s.parabola, "f(x)=0(x-0)²+0");
}

// With a = 0 each x gives y = 3, so the walk would never leave the plotted range. It has to end by
// another rule, with the points one step to either side of the vertex.
TEST(ParabolaLineTask, FlatParabolaEndsItsWalk)
{
    CurvePoint first, second;
    FindIntersections(0, 2, 3, first, second);
    EXPECT_EQ(first, (CurvePoint{1, 3}));
    EXPECT_EQ(second, (CurvePoint{3, 3}));
}

} // namespace
