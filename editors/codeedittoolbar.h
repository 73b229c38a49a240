#pragma once
// The strip of picture buttons across the top of the C and Python editor windows. Each button
// or menu entry emits a signal the window handles; the strip itself keeps only the view
// menu's check marks and shows the about box.

#include <QLabel>
#include <QMenu>
#include <QWidget>

class QAction;
class QPushButton;

class codeedittoolbar : public QWidget
{
    Q_OBJECT
public:
    codeedittoolbar(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags(), bool hideCodeTreeEntry = false);

    QString programName() const;
    QWidget *programNameField() const { return m_nameField; }
    QMenu *fileMenu() { return &m_fileMenu; }
    QMenu *viewMenu() { return &m_viewMenu; }
    QMenu *moreMenu() { return &m_moreMenu; }
    QAction *outputViewEntry() const { return m_outputEntry; }
    QAction *codeTreeViewEntry() const { return m_codeTreeEntry; }
    QPushButton *button(const QString &objectName) const;
    // Every shortcut action of the menus, for the window to make them work while it is active.
    QList<QAction *> menuActions() const;

signals:
    void newFileSignal();
    void downloadSignal(QString name);
    void saveSignal();
    void openFileSignal();
    void saveAsSignal();
    void chgViewSignal(int n);
    void undoOrredoSignal(bool b);
    void gotoSignal();
    void searchSignal();
    void replaceSignal();
    void toFlowSignal();
    // Close in the file menu: the window asks to save, then the application closes.
    void quitSignal();

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnQuit();
    void OnCompileView();
    void OnCodeTreeView();
    void OnSearch();
    void OnReplace();
    void OnGoto();
    void OnUndo();
    void OnRedo();
    void OnDownload();
    void OnAbout();
    void OnToFlow();
    void onControllerTypeChanged(int p_type);

private:
    QPushButton *m_fileButton = nullptr;
    QMenu m_fileMenu;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_viewButton = nullptr;
    QMenu m_viewMenu;
    QPushButton *m_moreButton = nullptr;
    QMenu m_moreMenu;
    QWidget *m_nameField = nullptr;
    QLabel m_nameLabel;
    QAction *m_outputEntry = nullptr;
    QAction *m_codeTreeEntry = nullptr;
    bool m_outputShown = true;
    bool m_codeTreeShown = true;
};
