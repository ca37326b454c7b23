#include "core/floaterror.h"
#include "core/linetask.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::lines;

namespace {

struct LineCase {
    Point P, Q;
    const char *reduced, *unreduced, *intercept;
    friend void PrintTo(const LineCase &c, std::ostream *os)
    {
        *os << "P(" << c.P.X << "," << c.P.Y << ") Q(" << c.Q.X << "," << c.Q.Y << ")";
    }
};

class LineTexts : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTexts, SlopeReducedAndUnreducedInterceptReduced)
{
    const LineCase &c = GetParam();
    std::string MNGK, C;
    EXPECT_EQ(MBer(c.P, c.Q, MNGK, C), c.reduced);
    EXPECT_EQ(MNGK, c.unreduced);
    EXPECT_EQ(C, c.intercept);
    // Both slope forms are accepted, the intercept only reduced.
    EXPECT_EQ(Pruefen(c.P, c.Q, c.reduced, c.intercept), "m ist richtig c ist richtig");
    EXPECT_EQ(Pruefen(c.P, c.Q, c.unreduced, c.intercept), "m ist richtig c ist richtig");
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
    const Point P{1, -2}, Q{4, 0};
    EXPECT_EQ(Pruefen(P, Q, "2/3", "-16/6"), "m ist richtig c ist falsch");
    EXPECT_EQ(Pruefen(P, Q, "", "-8/3"), "m ist falsch c ist richtig");
    EXPECT_EQ(Pruefen(P, Q, "0,666666666666667", "-2_2/3"), "m ist falsch c ist falsch");
    EXPECT_EQ(Pruefen({0, 1}, {2, 1}, "-0", "+1"), "m ist falsch c ist falsch");
}

TEST(LineCheck, TwoPointsInOneColumnAreAFloatError)
{
    std::string MNGK = "keep", C = "keep";
    EXPECT_THROW(MBer({0, 0}, {0, 0}, MNGK, C), FloatError);
    EXPECT_EQ(MNGK, "keep");
    EXPECT_THROW(Pruefen({0, 0}, {0, 0}, "", ""), FloatError);
}

} // namespace
