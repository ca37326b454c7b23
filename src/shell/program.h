#pragma once
// The program in two parts. The start-up (shell/start.h, the executable)
// shows the main window with its menu and needs nothing but Qt Widgets;
// everything else, from the exercise windows to the record, the school
// server and the command line's jobs, is the program module
// quadrivo-program.so (src/shell/module/), loaded on a thread after the
// first paint and handed the painted main window. The start-up reaches the
// module only through ProgramModule.

#include <QString>

#include <memory>
#include <optional>

namespace quadrivo {

class MainWindow;

// What the command line asks of a run of the windows.
struct StartOptions {
    bool record = true;    // keep the learner's record in its usual place
    QString server;        // the school server's connection string; empty: none
    QString serverRefused; // why the configured server is not used; told once
    // Neither the command line nor the environment named a server: the
    // system settings file's is read after the first paint.
    bool serverFromSettings = false;
};

// The program module's side of the start.
class ProgramModule {
public:
    virtual ~ProgramModule() = default;
    // The whole command line (shell/commandline.h), before the application
    // object exists: a job's exit status, or nothing for a run of the
    // windows, which *options then describes.
    virtual std::optional<int> commandLine(int argc, char **argv, StartOptions *options) = 0;
    // Off the window's thread, right after the module is loaded: the
    // school server of the system settings file, when it is to be read,
    // and the client library of a configured server.
    virtual void prepare(StartOptions *options) = 0;
    // On the window's thread: the program on its painted main window (the
    // exercise windows, the record, the sender and the rest follow one per
    // idle turn), until the module's ProgramModule is destroyed.
    virtual void run(std::unique_ptr<MainWindow> main, const StartOptions &options) = 0;
};

// The name of the module's one function, `ProgramModule *quadrivo_program()`.
inline constexpr char ProgramEntry[] = "quadrivo_program";

} // namespace quadrivo
