#pragma once
// The script canvas as the in-scene pickers see it. The canvas installs its implementation
// while it lives; the start-up wiring installs NoPickerCanvas for the time without one, and a
// picker asking before either stops the program with the interface's name.

class QGraphicsItem;
class QGraphicsView;

class PickerCanvas
{
public:
    static PickerCanvas &get();
    // Not owned; null uninstalls.
    static void install(PickerCanvas *implementation);
    static PickerCanvas *installed();

    virtual ~PickerCanvas() = default;
    // The script canvas view, or null when there is none.
    virtual QGraphicsView *view() = 0;
    // Makes the item a top-level item of the canvas; false when there is no canvas to take it.
    virtual bool addPopup(QGraphicsItem *item) = 0;
    // Pulls a popup into the visible part of the canvas.
    virtual void keepPopupInView(QGraphicsItem *item, int rightMargin, int bottomMargin) = 0;
};

// No canvas: pickers join the scene of the slot they edit and stay where they are put.
class NoPickerCanvas : public PickerCanvas
{
public:
    static NoPickerCanvas *instance();
    QGraphicsView *view() override { return nullptr; }
    bool addPopup(QGraphicsItem *) override { return false; }
    void keepPopupInView(QGraphicsItem *, int, int) override {}
};
