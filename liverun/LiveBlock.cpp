/*
 * Turns a script's block JSON into a tree of LiveBlock nodes and pairs each node with its canvas
 * block. sourceKeys walks the canvas blocks and fills a list; fromBlockJson then walks the JSON
 * and takes the next list entry for each block it meets. Nothing but position links the two, so
 * both walks must visit the blocks in the same order, and a change to one needs the same change in
 * the other.
 */
#include "liverun/LiveBlock.h"

#include "app/core/Constants.h"
#include "app/core/OpcodeMap.h"
#include "blocks/CatalogueLookup.h"
#include "blocks/KVBlockBase.h"

namespace {
// Block JSON -------------------------------------------------------------------------------------

// Opcodes whose block JSON carries no argument items: the variable and parameter reporters,
// the procedure definition and the raw code block.
bool writesNoArgs(const QString &op)
{
    // sourceKeys asks this too, so it passes over the arguments of the same blocks whose JSON
    // arguments the reader skips.
    return op == kOpReadVariable || op == kOpContentsOfList || op == kOpGetParam || op == kOpProcDef
           || op == kOpProcCode || op == kOpArgBlock;
}

// The argument slot tokens of a spec, in order, as the blocks make their slots.
QStringList slotTokens(const QString &spec)
{
    QStringList out;
    // A word counts as a slot only if a kind letter follows the percent sign: "move %n steps"
    // yields just %n, and a lone % is plain text.
    for (const QString &t : spec.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (t.size() >= 2 && t.at(0) == QLatin1Char('%') && QStringLiteral("nsbdmcl").contains(t.at(1)))
            out << t;
    return out;
}

class BlockJsonReader
{
public:
    explicit BlockJsonReader(const QVector<KVBlockBase *> &keys) : m_keys(keys) {}

    std::unique_ptr<LiveBlock> stack(const QJsonArray &stack)
    {
        std::unique_ptr<LiveBlock> top;
        LiveBlock *last = nullptr;
        for (const QJsonValue &v : stack) {
            std::unique_ptr<LiveBlock> b = block(v.toArray());
            LiveBlock *raw = b.get();
            if (last)
                last->next = std::move(b);
            else
                top = std::move(b);
            last = raw;
        }
        return top;
    }

private:
    std::unique_ptr<LiveBlock> block(const QJsonArray &a)
    {
        auto b = std::make_unique<LiveBlock>();
        // The key is taken before the arguments and sub-stacks are read, as their blocks take the
        // ones after it. Past the end of the list the source is null.
        b->source = m_keys.value(m_next++, nullptr);
        b->opcode = a.at(0).toString();
        if (b->opcode == QLatin1String("\\\\"))
            b->opcode = QStringLiteral("%");
        b->id = OpcodeMap::idOf(b->opcode);
        if (writesNoArgs(b->opcode)) {
            b->spec = a.at(2).toString();
            if (b->opcode == kOpProcDef)
                for (const QJsonValue &p : a.at(3).toArray())
                    b->paramNames.append(p.toString());
            return b;
        }
        int first = 2;
        QStringList tokens;
        if (b->opcode == kOpCall) {
            b->spec = a.at(2).toString();
            tokens = slotTokens(b->spec);
            first = 3;
        } else {
            const QStringList row = CatalogueLookup::findRow(b->opcode);
            if (row.size() >= 4) {
                b->spec = row.at(0);
                tokens = slotTokens(b->spec);
            } else {
                // A block the catalogue does not know holds a number slot per element.
                for (int i = first; i < a.size(); ++i)
                    tokens << QStringLiteral("%n");
            }
        }
        for (int i = 0; i < tokens.size(); ++i)
            b->args.push_back(arg(tokens.at(i), a.at(first + i)));
        // Sub-stacks follow the last argument: an ordinary block with one slot has them at 3 and
        // 4, a call with one slot at 4 and 5. QJsonArray::at gives an undefined value past the
        // end, so an absent sub-stack stays null.
        const int mouths = first + tokens.size();
        if (a.at(mouths).isArray())
            b->sub1 = stack(a.at(mouths).toArray());
        if (a.at(mouths + 1).isArray())
            b->sub2 = stack(a.at(mouths + 1).toArray());
        return b;
    }

    LiveArg arg(const QString &token, const QJsonValue &value)
    {
        LiveArg a;
        a.token = token;
        if (value.isArray()) {
            a.block = block(value.toArray());
            return a;
        }
        // For %m.port the kind is m and the menu is port; mid(3) skips the percent sign, the
        // letter and the dot.
        a.kind = token.mid(1, 1);
        if (QStringLiteral("cdml").contains(a.kind))
            a.menu = token.mid(3);
        a.value = value.toVariant();
        return a;
    }

    const QVector<KVBlockBase *> &m_keys;
    int m_next = 0;
};
} // namespace

LiveBlock::~LiveBlock()
{
    // Each pass detaches the next block before the old one is freed, so the old one's destructor
    // finds next empty. Nested arguments and sub-stacks still recurse, one level per nesting.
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

std::unique_ptr<LiveBlock> LiveBlock::fromBlockJson(const QJsonArray &stack, const QVector<KVBlockBase *> &keys)
{
    return BlockJsonReader(keys).stack(stack);
}

void LiveBlock::sourceKeys(KVBlockBase *block, QVector<KVBlockBase *> &keys)
{
    for (KVBlockBase *b = block; b; b = b->next) {
        keys.append(b);
        if (!writesNoArgs(b->opcode)) {
            for (QGraphicsItem *item : b->args())
                if (KVBlockBase *reporter = KVBlockBase::asBlock(item))
                    sourceKeys(reporter, keys);
        }
        if (b->subStack1)
            sourceKeys(b->subStack1, keys);
        if (b->subStack2)
            sourceKeys(b->subStack2, keys);
    }
}
