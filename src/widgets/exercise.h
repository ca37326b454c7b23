#pragma once
// What every exercise window has in common with the rest of the program: it
// derives from Exercise, beside its Qt window class, and has
//
// - its objectName as Name, by which the topics' descriptors name it
//   (core/topics.h);
// - its exercise's Mode (an enum of the exercise's model in core/), one mode
//   per menu entry that opens it, and one enter(Mode) that applies the
//   mode's steps (see core/modetable.h for the tables that hold them);
// - named steps: newTask() poses a task and tells posed(), check() judges
//   the learner's answer, reveal() shows the solution; the designer-named
//   handlers (Button1Click ...) call them;
// - one event, answered(outcome, mistake), each time check() judges or
//   reveal() shows: one per task and press even when several boxes are
//   judged together, with the typical mistake recognised behind it (an id
//   of hints/, empty when none was).
//
// The window knows neither its topic nor the time: the shell, which opened
// it with a menu entry of the window table, hears its events and adds both
// (shell/windowtable.h).

#include "core/answer.h"

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>

namespace quadrivo {

class Exercise {
public:
    // Who hears the window's events: the window table's row.
    struct Listener {
        std::function<void()> posed;
        std::function<void(Outcome outcome, std::string_view mistake)> answered;
    };
    void listen(Listener listener) { listener_ = std::move(listener); }

protected:
    Exercise() = default;
    ~Exercise() = default;

    // A new task is on display; its answers are timed from here.
    void posed() const
    {
        if (listener_.posed)
            listener_.posed();
    }
    // A judged answer or a revealed solution of the task on display.
    void answered(Outcome outcome, std::string_view mistake = {}) const
    {
        if (listener_.answered)
            listener_.answered(outcome, mistake);
    }

private:
    Listener listener_;
};

template <class Window>
concept ExerciseWindow = std::derived_from<Window, Exercise> && requires(Window &window, typename Window::Mode mode) {
    { Window::Name } -> std::convertible_to<const char *>;
    window.enter(mode);
};

} // namespace quadrivo
