/*
 * Turns presses, moves and releases on the canvas into clicks, menus, drags and undo steps. A
 * press picks an item and sets the state, the first move lifts the item off its place, later moves
 * shift it and look up the closest drop target, and the release drops it and records the result as
 * undo commands on the model. The shared state is the pressed item, the dragged item with its grab
 * offset, and the drop target, which must stay valid until the commands are built from it. Hit
 * testing, collecting targets and drawing the preview are left to virtual methods.
 */
#include "workspace/EventHandleBase.h"

#include "workspace/BaseUndoCommand.h"
#include "blocks/BlockArgBase.h"
#include "workspace/BlockCommands.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockMetrics.h"
#include "blocks/BlockMenus.h"
#include "workspace/BrikkaComment.h"
#include "blocks/led/ColorPicker.h"
#include "workspace/CommentCommands.h"
#include "workspace/DragBackdrop.h"
#include "app/core/CommonHelper.h"
#include "workspace/DragWidget.h"
#include "app/core/Constants.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/led/Led9ColorPicker.h"
#include "blocks/led/LedEmotionPicker.h"
#include "blocks/led/LedSymbolPicker.h"
#include "blocks/Menu.h"
#include "blocks/RawCode.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTimer>

// A QPointer, so it turns null by itself when the context is destroyed elsewhere, and mouseRelease
// can test it without knowing who owns it.
QPointer<EventContext> currentEventContext;

// Replaces the context of the previous event. Deleting a null pointer does nothing, so the first
// call needs no check, and pointers to the old context must not be kept across a call.
EventContext *beginEventContext(QObject *view)
{
    delete currentEventContext.data();
    currentEventContext = new EventContext(view);
    return currentEventContext.data();
}

namespace eventhandle {

namespace {

// Null for a null item, for a plain item that is no QGraphicsObject, and for an object of another
// type, so callers can test the result directly.
RawCode *asRawCode(QGraphicsItem *item)
{
    return item ? qobject_cast<RawCode *>(item->toGraphicsObject()) : nullptr;
}

// The menus whose "m" slots take a dropped reporter. canConnect refuses a reporter on a slot whose
// menu is not in this list.
const QStringList &reporterMenus()
{
    static const QStringList menus{"broadcast", "costume",       "backdrop", "scene",         "sound",
                                   "spriteOnly", "spriteOrMouse", "location", "spriteOrStage", "touching"};
    return menus;
}

} // namespace

EventHandleBase::EventHandleBase(ScriptsPane *view, QObject *parent) : QObject(parent), m_view(view)
{
    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMs);
    connect(m_longPressTimer, &QTimer::timeout, this, &EventHandleBase::onLongPressTimeout);
    if (m_view) {
        m_view->grabGesture(Qt::PinchGesture);
        m_view->grabGesture(Qt::TapAndHoldGesture);
    }
}

EventHandleBase::~EventHandleBase() = default;

// Separate from the constructor because createFeedbackBlock is virtual: called while the base is
// being constructed, it would not reach the derived class.
void EventHandleBase::prepare()
{
    createFeedbackBlock();
}

// Call this before the scene is cleared. It forgets the items held here and falls back to Idle,
// without dropping a drag in progress or recording an undo step for it.
void EventHandleBase::reset()
{
    m_feedbackBlock = nullptr;
    m_colorDropdown = nullptr;
    // The picture must not keep an item of the scene that is about to be cleared.
    if (sDragWidget && m_draggedItem && sDragWidget->dragItem() == m_draggedItem.data())
        sDragWidget->hideDrag();
    m_draggedItem = nullptr;
    m_pressedItem = nullptr;
    m_dropTargets.clear();
    m_dropTarget = DropTarget();
    m_state = Idle;
    // The cached drop-downs are items of the scene that is about to be cleared.
    Dropdown::clearCache();
}

// The null point stands for "no position known"; grabPoint and dragTo test the stored press point
// for it.
QPointF EventHandleBase::scenePoint(MouseEvent *event) const
{
    if (!m_view || !event || !event->event)
        return QPointF();
    // From the global position, so a palette event that was not translated still lands right.
    return m_view->mapToScene(m_view->viewport()->mapFromGlobal(event->event->globalPos()));
}

void EventHandleBase::addToView(QGraphicsItem *item)
{
    if (m_view)
        m_view->addToCanvas(item);
}

void EventHandleBase::hideFeedbackBlock()
{
    if (m_feedbackBlock)
        m_feedbackBlock->hide();
}

// Press, move, release -----------------------------------------------------------------------

void EventHandleBase::mousePress(MouseEvent *event)
{
    m_pressPoint = scenePoint(event);
    // Kept in screen coordinates because the long-press timer fires without an event to take a
    // position from.
    m_pressGlobal = event && event->event ? event->event->globalPos() : QPoint();
    m_pressedItem = nullptr;
    // A provisional state: the hit test and button check below may turn it into PressedCanvas or
    // RightPressed.
    m_state = PressedItem;
    // An item still held from an earlier press is dropped by this one. The press then picks
    // nothing and starts no long-press timer.
    if (m_draggedItem) {
        finishDrag(event);
        return;
    }
    QGraphicsItem *item = itemAtPointer(event);
    m_pressedItem = item ? item->toGraphicsObject() : nullptr;
    // Returns before the timer starts, so a right press cannot also open the long-press menu; its
    // own menu opens on release. The test is on the buttons held, so another button pressed while
    // the right one is down lands here too.
    if (event && event->event && (event->event->buttons() & Qt::RightButton)) {
        m_state = RightPressed;
        return;
    }
    m_longPressTimer->start();
    m_longPressFired = false;
    if (!m_pressedItem)
        m_state = PressedCanvas;
}

void EventHandleBase::onLongPressTimeout()
{
    // mouseRelease reads this flag and then leaves the menus open; otherwise letting go would
    // close the menu that was just shown.
    m_longPressFired = true;
    if (!m_view)
        return;
    // The pointer has not moved since the press (a move stops the timer).
    const QPointF at = m_view->mapToScene(m_view->viewport()->mapFromGlobal(m_pressGlobal));
    BlockMenus::showMenu(at, KVBlockBase::asBlock(m_pressedItem.data()), nullptr, QStringLiteral("copypaste"),
                         m_view);
}

void EventHandleBase::mouseMove(MouseEvent *event)
{
    m_longPressTimer->stop();
    // The first move after a press starts the drag, with no minimum distance. This branch lifts
    // the item off and shows the first feedback; the item itself follows the pointer from the next
    // move on.
    if (m_state == PressedItem) {
        Menu::dismissAll(m_view);
        QGraphicsObject *pressed = m_pressedItem.data();
        // Set before the checks below, so a press that yields nothing to drag is not tried again
        // on each move, and its release does not count as a click.
        m_state = Dragging;
        if (!pressed)
            return;
        startDrag(pressed, event);
        // startDrag leaves this null when the block gives no drag source or the item is neither a
        // block, a comment nor a RawCode.
        if (!m_draggedItem)
            return;
        // A RawCode is resized by the pointer, not moved: it stays in its parent and gets no
        // picture and no drop targets.
        if (RawCode *raw = asRawCode(m_draggedItem.data())) {
            raw->beginResize(scenePoint(event));
            return;
        }
        KVBlockBase *block = KVBlockBase::asBlock(m_draggedItem.data());
        if (!block && !BrikkaComment::asComment(m_draggedItem.data()))
            return;
        if (sDragWidget) {
            // The item must be set first: moveDragPicture does nothing unless the picture already
            // shows the dragged item.
            sDragWidget->setDragItem(m_draggedItem.data());
            moveDragPicture(event);
        }
        // Lifts the item above its siblings for the length of the drag; finishDrag sets it back to
        // 0.
        m_draggedItem->setZValue(2);
        if (block)
            updateDrag(block);
        return;
    }
    if (m_state != Dragging || !m_draggedItem)
        return;
    if (RawCode *raw = asRawCode(m_draggedItem.data())) {
        raw->resizeTo(scenePoint(event));
        return;
    }
    dragTo(event, true);
}

// Puts the dragged item under the pointer and refreshes its drop target or comment link. The
// release calls it with moving false, which still places the item and picks the target but skips
// the picture, the trash signal and scrolling.
void EventHandleBase::dragTo(MouseEvent *event, bool moving)
{
    KVBlockBase *block = KVBlockBase::asBlock(m_draggedItem.data());
    BrikkaComment *comment = BrikkaComment::asComment(m_draggedItem.data());
    if (!m_pressPoint.isNull()) {
        if (moving)
            moveDragPicture(event);
        const QPointF at = scenePoint(event) + m_dragOffset;
        // The position is computed in scene units, but an item's position is relative to its
        // parent, so it is mapped when there is one.
        QGraphicsItem *parent = m_draggedItem->parentItem();
        DragBackdrop::moveItem(m_draggedItem, parent ? parent->mapFromScene(at) : at);
        // After the move, so the trash tells what a release here would do.
        if (moving && block != m_view->mainHat())
            emit m_view->trashShown(isOverPalette(block));
        if (moving)
            m_view->updateAutoScroll();
        const QSizeF size = m_draggedItem->boundingRect().size();
        const QPointF pointer = scenePoint(event);
        // The scene must reach as far as the item would with its corner at the pointer. A pointer
        // at (300, 200) with an item of 120 by 40 asks for 420 by 240.
        m_view->ensureSceneSize(int(pointer.x() + size.width()), int(pointer.y() + size.height()));
    }
    if (block) {
        // After the move, since the closest target depends on where the block now lies. The
        // targets must be current before updateDrag chooses among them.
        updateDropTargets(block);
        updateDrag(block);
    } else if (comment) {
        comment->updateLink();
    }
}

void EventHandleBase::moveDragPicture(MouseEvent *event)
{
    if (!sDragWidget || !m_view || !event || !event->event || sDragWidget->dragItem() != m_draggedItem.data())
        return;
    // The dragged item's top-left corner on the screen: the offset is scaled by the zoom only.
    const QTransform t = m_view->transform();
    // Subtracting the mapped origin removes any translation and leaves the scale. At zoom 2, an
    // offset of (-10, -5) becomes (-20, -10) pixels.
    const QPointF offset = t.map(m_dragOffset) - t.map(QPointF());
    sDragWidget->moveToGlobal(event->event->globalPos() + offset.toPoint());
}

// Takes the item out of its parent and makes it the dragged item without changing where it is
// seen. On any refusal m_draggedItem is not set, which is how mouseMove learns that no drag began.
void EventHandleBase::startDrag(QGraphicsItem *item, MouseEvent *event)
{
    if (RawCode *raw = asRawCode(item)) {
        m_draggedItem = raw;
        m_dragOffset = raw->scenePos() - grabPoint(event);
        return;
    }
    if (event && m_draggedItem)
        finishDrag(event);
    QPointF at = item->scenePos();
    QGraphicsObject *dragged = item->toGraphicsObject();
    if (KVBlockBase *block = KVBlockBase::asBlock(item)) {
        // The block may name another block to be dragged in its place, or none, which ends the
        // attempt before anything has been changed.
        block = block->dragSource(event ? event->event : nullptr);
        if (!block)
            return;
        // A source inside a parent starts from its own place. One without a parent item starts
        // where the pressed item is, so it appears under the pointer.
        if (block->parentItem())
            at = block->scenePos();
        // Must run while the block still hangs in its old parent. insertValues and the push
        // methods later describe the way back from savedParent, placeKind, savedArgIndex and
        // savedScenePos.
        block->rememberPlace();
        m_view->saveCommentStates(block);
        if (KVBlockBase *parent = block->parentBlock())
            parent->removeChild(block);
        block->setParentItem(nullptr);
        m_dropTargets.clear(); // the canvas has changed since any earlier drag
        updateDropTargets(block);
        // A target left from an earlier drag must not be used for this block; updateDrag sets the
        // next one.
        m_dropTarget = DropTarget();
        createFeedbackBlock();
        dragged = block;
    } else if (BrikkaComment *comment = BrikkaComment::asComment(item)) {
        // Before the comment loses its parent, so the captured state still includes what it was
        // attached to.
        comment->captureState();
        comment->setParentItem(nullptr);
    } else {
        return;
    }
    addToView(dragged);
    // addToView may have given the item a parent, so the scene position from before the detach is
    // mapped into that parent.
    if (QGraphicsItem *parent = dragged->parentItem())
        dragged->setPos(parent->mapFromScene(at));
    else
        dragged->setPos(at);
    m_draggedItem = dragged;
    // The vector from the grabbed point to the item's origin. An item at (100, 50) grabbed at
    // (110, 60) gives (-10, -10), so a pointer at (200, 100) places it at (190, 90).
    m_dragOffset = dragged->scenePos() - grabPoint(event);
}

QPointF EventHandleBase::grabPoint(MouseEvent *event) const
{
    // The offset is taken from the press, so the item stays under the point where it was
    // grabbed instead of lagging behind by the first move.
    return m_pressPoint.isNull() ? scenePoint(event) : m_pressPoint;
}

// Chooses the target, shows or hides the preview, and sizes the empty first mouth of a dragged
// block to the stack it would take in. Needs m_dropTargets to be collected already.
void EventHandleBase::updateDrag(KVBlockBase *block)
{
    m_dropTarget = closestTarget(block, m_dropTargets);
    if (m_dropTarget.item)
        showDropFeedback(block);
    else
        hideFeedbackBlock();
    if (!block->outline || !block->outline->hasFirstMouth() || block->subStack1)
        return;
    // The size when nothing would come in. The shape is updated with it too, so a mouth that had
    // grown shrinks back once the target is lost.
    int mouth = kShapeEmptyMouth;
    KVBlockBase *target = block->isReporter ? nullptr : KVBlockBase::asBlock(m_dropTarget.item);
    KVBlockBase *incoming = nullptr;
    if (target) {
        // Finds the stack the drop would push into the mouth: what follows the target, what its
        // mouth already holds, or the target itself for a wrap. A drop above brings nothing in.
        switch (m_dropTarget.type) {
        case DropTarget::Below:
            incoming = target->next;
            break;
        case DropTarget::FirstMouth:
            incoming = target->subStack1;
            break;
        case DropTarget::SecondMouth:
            incoming = target->subStack2;
            break;
        case DropTarget::Wrap:
            incoming = target;
            break;
        default:
            break;
        }
    }
    if (incoming) {
        // The whole chain comes into the mouth, not only its first block.
        mouth = int(incoming->stackRect().height());
        // The notch depth comes off unless the chain ends in a cap: a chain 60 units high gives 60
        // when capped, and 60 minus kShapeNotchDepth otherwise.
        if (!incoming->bottomBlock()->isCap)
            mouth -= kShapeNotchDepth;
    }
    block->updateShape(mouth);
}

void EventHandleBase::mouseRelease(MouseEvent *event)
{
    m_longPressTimer->stop();
    // The drop goes where the button was let go, which after a quick flick is not where the
    // last move left the item (moves are merged when they come faster than they are handled).
    if (m_state == Dragging && m_draggedItem && event && event->event && !asRawCode(m_draggedItem.data()) &&
        (KVBlockBase::asBlock(m_draggedItem.data()) || BrikkaComment::asComment(m_draggedItem.data())))
        dragTo(event, false);
    if (sDragWidget)
        sDragWidget->hideDrag();
    if (m_view)
        emit m_view->trashHidden();
    // A resize ends here. The stack around the RawCode is laid out again for its new size before
    // the comments are updated, and nothing is dropped.
    if (RawCode *raw = asRawCode(m_pressedItem.data())) {
        raw->endResize();
        if (raw->block)
            raw->block->fixStackLayout();
        if (m_view)
            m_view->updateComments();
        m_draggedItem = nullptr;
        m_pressedItem = nullptr;
        m_state = Idle;
        return;
    }
    // Does nothing when no item is held, so clicks pass through here as well.
    finishDrag(event);
    if (!m_longPressFired)
        Menu::dismissAll(m_view);
    // Uses the press point, so a drag begun inside an open picker does not close it when it ends
    // outside.
    closePickers(m_pressPoint);
    if (m_state == RightPressed) {
        BlockMenus::showMenu(scenePoint(event), KVBlockBase::asBlock(m_pressedItem.data()), nullptr,
                             QStringLiteral("copypaste"), m_view);
    } else if (m_state == PressedItem && !(currentEventContext && currentEventContext->consumed) && m_view &&
               event && event->event) {
        const QPoint viewPoint = m_view->viewport()->mapFromGlobal(event->event->globalPos());
        // The topmost item may be a part inside a slot, so the walk goes up through the parents
        // and opens the editor of the first slot found.
        for (QGraphicsItem *it = m_view->itemAt(viewPoint); it; it = it->parentItem())
            if (BlockArgBase *slot = KVBlockBase::asSlot(it)) {
                openArgEditor(slot);
                break;
            }
    }
    if (m_state != PressedItem)
        clearDropTarget();
    m_pressedItem = nullptr;
    m_state = Idle;
}

// The colour picker closes on every release; the others stay open when the press was inside them.
void EventHandleBase::closePickers(const QPointF &pressPoint)
{
    ColorPicker::closeAll();
    if (color_picker::Led9ColorPicker::anyOpen() &&
        !color_picker::Led9ColorPicker::firstOpenRect().contains(pressPoint))
        color_picker::Led9ColorPicker::closeAll();
    LedSymbolPicker::closeIfOutside(pressPoint);
    LedEmotionPicker::closeIfOutside(pressPoint);
    if (m_colorDropdown && m_colorDropdown->isVisible() && !m_colorDropdown->sceneRect().contains(pressPoint))
        m_colorDropdown->hidePopup();
}

// Empties the list as well as the choice, so the targets have to be collected again before the
// next lookup. The refusal text goes with them.
void EventHandleBase::clearDropTarget()
{
    hideFeedbackBlock();
    m_dropTargets.clear();
    m_dropTarget = DropTarget();
    m_refusal.clear();
}

// Drop ---------------------------------------------------------------------------------------

void EventHandleBase::hideDragPicture()
{
    // Only when it shows an item of this handler (another canvas may own the current drag).
    if (sDragWidget && sDragWidget->dragItem() && sDragWidget->dragItem() == m_draggedItem.data())
        sDragWidget->hideDrag();
}

// Drops the held item: deletes it over the palette, otherwise leaves it on the canvas, joined to
// m_dropTarget if there is one. The undo commands are built before the target is cleared at the
// end, because they read it.
void EventHandleBase::finishDrag(MouseEvent *event)
{
    if (!m_draggedItem)
        return;
    // Before the drop, which may delete the item the picture shows.
    hideDragPicture();
    QGraphicsObject *item = m_draggedItem.data();
    KVBlockBase *block = KVBlockBase::asBlock(item);
    BrikkaComment *comment = BrikkaComment::asComment(item);
    // Anything else, such as a RawCode, is just let go, with no undo step.
    if (!block && !comment) {
        m_draggedItem = nullptr;
        m_dragOffset = QPointF();
        return;
    }
    // Asked before the clamping below: an item at x = -40 is moved to x = 5, where it may no
    // longer overlap the palette.
    const bool over = isOverPalette(block);
    QPointF at = item->scenePos();
    // Keeps the item's origin at least 5 units inside the scene's left and top edges: (-12, 30)
    // becomes (5, 30).
    at.setX(qMax<qreal>(5, at.x()));
    at.setY(qMax<qreal>(5, at.y()));
    item->setParentItem(nullptr);
    addToView(item);
    item->setPos(item->parentItem() ? item->parentItem()->mapFromScene(at) : at);
    // After the item is placed, because the lookup goes by the comment's scene position. With no
    // block below, null is passed.
    if (comment)
        comment->attachTo(blockUnderComment(comment));
    item->setZValue(0);
    if (comment)
        m_view->updateComments();
    if (over && block && block->isNewDrag) {
        // Straight back from the palette: the canvas never had it, so there is nothing to undo.
        delete block;
        if (event)
            event->items.clear();
    } else if (over) {
        if (block) {
            pushDeleteCommands(block);
            m_view->model()->requestCodeUpdate();
            m_view->model()->requestPaletteRefresh();
        } else {
            // Its state from the drag start: undo brings it back where it was.
            m_view->model()->push(new CommentDeleteCommand(m_view->model(), comment));
        }
        // Those items may be gone now.
        if (event)
            event->items.clear();
    } else if (block) {
        // A block new to the canvas is recorded as a creation, so undo removes it; one that was
        // already there is recorded as a move.
        if (block->isNewDrag)
            pushCreateCommands(block);
        else
            pushMoveCommands(block);
        // From here on the canvas has the block, so its next drag records a move and not another
        // creation.
        if (KVBlockBase *b = KVBlockBase::asBlock(m_draggedItem.data()))
            b->isNewDrag = false;
    } else {
        const QPoint p = comment->pos().toPoint();
        m_view->model()->push(new CommentMoveCommand(m_view->model(), comment, p.x(), p.y()));
    }
    // A stack let go where it would have joined a script the project reader would refuse lies
    // free: the canvas says why.
    if (block && !over && !m_dropTarget.item && !m_refusal.isEmpty())
        m_view->showToolTip(m_view->mapFromScene(block->scenePos()), m_refusal);
    m_view->model()->requestCodeUpdate();
    clearDropTarget();
    m_draggedItem = nullptr;
    m_dragOffset = QPointF();
}

// Compares the whole dragged stack, not the pointer, with the palette, and any overlap counts.
// Both rectangles are taken to screen coordinates because they belong to different widgets. The
// main hat is excluded, so it cannot be deleted this way.
bool EventHandleBase::isOverPalette(KVBlockBase *block) const
{
    if (!m_view || (block && block == m_view->mainHat()))
        return false;
    QWidget *palette = m_view->paletteWidget.data();
    if (!palette || !palette->isVisible() || !m_draggedItem)
        return false;
    const QRectF sceneRect = block ? block->stackSceneRect() : m_draggedItem->sceneBoundingRect();
    const QRect viewRect = m_view->mapFromScene(sceneRect).boundingRect();
    const QRect dragged(m_view->viewport()->mapToGlobal(viewRect.topLeft()), viewRect.size());
    const QRect area(palette->mapToGlobal(QPoint(0, 0)), palette->size());
    return dragged.intersects(area);
}

// Finds the block a dropped comment should attach to, or null. It looks along a strip 20 units
// high at the comment's top edge, topmost item first.
KVBlockBase *EventHandleBase::blockUnderComment(BrikkaComment *comment) const
{
    if (!comment || !comment->scene())
        return nullptr;
    const QRectF strip(comment->scenePos(), QSizeF(comment->boundingRect().width(), 20));
    for (QGraphicsItem *item : comment->scene()->items(strip, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        KVBlockBase *b = KVBlockBase::asBlock(item);
        // The preview and hidden blocks are no real targets, and blocks of shape "r" and "b" are
        // passed over in favour of the block beneath them.
        if (!b || b == m_feedbackBlock || !b->isVisible() || b->shape == QLatin1String("r") ||
            b->shape == QLatin1String("b"))
            continue;
        // A declaration inside a parent hands the comment to that parent, and so does a parameter
        // of that declaration below.
        if (b->opcode == kOpProcDeclaration && b->parentBlock())
            return b->parentBlock();
        if (b->isParamOfDeclaration()) {
            KVBlockBase *p = b->parentBlock();
            return p->opcode == kOpProcDeclaration && p->parentBlock() ? p->parentBlock() : p;
        }
        return b;
    }
    return nullptr;
}

// Describes the drop and the way back as ids and indexes instead of pointers. Call it before the
// commands are pushed, since it reads which block or reporter now occupies the place.
EventHandleBase::InsertValues EventHandleBase::insertValues(KVBlockBase *block, const DropTarget &target) const
{
    InsertValues v;
    v.kind = target.type;
    if (target.item && target.type >= 0) {
        // A stack block is described by its target and the block already at that insert position,
        // which the drop displaces.
        if (!block->isReporter) {
            if (KVBlockBase *t = KVBlockBase::asBlock(target.item)) {
                v.targetId = t->id;
                if (KVBlockBase *n = blockcmd::childAtInsertPos(t, target.type))
                    v.targetNextId = n->id;
            }
        } else if (KVBlockBase *owner = KVBlockBase::asBlock(target.item->parentItem())) {
            // A reporter is described by the block owning the slot and the slot's index there. If
            // the target is itself a reporter, it is recorded as the occupant to be replaced.
            v.slotOwnerId = owner->id;
            v.slotIndex = owner->args().indexOf(target.item);
            if (KVBlockBase *occupant = KVBlockBase::asBlock(target.item))
                v.occupantId = occupant->id;
        }
    }
    KVBlockBase *origin = KVBlockBase::asBlock(block->savedParent);
    // A block that had no parent when the drag began gets no origin id; pushMoveCommands takes the
    // empty id to mean it lay free.
    if (origin && block->placeKind != 0) {
        v.originParentId = origin->id;
        v.originInsertPos = blockcmd::insertPosForDropKind(block->placeKind);
    }
    v.originSlot = block->savedArgIndex;
    return v;
}

static BlockInsertCommand *insertCommand(ScriptModel *model, KVBlockBase *block, const QString &targetId, const QString &ownerId,
                                         int slotIndex, const QString &nextId, const QString &occupantId, int kind,
                                         const QString &originId, int originSlot, int originInsertPos,
                                         QUndoCommand *group)
{
    return new BlockInsertCommand(model, block->id, targetId, ownerId, slotIndex, nextId, occupantId, kind, originId,
                                  originSlot, originInsertPos, group);
}

// Records the deletion of a stack, with its comments, as one undo step. Qt undoes child commands
// in reverse, so the block comes back first, then its place and parent, and the comments last.
void EventHandleBase::pushDeleteCommands(KVBlockBase *block)
{
    auto *group = new UndoCommandGroup(m_view->model());
    for (BrikkaComment *c : m_view->commentsOfTree(block)) {
        // A graphics item deletes its children, so a comment still parented to the tree would be
        // destroyed along with the block.
        c->setParentItem(nullptr);
        new CommentDeleteCommand(m_view->model(), c, group);
    }
    // Over the palette the drop has no target: joining first would make the delete take the
    // target's following blocks along with the dropped stack.
    const InsertValues v = insertValues(block, DropTarget());
    insertCommand(m_view->model(), block, v.targetId, v.slotOwnerId, v.slotIndex, v.targetNextId, v.occupantId, v.kind,
                  v.originParentId, v.originSlot, v.originInsertPos, group);
    new BlockMoveCommand(m_view->model(), block->id, block->savedScenePos.toPoint(), block->pos().toPoint(), group);
    // The text is made now, while the block still exists; undo has nothing else to rebuild it from
    // in this command.
    new BlockDeleteCommand(m_view->model(), block->id, BlockJson::toText(block), group);
    m_view->model()->push(group);
}

void EventHandleBase::keepTargetPlace(QUndoCommand *group)
{
    // Above and wrap drops move the target stack under or into the dropped one; undo frees it
    // where the layout left it, which drifts by fractions of a unit. This puts it back exactly.
    KVBlockBase *target = KVBlockBase::asBlock(m_dropTarget.item);
    // A target that has a parent is placed by that parent's layout, so its own position needs no
    // keeping.
    if (!target || (m_dropTarget.type != DropTarget::Above && m_dropTarget.type != DropTarget::Wrap) || target->parentBlock())
        return;
    const QPoint p = target->pos().toPoint();
    // From and to are the same point: doing it moves nothing, and undoing it puts the target
    // there. It must enter the group before the joining command, so that it is undone after it.
    new BlockMoveCommand(m_view->model(), target->id, p, p, group);
}

// Picks the command by where the block came from and where it goes: cut from a parent to free
// canvas, moved from free to free, inserted from one parent into another place, or joined from
// free canvas to a target.
void EventHandleBase::pushMoveCommands(KVBlockBase *block)
{
    const InsertValues v = insertValues(block, m_dropTarget);
    const bool attached = !v.originParentId.isEmpty();
    const QPoint origin = block->savedScenePos.toPoint();
    const QPoint now = block->pos().toPoint();
    auto *group = new UndoCommandGroup(m_view->model());
    // No target means the block ends up free, so its position is recorded and not a place in a
    // stack.
    if (!m_dropTarget.item || m_dropTarget.type < 0) {
        if (attached)
            new BlockCutCommand(m_view->model(), block->id, now, v.originParentId, v.originSlot, v.originInsertPos, group);
        else
            new BlockMoveCommand(m_view->model(), block->id, origin, now, group);
    } else if (attached) {
        keepTargetPlace(group);
        insertCommand(m_view->model(), block, v.targetId, v.slotOwnerId, v.slotIndex, v.targetNextId, v.occupantId, v.kind,
                      v.originParentId, v.originSlot, v.originInsertPos, group);
    } else {
        keepTargetPlace(group);
        new BlockJoinCommand(m_view->model(), block->id, origin, v.targetId, v.kind, v.slotOwnerId, v.slotIndex, v.targetNextId,
                             v.occupantId, group);
    }
    m_view->model()->push(group);
}

// The creation comes first, since the later commands find the block by its id. The insert is added
// even without a target, with the values insertValues gives for that case.
void EventHandleBase::pushCreateCommands(KVBlockBase *block)
{
    const InsertValues v = insertValues(block, m_dropTarget);
    auto *group = new UndoCommandGroup(m_view->model());
    new BlockCreateCommand(m_view->model(), block->id, block, QString(), group);
    new BlockMoveCommand(m_view->model(), block->id, block->savedScenePos.toPoint(), block->pos().toPoint(), group);
    keepTargetPlace(group);
    insertCommand(m_view->model(), block, v.targetId, v.slotOwnerId, v.slotIndex, v.targetNextId, v.occupantId, v.kind,
                  v.originParentId, v.originSlot, v.originInsertPos, group);
    m_view->model()->push(group);
}

// Targets ------------------------------------------------------------------------------------

bool EventHandleBase::canConnect(KVBlockBase *dragged, QGraphicsItem *item)
{
    // Only reporters are restricted by slot; a stack block passes here whatever the item.
    if (!dragged || !dragged->isReporter)
        return true;
    KVBlockBase *owner = nullptr;
    QString kind;
    QString menu;
    if (KVBlockBase *b = KVBlockBase::asBlock(item)) {
        owner = b->parentBlock();
        // A reporter hanging in a procedure definition other than as its next block belongs to the
        // definition's header and cannot be replaced.
        if (owner && owner->opcode == kOpProcDef && owner->next != b)
            return false;
        if (b->isParamOfDeclaration())
            return false;
        // "%m.ports" -> kind "m", menu "ports".
        const QString token = owner ? owner->itemToken(b).mid(1) : QString();
        kind = token.left(1);
        menu = token.section(QLatin1Char('.'), 1);
    } else if (BlockArgBase *slot = KVBlockBase::asSlot(item)) {
        if (!slot->acceptsBlock(dragged))
            return false;
        owner = slot->parentBlock();
        kind = slot->kind;
        menu = slot->menuName;
    } else {
        return false;
    }
    if (kind == QLatin1String("l"))
        return false;
    // A menu slot takes reporters only for a listed menu and outside a block of shape "h": "sound"
    // passes, "ports" does not.
    if (kind == QLatin1String("m"))
        return !(owner && owner->shape == QLatin1String("h")) && reporterMenus().contains(menu);
    // A boolean slot takes only a dragged block of shape "b".
    if (kind == QLatin1String("b"))
        return dragged->shape == QLatin1String("b");
    return true;
}

// Adds the slots and placed reporters of a whole stack, with their scene positions, to
// m_dropTargets. It does not ask canConnect, so the list can hold places that refuse the dragged
// reporter.
void EventHandleBase::collectReporterTargets(KVBlockBase *stack, QTransform toScene)
{
    // Each block's transform to the scene from the one above it, as for the stack targets.
    for (KVBlockBase *b = stack; b;) {
        for (QGraphicsItem *item : b->args()) {
            if (!item)
                continue;
            const QTransform itemToScene = KVBlockBase::sceneTransformBelow(item, b, toScene);
            if (KVBlockBase::asSlot(item)) {
                m_dropTargets.append({0, item, itemToScene.map(QPointF())});
            } else if (KVBlockBase *r = KVBlockBase::asBlock(item)) {
                // A placed reporter is a target itself, and its own slots follow through the
                // recursion: one reporter with two empty slots adds three targets.
                m_dropTargets.append({0, r, itemToScene.map(QPointF())});
                collectReporterTargets(r, itemToScene);
            }
        }
        // Mouths are handled by recursion, the blocks below by the loop, so the call depth follows
        // the nesting and not the length of a script.
        for (KVBlockBase *mouth : {b->subStack1, b->subStack2})
            if (mouth)
                collectReporterTargets(mouth, KVBlockBase::sceneTransformBelow(mouth, b, toScene));
        KVBlockBase *below = b->next;
        // Computed while b is still the block above, because the step down is relative to it.
        // toScene is a copy, so the caller's transform is unaffected.
        if (below)
            toScene = KVBlockBase::sceneTransformBelow(below, b, toScene);
        b = below;
    }
}

} // namespace eventhandle
