#pragma once
// The pieces of school notation a hint is written with, from a task's exact
// values: numbers with the typographic minus «−», a decimal comma or a
// fraction as the window shows them, terms joined with their signs
// («2x² + 32x + 128»), brackets («(x − 8)»), squares («(−6)²»). Every
// formula a hint writes with them can be read back by algebra/notation.h,
// which the tests of the hints do to check each formula against its task.

#include "core/fraction.h"

#include <string>
#include <string_view>

namespace quadrivo::hints {

// How a window writes numbers that are not whole: «−1,5» (the vertex form)
// or «−3/2» (the function-graph window).
enum class Style { Decimal, Fraction };

inline constexpr std::string_view Minus = "\xE2\x88\x92"; // −

// A number: «−8», «−1,5», «−3/2». A decimal is written only where it ends
// (halves, quarters, fifths, tenths); other fractions stay fractions.
std::string Number(const Fraction &value, Style style);
// A factor in front of a term: nothing for 1, «−» for −1, else the number.
std::string Factor(const Fraction &value, Style style);
// «+ 32x», «− 32x», «+ x»; `unit` is what the number multiplies ("x", "x²"
// or nothing). The first term of an expression has no blank after its sign
// and no plus: «32x», «−32x».
std::string SignedTerm(const Fraction &value, std::string_view unit, Style style, bool first = false);
// a x² + b x + c with its terms joined, the zero ones left out.
std::string Polynomial(const Fraction &a, const Fraction &b, const Fraction &c, Style style);
// «(x + 8)», «(x − 8)», or «x» for 0.
std::string Bracket(const Fraction &shift, Style style);
// «8²», «(−6)²».
std::string Squared(const Fraction &value, Style style);
// A number as a term the algebra reads exactly: «(-5/2)».
std::string Exact(const Fraction &value);
// A typed text without its blanks, to tell a notation that differs only by
// them.
std::string WithoutBlanks(std::string_view text);

} // namespace quadrivo::hints
