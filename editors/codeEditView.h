#pragma once
// The window in which the user writes the controller program as C text: function help tree,
// editor and build-message pane under the editor toolbar. The Python window derives from it
// and replaces only the eight language operations.

#include <QMainWindow>
#include <QStringList>

class CodeEditor;
class QSplitter;
class QTableWidgetItem;
class QsciLexer;
class codeedittoolbar;
class gotoDialog;
class replaceDialog;
class searchDialog;

class codeEditView : public QMainWindow
{
    Q_OBJECT
public:
    explicit codeEditView(QWidget *parent = nullptr);
    ~codeEditView() override;

    void initLayout();
    // Asks to save a modified text first; then loads the file.
    void openFile(const QString &path);
    // Shows generated code; the current file stays as it was.
    void setCode(const QString &code);

    CodeEditor *editor() const { return m_editor; }
    codeedittoolbar *toolbar() const { return m_toolbar; }
    QWidget *outputPane() const { return m_output; }
    QWidget *functionTree() const { return m_tree; }
    QString currentFile() const { return m_currentFile; }
    gotoDialog *gotoBox() const { return m_goto; }
    searchDialog *searchBox() const { return m_search; }
    replaceDialog *replaceBox() const { return m_replace; }

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnDownload(QString name);
    void OnchgViewSignal(int n);
    void OnUndoAndRedo(bool b);
    void OnGoto();
    void OnSearch();
    void OnReplace();
    void OntoFlowSignal();
    void OnQuit();
    void OnLinesChanged();
    void OnSearchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool bNext);
    void OnReplaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll, bool next);
    void OnGotoSignal(int line);
    void OnComDoubleClicked(QTableWidgetItem *item);
    void onItemDoubleClicked(QString p_code);
    void onMousePress(int line, int index);

protected:
    // The language operations (C here).
    virtual QWidget *createFunctionTree();
    virtual QWidget *createCompileWidget();
    virtual QsciLexer *createLexer();
    virtual void clearCompileWidget();
    virtual void setCompileWidget(QStringList lines);
    virtual QString codeToInsert(QString code);
    virtual void buildAndDownload(QString name);
    virtual QString fileSuffix();

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Builds the C text through the device services and returns the compiler's messages about
    // the program source.
    QStringList buildProgram(const QString &name, const QString &code);
    // Selects a whole line (from 0) as a compiler message or the go-to dialog asks; a line the
    // text does not have changes nothing.
    void selectLine(int line);
    // The file-dialog filter: "File(*.kqc)" in English.
    QString fileFilter();

private:
    void createEditor();
    void createToolBar();
    void loadFile(const QString &path);
    bool maybeSave();
    bool saveFile(const QString &path);
    bool saveAs();
    void setCurrentFile(const QString &path, bool readOnly);

    CodeEditor *m_editor = nullptr;
    bool m_searchFromCaret = false;
    QString m_currentFile;
    codeedittoolbar *m_toolbar = nullptr;
    QWidget *m_output = nullptr;
    QWidget *m_tree = nullptr;
    QSplitter *m_editorSplitter = nullptr;
    QSplitter *m_mainSplitter = nullptr;
    searchDialog *m_search = nullptr;
    replaceDialog *m_replace = nullptr;
    gotoDialog *m_goto = nullptr;
};
