#pragma once
// The main window: nothing but the menu bar. The entries that open exercise
// windows are connected by the Shell from the window table; the three with
// handlers of their own here do nothing.

#include <QHash>
#include <QMainWindow>

class QAction;
class QMenu;

namespace quadrivo {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    // A menu entry by its item name (objectName), or nullptr.
    QAction *item(const QString &name) const;
    // A menu or submenu by its item name, or nullptr.
    QMenu *submenu(const QString &name) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MenuItem1Click() {} // "&Wurzelziehen"
    void MenuItem2Click() {} // "&Definitionsbereich"
    void Demo1Click() {}     // "Demo" opens its submenu

    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
};

} // namespace quadrivo
