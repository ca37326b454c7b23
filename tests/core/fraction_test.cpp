/*
 * Pins the texts, arithmetic, errors and rounding of Fraction. A parameter table sends pairs
 * through the reduced and the mixed notation; the plain tests below it compare single results.
 * Values at the ends of the 64-bit range recur because there a result must either come out exact
 * or throw: FloatError for a zero denominator, FractionOverflow for a result that does not fit.
 */
#include "core/floaterror.h"
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace quadrivo;

namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
// Has no positive counterpart: -Min would be Max + 1, which the overflow cases with Min below rely
// on.
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// num and den are passed on unreduced and with any signs. The minus in mixed covers the whole
// text: 7/-2 gives -3_1/2, meaning -(3 + 1/2).
struct TextCase {
    std::int64_t num, den;
    const char *reduced, *mixed;
    friend void PrintTo(const TextCase &c, std::ostream *os) { *os << c.num << "/" << c.den; }
};

class FractionTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(FractionTexts, ReducedAndMixed)
{
    const TextCase &c = GetParam();
    const Fraction f(c.num, c.den);
    EXPECT_GT(f.den(), 0);
    EXPECT_EQ(FractionText(f), c.reduced);
    EXPECT_EQ(MixedText(f), c.mixed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FractionTexts,
    ::testing::Values(TextCase{0, 5, "0", "0"}, TextCase{0, -3, "0", "0"}, TextCase{6, 3, "2", "2"},
                      TextCase{7, 2, "7/2", "3_1/2"}, TextCase{-7, 2, "-7/2", "-3_1/2"},
                      TextCase{7, -2, "-7/2", "-3_1/2"}, TextCase{-7, -2, "7/2", "3_1/2"},
                      TextCase{-2, 8, "-1/4", "-1/4"}, TextCase{20, -10, "-2", "-2"},
                      TextCase{31, 3, "31/3", "10_1/3"},
                      TextCase{Max, 1, "9223372036854775807", "9223372036854775807"},
                      TextCase{Max, 2, "9223372036854775807/2", "4611686018427387903_1/2"},
                      TextCase{-Max, 3, "-9223372036854775807/3", "-3074457345618258602_1/3"},
                      TextCase{Min, 2, "-4611686018427387904", "-4611686018427387904"},
                      TextCase{1, Max, "1/9223372036854775807", "1/9223372036854775807"}));

struct QuotientCase {
    std::int64_t num, den;
    const char *text;
};

TEST(QuotientText, KeepsNumeratorAndDenominatorAsTheyStand)
{
    // Only the signs are normalised: -4/-6 becomes 4/6 without cancelling the 2, and 20/-10 moves
    // its minus to the numerator.
    for (const QuotientCase &c : {QuotientCase{-20, 10, "-20/10"}, QuotientCase{20, -10, "-20/10"},
                                  QuotientCase{-4, -6, "4/6"}, QuotientCase{2, 4, "2/4"},
                                  QuotientCase{0, 3, "0/3"}, QuotientCase{0, -3, "0/3"},
                                  QuotientCase{Min, 1, "-9223372036854775808/1"}})
        EXPECT_EQ(QuotientText(c.num, c.den), c.text) << c.text;
    EXPECT_THROW(QuotientText(1, 0), FloatError);
}

TEST(FractionArithmetic, IsExact)
{
    EXPECT_EQ(Fraction(1, 3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(Fraction(1, 3) * 9, Fraction(3));
    EXPECT_EQ(2 - Fraction(2, 3) * 3, Fraction(0));
    EXPECT_EQ(Fraction(-8, 3) / Fraction(4, -9), Fraction(6));
    EXPECT_TRUE(Fraction(-1, 3) < Fraction(-1, 4));
    EXPECT_EQ(Fraction(1, 3).toDouble(), 1.0 / 3.0);
    // Products of large reduced values are cross-reduced before they are
    // multiplied, so they need not fit on the way.
    EXPECT_EQ(Fraction(Max, 3) * Fraction(3, Max), Fraction(1));
}

TEST(FractionArithmetic, ZeroDenominatorAndOverflowAreErrors)
{
    EXPECT_THROW(Fraction(1, 0), FloatError);
    EXPECT_THROW(Fraction(3) / Fraction(0), FloatError);
    EXPECT_THROW(Fraction(Min, -1), FractionOverflow);
    EXPECT_THROW(-Fraction(Min, 1), FractionOverflow);
    EXPECT_THROW(Fraction(Max) + 1, FractionOverflow);
    EXPECT_THROW(Fraction(Max) * 2, FractionOverflow);
    // The exact result is 1/Max², whose denominator does not fit and has nothing to cancel.
    EXPECT_THROW(Fraction(1, Max) / Fraction(Max), FractionOverflow);
}

TEST(FractionRounding, NearestWholeNumberWithHalvesToEven)
{
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; -8/3 gives -3, which mere
    // truncation would miss. Max must survive exactly, which a detour through double could not do,
    // since double cannot hold 2^63 - 1.
    const std::pair<Fraction, std::int64_t> cases[] = {
        {Fraction(5, 2), 2},   {Fraction(7, 2), 4},   {Fraction(-5, 2), -2}, {Fraction(-7, 2), -4},
        {Fraction(-7, 3), -2}, {Fraction(-8, 3), -3}, {Fraction(2, 3), 1},   {Fraction(-1, 3), 0},
        {Fraction(Max), Max},  {Fraction(Min + 1), Min + 1},
    };
    for (const auto &[value, nearest] : cases)
        EXPECT_EQ(RoundHalfEven(value), nearest) << FractionText(value);
}

} // namespace
