/*
 * Keeps a C editor, its symbol tree and its message table in step. A timer tick writes the
 * editor's text to a work folder and starts ctags on it; when that process finishes, its tags file
 * is parsed and both tree groups are refilled. Each symbol row stores the source text of its
 * symbol, which a double click looks up in the editor. A download hands the current text to the
 * host and lists the outcome, whose rows lead back to editor lines by their leading number.
 */
#include "flow/editors/codeEditView.h"
#include "flow/core/CommonHelper.h"
#include "flow/editors/CodeEditorHost.h"
#include "flow/editors/EditorFolder.h"
#include "flow/editors/SymbolTags.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

namespace flow {

namespace {
const QString kTempSource = QStringLiteral("temp.c");
const QString kTagsFile = QStringLiteral("tags");
} // namespace

codeEditView::codeEditView(QWidget *parent)
    : SourceEditorWindow(parent, 0, QStringLiteral("files (*.kqc)"))
{
    setObjectName(QStringLiteral("codeEditView"));
    initEditor();

    symbolTree = new QTreeWidget;
    symbolTree->setObjectName(QStringLiteral("symbolTree"));
    symbolTree->setHeaderHidden(true);
    globalsItem = new QTreeWidgetItem(symbolTree, QStringList{tr("全局变量")});
    functionsItem = new QTreeWidgetItem(symbolTree, QStringList{tr("函数")});
    globalsItem->setHidden(true);
    functionsItem->setHidden(true);

    compileTable = new QTableWidget(0, 1);
    compileTable->setObjectName(QStringLiteral("compileTable"));
    compileTable->horizontalHeader()->hide();
    compileTable->verticalHeader()->hide();
    compileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    compileTable->setSelectionMode(QAbstractItemView::SingleSelection);
    compileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The order of adding gives the indexes the stretch factors use: 0 for the tree, 1 for the
    // editor.
    codeSplitter->addWidget(symbolTree);
    codeSplitter->addWidget(editor);
    codeSplitter->setStretchFactor(0, 1);
    codeSplitter->setStretchFactor(1, 5);
    mainSplitter->addWidget(codeSplitter);
    mainSplitter->addWidget(compileTable);
    mainSplitter->setStretchFactor(0, 9);
    mainSplitter->setStretchFactor(1, 2);

    connectToolBar();
    connect(symbolTree, &QTreeWidget::itemDoubleClicked, this, &codeEditView::OnItemDoubleClicked);
    connect(compileTable, &QTableWidget::itemDoubleClicked, this, &codeEditView::OnComDoubleClicked);

    const QString folder = tagsFolder();
    // No parent is given, so the destructor must delete it.
    ctagsProcess = new QProcess;
    // Universal ctags by default writes further fields after the kind letter, which the tree
    // does not read; the kind alone keeps every line readable.
    ctagsProcess->setProgram(QStringLiteral("ctags"));
    ctagsProcess->setWorkingDirectory(folder + QLatin1Char('/'));
    connect(ctagsProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &codeEditView::onFinished);

    refreshTimer = new QTimer(this);
    connect(refreshTimer, &QTimer::timeout, this, &codeEditView::OnTimeOut);
    // The first tick comes only after kRefreshMs, so the tree starts out empty.
    refreshTimer->start(kRefreshMs);

    setWindowTitle(CommonHelper::windowTitle(CommonHelper::untitledName()));
    placeParts();
}

codeEditView::~codeEditView()
{
    // Disconnecting comes first: waitForFinished would otherwise deliver the finished signal to
    // onFinished while the window is being torn down.
    disconnect(ctagsProcess, nullptr, this, nullptr);
    if (ctagsProcess->state() != QProcess::NotRunning) {
        ctagsProcess->kill();
        ctagsProcess->waitForFinished(-1);
    }
    delete ctagsProcess;
}

QString codeEditView::tagsFolder()
{
    return editorWorkFolder();
}

void codeEditView::initEditor()
{
    auto *lexer = new QsciLexerCPP(editor);
    editor->setLexer(lexer);
    editor->setMarginType(0, QsciScintilla::SymbolMargin);
    editor->setMarginLineNumbers(0, true);
    editor->setMarginWidth(0, 50);
    editor->setMarginSensitivity(0, true);
    editor->setTabIndents(true);
    editor->setAutoIndent(true);
    editor->setTabWidth(4);
    editor->setIndentationGuides(true);
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), QsciLexerCPP::Keyword);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), QsciLexerCPP::Number);
    auto *apis = new QsciAPIs(lexer);
    // The word list is optional: without it the editor completes from the text's own words.
    if (apis->load(QCoreApplication::applicationDirPath() + QStringLiteral("/keywords1")))
        apis->prepare();
    editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    editor->setAutoCompletionCaseSensitivity(true);
    editor->setAutoCompletionThreshold(1);
    editor->setUtf8(true);
    openFirstUndoAction();
}

QString codeEditView::titleFor(const QString &fileName) const
{
    return CommonHelper::windowTitle(fileName.isEmpty() ? CommonHelper::untitledName() + QStringLiteral(".txt") : fileName);
}

void codeEditView::resizeEvent(QResizeEvent *event)
{
    SourceEditorWindow::resizeEvent(event);
    // The column does not follow the table by itself, so it is set to the table's width on each
    // resize.
    compileTable->setColumnWidth(0, compileTable->width());
}

// Works on the editor's text, not on the saved file, so the tree also shows symbols that were
// never saved.
void codeEditView::OnTimeOut()
{
    const QString folder = tagsFolder();
    QFile source(QDir(folder).filePath(kTempSource));
    if (!source.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    source.write(editor->text().toUtf8());
    source.close();
    // A run still going is left alone; the next tick starts the next.
    if (ctagsProcess->state() != QProcess::NotRunning)
        return;
    ctagsProcess->setArguments({QStringLiteral("--fields=k"), QStringLiteral("-f"), QDir(folder).filePath(kTagsFile),
                                source.fileName()});
    ctagsProcess->start(QIODevice::ReadWrite);
}

void codeEditView::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode)
    Q_UNUSED(exitStatus)
    QFile file(QDir(tagsFolder()).filePath(kTagsFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const SymbolTags tags = parseSymbolTags(file.readAll());
    fillGroup(globalsItem, tags.variables);
    fillGroup(functionsItem, tags.functions);
    // The rows were just replaced, so the groups are opened again, even one the user had closed.
    symbolTree->expandAll();
}

void codeEditView::fillGroup(QTreeWidgetItem *group, const QList<SymbolTag> &tags)
{
    // takeChildren only detaches the rows and hands them over, so they must be deleted here. Item
    // pointers kept from before a refresh are dangling afterwards.
    qDeleteAll(group->takeChildren());
    group->setHidden(tags.isEmpty());
    for (const SymbolTag &tag : tags) {
        auto *item = new QTreeWidgetItem(group, QStringList{tag.name});
        item->setData(0, Qt::UserRole, tag.pattern);
    }
}

void codeEditView::OnItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    const QString pattern = item->data(0, Qt::UserRole).toString();
    // A group row carries no pattern, and an empty one would match the first line.
    if (pattern.isEmpty())
        return;
    // The first line containing the pattern wins. An equality test would fail, because the
    // editor's line text includes its line end and the pattern does not. An edit since the last
    // run can leave no match, and then nothing is selected.
    for (int line = 0; line < editor->lines(); ++line)
        if (editor->text(line).contains(pattern, Qt::CaseSensitive)) {
            selectLine(line);
            return;
        }
}

void codeEditView::OnDownload(QString name)
{
    if (!acceptsProgramName(name))
        return;
    const BuildOutcome outcome = codeEditorHost().buildAndDownload(name, editor->text());
    // Rows of the last download go only now, after the build has returned; a refused name leaves
    // them in place.
    compileTable->setRowCount(0);
    QStringList rows = outcome.compileErrors;
    // A build that did not run (no controller, cancelled) is no success.
    if (rows.isEmpty() && outcome.built)
        rows << tr("编译成功");
    for (const QString &text : qAsConst(rows)) {
        const int row = compileTable->rowCount();
        compileTable->insertRow(row);
        compileTable->setItem(row, 0, new QTableWidgetItem(text));
    }
}

void codeEditView::OnchgViewSignal(int n)
{
    // isHidden reports the widget's own hidden flag, so the toggle also works while the window
    // itself is not shown.
    if (n == 1)
        symbolTree->setVisible(symbolTree->isHidden());
    else if (n == 2)
        compileTable->setVisible(compileTable->isHidden());
}

void codeEditView::OnComDoubleClicked(QTableWidgetItem *item)
{
    const QString text = item->text();
    bool number = false;
    // A row starting with 12: gives 12, and selectLine gets 11, as it counts from 0. Without a
    // colon, left(-1) yields the whole text, which normally fails as a number and selects nothing.
    const int line = text.left(text.indexOf(QLatin1Char(':'))).toInt(&number);
    if (number)
        selectLine(line - 1);
}

// Waits after the kill, so the child is gone on return. The process object stays and the timer is
// not stopped, so a later tick can start ctags again.
void codeEditView::stopChildProcesses()
{
    if (ctagsProcess->state() != QProcess::NotRunning) {
        ctagsProcess->kill();
        ctagsProcess->waitForFinished(-1);
    }
}

} // namespace flow
