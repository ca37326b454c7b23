/*
 * Does exact rational arithmetic by passing computed values through one normalising step,
 * reduced(), which fixes the sign, divides out the gcd and checks the range. The operators work in
 * 128 bits, so their intermediate products cannot wrap before that check. Comparison, rounding and
 * the text functions rely on the result: lowest terms over a positive denominator.
 */
#include "core/fraction.h"

#include "core/floaterror.h"

#include <limits>

namespace quadrivo {

namespace {

// The range is symmetric: the most negative 64-bit value is refused as well, so negating a stored
// numerator cannot overflow.
constexpr __int128 Limit = std::numeric_limits<std::int64_t>::max();

__int128 abs128(__int128 v)
{
    return v < 0 ? -v : v;
}

__int128 gcd128(__int128 a, __int128 b)
{
    a = abs128(a);
    b = abs128(b);
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// |value| as decimal digits; works for every 64-bit value, the most
// negative one included.
std::string magnitudeText(std::int64_t value)
{
    // Unsigned negation is well defined even for the most negative value, whose signed negation
    // would overflow.
    const std::uint64_t m = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
    return std::to_string(m);
}

} // namespace

Fraction::Fraction(std::int64_t whole)
{
    *this = reduced(whole, 1);
}

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator)
{
    *this = reduced(numerator, denominator);
}

Fraction Fraction::reduced(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        throw FloatError();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // For numerator 0 the gcd is the denominator, so 0/6 becomes 0/1 and zero has one form, as the
    // memberwise == requires.
    const __int128 g = gcd128(numerator, denominator);
    if (g > 1) {
        numerator /= g;
        denominator /= g;
    }
    if (abs128(numerator) > Limit || denominator > Limit)
        throw FractionOverflow();
    // The fields are set directly because the two public constructors that take values call
    // reduced() themselves and would recurse without end.
    Fraction f;
    f.num_ = static_cast<std::int64_t>(numerator);
    f.den_ = static_cast<std::int64_t>(denominator);
    return f;
}

Fraction Fraction::operator-() const
{
    return reduced(-__int128{num_}, den_);
}

Fraction operator+(const Fraction &a, const Fraction &b)
{
    return Fraction::reduced(__int128{a.num_} * b.den_ + __int128{b.num_} * a.den_,
                             __int128{a.den_} * b.den_);
}

Fraction operator-(const Fraction &a, const Fraction &b)
{
    return a + (-b);
}

Fraction operator*(const Fraction &a, const Fraction &b)
{
    // Cross-reduce first so that products of large reduced values still fit.
    // Denominators are never 0, so neither divisor is.
    const __int128 g1 = gcd128(a.num_, b.den_), g2 = gcd128(b.num_, a.den_);
    return Fraction::reduced((a.num_ / g1) * (b.num_ / g2), (a.den_ / g2) * (b.den_ / g1));
}

Fraction operator/(const Fraction &a, const Fraction &b)
{
    // A zero divisor puts 0 into the denominator, so reduced() throws FloatError; a negative one
    // passes its sign to the numerator.
    return a * Fraction::reduced(b.den_, b.num_);
}

bool operator<(const Fraction &a, const Fraction &b)
{
    // Cross-multiplying preserves the order only because both denominators are positive.
    return __int128{a.num_} * b.den_ < __int128{b.num_} * a.den_;
}

std::int64_t RoundHalfEven(const Fraction &value)
{
    std::int64_t whole = value.num() / value.den();
    std::int64_t rest = value.num() % value.den();
    if (rest < 0) { // round down instead of toward zero
        whole -= 1;
        rest += value.den();
    }
    const std::int64_t above = value.den() - rest; // distance to the next whole number
    // -5/2 arrives as -3 with rest 1 and above 1; the tie at an odd number rounds up to -2.
    // Comparing with above avoids doubling rest, which could overflow.
    if (rest > above || (rest == above && whole % 2 != 0))
        whole += 1;
    return whole;
}

std::string FractionText(const Fraction &value)
{
    std::string text = value.num() < 0 ? "-" : "";
    text += magnitudeText(value.num());
    if (!value.isWhole()) {
        text += '/';
        text += magnitudeText(value.den());
    }
    return text;
}

std::string MixedText(const Fraction &value)
{
    const std::int64_t whole = value.num() / value.den(); // toward zero
    const std::int64_t rest = value.num() % value.den();
    // The sign comes from the numerator because the whole part of -1/4 is 0 and has none.
    std::string text = value.num() < 0 ? "-" : "";
    if (whole != 0 || rest == 0)
        text += magnitudeText(whole);
    if (rest != 0) {
        if (whole != 0)
            text += "_";
        text += magnitudeText(rest);
        text += '/';
        text += magnitudeText(value.den());
    }
    return text;
}

std::string QuotientText(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw FloatError();
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    std::string text = negative ? "-" : "";
    text += magnitudeText(numerator);
    text += '/';
    text += magnitudeText(denominator);
    return text;
}

} // namespace quadrivo
