#pragma once
// The code editor windows of the main window: at most one C window and one Python window at a
// time, opened with the generated code or a source file, and what the editors
// ask of the IDE around them.

#include "editors/EditorHost.h"

#include "editors/codeEditView.h"
#include "editors/pythonEditView.h"

#include <QPointer>
#include <QString>

class QMainWindow;

class CodeWindows : public editors::EditorHost
{
public:
    // window: the main window that hides while an editor shows and takes over on the way back.
    explicit CodeWindows(QMainWindow *window);
    ~CodeWindows() override;

    // A new C window with the given code (the current C window is deleted first).
    void openC(const QString &code);
    void openCFile(const QString &path);
    codeEditView *cWindow() const { return m_cWindow; }
    // The same for the Python window.
    void openPython(const QString &code);
    void openPythonFile(const QString &path);
    pythonEditView *pythonWindow() const { return m_pythonWindow; }

    QWidget *createProgramNameField(QWidget *parent) override;
    QString programName(QWidget *field) override;
    void setProgramNameMode(QWidget *field, int mode) override;
    void showAbout() override;
    void showBlockEditor() override;
    bool closeApplication() override;

private:
    codeEditView *newCWindow();
    pythonEditView *newPythonWindow();
    void showEditor(QMainWindow *editor);

    QMainWindow *m_window;
    QPointer<codeEditView> m_cWindow;
    QPointer<pythonEditView> m_pythonWindow;
};
