#include "blocks/ItemBase.h"

#include <QPainter>

namespace items {

void ItemBase::setSize(const QSize &s)
{
    prepareGeometryChange();
    size = s;
    update();
}

void ColorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A colour the name table lacks is invalid: drawn as nothing rather than as black.
    if (!color.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::transparent);
    painter->setBrush(color);
    painter->drawRoundedRect(boundingRect().adjusted(2, 2, -2, -2), 4, 4, Qt::AbsoluteSize);
}

} // namespace items
