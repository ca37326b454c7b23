/*
 * Assembles the five worksheet lines as plain strings in which fixed runs of blanks hold the gaps
 * open. StartLines and ResetLines return whole sets with step 1 at index 0, while the StepNLine
 * functions each rebuild one line from the values passed in. No state is kept between calls. The
 * step-5 line is also input: CopiedAnswer cuts the answer out of it, so both must agree on its
 * prefix.
 */
#include "core/vertexformhelp.h"

#include "core/numbertext.h"

#include <algorithm>

namespace quadrivo::vertexformhelp {

namespace {

std::string Blanks(std::size_t n)
{
    return std::string(n, ' ');
}

const std::string CRLF = "\r\n";

// The last line of step 2: where the half coefficient is squared.
std::string HalfSquareLine()
{
    return Blanks(21) + ":2" + Blanks(5) + "()²";
}

std::string Step1Blank()
{
    return "f(x)=" + Blanks(9) + "(x²" + Blanks(9) + "x)+";
}

std::string Step4Blank()
{
    return "f(x)=" + Blanks(6) + "(x" + Blanks(7) + ")²" + Blanks(14) + "+";
}

std::string Step5Blank()
{
    return "f(x)=" + Blanks(6) + "(x+" + Blanks(4) + ")²" + Blanks(1);
}

} // namespace

std::array<std::string, 5> StartLines()
{
    return {
        Step1Blank(),
        Blanks(34) + "= 0\n" + "f(x)=" + Blanks(5) + "(x²" + Blanks(8) + "x" + Blanks(17) + ")+\n"
            + HalfSquareLine(),
        "f(x)=" + Blanks(7) + "((x" + Blanks(11) + ")²" + Blanks(11) + ")",
        Step4Blank(),
        Step5Blank(),
    };
}

// Steps 1, 4 and 5 equal those of StartLines; steps 2 and 3 have their own blank counts, and step
// 2 also drops the "+" after the bracket.
std::array<std::string, 5> ResetLines()
{
    return {
        Step1Blank(),
        Blanks(33) + "= 0" + CRLF + "f(x)= (x²" + Blanks(7) + "x" + Blanks(20) + ")" + CRLF
            + HalfSquareLine(),
        "f(x)=" + Blanks(7) + "((x" + Blanks(11) + ")²" + Blanks(9) + ")",
        Step4Blank(),
        Step5Blank(),
    };
}

std::string Step1Line(const std::string &signOfC, double c)
{
    return "f(x)=" + Blanks(8) + "(x²" + Blanks(10) + "x)" + signOfC + FloatText(c);
}

std::string Step2Line(const std::string &padding, const std::string &factor,
                      const std::string &coefficient, const std::string &signOfC, double c)
{
    // The padding goes in twice, before the factor and before the coefficient, so each extra blank
    // moves the x by two places.
    return Blanks(33) + "= 0" + CRLF + "f(x)= " + padding + factor + "(x²" + padding + coefficient + "x"
           + Blanks(21) + ")" + signOfC + FloatText(c) + CRLF + HalfSquareLine();
}

std::string Step3Line(const std::string &padding, const std::string &factor,
                      const std::string &signOfC, double c)
{
    return "f(x)=" + Blanks(3) + padding + factor + " ((x" + Blanks(11) + ")²" + Blanks(12) + ")" + signOfC
           + FloatText(c);
}

std::string Step4Line(const std::string &padding, const std::string &factor, const std::string &d,
                      const std::string &signOfC, double c)
{
    return "f(x)= " + padding + factor + " (x " + d + " )²" + Blanks(18) + signOfC + FloatText(c);
}

std::string Step5Line(const std::string &padding, const std::string &factor, const std::string &d)
{
    // The prefix "f(x)= " is six bytes long, the number CopiedAnswer skips; change both together.
    return "f(x)= " + padding + factor + " (x " + d + ")²";
}

std::string CopiedAnswer(const std::string &step5Line, const std::string &e)
{
    // The min keeps substr from throwing on a line shorter than six bytes; only e is left then.
    std::string s = step5Line.substr(std::min<std::size_t>(6, step5Line.size())) + e;
    if (s.size() > 20) {
        // Never keep the first bytes of a character without its last ones.
        std::size_t n = 20;
        // s[n] is the first byte to be dropped. If "²" fills bytes 19 and 20, s[20] is its
        // continuation byte, so n falls to 19 and the whole character goes.
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        s.resize(n);
    }
    // Blanks go last, so they still count toward the 20 bytes: "  2 (x +3)²+1" takes 14 and
    // becomes "2(x+3)²+1".
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

} // namespace quadrivo::vertexformhelp
