/*
 * Builds a block from its spec text and shape letter, lays it out, and copies it. create() sets
 * the metrics and calls init(), which picks the outline and has setSpec() fill the row of items
 * according to the opcode. fixArgLayout() then measures that row and sizes the outline, while
 * fixStackLayout() stretches the mouths and places the blocks that follow. items and m_itemTokens
 * run in parallel, one token per item, and the layout relies on it. A block given an invalid
 * colour gets neither outline nor items.
 */
#include "blocks/KVBlock.h"

#include "blocks/ArgLinkage.h"
#include "blocks/BlockArg.h"
#include "blocks/BlockColors.h"
#include "blocks/BlockMetrics.h"
#include "blocks/BlockEdits.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "blocks/KVBlockShape.h"
#include "blocks/QGraphicsLabel.h"
#include "blocks/RawCode.h"
#include "app/core/StaticTables.h"

#include <QHash>

namespace {

// The words of a spec. A canvas holds thousands of blocks of some hundred specs: each spec is
// split once, and the blocks' item tokens share its words.
QStringList specWords(const QString &specText)
{
    static QHash<QString, QStringList> known;
    auto it = known.constFind(specText);
    if (it != known.constEnd())
        return *it;
    // simplified() trims the ends and reduces each run of whitespace to one space, so doubled
    // spaces make no empty words.
    const QStringList words = specText.simplified().split(QLatin1Char(' '));
    if (known.size() >= 4096) // specs typed into the procedure editor one key at a time
        known.clear();
    // The lists are implicitly shared, so one already handed out outlives a clear().
    known.insert(specText, words);
    return words;
}

} // namespace

KVBlock::KVBlock(QGraphicsItem *parent) : KVBlockBase(QString(), QString(), QColor(), QString(), QStringList(), parent) {}

// The metrics come before init(), which overrides some paddings by shape and already lays the
// block out with them.
KVBlock *KVBlock::create(const QString &spec, const QString &shape, const QColor &colour, const QString &opcode,
                         const QStringList &defaults, QGraphicsItem *parent)
{
    auto *b = new KVBlock(parent);
    b->minWidthCommand = 36;
    b->minWidthHat = 80;
    b->minWidthC = 80;
    b->padTop = 4;
    b->padBottom = 4;
    b->padLeft = 8;
    b->padRight = 4;
    b->init(spec, shape, colour, opcode, defaults);
    return b;
}

KVBlock *KVBlock::createRawCodeBlock()
{
    KVBlock *b = create(QString(), QStringLiteral(" "), CommonHelper::colorFromRgb(kCodeBlockColor), kOpProcCode, {}, nullptr);
    b->fixArgLayout(true);
    return b;
}

void KVBlock::init(const QString &specText, const QString &shapeLetter, const QColor &colour, const QString &op,
                   const QStringList &defaults)
{
    spec = specText;
    shape = shapeLetter == QLatin1String("R") ? QStringLiteral("r") : shapeLetter;
    opcode = op;
    // Set before the early return below, so copies made for running carry these flags too.
    isHat = shape == QLatin1String("h") || shape == QLatin1String("H") || shape == QLatin1String("p");
    isReporter = shape == QLatin1String("r") || shape == QLatin1String("b");
    isCap = shape == QLatin1String("f") || shape == QLatin1String("cf");
    if (!colour.isValid())
        return; // a copy made for running: no outline, no items

    // Stays 1 for a letter that none of the branches names.
    int kind = 1;
    if (shape == QLatin1String(" ") || shape.isEmpty() || shape == QLatin1String("w")) {
        kind = 4;
    } else if (shape == QLatin1String("b")) {
        kind = 2;
        padLeft = 9;
        padRight = 7;
    } else if (shape == QLatin1String("r")) {
        kind = 3;
        padLeft = 8;
        padRight = 4;
    } else if (shape == QLatin1String("h") || shape == QLatin1String("H")) {
        kind = 7;
        padTop = 12;
    } else if (shape == QLatin1String("c")) {
        kind = 9;
    } else if (shape == QLatin1String("cf")) {
        kind = 10;
    } else if (shape == QLatin1String("e")) {
        kind = 11;
    } else if (shape == QLatin1String("f")) {
        kind = 5;
    } else if (shape == QLatin1String("o")) {
        kind = 6;
    } else if (shape == QLatin1String("p")) {
        kind = 8;
    }
    auto *o = new KVBlockShape(kind, colour);
    o->setParentItem(this);
    o->setPos(0, 0);
    // Below the words the block paints itself.
    o->setFlag(QGraphicsItem::ItemStacksBehindParent);
    o->setBorderColor(lighterColor(colour, 0.9f));
    outline = o;
    // The label is kept out of items, so it takes no place in the row; placeElseLabel() positions
    // it once the mouths have their heights.
    if (shape == QLatin1String("e")) {
        QGraphicsLabel *label = createLabel(QStringLiteral("k_else"));
        label->setParentItem(this);
        label->setZValue(2);
        elseLabel = label;
    }
    setSpec(specText, defaults);
    applyLinkage(1);
}

// Replaces the row of items: the opcode decides what goes in, then the items are attached, the
// values set and the row laid out. With deferFirstLayout set, that last step is left to the
// caller.
void KVBlock::setSpec(const QString &specText, const QStringList &values)
{
    // Taken at once: blocks that this one makes (a definition's declaration) lay themselves out.
    const bool deferred = deferFirstLayout;
    deferFirstLayout = false;
    for (QGraphicsItem *item : qAsConst(items))
        if (item && item->parentItem())
            item->setParentItem(nullptr);
    spec = specText;
    if (opcode == kOpProcDef) {
        padTop = 20;
        padBottom = 5;
        padLeft = 5;
        padRight = 5;
        clearItems();
        items << createLabel(QStringLiteral("k_define")) << declarationBlock();
        // The declaration is a block but is entered as a label, so fixArgLayout() applies neither
        // the minimum x of a second item nor the extra gap of an icon to it.
        m_itemTokens << QStringLiteral("label") << QStringLiteral("label");
    } else if (opcode == kOpProcCode) {
        clearItems();
        auto *raw = new RawCode(QString(), this);
        // id is read when the signal arrives, not when it is connected, so an id assigned later is
        // the one recorded. Having this as context ends the connection with the block.
        connect(raw, &RawCode::textChanged, this, [this](const QString &oldValue, int oldPos, const QString &newValue, int pos) {
            BlockEdits::get().recordCodeEdit(id, oldValue, oldPos, newValue, pos);
        });
        connect(raw, &RawCode::resized, this, [this](const QSizeF &oldSize, const QSizeF &newSize) {
            BlockEdits::get().recordCodeResize(id, oldSize, newSize);
        });
        connect(raw, &RawCode::undo, this, &KVBlockBase::onArgUndo);
        connect(raw, &RawCode::redo, this, &KVBlockBase::onArgRedo);
        items << raw;
        m_itemTokens << QStringLiteral("label");
    } else if (opcode == kOpReadVariable || opcode == kOpContentsOfList) {
        clearItems();
        // The name goes in whole, so spaces or percent signs in it do not make further words or
        // slots.
        items << createLabel(specText);
        m_itemTokens << QStringLiteral("label");
    } else {
        bindArgs(specText, outline ? outline->color : QColor());
    }
    for (QGraphicsItem *item : qAsConst(items)) {
        if (!item)
            continue;
        // The block paints its labels itself, so they get a host; other items become real child
        // items.
        if (auto *label = QGraphicsLabel::of(item))
            label->setHost(this);
        else
            item->setParentItem(this);
    }
    // Comes before the layout so that the widths measured are those of the filled slots.
    if (!values.isEmpty())
        setArgValues(values);
    if (!deferred)
        fixArgLayout(true);
}

// Makes one item and one token per word. slotIndex counts slots alone, since linkages are looked
// up by argument: for a label followed by two slots, the slots are items 1 and 2 but arguments 0
// and 1.
void KVBlock::buildItems(const QString &specText, const QColor &colour)
{
    const QStringList tokens = specWords(specText);
    clearItems();
    int slotIndex = 0;
    for (const QString &token : tokens) {
        QGraphicsItem *item = createSpecItem(token, colour);
        items.append(item);
        if (BlockArgBase *slot = asSlot(item)) {
            m_itemTokens.append(token);
            if (ArgLinkage *l = ArgLinkage::get(opcode, slotIndex))
                slot->setLinkage(l);
            ++slotIndex;
        } else if (QGraphicsLabel::of(item)) {
            m_itemTokens.append(QStringLiteral("label"));
        } else {
            m_itemTokens.append(QStringLiteral("icon"));
        }
    }
}

// Places the items from left to right while finding the tallest, then centres them vertically and
// sizes the outline. With padLeft 8, padRight 4, no insets and items 30 and 20 wide, they start at
// 8 and 46, x ends at 74 and the outline is 78 wide.
void KVBlock::fixArgLayout(bool)
{
    if (items.isEmpty())
        return;
    double x = padLeft - argInset(items.first());
    int h = 20;
    for (int i = 0; i < items.size(); ++i) {
        QGraphicsItem *item = items.at(i);
        if (!item)
            continue;
        // A second item that is not a label starts at 30 or further right. After a first label 10
        // wide, x is 8 + 10 + 8 = 26: a slot moves to 30, a label stays at 26.
        if (i == 1 && m_itemTokens.value(1) != QLatin1String("label"))
            x = qMax(x, 30.0);
        item->setX(x);
        const QRectF r = item->boundingRect();
        h = int(qMax(r.height(), double(h)));
        x = int(x + r.width() + 8);
        if (m_itemTokens.value(i) == QLatin1String("icon"))
            x += 5;
    }
    x -= argInset(items.last());
    // Needs a second pass because h is final only now. With h at 20 and padTop 4, an item 14 high
    // gets y = 7.
    for (QGraphicsItem *item : qAsConst(items))
        if (item)
            item->setY(padTop + (h - item->boundingRect().height()) * 0.5);
    // Shapes not named here, the reporters among them, shrink to fit their contents.
    if (shape == QLatin1String(" ") || shape.isEmpty() || shape == QLatin1String("o"))
        x = qMax(x, double(minWidthCommand));
    else if (shape == QLatin1String("c") || shape == QLatin1String("cf") || shape == QLatin1String("e"))
        x = qMax(x, double(minWidthC));
    else if (shape == QLatin1String("h"))
        x = qMax(x, double(minWidthHat));
    if (elseLabel)
        x = int(qMax(elseLabel->boundingRect().width() + padLeft + 2, x));
    if (outline) {
        prepareGeometryChange();
        outline->setShapeSize(int(x + padRight), padTop + padBottom + h);
    }
    if (shape == QLatin1String("c") || shape == QLatin1String("e"))
        fixStackLayout();
    if (outline)
        outline->refresh();
    update(); // the words it paints may have moved
    placeElseLabel();
    rebuildArgs();
}

// A reporter's size affects the block it sits in, so the layout climbs outwards from the innermost
// block. It ends after the first block that is not a reporter, or at a reporter without a parent.
void KVBlock::updateLayout()
{
    KVBlockBase *b = this;
    for (;;) {
        b->fixArgLayout(true);
        if (!b->isReporter)
            break;
        KVBlockBase *p = b->parentBlock();
        if (!p)
            break;
        b = p;
    }
}

// Adds up the heights from top downwards, less the overlap where blocks interlock; null gives 0.
// If the notch depth were 3, two blocks 28 high would give 26 + 25 = 51.
int KVBlock::stackHeight(KVBlockBase *top)
{
    if (!top)
        return 0;
    int h = top->boundingRect().toRect().height() - 2;
    for (KVBlockBase *b = top->next; b; b = b->next)
        h += b->boundingRect().toRect().height() - kShapeNotchDepth;
    return h;
}

// Walks along next in a loop and goes into the mouths by recursion. An inner stack is finished
// before it is measured, because its height sets that of the mouth around it. A block without an
// outline is passed over.
void KVBlock::fixStackLayout()
{
    for (KVBlockBase *b = this; b; b = b->next) {
        KVBlockShapeBase *o = b->outline;
        if (!o)
            continue;
        if (o->hasFirstMouth()) {
            int m1 = kShapeEmptyMouth;
            if (KVBlockBase *s = b->subStack1) {
                s->fixStackLayout();
                s->setPos(kShapeMouthInset, o->shapeHeight());
                // The 2 makes up for what stackHeight() takes off the top block, so a lone block
                // 28 high needs 28. A stack that ends in a cap gets one notch depth more.
                m1 = stackHeight(s) + 2 + (s->bottomBlock()->isCap ? kShapeNotchDepth : 0);
            }
            b->geometryWillChange();
            // A mouth never closes below its empty height, however low the stack in it.
            o->setFirstMouthHeight(qMax(m1, int(kShapeEmptyMouth)));
            if (o->hasSecondMouth()) {
                int m2 = kShapeEmptyMouth;
                if (KVBlockBase *s = b->subStack2) {
                    s->fixStackLayout();
                    // Read only after the first mouth has its height, as the second one lies below
                    // it.
                    s->setPos(kShapeMouthInset, o->secondMouthY());
                    m2 = stackHeight(s) + 2 + (s->bottomBlock()->isCap ? kShapeNotchDepth : 0);
                }
                o->setSecondMouthHeight(qMax(m2, int(kShapeEmptyMouth)));
            }
            o->refresh();
            b->placeElseLabel();
        }
        // Placed last, when this block's mouths are settled; the position is relative to this
        // block, which is the parent of the next.
        if (b->next)
            b->next->setPos(0, o->nextBlockY());
    }
}

// Copies this block with all that hangs from it: the blocks below and both mouths, each by
// recursion. The copy has no parent and belongs to the caller. With bare set it gets an invalid
// colour, so init() stops before making an outline or items, and makeArgsLike() supplies the
// arguments.
KVBlockBase *KVBlock::duplicate(bool bare, bool variant)
{
    QString s = spec;
    // The text is chosen anew instead of copied, so the block can change between stage and sprite
    // wording.
    if (opcode == QLatin1String("whenClicked"))
        s = variant ? QStringLiteral("when Stage clicked") : QStringLiteral("when this sprite clicked");
    const QColor colour = bare || !outline ? QColor() : outline->color;
    KVBlockBase *copy = createBlock(s, shape, colour, opcode, QStringList(), nullptr);
    copy->argNames = argNames;
    copy->argValues = argValues;
    copy->atomic = atomic;
    if (bare)
        copy->makeArgsLike(m_args);
    else
        copy->copyArgsFrom(m_args);
    if (next) {
        copy->next = next->duplicate(bare, variant);
        copy->next->setParentItem(copy);
    }
    if (subStack1) {
        copy->subStack1 = subStack1->duplicate(bare, variant);
        copy->subStack1->setParentItem(copy);
    }
    if (subStack2) {
        copy->subStack2 = subStack2->duplicate(bare, variant);
        copy->subStack2->setParentItem(copy);
    }
    // Comes after the inner copies are attached, so that the mouths are measured around them.
    if (!bare) {
        copy->setPos(pos());
        copy->updateLayout();
        copy->fixStackLayout();
    }
    return copy;
}

// Builds the block shown inside a definition, with a parameter reporter in each slot that has a
// name. A %b slot gets a boolean reporter and others a round one: slots %n and %b with two names
// give r, then b.
KVBlock *KVBlock::declarationBlock()
{
    KVBlock *b = create(spec, QStringLiteral("o"), CommonHelper::colorFromRgb(kProcedureBlockColor), kOpProcDeclaration, {}, nullptr);
    const QStringList tokens = specArgTokens(b);
    for (int i = 0; i < argNames.size(); ++i) {
        const QString letter =
            i < tokens.size() && tokens.at(i) == QLatin1String("%b") ? QStringLiteral("b") : QStringLiteral("r");
        KVBlock *p = create(argNames.at(i), letter, CommonHelper::colorFromRgb(kParameterBlockColor), kOpGetParam, {}, nullptr);
        p->paramIndex = i;
        b->putReporterAt(i, p);
        if (!p->parentItem())
            delete p; // more names than the spec has slots: nothing to stand in
    }
    // create() laid the block out with its slots empty; the reporters now in them have other
    // widths.
    b->fixArgLayout(true);
    return b;
}
