// The line check on any typed texts and points: two points in one column
// are a FloatError; otherwise the task's own texts are judged right, and for
// the points a task can have the slope and intercept texts are the fully
// reduced fractions of the exact values.
//
// Line 1: x and y of the first point, x and y of the second (any 32-bit
// numbers). Line 2: m. Line 3: c.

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
    const Point first{Int32(n[0]), Int32(n[1])}, second{Int32(n[2]), Int32(n[3])};
    const std::string &m = lines[1], &c = lines[2];

    if (first.X == second.X) {
        bool thrown = false;
        try {
            Check({first, second}, {m, c});
        } catch (const FloatError &) {
            thrown = true;
        }
        FUZZ_CHECK(thrown);
        return 0;
    }

    const auto [reduced, unreduced, intercept] = ExpectedTexts({first, second});
    const std::string line = Check({first, second}, {m, c}).message;
    FUZZ_CHECK(line
               == std::string(m == reduced || m == unreduced ? "m ist richtig" : "m ist falsch")
                      + (c == intercept ? " c ist richtig" : " c ist falsch"));
    FUZZ_CHECK(Check({first, second}, {reduced, intercept}).message == "m ist richtig c ist richtig");
    FUZZ_CHECK(Check({first, second}, {unreduced, intercept}).message == "m ist richtig c ist richtig");

    if (OnTheGrid(first.X) && OnTheGrid(first.Y) && OnTheGrid(second.X) && OnTheGrid(second.Y)) {
        const std::int64_t dx = std::int64_t{second.X} - first.X, dy = std::int64_t{second.Y} - first.Y;
        FUZZ_CHECK(reduced == Reduced(dy, dx));
        FUZZ_CHECK(intercept == Reduced(std::int64_t{first.Y} * dx - std::int64_t{first.X} * dy, dx));
    }
    return 0;
}
