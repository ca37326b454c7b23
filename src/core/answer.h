#pragma once
// What an exercise window tells the rest of the program each time it judges
// an answer or reveals a solution: the topic, the outcome and the seconds
// since the task was posed.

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

// Milliseconds of the steady clock that times the tasks. Tests replace it
// with a ScriptedClock.
std::int64_t TaskClockMillis();

// While an instance lives, TaskClockMillis() reads its time, which only
// moves when the test says so.
class ScriptedClock {
public:
    explicit ScriptedClock(std::int64_t startMillis = 0);
    ~ScriptedClock();
    ScriptedClock(const ScriptedClock &) = delete;
    ScriptedClock &operator=(const ScriptedClock &) = delete;

    void advance(std::int64_t millis) { now_ += millis; }
    std::int64_t now() const { return now_; }

private:
    std::int64_t now_;
    ScriptedClock *previous_;
};

// The time since a task was posed.
class TaskTimer {
public:
    // A task is posed now.
    void start()
    {
        start_ = TaskClockMillis();
        posed_ = true;
    }
    bool posed() const { return posed_; }
    double seconds() const { return double(TaskClockMillis() - start_) / 1000.0; }

    // What a window reports when it judges an answer to the task on display
    // or reveals its solution. Nothing before the first task, and nothing
    // for a demonstration (a null topic or one marked demo), which fills in
    // its answers itself.
    std::optional<JudgedAnswer> judged(const Topic *topic, Outcome outcome) const;

private:
    std::int64_t start_ = TaskClockMillis();
    bool posed_ = false;
};

} // namespace quadrivo
