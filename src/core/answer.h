#pragma once
// What the program records each time an exercise window judges an answer
// or reveals a solution: one attempt of the task on display, with the
// task's id, the topic that posed it, the outcome, the attempt's number and
// the seconds since the previous attempt; and the clocks that time them.

#include "core/outcome.h"
#include "core/topics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quadrivo {

// "right", "wrong", "revealed": the outcome's stable name, as stored.
std::string_view OutcomeName(Outcome outcome);
// The outcome of a stored name; false if the name is none of them.
bool OutcomeFromName(std::string_view name, Outcome &outcome);

// One attempt of a task: every press that judges an answer or reveals the
// solution of the task on display.
struct JudgedAnswer {
    JudgedAnswer(const Topic *topic = nullptr, Outcome outcome = Outcome::Right, double seconds = 0,
                 std::string task = {}, int attempt = 1, std::string mistake = {})
        : topic(topic), outcome(outcome), seconds(seconds), task(std::move(task)), attempt(attempt),
          mistake(std::move(mistake))
    {
    }

    const Topic *topic = nullptr; // always an entry of Topics(): the one that posed the task
    Outcome outcome = Outcome::Right;
    double seconds = 0;           // since the previous attempt; the first: since the task was posed
    std::string task;             // the task's id, the same for all its attempts; empty: a task of its own
    int attempt = 1;              // 1 for the first attempt of the task, then 2, 3 ...
    std::string mistake;          // the typical mistake recognised behind a wrong answer; empty: none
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

// The task on display and its attempts: its id, how many attempts it had
// and the time since the last of them (or since it was posed), read from
// the clock it is given, which must outlive it.
class TaskTimer {
public:
    explicit TaskTimer(const TaskClock &clock) : clock_(&clock), start_(clock.millis()) {}

    // A task is posed now, with the given id.
    void start(std::string task = {})
    {
        start_ = clock_->millis();
        posed_ = true;
        task_ = std::move(task);
        attempts_ = 0;
    }
    bool posed() const { return posed_; }
    // Since the task was posed or last attempted.
    double seconds() const { return double(clock_->millis() - start_) / 1000.0; }
    const std::string &task() const { return task_; }

    // The attempt that is recorded when an answer to the task on display is
    // judged or its solution revealed, as the given topic; it counts the
    // attempt and starts timing the next one. Nothing before the first
    // task, and nothing for a demonstration (a null topic or one marked
    // demo), which fills in its answers itself.
    std::optional<JudgedAnswer> judged(const Topic *topic, Outcome outcome);

private:
    const TaskClock *clock_;
    std::int64_t start_;
    bool posed_ = false;
    std::string task_;
    int attempts_ = 0;
};

} // namespace quadrivo
