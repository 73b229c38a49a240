/*
 * Fills the rectangle with its colour and outlines it in a related tone, with corner radii of 3
 * units.
 */
#include "blocks/RoundedRectItem.h"

#include "blocks/BlockColors.h"

#include <QPainter>

void RoundedRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(lighterColor(color, 0.95f), 1));
    painter->setBrush(color);
    painter->drawRoundedRect(rect(), 3, 3, Qt::AbsoluteSize);
}
