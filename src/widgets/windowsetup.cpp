/*
 * Prepares windows: paints them white, puts work off until an object's first event of a given
 * type, and computes frames that fit the primary screen. The delay rests on an event filter that
 * removes itself after one use; maximizing on first show is built on it. Centring passes its
 * result through the same clamp that moves other frames.
 */
#include "widgets/windowsetup.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quadrivo {

void setUpWhiteWindow(QWidget *window, const QString &name, const QString &caption)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

namespace {
// Lives as a child of the context: it goes with it, and its filter with it.
class FirstEvent : public QObject {
public:
    FirstEvent(QObject *watched, QEvent::Type type, QObject *context, std::function<void()> then)
        : QObject(context), type_(type), then_(std::move(then))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == type_) {
            watched->removeEventFilter(this);
            // The filter is removed before then_ runs, so a further event of this type raised by
            // then_ cannot call it twice. Deletion is deferred because this object is still
            // executing its own method.
            deleteLater();
            then_();
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> then_;
};
} // namespace

void atFirstEvent(QObject *watched, QEvent::Type type, QObject *context, std::function<void()> then)
{
    new FirstEvent(watched, type, context, std::move(then));
}

void maximizeWhenShown(QWidget *window)
{
    // The show event comes before the window is mapped, so it appears
    // maximized at once.
    atFirstEvent(window, QEvent::Show, window,
                 [window] { window->setWindowState(window->windowState() | Qt::WindowMaximized); });
}

QRect OnDesktop(QRect frame)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        // right() is left + width - 1, hence the + 1. On a desk from 0 to 1919, a frame 800 wide
        // at 1500 moves to 1120; one 2000 wide gives -80, which max() lifts to 0.
        frame.moveLeft(std::max(desk.left(), std::min(frame.left(), desk.right() + 1 - frame.width())));
        frame.moveTop(std::max(desk.top(), std::min(frame.top(), desk.bottom() + 1 - frame.height())));
    }
    return frame;
}

QRect CentredOnDesktop(QSize size)
{
    QRect frame({0, 0}, size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->availableGeometry().center());
    return OnDesktop(frame);
}

} // namespace quadrivo
