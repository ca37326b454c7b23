#pragma once
// Whether a typed answer is the expected one in another notation: a blank,
// "^2" for "²", "2*(x+8)" for "2(x+8)", a decimal for the expected fraction,
// "S(-8 | 3)" for "S(-8|3)". The windows judge their answers by the text;
// this tells a learner who calculated right that only the notation differs.
//
// School notation is translated into the syntax of the computer-algebra
// library GiNaC, which decides the equality: normal(a - b) == 0, exactly,
// with fractions as fractions. What the translation does not take (another
// letter, an unknown sign, an exponent beyond MaxExponent, a text longer
// than MaxLength) is simply not equal; nothing here throws. GiNaC itself
// lives in a module loaded at the first comparison (algebra/engine.h);
// where it cannot be loaded, no term can be read and nothing is equal.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivo::algebra {

// The longest text compared, in bytes, and the largest power a text may
// raise to (also through nested powers), so that no comparison grows
// beyond a few microseconds whatever is typed.
inline constexpr std::size_t MaxLength = 200;
inline constexpr int MaxExponent = 24;

// The text in GiNaC's syntax: blanks dropped; "²", "³" as powers; "½" as
// (1/2); "−", "·", "×" and ":" as -, *, * and /; the formula row's mixed
// number "3_1/2" as (3+1/2); a decimal comma or point as an exact fraction
// ("2,5" as (25/10)); implicit multiplication made explicit ("2(x+8)",
// "3x", ")("). `letters` are the unknowns it takes. nullopt for a text it
// does not take.
std::optional<std::string> GinacSyntax(std::string_view school, std::string_view letters = "x");

// An expression read once, to be compared with many: the task's right
// answer and what each typical mistake makes of it are read when the task
// is posed, a typed answer once at the check.
class Term {
public:
    // nullopt for a text GinacSyntax does not take, or that has no value
    // (a division by zero).
    static std::optional<Term> Read(std::string_view school, std::string_view letters = "x");
    ~Term();
    Term(const Term &);
    Term &operator=(const Term &);

    // The same value for every value of the unknowns.
    bool equals(const Term &other) const;

private:
    struct Value;
    explicit Term(std::unique_ptr<Value> value);
    std::unique_ptr<Value> value_;
};

// Whether both texts are expressions of the same value for every value of
// the unknowns.
bool SameExpression(std::string_view typed, std::string_view expected, std::string_view letters = "x");

// A point read once: its name and its coordinates.
struct PointTerm {
    std::string name; // "S", or empty
    Term x, y;

    // "S(-8|3)", "(−8 ; 3)": an optional name, then "(a|b)" or "(a;b)", the
    // coordinates numbers.
    static std::optional<PointTerm> Read(std::string_view text);
    // The same coordinates, and the same name unless this one has none.
    bool equals(const PointTerm &other) const;
};

// Whether both are the same point: an optional name, then "(a|b)" or
// "(a;b)", each coordinate compared as an expression of numbers.
bool SamePoint(std::string_view typed, std::string_view expected);

} // namespace quadrivo::algebra
