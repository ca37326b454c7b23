#include "widgets/windowsetup.h"

#include <QEvent>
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
class MaximizeAtFirstShow : public QObject {
public:
    explicit MaximizeAtFirstShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The show event comes before the window is mapped, so it appears
        // maximized at once.
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void maximizeWhenShown(QWidget *window)
{
    new MaximizeAtFirstShow(window);
}

QRect OnDesktop(QRect frame)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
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
