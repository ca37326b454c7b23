#pragma once
// What every hint of every topic must be, checked on its text for a task:
// each formula in it holds (read back by the algebra), it uses only letters
// the window shows, it states no answer of a box as a result and contains
// no answer's text. The claim tests add, per topic, that the mistake a hint
// names really gives the typed answer from the task.

#include "algebra/notation.h"
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quadrivo::testing {

// What a window shows and what it asks for.
struct Screen {
    std::vector<std::string> letters; // the single letters on the window: "x", "f", "α"
    std::vector<std::string> answers; // the values the boxes ask for (numbers, as terms)
    std::vector<std::string> shown;   // numbers the window shows, which a hint may state
    std::vector<std::string> texts;   // answers of a form (a vertex form, a point) no hint may contain
};

// A number as a term the algebra reads: "(-5/2)".
inline std::string Term(const Fraction &value)
{
    return "(" + FractionText(value) + ")";
}

// The formulas of a hint: each run of formula signs with an "=", as its
// sides («2 · 8² = 128» gives "2 · 8²" and "128»).
std::vector<std::vector<std::string>> Formulas(std::string_view text);
// The letters that stand alone: «x» of «x²», «c» of «c liest», «α».
std::vector<std::string> SingleLetters(std::string_view text);

// Checks a hint's text against the window's screen; `where` names the case.
void ExpectSound(const std::string &text, const Screen &screen, const std::string &where);

// Whether a term in school notation holds x.
bool HasX(std::string_view side);

// The same value (numbers, or terms in x).
inline bool Equal(std::string_view a, std::string_view b)
{
    return algebra::SameExpression(a, b, "x");
}

} // namespace quadrivo::testing
