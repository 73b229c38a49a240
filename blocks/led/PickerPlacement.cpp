/*
 * Holds the process-wide canvas pointer and the helpers that pickers use to place popups, find a
 * view and shade colours. addToCanvas and canvasView ask the installed canvas first and fall back
 * to a graphics scene when it declines. install() must come before any helper that calls get(),
 * which aborts without a canvas.
 */
#include "blocks/led/PickerPlacement.h"
#include "blocks/led/PickerCanvas.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {
PickerCanvas *&installedCanvas()
{
    static PickerCanvas *canvas = nullptr;
    return canvas;
}
} // namespace

PickerCanvas &PickerCanvas::get()
{
    if (!installedCanvas())
        qFatal("PickerCanvas is not installed: the start-up wiring (or the test) must install it before pickers "
               "open");
    return *installedCanvas();
}

// Stores the pointer only, so the implementation must outlive its use here.
void PickerCanvas::install(PickerCanvas *implementation) { installedCanvas() = implementation; }

PickerCanvas *PickerCanvas::installed() { return installedCanvas(); }

NoPickerCanvas *NoPickerCanvas::instance()
{
    static NoPickerCanvas none;
    return &none;
}

namespace led {

void addToCanvas(QGraphicsItem *item, QGraphicsItem *nearTo)
{
    if (PickerCanvas::get().addPopup(item))
        return;
    // An item already in that scene is not added again; without nearTo or its scene the item stays
    // where it is.
    if (nearTo && nearTo->scene() && item->scene() != nearTo->scene())
        nearTo->scene()->addItem(item);
}

void keepInsideView(QGraphicsItem *item, int rightMargin, int bottomMargin)
{
    PickerCanvas::get().keepPopupInView(item, rightMargin, bottomMargin);
}

QGraphicsView *canvasView(QGraphicsItem *item)
{
    if (QGraphicsView *view = PickerCanvas::get().view())
        return view;
    if (item && item->scene() && !item->scene()->views().isEmpty())
        return item->scene()->views().first();
    return nullptr;
}

QColor lighterColor(const QColor &colour, float factor)
{
    qreal h = 0, s = 0, l = 0, a = 0;
    colour.toHsl().getHslF(&h, &s, &l, &a);
    // Only the top is capped: 0.5 times 1.5 gives 0.75, while 0.8 times 1.5 would be 1.2 and
    // becomes 1.0.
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
    // setPos takes parent coordinates, so this is a scene position only for a popup without a
    // parent. A slot at (40, 10), 30 wide, in a block 50 high gives (70, 60) beside or (40, 60)
    // otherwise.
    popup->setPos(p.x() + dx, p.y() + block->boundingRect().height());
    return true;
}
