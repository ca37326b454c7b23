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
