#pragma once
// The exercise windows of the program, one row each, in the order in which
// they are created: the window's name, how it is made, how it is shown, and
// the menu entries that open it.
//
// A menu entry re-seeds the random generator if its row says so, applies
// its steps to the window (for an exercise window: enter(Mode)), and shows
// the window. Adding a window is its own files plus one row here.

#include "core/answer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace quadrivo {

enum class Showing {
    Modeless, // the main window stays usable
    Modal,    // the menu is blocked until the window closes
};

struct MenuEntry {
    const char *item; // the menu item's name
    bool reseed;      // re-seeds the generator first
};

// Where a window's judged answers go.
using AnswerSink = std::function<void(const JudgedAnswer &)>;

// A window as its row made it: the widget and the typed steps of the row's
// menu entries.
class TableWindow {
public:
    virtual ~TableWindow() = default;
    virtual QWidget *widget() = 0;
    // Applies the steps of the row's menu entry number `entry`.
    virtual void applyEntry(std::size_t entry) = 0;
};

struct WindowRow {
    const char *name; // the window's objectName
    // Creates the window; an exercise window's answered signal goes to sink.
    std::unique_ptr<TableWindow> (*make)(const AnswerSink &sink);
    Showing showing;
    std::span<const MenuEntry> entries;
};

// Every exercise window, in creation order.
std::span<const WindowRow> WindowTable();

} // namespace quadrivo
