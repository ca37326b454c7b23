/*
 * Draws and judges a table of five x values under a linear rule, in two variants described by
 * constant Kind records. Draw fills a Task from its Kind's ranges, and value computes y from the
 * stored slope and intercept. The exit methods judge one field as a number, whereas Check compares
 * the whole sheet as text.
 */
#include "core/valuetabletask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::valuetable {

// A range is a count and an offset, so {10, 21} yields 21 to 30. The x ranges rise without
// overlapping, and none contains 0, where y would reveal nothing about the factor.
const Kind Proportional{
    .slope = {41, -20},
    .intercept = std::nullopt,
    .givenColumns = 5,
    .lastColumnGiven = false,
    .x = {{{20, -21}, {10, 1}, {10, 21}, {10, 31}, {10, 41}}},
    .slopeRight = "Der Proportionalitätsfaktor ist richtig.",
    .slopeWrong = "Der Proportionalitätsfaktor ist falsch.",
    .interceptRight = "",
    .interceptWrong = "",
    .judgesBeforeFirstTask = false,
};

// The choice is among four columns because the last is given anyway; m and c need two different
// points.
const Kind Linear{
    .slope = {21, -19},
    .intercept = Range{21, -19},
    .givenColumns = 4,
    .lastColumnGiven = true,
    .x = {{{20, -21}, {11, 0}, {10, 21}, {10, 31}, {10, 41}}},
    .slopeRight = "m ist richtig.",
    .slopeWrong = "m ist falsch.",
    .interceptRight = "c ist richtig.",
    .interceptWrong = "cist falsch.",
    .judgesBeforeFirstTask = true,
};

namespace {
std::int32_t drawn(Draws &draws, const Range &draw)
{
    return draws.draw(draw.range) + draw.offset;
}
} // namespace

// Keeps only a pointer, so the Kind must outlive the task, as KindOf's constants do.
Task::Task(const Kind &kind)
    : kind_(&kind)
{
}

const Kind &KindOf(Mode mode)
{
    switch (mode) {
    case Mode::ProportionalFunctions:
        return Proportional;
    case Mode::LinearFunctions:
        break;
    }
    return Linear;
}

Task Draw(Draws &draws, Mode mode)
{
    Task t(KindOf(mode));
    const Kind &kind = t.kind();
    t.slope_ = drawn(draws, kind.slope);
    // Without an intercept no draw is taken here, and the 0 lets value use one formula for both
    // kinds.
    t.intercept_ = kind.intercept ? drawn(draws, *kind.intercept) : 0;
    t.chosenColumn_ = draws.draw(kind.givenColumns) + 1;
    for (int i = 0; i < Task::Columns; ++i)
        t.x_[i] = drawn(draws, kind.x[i]);
    // Must be set before the loop, because givenColumns returns nothing without a task. The loop
    // overwrites, so the chosen column, listed last, leaves its value.
    t.hasTask_ = true;
    for (int column : t.givenColumns())
        t.lastGivenValue_ = t.value(column);
    return t;
}

std::int32_t Task::value(int column) const
{
    return x(column) * slope_ + intercept_;
}

std::vector<int> Task::givenColumns() const
{
    if (!hasTask_)
        return {};
    if (kind_->lastColumnGiven)
        return {Columns, chosenColumn_};
    return {chosenColumn_};
}

std::string Task::xText(int column) const
{
    return IntText(x(column));
}

std::string Task::yText(int column) const
{
    return IntText(value(column));
}

std::string Task::slopeText() const
{
    return IntText(slope_);
}

std::string Task::interceptText() const
{
    return IntText(intercept_);
}

std::string Task::slopeExit(std::string_view text) const
{
    return LenientInt(text) == slope_ ? kind_->slopeRight : kind_->slopeWrong;
}

std::string Task::interceptExit(std::string_view text) const
{
    return LenientInt(text) == intercept_ ? kind_->interceptRight : kind_->interceptWrong;
}

Judgement Check(const Task &task, const Answers &answers)
{
    Judgement verdict;
    if (!task.hasTask() && !task.kind().judgesBeforeFirstTask) {
        verdict.message = messages::ZuerstNeu;
        return verdict;
    }
    verdict.judged = true;
    // Compares texts, so 03 does not match 3; the intercept box counts only where the kind has
    // one.
    verdict.ruleRight =
        answers.slope == task.slopeText() && (!task.kind().intercept || answers.intercept == task.interceptText());
    const std::string rule = verdict.ruleRight ? "Die Funktionsvorschrift ist richtig."
                                               : "Die Funktionsvorschrift ist falsch.";
    std::string wrongList = " Fehler in Spalte";
    // Given columns are compared too, so the caller must pass their y texts as well.
    for (int i = 1; i <= Task::Columns; ++i)
        if (answers.y[i - 1] != task.yText(i)) {
            verdict.wrongColumns.push_back(i);
            wrongList += ' ';
            wrongList += std::to_string(i);
            wrongList += ';';
        }
    // With the rule right and columns 2 and 4 wrong, the message ends in "Fehler in Spalte 2; 4;".
    if (!verdict.wrongColumns.empty())
        verdict.message = rule + wrongList;
    else if (verdict.ruleRight)
        verdict.message = "Die ganze Aufgabe ist richtig";
    else
        verdict.message = rule;
    return verdict;
}

} // namespace quadrivo::valuetable
