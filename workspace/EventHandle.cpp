/*
 * Finds where a dragged block may be dropped, previews the drop, tells which item lies under the
 * pointer and opens the editor that fits a slot. updateDropTargets() collects candidate points in
 * scene coordinates, closestTarget() picks one by distance, and showDropFeedback() shapes and
 * places the preview block for m_dropTarget. Both the list and the preview are guarded by keys, so
 * repeated calls during a drag do little while nothing relevant has changed. createFeedbackBlock()
 * has to run first, as showDropFeedback() does nothing without the preview block.
 */
#include "workspace/EventHandle.h"

#include "blocks/BlockArgBase.h"
#include "blocks/BlockJson.h"
#include "workspace/BlockCommands.h"
#include "blocks/BlockMetrics.h"
#include "workspace/BrikkaComment.h"
#include "workspace/ProjectIO.h"
#include "blocks/led/ColorPicker.h"
#include "blocks/Dropdown.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/led/Led9ColorPicker.h"
#include "blocks/led/LedEmotionPicker.h"
#include "blocks/led/LedSymbolPicker.h"
#include "blocks/RawCode.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "blocks/led/SlotValueTarget.h"
#include "blocks/led/k7ColorPicker.h"

#include <QGraphicsRectItem>
#include <QPointer>

namespace eventhandle {

namespace {

// Holds block and slot weakly: a picker may outlive them.
class BlockSlotTarget : public SlotValueTarget
{
public:
    BlockSlotTarget(KVBlockBase *block, BlockArgBase *slot) : m_block(block), m_slot(slot) {}

    // QPointer clears itself when its object is deleted, so this and blockItem() turn null then.
    QGraphicsItem *slotItem() const override { return m_slot.data(); }
    QGraphicsItem *blockItem() const override { return m_block.data(); }
    int argIndex() const override
    {
        // Gives -1 when either object is gone or the slot is not among the block's arguments;
        // pushArgEdit() ignores such an index.
        return m_block && m_slot ? m_block->args().indexOf(m_slot.data()) : -1;
    }
    QString value() const override { return m_slot ? m_slot->value.toString() : QString(); }
    QColor blockColor() const override
    {
        return m_block && m_block->outline ? m_block->outline->color : QColor();
    }
    // The command gets the block's id and the argument index, not the weakly held pointers, as it
    // can stay on the undo stack longer than they are valid.
    void pushArgEdit(int index, const QString &newValue, const QString &oldValue) override
    {
        ScriptModel *model = ScriptModel::of(m_block.data());
        if (m_block && model && index >= 0)
            model->push(new BlockArgEditCommand(model, m_block->id, index, newValue, oldValue));
    }
    // Pushes no undo command itself, unlike pushArgEdit().
    void setValueDirectly(const QString &value) override
    {
        if (m_block && m_slot)
            m_block->setArgValueOf(m_slot.data(), value);
    }
    void setOutlineColor(const QColor &colour) override
    {
        if (m_slot && m_slot->outline)
            m_slot->outline->setColor(colour);
    }
    void requestCodeUpdate() override
    {
        if (ScriptModel *model = ScriptModel::of(m_block.data()))
            model->requestCodeUpdate();
    }

private:
    QPointer<KVBlockBase> m_block;
    QPointer<BlockArgBase> m_slot;
};

bool isCBlock(const KVBlockBase *b)
{
    // Both ends count: kinds 9, 10 and 11 pass. A block without an outline does not.
    return b->outline && b->outline->kind >= 9 && b->outline->kind <= 11;
}

} // namespace

EventHandle::EventHandle(ScriptsPane *view, QObject *parent) : EventHandleBase(view, parent) {}

// The caller owns the target and hands it on to the picker it opens.
std::unique_ptr<SlotValueTarget> EventHandle::slotTarget(KVBlockBase *block, BlockArgBase *slot)
{
    return std::unique_ptr<SlotValueTarget>(new BlockSlotTarget(block, slot));
}

// The preview block is made once and reused: a later call shrinks it back to 10 by 10, hides it,
// puts it in the view again and registers it with the model.
void EventHandle::createFeedbackBlock()
{
    if (!m_feedbackBlock) {
        m_feedbackBlock = KVBlockBase::createBlock(QString(), QStringLiteral(" "), QColor(208, 0, 0), QString(), {},
                                                   nullptr);
        m_feedbackBlock->setZValue(1);
    }
    if (m_feedbackBlock->outline) {
        // Has to come before the outline changes size: a graphics scene must hear of a new
        // bounding rectangle before it takes effect. showDropFeedback() keeps the same order.
        m_feedbackBlock->geometryWillChange();
        m_feedbackBlock->outline->setShapeSize(10, 10);
    }
    m_feedbackBlock->hide();
    addToView(m_feedbackBlock);
    if (m_view)
        m_view->model()->setPreviewBlock(m_feedbackBlock);
}

void EventHandle::showDropFeedback(KVBlockBase *dragged)
{
    KVBlockBase *fb = m_feedbackBlock;
    if (!fb || !fb->outline || !m_dropTarget.item)
        return;
    const FeedbackKey key = feedbackKey(dragged);
    // The key includes the preview's own position and parent, so if something else has moved it
    // since, the keys differ and it is placed again.
    if (fb->isVisible() && key == m_feedbackKey)
        return;
    fb->show();
    QGraphicsItem *parent = fb->parentItem();
    // Target points are scene coordinates, while setPos() takes the parent's.
    auto place = [fb, parent](const QPointF &scene) { fb->setPos(parent ? parent->mapFromScene(scene) : scene); };
    fb->geometryWillChange();
    if (dragged->isReporter) {
        place(m_dropTarget.point);
        fb->outline->copyFeedbackShapeFrom(m_dropTarget.item, true, false, QSize(-1, -1));
    } else {
        const int type = m_dropTarget.type;
        // Only a Below target shifts the preview down by the notch depth; the other stack targets
        // shift it up by the same amount.
        place(m_dropTarget.point + QPointF(0, type == DropTarget::Below ? kShapeNotchDepth : -kShapeNotchDepth));
        if (type == DropTarget::Below || type == DropTarget::FirstMouth || type == DropTarget::SecondMouth) {
            fb->outline->copyFeedbackShapeFrom(dragged, false, true, QSize(0, 0));
        } else if (type == DropTarget::Wrap) {
            fb->outline->copyFeedbackShapeFrom(dragged, false, false, QSize(0, wrapHeight()));
        } else {
            fb->outline->copyFeedbackShapeFrom(dragged, false, false, QSize(0, 0));
        }
    }
    // Taken anew, not copied from key: placing the preview changed its position, which is part of
    // the key.
    m_feedbackKey = feedbackKey(dragged);
}

int EventHandle::wrapHeight() const
{
    // The mouth of the preview takes the whole wrapped stack.
    KVBlockBase *wrapped = KVBlockBase::asBlock(m_dropTarget.item);
    // The height is cut to whole units, 120.8 giving 120. The target item must not be null; both
    // callers check that beforehand.
    return wrapped ? int(wrapped->stackRect().height()) : int(m_dropTarget.item->boundingRect().height());
}

// Gathers what the preview's look and place depend on. Fields that have no source, such as the
// outline sizes of an item without an outline, keep their defaults.
EventHandle::FeedbackKey EventHandle::feedbackKey(KVBlockBase *dragged) const
{
    FeedbackKey k;
    KVBlockBase *fb = m_feedbackBlock;
    k.target = m_dropTarget.item;
    k.parent = fb ? fb->parentItem() : nullptr;
    k.placed = fb ? fb->pos() : QPointF();
    k.dragged = dragged;
    k.type = m_dropTarget.type;
    k.point = m_dropTarget.point;
    // The outline the preview copies: the slot's for a reporter, else the dragged block's.
    QGraphicsItem *source = dragged->isReporter ? m_dropTarget.item : static_cast<QGraphicsItem *>(dragged);
    const KVBlockShapeBase *from = nullptr;
    if (KVBlockBase *block = KVBlockBase::asBlock(source)) {
        from = block->outline;
        k.sourceHeight = block->boundingRect().height();
    } else if (BlockArgBase *slot = KVBlockBase::asSlot(source)) {
        from = slot->outline;
    }
    if (from) {
        k.kind = from->kind;
        k.width = from->shapeWidth();
        k.height = from->shapeHeight();
        k.firstMouth = from->firstMouthHeight;
        k.secondMouth = from->secondMouthHeight;
    }
    // Only a wrap depends on this height, so the wrapped stack is measured for no other type.
    if (!dragged->isReporter && m_dropTarget.type == DropTarget::Wrap && m_dropTarget.item)
        k.wrapHeight = wrapHeight();
    return k;
}

void EventHandle::updateDropTargets(KVBlockBase *dragged)
{
    const qreal h = dragged ? dragged->boundingRect().height() : -1;
    // The height and the mouth offset are in the key because target points are computed from them.
    // Changes in other scripts are not, so those show up only after the list has been emptied.
    const TargetsKey key{dragged, h, dragged && dragged->outline ? dragged->outline->firstMouthY() : -1};
    // An empty list is collected again: a new drag starts with one.
    if (key == m_targetsKey && !m_dropTargets.isEmpty())
        return;
    m_targetsKey = key;
    m_dropTargets.clear();
    if (!dragged || !m_view || !m_view->canvasRoot())
        return;
    // Nothing can follow a cap, so a stack ending in one is never offered a place on top of
    // another script.
    const bool capEnd = dragged->bottomBlock()->isCap;
    // Wrapping needs a first mouth that is still empty.
    const bool wraps = dragged->outline && dragged->outline->hasFirstMouth() && !dragged->subStack1;
    const BlockJson::Extent draggedExtent = BlockJson::extentOf(dragged);
    // These are the top-level items only; blocks further down are reached by
    // collectReporterTargets() and addStackTargets().
    for (QGraphicsItem *child : m_view->canvasRoot()->childItems()) {
        KVBlockBase *b = KVBlockBase::asBlock(child);
        if (!b || b == dragged || b == m_feedbackBlock || (b == m_view->mainHat() && !b->isVisible()))
            continue;
        const int first = m_dropTargets.size();
        if (dragged->isReporter) {
            collectReporterTargets(b, b->sceneTransform());
        } else if (!b->isReporter) {
            // Where the dragged block's origin must be for its lower edge to meet the top of b,
            // overlapping by the notch. With h 40 and a notch of 4, say, that is y = -36 in b's
            // coordinates.
            if (!capEnd && !b->isHat)
                m_dropTargets.append({1, b, b->mapToScene(QPointF(0, -(h - kShapeNotchDepth)))});
            // The origin that brings the dragged block's first mouth over the top of b: left by
            // the inset and up by the mouth's offset less the notch. A mouth at 30 with a notch of
            // 4 would give y = -26.
            if (wraps && !b->isHat)
                m_dropTargets.append({4, b,
                                      b->mapToScene(QPointF(-kShapeMouthInset,
                                                            kShapeNotchDepth - dragged->outline->firstMouthY()))});
            // A stack ending in a cap gets only ends with nothing after them, unless it can wrap;
            // then occupied places are offered too.
            if (!dragged->isHat)
                addStackTargets(b, capEnd && !wraps, b->sceneTransform());
        }
        // The script the drop would make is one the project reader takes, or the stack does
        // not join it.
        if (m_dropTargets.size() > first) {
            // One verdict covers the whole script, so it goes to each target just added for b:
            // with first 5 and a size of 9, entries 5 to 8. Refused targets stay listed so that
            // closestTarget() can report the reason.
            const QString refusal = ProjectIO::joinRefusal(BlockJson::extentOf(b), draggedExtent);
            for (int i = first; !refusal.isEmpty() && i < m_dropTargets.size(); ++i)
                m_dropTargets[i].refusal = refusal;
        }
    }
}

void EventHandle::addStackTargets(KVBlockBase *block, bool freeEndsOnly, QTransform toScene)
{
    // Down the stack each block's transform to the scene comes from the one above it: asking
    // each block of a long stack for its own would walk the whole chain above it.
    for (KVBlockBase *p = block; p;) {
        if (p->outline) {
            // The point lies 3 units above where the next block starts: for a nextBlockY() of 40
            // it is y = 37.
            if (!p->isCap && (!freeEndsOnly || !p->next))
                m_dropTargets.append({0, p, toScene.map(QPointF(0, p->outline->nextBlockY() - 3))});
            if (p->outline->hasFirstMouth() && (!freeEndsOnly || !p->subStack1))
                m_dropTargets.append({2, p, toScene.map(QPointF(kShapeMouthInset, p->outline->firstMouthY()))});
            if (p->outline->hasSecondMouth() && (!freeEndsOnly || !p->subStack2))
                m_dropTargets.append({3, p, toScene.map(QPointF(kShapeMouthInset, p->outline->secondMouthY()))});
            // Recursion goes into mouths only, while the loop follows next, so its depth grows
            // with nesting and not with the length of a stack.
            for (KVBlockBase *mouth : {p->subStack1, p->subStack2})
                if (mouth)
                    addStackTargets(mouth, freeEndsOnly, KVBlockBase::sceneTransformBelow(mouth, p, toScene));
        }
        KVBlockBase *below = p->next;
        // toScene still belongs to p here and must be moved on before p is, or the next block's
        // points would be mapped with the wrong transform.
        if (below)
            toScene = KVBlockBase::sceneTransformBelow(below, p, toScene);
        p = below;
    }
}

DropTarget EventHandle::closestTarget(KVBlockBase *dragged, QList<DropTarget> &targets)
{
    const int snap = dragged->isReporter ? kReporterSnap : kCommandSnap;
    int best = 100000;
    DropTarget bestTarget;
    const QPointF at = dragged->scenePos();
    for (const DropTarget &t : qAsConst(targets)) {
        // Sideways distance counts half: 20 across and 10 down make 10 + 10 = 20.
        const float d = float(qAbs(at.y() - t.point.y()) + qAbs(at.x() - t.point.x()) * 0.5);
        // The kept distance is truncated: a later target must beat it by a whole unit.
        if (d < best && d < snap && canConnect(dragged, t.item)) {
            // For example, 12.7 is kept as 12, so a later target at 12.3 loses and one at 11.9
            // wins.
            best = int(d);
            bestTarget = t;
        }
    }
    // If the nearest connectable target is refused, no farther one is tried: the result is empty
    // and m_refusal holds the reason. Each call overwrites the previous reason.
    m_refusal = best < snap ? bestTarget.refusal : QString();
    return best < snap && bestTarget.refusal.isEmpty() ? bestTarget : DropTarget();
}

QGraphicsItem *EventHandle::itemAtPointer(MouseEvent *event)
{
    if (!event)
        return nullptr;
    const QPointF at = scenePoint(event);
    for (QGraphicsItem *item : qAsConst(event->items)) {
        // Climbs from the hit item to its ancestors until one counts as pressable. A break gives
        // up this whole chain and goes on with the next item under the pointer.
        for (QGraphicsItem *it = item; it; it = it->parentItem()) {
            if (!it->isVisible())
                break;
            if (KVBlockBase *b = KVBlockBase::asBlock(it)) {
                // A press in a C block's mouth is not on the C block.
                if (isCBlock(b) && !b->outline->outlineContains(b->outline->mapFromScene(at)))
                    break;
                return b;
            }
            if (BrikkaComment *c = BrikkaComment::asComment(it))
                return c;
            // Off its resize grip a RawCode is passed over, and the climb goes on to the block
            // that holds it.
            if (auto *raw = qobject_cast<RawCode *>(it->toGraphicsObject()))
                if (raw->isOnResizeGrip())
                    return raw;
        }
    }
    return nullptr;
}

// The slot's kind picks the editor: m and d show a menu, c a colour picker, l an LED picker, and
// the rest edit in place.
void EventHandle::openArgEditor(BlockArgBase *slot)
{
    if (!slot)
        return;
    const QString &kind = slot->kind;
    const QString &menu = slot->menuName;
    if (kind == QLatin1String("m") || kind == QLatin1String("d")) {
        slot->showMenu();
        return;
    }
    if (kind != QLatin1String("c") && kind != QLatin1String("l")) {
        slot->startEdit(-1);
        return;
    }
    // The pickers below need the owning block for their target, so a slot whose parent is not a
    // block opens none.
    KVBlockBase *block = KVBlockBase::asBlock(slot->parentItem());
    if (!block)
        return;
    if (kind == QLatin1String("c")) {
        if (menu == QLatin1String("9color") || menu == QLatin1String("k7color")) {
            color_picker::Led9ColorPicker *p =
                menu == QLatin1String("9color")
                    ? new color_picker::Led9ColorPicker(slotTarget(block, slot))
                    : new color_picker::k7ColorPicker(slotTarget(block, slot));
            p->embedColorWidget();
            addToView(p);
            p->placeBySlot();
            // Both picker classes share this one list.
            color_picker::Led9ColorPicker::openPickers().append(p);
        } else if (menu == QLatin1String("fullcolor")) {
            ColorPicker::open(slotTarget(block, slot));
        } else if (menu == QLatin1String("led_color")) {
            // One dropdown per menu name is built on first use and cached; showFor() then points
            // it at the current slot each time.
            Dropdown *d = Dropdown::cache().value(menu);
            if (!d) {
                d = new ColorDropdown(slot, menu, QColor(128, 102, 249), 4, m_view ? m_view->canvasRoot() : nullptr);
                d->build(menu);
                Dropdown::cache().insert(menu, d);
            }
            d->showFor(slot);
            m_colorDropdown = d;
        }
        // A colour slot with some other menu name ends here with nothing opened.
        return;
    }
    // Only kind l is left. Any menu name besides these two falls through to the symbol picker.
    if (menu == QLatin1String("custom")) {
        if (m_view)
            m_view->execLedMatrixEditor(block, slot);
    } else if (menu == QLatin1String("emoticon")) {
        // A null result means there is no picker to add or connect.
        if (LedEmotionPicker *p = LedEmotionPicker::open(slotTarget(block, slot))) {
            addToView(p);
            if (m_view)
                connect(p, &LedEmotionPicker::itemClicked, m_view, &ScriptsPane::onEmotionPickerItemClicked);
        }
    } else if (LedSymbolPicker *p = LedSymbolPicker::open(slotTarget(block, slot))) {
        addToView(p);
        if (m_view)
            connect(p, &LedSymbolPicker::itemClicked, m_view, &ScriptsPane::onSymbolPickerItemClicked);
    }
}

} // namespace eventhandle
