/*
 * Reads the formulas and lone letters out of a hint's running text and holds them against what a
 * window shows and asks for. The text is walked one UTF-8 sign at a time; runs of formula signs
 * are split at "=" into sides, and runs of letters are kept only when one letter long. ExpectSound
 * then lets the algebra compare neighbouring sides, and looks for letters that are not on the
 * window and for answers given away. Its checks are non-fatal, so one text can report several
 * failures.
 */
#include "claims.h"

#include <algorithm>

namespace quadrivo::testing {

namespace {

// The length of the UTF-8 sign at `at`.
std::size_t SignLength(std::string_view text, std::size_t at)
{
    // The lead byte alone gives the length, so `at` must be inside the text and on the first byte
    // of a sign. The callers keep to this by advancing by the returned length.
    const unsigned char c = static_cast<unsigned char>(text[at]);
    return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

bool IsFormulaSign(std::string_view sign)
{
    // These signs take two or three bytes, so they are compared as whole strings; a search byte by
    // byte could match half of another sign.
    static const std::string_view signs[] = {"\xE2\x88\x92", "\xC2\xB7", "\xC2\xB2", "\xC2\xB3", "\xC2\xBD",
                                             "\xC3\x97"}; // − · ² ³ ½ ×
    if (sign.size() == 1) {
        const char c = sign[0];
        return (c >= '0' && c <= '9') || c == 'x' || std::string_view(" +-*/()=,._^").find(c) != std::string_view::npos;
    }
    return std::find(std::begin(signs), std::end(signs), sign) != std::end(signs);
}

bool IsLetter(std::string_view sign)
{
    if (sign.size() == 1)
        return (sign[0] >= 'a' && sign[0] <= 'z') || (sign[0] >= 'A' && sign[0] <= 'Z');
    static const std::string_view letters[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "α", "β", "γ", "Δ"};
    return std::find(std::begin(letters), std::end(letters), sign) != std::end(letters);
}

std::string Trimmed(std::string_view side)
{
    // Comma and full stop are formula signs because of decimals, so a sentence's punctuation gets
    // into the run: " 128." must become "128". A side of nothing else becomes empty.
    const std::string_view ends = " ,.:";
    while (!side.empty() && ends.find(side.front()) != std::string_view::npos)
        side.remove_prefix(1);
    while (!side.empty() && ends.find(side.back()) != std::string_view::npos)
        side.remove_suffix(1);
    return std::string(side);
}

std::string Normalised(std::string_view text)
{
    // Blanks go and the typographic minus becomes "-", so "2 (x − 3)²" and "2(x-3)²" compare equal
    // as text.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SignLength(text, i);
        const std::string_view sign = text.substr(i, n);
        if (sign == "\xE2\x88\x92")
            out += '-';
        else if (sign != " ")
            out += sign;
        i += n;
    }
    return out;
}

} // namespace

std::vector<std::vector<std::string>> Formulas(std::string_view text)
{
    std::vector<std::vector<std::string>> formulas;
    std::string run;
    // Ends the current run. Without an "=" it is dropped; "2 · 3 = 6 = 5 + 1" gives three sides.
    // The loop has no condition because the last side is the one with no "=" after it, and it must
    // be stored before leaving.
    const auto close = [&] {
        if (run.find('=') != std::string::npos) {
            std::vector<std::string> sides;
            std::size_t start = 0;
            for (std::size_t at = run.find('='); ; at = run.find('=', start)) {
                sides.push_back(Trimmed(std::string_view(run).substr(start, at == std::string::npos ? std::string::npos : at - start)));
                if (at == std::string::npos)
                    break;
                start = at + 1;
            }
            formulas.push_back(std::move(sides));
        }
        run.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SignLength(text, i);
        const std::string_view sign = text.substr(i, n);
        // An x inside a word («Exponent») is no formula.
        const bool inWord = sign == "x" && i > 0 && IsLetter(text.substr(i - 1, 1));
        if (IsFormulaSign(sign) && !inWord)
            run += sign;
        else
            close();
        i += n;
    }
    // A formula may reach the end of the text, where no other sign closes it.
    close();
    return formulas;
}

std::vector<std::string> SingleLetters(std::string_view text)
{
    std::vector<std::string> singles;
    std::string word;
    // Counts signs, not bytes: "α" takes two bytes but is one letter. In "x²" the "²" is no
    // letter, so the x stands alone.
    std::size_t length = 0;
    const auto close = [&] {
        if (length == 1)
            singles.push_back(word);
        word.clear();
        length = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SignLength(text, i);
        const std::string_view sign = text.substr(i, n);
        if (IsLetter(sign)) {
            word += sign;
            ++length;
        } else {
            close();
        }
        i += n;
    }
    close();
    return singles;
}

bool HasX(std::string_view side)
{
    return side.find('x') != std::string_view::npos;
}

void ExpectSound(const std::string &text, const Screen &screen, const std::string &where)
{
    EXPECT_EQ(text.rfind("Tipp: ", 0), 0u) << where << ": " << text;
    for (const std::string &letter : SingleLetters(text))
        EXPECT_NE(std::find(screen.letters.begin(), screen.letters.end(), letter), screen.letters.end())
            << where << ": the letter «" << letter << "» is not on the window: " << text;
    for (const std::vector<std::string> &sides : Formulas(text)) {
        // Comparing neighbours is enough for a chain: if the first side equals the second and the
        // second the third, all agree.
        for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
            const std::string &left = sides[i], &right = sides[i + 1];
            if (left.empty() || right.empty() || left == "x" || right == "x")
                continue; // «bei x = 0»: a place, not a formula
            if (HasX(left) != HasX(right))
                continue; // an equation to solve, the task's own
            // Readability is checked on its own, so a side the algebra cannot parse is reported as
            // such besides failing the comparison.
            EXPECT_TRUE(algebra::GinacSyntax(left, "x") && algebra::GinacSyntax(right, "x"))
                << where << ": a formula that cannot be read: «" << left << " = " << right << "» in " << text;
            EXPECT_TRUE(Equal(left, right)) << where << ": «" << left << " = " << right << "» is false: " << text;
        }
        // No result is an answer the window asks for (a number it shows is
        // the task's own; «x = 0» names a place).
        if (std::find(sides.begin(), sides.end(), "x") != sides.end())
            continue;
        for (const std::string &side : sides) {
            if (side.empty() || HasX(side) || !algebra::GinacSyntax(side, "x"))
                continue;
            // A number on the window may be stated even when it is also an answer: with answers 0
            // and 6 and a shown 6, a side "6" passes and a side "0" fails.
            const bool shown = std::any_of(screen.shown.begin(), screen.shown.end(),
                                           [&](const std::string &n) { return Equal(side, n); });
            for (const std::string &answer : screen.answers)
                EXPECT_FALSE(!shown && Equal(side, answer))
                    << where << ": states the answer " << answer << " as «" << side << "»: " << text;
        }
    }
    // Forms and points are searched in the whole text, not just in formulas, and both are
    // normalised first so that spacing cannot hide them.
    for (const std::string &answer : screen.texts)
        EXPECT_EQ(Normalised(text).find(Normalised(answer)), std::string::npos)
            << where << ": contains the answer " << answer << ": " << text;
}

} // namespace quadrivo::testing
