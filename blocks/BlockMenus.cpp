#include "BlockMenus.h"

#include "BlockServices.h"

void BlockMenus::showMenu(const QPointF &position, KVBlockBase *block, BlockArgBase *arg,
                          const QString &menuName, QWidget *view)
{
    BlockServices &s = blockServices();
    if (s.showMenu)
        s.showMenu(position, block, arg, menuName, view);
}
