#pragma once
// The application's windows: the main window and the exercise windows of
// the window table, each created once, hidden, in a fixed order; none is
// freed or created again while the program runs. The menu entries of the
// table are connected here.
//
// The program shows its main window before it creates the exercise windows:
// once the main window has been painted they follow one at a time, each
// when the event loop is idle (input that waits goes first), in their
// order, so the menu answers at once. A menu entry chosen earlier creates
// its window (and those before it) first. Tests create everything in the
// constructor.
//
// The shell times the tasks of the exercise windows by the clock it is
// given: the program's steady clock, or a test's scripted one.

#include "core/answer.h"
#include "core/random.h"
#include "core/score.h"
#include "server/sender.h"
#include "shell/program.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QWidget;

namespace quadrivo {

class ClassLink;
class PracticeLink;
class RecordLink;
class WorksheetDialog;
class ServerLink;
class MainWindow;
class TableWindow;

class Shell : public QObject {
    Q_OBJECT
public:
    enum class Creation {
        Now,             // every window in the constructor
        AfterFirstPaint, // the main window now, the others once it is painted
    };

    // The clock times every task and must outlive the shell. With
    // AfterFirstPaint a main window may be given that the start-up has
    // shown and painted already: the others follow from the next idle turn.
    explicit Shell(const TaskClock &clock, Creation creation = Creation::Now,
                   std::unique_ptr<MainWindow> painted = nullptr);
    ~Shell();

    MainWindow *Main = nullptr;

    // An exercise window, the window «Lernstand», the dialog «Arbeitsblatt»
    // or the windows «Klassenübersicht» and «Was üben?», by its objectName; nullptr while it does not exist.
    QWidget *window(const QString &name) const;

    // Keeps the learner's record in the file at `path` (empty: records
    // nothing). With AfterFirstPaint the file is opened after the first
    // paint, else at once.
    void keepRecord(const QString &path);
    RecordLink &record() const { return *record_; }

    // Sends the record to the school server of `conninfo` (a string
    // server::Conninfo::Parse accepted), once the record is open; with
    // Creation::Now at once. Nothing is sent with --no-record.
    void connectServer(const QString &conninfo, const server::SenderTiming &timing = {});
    ServerLink &server() const { return *server_; }
    // "E&xtras > &Klassenübersicht": the teacher's view of the server.
    ClassLink &classes() const { return *classes_; }

    // The draws of every task of the exercise windows; the menu entries and
    // the windows re-seed them.
    ProgramDraws &draws() { return draws_; }
    // The session score of the timed parabola exercises: moved by the
    // function-graph window's scored answers and seconds, shown and reset by
    // the evaluation window.
    Score &score() { return score_; }

    // Creates the exercise windows that do not exist yet, in order.
    void createWindows();
    bool windowsCreated() const;

    // With AfterFirstPaint: work that can wait for the first paint too. It
    // runs in the first idle turn after that paint, before the windows.
    void afterFirstPaint(std::function<void()> step);

signals:
    // Every answer any exercise window judges and every solution it
    // reveals, as an attempt of the task on display: the task's id, the
    // topic of the menu entry that had opened the window when it posed the
    // task, the attempt's number and the seconds since the previous attempt
    // (the first: since the task was posed); nothing for a demonstration or
    // before the window's first task.
    void answered(const quadrivo::JudgedAnswer &answer);

private:
    // Creates the windows of the table up to and including row `last`.
    void createUpTo(std::size_t last);
    void createOneMore();
    // One step in an idle turn: the next deferred step or the next window.
    void idleStep();
    void choose(std::size_t row, std::size_t entry);
    // The dialog «Arbeitsblatt», made when first asked for, shown.
    WorksheetDialog *showWorksheet();
    // Tells once that the hints' computer algebra could not be loaded.
    void tellMissingAlgebra();

    const TaskClock &clock_;
    ProgramDraws draws_;
    Score score_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<RecordLink> record_;
    std::unique_ptr<ServerLink> server_;
    std::vector<std::unique_ptr<TableWindow>> windows_; // the table's first rows
    std::vector<std::function<void()>> deferred_;  // before the windows, in order
    QTimer *idle_ = nullptr;                        // with AfterFirstPaint
    std::unique_ptr<WorksheetDialog> worksheet_;    // «Arbeitsblatt», made when first chosen
    std::unique_ptr<ClassLink> classes_;
    std::unique_ptr<PracticeLink> practice_;
    bool algebraTold_ = false;
};

// The program on its main window as the start-up (shell/start.h) hands it
// over, painted: the application icon, the preloads of widgets/fonts.h, the
// opening of the learner's record, the start of the school server's sender
// and the windows follow one per idle turn.
class ShownProgram {
public:
    ShownProgram(std::unique_ptr<MainWindow> main, const StartOptions &options);
    ~ShownProgram();
    Shell &shell() { return *shell_; }

private:
    SteadyClock clock_;
    std::unique_ptr<Shell> shell_;
};

// Application-wide set-up for tests and benchmarks, all at once: the font
// substitutes, the application's name and id, Qt's own texts in German,
// and its icon.
void SetUpApplication();

} // namespace quadrivo
