// The quadratic drill x² ± 2a·x + a² = b², shown as «x² - 6x + 9 = 25»:
// the left side is (x − s)² with s the x where the square is 0, so the
// solutions are s − b (x₁) and s + b (x₂).

#include "hints/texts.h"
#include "hints/topics.h"

namespace quadrivo::hints {

namespace {

constexpr Style Shown = Style::Fraction;

bool Empty(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Whether a typed box holds a number's value.
bool Is(std::string_view typed, std::int64_t value)
{
    return Same(typed, std::to_string(value), Compare::Number);
}

// The two boxes hold the two numbers, in either order.
bool Both(std::string_view x1, std::string_view x2, std::int64_t p, std::int64_t q)
{
    return (Is(x1, p) && Is(x2, q)) || (Is(x1, q) && Is(x2, p));
}

// One box holds one of the numbers, the other is empty.
bool OneOf(std::string_view x1, std::string_view x2, std::int64_t p, std::int64_t q)
{
    return (Empty(x2) && (Is(x1, p) || Is(x1, q))) || (Empty(x1) && (Is(x2, p) || Is(x2, q)));
}

// Whether a box was typed with something in front («x₁ =») or with blanks.
bool HasPrefix(std::string_view typed)
{
    return typed.find('=') != std::string_view::npos;
}

} // namespace

std::optional<Hint> QuadraticHint(const quadratic::Task &t, const std::string &x1, const std::string &x2)
{
    if (!t.drawn())
        return std::nullopt;
    const std::string &small = t.smallerSolution(), &large = t.largerSolution();
    if (x1 == small && x2 == large)
        return std::nullopt;
    // (x − s)² = b²: x = s ± b.
    const std::int64_t s = t.minusSign() ? t.shift() : -t.shift();
    const std::int64_t b = t.root(), square = b * b;
    const std::string left = Polynomial(1, Fraction(-2 * s), Fraction(s * s), Shown);
    const std::string bracket = Bracket(Fraction(-s), Shown);
    const std::string squareText = std::to_string(square);
    const std::string lead = "Tipp: Richtig gerechnet – ";
    if (Is(x1, s - b) && Is(x2, s + b)) {
        if (HasPrefix(x1) || HasPrefix(x2))
            return Hint{std::string(Notation), lead + "schreibe die Lösungen ohne „x₁ =“ und „x₂ =“ davor."};
        if (WithoutBlanks(x1) == small && WithoutBlanks(x2) == large)
            return Hint{std::string(Notation), lead + "schreibe die Lösungen ohne Leerzeichen."};
        return Hint{std::string(Notation), lead + "das Programm erwartet die Schreibweise x₁ = " + small
                                               + " und x₂ = " + large + "."};
    }
    if (Is(x1, s + b) && Is(x2, s - b))
        return Hint{std::string(Notation),
                    lead + "das Programm erwartet die kleinere Lösung zuerst, in x₁."};
    // x = −s ± b: the bracket read with the other sign.
    if (Both(x1, x2, -s - b, -s + b))
        return Hint{"quadratic.both-signs", "Tipp: Beide Lösungen haben das falsche Vorzeichen: " + left + " = "
                                                + bracket + "\xC2\xB2, nicht " + Bracket(Fraction(s), Shown)
                                                + "\xC2\xB2."};
    // x = s ± b²: the square root of the right side not taken.
    if (square != b && (Both(x1, x2, s - square, s + square) || OneOf(x1, x2, s - square, s + square))) {
        const std::string inner = Polynomial(0, 1, Fraction(-s), Shown); // «x − 3»
        return Hint{"quadratic.root-not-taken", "Tipp: Wurzel vergessen? " + left + " = " + bracket
                                                    + "\xC2\xB2, und aus " + bracket + "\xC2\xB2 = " + squareText
                                                    + " folgt " + inner + " = √" + squareText + " oder " + inner
                                                    + " = −√" + squareText + "."};
    }
    // (x − s)² = 0: the right side left where it is, as if it were 0.
    if ((Is(x1, s) && (Empty(x2) || Is(x2, s))) || (Empty(x1) && Is(x2, s)))
        return Hint{"quadratic.right-side", "Tipp: Die rechte Seite ist " + squareText + ", nicht 0: " + left
                                                + " = " + bracket + "\xC2\xB2, und " + bracket + "\xC2\xB2 = "
                                                + squareText + " hat zwei Lösungen."};
    // One of the two solutions, the other box empty.
    if (OneOf(x1, x2, s - b, s + b))
        return Hint{"quadratic.one-solution",
                    "Tipp: Eine Lösung stimmt. Es gibt aber zwei Zahlen, deren Quadrat " + squareText
                        + " ist – eine positive und eine negative –, also auch zwei Lösungen."};
    return std::nullopt;
}

} // namespace quadrivo::hints
