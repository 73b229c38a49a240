#pragma once
// What the in-scene pickers need from the script canvas. The canvas fills these at start-up;
// an unset hook falls back to the scene of the slot being edited.

#include <QColor>
#include <functional>

class QGraphicsItem;
class QGraphicsView;

struct PickerHooks {
    // Makes the item a top-level item of the canvas.
    std::function<void(QGraphicsItem *item)> addToCanvas;
    // Pulls a popup into the visible part of the canvas.
    std::function<void(QGraphicsItem *item, int rightMargin, int bottomMargin)> keepInsideView;
    // The script canvas view, or null.
    std::function<QGraphicsView *()> canvasView;
};

// Process-wide hooks (function-local static).
PickerHooks &pickerHooks();

namespace led {
// Adds item to the canvas, or to the scene of nearTo when no canvas hook is set.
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
