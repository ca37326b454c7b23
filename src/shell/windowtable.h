#pragma once
// The exercise windows of the program, one row each, in the order in which
// they are created: the window's class (its objectName is Window::Name), how
// it is made and how it is shown. An exercise window's menu entries are
// those of the topics whose descriptors name it (core/topics.h), one per
// topic, each with the topic's menu item and re-seeding and the window's
// mode for it; the table does not compile while a topic names no window, or
// a window not of its mode.
//
// A menu entry re-seeds the program's draws if the topic says so, applies
// its steps to the window (for an exercise window: enter(mode)), and shows
// the window. The window tells when it poses a task and the outcome of each
// judged answer; its row gives each task posed a new id (a UUID), and
// makes each judged answer an attempt of that task: the topic of the entry
// the window was opened with when the task was posed, the attempt's number
// and the seconds since the previous attempt (the first: since the task was
// posed), by the clock it is given, and passes the JudgedAnswer on: nothing
// for a demonstration, nothing before the window's first task. Adding a
// topic is its descriptor in core/topics.h; adding a window is its own
// files plus one row here.

#include "core/answer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace quadrivo {

class ProgramDraws;
struct Score;

enum class Showing {
    Modeless, // the main window stays usable
    Modal,    // the menu is blocked until the window closes
};

struct MenuEntry {
    const char *item;   // the menu item's name
    const Topic *topic; // the topic it opens; nullptr for a window without one
    bool reseed;        // re-seeds the program's draws first
};

// Where a window's judged answers go.
using AnswerSink = std::function<void(const JudgedAnswer &)>;

// What the shell gives the windows it makes; the clock, the draws and the
// score must outlive them.
struct WindowNeeds {
    const TaskClock &clock; // times the tasks
    AnswerSink sink;        // takes an exercise window's judged answers
    ProgramDraws &draws;    // the draws of the tasks
    Score &score;           // the session score
};

// A window as its row made it: the widget and the typed steps of the row's
// menu entries.
class TableWindow {
public:
    virtual ~TableWindow() = default;
    virtual QWidget *widget() = 0;
    // Applies the steps of the row's menu entry number `entry`; from now on
    // the window's answers count for the entry's topic.
    virtual void applyEntry(std::size_t entry) = 0;
};

struct WindowRow {
    const char *name; // the window's objectName
    // Creates the window with what it needs: its tasks drawn from the
    // program's draws, an exercise window's judged answers timed and passed
    // on, the session score moved and shown.
    std::unique_ptr<TableWindow> (*make)(const WindowNeeds &needs);
    Showing showing;
    std::span<const MenuEntry> entries;
};

// Every exercise window, in creation order.
std::span<const WindowRow> WindowTable();

} // namespace quadrivo
