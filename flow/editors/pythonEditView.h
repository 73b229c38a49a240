#pragma once
// The flowchart IDE's Python editor window: the program as Python text calling the Volturn
// module, a tree of the module's calls whose double-click inserts an example, and a pane for
// the messages of a failed check or build. Download checks and translates the text into C and
// builds that.

#include "flow/editors/SourceEditorWindow.h"

class QModelIndex;
class QStandardItemModel;
class QTextBrowser;
class QTreeView;

namespace flow {

class pythonToC;

struct ApiEntry
{
    const char *name;
    const char *description;
    const char *example;
};

class pythonEditView : public SourceEditorWindow
{
    Q_OBJECT
public:
    explicit pythonEditView(QWidget *parent = nullptr);
    ~pythonEditView() override;

    // The program name of the download waiting for its translation.
    static QString downloadName;

    QTextBrowser *outputPane = nullptr;
    pythonToC *translator = nullptr;
    QTreeView *apiTree = nullptr;
    QStandardItemModel *apiModel = nullptr;

public slots:
    void OnDownload(QString name) override;
    void OnchgViewSignal(int n) override;
    void OnPyToCResult(int exitcode);
    void OnDoubleClicked(const QModelIndex &index);

protected:
    QString titleFor(const QString &fileName) const override;
    void stopChildProcesses() override;

private:
    void initEditor();
    void initApiTree();
};

} // namespace flow
