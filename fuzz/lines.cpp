// The line check on any typed texts and points: two points in one column
// are a FloatError; otherwise the task's own texts are judged right, and for
// the points a task can have the slope and intercept texts are the fully
// reduced fractions of the exact values.
//
// Line 1: P.X P.Y Q.X Q.Y (any 32-bit numbers). Line 2: m (Edit1). Line 3: c
// (Edit2).

#include "core/floaterror.h"
#include "core/linetask.h"
#include "core/numbertext.h"
#include "support/fuzzinput.h"

#include <numeric>

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::lines;

namespace {

// The reduced text of num/den: "2", "-8/3".
std::string Reduced(std::int64_t num, std::int64_t den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    if (den == 1)
        return IntText(num);
    std::string text = num < 0 ? "-" : "";
    text += IntText(std::abs(num));
    text += '/';
    text += IntText(den);
    return text;
}

bool OnTheGrid(std::int32_t v)
{
    return -5 <= v && v <= 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 3);
    const auto n = Numbers(lines[0], 4);
    const Point P{Int32(n[0]), Int32(n[1])}, Q{Int32(n[2]), Int32(n[3])};
    const std::string &m = lines[1], &c = lines[2];

    if (P.X == Q.X) {
        bool thrown = false;
        try {
            Pruefen(P, Q, m, c);
        } catch (const FloatError &) {
            thrown = true;
        }
        FUZZ_CHECK(thrown);
        return 0;
    }

    std::string MNGK, C;
    const std::string reduced = MBer(P, Q, MNGK, C);
    const std::string line = Pruefen(P, Q, m, c);
    FUZZ_CHECK(line
               == std::string(m == reduced || m == MNGK ? "m ist richtig" : "m ist falsch")
                      + (c == C ? " c ist richtig" : " c ist falsch"));
    FUZZ_CHECK(Pruefen(P, Q, reduced, C) == "m ist richtig c ist richtig");
    FUZZ_CHECK(Pruefen(P, Q, MNGK, C) == "m ist richtig c ist richtig");

    if (OnTheGrid(P.X) && OnTheGrid(P.Y) && OnTheGrid(Q.X) && OnTheGrid(Q.Y)) {
        const std::int64_t dx = std::int64_t{Q.X} - P.X, dy = std::int64_t{Q.Y} - P.Y;
        FUZZ_CHECK(reduced == Reduced(dy, dx));
        FUZZ_CHECK(C == Reduced(std::int64_t{P.Y} * dx - std::int64_t{P.X} * dy, dx));
    }
    return 0;
}
