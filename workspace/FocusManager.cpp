/*
 * Moves text editing from one argument slot to its neighbour, wrapping at both ends. Each move
 * rebuilds the ring from the scripts of the item's model, finds the slot around the item and
 * starts an edit in the one before or after it. The collect methods call each other through
 * stacks, mouths and nested reporters. The ring holds plain slot pointers, so it is current only
 * right after a rebuild.
 */
#include "workspace/FocusManager.h"

#include "blocks/BlockArgBase.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"

#include <QCoreApplication>
#include <QSet>

namespace {
const QSet<QString> &ringKinds()
{
    static const QSet<QString> kinds{QStringLiteral("n"), QStringLiteral("s")};
    return kinds;
}
} // namespace

FocusManager *FocusManager::instance()
{
    static FocusManager *m = nullptr;
    if (!m) {
        m = new FocusManager;
        if (QCoreApplication *app = QCoreApplication::instance())
            m->setParent(app);
    }
    return m;
}

void FocusManager::rebuild(const QList<KVBlockBase *> &tops)
{
    m_ring.clear();
    for (KVBlockBase *top : tops)
        collectStack(top);
}

void FocusManager::collectStack(KVBlockBase *top)
{
    for (KVBlockBase *b = top; b; b = b->next)
        collectBlock(b);
}

void FocusManager::collectBlock(KVBlockBase *block)
{
    collectArgs(block);
    collectStack(block->subStack1);
    collectStack(block->subStack2);
}

void FocusManager::collectArgs(KVBlockBase *block)
{
    for (QGraphicsItem *item : block->args()) {
        if (KVBlockBase *reporter = KVBlockBase::asBlock(item)) {
            collectArgs(reporter);
        } else if (BlockArgBase *slot = KVBlockBase::asSlot(item)) {
            // Slots of other kinds, such as b, are passed over.
            if (ringKinds().contains(slot->kind))
                m_ring.append(slot);
        }
    }
}

int FocusManager::ownerOf(QGraphicsItem *item, BlockArgBase **slot)
{
    // The nearest ancestor decides: a block met before a slot gives 1, even if a slot lies further
    // out.
    for (QGraphicsItem *i = item; i; i = i->parentItem()) {
        if (BlockArgBase *s = KVBlockBase::asSlot(i)) {
            if (slot)
                *slot = s;
            return 2;
        }
        if (KVBlockBase::asBlock(i))
            return 1;
    }
    return 0;
}

void FocusManager::focusArg(BlockArgBase *arg)
{
    arg->startEdit(-1);
    arg->requestFocus();
}

void FocusManager::move(QGraphicsItem *item, bool forward)
{
    // The ring of the project the item belongs to.
    ScriptModel *model = ScriptModel::of(item);
    rebuild(model ? model->scripts() : QList<KVBlockBase *>());
    if (m_ring.isEmpty())
        return;
    BlockArgBase *slot = nullptr;
    if (ownerOf(item, &slot) != 2)
        return;
    // With four slots, forward from 3 goes to 0 and backward from 0 goes to 3. A slot outside the
    // ring has index -1 and leads to slot 0.
    const int i = m_ring.indexOf(slot);
    int target = 0;
    if (i >= 0) {
        if (forward)
            target = i + 1 < m_ring.size() ? i + 1 : 0;
        else
            target = i > 0 ? i - 1 : m_ring.size() - 1;
    }
    focusArg(m_ring.at(target));
}

void FocusManager::nextFocusN(QGraphicsItem *p_item)
{
    move(p_item, true);
}

void FocusManager::prevFocusN(QGraphicsItem *p_item)
{
    move(p_item, false);
}
