#include "core/valuetabletask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::valuetable {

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

Task::Task(const Kind &kind)
    : kind_(&kind)
{
}

void Task::newTask(Draws &draws)
{
    slope_ = drawn(draws, kind_->slope);
    intercept_ = kind_->intercept ? drawn(draws, *kind_->intercept) : 0;
    chosenColumn_ = draws.draw(kind_->givenColumns) + 1;
    for (int i = 0; i < Columns; ++i)
        x_[i] = drawn(draws, kind_->x[i]);
    hasTask_ = true;
    for (int column : givenColumns())
        lastGivenValue_ = value(column);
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

Verdict Task::check(std::string_view slope, std::string_view intercept,
                                    const std::array<std::string, Columns> &y) const
{
    Verdict verdict;
    if (!hasTask_ && !kind_->judgesBeforeFirstTask) {
        verdict.message = messages::ZuerstNeu;
        return verdict;
    }
    verdict.judged = true;
    verdict.ruleRight = slope == slopeText() && (!kind_->intercept || intercept == interceptText());
    const std::string rule = verdict.ruleRight ? "Die Funktionsvorschrift ist richtig."
                                               : "Die Funktionsvorschrift ist falsch.";
    std::string wrongList = " Fehler in Spalte";
    for (int i = 1; i <= Columns; ++i)
        if (y[i - 1] != yText(i)) {
            verdict.wrongColumns.push_back(i);
            wrongList += ' ';
            wrongList += std::to_string(i);
            wrongList += ';';
        }
    if (!verdict.wrongColumns.empty())
        verdict.message = rule + wrongList;
    else if (verdict.ruleRight)
        verdict.message = "Die ganze Aufgabe ist richtig";
    else
        verdict.message = rule;
    return verdict;
}

} // namespace quadrivo::valuetable
