#pragma once
// Where the in-scene pickers go and how they are kept in view (through PickerCanvas), and the
// shading and placement rules they share.

#include <QColor>

class QGraphicsItem;
class QGraphicsView;

namespace led {
// Adds item to the canvas, or to the scene of nearTo when there is no canvas.
void addToCanvas(QGraphicsItem *item, QGraphicsItem *nearTo);
void keepInsideView(QGraphicsItem *item, int rightMargin, int bottomMargin);
// The canvas view, or else the first view of item's scene.
QGraphicsView *canvasView(QGraphicsItem *item);
// The colour with its HSL lightness times factor (at most 1), opaque; the scene's shading rule.
QColor lighterColor(const QColor &colour, float factor);
} // namespace led

class SlotValueTarget;
namespace led {
// Places a popup under the slot at the block's lower edge: right of the slot when besideSlot,
// else at the slot's left edge. Nothing happens when the slot or block is gone.
bool placeUnderSlot(QGraphicsItem *popup, const SlotValueTarget *target, bool besideSlot);
} // namespace led
