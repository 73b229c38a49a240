#pragma once
// Draws the controller tiles without a focus frame.

#include <QStyledItemDelegate>

namespace controllerselector {

class ItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace controllerselector
