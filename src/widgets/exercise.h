#pragma once
// What every exercise window has in common with the rest of the program:
//
// - its own Mode enum, one mode per menu entry that opens it, and one
//   enter(Mode) that applies the mode's row of its mode table (see
//   core/modetable.h); the row names the mode's topic id;
// - named steps: newTask() poses a task and starts the window's TaskTimer,
//   check() judges the learner's answer, reveal() shows the solution; the
//   designer-named handlers (Button1Click ...) call them;
// - the signal answered(const JudgedAnswer &), emitted through Report()
//   each time check() judges or reveal() shows, one event per task and
//   press even when several boxes are judged together.

#include "core/answer.h"
#include "core/topics.h"

#include <string_view>

namespace quadrivo {

// Emits window.answered for the task the timer times, as the topic with
// the given id; a demonstration topic or a window without a task reports
// nothing.
template <class Window>
void Report(Window &window, const TaskTimer &timer, std::string_view topicId, Outcome outcome)
{
    if (const auto answer = timer.judged(TopicById(topicId), outcome))
        emit window.answered(*answer);
}

} // namespace quadrivo
