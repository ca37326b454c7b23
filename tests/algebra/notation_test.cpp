// Answers in school notation against the expected texts: what a learner who
// calculated right may type, what is wrong, and what is not taken at all.

#include "algebra/notation.h"

#include <gtest/gtest.h>

#include <string>

using namespace quadrivo::algebra;

TEST(Notation, TheTranslationIntoGinacsSyntax)
{
    struct Case {
        const char *school, *ginac;
    } cases[] = {
        {"2(x+8)²+3", "2*(x+8)^(2)+3"},
        {"2 (x + 8)^2 + 3", "2*(x+8)^(2)+3"},
        {"x² − 10x", "x^(2)-10*x"},
        {"0,5x", "(05/10)*x"},
        {"½x³", "(1/2)*x^(3)"},
        {"(x+1)(x−1)", "(x+1)*(x-1)"},
        {"3·x : 4", "3*x/4"},
        {"x^(-2)", "x^(-2)"},
        {"-10_1/3", "-(10+1/3)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GinacSyntax(c.school), std::optional<std::string>(c.ginac)) << c.school;
}

TEST(Notation, RightMathsInAnotherNotationIsEqual)
{
    struct Case {
        const char *typed, *expected;
        bool same;
    } cases[] = {
        {"2(x + 8)² + 3", "2(x+8)²+3", true},
        {"2(x+8)^2+3", "2(x+8)²+3", true},
        {"2*(x+8)^2+3", "2(x+8)²+3", true},
        {"2x² + 32x + 131", "2(x+8)²+3", true},
        {"0,5", "½", true},
        {"0.75x", "3/4x", true},
        {"x² - 10x", "x² + 10x", false},   // the shift's sign
        {"2(x+8)²", "2(x+8)²+3", false},   // the constant forgotten
        {"1/(x-1)", "(x+1)/(x²-1)", true}, // a fraction cancelled
        {"-3_1/2", "-3,5", true},          // the formula row's mixed number
        {"3_1/0", "3", false},
        {"1/0", "1/0", false},             // no value at all
        {"1/(x-x)", "1", false},           // nor this
        {"", "0", false},
        {"2 5", "25", false},
        {"y+1", "x+1", false},             // another letter is not taken
    };
    for (const Case &c : cases)
        EXPECT_EQ(SameExpression(c.typed, c.expected), c.same) << c.typed << " / " << c.expected;
}

TEST(Notation, PointsWithBlanksAndOtherSeparators)
{
    EXPECT_TRUE(SamePoint("S(-8 | 3)", "S(-8|3)"));
    EXPECT_TRUE(SamePoint("S(−8;3)", "S(-8|3)"));
    EXPECT_TRUE(SamePoint("(-8|3)", "S(-8|3)"));
    EXPECT_TRUE(SamePoint("P(0,5|1)", "P(½|1)"));
    EXPECT_FALSE(SamePoint("S(3|-8)", "S(-8|3)"));
    EXPECT_FALSE(SamePoint("T(-8|3)", "S(-8|3)"));
    EXPECT_FALSE(SamePoint("S(-8|3", "S(-8|3)"));
}

// Whatever is typed ends in a verdict at once: long texts, huge powers,
// many digits, control characters and broken UTF-8 are not equal.
TEST(Notation, AnythingTypedIsAnswered)
{
    const std::string hugePower = "((((x+1)^20)^20)^20)^20";
    const std::string forty(40, '9');
    const std::string cases[] = {std::string(1 << 20, '9'), hugePower, "x^999", "x^1.5", "(x+1",
                                 "x+1)", std::string("x\x01+1"), "\xC3\x28", "\xE2\x88", forty + "+1"};
    for (const std::string &text : cases)
        EXPECT_FALSE(SameExpression(text, "x+1")) << text.substr(0, 40);
    EXPECT_TRUE(SameExpression(forty + "-" + forty + "+x", "x"));
    EXPECT_FALSE(GinacSyntax(hugePower));
    EXPECT_TRUE(GinacSyntax("(x+1)^20"));
}
