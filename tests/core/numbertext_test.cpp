/*
 * Conversions between numbers and their texts, and from doubles to integers, are pinned down by
 * tables of edge cases. FloatText writes a decimal comma, Fixed2Text a point with two decimals,
 * and LenientInt reads whole numbers and turns other text into 0. RoundHalfEven and TruncToInt
 * bring doubles into the 32-bit range. Each table row carries an input with its expected result,
 * and the parameterised test runs once per row.
 */
#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quadrivo;

struct FloatCase {
    double value;
    const char *text;
    friend void PrintTo(const FloatCase &c, std::ostream *os) { *os << c.text; }
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, WritesGeneralDecimalText)
{
    EXPECT_EQ(FloatText(GetParam().value), GetParam().text);
}

// Fifteen significant digits are kept, which is why 4/3 has fourteen decimals and 31/3 thirteen.
// The change to exponent form shows at both ends: 1e-5 is still written out but -1e-6 is not, and
// 123456789012345 is plain while 1e15 becomes "1E15". Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatTextTest,
    ::testing::Values(FloatCase{-1.5, "-1,5"}, FloatCase{2.0, "2"}, FloatCase{0.0, "0"},
                      FloatCase{-0.0, "0"}, FloatCase{2.0 / 3.0, "0,666666666666667"},
                      FloatCase{500.0 / 120.0, "4,16666666666667"},
                      FloatCase{4.0 / 3.0, "1,33333333333333"},
                      FloatCase{1.0 / 3.0, "0,333333333333333"},
                      FloatCase{-2.5, "-2,5"}, FloatCase{9.5, "9,5"}, FloatCase{-170.0, "-170"},
                      FloatCase{10.5, "10,5"}, FloatCase{-0.25, "-0,25"}, FloatCase{1000.0, "1000"},
                      FloatCase{31.0 / 3.0, "10,3333333333333"}, FloatCase{0.0001, "0,0001"},
                      FloatCase{1e-5, "0,00001"}, FloatCase{123456789012345.0, "123456789012345"},
                      FloatCase{1e15, "1E15"}, FloatCase{-1e-6, "-1E-6"}));

TEST(NumberText, IntTextIsPlain)
{
    EXPECT_EQ(IntText(-8), "-8");
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(30), "30");
    // The smallest value has no positive counterpart in 32 bits, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(IntText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(NumberText, Fixed2TextIsRightAlignedInFive)
{
    EXPECT_EQ(Fixed2Text(-0.67), "-0.67");
    EXPECT_EQ(Fixed2Text(1.66), " 1.66");
    EXPECT_EQ(Fixed2Text(12.5), "12.50");
    // Five is a minimum width: this text needs seven characters and is not cut.
    EXPECT_EQ(Fixed2Text(-123.25), "-123.25");
}

TEST(NumberText, PlusSignJoinsNonNegativeTerms)
{
    EXPECT_EQ(PlusSign(0), "+");
    EXPECT_EQ(PlusSign(3.5), "+");
    // A negative number brings its own minus, so nothing is put in front of it.
    EXPECT_EQ(PlusSign(-1), "");
}

struct ReadCase {
    const char *text;
    std::int32_t value;
    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }
};

class LenientIntTest : public ::testing::TestWithParam<ReadCase> {};

// A result of 0 can mean the number 0 or unreadable text, and the caller cannot tell which.
// Overflow gives 0 as well: 4294967299 is 2^32 + 3 and would turn into 3 if it were simply cut to
// 32 bits.
TEST_P(LenientIntTest, ReadsWholeNumbersOrZero)
{
    EXPECT_EQ(LenientInt(GetParam().text), GetParam().value);
}

// Blanks are skipped only in front of the sign: "  -12" is read, but "3 " and "- 3" give 0. Both
// 32-bit limits are still read, and one step past either gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientIntTest,
    ::testing::Values(ReadCase{"42", 42}, ReadCase{"-7", -7}, ReadCase{"+5", 5},
                      ReadCase{"  -12", -12}, ReadCase{"007", 7}, ReadCase{"", 0},
                      ReadCase{" ", 0}, ReadCase{"-", 0}, ReadCase{"+-3", 0},
                      ReadCase{"3 ", 0}, ReadCase{"1,5", 0}, ReadCase{"abc", 0},
                      ReadCase{"- 3", 0}, ReadCase{"$1F", 0}, ReadCase{"2147483647", 2147483647},
                      ReadCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      ReadCase{"2147483648", 0}, ReadCase{"-2147483649", 0},
                      ReadCase{"99999999999999999999", 0}));

// Numbers at the edges of 32 and 64 bits: nothing wraps into range.
INSTANTIATE_TEST_SUITE_P(
    Limits, LenientIntTest,
    ::testing::Values(ReadCase{"+2147483647", 2147483647},
                      ReadCase{"  -2147483648", std::numeric_limits<std::int32_t>::min()},
                      ReadCase{"-000000000002147483648", std::numeric_limits<std::int32_t>::min()},
                      ReadCase{"0000000000000000000000042", 42}, ReadCase{"-0", 0},
                      ReadCase{"4294967299", 0}, ReadCase{"-4294967293", 0},
                      ReadCase{"9223372036854775807", 0}, ReadCase{"9223372036854775808", 0},
                      ReadCase{"-9223372036854775808", 0}, ReadCase{"18446744073709551619", 0},
                      ReadCase{"99999999999999999999999999999999999999", 0}));

struct RoundCase {
    double value;
    std::int32_t rounded;
    std::int32_t cut;
    friend void PrintTo(const RoundCase &c, std::ostream *os) { *os << c.value; }
};

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

// For -20.7 the two results are -21 and -20; 532.5 goes down to 532 and 887.5 up to 888, the even
// neighbours. Values beyond 32 bits stop at the nearer limit, so 1e12 gives 2147483647.
TEST_P(RoundingTest, HalvesGoToEvenAndCutsGoTowardZero)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().rounded);
    EXPECT_EQ(TruncToInt(GetParam().value), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundingTest,
    ::testing::Values(RoundCase{0.5, 0, 0}, RoundCase{1.5, 2, 1}, RoundCase{2.5, 2, 2},
                      RoundCase{-0.5, 0, 0}, RoundCase{-1.5, -2, -1}, RoundCase{-2.5, -2, -2},
                      RoundCase{20.3, 20, 20}, RoundCase{-20.7, -21, -20},
                      RoundCase{532.5, 532, 532}, RoundCase{887.5, 888, 887},
                      RoundCase{1e12, std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::max()},
                      RoundCase{-1e12, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::min()}));

TEST(NumberText, IsWholeSeesWholeValues)
{
    EXPECT_TRUE(IsWhole(3.0));
    EXPECT_TRUE(IsWhole(-0.0));
    EXPECT_FALSE(IsWhole(2.5));
    // Infinity equals its own floor, so a comparison of those two alone would accept it.
    EXPECT_FALSE(IsWhole(std::numeric_limits<double>::infinity()));
}
