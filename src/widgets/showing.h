#pragma once
// Showing a window, modal or modeless, and what a hidden window keeps.

class QWidget;

namespace quadrivo {

// A hidden window keeps no picture of itself: when the window is hidden its
// backing store (the window's size in pixels, 8 MB for a maximized one on
// a 1920 x 1080 screen) shrinks to one pixel, and the next paint after the
// window is shown again makes it whole and paints everything.
void ReleaseBackingStoreWhenHidden(QWidget *window);

// Shows a window modeless: visible, raised and activated; the main window
// stays usable.
void showModeless(QWidget *window);
// Shows a window modal: the rest of the application takes no input until
// the window is hidden. Returns at once (no nested event loop), so the
// caller's handler ends while the window is open.
void showModal(QWidget *window);

} // namespace quadrivo
