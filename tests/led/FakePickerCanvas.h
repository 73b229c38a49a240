#pragma once
// The picker tests' stand-in for the script canvas: the functions a test sets; one left unset
// answers "no canvas".

#include "blocks/led/PickerCanvas.h"

#include <functional>

struct FakePickerHooks {
    std::function<void(QGraphicsItem *item)> addToCanvas;
    std::function<void(QGraphicsItem *item, int rightMargin, int bottomMargin)> keepInsideView;
    std::function<QGraphicsView *()> canvasView;
};

inline FakePickerHooks &fakePickerHooks()
{
    static FakePickerHooks hooks;
    return hooks;
}

class FakePickerCanvas : public PickerCanvas
{
public:
    QGraphicsView *view() override { return hooks().canvasView ? hooks().canvasView() : nullptr; }
    bool addPopup(QGraphicsItem *item) override
    {
        if (!hooks().addToCanvas)
            return false;
        hooks().addToCanvas(item);
        return true;
    }
    void keepPopupInView(QGraphicsItem *item, int rightMargin, int bottomMargin) override
    {
        if (hooks().keepInsideView)
            hooks().keepInsideView(item, rightMargin, bottomMargin);
    }

private:
    static FakePickerHooks &hooks() { return fakePickerHooks(); }
};

// Clears the stand-ins and installs the fake canvas.
inline void resetFakePickerCanvas()
{
    static FakePickerCanvas canvas;
    fakePickerHooks() = FakePickerHooks();
    PickerCanvas::install(&canvas);
}
