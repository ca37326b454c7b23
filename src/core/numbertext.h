#pragma once
// Number texts, number reading and rounding shared by every exercise.
// Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace quadrivo {

// Plain decimal integer: "-8", "0", "30".
std::string IntText(std::int64_t value);

// General decimal text of a real: at most 15 significant digits, decimal
// comma, no thousands separator, trailing zeros and a bare comma dropped
// ("-1,5", "2", "0,666666666666667"). Magnitudes from 1e-5 up to 1e15 are
// written without exponent; beyond them the form is "1,5E20" / "1E-6".
std::string FloatText(double value);

// Two decimals with a decimal point, right-aligned in five characters
// (" 1.66", "-0.67"); longer numbers take the room they need.
std::string Fixed2Text(double value);

// The sign that joins a term to an expression: "+" for zero and positive
// values, nothing for negative ones, whose own minus sign serves.
std::string PlusSign(double value);

// Reads a whole number leniently: leading blanks and one sign are allowed;
// an empty text, anything else, or a value outside 32 bits gives 0.
std::int32_t LenientInt(std::string_view text);

// Nearest integer, halves to the even neighbour; saturates at the 32-bit
// limits (and gives 0 for NaN) so that far-off pixel positions stay finite.
std::int32_t RoundHalfEven(double value);

// Cuts toward zero, saturating like RoundHalfEven.
std::int32_t TruncToInt(double value);

// True when the value is a whole number.
bool IsWhole(double value);

} // namespace quadrivo
