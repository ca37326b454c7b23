#include "core/floaterror.h"
#include "core/random.h"
#include "core/inequalitiestask.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::inequalities;

namespace {

struct EquationCase {
    Point first, second;
    const char *entry;
    friend void PrintTo(const EquationCase &c, std::ostream *os)
    {
        *os << "P(" << c.first.X << "," << c.first.Y << ") Q(" << c.second.X << "," << c.second.Y << ")";
    }
};

class Equations : public ::testing::TestWithParam<EquationCase> {};

TEST_P(Equations, WrittenAsTheTableShowsThem)
{
    const EquationCase &c = GetParam();
    EXPECT_EQ(EquationText(c.first, c.second), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Equations,
    ::testing::Values(EquationCase{{0, 1}, {1, 3}, "y(x)=2*x+1"},
                      EquationCase{{-3, -2}, {2, -2}, "y(x)=0*x-2"},
                      // A zero intercept keeps its minus sign.
                      EquationCase{{1, 3}, {2, 6}, "y(x)=3*x-0"},
                      // The sign of the run, then the numerator with its own sign.
                      EquationCase{{1, 0}, {4, 1}, "y(x)=1/3*x+-1/3"},
                      EquationCase{{2, 0}, {-1, 1}, "y(x)=-1/3*x--2/3"},
                      EquationCase{{3, 1}, {1, 0}, "y(x)=1/2*x-1/2"},
                      EquationCase{{1, 1}, {3, 2}, "y(x)=1/2*x+1/2"},
                      // Neither slope nor intercept is reduced.
                      EquationCase{{0, 3}, {4, 1}, "y(x)=-2/4*x+3"},
                      EquationCase{{-3, 0}, {3, 1}, "y(x)=1/6*x+3/6"},
                      // A whole slope is a plain number, whatever the run.
                      EquationCase{{0, 0}, {2, 4}, "y(x)=2*x-0"},
                      EquationCase{{-5, 4}, {4, -5}, "y(x)=-1*x-1"},
                      EquationCase{{4, -5}, {-5, 4}, "y(x)=-1*x-1"}));

TEST(Equations, PointsInOneColumnAreAFloatError)
{
    EXPECT_THROW(EquationText({2, 1}, {2, 3}), FloatError);
}

// Draws of one "Neu" and the points they give.
struct DrawCase {
    const char *what;
    std::vector<int> draws;
    Point corner12, otherPoint1, corner23, otherPoint3;
    friend void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.what; }
};

class Draws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Draws, ComeInLineOrderAndRetryTheColumnOfTheLinesOwnFirstPoint)
{
    const DrawCase &c = GetParam();
    Task task;
    ScriptedDraws script(c.draws);
    task = Draw(script, Mode::Inequalities);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    EXPECT_EQ(script.ranges(), std::vector<int>(c.draws.size(), 10));
    EXPECT_EQ(task.corner12(), c.corner12);
    EXPECT_EQ(task.otherPoint1(), c.otherPoint1);
    EXPECT_EQ(task.corner23(), c.corner23);
    EXPECT_EQ(task.otherPoint3(), c.otherPoint3);
    // Line 1 through corner12 and otherPoint1, line 2 through corner12 and
    // corner23, line 3 through corner23 and otherPoint3.
    const Point first[] = {c.corner12, c.corner12, c.corner23},
                second[] = {c.otherPoint1, c.corner23, c.otherPoint3};
    for (int i = 0; i < Lines; ++i) {
        EXPECT_EQ(task.first(i), first[i]) << i;
        EXPECT_EQ(task.second(i), second[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Draws,
    ::testing::Values(
        DrawCase{"no retry", {5, 6, 6, 8, 4, 3, 9, 0}, {0, 1}, {1, 3}, {-1, -2}, {4, -5}},
        // otherPoint1 and corner23 retry corner12's column (corner23 may
        // share otherPoint1's); otherPoint3 retries corner23's (it may share
        // corner12's).
        DrawCase{"retries",
                 {5, 6, 5, 5, 6, 8, 5, 6, 2, 6, 5, 0},
                 {0, 1}, {1, 3}, {1, -3}, {0, -5}},
        DrawCase{"corners", {0, 9, 9, 0, 0, 9, 9, 9, 0, 0}, {-5, 4}, {4, -5}, {4, 4}, {-5, -5}}));

TEST(Draws, Corner23OnLineOneIsNotRejected)
{
    Task task;
    // corner12 (1, 0), otherPoint1 (4, 1), corner23 (-2, -1): lines 1 and 2
    // coincide, and their texts differ with the points they are built from.
    ScriptedDraws script({6, 5, 9, 6, 3, 4, 5, 5});
    task = Draw(script, Mode::Inequalities);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(EquationText(task.first(0), task.second(0)), "y(x)=1/3*x+-1/3");
    EXPECT_EQ(EquationText(task.first(1), task.second(1)), "y(x)=1/3*x-1/3");
    EXPECT_EQ(EquationText(task.first(2), task.second(2)), "y(x)=1/2*x-0");
}

TEST(Seed, HalfwayBetweenOtherPoint1AndTheMidpointOfTheCorners)
{
    // corner12, otherPoint1, corner23; otherPoint3 plays no part.
    EXPECT_EQ(Task({0, 1}, {1, 3}, {-1, -2}, {}).seed(), (MathPoint{0.25, 1.25}));
    EXPECT_EQ(Task({-5, -5}, {4, 4}, {-4, 3}, {}).seed(), (MathPoint{-0.25, 1.5}));
}

} // namespace
