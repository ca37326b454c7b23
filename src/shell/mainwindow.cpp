/*
 * Fills the menu bar through BuildMenu and keeps the two lookup tables it returns, which item()
 * and submenu() read from then on. The constructor finds its own three entries by name, so it has
 * to store the tables before it connects anything.
 */
#include "shell/mainwindow.h"

#include "shell/menutree.h"
#include "widgets/fonts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quadrivo {

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFont(uiFont(QStringLiteral("System"), 13));
    resize(760, 509);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    MenuIndex index = BuildMenu(menuBar());
    items_ = std::move(index.items);
    menus_ = std::move(index.menus);
    // The window's font is for its own controls; the menu keeps the
    // platform's menu font.
    menuBar()->setFont(QApplication::font(menuBar()));

    connect(item(QStringLiteral("MenuItem1")), &QAction::triggered, this, &MainWindow::MenuItem1Click);
    connect(item(QStringLiteral("MenuItem2")), &QAction::triggered, this, &MainWindow::MenuItem2Click);
    connect(item(QStringLiteral("Demo1")), &QAction::triggered, this, &MainWindow::Demo1Click);
}

QAction *MainWindow::item(const QString &name) const
{
    // An unknown name gives nullptr, and value() adds no entry for it.
    return items_.value(name);
}

QMenu *MainWindow::submenu(const QString &name) const
{
    return menus_.value(name);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Quits explicitly, because other windows may still be open and would keep the event loop
    // running.
    QCoreApplication::quit();
}

} // namespace quadrivo
