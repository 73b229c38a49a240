/*
 * Owns the two editor windows and acts as the host the editors call back. Opening code or a file
 * replaces the earlier window of that language, fills the new one, shows it and hides the main
 * window; showBlockEditor() brings the main window back. The program-name methods take the field
 * as a plain QWidget and cast it back here.
 */
#include "app/window/CodeWindows.h"
#include "app/window/AppNameEdit.h"
#include "app/window/aboutDialog.h"
#include "editors/codeEditView.h"

#include <QMainWindow>

CodeWindows::CodeWindows(QMainWindow *window) : m_window(window)
{
    editors::installHost(this);
}

CodeWindows::~CodeWindows()
{
    // Both windows go while this host is still installed, so an editor that calls its host during
    // destruction finds one. A window already deleted elsewhere has nulled its QPointer, and
    // deleting null does nothing.
    delete m_cWindow;
    delete m_pythonWindow;
    if (editors::host() == this)
        editors::installHost(nullptr);
}

codeEditView *CodeWindows::newCWindow()
{
    // Pointers handed out for the earlier window dangle from here on.
    delete m_cWindow;
    m_cWindow = new codeEditView(nullptr);
    m_cWindow->initLayout();
    return m_cWindow;
}

pythonEditView *CodeWindows::newPythonWindow()
{
    delete m_pythonWindow;
    m_pythonWindow = new pythonEditView(nullptr);
    m_pythonWindow->initLayout();
    return m_pythonWindow;
}

void CodeWindows::openPython(const QString &code)
{
    pythonEditView *view = newPythonWindow();
    view->setCode(code);
    showEditor(view);
}

void CodeWindows::openPythonFile(const QString &path)
{
    pythonEditView *view = newPythonWindow();
    view->openFile(path);
    showEditor(view);
}

void CodeWindows::showEditor(QMainWindow *editor)
{
    // Shown before the main window hides, so one window is visible throughout.
    editor->showMaximized();
    m_window->hide();
}

void CodeWindows::openC(const QString &code)
{
    codeEditView *view = newCWindow();
    view->setCode(code);
    showEditor(view);
}

void CodeWindows::openCFile(const QString &path)
{
    codeEditView *view = newCWindow();
    view->openFile(path);
    showEditor(view);
}

QWidget *CodeWindows::createProgramNameField(QWidget *parent)
{
    auto *field = new AppNameEdit(parent);
    field->resetEditMode();
    return field;
}

QString CodeWindows::programName(QWidget *field)
{
    // A null field or another kind of widget gives an empty name.
    auto *edit = qobject_cast<AppNameEdit *>(field);
    return edit ? edit->text() : QString();
}

void CodeWindows::setProgramNameMode(QWidget *field, int mode)
{
    if (auto *edit = qobject_cast<AppNameEdit *>(field))
        edit->setEditMode(mode);
}

void CodeWindows::showAbout()
{
    aboutDialog dialog(nullptr);
    dialog.exec();
}

void CodeWindows::showBlockEditor()
{
    m_window->show();
}

bool CodeWindows::closeApplication()
{
    // The main window asks about the block project and ends the event loop once it closes.
    return m_window->close();
}
