// The yardstick: a bare Qt main window with the same menu, shown maximized.
#include "shell/menutree.h"
#include "startupprobe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quadrivo"));
    quadrivo::BuildMenu(window.menuBar());
    window.showMaximized();
    new StartupProbe(&window, false);
    return app.exec();
}
