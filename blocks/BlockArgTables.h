#pragma once
// The argument tables as the blocks read them: hints, validators and drop-down menus.

#include "blocks/BlockServices.h"

#include <QString>
#include <QStringList>

class SlotValidator;

class BlockArgTables
{
    KT_BLOCK_SERVICE(BlockArgTables)
public:
    virtual ~BlockArgTables() = default;
    // Whether the hint table has an entry for the opcode.
    virtual bool hasHints(const QString &opcode) = 0;
    // The hint of (opcode, index); empty when there is none.
    virtual QString hint(const QString &opcode, int index) = 0;
    // The validators of (opcode, index), or null.
    virtual SlotValidator *validator(const QString &opcode, int index) = 0;
    // The options of a drop-down menu; false when the menu table has no such menu.
    virtual bool menuOptions(const QString &menuName, QStringList *options) = 0;
};
