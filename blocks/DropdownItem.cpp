/*
 * Draws a popup cell's highlight and reports a mouse release on it to the popup. Hovering and
 * setCurrent() both work by changing background, which paint() fills in. The current flag decides
 * which of them has the say.
 */
#include "blocks/DropdownItem.h"

#include "blocks/BlockCanvas.h"
#include "blocks/Dropdown.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
const QColor kHighlight(0, 0, 0, 20);
const QColor kClear(0, 0, 0, 0);
} // namespace

DropdownItem::DropdownItem(Dropdown *owner) : ItemBase(owner), owner(owner)
{
    setAcceptHoverEvents(true);
    setFlag(ItemIsSelectable, true);
}

// While current is set the hover handlers leave background alone, so the chosen cell stays lit
// when the pointer leaves.
void DropdownItem::setCurrent(bool on)
{
    current = on;
    background = on ? kHighlight : kClear;
    update();
}

void DropdownItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(background, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(background);
    painter->drawRoundedRect(boundingRect(), 4, 4, Qt::AbsoluteSize);
}

void DropdownItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (!current) {
        background = kHighlight;
        update();
    }
}

void DropdownItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (!current) {
        background = kClear;
        update();
    }
}

void DropdownItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // An accepted press makes this cell the mouse grabber, which is what brings it the release.
    event->accept();
}

void DropdownItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    ItemBase::mouseReleaseEvent(event);
    BlockCanvas::get().markEventHandled();
    if (owner)
        owner->onItemClicked(this);
}

DropdownColorItem::DropdownColorItem(Dropdown *owner, const QString &key) : DropdownItem(owner), key(key)
{
    // A child item, so Qt deletes it with the cell.
    swatch = new items::ColorItem(this);
}

void DropdownColorItem::setSize(const QSize &s)
{
    // The swatch has bounds of its own and does not follow its parent's size.
    swatch->setSize(s);
    ItemBase::setSize(s);
}
