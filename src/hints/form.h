#pragma once
// The form of a typed term, read from its school notation: whether it is
// written as a vertex form a(x + d)² + e, in any spelling (blanks, "^2" for
// "²", a decimal comma, the factor before or after the bracket, the number
// before the bracket: «3 + 2(x+8)^2», «(8 + x)²·2 + 3», «x²» for d = 0) and
// not as an expanded or factored form («2x² + 32x + 131», «2(x+5)(x+11)»).

#include <string_view>

namespace quadrivo::hints {

// Exactly one term holds x, and there x stands only once, with the factor
// 1 or −1, in a bracket squared that the term multiplies by numbers.
bool HasVertexForm(std::string_view typed);

} // namespace quadrivo::hints
