#pragma once
// What the workspace does for block menus and slots: variables, sub-task hats, the procedure
// editor, the variable rows of the palette, keyboard focus traversal and its toasts.
// Installed once at start-up.

#include "blocks/BlockNotices.h"
#include "blocks/BlockWorkspace.h"

class WorkspaceBlockServices : public BlockWorkspace, public BlockNotices
{
public:
    // The process-wide one, installed as both interfaces.
    static void install();

    QStringList variableNames() override;
    bool isSubtaskHat(KVBlockBase *block) override;
    void editProcedure(KVBlockBase *block) override;
    void deleteVariable(KVBlockBase *variableBlock) override;
    void renameVariable(KVBlockBase *variableBlock) override;
    void focusNext(QGraphicsItem *slotItem) override;
    void focusPrev(QGraphicsItem *slotItem) override;

    void notify(const QString &text) override;
};
