#pragma once
// What the program records each time an exercise window judges an answer
// or reveals a solution: the topic, the outcome and the seconds since the
// task was posed; and the clocks that time the tasks.

#include "core/topics.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quadrivo {

enum class Outcome {
    Right,    // judged right (every box of the task right)
    Wrong,    // judged wrong
    Revealed, // the solution was shown instead of judging
};

// "right", "wrong", "revealed": the outcome's stable name, as stored.
std::string_view OutcomeName(Outcome outcome);
// The outcome of a stored name; false if the name is none of them.
bool OutcomeFromName(std::string_view name, Outcome &outcome);

struct JudgedAnswer {
    const Topic *topic = nullptr; // always an entry of Topics()
    Outcome outcome = Outcome::Right;
    double seconds = 0;           // since the task was posed
};

// A clock that times tasks, in milliseconds from any fixed start.
class TaskClock {
public:
    virtual ~TaskClock() = default;
    virtual std::int64_t millis() const = 0;
};

// The machine's steady clock: the program's.
class SteadyClock final : public TaskClock {
public:
    std::int64_t millis() const override;
};

// A clock that only moves when a test says so.
class ScriptedClock final : public TaskClock {
public:
    explicit ScriptedClock(std::int64_t startMillis = 0) : now_(startMillis) {}

    void advance(std::int64_t millis) { now_ += millis; }
    std::int64_t millis() const override { return now_; }

private:
    std::int64_t now_;
};

// The time since a task was posed, read from the clock it is given, which
// must outlive it.
class TaskTimer {
public:
    explicit TaskTimer(const TaskClock &clock) : clock_(&clock), start_(clock.millis()) {}

    // A task is posed now.
    void start()
    {
        start_ = clock_->millis();
        posed_ = true;
    }
    bool posed() const { return posed_; }
    double seconds() const { return double(clock_->millis() - start_) / 1000.0; }

    // What is recorded when an answer to the task on display is judged or
    // its solution revealed, as the given topic. Nothing before the first
    // task, and nothing for a demonstration (a null topic or one marked
    // demo), which fills in its answers itself.
    std::optional<JudgedAnswer> judged(const Topic *topic, Outcome outcome) const;

private:
    const TaskClock *clock_;
    std::int64_t start_;
    bool posed_ = false;
};

} // namespace quadrivo
