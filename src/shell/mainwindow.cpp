#include "shell/mainwindow.h"

#include "shell/shell.h"
#include "widgets/form.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quadrivo {

namespace {

enum class Entry { Menu, Item, Separator };

struct MenuRow {
    const char *caption;
    const char *name;
    const char *parent; // "" for the menu bar
    Entry kind;
};

// The whole menu tree, in the order shown.
constexpr MenuRow MenuTree[] = {
    {"&Voreinstellungen", "Voreinstellungen1", "", Entry::Menu},
    {"&Schwierigkeitsgrad", "Schwierigkeitsgrad1", "Voreinstellungen1", Entry::Item},
    {"-", "N1", "Voreinstellungen1", Entry::Separator},
    {"B&eenden", "Beenden1", "Voreinstellungen1", Entry::Item},
    {"Klasse &8", "Flchenanlage1", "", Entry::Menu},
    {"&Koordinatensystem", "Koordinatensystem1", "Flchenanlage1", Entry::Item},
    {"&Proportionale Funktionen", "ProportiohnaleFunktionen1", "Flchenanlage1", Entry::Item},
    {"&Lineare Funktionen", "Funktionen1", "Flchenanlage1", Entry::Item},
    {"&Geraden", "Geraden1", "Flchenanlage1", Entry::Item},
    {"Geradeng&leichung", "Geradengleichung1", "Flchenanlage1", Entry::Item},
    {"&Schnittpunkt von Geraden", "SchnittpunktvonGeraden1", "Flchenanlage1", Entry::Menu},
    {"Aus Graphen", "MenuSPausGr", "SchnittpunktvonGeraden1", Entry::Item},
    {"Aus Funktionsgleichung", "MenuSPausFgl", "SchnittpunktvonGeraden1", Entry::Item},
    {"&Ungleichungen", "Ungleichungen1", "Flchenanlage1", Entry::Item},
    {"Gleichset&zungsverfahren", "Gleichsetzungsverfahren1", "Flchenanlage1", Entry::Item},
    {"&Additionsverfahren", "Additionsverfahren1", "Flchenanlage1", Entry::Item},
    {"&Einsetzungsverfahren", "Einsetzungsverfahren1", "Flchenanlage1", Entry::Item},
    {"Klasse &9", "Beete1", "", Entry::Menu},
    {"&Wurzelziehen", "MenuItem1", "Beete1", Entry::Item},
    {"&Definitionsbereich", "MenuItem2", "Beete1", Entry::Item},
    {"&Quadratische Gleichung", "QuadratischeGleichung2", "Beete1", Entry::Item},
    {"&Normalparabel", "Normalparabel", "Beete1", Entry::Item},
    {"&Allgemeine Parabel", "AllgemeineParabeln", "Beete1", Entry::Item},
    {"&Scheitelpunktform", "MenuItem7", "Beete1", Entry::Item},
    {"Schn&ittpunkte Parabel-Gerade", "SchnParGer", "Beete1", Entry::Item},
    {"&Potenzfunktionen", "Potenzfunktionen1", "Beete1", Entry::Item},
    {"&Exponentialfunktionen", "Exponentialfunktion2", "Beete1", Entry::Item},
    {"Demo", "Demo1", "Beete1", Entry::Menu},
    {"&Normalparabeln", "Normalparabeln1", "Demo1", Entry::Item},
    {"&Allgemeine Parabel", "MenuItem6", "Demo1", Entry::Item},
    {"&Quadratische Gleichung", "QuadratischeGleichung3", "Demo1", Entry::Item},
    {"&Schnittpunktberechnung", "Schnittpunktberechnung2", "Demo1", Entry::Item},
    {"&Produktzerlegung", "Produktzerlegung2", "Demo1", Entry::Item},
    {"B&iquadratische Gleichung", "BiquadratischeGleichung2", "Demo1", Entry::Item},
    {"&Bruchgleichung", "Bruchgleichung2", "Demo1", Entry::Item},
    {"&Wurzelgleichung", "Wurzelgleichung2", "Demo1", Entry::Item},
    {"&Ungleichung", "Ungleichung2", "Demo1", Entry::Item},
    {"Polynom&division", "Polynomdivision2", "Demo1", Entry::Item},
    {"Po&tenzfunktionen", "Potenzfunktionen3", "Demo1", Entry::Item},
    {"&Exponentialfunktionen", "Exponentialfunktionen1", "Demo1", Entry::Item},
    {"Klasse &10", "MenuItem3", "", Entry::Menu},
    {"&Trigonometie", "MenuItem4", "MenuItem3", Entry::Menu},
    {"&Berechnungen in rechtwinkligen Dreiecken", "MenuItem5", "MenuItem4", Entry::Item},
    {"Auswertung", "Auswertung1", "", Entry::Menu},
    {"Anzeigen", "Anzeigen1", "Auswertung1", Entry::Item},
    {"Löschen", "Lschen1", "Auswertung1", Entry::Item},
    {"Drucken", "Drucken1", "Auswertung1", Entry::Item},
};

} // namespace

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
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuRow &row : MenuTree) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu *parent = *row.parent ? menus_.value(QString::fromLatin1(row.parent)) : nullptr;
        QAction *action = nullptr;
        switch (row.kind) {
        case Entry::Menu: {
            QMenu *menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menus_.insert(name, menu);
            action = menu->menuAction();
            break;
        }
        case Entry::Item:
            action = parent->addAction(caption);
            break;
        case Entry::Separator:
            action = parent->addSeparator();
            break;
        }
        action->setObjectName(name);
        items_.insert(name, action);
    }
}

void TMain::connectHandlers()
{
    connect(item(QStringLiteral("MenuItem1")), &QAction::triggered, this, &TMain::MenuItem1Click);
    connect(item(QStringLiteral("MenuItem2")), &QAction::triggered, this, &TMain::MenuItem2Click);
    connect(item(QStringLiteral("Demo1")), &QAction::triggered, this, &TMain::Demo1Click);
    connect(item(QStringLiteral("ProportiohnaleFunktionen1")), &QAction::triggered, this,
            &TMain::ProportiohnaleFunktionen1Click);
    connect(item(QStringLiteral("Funktionen1")), &QAction::triggered, this,
            &TMain::Funktionen1Click);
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
