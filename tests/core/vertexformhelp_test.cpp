#include "core/vertexformhelp.h"

#include <gtest/gtest.h>

using namespace quadrivo::vertexformhelp;

namespace {

std::string Blanks(std::size_t n)
{
    return std::string(n, ' ');
}

TEST(VertexHelp, StartAndResetLinesDifferInStepsTwoAndThree)
{
    const auto start = StartLines();
    const auto reset = ResetLines();
    EXPECT_EQ(start[0], "f(x)=         (x²         x)+");
    EXPECT_EQ(start[1],
              Blanks(34) + "= 0\nf(x)=     (x²        x" + Blanks(17) + ")+\n" + Blanks(21) + ":2     ()²");
    EXPECT_EQ(reset[1],
              Blanks(33) + "= 0\r\nf(x)= (x²       x" + Blanks(20) + ")\r\n" + Blanks(21) + ":2     ()²");
    EXPECT_EQ(start[2], "f(x)=       ((x           )²           )");
    EXPECT_EQ(reset[2], "f(x)=       ((x           )²         )");
    EXPECT_EQ(start[3], "f(x)=      (x       )²              +");
    EXPECT_EQ(start[4], "f(x)=      (x+    )² ");
    EXPECT_EQ(reset[0], start[0]);
    EXPECT_EQ(reset[3], start[3]);
    EXPECT_EQ(reset[4], start[4]);
}

TEST(VertexHelp, LinesFromTheTypedEntries)
{
    // a = 1, d = 3, e = 5: c = 14.
    EXPECT_EQ(Step1Line("+", 14), "f(x)=        (x²          x)+14");
    EXPECT_EQ(Step2Line("  ", "", "6", "+", 14),
              Blanks(33) + "= 0\r\nf(x)=   (x²  6x" + Blanks(21) + ")+14\r\n" + Blanks(21) + ":2     ()²");
    EXPECT_EQ(Step3Line("  ", "", "+", 14), "f(x)=      ((x           )²            )+14");
    EXPECT_EQ(Step4Line("  ", "", "+3", "+", 14), "f(x)=    (x +3 )²" + Blanks(18) + "+14");
    EXPECT_EQ(Step5Line("  ", "", "+3"), "f(x)=    (x +3)²");
    // a = -2.5, d = 8, e = -10: c = -170 brings its own sign.
    EXPECT_EQ(Step1Line("", -170), "f(x)=        (x²          x)-170");
    EXPECT_EQ(Step3Line("", "-2,5", "", -170), "f(x)=   -2,5 ((x           )²            )-170");
    // c = 9,5 is written with the decimal comma.
    EXPECT_EQ(Step4Line(" ", "0,5", "+3", "+", 9.5), "f(x)=  0,5 (x +3 )²" + Blanks(18) + "+9,5");
    // Before the first task c is 0 and its sign text empty.
    EXPECT_EQ(Step1Line("", 0), "f(x)=        (x²          x)0");
}

struct CopyCase {
    std::string step5, e, result;
    friend void PrintTo(const CopyCase &c, std::ostream *os) { *os << c.result; }
};

class VertexHelpCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(VertexHelpCopy, CopiesTheStepFiveResult)
{
    EXPECT_EQ(CopiedAnswer(GetParam().step5, GetParam().e), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VertexHelpCopy,
    ::testing::Values(
        CopyCase{Step5Line("  ", "2", "+3"), "-4", "2(x+3)²-4"},
        CopyCase{ResetLines()[4], "", "(x+)²"},
        CopyCase{ResetLines()[4], "+5", "(x+)²+5"},
        CopyCase{Step5Line("", "-0,5", "+3"), "+5", "-0,5(x+3)²+5"},
        CopyCase{Step5Line("  ", "", "+ 3"), "+5", "(x+3)²+5"},
        CopyCase{Step5Line("", "-2,5", "+8"), "-10", "-2,5(x+8)²-10"},
        // Twenty bytes are kept before the blanks go: "²" counts two.
        CopyCase{Step5Line("  ", "2", "+3"), "-10,5555555555", "2(x+3)²-10,5555"},
        // A "²" that would be cut in half is left out whole.
        CopyCase{Step5Line("  ", "2,000", "+3,0000"), "-4", "2,000(x+3,0000)"},
        // Exactly twenty bytes ending in "²" keep it.
        CopyCase{Step5Line("  ", "2,00", "+3,0000"), "-4", "2,00(x+3,0000)²"}));

} // namespace
