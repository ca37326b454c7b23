/*
 * Turns outcomes into stored-style names and back, and times each judged answer to a posed task
 * against a clock.
 */
#include "core/answer.h"

#include <chrono>

namespace quadrivo {

std::string_view OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right:
        return "right";
    case Outcome::Wrong:
        return "wrong";
    case Outcome::Revealed:
        return "revealed";
    }
    return "right";
}

bool OutcomeFromName(std::string_view name, Outcome &outcome)
{
    // Matching through OutcomeName keeps both directions in step; an unknown name leaves outcome
    // untouched.
    for (Outcome o : {Outcome::Right, Outcome::Wrong, Outcome::Revealed})
        if (OutcomeName(o) == name) {
            outcome = o;
            return true;
        }
    return false;
}

std::int64_t SteadyClock::millis() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<JudgedAnswer> TaskTimer::judged(const Topic *topic, Outcome outcome)
{
    // Returning here leaves the attempt count and start time unchanged.
    if (!posed_ || !topic || topic->demo)
        return std::nullopt;
    const std::int64_t now = clock_->millis();
    JudgedAnswer answer{topic, outcome, double(now - start_) / 1000.0, task_, ++attempts_};
    // The next attempt is timed from this one: start 1000, answers at 4000 and 6000 give 3.0 and
    // 2.0 seconds.
    start_ = now;
    return answer;
}

} // namespace quadrivo
