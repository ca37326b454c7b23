/*
 * Slope and intercept of the line through two points are checked as fraction texts, and typed
 * answers are judged against them. SlopeAndIntercept returns the reduced slope and writes the
 * unreduced slope and the intercept to its out parameters. Check goes by the spelling of an
 * answer, not by its value.
 */
#include "core/floaterror.h"
#include "core/linetask.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::lines;

namespace {

struct LineCase {
    Point first, second;
    const char *reduced, *unreduced, *intercept;
    friend void PrintTo(const LineCase &c, std::ostream *os)
    {
        *os << "P(" << c.first.X << "," << c.first.Y << ") Q(" << c.second.X << "," << c.second.Y << ")";
    }
};

class LineTexts : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTexts, SlopeReducedAndUnreducedInterceptReduced)
{
    const LineCase &c = GetParam();
    std::string unreduced, intercept;
    EXPECT_EQ(SlopeAndIntercept(c.first, c.second, unreduced, intercept), c.reduced);
    EXPECT_EQ(unreduced, c.unreduced);
    EXPECT_EQ(intercept, c.intercept);
    // Both slope forms are accepted, the intercept only reduced.
    EXPECT_EQ(Check(c.first, c.second, c.reduced, c.intercept), "m ist richtig c ist richtig");
    EXPECT_EQ(Check(c.first, c.second, c.unreduced, c.intercept), "m ist richtig c ist richtig");
}

// The unreduced slope is the y difference over the x difference with the denominator made
// positive: (2,-5) and (-4,4) give 9 over -6, written "-9/6" and reduced to "-3/2". The intercept
// is then -5 + 3/2 * 2 = -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTexts,
    ::testing::Values(LineCase{{-2, 1}, {2, 3}, "1/2", "2/4", "2"},
                      LineCase{{1, -2}, {4, 0}, "2/3", "2/3", "-8/3"},
                      LineCase{{-3, 2}, {3, -2}, "-2/3", "-4/6", "0"},
                      LineCase{{0, 1}, {2, 1}, "0", "0/2", "1"},
                      LineCase{{4, 3}, {1, 0}, "1", "3/3", "-1"},
                      LineCase{{-5, -5}, {4, 4}, "1", "9/9", "0"},
                      LineCase{{-4, 3}, {2, -1}, "-2/3", "-4/6", "1/3"},
                      LineCase{{-1, 0}, {3, 3}, "3/4", "3/4", "3/4"},
                      LineCase{{2, -5}, {-4, 4}, "-3/2", "-9/6", "-2"}));

TEST(LineCheck, EachVerdictOnItsOwn)
{
    const Point first{1, -2}, second{4, 0};
    // -16/6 equals -8/3 but is refused because it is not reduced.
    EXPECT_EQ(Check(first, second, "2/3", "-16/6"), "m ist richtig c ist falsch");
    EXPECT_EQ(Check(first, second, "", "-8/3"), "m ist falsch c ist richtig");
    EXPECT_EQ(Check(first, second, "0,666666666666667", "-2_2/3"), "m ist falsch c ist falsch");
    EXPECT_EQ(Check({0, 1}, {2, 1}, "-0", "+1"), "m ist falsch c ist falsch");
}

TEST(LineCheck, TwoPointsInOneColumnAreAFloatError)
{
    // Both points are the same, so the x difference is 0. The preset text shows that the exception
    // comes before unreduced is written.
    std::string unreduced = "keep", intercept = "keep";
    EXPECT_THROW(SlopeAndIntercept({0, 0}, {0, 0}, unreduced, intercept), FloatError);
    EXPECT_EQ(unreduced, "keep");
    EXPECT_THROW(Check({0, 0}, {0, 0}, "", ""), FloatError);
}

} // namespace
