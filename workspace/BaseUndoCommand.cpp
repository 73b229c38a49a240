#include "BaseUndoCommand.h"

#include "Application.h"
#include "CommonHelper.h"
#include "ScriptsPane.h"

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
