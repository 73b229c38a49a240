#include "blocks/BlockJson.h"

#include "blocks/BlockArgBase.h"
#include "blocks/BlockIdMap.h"
#include "blocks/BlockWrittenForm.h"
#include "blocks/CatalogueLookup.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "blocks/KVBlock.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/RawCode.h"
#include "app/core/StaticTables.h"

#include <QCborArray>
#include <QCborValue>
#include <QJsonDocument>
#include <QLocale>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <cstring>

namespace {

// Dynamic properties that let a block read from JSON be written back as it was read.
// The stored elements after opcode and id of an "undefined" or "arg_block" block.
constexpr char kKeptTail[] = "blockJsonKeptTail";
// The argument form written right after reading; a block whose arguments still give it is
// unedited and writes its kept elements.
constexpr char kReadArgs[] = "blockJsonReadArgs";

const QString kUndefinedSpec = QStringLiteral("undefined");
// Opcode of a block read from an element that has no opcode at all. Not the empty opcode:
// that is a real block kind.
const QString kMalformedOpcode = QStringLiteral("undefined");
const QString kOpChangeVariable = QStringLiteral("changeVariable");

// The shortest text of a JSON number: whole numbers without exponent or fraction. The range
// is tested before the conversion: qint64 of 1e308 or NaN is undefined.
QString numberText(double d)
{
    if (std::isfinite(d) && qAbs(d) < 9007199254740992.0 && d == std::trunc(d))
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QJsonValue slotValue(const BlockArgBase *slot)
{
    const QVariant &v = slot->value;
    if (!v.isValid() || v.isNull())
        return QJsonValue::Null;
    switch (int(v.type())) {
    case QVariant::Bool:
        return v.toBool();
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        return v.toDouble();
    default:
        return v.toString();
    }
}

// The elements of a from index from on.
QJsonArray tailFrom(const QJsonArray &a, int from)
{
    QJsonArray out;
    for (int i = from; i < a.size(); ++i)
        out.append(a.at(i));
    return out;
}

bool isSpecialOpcode(const QString &op)
{
    return op == kOpReadVariable || op == kOpContentsOfList || op == kOpGetParam || op == kOpProcDef ||
           op == kOpProcCode || op == kOpArgBlock || op == kOpChangeVariable;
}

QStringList stringList(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &e : v.toArray())
        out << e.toString();
    return out;
}

} // namespace

BlockJson::BlockJson(int version) : version(version) {}

// Writing -----------------------------------------------------------------------------------

QJsonArray BlockJson::writeStack(KVBlockBase *top) const
{
    QJsonArray out;
    for (KVBlockBase *b = top; b; b = b->next) {
        const QJsonArray a = writeBlock(b);
        if (!a.isEmpty())
            out.append(a);
    }
    return out;
}

namespace {

// A block's array written into a QJsonArray element by element. ArrayText below writes one
// the same way through JSON text; the writers below take either.
struct BlockArray
{
    QJsonArray &a;
    void add(const QJsonValue &v) { a.append(v); }
    void addSlot(const BlockArgBase *slot) { a.append(slotValue(slot)); }
};

// Appends the block's argument values to out: each element converts its value once, so the
// block array takes them directly rather than through an array of their own.
template <class Out>
void appendArgs(const BlockJson &json, KVBlockBase *b, Out &out)
{
    for (QGraphicsItem *item : b->argItems()) {
        QGraphicsObject *object = item ? item->toGraphicsObject() : nullptr;
        if (KVBlockBase *r = qobject_cast<KVBlockBase *>(object))
            out.add(json.writeBlock(r));
        else if (BlockArgBase *slot = qobject_cast<BlockArgBase *>(object))
            out.addSlot(slot);
        else
            out.add(QJsonValue(QJsonValue::Null));
    }
}

// What follows opcode and id in the array of a block written as a plain one: a call's spec,
// the arguments and the mouths' stacks.
template <class Out>
void appendPlainContents(const BlockJson &json, KVBlockBase *b, Out &out)
{
    if (b->opcode == kOpCall)
        out.add(b->spec);
    appendArgs(json, b, out);
    if (b->outline && b->outline->hasFirstMouth()) {
        out.add(json.writeStack(b->subStack1));
        if (b->outline->hasSecondMouth())
            out.add(json.writeStack(b->subStack2));
    }
}

QJsonArray writeArgs(const BlockJson &json, KVBlockBase *b)
{
    QJsonArray a;
    BlockArray out{a};
    appendArgs(json, b, out);
    return a;
}

} // namespace

// The elements kept from reading (kKeptTail); invalid for a block that keeps none. Asking a
// block for a property by name searches its class's properties first; most blocks have no
// dynamic property at all.
static QVariant keptTailOf(const KVBlockBase *b)
{
    return b->dynamicPropertyNames().isEmpty() ? QVariant() : b->property(kKeptTail);
}

// Whether a slot value gives the same JSON as the kept one: a variant's equality converts
// between types (0 and "0", null and empty texts) and takes -0 for 0, the JSON does not.
static bool sameValue(const QVariant &a, const QVariant &b)
{
    // The kept value is a copy of the slot's: unless the slot was edited since, both texts
    // share their data and need not be read.
    if (a.userType() == QMetaType::QString && b.userType() == QMetaType::QString &&
        static_cast<const QString *>(a.constData())->isSharedWith(*static_cast<const QString *>(b.constData())))
        return true;
    if (a.userType() != b.userType() || a.isNull() != b.isNull() || a.isValid() != b.isValid())
        return false;
    if (a.userType() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// Blocks whose array holds what the record does not: a raw-code text, or elements kept from
// reading.
static bool keepsNoForm(const KVBlockBase *b, const QVariant &kept)
{
    return b->opcode == kOpProcCode || b->opcode == kOpArgBlock || kept.isValid();
}

static int mouthsOf(const KVBlockBase *b)
{
    return !b->outline ? 0 : b->outline->hasSecondMouth() ? 2 : b->outline->hasFirstMouth() ? 1 : 0;
}

// Texts copied from each other share their data: comparing them then reads no characters.
static bool sameText(const QString &a, const QString &b)
{
    return a.isSharedWith(b) || a == b;
}

bool BlockJson::formIsCurrent(KVBlockBase *b) const
{
    const BlockWrittenForm *w = b->writtenForm.get();
    if (!w || !sameText(w->opcode, b->opcode) || !sameText(w->id, b->id) || !sameText(w->spec, b->spec) ||
        !sameText(w->shape, b->shape) || w->atomic != b->atomic || w->argNames != b->argNames ||
        w->argValues != b->argValues || w->mouths != mouthsOf(b))
        return false;
    const QList<QGraphicsItem *> &args = b->argItems();
    if (args.size() != w->args.size())
        return false;
    for (int i = 0; i < args.size(); ++i) {
        QGraphicsItem *item = args.at(i);
        if (item != w->args.at(i))
            return false;
        QGraphicsObject *object = item ? item->toGraphicsObject() : nullptr;
        if (KVBlockBase *r = qobject_cast<KVBlockBase *>(object)) {
            if (!formIsCurrent(r))
                return false;
        } else if (BlockArgBase *slot = qobject_cast<BlockArgBase *>(object)) {
            if (!sameValue(slot->value, w->values.at(i)))
                return false;
        }
    }
    auto sameStack = [this](KVBlockBase *top, const QVector<KVBlockBase *> &kept) {
        int i = 0;
        for (KVBlockBase *s = top; s; s = s->next, ++i)
            if (i >= kept.size() || kept.at(i) != s || !formIsCurrent(s))
                return false;
        return i == kept.size();
    };
    return w->mouths < 1 || (sameStack(b->subStack1, w->mouth1) && (w->mouths < 2 || sameStack(b->subStack2, w->mouth2)));
}

QJsonArray BlockJson::writeBlock(KVBlockBase *b) const
{
    if (!b)
        return {};
    if (formIsCurrent(b))
        return b->writtenForm->array;
    const QVariant kept = keptTailOf(b);
    const QJsonArray a = buildBlock(b, kept);
    if (keepsNoForm(b, kept)) {
        b->writtenForm.reset();
        return a;
    }
    if (!b->writtenForm)
        b->writtenForm.reset(new BlockWrittenForm);
    BlockWrittenForm *w = b->writtenForm.get();
    w->array = a;
    w->opcode = b->opcode;
    w->id = b->id;
    w->spec = b->spec;
    w->shape = b->shape;
    w->atomic = b->atomic;
    w->argNames = b->argNames;
    w->argValues = b->argValues;
    w->mouths = mouthsOf(b);
    const QList<QGraphicsItem *> &args = b->argItems();
    w->args.resize(args.size());
    w->values.resize(args.size());
    for (int i = 0; i < args.size(); ++i) {
        w->args[i] = args.at(i);
        const BlockArgBase *slot = KVBlockBase::asSlot(args.at(i));
        w->values[i] = slot ? slot->value : QVariant();
    }
    auto record = [](KVBlockBase *top, QVector<KVBlockBase *> &kept) {
        kept.clear();
        for (KVBlockBase *s = top; s; s = s->next)
            kept.append(s);
    };
    record(w->mouths >= 1 ? b->subStack1 : nullptr, w->mouth1);
    record(w->mouths >= 2 ? b->subStack2 : nullptr, w->mouth2);
    return a;
}

namespace {

// A block array made from compact JSON text: Qt's parser fills an array several times faster
// than appending converts value by value. Only plain ASCII texts, null and booleans go into
// the text; any other value (numbers, other texts, the arrays of reporters and mouths) holds
// a null place that is replaced with the value itself after parsing, so the array holds
// exactly what appending would have put in.
class ArrayText
{
public:
    ArrayText() { m_text.reserve(160); m_text += '['; }

    void add(const QString &s)
    {
        if (s.isNull() || !plain(s))
            return later(QJsonValue(s));
        place();
        // Written through a pointer into room for the worst case: every character escaped.
        const int at = m_text.size();
        m_text.resize(at + 2 * s.size() + 2);
        char *out = m_text.data() + at;
        *out++ = '"';
        for (const QChar c : s) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                *out++ = '\\';
            *out++ = char(c.unicode());
        }
        *out++ = '"';
        m_text.resize(int(out - m_text.constData()));
    }
    void add(const QJsonValue &v)
    {
        switch (v.type()) {
        case QJsonValue::Null:
            place();
            m_text += "null";
            break;
        case QJsonValue::Bool:
            place();
            m_text += v.toBool() ? "true" : "false";
            break;
        case QJsonValue::String:
            add(v.toString());
            break;
        default:
            later(v);
        }
    }
    // As slotValue, without making a value of a text first.
    void addSlot(const BlockArgBase *slot)
    {
        const QVariant &v = slot->value;
        if (v.isValid() && !v.isNull() && v.userType() == QMetaType::QString)
            add(*static_cast<const QString *>(v.constData()));
        else
            add(slotValue(slot));
    }

    QJsonArray take()
    {
        m_text += ']';
        QJsonArray a = QJsonDocument::fromJson(m_text).array();
        for (const auto &v : qAsConst(m_later))
            a.replace(v.first, v.second);
        return a;
    }

private:
    static bool plain(const QString &s)
    {
        for (const QChar c : s)
            if (c.unicode() < 0x20 || c.unicode() > 0x7e)
                return false;
        return true;
    }
    void place()
    {
        if (m_count++)
            m_text += ',';
    }
    void later(const QJsonValue &v)
    {
        m_later.append({m_count, v});
        place();
        m_text += "null";
    }

    QByteArray m_text;
    int m_count = 0;
    QVarLengthArray<QPair<int, QJsonValue>, 8> m_later;
};

}  // namespace

QJsonArray BlockJson::buildPlainBlock(KVBlockBase *b) const
{
    ArrayText t;
    t.add(b->opcode);
    t.add(b->id);
    appendPlainContents(*this, b, t);
    return t.take();
}

QJsonArray BlockJson::buildBlock(KVBlockBase *b, const QVariant &kept) const
{
    const QString &op = b->opcode;
    if (op == kOpReadVariable || op == kOpContentsOfList)
        return QJsonArray{b->opcode, b->id, b->spec};
    if (op == kOpGetParam)
        return QJsonArray{b->opcode, b->id, b->spec, b->shape};
    if (op == kOpProcDef)
        return QJsonArray{b->opcode, b->id, b->spec, QJsonArray::fromStringList(b->argNames),
                          QJsonArray::fromStringList(b->argValues), b->atomic};
    if (op == kOpProcCode) {
        RawCode *raw = b->items.isEmpty() ? nullptr : qobject_cast<RawCode *>(b->items.first()->toGraphicsObject());
        QJsonArray code = raw ? raw->toJson() : QJsonArray();
        code.prepend(b->id);
        code.prepend(op);
        return code;
    }
    if (!kept.isValid() && op != kOpArgBlock)
        return buildPlainBlock(b);

    QJsonArray a{b->opcode, b->id};
    if (kept.isValid()) {
        // An "undefined" block is written back with the elements it was read with unless it
        // was edited since; an "arg_block" keeps its kind, menu and value.
        const QVariant readArgs = b->property(kReadArgs);
        if (op == kOpArgBlock || !readArgs.isValid() || readArgs.toJsonArray() == writeArgs(*this, b)) {
            for (const QJsonValue &v : kept.toJsonArray())
                a.append(v);
            return a;
        }
    } else if (op == kOpArgBlock) {
        if (BlockArgBase *slot = b->argAt(0))
            a << slot->kind << slot->menuName << slotValue(slot);
    }
    BlockArray out{a};
    appendPlainContents(*this, b, out);
    return a;
}

// Reading -----------------------------------------------------------------------------------

KVBlockBase *BlockJson::readStack(const QJsonArray &stack)
{
    QVector<KVBlockBase *> blocks;
    blocks.reserve(stack.size());
    ++m_openStacks;
    for (const QJsonValue &e : stack)
        blocks.append(e.isArray() ? readBlock(e.toArray(), QString()) : readMalformed(e, QString()));
    // Joined from the bottom up and without layout: each join then finds its upper block still
    // alone, instead of the scene walking the whole chain above it, and the stack is laid out
    // once instead of at every join.
    for (int i = blocks.size() - 1; i > 0; --i)
        if (blocks.at(i - 1))
            blocks.at(i - 1)->linkNextBlock(blocks.at(i));
    --m_openStacks;
    KVBlockBase *top = blocks.value(0, nullptr);
    if (top && m_openStacks == 0)
        top->fixStackLayout();
    return top;
}

KVBlockBase *BlockJson::readMalformed(const QJsonValue &element, const QString &shapeHint)
{
    // No opcode to look up: an "undefined" block that keeps what elements there are, so
    // that nothing stored is lost, instead of a real block of the empty opcode.
    QJsonArray tail;
    QString storedId;
    if (element.isArray()) {
        const QJsonArray a = element.toArray();
        const int s = firstArgIndex();
        if (s == 2)
            storedId = a.at(1).toString();
        tail = tailFrom(a, s);
    }
    return readUndefined(kMalformedOpcode, storedId, tail, shapeHint);
}

KVBlockBase *BlockJson::readUndefined(const QString &op, const QString &storedId, const QJsonArray &tail,
                                      const QString &shapeHint)
{
    const BlockIdMap::StoredId stored(version >= 3 && keepIds ? storedId : QString());
    QString spec = kUndefinedSpec;
    for (int i = 0; i < qMin(tail.size(), int(kMaxValues)); ++i)
        spec += QStringLiteral(" %n");
    KVBlockBase *b = KVBlockBase::createBlock(spec, shapeHint, CatalogueLookup::categoryColor(QString()), op, {}, nullptr);
    if (version >= 3 && keepIds)
        b->setId(storedId);
    b->setMovable(true);
    readArgs(b, tail, 0);
    b->setProperty(kKeptTail, tail);
    b->setProperty(kReadArgs, writeArgs(*this, b));
    b->fixArgLayout(true);
    return b;
}

void BlockJson::readArgs(KVBlockBase *b, const QJsonArray &a, int s)
{
    // Laid out once by the caller when all values are in. The arguments are listed once here:
    // a value leaves them as they are, and a reporter read in puts itself in their list.
    b->rebuildArgs();
    const int n = b->argItems().size();
    const bool held = b->layoutHeld;
    b->layoutHeld = true;
    for (int i = 0; i < n; ++i)
        readArg(b, i, a.at(s + i));
    b->layoutHeld = held;
}

void BlockJson::readArg(KVBlockBase *b, int i, const QJsonValue &e)
{
    // One conversion for every kind of block, so that saving what was read gives the same
    // document again: a number becomes its shortest text, as a typed value is.
    if (e.isArray())
        b->setArgBlock(i, readBlock(e.toArray(), QStringLiteral("r")));
    else if (e.isBool())
        b->setArgValueOf(b->argAt(i), e.toBool());
    else if (e.isString())
        b->setArgValueOf(b->argAt(i), e.toString());
    else if (e.isDouble())
        b->setArgValueOf(b->argAt(i), numberText(e.toDouble()));
    // null, objects and missing elements leave the slot as created
}

KVBlockBase *BlockJson::readSpecial(const QString &op, const QJsonArray &a)
{
    const int s = firstArgIndex();
    KVBlockBase *b = nullptr;
    if (op == kOpReadVariable) {
        b = KVBlockBase::createBlock(a.at(s).toString(), QStringLiteral("r"),
                                     CommonHelper::colorFromRgb(kVariableBlockColor), op, {}, nullptr);
    } else if (op == kOpContentsOfList) {
        b = KVBlockBase::createBlock(a.at(s).toString(), QStringLiteral("r"),
                                     CommonHelper::colorFromRgb(kListBlockColor), op, {}, nullptr);
    } else if (op == kOpGetParam) {
        const QString shape = a.size() > s + 1 ? a.at(s + 1).toString() : QStringLiteral("r");
        b = KVBlockBase::createBlock(a.at(s).toString(), shape, CommonHelper::colorFromRgb(kParameterBlockColor), op,
                                     {}, nullptr);
    } else if (op == kOpProcDef) {
        b = KVBlockBase::createBlock(QString(), QStringLiteral("p"), CommonHelper::colorFromRgb(kProcedureBlockColor),
                                     op, {}, nullptr);
        b->argNames = stringList(a.at(s + 1));
        b->argValues = stringList(a.at(s + 2));
        if (a.size() > s + 3)
            b->atomic = a.at(s + 3).toBool();
        b->setSpec(a.at(s).toString(), {});
    } else if (op == kOpProcCode) {
        b = KVBlock::createRawCodeBlock();
        if (auto *raw = b->items.isEmpty() ? nullptr : qobject_cast<RawCode *>(b->items.first()->toGraphicsObject()))
            raw->fromJson(tailFrom(a, s));
    } else if (op == kOpChangeVariable) {
        const QString operation = a.at(s + 1).toString();
        const QColor colour = CommonHelper::colorFromRgb(kVariableBlockColor);
        if (operation == kOpSetVar)
            b = KVBlockBase::createBlock(QStringLiteral("set %m.var to %s"), QStringLiteral(" "), colour, kOpSetVar, {},
                                         nullptr);
        else if (operation == kOpChangeVar)
            b = KVBlockBase::createBlock(QStringLiteral("change %m.var by %n"), QStringLiteral(" "), colour,
                                         kOpChangeVar, {}, nullptr);
        else
            return nullptr;
        b->setArgValue(0, a.at(s).toString());
        readArg(b, 1, a.at(s + 2));
    } else if (op == kOpArgBlock) {
        const QString kind = a.at(s).toString();
        b = KVBlockBase::createBlock(CatalogueLookup::argSpecJson(kind, a.at(s + 1).toString()),
                                     kind == QLatin1String("b") ? QStringLiteral("b") : QStringLiteral("r"),
                                     QColor(Qt::white), op, {}, nullptr);
        // Its spec makes no slot to hold them, so kind, menu and value are kept to be
        // written back.
        b->setProperty(kKeptTail, tailFrom(a, s));
    }
    return b;
}

const BlockJson::CatalogueRow &BlockJson::catalogueRow(const QString &op)
{
    auto it = m_rows.constFind(op);
    if (it == m_rows.constEnd()) {
        CatalogueRow known;
        known.row = CatalogueLookup::findRow(op);
        if (known.row.size() >= 4)
            known.colour = CatalogueLookup::categoryColor(known.row.at(2));
        it = m_rows.insert(op, known);
    }
    return *it;
}

KVBlockBase *BlockJson::readBlock(const QJsonArray &block, const QString &shapeHint)
{
    if (block.isEmpty() || !block.at(0).isString())
        return readMalformed(block, shapeHint);
    QJsonArray a = block;
    const int s = firstArgIndex();
    const bool takeId = version >= 3 && keepIds;
    // The first block made below is this one (its reporters come after it).
    const BlockIdMap::StoredId stored(takeId ? a.at(1).toString() : QString());
    QString op = a.at(0).toString();

    if (isSpecialOpcode(op)) {
        if (KVBlockBase *b = readSpecial(op, a)) {
            if (takeId)
                b->setId(a.at(1).toString());
            b->setMovable(true);
            b->fixArgLayout(true);
            return b;
        }
    }

    // The block is laid out once its arguments are in, not also when it is made.
    KVBlockBase *b = nullptr;
    if (op == kOpCall) {
        KVBlockBase::deferFirstLayout = true;
        b = KVBlockBase::createBlock(a.at(s).toString(), QString(), CommonHelper::colorFromRgb(kProcedureBlockColor),
                                     op, {}, nullptr);
        KVBlockBase::deferFirstLayout = false;
        if (takeId)
            b->setId(a.at(1).toString());
        a.removeFirst();
    } else {
        if (op == QLatin1String("\\\\"))
            op = QStringLiteral("%");
        const CatalogueRow known = catalogueRow(op);
        const QStringList &row = known.row;
        if (row.size() < 4)
            return readUndefined(op, a.at(1).toString(), tailFrom(a, s), shapeHint);
        KVBlockBase::deferFirstLayout = true;
        b = KVBlockBase::createBlock(row.at(0), row.at(1), known.colour, row.at(3), {}, nullptr);
        KVBlockBase::deferFirstLayout = false;
        if (takeId)
            b->setId(a.at(1).toString());
    }
    b->setMovable(true);
    readArgs(b, a, s);
    b->fixArgLayout(true);

    // Only the mouths the outline has are read: a stack read for no mouth would be left
    // without owner. A mouth is joined to the laid-out block and the block laid out again
    // around what it holds; inside a stack being read, that is left to the stack's layout,
    // which sizes every mouth from the inside out.
    const int n = b->argItems().size();
    const int mouths = !b->outline ? 0 : b->outline->hasSecondMouth() ? 2 : b->outline->hasFirstMouth() ? 1 : 0;
    bool filled = false;
    for (int m = 0; m < mouths; ++m) {
        const QJsonValue e = a.at(s + n + m);
        KVBlockBase *sub = e.isArray() ? readStack(e.toArray()) : nullptr;
        if (!sub)
            continue;
        if (m_openStacks > 0)
            b->linkSubStack(m, sub);
        else if (m == 0)
            b->setSubStack1(sub);
        else
            b->setSubStack2(sub);
        filled = true;
    }
    if (filled && m_openStacks == 0)
        b->fixArgLayout(true);
    return b;
}

// Extent ------------------------------------------------------------------------------------

namespace {

// How far below its first block an array reaches, in levels of blocks: read as one block (its
// reporters and mouths one level below it), and read as a stack (element i at level i); -1 for
// a stack of no block.
struct Reach {
    int asBlock = 0;
    int asStack = -1;
};

// Recursion follows the nesting of the arrays, which the JSON reader holds to 1024 levels.
Reach reachOf(const QCborArray &a, int version, int level, BlockJson::Extent &e)
{
    e.nesting = qMax(e.nesting, level);
    Reach r;
    bool stackOnly = true;
    // Read as a block, the elements before its arguments (opcode and id) are never blocks.
    const int firstArgument = version >= 3 ? 2 : 1;
    int i = 0;
    for (const QCborValueRef v : a) {
        // As an element of a stack, anything that is not an array reads as a block of nothing.
        int belowElement = 0;
        if (v.isArray()) {
            const Reach inner = reachOf(v.toArray(), version, level + 1, e);
            if (i >= firstArgument)
                r.asBlock = qMax(r.asBlock, 1 + qMax(inner.asBlock, inner.asStack));
            belowElement = inner.asBlock;
        } else {
            stackOnly = false;
        }
        r.asStack = qMax(r.asStack, i + belowElement);
        ++i;
    }
    if (!stackOnly)
        e.longestBlock = qMax(e.longestBlock, int(a.size()));
    const QString op = a.isEmpty() ? QString() : a.at(0).toString();
    if (op == kOpCall || op == kOpProcDef) {
        const QCborValue spec = a.at(version >= 3 ? 2 : 1);
        if (spec.isString())
            e.customInputs = qMax(e.customInputs, KVBlockBase::slotCount(spec.toString()));
    }
    return r;
}

} // namespace

BlockJson::Extent BlockJson::extentOf(const QCborArray &stack, int version)
{
    Extent e;
    e.depth = reachOf(stack, version, 1, e).asStack + 1;
    return e;
}

BlockJson::Extent BlockJson::extentOf(KVBlockBase *top)
{
    return extentOf(QCborArray::fromJsonArray(toJsonArray(top)), 3);
}

// Entry points ------------------------------------------------------------------------------

KVBlockBase *BlockJson::readStack(const QJsonArray &stack, int version, bool keepIds, bool flag)
{
    BlockJson json(version);
    json.keepIds = keepIds;
    json.flag = flag;
    return json.readStack(stack);
}

QJsonArray BlockJson::toJsonArray(KVBlockBase *top)
{
    return BlockJson(3).writeStack(top);
}

QString BlockJson::toText(KVBlockBase *top)
{
    return QString::fromUtf8(QJsonDocument(toJsonArray(top)).toJson(QJsonDocument::Compact));
}

static KVBlockBase *readText(const QString &text, bool keepIds)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return nullptr;
    BlockJson json(3);
    json.keepIds = keepIds;
    return json.readStack(doc.array());
}

KVBlockBase *BlockJson::fromText(const QString &text)
{
    return readText(text, true);
}

KVBlockBase *BlockJson::cloneStack(KVBlockBase *top)
{
    return readText(toText(top), false);
}
