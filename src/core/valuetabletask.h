#pragma once
// The value-table exercises: five x values are given, some of the y values
// are given, and the learner fills in the missing y values and the rule
// f(x) = m·x (+ c). One model serves the proportional and the linear table;
// a Kind holds what differs between them.

#include "core/outcome.h"
#include "core/random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo::valuetable {

// The two value tables, each a window of its own: f(x) = q·x and
// f(x) = m·x + c.
enum class Mode { ProportionalFunctions, LinearFunctions };

// A uniform draw: draws.draw(range) + offset.
struct Range {
    int range;
    int offset;
};

struct Kind {
    Range slope;                   // m (the factor q of a proportional table)
    std::optional<Range> intercept; // c, drawn right after m; none: f(x) = m·x
    int givenColumns;             // the given column is draw(givenColumns) + 1
    bool lastColumnGiven;         // column 5 is given as well, filled first
    std::array<Range, 5> x;        // the x value of each column, drawn in order
    // Verdicts on leaving the slope and the intercept box.
    const char *slopeRight;
    const char *slopeWrong;
    const char *interceptRight;
    const char *interceptWrong;
    // Whether "Prüfen" judges the all-zero table before the first task;
    // otherwise it asks the learner to start a task.
    bool judgesBeforeFirstTask;
};

// f(x) = q·x, q in -20..20, one given y value.
extern const Kind Proportional;
// f(x) = m·x + c, m and c in -19..1, column 5 and one more column given.
extern const Kind Linear;

// The table of a mode.
const Kind &KindOf(Mode mode);

class Task {
public:
    static constexpr int Columns = 5;

    // The table of the kind before its first task.
    explicit Task(const Kind &kind = Proportional);

    const Kind &kind() const { return *kind_; }
    bool hasTask() const { return hasTask_; }

    // The task; every value is 0 before the first task.
    std::int32_t x(int column) const { return x_[column - 1]; } // column 1 .. 5
    std::int32_t slope() const { return slope_; }               // m, or the factor q
    std::int32_t intercept() const { return intercept_; }       // c; 0 without intercept
    // The given column drawn at random (a linear table gives column 5 too).
    std::int32_t chosenColumn() const { return chosenColumn_; }
    // The y value of the given column filled last.
    std::int32_t lastGivenValue() const { return lastGivenValue_; }

    // The y value of a column: x·slope + intercept.
    std::int32_t value(int column) const;

    // The columns whose y value the task gives, in the order they are filled.
    std::vector<int> givenColumns() const;

    // Expected texts: plain decimal integers.
    std::string xText(int column) const;
    std::string yText(int column) const;
    std::string slopeText() const;
    std::string interceptText() const;

    // Verdicts on leaving a box: the text is read as a whole number leniently.
    std::string slopeExit(std::string_view text) const;
    std::string interceptExit(std::string_view text) const;

private:
    friend Task Draw(Draws &draws, Mode mode);

    const Kind *kind_;
    bool hasTask_ = false;
    std::array<std::int32_t, Columns> x_{};
    std::int32_t slope_ = 0;
    std::int32_t intercept_ = 0;
    std::int32_t chosenColumn_ = 0;
    std::int32_t lastGivenValue_ = 0;
};

// Draws a new task of the mode's table.
Task Draw(Draws &draws, Mode mode);

// What "Prüfen" reads: the rule boxes and the five y cells.
struct Answers {
    std::string slope, intercept; // the intercept is ignored by a table without one
    std::array<std::string, Task::Columns> y;
};

// "Prüfen": the rule boxes and the five y cells, compared as exact texts.
struct Judgement {
    bool judged = false;           // false: no task to judge yet
    bool ruleRight = false;
    std::vector<int> wrongColumns; // 1 .. 5, increasing
    std::string message;
    // The whole task right: the rule line and every y cell.
    bool right() const { return judged && ruleRight && wrongColumns.empty(); }
    std::optional<Outcome> outcome() const
    {
        if (!judged)
            return std::nullopt;
        return right() ? Outcome::Right : Outcome::Wrong;
    }
};
Judgement Check(const Task &task, const Answers &answers);

} // namespace quadrivo::valuetable
