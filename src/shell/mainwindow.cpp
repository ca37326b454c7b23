#include "shell/mainwindow.h"

#include "shell/menutree.h"
#include "shell/shell.h"
#include "widgets/form.h"
#include "windows/unitscheitel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quadrivo {


TMain::TMain(Shell &shell)
    : shell_(shell)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFont(uiFont(QStringLiteral("System"), 13));
    resize(760, 509);
    buildMenu();
    connectHandlers();
}

void TMain::buildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    MenuIndex index = BuildMenu(menuBar());
    items_ = std::move(index.items);
    menus_ = std::move(index.menus);
}

void TMain::connectHandlers()
{
    connect(item(QStringLiteral("MenuItem1")), &QAction::triggered, this, &TMain::MenuItem1Click);
    connect(item(QStringLiteral("MenuItem2")), &QAction::triggered, this, &TMain::MenuItem2Click);
    connect(item(QStringLiteral("Demo1")), &QAction::triggered, this, &TMain::Demo1Click);
    connect(item(QStringLiteral("MenuItem7")), &QAction::triggered, this, &TMain::MenuItem7Click);
}

void TMain::MenuItem7Click()
{
    showModal(shell_.Unitscheitel);
}

QAction *TMain::item(const QString &name) const
{
    return items_.value(name);
}

QMenu *TMain::submenu(const QString &name) const
{
    return menus_.value(name);
}

void TMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace quadrivo
