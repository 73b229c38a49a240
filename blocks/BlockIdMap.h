#pragma once
// The registry of live blocks by id.

#include <QHash>
#include <QString>

class KVBlockBase;

class BlockIdMap
{
public:
    // 32 lowercase hexadecimal digits of a random UUID, not held by any live block.
    static QString freshId();
    // The id a block takes when it is made: the one a StoredId put up, when no live block
    // holds it, or else a fresh one. Either way the put-up id is used up.
    static QString takeId();
    static void insert(const QString &id, KVBlockBase *block);
    // Removes the entry under id only when it names block: a block never drops the entry
    // of another block that holds the same id.
    static void remove(const QString &id, KVBlockBase *block);
    static KVBlockBase *find(const QString &id);
    static bool contains(const QString &id);
    static int size();

    // While one lives, the next block made takes id instead of drawing a random one: a block
    // read from a file keeps its stored id, and opening a large project no longer draws a
    // random id for every block only to replace it.
    class StoredId
    {
    public:
        explicit StoredId(const QString &id);
        ~StoredId();
        StoredId(const StoredId &) = delete;
        StoredId &operator=(const StoredId &) = delete;

    private:
        QString m_previous;
    };

private:
    // Hashed: a canvas holds thousands of blocks, and every block read looks its id up.
    static QHash<QString, KVBlockBase *> &map();
    static QString &putUp();
};
