#pragma once
// The vertical text block: a coloured outline with labels, slots and icons in one row, room
// below for the next block and, for C blocks, one or two mouths holding sub-stacks.

#include "blocks/KVBlockBase.h"

class KVBlock : public KVBlockBase
{
    Q_OBJECT
public:
    static KVBlock *create(const QString &spec, const QString &shape, const QColor &colour, const QString &opcode,
                           const QStringList &defaults, QGraphicsItem *parent = nullptr);
    // The raw-code block ("proc_code").
    static KVBlock *createRawCodeBlock();

    void init(const QString &spec, const QString &shape, const QColor &colour, const QString &opcode,
              const QStringList &defaults) override;
    void setSpec(const QString &spec, const QStringList &values) override;
    void fixStackLayout() override;
    void fixArgLayout(bool) override;
    void updateLayout() override;
    void fixEnclosingLayout() { updateLayout(); }
    KVBlockBase *duplicate(bool bare, bool variant) override;
    void buildItems(const QString &spec, const QColor &colour) override;

    // The prototype shown inside a procedure definition.
    KVBlock *declarationBlock();
    // The mouth height a stack needs.
    static int stackHeight(KVBlockBase *top);

    int minWidthCommand = 36;
    int minWidthHat = 80;
    int minWidthC = 80;
    int padTop = 4;
    int padBottom = 4;
    int padLeft = 8;
    int padRight = 4;

private:
    explicit KVBlock(QGraphicsItem *parent);
};
