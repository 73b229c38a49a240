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
    static void insert(const QString &id, KVBlockBase *block);
    // Removes the entry under id only when it names block: a block never drops the entry
    // of another block that holds the same id.
    static void remove(const QString &id, KVBlockBase *block);
    static KVBlockBase *find(const QString &id);
    static bool contains(const QString &id);
    static int size();

private:
    // Hashed: a canvas holds thousands of blocks, and every block read looks its id up.
    static QHash<QString, KVBlockBase *> &map();
};
