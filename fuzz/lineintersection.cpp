// The line-intersection window's checks on any typed texts: the graph mode
// judges each line's boxes like the straight-line task, gives S only for a
// drawn task, and the equation mode opens S only when both boxes hold a
// coordinate.
//
// Line 1: the draws of "Neu" in the graph mode: intercept and slope of f,
// intercept and slope of g (each 0 .. 9; a slope draw of 5, the slope 0, is
// taken as 6), and 1 to draw no task at all. Then the four boxes (m and c of
// f, m and c of g) and the two coordinate boxes.

#include "core/linetask.h"
#include "core/lineintersectiontask.h"
#include "core/random.h"
#include "support/fuzzinput.h"

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::lineintersection;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 7);
    const auto n = Numbers(lines[0], 5);
    Task task;
    const bool drawn = Pick(n[4], 2) == 0;
    if (drawn) {
        auto slope = [](std::int64_t v) { return Pick(v, 10) == 5 ? 6 : Pick(v, 10); };
        ScriptedDraws draws{Pick(n[0], 10), slope(n[1]), Pick(n[2], 10), slope(n[3])};
        task = Draw(draws, Mode::FromGraphs);
        FUZZ_CHECK(!draws.faulted() && draws.remaining() == 0);
    }
    const std::array<std::string, 4> boxes{lines[1], lines[2], lines[3], lines[4]};
    const GraphCheck check = Check(task, boxes);
    FUZZ_CHECK(check.g.has_value() == drawn && check.point.has_value() == drawn);
    if (drawn) {
        FUZZ_CHECK(check.f == lines::Check({task.fStart(), task.fEnd()}, {boxes[0], boxes[1]}).message);
        FUZZ_CHECK(*check.g == lines::Check({task.gStart(), task.gEnd()}, {boxes[2], boxes[3]}).message);
    }
    const bool entered = PointEntered(lines[5], lines[6]);
    if (lines[5].empty() || lines[6].empty())
        FUZZ_CHECK(!entered);
    return 0;
}
