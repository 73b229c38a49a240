/*
 * Connects the pickers to the script canvas through replaceable functions, with fallbacks for
 * hooks that are unset. Adding an item and finding a view fall back to the scene of a given item,
 * while keepInsideView() then leaves the popup where it is. Placement and shading need no hook.
 */
#include "blocks/led/PickerHooks.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

PickerHooks &pickerHooks()
{
    static PickerHooks hooks;
    return hooks;
}

namespace led {

void addToCanvas(QGraphicsItem *item, QGraphicsItem *nearTo)
{
    if (pickerHooks().addToCanvas) {
        pickerHooks().addToCanvas(item);
        return;
    }
    // An item already in that scene is left alone.
    if (nearTo && nearTo->scene() && item->scene() != nearTo->scene())
        nearTo->scene()->addItem(item);
}

void keepInsideView(QGraphicsItem *item, int rightMargin, int bottomMargin)
{
    if (pickerHooks().keepInsideView)
        pickerHooks().keepInsideView(item, rightMargin, bottomMargin);
}

QGraphicsView *canvasView(QGraphicsItem *item)
{
    if (pickerHooks().canvasView) {
        // A hook that returns null also falls through to the item's own scene.
        if (QGraphicsView *view = pickerHooks().canvasView())
            return view;
    }
    if (item && item->scene() && !item->scene()->views().isEmpty())
        return item->scene()->views().first();
    return nullptr;
}

QColor lighterColor(const QColor &colour, float factor)
{
    qreal h = 0, s = 0, l = 0, a = 0;
    colour.toHsl().getHslF(&h, &s, &l, &a);
    // Lightness 0.9 times 1.2 is capped at 1.0; a factor below 1 darkens.
    l = qMin<qreal>(1.0, l * factor);
    return QColor::fromHslF(h, s, l, 1.0);
}

} // namespace led

#include "blocks/led/SlotValueTarget.h"

bool led::placeUnderSlot(QGraphicsItem *popup, const SlotValueTarget *target, bool besideSlot)
{
    QGraphicsItem *slot = target ? target->slotItem() : nullptr;
    QGraphicsItem *block = target ? target->blockItem() : nullptr;
    if (!slot || !block)
        return false;
    const QPointF p = slot->scenePos();
    const qreal dx = besideSlot ? slot->boundingRect().width() : 0;
    // These are scene coordinates, so the popup should have no parent item. A slot 40 wide at
    // (100, 50) in a block 30 high gives (140, 80) beside it, or (100, 80) otherwise.
    popup->setPos(p.x() + dx, p.y() + block->boundingRect().height());
    return true;
}
