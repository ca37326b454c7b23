#pragma once
// Every window opens wholly on its screen, whatever the screen's size and
// the scale factor (--scale, or the desktop's own).
//
// A window that fits keeps its size, place and layout; only a window that
// lies partly off the available area is moved onto it. A window whose
// design size is larger than the available area opens at the available size
// (maximized), and its controls move, unchanged in place and size, onto a
// surface of the design size that scrolls in both directions inside the
// window; the control that takes the focus is scrolled into view.

#include <QSize>

#include <vector>

class QWidget;

namespace quadrivo {

// Fits a top-level window to its screen before it is shown; showModal and
// showModeless call it. The design size is taken at the first call: the
// window's minimum size where it has one (a window that lays out its
// controls by its own size), else its size together with the places of
// its controls.
void fitToScreen(QWidget *window);

// Scrolls every scroll area that holds the control so that the control,
// with a margin around it, is in view: the innermost first.
void scrollIntoView(QWidget *control, int margin);
// The same for controls seen together (a hint and the boxes it speaks of):
// the smallest rectangle that holds them all where the view holds it, and
// the first control wholly in view in any case.
void scrollIntoView(const std::vector<QWidget *> &controls, int margin);

// A window whose design grows after it was fitted (a line of hints that
// needs more room): the new design size, taken by the window itself, or by
// its scrolling surface, and the window fitted again where it no longer
// fits its screen.
void growTo(QWidget *window, QSize design);

// The part of that area seen at once: the window's size, or the view of
// its scrolling surface.
QSize viewSize(const QWidget *window);

// The size of the area a window's controls lie on: the window's own size,
// or the size of the scrolling surface of a window larger than its screen.
// A window that places its controls by its size places them by this size.
QSize surfaceSize(const QWidget *window);

} // namespace quadrivo
