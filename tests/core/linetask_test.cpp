/*
 * Checks the line through two given points: ExpectedTexts and Through work out slope and
 * intercept, and Check judges typed answers against them. The slope may be typed reduced or as the
 * plain quotient of the differences, but the intercept must be reduced. Two points with the same x
 * have no slope, which is an error and not a wrong answer.
 */
#include "core/floaterror.h"
#include "core/linetask.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::lines;

namespace {

struct LineCase {
    Point first, second;
    // For (2, -5) and (-4, 4) the differences are 9 and -6. The minus sign goes to the numerator,
    // giving "-9/6" unreduced and "-3/2" reduced.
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
    const Expected e = ExpectedTexts({c.first, c.second});
    EXPECT_EQ(e.slope, c.reduced);
    EXPECT_EQ(e.unreducedSlope, c.unreduced);
    EXPECT_EQ(e.intercept, c.intercept);
    // The line itself, exactly: c.first lies on it.
    const Line line = Through(c.first, c.second);
    // Fractions make this an exact test: for (1, -2) and (4, 0) it reads 2/3 * 1 - 8/3 = -2.
    EXPECT_EQ(line.m * c.first.X + line.c, Fraction(c.first.Y));
    // Both slope forms are accepted, the intercept only reduced.
    EXPECT_EQ(Check({c.first, c.second}, {c.reduced, c.intercept}).message, "m ist richtig c ist richtig");
    EXPECT_EQ(Check({c.first, c.second}, {c.unreduced, c.intercept}).message, "m ist richtig c ist richtig");
    EXPECT_TRUE(Check({c.first, c.second}, {c.unreduced, c.intercept}).right());
}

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
    const Task line{{1, -2}, {4, 0}};
    // -16/6 equals the intercept -8/3 but is not reduced. The same freedom that the slope has does
    // not apply here.
    EXPECT_EQ(Check(line, {"2/3", "-16/6"}).message, "m ist richtig c ist falsch");
    EXPECT_EQ(Check(line, {"", "-8/3"}).message, "m ist falsch c ist richtig");
    EXPECT_EQ(Check(line, {"0,666666666666667", "-2_2/3"}).message, "m ist falsch c ist falsch");
    EXPECT_EQ(Check(line, {"2/3", "-16/6"}).outcome(), Outcome::Wrong);
    // The line has slope 0 and intercept 1, yet a sign that changes nothing still makes each text
    // wrong.
    EXPECT_EQ(Check({{0, 1}, {2, 1}}, {"-0", "+1"}).message, "m ist falsch c ist falsch");
}

TEST(LineCheck, TwoPointsInOneColumnAreAFloatError)
{
    // The x difference is 0, so the slope would need a division by 0.
    EXPECT_THROW(ExpectedTexts({{0, 0}, {0, 0}}), FloatError);
    EXPECT_THROW(Through({0, 0}, {0, 0}), FloatError);
    // Even empty answers do not avoid the error, since the expected values are needed first.
    EXPECT_THROW(Check({{0, 0}, {0, 0}}, {"", ""}), FloatError);
}

} // namespace
