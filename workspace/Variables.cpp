/*
 * Keeps the ordered list of variable entries in step with the blocks that use them. New and
 * changed names pass through validateName, while names from a project and entries put back by undo
 * take shorter paths with their own uniqueness checks. Renaming and removing change the list first
 * and then act on the blocks from findUsages, which matches the text held in the blocks and does
 * not consult the list.
 */
#include "workspace/Variables.h"

#include "app/core/Constants.h"
#include "blocks/KVBlockBase.h"
#include "blocks/BlockArgBase.h"
#include "workspace/ScriptModel.h"

#include <QPointer>

Variables *Variables::instance()
{
    static Variables *v = new Variables;
    return v;
}

static bool isAsciiAlnum(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

QString Variables::makeCodeName(const QString &name)
{
    bool plain = true;
    for (QChar c : name)
        if (!isAsciiAlnum(c)) {
            plain = false;
            break;
        }
    if (plain)
        return QStringLiteral("var_") + name;
    // The hex form can meet a plain name: "a_b" gives var_615f62, and so does the plain name
    // "615f62". Comparing names alone would miss this.
    return QStringLiteral("var_") + QString::fromLatin1(name.toUtf8().toHex());
}

bool Variables::isTaken(const QString &name) const
{
    const QString code = makeCodeName(name);
    // mid(4) drops the "var_" prefix. The suffix matters after a rename: once "a" has become "b"
    // the entry is b / var_a, so a new "a" is refused.
    for (const Entry &e : m_entries)
        if (e.name == name || e.codeName.mid(4) == name || e.codeName == code)
            return true;
    return false;
}

// Whitespace is refused, not repaired: "a b" is cleaned to "a_b", differs from the input and
// fails. A true result therefore means that cleaned equals name, and callers may store either. On
// failure lastError holds the message.
bool Variables::validateName(const QString &name, QString &cleaned)
{
    cleaned = name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    if (cleaned.isEmpty()) {
        lastError = tr("变量名不能为空");
        return false;
    }
    if (cleaned != name) {
        lastError = tr("不能包含空白字符");
        return false;
    }
    // Besides the names, the code names must stay unique: a name may neither equal the code
    // suffix of another variable nor produce a code name another variable already has.
    if (isTaken(cleaned)) {
        lastError = tr("变量名已存在,请重新输入");
        return false;
    }
    return true;
}

bool Variables::addVariable(const QString &name)
{
    QString cleaned;
    if (!validateName(name, cleaned))
        return false;
    m_entries.append({name, makeCodeName(name)});
    return true;
}

bool Variables::restoreEntry(int index, const Entry &entry)
{
    for (const Entry &e : qAsConst(m_entries))
        if (e.name == entry.name || e.codeName == entry.codeName)
            return false;
    // The index is clamped: -1 puts the entry first, and 5 in a list of three appends it.
    m_entries.insert(qBound(0, index, m_entries.size()), entry);
    return true;
}

int Variables::indexOf(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).name == name)
            return i;
    return -1;
}

QStringList Variables::names() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.name;
    return out;
}

QString Variables::codeNameOf(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? QString() : m_entries.at(i).codeName;
}

void Variables::toJson(QJsonArray &out) const
{
    // Code names are not written; fromJson derives them again from the names.
    for (const Entry &e : m_entries)
        out.append(e.name);
}

void Variables::fromJson(const QJsonArray &names)
{
    for (const QJsonValue &v : names) {
        const QString name = v.toString();
        if (isTaken(name))
            continue;
        m_entries.append({name, makeCodeName(name)});
    }
}

bool Variables::renameVariable(ScriptModel *model, const QString &oldName, const QString &newName)
{
    QString cleaned;
    if (!validateName(newName, cleaned))
        return false;
    const int i = indexOf(oldName);
    if (i < 0)
        return false;
    // The code name stays as it was. The search below still needs the old name, because the blocks
    // carry it until the loop changes them.
    m_entries[i].name = newName;
    for (KVBlockBase *b : findUsages(model, oldName))
        b->renameVariable(newName);
    return true;
}

static QString firstArgText(KVBlockBase *b)
{
    const QList<QGraphicsItem *> args = b->args();
    if (args.isEmpty())
        return QString();
    if (BlockArgBase *slot = KVBlockBase::asSlot(args.first()))
        return slot->value.toString();
    return QString();
}

QList<KVBlockBase *> Variables::findUsages(ScriptModel *model, const QString &name)
{
    QList<KVBlockBase *> out;
    if (!model)
        return out;
    for (KVBlockBase *top : model->scripts())
        KVBlockBase::visit(top, [&](KVBlockBase *b) {
            // A reading block carries the name in its spec, a setting or changing block in its
            // first argument slot.
            if (b->opcode == kOpReadVariable) {
                if (b->spec == name)
                    out << b;
            } else if (b->opcode == kOpSetVar || b->opcode == kOpChangeVar) {
                if (firstArgText(b) == name)
                    out << b;
            }
        });
    return out;
}

void Variables::removeVariable(ScriptModel *model, const QString &name)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_entries.removeAt(i);

    // Guarded pointers, because deleting one block can destroy another in the list, such as a
    // reader nested in a set block. Such entries turn null and are skipped.
    QList<QPointer<KVBlockBase>> usages;
    for (KVBlockBase *b : findUsages(model, name))
        usages << b;

    for (const QPointer<KVBlockBase> &u : qAsConst(usages)) {
        if (!u || u->opcode != kOpReadVariable)
            continue;
        if (KVBlockBase *p = u->parentBlock())
            p->removeChild(u);
        delete u.data();
    }

    for (const QPointer<KVBlockBase> &u : qAsConst(usages)) {
        if (!u)
            continue;
        KVBlockBase *parent = u->parentBlock();
        // The follower takes the removed block's own place: below, in the first or in the
        // second mouth of the parent.
        int place = 0;
        // The place must be read while the block is still linked to its parent.
        if (parent)
            place = parent->next == u ? 1 : parent->subStack1 == u ? 2 : parent->subStack2 == u ? 3 : 0;
        QGraphicsItem *holder = parent ? nullptr : u->parentItem();
        if (parent)
            parent->removeChild(u);
        if (KVBlockBase *follower = u->next) {
            // The scene position is taken before detaching, so that a follower without a parent
            // block stays where it was on screen. Detaching it first lets it outlive the deleted
            // block.
            const QPointF at = follower->scenePos();
            u->removeChild(follower);
            if (parent) {
                if (place == 2)
                    parent->setSubStack1(follower);
                else if (place == 3)
                    parent->setSubStack2(follower);
                else
                    parent->setNextBlock(follower);
            } else {
                follower->setParentItem(holder);
                follower->setPos(holder ? holder->mapFromScene(at) : at);
            }
        }
        delete u.data();
    }
}
