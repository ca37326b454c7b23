#pragma once
// The program's start-up, all that runs before the first paint, on nothing
// but Qt Widgets (the executable links no more, see shell/program.h): a
// plain run's command line, the application object, the fonts, the
// program's name and Qt's own texts in German, the main window with its
// menu, maximized. After its first paint the program module is loaded on a
// thread and takes the painted window over; a menu opened before that
// waits for it. Any other command line loads the module first and lets its
// command line decide (a job ends there, before any window).

#include "shell/program.h"

#include <functional>
#include <optional>

class QWidget;

namespace quadrivo {

// The largest factor of --scale.
inline constexpr int MaxScale = 4;
// Every window `factor` times as large, through Qt's own scaling
// (QT_SCALE_FACTOR): before the application object exists.
void SetScaleFactor(int factor);

// A run of the windows that needs nothing of the module before its first
// paint: no arguments but --no-record and --scale N (1 to MaxScale), and no
// school server in the environment. Sets the scale factor; nothing for any
// other command line.
std::optional<StartOptions> PlainRun(int argc, char **argv);

// Runs the program and returns its exit status. onShown, if given, sees
// the main window right after it is shown.
int Start(int argc, char **argv, const std::function<void(QWidget *)> &onShown = {});

} // namespace quadrivo
