// Exact fractions at any 64-bit numerator and denominator: reduced with a
// positive denominator or an error (never a wrapped value), texts that read
// back to the same value, and arithmetic that is exact where it succeeds.
//
// Line 1: four whole numbers a, b, c, d for the fractions a/b and c/d.

#include "core/floaterror.h"
#include "core/fraction.h"
#include "support/fuzzinput.h"

#include <numeric>
#include <optional>

using namespace quadrivo;
using namespace quadrivo::fuzz;

namespace {

// Reads "-n", "n/d", "-w_n/d" back; the inverse of FractionText and
// MixedText for what they write.
__int128 Read(std::string_view text, __int128 &den)
{
    bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    auto number = [](std::string_view digits) {
        __int128 v = 0;
        for (char c : digits)
            v = v * 10 + (c - '0');
        return v;
    };
    __int128 whole = 0, num = 0;
    den = 1;
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        whole = number(text);
    } else {
        const auto bar = text.find('_');
        if (bar != std::string_view::npos) {
            whole = number(text.substr(0, bar));
            text.remove_prefix(bar + 1);
        }
        const auto s = text.find('/');
        num = number(text.substr(0, s));
        den = number(text.substr(s + 1));
    }
    const __int128 value = whole * den + num;
    return negative ? -value : value;
}

std::optional<Fraction> Make(std::int64_t n, std::int64_t d)
{
    try {
        return Fraction(n, d);
    } catch (const FloatError &) {
        FUZZ_CHECK(d == 0);
    } catch (const FractionOverflow &) {
        // Only a value that needs the 64th bit: n / d reduced to 2^63.
        FUZZ_CHECK(n == INT64_MIN || d == INT64_MIN);
    }
    return std::nullopt;
}

void CheckTexts(const Fraction &f)
{
    FUZZ_CHECK(f.den() > 0);
    FUZZ_CHECK(std::gcd(f.num(), f.den()) == 1 || f.num() == 0);
    for (const std::string &text : {FractionText(f), MixedText(f)}) {
        __int128 den = 0;
        const __int128 num = Read(text, den);
        FUZZ_CHECK(den == f.den() && num == f.num());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 1);
    const auto n = Numbers(lines[0], 4);
    const auto a = Make(n[0], n[1]);
    const auto b = Make(n[2], n[3]);
    if (a)
        CheckTexts(*a);
    if (b)
        CheckTexts(*b);
    if (n[1] != 0) {
        const std::string q = QuotientText(n[0], n[1]);
        FUZZ_CHECK(q.find('/') != std::string::npos);
    }
    if (!a || !b)
        return 0;
    // Where a result fits, it is exact: (a + b) - b == a and (a * b) / b == a.
    try {
        const Fraction sum = *a + *b;
        CheckTexts(sum);
        FUZZ_CHECK(sum - *b == *a);
    } catch (const FractionOverflow &) {
    }
    try {
        if (b->sign() != 0) {
            const Fraction product = *a * *b;
            CheckTexts(product);
            FUZZ_CHECK(product / *b == *a);
        }
    } catch (const FractionOverflow &) {
    }
    FUZZ_CHECK((*a < *b) + (*b < *a) + (*a == *b) == 1);
    return 0;
}
