#include "workspace/BaseUndoCommand.h"

#include "app/core/Application.h"
#include "workspace/ScriptModel.h"

#include <QPointer>

void postScriptRefresh(ScriptModel *model)
{
    if (!model)
        return;
    QPointer<ScriptModel> m(model);
    Application::runOnGuiThread([m]() {
        if (!m)
            return;
        m->requestCodeUpdate();
        m->requestPaletteRefresh();
    });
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
