#pragma once
// The main window: nothing but the menu bar, whose entries put the exercise
// windows into their modes and show them.

#include <QHash>
#include <QMainWindow>

class QAction;
class QMenu;

namespace quadrivo {

class Shell;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(Shell &shell);

    // A menu entry by its item name (objectName), or nullptr.
    QAction *item(const QString &name) const;
    // A menu or submenu by its item name, or nullptr.
    QMenu *submenu(const QString &name) const;

public slots:
    void MenuItem1Click() {}
    void MenuItem2Click() {}
    void Demo1Click() {}
    void MenuItem7Click();
    void ProportiohnaleFunktionen1Click();
    void Funktionen1Click();

    // Entries of the function-graph window (parabelentries.cpp).
    void NormalparabelClick();
    void AllgemeineParabelnClick();
    void Potenzfunktionen1Click();
    void Normalparabeln1Click();
    void MenuItem6Click();
    void Potenzfunktionen3Click();
    void Exponentialfunktionen1Click();
    void Geraden1Click();
    // Auswertung -> Anzeigen: the score into the evaluation dialog.
    void Anzeigen1Click();

public:
    // Shows the boxes of the quadratic and power layouts again after the
    // line layout had hidden them.
    void NPPanel();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void connectHandlers();

    Shell &shell_;
    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
};

} // namespace quadrivo
