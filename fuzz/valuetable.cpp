// The value tables on any typed texts: the slope and intercept boxes read
// leniently on leaving, "Prüfen" compares exact texts and names exactly the
// columns that differ.
//
// Line 1: the table and its task: 0 proportional, 1 linear, 2 and 3 the same
// before the first task; then the draws of "Neu" in order (factor, intercept
// of the linear table, given column, x of columns 1 .. 5), each taken into
// its range. Then one line each: slope box, intercept box, y cells 1 .. 5.

#include "core/numbertext.h"
#include "core/random.h"
#include "core/messages.h"
#include "core/valuetabletask.h"
#include "support/fuzzinput.h"

using namespace quadrivo;
using namespace quadrivo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 8);
    const auto n = Numbers(lines[0], 10);
    const int mode = Pick(n[0], 4);
    const valuetable::Kind &kind = mode % 2 == 0 ? valuetable::Proportional : valuetable::Linear;
    valuetable::Task table(kind);
    if (mode < 2) {
        std::vector<int> script{Pick(n[1], kind.slope.range)};
        if (kind.intercept)
            script.push_back(Pick(n[2], kind.intercept->range));
        script.push_back(Pick(n[3], kind.givenColumns));
        for (int i = 0; i < valuetable::Task::Columns; ++i)
            script.push_back(Pick(n[4 + i], kind.x[i].range));
        ScriptedDraws draws(script);
        table = Draw(draws, mode == 0 ? valuetable::Mode::ProportionalFunctions : valuetable::Mode::LinearFunctions);
        FUZZ_CHECK(!draws.faulted() && draws.remaining() == 0);
    }
    const std::string &slope = lines[1];
    const std::string &intercept = lines[2];
    const std::array<std::string, 5> y{lines[3], lines[4], lines[5], lines[6], lines[7]};

    // Leaving a box: right exactly when the lenient reading is the task's value.
    FUZZ_CHECK(table.slopeExit(slope)
               == (LenientInt(slope) == table.slope() ? kind.slopeRight : kind.slopeWrong));
    FUZZ_CHECK(table.interceptExit(intercept)
               == (LenientInt(intercept) == table.intercept() ? kind.interceptRight : kind.interceptWrong));
    FUZZ_CHECK(table.slopeExit("  " + table.slopeText()) == kind.slopeRight);
    FUZZ_CHECK(table.interceptExit(table.interceptText()) == kind.interceptRight);

    const valuetable::Judgement verdict = Check(table, {slope, intercept, y});
    FUZZ_CHECK(verdict.judged == (table.hasTask() || kind.judgesBeforeFirstTask));
    if (!verdict.judged) {
        FUZZ_CHECK(verdict.message == messages::ZuerstNeu && verdict.wrongColumns.empty());
        return 0;
    }
    std::vector<int> differing;
    for (int i = 1; i <= valuetable::Task::Columns; ++i)
        if (y[i - 1] != table.yText(i))
            differing.push_back(i);
    FUZZ_CHECK(verdict.wrongColumns == differing);
    FUZZ_CHECK(verdict.ruleRight
               == (slope == table.slopeText()
                   && (!kind.intercept || intercept == table.interceptText())));
    FUZZ_CHECK((verdict.message == "Die ganze Aufgabe ist richtig")
               == (verdict.ruleRight && differing.empty()));

    // The task's own texts are the whole task right.
    std::array<std::string, 5> right;
    for (int i = 1; i <= valuetable::Task::Columns; ++i)
        right[i - 1] = table.yText(i);
    FUZZ_CHECK(Check(table, {table.slopeText(), table.interceptText(), right}).message
               == "Die ganze Aufgabe ist richtig");
    return 0;
}
