// The parabola and power check on any typed texts: a judged mode is right
// exactly for the expected texts and moves one counter in the timed modes,
// a demo mode fills in the expected texts; the general parabola's
// coefficients are always fractions or mixed numbers.
//
// Line 1: the mode (0 .. 7 in the order of functiongraph::Mode), a number that is
// not read, then the draws of "Neu": mirrored, y-axis column, x-axis row,
// stretch (0 .. 5 for 1/4, 1/3, 1/2, 2, 3, 4; read by the general-parabola
// modes only), exponent - 2; each taken into its range. Then the factor,
// middle, constant and exponent boxes.

#include "core/functiongraphtask.h"
#include "core/random.h"
#include "core/score.h"
#include "support/fuzzinput.h"

#include <cctype>

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::functiongraph;

namespace {

// Digits, at least one, from text[i] on.
bool Digits(std::string_view text, std::size_t &i)
{
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i > start;
}

// "-3", "1/2", "-10_1/3": a whole number, a fraction or a mixed number
// (not "1_125", which a decimal the conversion does not know would give).
bool WholeOrFraction(std::string_view text)
{
    std::size_t i = text.starts_with("-") ? 1 : 0;
    if (!Digits(text, i))
        return false;
    if (i == text.size())
        return true;
    if (text[i] == '_') {
        ++i;
        if (!Digits(text, i))
            return false;
    }
    return i < text.size() && text[i++] == '/' && Digits(text, i) && i == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 5);
    const auto n = Numbers(lines[0], 7);
    const Mode mode = static_cast<Mode>(Pick(n[0], 8));
    const bool quadratic = Info(mode).layout == Layout::Quadratic;
    Task task;
    {
        std::vector<int> script{Pick(n[2], 2), Pick(n[3], 9), Pick(n[4], 9)};
        // The stretch draws that are not drawn again (-1, 0, 1 would be).
        if (IsGeneralParabola(mode))
            script.push_back(std::array{0, 1, 2, 6, 7, 8}[Pick(n[5], 6)]);
        script.push_back(Pick(n[6], 3));
        ScriptedDraws draws(script);
        task = Draw(draws, mode);
        FUZZ_CHECK(!draws.faulted() && draws.remaining() == 0);
    }
    const std::array<std::string, 4> boxes{lines[1], lines[2], lines[3], lines[4]};
    const Expected e = task.expectedTexts(mode);
    if (IsGeneralParabola(mode))
        FUZZ_CHECK(WholeOrFraction(e.middle) && WholeOrFraction(e.constant));

    Score score;
    const Judgement out = Check(task, {mode, boxes});
    if (out.scored)
        score.count(*out.right ? Outcome::Right : Outcome::Wrong);
    const bool demo = mode == Mode::DemoNormalParabola || mode == Mode::DemoGeneralParabola;
    const bool timed = mode == Mode::NormalParabola || mode == Mode::GeneralParabola;
    const bool power = Info(mode).layout == Layout::Power;
    FUZZ_CHECK(out.fill == (demo ? std::optional(e) : std::nullopt));
    FUZZ_CHECK(out.message.has_value() == (timed || power));
    if (out.message) {
        const bool right = boxes[0] == e.factor && boxes[1] == e.middle && boxes[2] == e.constant
                           && (boxes[3] == e.exponent || (quadratic && !power) || IsGeneralParabola(mode));
        FUZZ_CHECK(out.message->starts_with(right ? "Das Ergebnis ist richtig"
                                                  : "Das Ergebnis ist falsch"));
    }
    const bool rightCount = score.right == 1 && score.wrong == 0;
    const bool wrongCount = score.right == 0 && score.wrong == -1;
    const bool noCount = score.right == 0 && score.wrong == 0;
    FUZZ_CHECK(timed ? rightCount != wrongCount : noCount);

    // The expected texts themselves are right in every judged mode.
    if (timed || power) {
        const auto again = Check(task, {mode, {e.factor, e.middle, e.constant, e.exponent}});
        FUZZ_CHECK(again.message == std::string("Das Ergebnis ist richtig"));
    }
    return 0;
}
