/*
 * Runs the C text editor window: it lays out the panes, loads and saves files, builds the text and
 * handles find and replace. The toolbar only sends signals; this window answers them on the
 * editor, the output pane or the device services. initLayout must run after construction, because
 * the editor, toolbar and panes are null until then. Whatever would drop the user's text on
 * request, such as New, Open or Close, first goes through maybeSave and stops when that returns
 * false. Searches share m_searchFromCaret, which a mouse press sets and a finished search clears.
 */
#include "editors/codeEditView.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "device/DownloadService.h"
#include "editors/CodeEditor.h"
#include "editors/EditorDialogs.h"
#include "editors/EditorHost.h"
#include "editors/TaskCounter.h"
#include "editors/FunctionTree.h"
#include "editors/codeedittoolbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextStream>
#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>

namespace {
QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}
} // namespace

// Creates only the splitters. The panes wait for initLayout, because a virtual call made in this
// constructor would not reach the overrides of a derived window. The top 34 pixels stay free for
// the toolbar.
codeEditView::codeEditView(QWidget *parent) : QMainWindow(parent)
{
    setMinimumSize(800, 600);
    m_mainSplitter = new QSplitter(this);
    m_editorSplitter = new QSplitter(this);
    m_mainSplitter->setGeometry(0, 34, width(), height() - 34);
    setWindowTitle(CommonHelper::windowTitle(tr("untitled"), false));
}

// The editor and the output pane go before the splitters, which own them once initLayout has added
// them; the other way round they would be deleted twice. The function tree has no line here
// because it goes with m_editorSplitter. Dialogs that were not opened are null, which delete
// accepts.
codeEditView::~codeEditView()
{
    delete m_toolbar;
    delete m_editor;
    delete m_output;
    delete m_editorSplitter;
    delete m_mainSplitter;
    delete m_search;
    delete m_replace;
    delete m_goto;
}

void codeEditView::initLayout()
{
    createEditor();
    createToolBar();
    m_tree = createFunctionTree();
    // A derived window may return another kind of widget as its tree; the connection is then left
    // out.
    if (auto *tree = qobject_cast<FunctionTree *>(m_tree))
        connect(tree, &FunctionTree::itemDoubleClicked, this, &codeEditView::onItemDoubleClicked);
    m_toolbar->setGeometry(0, 0, width(), 34);
    m_output = createCompileWidget();
    m_editorSplitter->addWidget(m_tree);
    m_editorSplitter->addWidget(m_editor);
    // Stretch factors are set by index and have no effect on an index without a widget, so they
    // follow the addWidget calls.
    m_editorSplitter->setStretchFactor(0, 3);
    m_editorSplitter->setStretchFactor(1, 9);
    m_editorSplitter->setOrientation(Qt::Horizontal);
    m_mainSplitter->addWidget(m_editorSplitter);
    m_mainSplitter->addWidget(m_output);
    m_mainSplitter->setOrientation(Qt::Vertical);
    m_mainSplitter->setStretchFactor(0, 9);
    m_mainSplitter->setStretchFactor(1, 2);
}

void codeEditView::createEditor()
{
    m_editor = new CodeEditor;
    m_editor->setLexer(createLexer());
    m_editor->setMarginType(0, QsciScintilla::NumberMargin);
    m_editor->setMarginLineNumbers(0, true);
    m_editor->setMarginWidth(0, 50);
    m_editor->setMarginSensitivity(0, true);
    m_editor->setTabIndents(true);
    m_editor->setAutoIndent(true);
    m_editor->setTabWidth(4);
    m_editor->setIndentationGuides(true);
    m_editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    // AcsAll offers words from the text itself as well as those from the API list that createLexer
    // attaches to the lexer.
    m_editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    m_editor->setAutoCompletionCaseSensitivity(true);
    m_editor->setAutoCompletionThreshold(1);
    m_editor->SendScintilla(QsciScintilla::SCI_SETCODEPAGE, QsciScintilla::SC_CP_UTF8);
    m_editor->setZoomKey(QStringLiteral("fontsize.code_editor"));
    // Every text change ends the open undo step and begins the next one, so one is open
    // from the start.
    m_editor->SendScintilla(QsciScintilla::SCI_BEGINUNDOACTION);
    connect(m_editor, &QsciScintilla::textChanged, this, &codeEditView::OnLinesChanged);
    connect(m_editor, &CodeEditor::mousePress, this, &codeEditView::onMousePress);
}

void codeEditView::createToolBar()
{
    // The last argument is hideCodeTreeEntry; false keeps the menu entry that shows and hides the
    // function tree.
    m_toolbar = new codeedittoolbar(this, Qt::WindowFlags(), false);
    connect(m_toolbar, &codeedittoolbar::newFileSignal, this, &codeEditView::OnNew);
    connect(m_toolbar, &codeedittoolbar::downloadSignal, this, &codeEditView::OnDownload);
    connect(m_toolbar, &codeedittoolbar::saveSignal, this, &codeEditView::OnSave);
    connect(m_toolbar, &codeedittoolbar::openFileSignal, this, &codeEditView::OnOpen);
    connect(m_toolbar, &codeedittoolbar::saveAsSignal, this, &codeEditView::OnSaveAs);
    connect(m_toolbar, &codeedittoolbar::chgViewSignal, this, &codeEditView::OnchgViewSignal);
    connect(m_toolbar, &codeedittoolbar::undoOrredoSignal, this, &codeEditView::OnUndoAndRedo);
    connect(m_toolbar, &codeedittoolbar::gotoSignal, this, &codeEditView::OnGoto);
    connect(m_toolbar, &codeedittoolbar::searchSignal, this, &codeEditView::OnSearch);
    connect(m_toolbar, &codeedittoolbar::replaceSignal, this, &codeEditView::OnReplace);
    connect(m_toolbar, &codeedittoolbar::toFlowSignal, this, &codeEditView::OntoFlowSignal);
    connect(m_toolbar, &codeedittoolbar::quitSignal, this, &codeEditView::OnQuit);
    // The menus' shortcuts work wherever the focus is in this window.
    addActions(m_toolbar->menuActions());
}

void codeEditView::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A resize can arrive before initLayout has made the toolbar, whereas the splitter exists from
    // the constructor on.
    if (m_toolbar)
        m_toolbar->setGeometry(0, 0, width(), 34);
    m_mainSplitter->setGeometry(0, 34, width(), height() - 34);
}

void codeEditView::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// --- C variants of the language operations ----------------------------------------------------

QWidget *codeEditView::createFunctionTree()
{
    return new FunctionTree(0, this);
}

// One message fills one row of a single stretched column. Editing is switched off so that a double
// click goes to the line named in the message and does not open the cell.
QWidget *codeEditView::createCompileWidget()
{
    auto *table = new QTableWidget(this);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setColumnCount(1);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table, &QTableWidget::itemDoubleClicked, this, &codeEditView::OnComDoubleClicked);
    return table;
}

QsciLexer *codeEditView::createLexer()
{
    auto *lexer = new QsciLexerCPP;
    QFont font = lexer->font(10);
    font.setWeight(50);
    lexer->setFont(font, 10);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), 5);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), 4);
    auto *apis = new QsciAPIs(lexer);
    // load returns false when the keyword file cannot be read; completion then has only the words
    // of the text to offer. Loaded entries come into use only after prepare.
    if (apis->load(QCoreApplication::applicationDirPath() + QStringLiteral("/keywords1")))
        apis->prepare();
    return lexer;
}

void codeEditView::clearCompileWidget()
{
    auto *table = qobject_cast<QTableWidget *>(m_output);
    if (!table)
        return;
    // clear empties the cells but keeps the row count. The rows must go too, because
    // setCompileWidget appends below whatever rows exist.
    table->clear();
    while (table->rowCount() > 0)
        table->removeRow(0);
}

// Appends one row for each line and removes nothing, so buildAndDownload calls clearCompileWidget
// first. The table takes ownership of the new items.
void codeEditView::setCompileWidget(QStringList lines)
{
    auto *table = qobject_cast<QTableWidget *>(m_output);
    if (!table)
        return;
    for (const QString &line : lines) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(line));
    }
}

// Turns "f()" into "f();" and a line break. onItemDoubleClicked counts on that break when it moves
// the caret to the next line.
QString codeEditView::codeToInsert(QString code)
{
    return code + QStringLiteral(";\n");
}

QStringList codeEditView::buildProgram(const QString &name, const QString &code)
{
    device::DownloadService &build = device::downloadService();
    // The task count is taken from the same text that is built. taskCounter ends the program if no
    // counter was installed, so one must be in place before the first build. The messages are read
    // as soon as startDownload returns.
    build.startDownload(name, code, editors::taskCounter().taskCountInSource(code), QByteArray());
    return build.compileErrors();
}

void codeEditView::buildAndDownload(QString name)
{
    clearCompileWidget();
    // The text comes from the editor and not from the file, so unsaved changes are built as well.
    const QStringList lines = buildProgram(name, m_editor->text());
    if (!lines.isEmpty())
        setCompileWidget(lines);
    else if (device::downloadService().lastBuildSucceeded())
        // Only a build that ran and made its image is a success; a download cancelled before
        // anything was built, or refused, says nothing of the kind.
        setCompileWidget({keyText("k_compile_success")});
}

QString codeEditView::fileSuffix()
{
    return QStringLiteral("kqc");
}

// --- Messages and lines -------------------------------------------------------------------------

void codeEditView::selectLine(int line)
{
    if (line < 0 || line >= m_editor->lines())
        return;
    m_editor->setSelection(line, 0, line, m_editor->lineLength(line) - 1);
}

void codeEditView::OnComDoubleClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int n = item->text().section(QLatin1Char(':'), 0, 0).toInt();
    selectLine(n - 1);
    if (m_goto)
        m_goto->hide();
}

// Passes the line on as it is, so the dialog must send it counted from 0, unlike the numbers in
// the build messages.
void codeEditView::OnGotoSignal(int line)
{
    selectLine(line);
    if (m_goto)
        m_goto->hide();
}

// --- Files ---------------------------------------------------------------------------------------

QString codeEditView::fileFilter()
{
    // arg applies only to the literal in brackets, before the two strings are joined, so a percent
    // sign in the translated word is left alone.
    return keyText("k_file") + QStringLiteral("(*.%1)").arg(fileSuffix());
}

// Returns true when the caller may go on and replace or leave the text: it was unmodified, it was
// saved, or the user chose No. Cancel, a dismissed file dialog and a failed save all return false.
bool codeEditView::maybeSave()
{
    if (!m_editor->isModified())
        return true;
    // The last two arguments make button 0 (yes) the default and button 2 (cancel) the one for
    // Escape. The answer is the index of the button, so the tests below depend on the order of the
    // three texts.
    const int answer = QMessageBox::warning(this, keyText("k_application"), keyText("k_ismodify_save"),
                                            keyText("k_yes"), keyText("k_No"), keyText("k_cancel"), 0, 2);
    if (answer == 0)
        return m_currentFile.isEmpty() ? saveAs() : saveFile(m_currentFile);
    return answer == 1;
}

// Replaces the text without asking, so callers run maybeSave first. If the file cannot be opened,
// the text and the current file stay as they were.
void codeEditView::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        QMessageBox::warning(this, keyText("k_application"),
                             keyText("k_readfile_error").arg(path, file.errorString()));
        return;
    }
    CommonHelper::setLastOpenPath(path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTextStream in(&file);
    m_editor->setText(in.readAll());
    m_editor->setCursorPosition(m_editor->lines() + 1, 0);
    QApplication::restoreOverrideCursor();
    file.close();
    // Runs after setText, whose change signal marks the window as modified; setCurrentFile clears
    // that mark again. A file that cannot be written is passed as read-only for the title.
    setCurrentFile(path, !QFileInfo(path).isWritable());
}

bool codeEditView::saveFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QFile::WriteOnly | QFile::Truncate | QFile::Text)) {
        QMessageBox::warning(this, keyText("k_application"),
                             keyText("k_savefile_error").arg(path, file.errorString()));
        return false;
    }
    CommonHelper::setLastOpenPath(path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTextStream out(&file);
    out << m_editor->text();
    out.flush();
    file.close();
    QApplication::restoreOverrideCursor();
    // Checked only after close, because closing writes out what is still buffered and an error at
    // that point must count as a failed save. On failure the text keeps its modified state, and
    // maybeSave holds its caller back.
    if (file.error() != QFile::NoError) {
        QMessageBox::warning(this, keyText("k_application"),
                             keyText("k_savefile_error").arg(path, file.errorString()));
        return false;
    }
    m_editor->resetUndoHistory();
    setCurrentFile(path, false);
    return true;
}

bool codeEditView::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, keyText("k_save_file"), CommonHelper::lastOpenPath(),
                                                      fileFilter());
    if (path.isEmpty())
        return false;
    return saveFile(path);
}

// Makes the present text count as unmodified under this path; an empty path means a text that has
// no file yet. Call it after the text has been changed, since OnLinesChanged would set the
// window's mark again.
void codeEditView::setCurrentFile(const QString &path, bool readOnly)
{
    m_currentFile = path;
    m_editor->setModified(false);
    setWindowModified(false);
    const QString name = path.isEmpty() ? tr("untitled") : QFileInfo(path).fileName();
    setWindowTitle(CommonHelper::windowTitle(name, readOnly));
}

void codeEditView::OnNew()
{
    if (!maybeSave())
        return;
    m_editor->clear();
    setCurrentFile(QString(), false);
}

void codeEditView::OnOpen()
{
    if (!maybeSave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, keyText("k_openfile"), CommonHelper::lastOpenPath(),
                                                      fileFilter());
    if (!path.isEmpty())
        loadFile(path);
}

void codeEditView::openFile(const QString &path)
{
    if (maybeSave())
        loadFile(path);
}

void codeEditView::OnSave()
{
    if (m_currentFile.isEmpty())
        saveAs();
    else
        saveFile(m_currentFile);
}

void codeEditView::OnSaveAs()
{
    saveAs();
}

// --- Editing -------------------------------------------------------------------------------------

void codeEditView::OnLinesChanged()
{
    // Reads the undo state while the step that holds this change is still open. Closing that step
    // and opening the next makes each text change a separate undo step.
    setWindowModified(m_editor->isUndoAvailable());
    m_editor->SendScintilla(QsciScintilla::SCI_ENDUNDOACTION);
    m_editor->SendScintilla(QsciScintilla::SCI_BEGINUNDOACTION);
}

// True means redo and false means undo, as the toolbar's OnRedo and OnUndo send it.
void codeEditView::OnUndoAndRedo(bool b)
{
    if (b)
        m_editor->redo();
    else if (m_editor->isUndoAvailable())
        m_editor->undo();
}

void codeEditView::setCode(const QString &code)
{
    m_editor->setText(code);
    m_editor->setCursorPosition(m_editor->lines() + 1, 0);
    // Generated code counts as unmodified, so maybeSave does not ask about it until the user edits
    // it.
    m_editor->setModified(false);
}

void codeEditView::onItemDoubleClicked(QString p_code)
{
    int line = 0;
    int index = 0;
    m_editor->getCursorPosition(&line, &index);
    m_editor->insertAt(codeToInsert(p_code), line, index);
    m_editor->setCursorPosition(line + 1, 0);
}

void codeEditView::OnDownload(QString name)
{
    buildAndDownload(name);
}

void codeEditView::OnchgViewSignal(int n)
{
    // 1: the "Programming window" entry, the function tree beside the text; 2: the output
    // pane under it. Each entry shows and hides its pane, whether the window shows or not.
    QWidget *pane = n == 1 ? m_tree : n == 2 ? m_output : nullptr;
    // isHidden tells the pane's own state. isVisible would also be false while the window itself
    // is hidden, and the pane could then not be switched off.
    if (pane)
        pane->setVisible(pane->isHidden());
}

void codeEditView::OntoFlowSignal()
{
    if (!maybeSave())
        return;
    hide();
    if (editors::EditorHost *h = editors::host())
        h->showBlockEditor();
}

void codeEditView::OnQuit()
{
    // Close asks for the text first and then for the block project, as the main toolbar's
    // Close does; a Cancel in either keeps everything open.
    if (!maybeSave())
        return;
    if (editors::EditorHost *h = editors::host())
        h->closeApplication();
    else
        QCoreApplication::exit(0);
}

// --- Go to, find and replace ------------------------------------------------------------------------

void codeEditView::OnGoto()
{
    // The dialog is made on first use and kept, so its signal is connected once; connecting at
    // each call would run the slot several times for one click.
    if (!m_goto) {
        m_goto = new gotoDialog(this);
        connect(m_goto, &gotoDialog::gotoSignal, this, &codeEditView::OnGotoSignal);
    }
    m_goto->show();
    m_goto->activateWindow();
}

void codeEditView::OnSearch()
{
    if (!m_search) {
        m_search = new searchDialog(this);
        connect(m_search, &searchDialog::searchSignal, this, &codeEditView::OnSearchSignal);
    }
    if (m_editor->hasSelectedText())
        m_search->setFindText(m_editor->selectedText());
    m_search->show();
    m_search->activateWindow();
}

void codeEditView::OnReplace()
{
    if (!m_replace) {
        m_replace = new replaceDialog(this);
        // Shares the search slot with the find dialog, so both also share the editor's search
        // state and m_searchFromCaret.
        connect(m_replace, &replaceDialog::searchSignal, this, &codeEditView::OnSearchSignal);
        connect(m_replace, &replaceDialog::replaceSignal, this, &codeEditView::OnReplaceSignal);
    }
    if (m_editor->hasSelectedText())
        m_replace->setFindText(m_editor->selectedText());
    m_replace->show();
    m_replace->activateWindow();
}

// A click moves the caret, so the next search has to start there and not continue from the
// previous match. The position itself is read later from the editor.
void codeEditView::onMousePress(int line, int index)
{
    Q_UNUSED(line)
    Q_UNUSED(index)
    m_searchFromCaret = true;
}

// bUp is handed to findFirst as its forward argument, so true searches towards the end of the text
// and false towards the start.
void codeEditView::OnSearchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool bNext)
{
    int line = 0;
    int index = 0;
    m_editor->getCursorPosition(&line, &index);
    qDebug() << "OnSearchSignal " << line << index << bUp;
    bool found = false;
    // findNext repeats the previous findFirst with the text and options the editor has kept. It is
    // used only when the dialog asks for the next match and no click has come in between.
    if (bNext && !m_searchFromCaret)
        found = m_editor->findNext();
    else
        found = m_editor->findFirst(str, false, caseSen, wholeword, false, bUp, line, index, true);
    if (!found) {
        // Wrapping is off in the search above, so it is done here by one more search: forward from
        // the first line, or backward from the end of the text.
        if (bUp)
            m_editor->findFirst(str, false, caseSen, wholeword, false, true, 0, 0, true);
        else
            m_editor->findFirst(str, false, caseSen, wholeword, false, false, m_editor->lines(), 0, true);
    }
    m_searchFromCaret = false;
}

// Replaces the selection and moves to the next match, or with bAll replaces the matches in the
// whole text. In both cases the text selected at the call is replaced first, without being
// compared with oldString.
void codeEditView::OnReplaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll,
                                   bool next)
{
    Q_UNUSED(next)
    if (bAll) {
        if (m_editor->hasSelectedText())
            m_editor->replace(newString);
        // A replacement that holds the searched text would be found again without end:
        // every match present now is replaced exactly once.
        int line = 0;
        int index = 0;
        // Counting moves the caret and the selection, so the position is kept here and restored
        // before the replacing starts.
        m_editor->getCursorPosition(&line, &index);
        int matches = 0;
        // Counts from the top without wrapping, so findNext fails after the last match and ends
        // the loop. An empty search text is not searched at all; matches stays 0 and nothing more
        // is replaced.
        if (!oldString.isEmpty() && m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, 0, 0, false)) {
            do
                ++matches;
            while (m_editor->findNext());
        }
        m_editor->setCursorPosition(line, index);
        if (matches == 0)
            return;
        bool found = m_editor->findFirst(oldString, false, caseSen, wholeword, true, true, line, index, true);
        // The count limits the loop. With "a a", the caret at the start, nothing selected and "a"
        // replaced by "aa", matches is 2: the first pass gives "aa a", the second "aa aa", and the
        // loop stops although "a" could still be found.
        while (found && matches > 0) {
            m_editor->replace(newString);
            --matches;
            // Line and index -1 mean the caret, which stands behind the text just inserted, so the
            // search goes on after it and wraps to the top when needed.
            if (matches > 0)
                found = m_editor->findFirst(oldString, false, caseSen, wholeword, true, true, -1, -1, true);
        }
        return;
    }
    // Without a selection this call only finds and selects a match; the following call replaces
    // it.
    if (m_editor->hasSelectedText())
        m_editor->replace(newString);
    int line = 0;
    int index = 0;
    m_editor->getCursorPosition(&line, &index);
    // When nothing is left below the caret, the search starts once more from the top of the text.
    if (!m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, line, index, true))
        m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, 0, 0, true);
}
