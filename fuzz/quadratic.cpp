// The quadratic-equation drill's check on any typed texts: right exactly
// when both boxes hold the expected solutions in order, and the expected
// solutions solve the equation.
//
// Line 1: the draws X1 - 1, X2 - 1 (0 .. 14), VZ (0 .. 1), and 1 to draw no
// task. Then Edit1 and Edit2.

#include "core/messages.h"
#include "core/quadraticequationtask.h"
#include "core/random.h"
#include "support/fuzzinput.h"

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::quadratic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 3);
    const auto n = Numbers(lines[0], 4);
    Task task;
    if (Pick(n[3], 2) == 0) {
        ScriptedDraws draws{Pick(n[0], 15), Pick(n[1], 15), Pick(n[2], 2)};
        task.Neu();
        FUZZ_CHECK(!draws.faulted() && draws.remaining() == 0);
        // x² + 2·s·a·x + a² = b² has the solutions -s·a - b and -s·a + b.
        const int s = task.VZ == 1 ? -1 : 1;
        FUZZ_CHECK(task.E1Text == std::to_string(-s * task.X1 - task.X2));
        FUZZ_CHECK(task.E2Text == std::to_string(-s * task.X1 + task.X2));
    }
    const std::string verdict = task.Pruefen(lines[1], lines[2]);
    if (!task.drawn())
        FUZZ_CHECK(verdict == messages::ZuerstNeu);
    else if (lines[1] == task.E1Text && lines[2] == task.E2Text)
        FUZZ_CHECK(verdict == messages::ErgebnisRichtig);
    else
        FUZZ_CHECK(verdict == messages::ErgebnisFalsch);
    return 0;
}
