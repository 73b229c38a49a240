// Block contents, argument values and reporters standing in arguments.
#include "blocks/KVBlockBase.h"

#include "blocks/BlockArg.h"
#include "blocks/BlockMetrics.h"
#include "blocks/BlockArgTables.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockCatalogueMaps.h"
#include "blocks/BlockLedTables.h"
#include "blocks/BlockWorkspace.h"
#include "blocks/SlotValidator.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "blocks/KVBlockShapeBase.h"
#include "app/core/OpcodeMap.h"
#include "blocks/QGraphicsLabel.h"
#include "app/core/StaticTables.h"
#include "blocks/SvgItem.h"
#include "catalogue/BlockCatalogue.h"
#include "app/core/TRText.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSet>

namespace {

QString tr_(const QString &key)
{
    return TRText::instance()->text(key);
}

// The media menus whose choice picks the menu of a companion argument.
int mediaKindOf(const QString &menuName) { return mediaMenuKind(menuName); }

} // namespace

// Counting needs no items to be built. simplified() first folds tabs, line breaks and runs of
// spaces into single spaces, so a spec spaced unevenly gives the same words as a tidy one; an
// empty spec counts 0 unless the catalogue takes an empty word for a slot.
int KVBlockBase::slotCount(const QString &spec)
{
    // Split as the block splits its spec.
    const QString words = spec.simplified();
    int n = 0;
    for (const QStringRef &word : words.splitRef(QLatin1Char(' ')))
        if (BlockCatalogue::isSlotToken(word.toString()))
            ++n;
    return n;
}

// The first character picks the kind of item: "%" and a known letter give a slot, "@" and a name
// an icon, the rest a label with the token's translated text. A lone "%" or "@" is too short for
// the first two and becomes a label. The item has no parent yet; the caller takes it over.
QGraphicsItem *KVBlockBase::createSpecItem(const QString &token, const QColor &colour)
{
    if (token.size() >= 2 && token.at(0) == QLatin1Char('%')) {
        const QChar k = token.at(1);
        // Skips the sign, the letter and one separator: "%m.var" gives kind "m" and menu "var",
        // while "%n" is too short and gives an empty menu name.
        const QString menu = token.mid(3);
        switch (k.toLatin1()) {
        case 'n': return new BlockArg(QStringLiteral("n"), colour, true, QString());
        case 's': return new BlockArg(QStringLiteral("s"), colour, true, QString());
        case 'b': return new BlockArg(QStringLiteral("b"), colour, false, QString());
        case 'd': return new BlockArg(QStringLiteral("d"), colour, true, menu);
        case 'm': return new BlockArg(QStringLiteral("m"), colour, false, menu);
        case 'c': return new BlockArg(QStringLiteral("c"), colour, false, menu);
        case 'l': return new BlockArg(QStringLiteral("l"), colour, false, menu);
        // A "%" token with another letter falls through to the label at the end, so the word still
        // shows.
        default: break;
        }
    }
    if (token.size() >= 2 && token.at(0) == QLatin1Char('@')) {
        const QString name = token.mid(1);
        const QString path = BlockCatalogueMaps::get().iconPath(name);
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            auto *svg = new SvgItem(path, nullptr);
            svg->setSize(QSize(20, 20));
            return svg;
        }
        auto *item = new QGraphicsPixmapItem(nullptr);
        QPixmap picture(path);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            picture.setDevicePixelRatio(screen->devicePixelRatio());
        const float scale = 1.0f + kBlockScaleStep;
        const QSize target(int(picture.width() * scale), int(picture.height() * scale));
        qDebug() << "icon name:" << name << "size:" << target << "pixmap size" << picture.size();
        // A picture that did not load still yields an item, only an empty one: the spec's token
        // then keeps an item of its own.
        if (!picture.isNull())
            item->setPixmap(picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return item;
    }
    QGraphicsLabel *label = new QGraphicsLabel(nullptr);
    label->setText(tr_(token));
    return label;
}

QGraphicsLabel *KVBlockBase::createLabel(const QString &key)
{
    auto *label = new QGraphicsLabel(nullptr);
    label->setText(tr_(key));
    return label;
}

void KVBlockBase::clearItems()
{
    // A set, because one slot can stand in items and in savedSlots at once: removeChild puts a
    // saved slot back without taking it out of savedSlots.
    QSet<QGraphicsItem *> doomed;
    for (QGraphicsItem *item : qAsConst(items))
        if (item)
            doomed.insert(item);
    for (QGraphicsItem *slot : qAsConst(savedSlots))
        if (slot)
            doomed.insert(slot);
    // The lists are emptied before anything is deleted, so that nothing run by the deletions can
    // find a dying item through this block. Reporters among the items are deleted too, not pushed
    // out.
    items.clear();
    m_itemTokens.clear();
    savedSlots.clear();
    m_args.clear();
    for (QGraphicsItem *item : qAsConst(doomed)) {
        // An item may be a child of another doomed item; detach first so each goes once.
        item->setParentItem(nullptr);
    }
    qDeleteAll(doomed);
}

// The index counts arguments, not items. Hint and validator are set only where the tables have one
// for this opcode, so a slot otherwise keeps what it had; the owner is set in either case, as
// edits reach the block through it.
void KVBlockBase::bindSlot(BlockArgBase *slot, int index)
{
    if (!slot)
        return;
    BlockArgTables &tables = BlockArgTables::get();
    if (tables.hasHints(opcode)) {
        const QString hint = tables.hint(opcode, index);
        if (!hint.isEmpty())
            slot->setToolTip(hint);
        if (SlotValidator *v = tables.validator(opcode, index))
            slot->validator = v;
    }
    slot->setOwnerBlock(this);
}

// The order matters: buildItems makes the items, rebuildArgs picks the arguments out of them, and
// only then can hints and validators be matched to argument indexes.
void KVBlockBase::bindArgs(const QString &specText, const QColor &colour)
{
    buildItems(specText, colour);
    rebuildArgs();
    BlockArgTables &tables = BlockArgTables::get();
    if (tables.hasHints(opcode)) {
        for (int i = 0; i < m_args.size(); ++i) {
            const QString hint = tables.hint(opcode, i);
            if (!hint.isEmpty())
                m_args.at(i)->setToolTip(hint);
            BlockArgBase *slot = asSlot(m_args.at(i));
            if (slot)
                if (SlotValidator *v = tables.validator(opcode, i))
                    slot->validator = v;
        }
    }
    // A slot's edits, undo and redo go to its block by plain calls: a canvas holds thousands
    // of slots, and connections would cost each slot and block a connection table.
    for (QGraphicsItem *item : qAsConst(m_args))
        if (BlockArgBase *slot = asSlot(item))
            slot->setOwnerBlock(this);
}

// Arguments are the slots and reporters among the items, in item order, so the two indexes differ:
// with a label, a slot and a label, the slot is item 1 but argument 0. Code that changes items
// must call this, or update m_args itself, before it relies on an argument index.
void KVBlockBase::rebuildArgs()
{
    m_args.clear();
    for (QGraphicsItem *item : qAsConst(items))
        if (asSlot(item) || asBlock(item))
            m_args.append(item);
}

// Null means either an index out of range or a reporter standing in that argument.
BlockArgBase *KVBlockBase::argAt(int index) const
{
    if (index < 0 || index >= m_args.size())
        return nullptr;
    return asSlot(m_args.at(index));
}

// A reporter put into an argument replaces the item but not its token, so this still gives the
// token of the slot that the spec asked for. removeChild relies on that to make a fresh slot.
QString KVBlockBase::argToken(int index) const
{
    if (index < 0 || index >= m_args.size())
        return QString();
    QGraphicsItem *item = m_args.at(index);
    if (!item)
        return QString();
    return itemToken(item);
}

QString KVBlockBase::itemToken(QGraphicsItem *item) const
{
    const int p = items.indexOf(item);
    return p < 0 ? QString() : m_itemTokens.value(p);
}

// Compares this block's shape with the shape of a reporter or the kind of a slot. A block of shape
// "r" gives 4 for a slot of kind "n" but 0 for one of kind "s"; a label or icon has neither and
// gives 0.
int KVBlockBase::argInset(QGraphicsItem *item) const
{
    QString t;
    if (KVBlockBase *b = asBlock(item))
        t = b->shape;
    else if (BlockArgBase *s = asSlot(item))
        t = s->kind;
    if (shape == QLatin1String("b") && t == QLatin1String("b"))
        return 4;
    if (shape == QLatin1String("r") &&
        (t == QLatin1String("r") || t == QLatin1String("d") || t == QLatin1String("n")))
        return 4;
    return 0;
}

void KVBlockBase::applyLinkage(int flag)
{
    // Walks a copy, so the loop stays valid if a notified slot leads to a change of m_args.
    const QList<QGraphicsItem *> current = m_args;
    for (QGraphicsItem *item : current)
        if (BlockArgBase *slot = asSlot(item))
            slot->notifyLinkageAttached(flag);
}

void KVBlockBase::setArgValue(int index, const QVariant &value)
{
    // replaceArg and removeChild write items without touching m_args, so the arguments are
    // collected anew before the index is used.
    rebuildArgs();
    if (BlockArgBase *slot = argAt(index)) // a reporter standing there has no value to take
        setArgValueOf(slot, value);
}

// Values go in by argument index. With two arguments and three values the third reaches no slot,
// yet argValues keeps all three, as it records the list given and not what the slots took.
void KVBlockBase::setArgValues(const QStringList &values)
{
    // The earlier state is put back rather than cleared: if a caller already holds the layout, it
    // stays held and the laying out is left to that caller.
    const bool held = layoutHeld;
    layoutHeld = true;
    for (int i = 0; i < values.size(); ++i)
        setArgValue(i, QVariant(values.at(i)));
    layoutHeld = held;
    argValues = values;
    if (!held && !values.isEmpty())
        updateLayout();
}

// Sets the value together with what the slot shows for it: translated text for menus, a fill for
// colours, a picture for symbols. It does no layout itself.
void KVBlockBase::setArgValueOf(BlockArgBase *slot, const QVariant &value)
{
    if (!slot)
        return;
    QString text = value.toString();
    if (slot->isKind('m')) {
        // A kind other than 0 is also the argument index of the companion, and the chosen value is
        // the companion's new menu name. In setArgValues({"a", "b"}) with kind 1 at argument 0,
        // argument 1 first gets the first option of menu "a" and then, on its own turn, "b".
        const int t = mediaKindOf(slot->menuName);
        if (t != 0) {
            slot->setValue(value, tr_(text));
            switchArgMenu(text, t);
            return;
        }
        QVariant v = value;
        // An empty variable name falls back to the first variable of the workspace; with no
        // variables the slot stays empty.
        if (slot->menuName == QLatin1String("var") && text.isEmpty()) {
            const QStringList vars = BlockWorkspace::get().variableNames();
            if (!vars.isEmpty()) {
                v = vars.first();
                text = vars.first();
            }
        }
        slot->setValue(v, tr_(text));
        return;
    }
    if (slot->isKind('c')) {
        // A null or empty value leaves the outline's colour alone, though the slot still takes the
        // value. The "led_color" menu names its colours, other colour slots give them in hex.
        if (!value.isNull() && !text.isEmpty() && slot->outline) {
            const QColor c = slot->menuName == QLatin1String("led_color")
                                 ? BlockCatalogueMaps::get().colorByName(text)
                                 : CommonHelper::colorFromHex(text);
            slot->outline->setColor(c);
        }
        slot->setValue(value, QString());
        return;
    }
    if (slot->isKind('l')) {
        if (slot->menuName == QLatin1String("symbol"))
            slot->setValue(value, BlockLedTables::get().symbolPicture(text));
        else
            slot->setValue(value, QString());
        return;
    }
    slot->setValue(value, QString());
}

// The new menu name stays even if the menu has no options; the slot then keeps its old value. The
// first option is set directly and not through setArgValueOf, so one switch cannot set off
// another. The index is read from m_args as it stands, without collecting it anew.
void KVBlockBase::switchArgMenu(const QString &menuName, int index)
{
    BlockArgBase *slot = argAt(index);
    if (!slot)
        return;
    slot->menuName = menuName;
    QStringList options;
    if (BlockArgTables::get().menuOptions(menuName, &options) && !options.isEmpty())
        slot->setValue(options.first(), tr_(options.first()));
}

// Reads the tokens and not the items, so reporters standing in arguments make no difference. A
// null block gives an empty list.
QStringList KVBlockBase::specArgTokens(const KVBlockBase *block)
{
    QStringList out;
    if (!block)
        return out;
    for (const QString &t : block->m_itemTokens)
        if (t.startsWith(QLatin1Char('%')))
            out.append(t);
    return out;
}

// Reporters in arguments ---------------------------------------------------------------------

void KVBlockBase::pushOut(KVBlockBase *reporter, QGraphicsView *view)
{
    if (!reporter)
        return;
    // For a reporter nested in others this climbs to the statement that holds them all, so the
    // reporter lands beside the whole statement and not on top of it.
    KVBlockBase *e = enclosingStatement();
    const QRectF er = e->boundingRect();
    const double hr = reporter->boundingRect().height();
    // Five units right of the statement and centred on its height: a statement 100 by 40 and a
    // reporter 20 high give (105, 10) in the statement's coordinates, then mapped to the scene.
    const QPointF at = e->mapToScene(QPointF(er.width() + 5, (er.height() - hr) * 0.5));
    reporter->setParentItem(nullptr);
    reporter->setPos(at);
    QGraphicsScene *scene = view ? view->scene() : nullptr;
    if (!scene)
        scene = e->scene();
    // addToCanvas comes after the reporter is in the scene; without a view the statement's own
    // scene serves.
    if (scene && reporter->scene() != scene)
        scene->addItem(reporter);
    BlockCanvas::get().addToCanvas(reporter);
    // The canvas root need not sit at the scene origin: keep the scene point.
    if (QGraphicsItem *root = reporter->parentItem())
        reporter->setPos(root->mapFromScene(at));
}

// Puts a reporter in place of a slot or of another reporter. A displaced slot is hidden and kept
// under its item position for removeChild to bring back; a displaced reporter goes out onto the
// canvas, and the slot saved when it came in stays saved for the new one.
void KVBlockBase::replaceArg(QGraphicsItem *oldItem, KVBlockBase *reporter, QGraphicsView *view)
{
    const int p = items.indexOf(oldItem);
    if (p < 0 || !reporter)
        return;
    oldItem->setParentItem(nullptr);
    items[p] = reporter;
    reporter->setParentItem(this);
    // Laid out before pushOut, which reads the enclosing statement's rectangle to place the old
    // reporter.
    updateLayout();
    if (KVBlockBase *oldReporter = asBlock(oldItem)) {
        pushOut(oldReporter, view);
    } else {
        savedSlots.insert(p, oldItem);
        oldItem->hide();
    }
    topBlock()->fixStackLayout();
}

// Undoes a link of any sort: next, mouth or argument. The child is not deleted. Its position
// numbers stay as they were but now count from the scene, so a caller that wants it to stay in
// place must set its position.
void KVBlockBase::removeChild(KVBlockBase *child)
{
    if (!child)
        return;
    if (child->parentItem() == this)
        child->setParentItem(nullptr);
    if (next == child)
        next = nullptr;
    if (subStack1 == child)
        subStack1 = nullptr;
    if (subStack2 == child)
        subStack2 = nullptr;
    if (child->isReporter) {
        const int p = items.indexOf(child);
        // A reporter that is not among the items leaves no gap to fill, so the layout is left
        // alone.
        if (p < 0)
            return;
        QGraphicsItem *slot = savedSlots.value(p, nullptr);
        if (slot) {
            slot->show();
        } else {
            // The reporter came with a copy: a fresh slot of the same token, wired like the
            // slots the spec made, so that its edits still reach the block.
            slot = createSpecItem(m_itemTokens.value(p), outline ? outline->fillColor : QColor());
            // Turns the item position into an argument index, which the hint and validator tables
            // need: for a label, a slot, a label and the reporter at position 3, one argument
            // comes before it, so the index is 1.
            int argIndex = 0;
            for (int i = 0; i < p; ++i)
                if (asSlot(items.at(i)) || asBlock(items.at(i)))
                    ++argIndex;
            bindSlot(asSlot(slot), argIndex);
        }
        items[p] = slot;
        slot->setParentItem(this);
        updateLayout();
    }
    topBlock()->fixStackLayout();
}

// Like replaceArg but without any layout, which the caller must do once its arguments are in. It
// takes over slots only: where a reporter already stands, the call does nothing.
void KVBlockBase::putReporterAt(int index, KVBlockBase *reporter)
{
    rebuildArgs();
    if (index < 0 || index >= m_args.size() || !reporter)
        return;
    QGraphicsItem *old = m_args.at(index);
    if (!asSlot(old))
        return;
    const int p = items.indexOf(old);
    items[p] = reporter;
    m_args[index] = reporter;
    old->setParentItem(nullptr);
    // Saved by item position, not argument index, since removeChild looks it up by the reporter's
    // place in items.
    savedSlots.insert(p, old);
    old->hide();
    reporter->setParentItem(this);
}

// Puts another slot in an argument's place and keeps the old one hidden in savedSlots. The new
// slot goes in as it is: its owner, hint and validator are not set here, nor is the block laid
// out.
void KVBlockBase::swapArgItem(int index, BlockArgBase *slot)
{
    rebuildArgs();
    if (index < 0 || index >= m_args.size() || !slot)
        return;
    QGraphicsItem *old = m_args.at(index);
    if (!asSlot(old) || old == slot)
        return;
    const int p = items.indexOf(old);
    items[p] = slot;
    m_args[index] = slot;
    old->setParentItem(nullptr);
    savedSlots.insert(p, old);
    old->hide();
    slot->setParentItem(this);
    slot->show();
}

// Pairs arguments by index up to the shorter list. Slots pass on their values and reporters are
// duplicated, so the source keeps its own. An argument here that already holds a reporter takes no
// slot value.
void KVBlockBase::copyArgsFrom(const QList<QGraphicsItem *> &source)
{
    rebuildArgs();
    for (int i = 0; i < source.size() && i < m_args.size(); ++i) {
        if (BlockArgBase *from = asSlot(source.at(i))) {
            BlockArgBase *to = argAt(i);
            if (!to)
                continue;
            if (from->isKind('c') || from->isKind('l')) {
                // Colour and picture slots show their value through the block, not as text.
                setArgValueOf(to, from->value);
                // The fill is copied as well, so the copy matches even where the source's colour
                // did not come from its value.
                if (from->isKind('c') && from->outline && to->outline)
                    to->outline->setColor(from->outline->color);
            } else {
                // Takes the shown text as it is. Going through setArgValueOf would translate it
                // again and, for a media menu, reset the companion argument.
                to->setValue(from->value, from->text());
            }
        } else if (KVBlockBase *r = asBlock(source.at(i))) {
            KVBlockBase *copy = r->duplicate(false, false);
            QGraphicsItem *old = m_args.at(i);
            const int p = items.indexOf(old);
            if (p >= 0)
                items[p] = copy;
            m_args[i] = copy;
            copy->setParentItem(this);
            if (old && old != copy) {
                old->setParentItem(nullptr);
                // The replaced slot is deleted and not saved, so taking this reporter out later
                // makes removeChild build a fresh slot.
                delete old;
            }
        }
    }
}

// Fills m_args alone, with slots that carry just a kind and a value. Nothing goes into items, so a
// later rebuildArgs would drop these arguments from the list. As children of this block they are
// deleted with it.
void KVBlockBase::makeArgsLike(const QList<QGraphicsItem *> &source)
{
    m_args.clear();
    for (QGraphicsItem *item : source) {
        if (BlockArgBase *from = asSlot(item)) {
            auto *slot = new BlockArg(from->kind, QColor(), false, QString());
            slot->value = from->value;
            m_args.append(slot);
        } else if (KVBlockBase *r = asBlock(item)) {
            m_args.append(r->duplicate(true, false));
        }
    }
    for (QGraphicsItem *item : qAsConst(m_args))
        item->setParentItem(this);
}

// Rebuilds the block for a new spec while carrying its old arguments over by index. With an old
// slot holding 5 and a reporter, and a new spec of one slot, that slot gets 5 and the reporter is
// pushed out onto the canvas.
void KVBlockBase::updateProcedureSpec(const QString &newSpec, const QStringList &values)
{
    const QList<QGraphicsItem *> old = m_args;
    // Old arguments must outlive the rebuild, as their values and reporters are moved over
    // afterwards; labels, icons and slots hidden under reporters are deleted now.
    QSet<QGraphicsItem *> keep(old.begin(), old.end());
    QSet<QGraphicsItem *> doomed;
    for (QGraphicsItem *item : qAsConst(items))
        if (item && !keep.contains(item))
            doomed.insert(item);
    for (QGraphicsItem *slot : qAsConst(savedSlots))
        if (slot && !keep.contains(slot))
            doomed.insert(slot);
    // clearItems deletes what items and savedSlots hold, so emptying both keeps the old arguments
    // out of its reach.
    items.clear();
    m_itemTokens.clear();
    savedSlots.clear();
    for (QGraphicsItem *item : qAsConst(doomed))
        item->setParentItem(nullptr);
    qDeleteAll(doomed);

    setSpec(newSpec, values);

    QGraphicsView *canvas = BlockCanvas::get().view();
    for (int i = 0; i < old.size(); ++i) {
        QGraphicsItem *item = old.at(i);
        if (BlockArgBase *slot = asSlot(item)) {
            const QVariant v = slot->value;
            rebuildArgs();
            // The old value wins over the one passed in values for the same index. An old slot
            // past the last new argument is deleted along with its value.
            if (i < m_args.size())
                setArgValueOf(argAt(i), v);
            slot->setParentItem(nullptr);
            delete slot;
        } else if (KVBlockBase *r = asBlock(item)) {
            rebuildArgs();
            // argAt is null where a reporter already stands, which putReporterAt would refuse;
            // such a reporter is pushed out instead of being lost.
            if (i < m_args.size() && argAt(i))
                putReporterAt(i, r);
            else
                pushOut(r, canvas);
        }
    }
    fixArgLayout(true);
    topBlock()->fixStackLayout();
}

// A block that reads the variable carries the name as its spec and first label, untranslated; one
// that sets or changes it holds the name in argument 0. Blocks of other opcodes are left
// untouched.
void KVBlockBase::renameVariable(const QString &name)
{
    if (opcode != kOpReadVariable && opcode != kOpSetVar && opcode != kOpChangeVar)
        return;
    const int opId = OpcodeMap::idOf(opcode);
    if (opId == 800) {
        spec = name;
        if (!items.isEmpty())
            if (auto *label = QGraphicsLabel::of(items.first()))
                label->setText(name);
    } else if (opId == 801 || opId == 802) {
        if (items.size() > 1)
            setArgValue(0, name);
    }
    // Lays out this block alone; the stack around it is not laid out from here.
    updateLayout();
}
