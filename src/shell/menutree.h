#pragma once
// Builds the main window's menu bar from the menu tree of core/menudata.h.

#include "core/menudata.h"

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace quadrivo {

// The entries of a built menu by item name.
struct MenuIndex {
    QHash<QString, QAction *> items;
    QHash<QString, QMenu *> menus;
};

// Builds the whole tree, then the extras, into the bar; every menu and
// entry carries its item name as objectName.
MenuIndex BuildMenu(QMenuBar *bar);

} // namespace quadrivo
