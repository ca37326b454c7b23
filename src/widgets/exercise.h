#pragma once
// What every exercise window has in common with the rest of the program:
//
// - its own Mode enum, one mode per menu entry that opens it, and one
//   enter(Mode) that applies the mode's steps (see core/modetable.h for
//   the tables that hold them);
// - named steps: newTask() poses a task and signals taskPosed(), check()
//   judges the learner's answer, reveal() shows the solution; the
//   designer-named handlers (Button1Click ...) call them;
// - the signal answered(Outcome), emitted each time check() judges or
//   reveal() shows, one event per task and press even when several boxes
//   are judged together.
//
// The window knows neither its topic nor the time: the shell, which opened
// it with a menu entry of the window table, adds both (shell/windowtable.h).

#include "core/answer.h"

namespace quadrivo {

template <class Window>
concept ExerciseWindow = requires(Window &window, typename Window::Mode mode, Outcome outcome) {
    window.enter(mode);
    window.taskPosed();
    window.answered(outcome);
};

// A window that names the typical mistake behind a wrong answer: just
// before answered(), mistakeNamed(id) with the mistake's id (hints/).
template <class Window>
concept NamesMistakes = requires(Window &window, const std::string &id) { window.mistakeNamed(id); };

} // namespace quadrivo
