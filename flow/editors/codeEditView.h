#pragma once
// The flowchart IDE's C editor window: the program as C text, a tree of its global variables
// and functions rebuilt every five seconds from a ctags run, and a table of the compiler's
// messages from the last download.

#include "flow/editors/SourceEditorWindow.h"

#include <QProcess>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace flow {

class codeEditView : public SourceEditorWindow
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 5000;

    explicit codeEditView(QWidget *parent = nullptr);
    ~codeEditView() override;

    // Where temp.c and the tags file live: a folder of the user's own.
    static QString tagsFolder();

    QTreeWidget *symbolTree = nullptr;
    QTimer *refreshTimer = nullptr;
    QProcess *ctagsProcess = nullptr;
    QTreeWidgetItem *globalsItem = nullptr;
    QTreeWidgetItem *functionsItem = nullptr;
    QTableWidget *compileTable = nullptr;

public slots:
    void OnTimeOut();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void OnItemDoubleClicked(QTreeWidgetItem *item, int column);
    void OnDownload(QString name) override;
    void OnchgViewSignal(int n) override;
    void OnComDoubleClicked(QTableWidgetItem *item);

protected:
    QString titleFor(const QString &fileName) const override;
    void stopChildProcesses() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initEditor();
    void fillGroup(QTreeWidgetItem *group, const QList<struct SymbolTag> &tags);
};

} // namespace flow
