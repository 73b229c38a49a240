#pragma once
// Reactions of one argument to a value picked in another argument of the same block, by
// (opcode, argument index). The registry is filled once at start-up; each slot that has
// entries carries its own small ArgLinkage object pointing at its list.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class BlockArgBase;
class KVBlockBase;

struct LinkageEntry {
    int targetIndex;
    void (*onChanged)(const LinkageEntry &entry, BlockArgBase *slot, KVBlockBase *block);
    void (*onAttached)(const LinkageEntry &entry, BlockArgBase *slot, int flag, KVBlockBase *block);
};

using ArgLinkageRegistry = QMap<QString, QMap<int, QList<LinkageEntry>>>;

class ArgLinkage : public QObject
{
    Q_OBJECT
public:
    explicit ArgLinkage(const QList<LinkageEntry> *entries) : entries(entries) {}

    static void init();
    // A new linkage for (opcode, argIndex), owned by the caller; null when there is none.
    static ArgLinkage *get(const QString &opcode, int argIndex);
    static ArgLinkage *lookup(const QString &opcode, int argIndex) { return get(opcode, argIndex); }
    static ArgLinkageRegistry &registry();

    void runAttached(BlockArgBase *slot, int flag, KVBlockBase *block);
    void runChanged(BlockArgBase *slot, KVBlockBase *block);

private:
    const QList<LinkageEntry> *entries;
};
