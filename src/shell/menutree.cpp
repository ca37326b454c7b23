/*
 * Turns two flat tables of rows into one menu bar. Each row names its parent, which is looked up
 * among the menus already built, so a menu's row has to come before the rows inside it.
 */
#include "shell/menutree.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <span>

namespace quadrivo {

namespace {

void build(QMenuBar *bar, std::span<const MenuRow> tree, MenuIndex &index)
{
    for (const MenuRow &row : tree) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // An empty parent name means the bar itself. Only menus may have one, since items and
        // separators are added through parent.
        QMenu *parent = *row.parent ? index.menus.value(QString::fromLatin1(row.parent)) : nullptr;
        QAction *action = nullptr;
        switch (row.kind) {
        case Entry::Menu: {
            QMenu *menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            index.menus.insert(name, menu);
            // A menu's own action is indexed as well, so items covers menus too.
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
        index.items.insert(name, action);
    }
}

} // namespace

MenuIndex BuildMenu(QMenuBar *bar)
{
    MenuIndex index;
    build(bar, MenuTree, index);
    // Sharing the index lets these rows name menus of the first table as parents.
    build(bar, ExtrasTree, index);
    return index;
}

} // namespace quadrivo
