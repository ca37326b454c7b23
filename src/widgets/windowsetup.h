#pragma once
// The set-up that the white exercise windows share, the rule that keeps a
// window on the desktop, and work put off until a window's first showing.

#include <QEvent>
#include <QRect>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace quadrivo {

// Names a window, sets its caption and fills its background white.
void setUpWhiteWindow(QWidget *window, const QString &name, const QString &caption);

// Calls `then` once, when `watched` first receives an event of `type`
// (before it handles the event), unless `context` is gone by then.
void atFirstEvent(QObject *watched, QEvent::Type type, QObject *context, std::function<void()> then);

// The window opens maximized at its first showing. Asking a hidden window
// for that state at once would create its native window, a costly trip to
// the display for a window that may never be opened.
void maximizeWhenShown(QWidget *window);

// The frame moved up and left as far as needed to fit the available area of
// the primary screen; a frame larger than that area keeps its top left on it.
QRect OnDesktop(QRect frame);

// A frame of the given size at the centre of the desktop, kept on it.
QRect CentredOnDesktop(QSize size);

} // namespace quadrivo
