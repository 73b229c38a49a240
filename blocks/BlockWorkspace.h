#pragma once
// What block menus and slots ask of the workspace: variables, sub-tasks, procedures and
// keyboard focus traversal.

#include "blocks/BlockServices.h"

#include <QStringList>

class KVBlockBase;
class QGraphicsItem;

class BlockWorkspace
{
    KT_BLOCK_SERVICE(BlockWorkspace)
public:
    virtual ~BlockWorkspace() = default;
    virtual QStringList variableNames() = 0;
    virtual bool isSubtaskHat(KVBlockBase *block) = 0;
    // Opens the procedure editor for a definition or call block.
    virtual void editProcedure(KVBlockBase *block) = 0;
    // The delete and rename rows of a palette variable block.
    virtual void deleteVariable(KVBlockBase *variableBlock) = 0;
    virtual void renameVariable(KVBlockBase *variableBlock) = 0;
    // Moves editing to the next or previous editable argument after the slot's item.
    virtual void focusNext(QGraphicsItem *slotItem) = 0;
    virtual void focusPrev(QGraphicsItem *slotItem) = 0;
};
