#pragma once
// The main window's code editor windows: made on first use without a parent, kept while the
// main window lives. It is also what the editors ask of the program (build, about box, back to
// the flowchart, the program's close), installed while it exists.

#include "flow/editors/CodeEditorHost.h"

#include <memory>

namespace flow {

class MainWindow;
class codeEditView;
class pythonEditView;

class EditorWindows : public CodeEditorHost
{
public:
    explicit EditorWindows(MainWindow *window);
    ~EditorWindows() override;

    // Made on the first call.
    codeEditView *codeEditor();
    codeEditView *existingCodeEditor() const { return m_codeEditor.get(); }
    // The C editor with this text and the chart's download name, maximised, in place of the
    // main window.
    void showCodeEditor(const QString &text, const QString &programName);

    pythonEditView *pythonEditor();
    pythonEditView *existingPythonEditor() const { return m_pythonEditor.get(); }
    void showPythonEditor(const QString &text, const QString &programName);

    // The task functions user_task1 ... a C text defines, for the build.
    static int taskCountOf(const QString &code);

    BuildOutcome buildAndDownload(const QString &name, const QString &code) override;
    void showAbout() override;
    void showFlowchart() override;
    bool closeProgram() override;

private:
    MainWindow *m_window;
    std::unique_ptr<codeEditView> m_codeEditor;
    std::unique_ptr<pythonEditView> m_pythonEditor;
};

} // namespace flow
