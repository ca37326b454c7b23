#include "core/vertexformhelp.h"

#include "core/numbertext.h"

#include <algorithm>

namespace quadrivo::vertexhelp {

namespace {

std::string B(std::size_t n)
{
    return std::string(n, ' ');
}

const std::string CRLF = "\r\n";

// The last line of step 2: where the half coefficient is squared.
std::string HalfSquareLine()
{
    return B(21) + ":2" + B(5) + "()²";
}

std::string Step1Blank()
{
    return "f(x)=" + B(9) + "(x²" + B(9) + "x)+";
}

std::string Step4Blank()
{
    return "f(x)=" + B(6) + "(x" + B(7) + ")²" + B(14) + "+";
}

std::string Step5Blank()
{
    return "f(x)=" + B(6) + "(x+" + B(4) + ")²" + B(1);
}

} // namespace

std::array<std::string, 5> StartLines()
{
    return {
        Step1Blank(),
        B(34) + "= 0\n" + "f(x)=" + B(5) + "(x²" + B(8) + "x" + B(17) + ")+\n" + HalfSquareLine(),
        "f(x)=" + B(7) + "((x" + B(11) + ")²" + B(11) + ")",
        Step4Blank(),
        Step5Blank(),
    };
}

std::array<std::string, 5> ResetLines()
{
    return {
        Step1Blank(),
        B(33) + "= 0" + CRLF + "f(x)= (x²" + B(7) + "x" + B(20) + ")" + CRLF + HalfSquareLine(),
        "f(x)=" + B(7) + "((x" + B(11) + ")²" + B(9) + ")",
        Step4Blank(),
        Step5Blank(),
    };
}

std::string Step1Line(const std::string &CPStr, double CP)
{
    return "f(x)=" + B(8) + "(x²" + B(10) + "x)" + CPStr + FloatText(CP);
}

std::string Step2Line(const std::string &FStr, const std::string &factor,
                      const std::string &coefficient, const std::string &CPStr, double CP)
{
    return B(33) + "= 0" + CRLF + "f(x)= " + FStr + factor + "(x²" + FStr + coefficient + "x"
           + B(21) + ")" + CPStr + FloatText(CP) + CRLF + HalfSquareLine();
}

std::string Step3Line(const std::string &FStr, const std::string &factor,
                      const std::string &CPStr, double CP)
{
    return "f(x)=" + B(3) + FStr + factor + " ((x" + B(11) + ")²" + B(12) + ")" + CPStr
           + FloatText(CP);
}

std::string Step4Line(const std::string &FStr, const std::string &factor, const std::string &d,
                      const std::string &CPStr, double CP)
{
    return "f(x)= " + FStr + factor + " (x " + d + " )²" + B(18) + CPStr + FloatText(CP);
}

std::string Step5Line(const std::string &FStr, const std::string &factor, const std::string &d)
{
    return "f(x)= " + FStr + factor + " (x " + d + ")²";
}

std::string Kopieren(const std::string &step5Line, const std::string &e)
{
    std::string s = step5Line.substr(std::min<std::size_t>(6, step5Line.size())) + e;
    if (s.size() > 20) {
        // Never keep the first bytes of a character without its last ones.
        std::size_t n = 20;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        s.resize(n);
    }
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

} // namespace quadrivo::vertexhelp
