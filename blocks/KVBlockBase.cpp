#include "blocks/KVBlockBase.h"

#include "blocks/ItemNotices.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockIdMap.h"
#include "blocks/BlockMetrics.h"
#include "blocks/BlockWrittenForm.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockEdits.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "blocks/KVBlock.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/QGraphicsLabel.h"
#include "blocks/RawCode.h"

#include <QPainter>
#include <QSet>
#include <QVarLengthArray>
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <functional>

namespace {
// A block's item data. Next blocks are children of the blocks above them, so a stack is a
// chain of items as deep as it is long; and the scene, taking in an item, passes its font and
// palette on through everything below the item, although it takes in each item below on its
// own: a stack taken in at once would cost its length squared. So a block passes them on to its
// words, slots and reporters, not down its stack: the blocks there are passed them when the
// scene takes each in. Only widgets hold a font or palette, and none lies below a block.
class BlockItemData : public QGraphicsItemPrivate
{
public:
    void resolveFont(uint inheritedMask) override
    {
        for (QGraphicsItemPrivate *d : outsideStack())
            d->resolveFont(inheritedMask);
    }
    void resolvePalette(uint inheritedMask) override
    {
        for (QGraphicsItemPrivate *d : outsideStack())
            d->resolvePalette(inheritedMask);
    }

private:
    QVarLengthArray<QGraphicsItemPrivate *, 16> outsideStack() const
    {
        QVarLengthArray<QGraphicsItemPrivate *, 16> found;
        if (children.isEmpty()) // also while the block is still being made
            return found;
        const auto *b = static_cast<const KVBlockBase *>(q_ptr);
        for (QGraphicsItem *child : children)
            if (child != b->next && child != b->subStack1 && child != b->subStack2)
                found.append(QGraphicsItemPrivate::get(child));
        return found;
    }
};

KVBlockBase::Factory &factorySlot()
{
    static KVBlockBase::Factory f = nullptr;
    return f;
}

KVBlockBase *verticalFactory(const QString &spec, const QString &shape, const QColor &colour,
                             const QString &opcode, const QStringList &defaults, QGraphicsItem *parent)
{
    return KVBlock::create(spec, shape, colour, opcode, defaults, parent);
}
} // namespace

bool KVBlockBase::deferFirstLayout = false;

KVBlockBase::KVBlockBase(const QString &, const QString &, const QColor &, const QString &,
                         const QStringList &, QGraphicsItem *parent)
    : QGraphicsObject(*new BlockItemData, parent)
{
    id = BlockIdMap::takeId();
    BlockIdMap::insert(id, this);
    // Next blocks are children of the blocks above them. No block is ever translucent, and
    // without this every repaint request of an item in a stack would work out its opacity
    // through every block above it.
    setFlag(QGraphicsItem::ItemIgnoresParentOpacity);
}

KVBlockBase::~KVBlockBase()
{
    if (!id.isEmpty())
        BlockIdMap::remove(id, this);
    emit blockDestroyed(this);
    // Next blocks hang below the blocks above them, and Qt deletes an item's children one inside
    // the other, walking the whole chain above each item it takes out: a long stack would cost
    // its length squared, and as deep a recursion. So the blocks below are first hung directly
    // under this block, from the top down (each move walks only the short way up from here),
    // and go with it one level deep, in the same order.
    for (KVBlockBase *b = next; b && b->parentItem() == this;) {
        KVBlockBase *below = b->next;
        if (!below || below->parentItem() != b)
            break;
        below->setParentItem(this);
        b->next = nullptr;
        b = below;
    }
    // The child items go with the graphics-item base after this body; slots must not call
    // back into a block that is half gone.
    for (QGraphicsItem *child : childItems())
        if (QGraphicsObject *obj = child->toGraphicsObject()) {
            QObject::disconnect(obj, nullptr, this, nullptr);
            if (auto *slot = qobject_cast<BlockArgBase *>(obj))
                if (slot->ownerBlock() == this)
                    slot->setOwnerBlock(nullptr);
        }
    for (QGraphicsItem *item : qAsConst(savedSlots))
        if (BlockArgBase *slot = asSlot(item))
            if (slot->ownerBlock() == this)
                slot->setOwnerBlock(nullptr);

    // Slots without a parent item (hidden under reporters, or the spare editors a linkage
    // keeps in dynamic properties) belong to this block.
    QSet<QGraphicsItem *> spare;
    for (QGraphicsItem *slot : qAsConst(savedSlots))
        if (slot && !slot->parentItem())
            spare.insert(slot);
    for (const QByteArray &name : dynamicPropertyNames()) {
        BlockArgBase *slot = property(name.constData()).value<BlockArgBase *>();
        if (slot && !slot->parentItem())
            spare.insert(slot);
    }
    for (QGraphicsItem *item : qAsConst(items))
        if (auto *label = QGraphicsLabel::of(item))
            if (label->host() == this && !label->parentItem())
                spare.insert(label);
    savedSlots.clear();
    qDeleteAll(spare);
}

void KVBlockBase::selectFactory()
{
    if (CommonHelper::instance()->blockMode == 1)
        factorySlot() = &verticalFactory;
}

KVBlockBase::Factory KVBlockBase::factory()
{
    return factorySlot();
}

KVBlockBase *KVBlockBase::createBlock(const QString &spec, const QString &shape, const QColor &colour,
                                      const QString &opcode, const QStringList &defaults, QGraphicsItem *parent)
{
    Factory f = factorySlot() ? factorySlot() : &verticalFactory;
    return f(spec, shape, colour, opcode, defaults, parent);
}

QRectF KVBlockBase::boundingRect() const
{
    return outline ? outline->boundingRect() : QRectF();
}

void KVBlockBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The words of the block, each as its own item would draw it, over the outline (which
    // stacks behind the block) and under the slots, icons and reporters.
    for (QGraphicsItem *item : qAsConst(items)) {
        auto *label = QGraphicsLabel::of(item);
        if (!label || label->host() != this || !label->isVisible())
            continue;
        painter->save();
        painter->translate(label->pos());
        label->paint(painter, option, widget);
        painter->restore();
    }
}

QString KVBlockBase::setId(const QString &newId)
{
    if (newId == id && !id.isEmpty())
        return id;
    if (!id.isEmpty())
        BlockIdMap::remove(id, this);
    KVBlockBase *holder = newId.isEmpty() ? nullptr : BlockIdMap::find(newId);
    if (newId.isEmpty() || (holder && holder != this))
        id = BlockIdMap::freshId();
    else
        id = newId;
    BlockIdMap::insert(id, this);
    return id;
}

KVBlockBase *KVBlockBase::findBlock(const QString &id)
{
    return BlockIdMap::find(id);
}

BlockArgBase *KVBlockBase::asSlot(QGraphicsItem *item)
{
    QGraphicsObject *obj = item ? item->toGraphicsObject() : nullptr;
    return qobject_cast<BlockArgBase *>(obj);
}

KVBlockBase *KVBlockBase::asBlock(QGraphicsItem *item)
{
    QGraphicsObject *obj = item ? item->toGraphicsObject() : nullptr;
    return qobject_cast<KVBlockBase *>(obj);
}

KVBlockBase *KVBlockBase::parentBlock() const
{
    return asBlock(parentItem());
}

// Links -------------------------------------------------------------------------------------

static void refreshRawCodeHeader(KVBlockBase *block)
{
    if (!block || block->opcode != kOpProcCode || block->items.isEmpty())
        return;
    if (auto *raw = qobject_cast<RawCode *>(block->items.first()->toGraphicsObject()))
        raw->refreshHeader();
}

static void linkInto(KVBlockBase *self, KVBlockBase *&field, KVBlockBase *stack)
{
    KVBlockBase *old = field;
    if (old == stack)
        old = nullptr;
    if (old)
        old->setParentItem(nullptr);
    stack->setParentItem(self);
    field = stack;
    if (old)
        stack->appendBlock(old);
}

void KVBlockBase::setNextBlock(KVBlockBase *stack)
{
    if (!stack || stack == this)
        return;
    linkNextBlock(stack);
    topBlock()->fixStackLayout();
}

void KVBlockBase::linkNextBlock(KVBlockBase *stack)
{
    if (!stack || stack == this)
        return;
    linkInto(this, next, stack);
    refreshRawCodeHeader(stack);
    refreshRawCodeHeader(this);
}

void KVBlockBase::setSubStack1(KVBlockBase *stack)
{
    if (!stack || stack == this)
        return;
    linkInto(this, subStack1, stack);
    topBlock()->fixStackLayout();
}

void KVBlockBase::setSubStack2(KVBlockBase *stack)
{
    if (!stack || stack == this)
        return;
    linkInto(this, subStack2, stack);
    topBlock()->fixStackLayout();
}

void KVBlockBase::linkSubStack(int mouth, KVBlockBase *stack)
{
    if (!stack || stack == this)
        return;
    linkInto(this, mouth == 0 ? subStack1 : subStack2, stack);
}

void KVBlockBase::appendBlock(KVBlockBase *stack)
{
    if (!stack)
        return;
    if (outline && outline->hasFirstMouth() && !subStack1) {
        setSubStack1(stack);
        return;
    }
    KVBlockBase *b = bottomBlock();
    stack->setParentItem(b);
    b->next = stack;
}

void KVBlockBase::insertAbove(KVBlockBase *stack)
{
    if (!stack)
        return;
    const QPointF p = pos();
    stack->setParentItem(parentItem());
    stack->setPos(p.x(), p.y() - stack->boundingRect().height() + kShapeNotchDepth);
    stack->bottomBlock()->setNextBlock(this);
}

void KVBlockBase::wrapWith(KVBlockBase *cBlock)
{
    if (!cBlock)
        return;
    const QPointF p = pos();
    const int mouthY = cBlock->outline ? cBlock->outline->firstMouthY() : 0;
    cBlock->setParentItem(parentItem());
    cBlock->setPos(p.x() - kShapeMouthInset, p.y() - mouthY);
    setParentItem(cBlock);
    cBlock->subStack1 = this;
    cBlock->fixStackLayout();
}

KVBlockBase *KVBlockBase::topBlock()
{
    KVBlockBase *b = this;
    while (KVBlockBase *p = b->parentBlock())
        b = p;
    return b;
}

KVBlockBase *KVBlockBase::bottomBlock()
{
    KVBlockBase *b = this;
    while (b->next)
        b = b->next;
    return b;
}

KVBlockBase *KVBlockBase::enclosingStatement()
{
    KVBlockBase *b = this;
    while (KVBlockBase *p = b->parentBlock()) {
        b = p;
        if (!b->isReporter)
            return b;
    }
    return b;
}

// Walks -------------------------------------------------------------------------------------

// Next blocks hang below the blocks above them, so a stack is as deep as it is long: its next
// blocks are taken in a loop, and only mouths and reporters, which nest a few levels, recurse.
static void visitTree(KVBlockBase *block, const std::function<void(KVBlockBase *)> &fn)
{
    for (; block; block = block->next) {
        fn(block);
        for (QGraphicsItem *item : block->argItems()) {
            KVBlockBase *r = KVBlockBase::asBlock(item);
            if (r && r->isReporter)
                visitTree(r, fn);
        }
        if (block->subStack1)
            visitTree(block->subStack1, fn);
        if (block->subStack2)
            visitTree(block->subStack2, fn);
    }
}

void KVBlockBase::visit(KVBlockBase *block, std::function<void(KVBlockBase *)> fn)
{
    if (!fn)
        throw std::bad_function_call();
    visitTree(block, fn);
}

QList<KVBlockBase *> KVBlockBase::collectBlocks(const QList<KVBlockBase *> &stacks)
{
    QList<KVBlockBase *> out;
    for (KVBlockBase *s : stacks)
        visit(s, [&out](KVBlockBase *b) { out.append(b); });
    return out;
}

// Geometry ----------------------------------------------------------------------------------

QTransform KVBlockBase::sceneTransformBelow(const QGraphicsItem *item, const QGraphicsItem *parent,
                                            const QTransform &parentToScene)
{
    return item->parentItem() == parent ? item->itemTransform(parent) * parentToScene : item->sceneTransform();
}

// The scene rectangle of a block's stack, of its arguments too or of the outlines alone.
static QRectF stackSceneRectOf(const KVBlockBase *top, bool arguments)
{
    // Each block's transform to the scene is made from its parent's, once down the tree: asking
    // each block of a long stack for its own would walk the whole chain above it every time.
    struct Placed {
        const KVBlockBase *block;
        QTransform toScene;
    };
    QVarLengthArray<Placed, 16> mouths;
    QRectF r;
    mouths.append({top, top->sceneTransform()});
    while (!mouths.isEmpty()) {
        Placed p = mouths.last();
        mouths.removeLast();
        for (const KVBlockBase *b = p.block; b;) {
            r |= p.toScene.mapRect(b->boundingRect());
            if (arguments)
                for (QGraphicsItem *item : b->argItems())
                    if (item)
                        r |= KVBlockBase::sceneTransformBelow(item, b, p.toScene).mapRect(item->boundingRect());
            for (const KVBlockBase *s : {b->subStack1, b->subStack2})
                if (s)
                    mouths.append({s, KVBlockBase::sceneTransformBelow(s, b, p.toScene)});
            const KVBlockBase *n = b->next;
            if (n)
                p.toScene = KVBlockBase::sceneTransformBelow(n, b, p.toScene);
            b = n;
        }
    }
    return r;
}

QRectF KVBlockBase::stackSceneRect() const
{
    return stackSceneRectOf(this, true);
}

QRectF KVBlockBase::stackOutlineSceneRect() const
{
    return stackSceneRectOf(this, false);
}

// The rectangle of a block and all it holds, at its place in its parent: from its size and
// those of its arguments, mouths and next block, each at its own place.
static QRectF stackRectOf(const KVBlockBase *block);

static QRectF ownStackRect(const KVBlockBase *b, const QRectF &below)
{
    QRectF r(QPointF(0, 0), b->boundingRect().size());
    for (QGraphicsItem *item : b->argItems())
        if (item)
            r |= QRectF(item->pos(), item->boundingRect().size());
    if (b->subStack1)
        r |= stackRectOf(b->subStack1);
    if (b->subStack2)
        r |= stackRectOf(b->subStack2);
    if (!below.isNull())
        r |= below;
    return QRectF(b->pos(), r.size());
}

static QRectF stackRectOf(const KVBlockBase *block)
{
    // From the bottom of the stack up, each block's rectangle holding the one of the block
    // below it; a stack is as deep as it is long, so not by recursion down the next blocks.
    QVarLengthArray<const KVBlockBase *, 64> chain;
    for (const KVBlockBase *b = block; b; b = b->next)
        chain.append(b);
    QRectF below;
    for (int i = chain.size() - 1; i >= 0; --i)
        below = ownStackRect(chain.at(i), below);
    return below;
}

QRectF KVBlockBase::stackRect() const
{
    return stackRectOf(this);
}

void KVBlockBase::updateShape(int height)
{
    if (!outline)
        return;
    prepareGeometryChange();
    outline->setFirstMouthHeight(height);
    outline->refresh();
    placeElseLabel();
    if (next)
        next->setPos(next->pos().x(), outline->nextBlockY());
}

void KVBlockBase::placeElseLabel()
{
    if (!elseLabel || !outline)
        return;
    const int h = elseLabel->boundingRect().toRect().height();
    elseLabel->setPos(4, outline->secondMouthY() - h / 2 - 9);
}

// Place memory and pointer queries ----------------------------------------------------------

void KVBlockBase::rememberPlace()
{
    savedParent = parentItem();
    if (!savedParent) {
        placeKind = 0;
        savedScenePos = QPointF(0, 0);
        return;
    }
    KVBlockBase *p = asBlock(savedParent);
    if (!p) {
        placeKind = 1;
    } else if (isReporter) {
        placeKind = 2;
        savedArgIndex = p->m_args.indexOf(this);
    } else if (p->next == this) {
        placeKind = 3;
    } else if (p->subStack1 == this) {
        placeKind = 4;
    } else if (p->subStack2 == this) {
        placeKind = 5;
    }
    savedScenePos = scenePos();
}

bool KVBlockBase::isDeclarationInProcDef() const
{
    KVBlockBase *p = parentBlock();
    return p && p->opcode == kOpProcDef && p->next != this;
}

bool KVBlockBase::isParamOfDeclaration() const
{
    KVBlockBase *p = parentBlock();
    return opcode == kOpGetParam && p && p->opcode == kOpProcDeclaration;
}

KVBlockBase *KVBlockBase::dragSource(QMouseEvent *)
{
    if (opcode == kOpProcDeclaration)
        return parentBlock();
    if (isParamOfDeclaration()) {
        KVBlockBase *copy = duplicate(false, false);
        copy->isNewDrag = true;
        return copy;
    }
    return this;
}

void KVBlockBase::setMovable(bool movable)
{
    setFlag(QGraphicsItem::ItemIsMovable, movable);
}

QList<QGraphicsItem *> KVBlockBase::attachedComments() const
{
    QList<QGraphicsItem *> out;
    BlockCanvas &canvas = BlockCanvas::get();
    for (QGraphicsItem *child : childItems())
        if (canvas.isAttachedComment(child, const_cast<KVBlockBase *>(this)))
            out.append(child);
    return out;
}

void KVBlockBase::startZoomAnimation()
{
    BlockCanvas &canvas = BlockCanvas::get();
    if (!zoomAnimation)
        zoomAnimation = canvas.makeZoomAnimation(this);
    if (zoomAnimation)
        canvas.startZoomAnimation(zoomAnimation);
}

void KVBlockBase::stopZoomAnimation()
{
    if (!zoomAnimation)
        return;
    BlockCanvas::get().stopZoomAnimation(zoomAnimation);
    setScale(1);
}

RawCode *KVBlockBase::rawCodeItem() const
{
    if (items.isEmpty() || !items.first())
        return nullptr;
    return qobject_cast<RawCode *>(items.first()->toGraphicsObject());
}

void KVBlockBase::resizeRawCode(const QSizeF &size)
{
    if (RawCode *raw = rawCodeItem())
        raw->setSize(size);
}

void KVBlockBase::setRawCodeText(const QString &text, int cursor)
{
    if (RawCode *raw = rawCodeItem())
        raw->setText(text, cursor);
}

void KVBlockBase::setRawCodeEnabled(bool enabled)
{
    for (QGraphicsItem *item : qAsConst(items))
        if (auto *raw = qobject_cast<RawCode *>(item ? item->toGraphicsObject() : nullptr))
            raw->setEnabled(enabled);
}

// Slots -------------------------------------------------------------------------------------

void KVBlockBase::slotChanged(BlockArgBase *slot)
{
    emit argChanged(slot, m_args.indexOf(slot));
}

void KVBlockBase::onArgUndo()
{
    BlockEdits::get().undo();
}

void KVBlockBase::onArgRedo()
{
    BlockEdits::get().redo();
}

void KVBlockBase::recordArgEdit(BlockArgBase *sender, QString originValue, int oldPos, QString newValue, int newPos)
{
    const int i = m_args.indexOf(sender);
    if (i < 0)
        return;
    BlockEdits::get().recordArgTextEdit(id, i, newValue, newPos, originValue, oldPos);
}

QVariant KVBlockBase::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return isChangeNotice(change) ? QVariant() : QGraphicsObject::itemChange(change, value);
}
