// The yardstick: a bare Qt main window with the program's menu, shown
// maximized. It links Qt Widgets and nothing of the program: its menu is
// built by the program's own builder (shell/menutree.cpp, compiled in) from
// the program's menu table (core/menudata.h, plain data), so that every
// library the program loads before its first paint counts against it.
#include "shell/menutree.h"
#include "startupprobe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quadrivo"));
    quadrivo::BuildMenu(window.menuBar());
    window.showMaximized();
    new StartupProbe(&window, {});
    return app.exec();
}
