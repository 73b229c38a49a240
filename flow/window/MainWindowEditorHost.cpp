/*
 * Forwards the action editor's requests to the main window, its project files and the shared
 * program model, keeping nothing but the window pointer.
 */
#include "flow/window/MainWindowEditorHost.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/window/AboutDialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"

namespace flow {

int MainWindowEditorHost::saveProject()
{
    return m_window->projectFiles()->OnSaveFile();
}

void MainWindowEditorHost::downloadProgram()
{
    m_window->onDownLoad(QString());
}

void MainWindowEditorHost::showFlowchart()
{
    m_window->show();
}

void MainWindowEditorHost::markProjectModified()
{
    // This flag decides whether closing, New or Open asks to save; the window's own mark only
    // displays it.
    programModel().projectModified = true;
    m_window->setWindowModified(true);
}

void MainWindowEditorHost::runAboutBox()
{
    aboutDialog dialog;
    dialog.exec();
}

} // namespace flow
