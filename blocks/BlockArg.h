#pragma once
// The argument slot of vertical blocks: builds the slot's look for its kind and shows a new
// value.

#include "blocks/BlockArgBase.h"

class BlockArg : public BlockArgBase
{
    Q_OBJECT
public:
    BlockArg(const QString &kind, const QColor &colour, bool typing, const QString &menuName);

    void setValue(const QVariant &value, const QString &display) override;
};

