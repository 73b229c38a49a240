/*
 * Keeps a table of reactions by opcode and argument index, and runs them for the slot that carries
 * a linkage. The one reaction registered here lets argument 0 of the crosswalk block decide which
 * of two editors stands at argument 2. Attaching prepares both editors and stores them as dynamic
 * properties of the block; a later value change reads them back and swaps the fitting one in.
 * Without that set-up the change handler does nothing.
 */
#include "blocks/ArgLinkage.h"

#include "blocks/BlockArg.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "app/core/OpcodeMap.h"

namespace {

const char kNumberEditor[] = "crosswalk_number_editor";
const char kNullEditor[] = "crosswalk_null_editor";
constexpr int kCrosswalkOpcodeId = 2497; // "ai_patrol_road1"

void crosswalkSetUp(const LinkageEntry &entry, BlockArgBase *, int flag, KVBlockBase *block)
{
    if (flag != 1 || !block)
        return;
    // Set up once per block: a second announcement must not leave a spare slot behind.
    if (block->property(kNullEditor).isValid())
        return;
    // The editor standing there now is remembered, as the block's argument list no longer leads to
    // it once the other is swapped in.
    BlockArgBase *number = block->argAt(entry.targetIndex);
    block->setProperty(kNumberEditor, QVariant::fromValue<BlockArgBase *>(number));
    // An invalid colour makes BlockArg build a slot with data only, without outline or text.
    const QColor fill = block->outline ? block->outline->fillColor : QColor();
    auto *nullEditor = new BlockArg(QStringLiteral("m"), fill, false, QStringLiteral("null"));
    nullEditor->hide();
    block->setProperty(kNullEditor, QVariant::fromValue<BlockArgBase *>(nullEditor));
}

void crosswalkSwitch(const LinkageEntry &entry, BlockArgBase *slot, KVBlockBase *block)
{
    if (!block)
        return;
    const QVariant numberVar = block->property(kNumberEditor);
    const QVariant nullVar = block->property(kNullEditor);
    if (!numberVar.isValid() || !nullVar.isValid())
        return;
    // Only "k_crosswalk_1" selects the null editor; every other value brings the number editor
    // back.
    BlockArgBase *chosen = slot->value.toString() == QLatin1String("k_crosswalk_1")
                               ? nullVar.value<BlockArgBase *>()
                               : numberVar.value<BlockArgBase *>();
    if (!chosen)
        return;
    const QList<QGraphicsItem *> args = block->args();
    if (entry.targetIndex < args.size() && args.at(entry.targetIndex) == chosen)
        return; // already standing there
    block->swapArgItem(entry.targetIndex, chosen);
    block->fixArgLayout(true);
}

} // namespace

ArgLinkageRegistry &ArgLinkage::registry()
{
    static ArgLinkageRegistry r;
    return r;
}

void ArgLinkage::init()
{
    qRegisterMetaType<BlockArg *>("BlockArg*");
    qRegisterMetaType<BlockArgBase *>("BlockArgBase*");
    ArgLinkageRegistry &r = registry();
    // Linkages point at lists inside this registry, so it must be filled before get() hands out
    // any and stay unchanged afterwards.
    r.clear();
    const QString road = OpcodeMap::nameOf(kCrosswalkOpcodeId);
    if (!road.isEmpty())
        r[road][0].append(LinkageEntry{2, &crosswalkSwitch, &crosswalkSetUp});
}

ArgLinkage *ArgLinkage::get(const QString &opcode, int argIndex)
{
    ArgLinkageRegistry &r = registry();
    auto op = r.constFind(opcode);
    if (op == r.constEnd())
        return nullptr;
    auto list = op->constFind(argIndex);
    if (list == op->constEnd())
        return nullptr;
    return new ArgLinkage(&list.value());
}

void ArgLinkage::runAttached(BlockArgBase *slot, int flag, KVBlockBase *block)
{
    for (const LinkageEntry &e : *entries)
        if (e.onAttached)
            e.onAttached(e, slot, flag, block);
}

void ArgLinkage::runChanged(BlockArgBase *slot, KVBlockBase *block)
{
    for (const LinkageEntry &e : *entries)
        if (e.onChanged)
            e.onChanged(e, slot, block);
}
