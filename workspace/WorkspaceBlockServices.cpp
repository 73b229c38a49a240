/*
 * Forwards requests from block menus and slots to the workspace classes that do the work, so that
 * block code can reach them through two interfaces. The object keeps no state of its own: calls go
 * straight on to singletons or static functions.
 */
#include "workspace/WorkspaceBlockServices.h"

#include "blocks/KVBlockBase.h"
#include "workspace/FocusManager.h"
#include "workspace/MakeVariable.h"
#include "workspace/ProcedureSpecEditor.h"
#include "workspace/ScriptModel.h"
#include "common/widgets/NotificationWidget.h"
#include "workspace/SubtaskMgr.h"
#include "workspace/Variables.h"

void WorkspaceBlockServices::install()
{
    // Static, because both interfaces receive its address and may use it after install has
    // returned. A repeated call passes the same object again.
    static WorkspaceBlockServices services;
    BlockWorkspace::install(&services);
    BlockNotices::install(&services);
}

QStringList WorkspaceBlockServices::variableNames() { return Variables::instance()->names(); }

bool WorkspaceBlockServices::isSubtaskHat(KVBlockBase *block)
{
    return block && SubtaskMgr::isSubtaskHat(block->opcode);
}

void WorkspaceBlockServices::editProcedure(KVBlockBase *block) { ProcedureSpecEditor::editProcedure(block); }

void WorkspaceBlockServices::deleteVariable(KVBlockBase *variableBlock) { MakeVariable::deleteFromMenu(variableBlock); }

void WorkspaceBlockServices::renameVariable(KVBlockBase *variableBlock)
{
    // The block's spec is the name to be renamed. A null block is ignored.
    if (variableBlock)
        MakeVariable::runRename(ScriptModel::of(variableBlock), nullptr, variableBlock->spec);
}

void WorkspaceBlockServices::focusNext(QGraphicsItem *slotItem) { FocusManager::instance()->nextFocusN(slotItem); }

void WorkspaceBlockServices::focusPrev(QGraphicsItem *slotItem) { FocusManager::instance()->prevFocusN(slotItem); }

void WorkspaceBlockServices::notify(const QString &text) { NotificationWidget::showMessage(text); }
