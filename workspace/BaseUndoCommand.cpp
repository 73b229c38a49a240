#include "workspace/BaseUndoCommand.h"

#include "app/core/Application.h"
#include "app/core/CommonHelper.h"
#include "workspace/ScriptsPane.h"

void postScriptRefresh()
{
    Application::runOnGuiThread([]() {
        ScriptsPane::requestCodeUpdate();
        CommonHelper::refreshBlockPalette();
    });
}

void postPaletteRefresh()
{
    Application::runOnGuiThread([]() { CommonHelper::refreshBlockPalette(); });
}

void UndoCommandGroup::redo()
{
    BaseUndoCommand::redo();
    postScriptRefresh();
}

void UndoCommandGroup::undo()
{
    BaseUndoCommand::undo();
    postScriptRefresh();
}
