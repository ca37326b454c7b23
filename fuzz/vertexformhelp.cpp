// The completing-the-square worksheet on any typed texts: each line keeps
// the typed texts in order, and "Kopieren" gives at most 20 bytes without
// blanks, cut only between whole characters.
//
// Line 1: the blanks beside the factor (0, 1 or 2) and the task's c (any
// double: "nan", "-inf", "1e308"). Then one line each: factor, coefficient,
// d and e as typed into the worksheet, and a step-5 line of any text.

#include "core/numbertext.h"
#include "core/vertexformhelp.h"
#include "support/fuzzinput.h"

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::vertexformhelp;

namespace {

// The pieces appear in the text in this order.
bool InOrder(const std::string &text, std::initializer_list<std::string_view> pieces)
{
    std::size_t at = 0;
    for (const std::string_view piece : pieces) {
        at = text.find(piece, at);
        if (at == std::string::npos)
            return false;
        at += piece.size();
    }
    return true;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out.push_back(c);
    return out;
}

// The longest run of whole characters from the start that fits 20 bytes.
std::string_view FirstTwentyBytes(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && end + CharLength(text, end) <= 20)
        end += CharLength(text, end);
    return text.substr(0, end);
}

void CheckCopy(const std::string &step5, const std::string &e)
{
    const std::string copied = CopiedAnswer(step5, e);
    FUZZ_CHECK(copied.size() <= 20);
    FUZZ_CHECK(copied.find(' ') == std::string::npos);
    const std::string tail = step5.substr(std::min<std::size_t>(6, step5.size())) + e;
    if (ValidUtf8(tail)) {
        FUZZ_CHECK(ValidUtf8(copied));
        FUZZ_CHECK(copied == WithoutBlanks(FirstTwentyBytes(tail)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 6);
    const auto words = Words(lines[0]);
    const std::string padding(words.empty() ? 0 : Pick(Numbers(words[0], 1)[0], 3), ' ');
    const double c = words.size() > 1 ? Real(words[1]) : 0;
    const std::string signOfC = PlusSign(c);
    const std::string &factor = lines[1], &coefficient = lines[2], &d = lines[3], &e = lines[4];

    const std::string cText = FloatText(c);
    FUZZ_CHECK(InOrder(Step1Line(signOfC, c), {"f(x)=", "(x²", "x)", signOfC, cText}));
    FUZZ_CHECK(InOrder(Step2Line(padding, factor, coefficient, signOfC, c),
                       {"= 0\r\n", "f(x)= ", padding, factor, "(x²", padding, coefficient, "x", ")",
                        signOfC, cText, "\r\n", ":2", "()²"}));
    FUZZ_CHECK(InOrder(Step3Line(padding, factor, signOfC, c),
                       {"f(x)=", padding, factor, " ((x", ")²", signOfC, cText}));
    FUZZ_CHECK(InOrder(Step4Line(padding, factor, d, signOfC, c),
                       {"f(x)= ", padding, factor, " (x ", d, " )²", signOfC, cText}));
    const std::string step5 = Step5Line(padding, factor, d);
    FUZZ_CHECK(step5.starts_with("f(x)= ") && step5.ends_with(")²"));
    FUZZ_CHECK(InOrder(step5, {"f(x)= ", padding, factor, " (x ", d, ")²"}));

    CheckCopy(step5, e);
    CheckCopy(lines[5], e);
    for (const std::string &line : ResetLines())
        CheckCopy(line, e);
    return 0;
}
