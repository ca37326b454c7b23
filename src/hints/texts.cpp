/*
 * Writes exact fractions as the notation a learner sees. Magnitude gives the digits without a
 * sign; Number and SignedTerm add the sign in their own ways, and Polynomial, Bracket and Squared
 * are built on these two. Exact is the exception: it writes for the algebra's parser, not for the
 * eye.
 */
#include "hints/texts.h"

#include <cstdint>

namespace quadrivo::hints {

namespace {

// Whether the denominator has no prime factors but 2 and 5: the number ends
// as a decimal.
bool EndsAsDecimal(std::int64_t den)
{
    // Needs a denominator other than 0, for which this loop would not end. 40 shrinks to 5 and
    // then to 1, so it ends as a decimal; 6 stops at 3 and does not.
    while (den % 2 == 0)
        den /= 2;
    while (den % 5 == 0)
        den /= 5;
    return den == 1;
}

std::string Magnitude(const Fraction &value, Style style)
{
    const std::int64_t num = value.num() < 0 ? -value.num() : value.num(), den = value.den();
    if (den == 1)
        return std::to_string(num);
    if (style == Style::Fraction || !EndsAsDecimal(den))
        return std::to_string(num) + "/" + std::to_string(den);
    std::string digits;
    std::int64_t rest = num % den;
    // Long division, a digit a round: 1/8 leaves the rests 2, 4 and 0 and gives "0,125". At most
    // 12 digits are written.
    while (rest != 0 && digits.size() < 12) {
        rest *= 10;
        digits += char('0' + rest / den);
        rest %= den;
    }
    return std::to_string(num / den) + "," + digits;
}

} // namespace

std::string Number(const Fraction &value, Style style)
{
    return (value.sign() < 0 ? std::string(Minus) : std::string()) + Magnitude(value, style);
}

std::string Factor(const Fraction &value, Style style)
{
    if (value == Fraction(1))
        return {};
    if (value == Fraction(-1))
        return std::string(Minus);
    return Number(value, style);
}

std::string SignedTerm(const Fraction &value, std::string_view unit, Style style, bool first)
{
    const Fraction size = value.sign() < 0 ? -value : value;
    std::string text = value.sign() < 0 ? std::string(Minus) : std::string(first ? "" : "+");
    if (!first)
        text += ' ';
    // A 1 is dropped only in front of a unit, so «+ x» loses it while Bracket still writes «(x +
    // 1)».
    if (!(unit.size() && size == Fraction(1)))
        text += Magnitude(size, style);
    text += unit;
    return text;
}

std::string Polynomial(const Fraction &a, const Fraction &b, const Fraction &c, Style style)
{
    std::string text;
    const std::pair<const Fraction *, std::string_view> terms[] = {
        {&a, "x\xC2\xB2"}, {&b, "x"}, {&c, ""}}; // x², x, the number
    for (const auto &[value, unit] : terms) {
        if (value->sign() == 0)
            continue;
        if (!text.empty())
            text += ' ';
        // As long as nothing is written yet, the term counts as the first and gets no plus: 0, 1,
        // −3 gives «x − 3».
        text += SignedTerm(*value, unit, style, text.empty());
    }
    return text.empty() ? "0" : text;
}

std::string Bracket(const Fraction &shift, Style style)
{
    if (shift.sign() == 0)
        return "x";
    return "(x " + SignedTerm(shift, "", style) + ")";
}

std::string Squared(const Fraction &value, Style style)
{
    const std::string number = Number(value, style);
    // A fraction needs the bracket as much as a minus does; without it, the square would seem to
    // belong to the denominator alone.
    return (value.sign() < 0 || !value.isWhole() ? "(" + number + ")" : number) + "\xC2\xB2";
}

std::string Exact(const Fraction &value)
{
    // Appended piece by piece: GCC 12 warns (falsely) of "(" + text.
    std::string term = "(";
    // The bracket keeps the sign and the fraction bar together when the term is set into a longer
    // formula.
    term += FractionText(value);
    term += ')';
    return term;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

} // namespace quadrivo::hints
