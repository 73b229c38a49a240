/*
 * Gives undo steps their link to the script model: blocks can be marked as touched, and a group
 * runs its children before it queues one shared refresh.
 */
#include "workspace/BaseUndoCommand.h"

#include "app/core/Application.h"
#include "workspace/ScriptModel.h"

#include <QPointer>

void postScriptRefresh(ScriptModel *model)
{
    if (!model)
        return;
    // The guarded pointer reads null if the model dies before the queued call runs.
    QPointer<ScriptModel> m(model);
    Application::runOnGuiThread([m]() {
        if (!m)
            return;
        m->requestCodeUpdate();
        m->requestPaletteRefresh();
    });
}

void BaseUndoCommand::touchStacksOf(std::initializer_list<QString> blockIds) const
{
    if (m_model)
        for (const QString &id : blockIds)
            m_model->touchStackOf(id);
}

void UndoCommandGroup::redo()
{
    BaseUndoCommand::redo();
    postScriptRefresh(model());
}

void UndoCommandGroup::undo()
{
    BaseUndoCommand::undo();
    postScriptRefresh(model());
}
