#pragma once
// Placement checks: a loop break must stand inside a loop and a parameter reporter inside
// the definition that declares it. Misplaced blocks pulse until they are placed well.

#include <QList>
#include <QObject>

class KVBlockBase;

class BlockStatusChecker : public QObject
{
    Q_OBJECT
public:
    explicit BlockStatusChecker(QObject *parent = nullptr) : QObject(parent) {}

    bool checkParamBlocks(const QList<KVBlockBase *> &scripts);
    bool checkBreakBlocks(const QList<KVBlockBase *> &scripts);
    bool checkAll(const QList<KVBlockBase *> &scripts);
    static bool isInsideLoop(KVBlockBase *block);
};
