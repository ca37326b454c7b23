// The quadratic-equation drill's check on any typed texts: right exactly
// when both boxes hold the expected solutions in order, and the expected
// solutions solve the equation.
//
// Line 1: the draws shift - 1, root - 1 (0 .. 14), minus sign (0 .. 1), and
// 1 to draw no task. Then the boxes of x₁ and x₂.

#include "core/messages.h"
#include "core/quadraticequationtask.h"
#include "core/random.h"
#include "support/fuzzinput.h"

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::quadraticequation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 3);
    const auto n = Numbers(lines[0], 4);
    Task task;
    if (Pick(n[3], 2) == 0) {
        ScriptedDraws draws{Pick(n[0], 15), Pick(n[1], 15), Pick(n[2], 2)};
        task = Draw(draws, Mode::Exercise);
        FUZZ_CHECK(!draws.faulted() && draws.remaining() == 0);
        // x² + 2·s·a·x + a² = b² has the solutions -s·a - b and -s·a + b.
        const int s = task.minusSign() ? -1 : 1;
        FUZZ_CHECK(task.smallerSolution() == std::to_string(-s * task.shift() - task.root()));
        FUZZ_CHECK(task.largerSolution() == std::to_string(-s * task.shift() + task.root()));
    }
    const std::string verdict = Check(task, {lines[1], lines[2]}).message;
    if (!task.drawn())
        FUZZ_CHECK(verdict == messages::ZuerstNeu);
    else if (lines[1] == task.smallerSolution() && lines[2] == task.largerSolution())
        FUZZ_CHECK(verdict == messages::ErgebnisRichtig);
    else
        FUZZ_CHECK(verdict == messages::ErgebnisFalsch);
    return 0;
}
