/*
 * Paints each item as the base delegate does, except that the focus state is cleared on a copy of
 * the option, so the style draws no focus rectangle.
 */
#include "app/window/ControllerItemDelegate.h"

#include <QApplication>

namespace controllerselector {

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

} // namespace controllerselector
