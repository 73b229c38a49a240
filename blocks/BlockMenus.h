#pragma once
// Entry point of the in-scene context menus of blocks and slots; the menu builder plugs in
// through BlockServices::showMenu.

#include <QPointF>
#include <QString>

class BlockArgBase;
class KVBlockBase;
class QWidget;

class BlockMenus
{
public:
    static void showMenu(const QPointF &position, KVBlockBase *block, BlockArgBase *arg,
                         const QString &menuName, QWidget *view);
};
