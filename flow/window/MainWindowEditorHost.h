#pragma once
// The main window's side of the action editor: the editor saves and downloads the project,
// returns to the flowchart, marks the project modified and shows the about box through it.

#include "flow/actions/ActionEditorHost.h"

namespace flow {

class MainWindow;

class MainWindowEditorHost : public ActionEditorHost
{
public:
    explicit MainWindowEditorHost(MainWindow *window) : m_window(window) {}

    int saveProject() override;
    void downloadProgram() override;
    void showFlowchart() override;
    void markProjectModified() override;
    void runAboutBox() override;

private:
    MainWindow *m_window;
};

} // namespace flow
