#include "shell/mainwindow.h"

#include "shell/menutree.h"
#include "shell/shell.h"
#include "widgets/form.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"
#include "windows/unitscheitel.h"

#include <QApplication>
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
    // The window's font is for its own controls; the menu keeps the
    // platform's menu font.
    menuBar()->setFont(QApplication::font(menuBar()));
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
    const std::pair<const char *, void (TMain::*)()> entries[] = {
        {"MenuItem1", &TMain::MenuItem1Click},
        {"MenuItem2", &TMain::MenuItem2Click},
        {"Demo1", &TMain::Demo1Click},
        {"Normalparabel", &TMain::NormalparabelClick},
        {"AllgemeineParabeln", &TMain::AllgemeineParabelnClick},
        {"Potenzfunktionen1", &TMain::Potenzfunktionen1Click},
        {"Normalparabeln1", &TMain::Normalparabeln1Click},
        {"MenuItem6", &TMain::MenuItem6Click},
        {"Potenzfunktionen3", &TMain::Potenzfunktionen3Click},
        {"Exponentialfunktionen1", &TMain::Exponentialfunktionen1Click},
        {"Geraden1", &TMain::Geraden1Click},
        {"Anzeigen1", &TMain::Anzeigen1Click},
        {"MenuItem7", &TMain::MenuItem7Click},
        {"ProportiohnaleFunktionen1", &TMain::ProportiohnaleFunktionen1Click},
        {"Funktionen1", &TMain::Funktionen1Click},
    };
    for (const auto &[name, handler] : entries) {
        connect(item(QString::fromLatin1(name)), &QAction::triggered, this, [this, h = handler] {
            shell_.createWindows();
            (this->*h)();
        });
    }
}

void TMain::MenuItem7Click()
{
    showModal(shell_.Unitscheitel);
}

void TMain::ProportiohnaleFunktionen1Click()
{
    showModal(shell_.BtnBottomDlg2);
}

void TMain::Funktionen1Click()
{
    showModal(shell_.BtnBottomDlg3);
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
