#pragma once
// The exercise windows of the program, one row each, in the order in which
// they are created: the window's name, how it is made, how it is shown, and
// the menu entries that open it.
//
// A menu entry re-seeds the random generator if its row says so, applies
// its steps to the window (a mode, a caption, fields), and shows the window.
// Adding a window is its own files plus one row here.

#include <memory>
#include <span>

class QWidget;

namespace quadrivo {

enum class Showing {
    Modeless, // the main window stays usable
    Modal,    // the menu is blocked until the window closes
};

struct MenuEntry {
    const char *item;             // the menu item's name
    bool reseed;                  // re-seeds the generator first
    void (*steps)(QWidget *window); // puts the window into its mode; may be null
};

struct WindowRow {
    const char *name; // the window's objectName
    std::unique_ptr<QWidget> (*make)();
    Showing showing;
    std::span<const MenuEntry> entries;
};

// Every exercise window, in creation order.
std::span<const WindowRow> WindowTable();

} // namespace quadrivo
