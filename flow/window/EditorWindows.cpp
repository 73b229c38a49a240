/*
 * Makes the C and Python editors on demand and swaps them with the main window, which is hidden
 * while an editor is brought up. The object registers itself as the editors' host, so their
 * requests to build, show the about box, return to the flowchart or close the program arrive here
 * and go on to a dialog or to the main window.
 */
#include "flow/window/EditorWindows.h"
#include "flow/editors/codeEditView.h"
#include "flow/editors/pythonEditView.h"
#include "flow/window/AboutDialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/buildDialog.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace flow {

EditorWindows::EditorWindows(MainWindow *window) : m_window(window)
{
    installCodeEditorHost(this);
}

EditorWindows::~EditorWindows()
{
    // Both editors are destroyed while the host is still installed, so their teardown can still
    // reach it.
    m_codeEditor.reset();
    m_pythonEditor.reset();
    installCodeEditorHost(nullptr);
}

codeEditView *EditorWindows::codeEditor()
{
    if (!m_codeEditor)
        m_codeEditor = std::make_unique<codeEditView>();
    return m_codeEditor.get();
}

void EditorWindows::showCodeEditor(const QString &text, const QString &programName)
{
    codeEditView *editor = codeEditor();
    editor->setCode(text);
    // The editor's download builds the chart's program: under the chart's name, not another.
    editor->setProgramName(programName);
    editor->showMaximized();
    m_window->hide();
}

pythonEditView *EditorWindows::pythonEditor()
{
    if (!m_pythonEditor)
        m_pythonEditor = std::make_unique<pythonEditView>();
    return m_pythonEditor.get();
}

void EditorWindows::showPythonEditor(const QString &text, const QString &programName)
{
    pythonEditView *editor = pythonEditor();
    editor->setCode(text);
    editor->setProgramName(programName);
    editor->showMaximized();
    m_window->hide();
}

int EditorWindows::taskCountOf(const QString &code)
{
    // The set holds the captured digits, so a prototype and its definition count once: "void
    // user_task1();", "void user_task1() {" and "void user_task2() {" give 2.
    static const QRegularExpression kTask(QStringLiteral("\\bvoid\\s+user_task(\\d+)\\s*\\("));
    QSet<QString> names;
    for (auto match = kTask.globalMatch(code); match.hasNext();)
        names.insert(match.next().captured(1));
    return names.size();
}

BuildOutcome EditorWindows::buildAndDownload(const QString &name, const QString &code)
{
    buildDialog dialog(nullptr);
    // The code comes from the editor, the actions still from the main window's project.
    dialog.downloadProgram(name, code, taskCountOf(code), m_window->downloadActions());
    BuildOutcome outcome;
    // The build removes an earlier image first, so one standing there is this build's.
    outcome.built = !dialog.imagePath().isEmpty() && QFileInfo(dialog.imagePath()).isFile();
    outcome.compileErrors = dialog.compileErrors();
    return outcome;
}

void EditorWindows::showAbout()
{
    aboutDialog dialog(nullptr);
    dialog.exec();
}

void EditorWindows::showFlowchart()
{
    m_window->show();
}

bool EditorWindows::closeProgram()
{
    // False when the main window's closeEvent ignores the close.
    return m_window->close();
}

} // namespace flow
