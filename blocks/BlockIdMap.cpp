/*
 * Keeps one program-wide hash from id to block, plus a single put-up id that StoredId sets and
 * takeId consumes.
 */
#include "blocks/BlockIdMap.h"

#include <QUuid>

QHash<QString, KVBlockBase *> &BlockIdMap::map()
{
    static QHash<QString, KVBlockBase *> m;
    return m;
}

QString BlockIdMap::freshId()
{
    QString id;
    do {
        id = QUuid::createUuid().toString(QUuid::Id128);
    } while (map().contains(id));
    return id;
}

QString &BlockIdMap::putUp()
{
    static QString id;
    return id;
}

QString BlockIdMap::takeId()
{
    QString id;
    // The swap empties the shared id before the check, so a second block made in the same scope
    // draws a fresh one.
    putUp().swap(id);
    if (id.isEmpty() || map().contains(id))
        return freshId();
    return id;
}

BlockIdMap::StoredId::StoredId(const QString &id) : m_previous(putUp())
{
    putUp() = id;
}

BlockIdMap::StoredId::~StoredId()
{
    // Nested scopes must end in reverse order, each restoring what it found.
    putUp() = m_previous;
}

void BlockIdMap::insert(const QString &id, KVBlockBase *block)
{
    // A duplicate id replaces the earlier entry.
    map().insert(id, block);
}

void BlockIdMap::remove(const QString &id, KVBlockBase *block)
{
    auto it = map().find(id);
    if (it != map().end() && it.value() == block)
        map().erase(it);
}

KVBlockBase *BlockIdMap::find(const QString &id)
{
    return map().value(id, nullptr);
}

bool BlockIdMap::contains(const QString &id)
{
    return map().contains(id);
}

int BlockIdMap::size()
{
    return map().size();
}
