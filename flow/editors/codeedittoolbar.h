#pragma once
// The 34-pixel strip across the top of the C and Python editor windows. Every control emits a
// signal the owning window handles; the strip keeps only the view menu's check marks and
// shows the about box.

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace flow {

class codeedittoolbar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 34;
    static constexpr int kMoreFromRight = 78;

    // A non-zero hideCodeTree hides the view menu's code-tree entry (the Python window).
    codeedittoolbar(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags(), int hideCodeTree = 0);

    QLineEdit *programNameEdit = nullptr;
    QAction *codeTreeAction = nullptr;
    QAction *compileViewAction = nullptr;
    bool compileViewShown = true;
    bool codeTreeShown = true;

    QPushButton *button(const QString &objectName) const;
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *viewMenu() const { return m_viewMenu; }
    QMenu *aboutMenu() const { return m_aboutMenu; }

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
    void findSignal();
    void replaceSignal();
    void toFlowSignal();
    // Close in the file menu: the window asks its save question before the program ends.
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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *addButton(const char *objectName, int x, const QString &picture, const QString &hover,
                           const QString &pressed, const QString &tip);
    void addSeparator(int x);
    void buildMenus();

    QMenu *m_fileMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_aboutMenu = nullptr;
    QPushButton *m_moreButton = nullptr;
    QLabel *m_nameLabel = nullptr;
};

} // namespace flow
