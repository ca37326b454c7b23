#include "core/valuetabletask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo {

const ValueTableKind ProportionalTable{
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

const ValueTableKind LinearTable{
    .slope = {21, -19},
    .intercept = Draw{21, -19},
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
std::int32_t drawn(Draws &draws, const Draw &draw)
{
    return draws.draw(draw.range) + draw.offset;
}
} // namespace

ValueTable::ValueTable(const ValueTableKind &kind)
    : kind_(&kind)
{
}

void ValueTable::newTask(Draws &draws)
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

std::int32_t ValueTable::value(int column) const
{
    return x(column) * slope_ + intercept_;
}

std::vector<int> ValueTable::givenColumns() const
{
    if (!hasTask_)
        return {};
    if (kind_->lastColumnGiven)
        return {Columns, chosenColumn_};
    return {chosenColumn_};
}

std::string ValueTable::xText(int column) const
{
    return IntText(x(column));
}

std::string ValueTable::yText(int column) const
{
    return IntText(value(column));
}

std::string ValueTable::slopeText() const
{
    return IntText(slope_);
}

std::string ValueTable::interceptText() const
{
    return IntText(intercept_);
}

std::string ValueTable::slopeExit(std::string_view text) const
{
    return LenientInt(text) == slope_ ? kind_->slopeRight : kind_->slopeWrong;
}

std::string ValueTable::interceptExit(std::string_view text) const
{
    return LenientInt(text) == intercept_ ? kind_->interceptRight : kind_->interceptWrong;
}

ValueTableVerdict ValueTable::check(std::string_view slope, std::string_view intercept,
                                    const std::array<std::string, Columns> &y) const
{
    ValueTableVerdict verdict;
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

} // namespace quadrivo
