#pragma once
// Pointer handling of the script canvas: press, move and release become picked blocks, drags
// with a drop preview, drops recorded as one undo group each, clicks on argument slots and
// context menus. The geometry of vertical blocks (what is under the pointer, where a block may
// snap, how the preview looks, which editor a slot opens) is left to EventHandle.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QGraphicsObject>
#include <QPointer>

#include "blocks/Dropdown.h"
#include "blocks/KVBlockBase.h"

class BlockArgBase;
class BrikkaComment;
class QGraphicsItem;
class QMouseEvent;
class QTimer;
class QUndoCommand;
class ScriptsPane;

// One per press. A popup that handles the press (a menu row, a picker cell) marks it consumed
// so that the release does not also open the argument editor underneath.
class EventContext : public QObject
{
public:
    explicit EventContext(QObject *parent = nullptr) : QObject(parent) {}
    bool consumed = false;
};

// The context of the latest press. Weak: the context dies with the view that made it.
extern QPointer<EventContext> currentEventContext;
// Deletes the current context and makes a new one owned by view; the press handlers of the
// canvas and of the block palette call it first.
EventContext *beginEventContext(QObject *view);

namespace eventhandle {

// Where a dragged block would go. type: -1 none, 0 below item (for a reporter: into the slot
// item, or in place of the reporter item), 1 above the stack topped by item, 2 first mouth,
// 3 second mouth, 4 wrap the stack topped by item. point: the scene point that the dragged
// block's top-left corner would take.
struct DropTarget {
    enum Kind { None = -1, Below = 0, Above = 1, FirstMouth = 2, SecondMouth = 3, Wrap = 4 };
    int type = None;
    QGraphicsItem *item = nullptr;
    QPointF point;
    // Why the dropped stack may not join here (the script would pass the reader's limits);
    // empty when it may.
    QString refusal;
};

// A view's mouse event as the handler sees it.
class MouseEvent
{
public:
    MouseEvent(QMouseEvent *event, const QList<QGraphicsItem *> &items, bool leftHeld)
        : event(event), items(items), leftHeld(leftHeld)
    {
    }
    virtual ~MouseEvent() = default;

    QMouseEvent *event; // not owned
    // Items under the pointer at the press, topmost first, without the canvas root. The palette
    // puts the block it made there.
    QList<QGraphicsItem *> items;
    bool leftHeld;
};

class EventHandleBase : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 1, PressedItem = 4, PressedCanvas = 5, RightPressed = 6, Dragging = 7 };
    static constexpr int kLongPressMs = 1000;

    EventHandleBase(ScriptsPane *view, QObject *parent);
    ~EventHandleBase() override;

    // After the canvas has built a new scene (root and main hat).
    void prepare();
    // Before the canvas clears its scene: forget the items that go with it.
    void reset();

    void mousePress(MouseEvent *event);
    void mouseMove(MouseEvent *event);
    void mouseRelease(MouseEvent *event);

    int state() const { return m_state; }
    bool isDragging() const { return m_state == Dragging && m_draggedItem; }
    QGraphicsItem *draggedItem() const { return m_draggedItem.data(); }
    KVBlockBase *feedbackBlock() const { return m_feedbackBlock; }
    DropTarget currentTarget() const { return m_dropTarget; }
    const QList<DropTarget> &targets() const { return m_dropTargets; }

public slots:
    void onLongPressTimeout();

protected:
    virtual void createFeedbackBlock() = 0;
    virtual void showDropFeedback(KVBlockBase *dragged) = 0;
    virtual void updateDropTargets(KVBlockBase *dragged) = 0;
    virtual DropTarget closestTarget(KVBlockBase *dragged, QList<DropTarget> &targets) = 0;
    virtual QGraphicsItem *itemAtPointer(MouseEvent *event) = 0;
    virtual void openArgEditor(BlockArgBase *slot) = 0;

    void addToView(QGraphicsItem *item);
    void hideFeedbackBlock();
    bool canConnect(KVBlockBase *dragged, QGraphicsItem *item);
    // toScene: the stack's transform to the scene.
    void collectReporterTargets(KVBlockBase *stack, QTransform toScene);
    QPointF scenePoint(MouseEvent *event) const;
    QPointF grabPoint(MouseEvent *event) const;

    QPointer<KVBlockBase> m_feedbackBlock;
    DropTarget m_dropTarget;
    QList<DropTarget> m_dropTargets;
    // Why the target nearest the dragged stack does not take it; empty when it does or when
    // none is near.
    QString m_refusal;
    ScriptsPane *m_view;
    QPointer<Dropdown> m_colorDropdown;

private:
    void startDrag(QGraphicsItem *item, MouseEvent *event);
    void updateDrag(KVBlockBase *block);
    // Puts the dragged block or comment at the pointer of the event, keeping the grab offset,
    // and updates its drop target. moving: a move, with the drag picture, trash and edge
    // scrolling; otherwise the release.
    void dragTo(MouseEvent *event, bool moving);
    // The floating drag picture, when the window has one.
    void moveDragPicture(MouseEvent *event);
    void hideDragPicture();
    void finishDrag(MouseEvent *event);
    void clearDropTarget();
    bool isOverPalette(KVBlockBase *block) const;
    KVBlockBase *blockUnderComment(BrikkaComment *comment) const;
    void closePickers(const QPointF &pressPoint);

    // What a drop says about its target: the eleven values of an insert command.
    struct InsertValues {
        QString targetId;
        QString slotOwnerId;
        int slotIndex = -1;
        QString targetNextId;
        QString occupantId;
        int kind = -1;
        QString originParentId;
        int originSlot = -1;
        int originInsertPos = -1;
    };
    InsertValues insertValues(KVBlockBase *block, const DropTarget &target) const;
    void pushDeleteCommands(KVBlockBase *block);
    void pushMoveCommands(KVBlockBase *block);
    void pushCreateCommands(KVBlockBase *block);
    void keepTargetPlace(QUndoCommand *group);

    int m_state = Idle;
    // Blocks, comments and raw-code items are graphics objects; held weakly, since a menu row
    // or an undo step may delete them in the middle of a gesture.
    QPointer<QGraphicsObject> m_draggedItem;
    QPointF m_dragOffset;
    QPointer<QGraphicsObject> m_pressedItem;
    QPointF m_pressPoint;
    QPoint m_pressGlobal;
    QTimer *m_longPressTimer = nullptr;
    bool m_longPressFired = false;
};

} // namespace eventhandle
