/*
 * Runs a source editor window around a QScintilla editor: files, search and replace, undo grouping
 * and the ways out of the window. The toolbar's signals lead to the On... slots, and those that
 * would drop the text ask maybeSave first. loadFile and saveFile both end in setCurrentFile, which
 * keeps the file name, the title and the modified marks in step. One undo action is kept open
 * between edits, and m_holdUndoGroup stops OnLinesChanged from splitting it while undo, redo or a
 * replacement of all matches runs.
 */
#include "flow/editors/SourceEditorWindow.h"
#include "common/ProgramName.h"
#include "flow/editors/CodeEditorHost.h"
#include "flow/editors/codeedittoolbar.h"
#include "flow/editors/gotoDialog.h"
#include "flow/editors/replaceDialog.h"
#include "flow/editors/searchDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

namespace flow {

SourceEditorWindow::SourceEditorWindow(QWidget *parent, int hideCodeTree, const QString &fileFilter)
    : QMainWindow(parent), m_fileFilter(fileFilter)
{
    // The editor and codeSplitter have no parent yet; placing them in a splitter gives them their
    // owner.
    editor = new QsciScintilla;
    toolBar = new codeedittoolbar(this, Qt::WindowFlags(), hideCodeTree);
    codeSplitter = new QSplitter(Qt::Horizontal);
    mainSplitter = new QSplitter(Qt::Vertical, this);
    setMinimumSize(960, 360);
}

SourceEditorWindow::~SourceEditorWindow()
{
    // The three dialogs are made without a parent, so they are deleted here; one that was never
    // opened is null, and deleting null does nothing.
    delete searchDlg;
    delete replaceDlg;
    delete gotoDlg;
}

void SourceEditorWindow::openFirstUndoAction()
{
    // Has to run before the first edit: nextUndoAction begins by ending an open action, so there
    // must be one.
    editor->beginUndoAction();
    // The window's own undo and redo keep the undo grouping whole: the editor lets these keys
    // go to the toolbar.
    for (QsciCommand::Command command : {QsciCommand::Undo, QsciCommand::Redo}) {
        QsciCommand *bound = editor->standardCommands()->find(command);
        bound->setKey(0);
        bound->setAlternateKey(0);
    }
}

// To be called once, since a second call would connect each signal twice and run its slot twice.
void SourceEditorWindow::connectToolBar()
{
    connect(toolBar, &codeedittoolbar::newFileSignal, this, &SourceEditorWindow::OnNew);
    connect(toolBar, &codeedittoolbar::downloadSignal, this, &SourceEditorWindow::OnDownload);
    connect(toolBar, &codeedittoolbar::saveSignal, this, &SourceEditorWindow::OnSave);
    connect(toolBar, &codeedittoolbar::openFileSignal, this, &SourceEditorWindow::OnOpen);
    connect(toolBar, &codeedittoolbar::saveAsSignal, this, &SourceEditorWindow::OnSaveAs);
    connect(toolBar, &codeedittoolbar::chgViewSignal, this, &SourceEditorWindow::OnchgViewSignal);
    connect(toolBar, &codeedittoolbar::undoOrredoSignal, this, &SourceEditorWindow::OnUndoAndRedo);
    connect(toolBar, &codeedittoolbar::gotoSignal, this, &SourceEditorWindow::OnGoto);
    connect(toolBar, &codeedittoolbar::searchSignal, this, &SourceEditorWindow::OnSearch);
    connect(toolBar, &codeedittoolbar::replaceSignal, this, &SourceEditorWindow::OnReplace);
    connect(toolBar, &codeedittoolbar::toFlowSignal, this, &SourceEditorWindow::OntoFlowSignal);
    connect(toolBar, &codeedittoolbar::quitSignal, this, &SourceEditorWindow::OnQuit);
    connect(editor, &QsciScintilla::textChanged, this, &SourceEditorWindow::OnLinesChanged);
    connect(editor, &QsciScintilla::modificationChanged, this, &QWidget::setWindowModified);
}

void SourceEditorWindow::placeParts()
{
    // The toolbar and the splitter are placed by hand, not by a layout, so each resize has to
    // place them again.
    toolBar->setGeometry(0, 0, width(), codeedittoolbar::kHeight);
    mainSplitter->setGeometry(0, codeedittoolbar::kHeight, width(), height() - codeedittoolbar::kHeight);
}

void SourceEditorWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeParts();
}

void SourceEditorWindow::openFile(const QString &path)
{
    if (maybeSave())
        loadFile(path);
}

void SourceEditorWindow::setCode(const QString &text)
{
    // Setting the text marks it modified, so the mark is cleared afterwards. curFile stays as it
    // is.
    editor->setText(text);
    editor->setModified(false);
}

void SourceEditorWindow::setProgramName(const QString &name)
{
    toolBar->programNameEdit->setText(name);
}

void SourceEditorWindow::OnNew()
{
    if (!maybeSave())
        return;
    editor->clear();
    // Without a file name the next save asks for one.
    setCurrentFile(QString());
}

void SourceEditorWindow::OnOpen()
{
    if (!maybeSave())
        return;
    const QString name = QFileDialog::getOpenFileName(this, tr("打开文件"), QString(), m_fileFilter);
    if (!name.isEmpty())
        loadFile(name);
}

void SourceEditorWindow::OnSave()
{
    if (curFile.isEmpty())
        saveAs();
    else
        saveFile(curFile);
}

void SourceEditorWindow::OnSaveAs()
{
    saveAs();
}

void SourceEditorWindow::OnQuit()
{
    // The host is asked only once this window's text is settled; a refusal of either keeps the
    // window open. The flag then tells closeEvent, which runs inside close(), not to ask both
    // questions again.
    if (!maybeSave() || !codeEditorHost().closeProgram())
        return;
    // Both questions are answered: the close of the last window ends the event loop with 0.
    m_closeAnswered = true;
    close();
    m_closeAnswered = false;
}

bool SourceEditorWindow::acceptsProgramName(const QString &name)
{
    // An empty name would build an image without a name on the disk.
    if (isValidProgramName(name))
        return true;
    // The user is told here, so a caller only has to stop on false.
    QMessageBox::warning(this, tr("下载"), programNameRuleText());
    return false;
}

void SourceEditorWindow::nextUndoAction()
{
    // What was changed so far becomes one undo step, and the next change starts a new one.
    editor->endUndoAction();
    editor->beginUndoAction();
}

void SourceEditorWindow::OnLinesChanged()
{
    // Each change of the text normally becomes its own step. Undo, redo and the replacement of all
    // matches change the text too, and must not have their group cut in the middle.
    if (!m_holdUndoGroup)
        nextUndoAction();
}

void SourceEditorWindow::OnUndoAndRedo(bool b)
{
    // Undo and redo move between closed actions: close the open one first and open the next
    // only once the step is done, so that no redo step is dropped.
    m_holdUndoGroup = true;
    editor->endUndoAction();
    // True means redo, false undo.
    if (b)
        editor->redo();
    else
        editor->undo();
    editor->beginUndoAction();
    m_holdUndoGroup = false;
}

void SourceEditorWindow::OnGoto()
{
    // The dialog is made at its first use and then kept, so its signal is connected only once.
    if (!gotoDlg) {
        gotoDlg = new gotoDialog;
        connect(gotoDlg, &gotoDialog::gotoSignal, this, &SourceEditorWindow::OnGotoSignal);
    }
    gotoDlg->exec();
}

void SourceEditorWindow::OnSearch()
{
    if (!searchDlg) {
        searchDlg = new searchDialog;
        connect(searchDlg, &searchDialog::searchSignal, this, &SourceEditorWindow::OnSearchSignal);
    }
    searchDlg->exec();
}

void SourceEditorWindow::OnReplace()
{
    if (!replaceDlg) {
        replaceDlg = new replaceDialog;
        connect(replaceDlg, &replaceDialog::searchSignal, this, &SourceEditorWindow::OnSearchSignal);
        connect(replaceDlg, &replaceDialog::replaceSignal, this, &SourceEditorWindow::OnReplaceSignal);
    }
    replaceDlg->exec();
}

void SourceEditorWindow::OntoFlowSignal()
{
    if (!maybeSave())
        return;
    stopChildProcesses();
    // The window is hidden, not closed: closeEvent would ask the host to close the program.
    hide();
    codeEditorHost().showFlowchart();
}

void SourceEditorWindow::OnSearchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool bNext)
{
    // findNext repeats the last findFirst with its text and options, so the other arguments do not
    // count here.
    if (bNext) {
        editor->findNext();
        return;
    }
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    // Backwards from a selection the search starts at its start, so the same match is not
    // found again.
    if (!bUp) {
        // With a match selected from column 4 to 7 and the cursor at 7, a backward search from 7
        // would find the same match; from 4 it goes on to the one before.
        const long start = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        editor->lineIndexFromPosition(int(start), &line, &index);
    }
    // bUp is passed as the forward argument: true searches towards the end of the text, false
    // towards the start. The search does not wrap round.
    editor->findFirst(str, false, caseSen, wholeword, false, bUp, line, index, true, false);
}

void SourceEditorWindow::OnReplaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll,
                                         bool next)
{
    Q_UNUSED(next)
    if (oldString.isEmpty())
        return;
    // A single replacement takes the next match from the cursor onwards and changes nothing when
    // there is none.
    if (!bAll) {
        if (editor->findFirst(oldString, false, caseSen, wholeword, false, true)) {
            editor->replace(newString);
            nextUndoAction();
        }
        return;
    }
    // One pass from the start to the end of the text, without wrapping round: a replacement
    // that contains the searched text is never searched again. All of it is one undo step.
    m_holdUndoGroup = true;
    // Closes the group of earlier edits first, so that undoing the replacements does not undo them
    // as well.
    nextUndoAction();
    bool found = editor->findFirst(oldString, false, caseSen, wholeword, false, true, 0, 0, true, false);
    while (found) {
        editor->replace(newString);
        // The search goes on behind the inserted text: replacing a by aa in "aba" gives "aabaa"
        // and then stops.
        found = editor->findNext();
    }
    nextUndoAction();
    m_holdUndoGroup = false;
}

void SourceEditorWindow::OnGotoSignal(int line)
{
    selectLine(line);
}

void SourceEditorWindow::selectLine(int line)
{
    // Lines count from 0: with 10 lines, 0 to 9 are accepted and other numbers are ignored.
    if (line < 0 || line >= editor->lines())
        return;
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // This position lies before the line end characters, so the selection leaves the line break
    // out.
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start), end);
}

// True means that the caller may drop the text: it was unmodified, was saved, or the user chose
// not to save. Cancel, Escape, a file dialog left without a name and a failed save give false, so
// the text is kept.
bool SourceEditorWindow::maybeSave()
{
    if (!editor->isModified())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Application"), tr("文件已经修改.\n是否保存？"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("是"), QMessageBox::YesRole);
    box.addButton(tr("否"), QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return curFile.isEmpty() ? saveAs() : saveFile(curFile);
    return box.clickedButton() != cancel;
}

void SourceEditorWindow::loadFile(const QString &fileName)
{
    // A file that cannot be opened leaves the present text and curFile untouched.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Application"), tr("读取文件失败 %1:\n%2.").arg(fileName, file.errorString()));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read as UTF-8, line ends as they stand, so that the file comes back as it was written.
    editor->setText(QString::fromUtf8(file.readAll()));
    QApplication::restoreOverrideCursor();
    // Comes after setText, which marks the text modified, so that a freshly loaded file counts as
    // unchanged.
    setCurrentFile(fileName);
}

bool SourceEditorWindow::saveFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QMessageBox::warning(this, tr("Application"), tr("文件保存失败 %1:\n%2.").arg(fileName, file.errorString()));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray bytes = editor->text().toUtf8();
    // The length is compared in UTF-8 bytes, not characters. QFile buffers its output, so an error
    // may show only at the flush.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    QApplication::restoreOverrideCursor();
    if (!written) {
        // A full disk is a failed save too: the text keeps its modified mark.
        QMessageBox::warning(this, tr("Application"), tr("文件保存失败 %1:\n%2.").arg(fileName, file.errorString()));
        return false;
    }
    setCurrentFile(fileName);
    return true;
}

bool SourceEditorWindow::saveAs()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("保存文件"), QString(), m_fileFilter);
    // The name is empty when the user cancels; false then also stops the action that called
    // maybeSave.
    if (name.isEmpty())
        return false;
    return saveFile(name);
}

void SourceEditorWindow::setCurrentFile(const QString &fileName)
{
    curFile = fileName;
    editor->setModified(false);
    // Set directly as well, because the editor signals only a change of its modified state.
    setWindowModified(false);
    setWindowTitle(titleFor(fileName));
}

void SourceEditorWindow::closeEvent(QCloseEvent *event)
{
    // The flowchart window is hidden behind this one: closing this one ends the program, so
    // the flowchart's own unsaved changes are asked about too.
    if (!m_closeAnswered && (!maybeSave() || !codeEditorHost().closeProgram())) {
        event->ignore();
        return;
    }
    // Reached only when the close is certain, so a refused close leaves the child processes
    // running.
    stopChildProcesses();
    event->accept();
}

} // namespace flow
