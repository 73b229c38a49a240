/*
 * Implements what argument slots share: painting, text editing, validation, sizing and linkage. A
 * text change from the field is checked first; an accepted text becomes the value, is recorded as
 * an edit, and leads to a new size and a request for a code update. A rejected text leaves the
 * value alone and queues an event that puts the accepted text back. The outline, arrow and text
 * begin as plain members that the slot paints and deletes itself; editing or focus turns the text
 * field into a child item, after which Qt's item tree draws and deletes it.
 */
#include "blocks/BlockArgBase.h"

#include "blocks/ItemNotices.h"
#include "blocks/ArgLinkage.h"
#include "blocks/BlockMenus.h"
#include "blocks/BlockCanvas.h"
#include "blocks/SlotArrow.h"
#include "blocks/SlotValidator.h"
#include "blocks/BlockWorkspace.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShape.h"
#include "blocks/QGraphicsTextField.h"
#include "common/TEvent.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

BlockArgBase::BlockArgBase(const QString &, const QColor &, bool, const QString &) : QGraphicsObject(nullptr)
{
    // Outline, text and arrow lie inside the outline: a slot away from what is repainted is
    // passed over with its items.
    setFlag(QGraphicsItem::ItemContainsChildrenInShape);
}

BlockArgBase::~BlockArgBase()
{
    // The field goes with the graphics-item base after this body, and may lose the focus as it
    // goes.
    if (QGraphicsTextField *f = field()) {
        // Cleared first, so that a loss of focus while the field is deleted does not call back
        // into a slot that is being destroyed.
        f->setOwner(nullptr);
        // A field still hosted here has no parent item to delete it. An attached one is left to
        // the graphics-item base; deleting it here as well is not needed.
        if (f->host() == this && !f->parentItem()) {
            textField = nullptr;
            delete f;
        }
    }
    if (outline && outline->host() == this) {
        delete outline;
        outline = nullptr;
    }
    if (arrow && !arrow->parentItem()) {
        delete arrow;
        arrow = nullptr;
    }
}

void BlockArgBase::holdOutline(KVBlockShapeBase *shape)
{
    Q_ASSERT(!outline);
    outline = shape;
    shape->setHost(this);
}

void BlockArgBase::holdArrow(QGraphicsItem *item)
{
    Q_ASSERT(!arrow);
    arrow = item;
}

void BlockArgBase::holdField(QGraphicsTextField *f)
{
    Q_ASSERT(!textField);
    textField = f;
    f->setHost(this);
}

void BlockArgBase::attachField()
{
    QGraphicsTextField *f = field();
    if (!f || f->host() != this)
        return;
    // The host marks who paints the field. It is cleared as the field becomes a child, or the text
    // would be drawn both by paint() and by the scene; it also makes a second call return early.
    f->setHost(nullptr);
    f->setParentItem(this);
    update();
}

void BlockArgBase::outlineGeometryChanging()
{
    // The slot's bounding rectangle is the outline's, and the outline is no scene item, so the
    // slot must announce the change to the scene on its behalf.
    prepareGeometryChange();
}

void BlockArgBase::outlineChanged()
{
    update();
}

QRectF BlockArgBase::boundingRect() const
{
    return outline ? outline->boundingRect() : QRectF();
}

void BlockArgBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // As the outline and the arrow were drawn as the slot's lowest children, each with a
    // painter of its own.
    if (outline && outline->host() == this) {
        painter->save();
        outline->paint(painter, option, widget);
        painter->restore();
    }
    if (arrow && !arrow->parentItem()) {
        painter->save();
        painter->translate(arrow->pos());
        arrow->paint(painter, option, widget);
        painter->restore();
    }
    QGraphicsTextField *f = field();
    if (f && f->host() == this && f->isVisible()) {
        // The text draws what the option exposes, in its own coordinates.
        QStyleOptionGraphicsItem own(*option);
        // With the field at (3, 2), an exposed slot area starting at (0, 0) starts at (-3, -2) for
        // the field and is then cut to the field's bounds.
        own.exposedRect = option->exposedRect.translated(-f->pos()) & f->boundingRect();
        own.rect = f->boundingRect().toAlignedRect();
        painter->save();
        painter->translate(f->pos());
        f->paint(painter, &own, widget);
        painter->restore();
    }
}

QGraphicsTextField *BlockArgBase::field() const
{
    // The member is a plain QGraphicsItem pointer; the casts give null for no item or one of
    // another type.
    QGraphicsObject *obj = textField ? textField->toGraphicsObject() : nullptr;
    return qobject_cast<QGraphicsTextField *>(obj);
}

KVBlockBase *BlockArgBase::parentBlock() const
{
    QGraphicsItem *p = parentItem();
    // Null also when the parent item is something other than a block.
    return p ? qobject_cast<KVBlockBase *>(p->toGraphicsObject()) : nullptr;
}

SlotArrow *BlockArgBase::createArrow(const QColor &colour)
{
    return new SlotArrow(colour);
}

QGraphicsTextField *BlockArgBase::createTextField()
{
    auto *f = new QGraphicsTextField(nullptr);
    f->setTextInteractionFlags(Qt::NoTextInteraction);
    const int x = isKind('b') ? 5 : (numberFormat != 0 ? 3 : 2);
    // The outline must be held before this call: a height of 20 and a text of 16 give y = 2,
    // whereas no outline counts as height 0.
    const double outlineHeight = outline ? outline->boundingRect().height() : 0.0;
    f->setPos(x, int(outlineHeight / 2 - f->boundingRect().height() / 2));
    f->setOwner(this);
    return f;
}

QString BlockArgBase::text() const
{
    QGraphicsTextField *f = field();
    return f ? f->toPlainText() : QString();
}

bool BlockArgBase::validate(const QString &text, QString *message)
{
    if (!validator)
        return true;
    if (validator->validate(text, parentBlock()))
        return true;
    // The message is written only on rejection; an accepted text leaves the caller's string as it
    // was.
    if (message)
        *message = validator->message();
    return false;
}

bool BlockArgBase::validateBlock(KVBlockBase *dropped)
{
    if (!validator)
        return true;
    if (validator->validateBlock(dropped))
        return true;
    showMessage(validator->message());
    return false;
}

void BlockArgBase::showMessage(const QString &message)
{
    BlockCanvas &canvas = BlockCanvas::get();
    QGraphicsView *view = canvas.view();
    if (!view)
        return;
    const QRectF r = boundingRect();
    // The tip goes one slot width right of and one height above the slot's origin, so a 34 by 20
    // slot uses (34, -20). Without a view the message is dropped.
    const QPoint at = view->mapFromScene(mapToScene(QPointF(r.width(), -r.height())));
    canvas.showToolTip(at, message);
}

void BlockArgBase::showMenu()
{
    BlockMenus::showMenu(QPointF(0, 0), parentBlock(), this, menuName, BlockCanvas::get().view());
}

void BlockArgBase::requestFocus()
{
    // Posted rather than done at once, so the focus moves in event(), after the current handler
    // has returned.
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(event_types::kSlotEditStart)));
}

void BlockArgBase::setValue(const QVariant &, const QString &) {}

void BlockArgBase::setLinkage(ArgLinkage *l)
{
    linkage = l;
    // The slot becomes the QObject parent and so deletes the linkage with itself.
    if (l)
        l->setParent(this);
}

void BlockArgBase::notifyLinkageAttached(int flag)
{
    if (linkage)
        linkage->runAttached(this, flag, parentBlock());
}

void BlockArgBase::notifyLinkageChanged()
{
    if (linkage)
        linkage->runChanged(this, parentBlock());
}

void BlockArgBase::fieldTextChanged()
{
    // The slot takes the text in first, so the block finds the new value when it is told. After a
    // rejected text the notice still goes out, with value holding the last accepted text.
    onTextFiledChanged();
    announceTextChanged();
}

void BlockArgBase::announceTextChanged()
{
    if (m_ownerBlock)
        m_ownerBlock->slotChanged(this);
    emit textFiledChanged();
}

void BlockArgBase::fieldUndo()
{
    if (m_ownerBlock)
        m_ownerBlock->onArgUndo();
    emit undo();
}

void BlockArgBase::fieldRedo()
{
    if (m_ownerBlock)
        m_ownerBlock->onArgRedo();
    emit redo();
}

void BlockArgBase::onTextFiledChanged()
{
    QGraphicsTextField *f = field();
    if (!f)
        return;
    const QString newText = f->toPlainText();
    const int oldPos = cursorPos;
    cursorPos = f->cursorPosition();

    // The text that a restore puts back was accepted before; checking it again could only
    // reject it again and queue restore after restore.
    if (validator && !restoring && !validator->validate(newText, parentBlock())) {
        showMessage(validator->message());
        // The restore waits for the event loop, because replacing the text here would change the
        // field again inside its own change notice. The flag keeps several quick rejections down
        // to one queued event.
        if (!restorePending) {
            restorePending = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::Type(event_types::kSlotEditEnd)));
        }
        return;
    }

    const QString oldText = value.toString();
    value = newText;
    // Edits are recorded with both texts and both cursor positions, enough to step either way.
    // Texts equal to the old value, such as a restored one, record nothing, and setValue() turns
    // recording off.
    if (recordEdits && oldText != newText) {
        if (m_ownerBlock)
            m_ownerBlock->recordArgEdit(this, oldText, oldPos, newText, cursorPos);
        emit valueChanged(this, oldText, oldPos, newText, cursorPos);
    }

    takeNumberFormat(f->toPlainText());
    updateSize();

    if (editFrame && editFrame->isVisible()) {
        // The frame is measured again from the resized slot, then the growth reached by the
        // animation is added, so the frame keeps its margin while the user types.
        refreshEditFrame();
        editFrame->setShapeSize(int(editFrameBaseSize.width() + editFrameGrowth.width()),
                                int(editFrameBaseSize.height() + editFrameGrowth.height()));
    }

    if (scene()) {
        BlockCanvas &canvas = BlockCanvas::get();
        QGraphicsView *view = canvas.view();
        // Only a slot in the scene shown by the canvas's view asks for new code; slots in other
        // scenes stay silent.
        if (view && scene()->views().contains(view))
            canvas.requestCodeUpdate();
    }
}

void BlockArgBase::takeNumberFormat(const QString &t)
{
    if (numberFormat == 0)
        return;
    bool ok = false;
    t.toDouble(&ok);
    // "10" gives 2 and "1.5" gives 1; an empty or unfinished text such as "-" gives 1. Format 0
    // marks a slot that is not numeric and never changes here.
    if (!t.isEmpty() && ok)
        numberFormat = t.contains(QLatin1Char('.')) ? 1 : 2;
    else
        numberFormat = 1;
}

void BlockArgBase::showInitialText(const QString &text)
{
    QGraphicsTextField *f = field();
    if (!f)
        return;
    Q_ASSERT(!m_ownerBlock && !validator && !scene());
    // Without an owner the field has nobody to notify, so the steps of an edit that matter here
    // are done by hand below.
    f->setOwner(nullptr);
    f->setPlainText(text);
    f->setOwner(this);
    cursorPos = f->cursorPosition();
    value = f->toPlainText();
    takeNumberFormat(f->toPlainText());
    updateSize();
}

void BlockArgBase::restoreText()
{
    // Cleared first, so that a later rejection can queue a restore again.
    restorePending = false;
    QGraphicsTextField *f = field();
    if (!f)
        return;
    const QString accepted = value.toString();
    attachField();
    // The accepted text may be shorter than the rejected one: a cursor at 5 moves to 3 for "100".
    const int pos = qMin(f->cursorPosition(), accepted.size());
    if (QGraphicsView *view = BlockCanvas::get().view())
        view->setFocus(Qt::OtherFocusReason);
    // A change notice raised by the next line skips the validator while this is set.
    restoring = true;
    f->setPlainText(accepted);
    restoring = false;
    if (scene())
        scene()->setFocusItem(f, Qt::OtherFocusReason);
    f->setCursorPosition(pos);
}

bool BlockArgBase::event(QEvent *e)
{
    if (e->type() == QEvent::Type(event_types::kSlotEditEnd)) {
        restoreText();
        return true;
    }
    if (e->type() == QEvent::Type(event_types::kSlotEditStart)) {
        if (QGraphicsView *view = BlockCanvas::get().view())
            view->setFocus(Qt::OtherFocusReason);
        // The field must be an item of the scene before the scene can give it the focus.
        attachField();
        if (scene() && textField)
            scene()->setFocusItem(textField, Qt::OtherFocusReason);
        return true;
    }
    return QGraphicsObject::event(e);
}

void BlockArgBase::updateSize()
{
    QGraphicsTextField *f = field();
    if (!f || !outline)
        return;
    int extra = 0;
    if (isKind('n'))
        extra = 3;
    else if (isKind('b'))
        extra = 8;
    // An arrow replaces the extra room chosen above instead of adding to it.
    if (arrow)
        extra = isKind('d') ? 10 : 13;
    // A text 40 wide gives 49 for kind 'n' without an arrow and 56 for 'd' with one; short texts
    // stop at the minimum of 34.
    const int width = int(qMax(f->boundingRect().width() + 6 + extra, 34.0));
    if (arrow)
        arrow->setPos(width - arrow->boundingRect().width() - 3, arrow->pos().y());
    // Qt needs this call before the bounding rectangle changes, or its index of items goes stale.
    prepareGeometryChange();
    outline->setShapeSize(width, outline->shapeHeight());
    outline->refresh();
    if (KVBlockBase *block = parentBlock())
        if (!block->layoutHeld)
            block->updateLayout();
}

void BlockArgBase::refreshEditFrame()
{
    // Copied with no extra size, so the base stays free of the animation's growth, which callers
    // add themselves.
    editFrame->copyFeedbackShapeFrom(this, false, false, QSize(0, 0));
    editFrameBaseSize = QSizeF(editFrame->shapeWidth(), editFrame->shapeHeight());
    editFrame->setColor(QColor(255, 255, 255, 200));
    editFrame->setBorderColor(QColor(255, 255, 255, 0));
}

void BlockArgBase::startEdit(int cursorPosition)
{
    QGraphicsTextField *f = field();
    if (!editable || !f)
        return;
    attachField();
    f->startEditing(cursorPosition);
    // The frame is created at the first edit and reused; later edits only measure it again and
    // restart the animation from zero.
    if (!editFrame) {
        editFrame = new KVBlockShape(1, QColor(255, 255, 255));
        editFrame->setParentItem(this);
        editFrame->setZValue(0);
        // Below the outline the slot paints.
        editFrame->setFlag(QGraphicsItem::ItemStacksBehindParent);
    }
    refreshEditFrame();
    editFramePos = QPointF(0, 0);
    editFrameGrowth = QSizeF(0, 0);
    editFrame->setPos(editFramePos);
    editFrame->show();
    if (!animationTimer) {
        animationTimer = new QTimer(this);
        animationTimer->setInterval(20);
        connect(animationTimer, &QTimer::timeout, this, &BlockArgBase::onAnimationTimeout);
    }
    animationStep = 0;
    animationTimer->start();
}

void BlockArgBase::onAnimationTimeout()
{
    ++animationStep;
    editFramePos += QPointF(-1, -1);
    if (editFrame) {
        editFrame->setPos(editFramePos);
        // Moving by -1 and growing by 2 keeps the frame centred on the slot. Three ticks of 20 ms
        // end with it 3 units out on each side.
        editFrameGrowth += QSizeF(2, 2);
        editFrame->setShapeSize(int(editFrameBaseSize.width() + editFrameGrowth.width()),
                                int(editFrameBaseSize.height() + editFrameGrowth.height()));
    }
    if (animationStep > 2)
        animationTimer->stop();
}

void BlockArgBase::fieldFocusChanged(QGraphicsTextField *, bool in)
{
    if (in)
        return;
    // Editing ends: neither the frame nor a selection is left behind, so that only the slot
    // being edited looks chosen, and the field is off again until the next startEdit (which
    // then selects the whole text, as on the first click).
    if (editFrame)
        editFrame->hide();
    if (QGraphicsTextField *f = field()) {
        f->clearSelection();
        f->setEditable(false);
    }
}

void BlockArgBase::fieldTabPressed(bool shift)
{
    if (shift)
        BlockWorkspace::get().focusPrev(this);
    else
        BlockWorkspace::get().focusNext(this);
}

QVariant BlockArgBase::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // For changes other than notices, Qt uses the returned value, so the base class must answer
    // them.
    return isChangeNotice(change) ? QVariant() : QGraphicsObject::itemChange(change, value);
}
