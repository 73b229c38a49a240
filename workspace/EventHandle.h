#pragma once
// The pointer handling of vertical blocks: which item a press picks, where a dragged block or
// stack may snap, how the drop preview looks, and which editor a clicked slot opens.

#include "workspace/EventHandleBase.h"

#include <QTransform>

#include <memory>

#include "blocks/led/SlotValueTarget.h"

namespace eventhandle {

class EventHandle : public EventHandleBase
{
    Q_OBJECT
public:
    // Snapping distances, in scene units (vertical distance plus half the horizontal one).
    static constexpr int kCommandSnap = 30;
    static constexpr int kReporterSnap = 15;

    EventHandle(ScriptsPane *view, QObject *parent);

    // The picker's view of a block's argument slot; the undo steps go to the canvas.
    static std::unique_ptr<SlotValueTarget> slotTarget(KVBlockBase *block, BlockArgBase *slot);

protected:
    void createFeedbackBlock() override;
    void showDropFeedback(KVBlockBase *dragged) override;
    void updateDropTargets(KVBlockBase *dragged) override;
    DropTarget closestTarget(KVBlockBase *dragged, QList<DropTarget> &targets) override;
    QGraphicsItem *itemAtPointer(MouseEvent *event) override;
    void openArgEditor(BlockArgBase *slot) override;

private:
    // toScene: the block's transform to the scene.
    void addStackTargets(KVBlockBase *block, bool freeEndsOnly, QTransform toScene);

    // What the drop targets were collected for. Nothing but the dragged stack moves during a
    // drag, so the targets are collected again only when the dragged stack's own form
    // changes (its mouth growing over a stack it would wrap), not on every pointer move.
    struct TargetsKey {
        KVBlockBase *dragged = nullptr;
        qreal height = -1;
        int mouthTop = -1;
        bool operator==(const TargetsKey &o) const
        {
            return dragged == o.dragged && height == o.height && mouthTop == o.mouthTop;
        }
    };
    TargetsKey m_targetsKey;

    // Everything the drop preview was last shaped and placed from. A step that finds the same
    // target and the same dragged form leaves the shown preview as it is: shaping it again
    // would tell the scene its place has changed, and the canvas would repaint it each step.
    struct FeedbackKey {
        QGraphicsItem *target = nullptr;
        QGraphicsItem *parent = nullptr;
        KVBlockBase *dragged = nullptr;
        int type = -1;
        QPointF point;
        QPointF placed;
        int kind = -1;
        int width = -1;
        int height = -1;
        int firstMouth = -1;
        int secondMouth = -1;
        qreal sourceHeight = -1;
        qreal wrapHeight = -1;
        bool operator==(const FeedbackKey &o) const
        {
            return target == o.target && parent == o.parent && dragged == o.dragged && type == o.type &&
                   point == o.point && placed == o.placed && kind == o.kind && width == o.width &&
                   height == o.height && firstMouth == o.firstMouth && secondMouth == o.secondMouth &&
                   sourceHeight == o.sourceHeight && wrapHeight == o.wrapHeight;
        }
    };
    FeedbackKey feedbackKey(KVBlockBase *dragged) const;
    int wrapHeight() const;
    FeedbackKey m_feedbackKey;
};

} // namespace eventhandle
