/*
 * Turns numbers into display texts, reads typed integers, and rounds doubles into the 32-bit
 * range. FloatText lets snprintf produce correctly rounded digits and then places the comma or
 * exponent itself. The two rounding functions differ only in the whole number they hand to
 * saturate, which makes the conversion to an integer well defined. Nothing here keeps state.
 */
#include "core/numbertext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace quadrivo {

std::string IntText(std::int64_t value)
{
    return std::to_string(value);
}

std::string FloatText(double value)
{
    if (std::isnan(value))
        return "Nan";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    // Also catches -0.0, which would otherwise be written with a minus sign.
    if (value == 0.0)
        return "0";

    // Fifteen significant digits, correctly rounded: d.dddddddddddddde±XX
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto e = s.find('e');
    // The exponent is read after rounding, so 9.999999999999999 arrives as 1.00000000000000e+01
    // and becomes "10".
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // Digits "5" with exponent -2 give "0," + one zero + "5" = "0,05"; "12345" with exponent 3
    // splits after four digits into "1234,5"; "3" with exponent 2 is padded to "300".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out.append("0,");
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits);
        } else {
            const auto intLen = static_cast<std::size_t>(exponent) + 1;
            out.append(digits, 0, intLen);
            if (digits.size() <= intLen) {
                out.append(intLen - digits.size(), '0');
            } else {
                out.push_back(',');
                out.append(digits, intLen);
            }
        }
    } else {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(',');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.append(std::to_string(exponent));
    }
    return out;
}

std::string Fixed2Text(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%5.2f", value);
    return buf;
}

std::string PlusSign(double value)
{
    return value >= 0 ? "+" : "";
}

std::int32_t LenientInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return 0;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps a long input from overflowing value. The limit is one
        // above the 32-bit maximum so that "-2147483648" still gets through; the same number
        // without a sign fails the range check below.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()
        || value < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(value);
}

namespace {
std::int32_t saturate(double whole)
{
    // NaN fails every comparison, so it must be caught before the limits. Casting a double outside
    // the 32-bit range would be undefined behaviour.
    if (std::isnan(whole))
        return 0;
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}
} // namespace

std::int32_t RoundHalfEven(double value)
{
    // std::nearbyint rounds in the current mode, which is to-nearest-even.
    return saturate(std::nearbyint(value));
}

std::int32_t TruncToInt(double value)
{
    return saturate(std::trunc(value));
}

bool IsWhole(double value)
{
    // The finite test is needed because infinity equals its own rounded value.
    return std::isfinite(value) && value == std::nearbyint(value);
}

} // namespace quadrivo
