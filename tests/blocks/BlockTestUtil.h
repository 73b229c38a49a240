#pragma once
// Small helpers shared by the block tests: blocks made from hand-written catalogue rows
// [spec, shape, category, opcode, defaults...] and a scene to put them in.

#include "blocks/BlockServices.h"
#include "blocks/KVBlock.h"

#include <QColor>
#include <QGraphicsScene>
#include <QStringList>

inline QColor testColor() { return QColor(0x4C, 0x97, 0xFF); }

inline KVBlock *blockFromRow(const QStringList &row, QGraphicsItem *parent = nullptr)
{
    return KVBlock::create(row.value(0), row.value(1), testColor(), row.value(3), row.mid(4), parent);
}

// A validator that refuses one text and counts its checks.
class RefusingValidator : public SlotValidator
{
public:
    explicit RefusingValidator(QString refused) : refused(std::move(refused)) {}
    bool validate(const QString &text, KVBlockBase *) override
    {
        ++checks;
        return text != refused;
    }
    bool validateBlock(KVBlockBase *) override { return acceptBlocks; }
    QString message() const override { return QStringLiteral("refused"); }

    QString refused;
    int checks = 0;
    bool acceptBlocks = true;
};

// Resets every hook so that one test's services never reach the next.
inline void resetBlockServices() { blockServices() = BlockServices(); }
