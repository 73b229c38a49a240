#pragma once
// What the C and the Python editor windows share: the editor with its undo grouping, the
// toolbar, the find, replace and go-to dialogs, the file commands with their save question,
// the way back to the flowchart and the close. Each window adds its own panes, lexer, files
// and download.

#include <QMainWindow>

class QSplitter;
class QsciScintilla;

namespace flow {

class codeedittoolbar;
class gotoDialog;
class replaceDialog;
class searchDialog;

class SourceEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    ~SourceEditorWindow() override;

    // Asks to save a modified text first; then loads the file.
    void openFile(const QString &path);
    // Shows a generated text as not modified; the current file and the title stay.
    void setCode(const QString &text);
    // The download name in the toolbar's field: the chart's, when the flowchart hands over.
    void setProgramName(const QString &name);

    QsciScintilla *editor = nullptr;
    QString curFile;
    codeedittoolbar *toolBar = nullptr;
    QSplitter *codeSplitter = nullptr;
    QSplitter *mainSplitter = nullptr;
    searchDialog *searchDlg = nullptr;
    replaceDialog *replaceDlg = nullptr;
    gotoDialog *gotoDlg = nullptr;

    // Selects line n (from 0) without its line end; a line the text does not have changes
    // nothing.
    void selectLine(int line);

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    // Close in the file menu: the save question, the flowchart's own question, then the end.
    void OnQuit();
    virtual void OnDownload(QString name) = 0;
    virtual void OnchgViewSignal(int n) = 0;
    void OnUndoAndRedo(bool b);
    void OnGoto();
    void OnSearch();
    void OnReplace();
    void OntoFlowSignal();
    void OnLinesChanged();
    void OnSearchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool bNext);
    void OnReplaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll, bool next);
    void OnGotoSignal(int line);

protected:
    // hideCodeTree as the toolbar takes it; fileFilter as the file dialogs show it.
    SourceEditorWindow(QWidget *parent, int hideCodeTree, const QString &fileFilter);

    // The toolbar's connections, then the editor's text changes to the undo grouping.
    void connectToolBar();
    // The undo grouping's first open action; after the editor is set up.
    void openFirstUndoAction();
    // The toolbar across the top, mainSplitter below it.
    void placeParts();
    // The title for a file name (empty: no file).
    virtual QString titleFor(const QString &fileName) const = 0;
    // Ends the window's child processes before it hides or closes.
    virtual void stopChildProcesses() = 0;
    // Refuses a download whose program name the controller cannot take, with a message.
    bool acceptsProgramName(const QString &name);

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    bool maybeSave();
    void loadFile(const QString &fileName);
    bool saveFile(const QString &fileName);
    bool saveAs();
    void setCurrentFile(const QString &fileName);

private:
    // Closes the open undo action and opens the next, unless a replace-all or an undo holds
    // its changes together.
    void nextUndoAction();

    QString m_fileFilter;
    bool m_holdUndoGroup = false;
    bool m_closeAnswered = false;
};

} // namespace flow
