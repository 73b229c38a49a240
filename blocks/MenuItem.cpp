/*
 * Builds one menu row from child items and turns a mouse release on it into a choice. The row
 * first measures its label; the menu then takes the widest row and hands one common width back
 * through setSize. Colours are read from the owning menu whenever they are applied, so a new menu
 * colour shows after restyle.
 */
#include "blocks/MenuItem.h"

#include "blocks/BlockColors.h"
#include "blocks/BlockCanvas.h"
#include "blocks/Menu.h"
#include "blocks/QGraphicsLabel.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

// An empty value makes the text itself the value that the menu reports.
MenuItem::MenuItem(Menu *owner, const QString &text, const QString &value, bool enabled, QGraphicsItem *parent)
    : QGraphicsObject(parent), owner(owner), value(value.isEmpty() ? text : value), enabled(enabled)
{
    setAcceptHoverEvents(true);
    setFlag(ItemIsSelectable, true);
    // Made before the tick and the label so that it lies beneath them: siblings of equal depth
    // stack in the order they are added.
    background = new QGraphicsPolygonItem(this);
    tick = new QGraphicsPolygonItem(QPolygonF({QPointF(0, 6), QPointF(5, 12), QPointF(12.5, 0.5), QPointF(12, 0),
                                               QPointF(5, 9), QPointF(0, 5.5)}),
                                    this);
    tick->setPos(6, 8);
    tick->setBrush(tickColor);
    tick->setPen(QPen(tickColor));
    tick->hide();
    label = new QGraphicsLabel(this);
    label->setText(text);
    label->setPos(leftMargin, 0);
    const QRectF lr = label->boundingRect();
    width = leftMargin + int(lr.width()) + rightMargin;
    height = qMax(int(lr.height()), owner ? owner->rowHeight : 0);
    restyle();
}

void MenuItem::setSize(int w, int minHeight)
{
    prepareGeometryChange();
    width = w;
    const int lh = int(label->boundingRect().height());
    height = qMax(lh, minHeight);
    // A label 16 high in a row of 30 starts at 7; one taller than minHeight starts at 0 and has
    // stretched the row just above.
    label->setY(qMax(0, (minHeight - lh) / 2));
    restyle();
}

void MenuItem::restyle()
{
    background->setPolygon(QPolygonF(QRectF(0, 0, width, height)));
    // A row under the pointer loses its highlight here until the pointer enters it again.
    applyColors(false);
}

void MenuItem::applyColors(bool hovered)
{
    const QColor c = owner ? owner->color : QColor(160, 160, 160);
    const QColor bg = hovered ? lighterColor(c, 1.25f) : c;
    background->setBrush(bg);
    background->setPen(QPen(bg));
    label->setColor(hovered ? lighterColor(c, 0.3f) : QColor(Qt::white));
    if (tick->isVisible()) {
        const QColor t = hovered ? lighterColor(c, 0.5f) : tickColor;
        tick->setBrush(t);
        tick->setPen(QPen(t));
    }
}

void MenuItem::setHovered(bool hovered) { applyColors(hovered); }

void MenuItem::setTicked(bool ticked) { tick->setVisible(ticked); }

QRectF MenuItem::boundingRect() const { return background->boundingRect(); }

void MenuItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (enabled)
        setHovered(true);
}

void MenuItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (enabled)
        setHovered(false);
}

void MenuItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepted, so that the release comes back to this row.
    event->accept();
}

void MenuItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    if (!enabled || !owner)
        return;
    BlockCanvas::get().markEventHandled();
    // Has to stay last: the choice closes the menu and may delete it, and this row is its child.
    owner->onItemSelected(value);
}
