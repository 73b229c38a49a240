#include "liverun/LiveBlock.h"

#include "app/core/OpcodeMap.h"
#include "blocks/BlockArgBase.h"
#include "blocks/KVBlockBase.h"

namespace {
const QString kOp = QStringLiteral("op");
const QString kKey = QStringLiteral("key");
const QString kSpec = QStringLiteral("spec");
const QString kParams = QStringLiteral("params");
const QString kArgs = QStringLiteral("args");
const QString kSub1 = QStringLiteral("sub1");
const QString kSub2 = QStringLiteral("sub2");
const QString kToken = QStringLiteral("token");
const QString kKind = QStringLiteral("kind");
const QString kValue = QStringLiteral("value");
const QString kMenu = QStringLiteral("menu");
const QString kBlock = QStringLiteral("block");

QJsonObject blockJson(KVBlockBase *block, QVector<KVBlockBase *> &keys)
{
    QJsonObject o;
    o.insert(kOp, block->opcode);
    o.insert(kKey, keys.size());
    keys.append(block);
    o.insert(kSpec, block->spec);
    if (!block->argNames.isEmpty())
        o.insert(kParams, QJsonArray::fromStringList(block->argNames));
    QJsonArray args;
    const QList<QGraphicsItem *> items = block->args();
    for (int i = 0; i < items.size(); ++i) {
        QJsonObject a;
        a.insert(kToken, block->argToken(i));
        if (KVBlockBase *reporter = KVBlockBase::asBlock(items.at(i))) {
            a.insert(kBlock, blockJson(reporter, keys));
        } else if (BlockArgBase *slot = KVBlockBase::asSlot(items.at(i))) {
            a.insert(kKind, slot->kind);
            a.insert(kValue, QJsonValue::fromVariant(slot->value));
            a.insert(kMenu, slot->menuName);
        }
        args.append(a);
    }
    o.insert(kArgs, args);
    if (block->subStack1)
        o.insert(kSub1, LiveBlock::snapshot(block->subStack1, keys));
    if (block->subStack2)
        o.insert(kSub2, LiveBlock::snapshot(block->subStack2, keys));
    return o;
}

std::unique_ptr<LiveBlock> blockFromJson(const QJsonObject &json, const QVector<KVBlockBase *> &keys)
{
    auto b = std::make_unique<LiveBlock>();
    b->opcode = json.value(kOp).toString();
    b->id = OpcodeMap::idOf(b->opcode);
    b->spec = json.value(kSpec).toString();
    for (const QJsonValue &p : json.value(kParams).toArray())
        b->paramNames.append(p.toString());
    b->source = keys.value(json.value(kKey).toInt(-1), nullptr);
    for (const QJsonValue &v : json.value(kArgs).toArray()) {
        const QJsonObject a = v.toObject();
        LiveArg arg;
        arg.token = a.value(kToken).toString();
        if (a.contains(kBlock)) {
            arg.block = blockFromJson(a.value(kBlock).toObject(), keys);
        } else {
            arg.kind = a.value(kKind).toString();
            arg.value = a.value(kValue).toVariant();
            arg.menu = a.value(kMenu).toString(QStringLiteral("null"));
        }
        b->args.push_back(std::move(arg));
    }
    b->sub1 = LiveBlock::fromJson(json.value(kSub1).toArray(), keys);
    b->sub2 = LiveBlock::fromJson(json.value(kSub2).toArray(), keys);
    return b;
}
} // namespace

LiveBlock::~LiveBlock()
{
    std::unique_ptr<LiveBlock> below = std::move(next);
    while (below)
        below = std::move(below->next);
}

const LiveArg *LiveBlock::arg(int index) const
{
    if (index < 0 || index >= int(args.size()))
        return nullptr;
    return &args[size_t(index)];
}

QString LiveBlock::argName(int index) const
{
    const LiveArg *a = arg(index);
    return a ? a->token : QString();
}

// Stacks are lists, walked in a loop: a long script does not nest one level per block.
QJsonArray LiveBlock::snapshot(KVBlockBase *block, QVector<KVBlockBase *> &keys)
{
    QJsonArray stack;
    for (KVBlockBase *b = block; b; b = b->next)
        stack.append(blockJson(b, keys));
    return stack;
}

std::unique_ptr<LiveBlock> LiveBlock::fromJson(const QJsonArray &stack, const QVector<KVBlockBase *> &keys)
{
    std::unique_ptr<LiveBlock> top;
    LiveBlock *last = nullptr;
    for (const QJsonValue &v : stack) {
        std::unique_ptr<LiveBlock> b = blockFromJson(v.toObject(), keys);
        LiveBlock *raw = b.get();
        if (last)
            last->next = std::move(b);
        else
            top = std::move(b);
        last = raw;
    }
    return top;
}
