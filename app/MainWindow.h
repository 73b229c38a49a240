#pragma once
#include "MainWindowBase.h"

class CodeEditor;
class QSplitter;
class QTimer;
class TQToolBar;
namespace notification {
class Observer;
}

// The block IDE's main window: toolbar, canvas with its code preview, and the commands that
// act on the open project.
class MainWindow : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void openFileByKind(const QString &path) override;
    void restart() override;
    void refreshBlockPalette() override;
    void switchMainView(int view) override;
    int askSaveChanges() override;

    int exitCode() const { return m_exitCode; }
    TQToolBar *toolBar() const { return toolbar; }
    CodeEditor *preview() const { return codePreview; }
    QWidget *blockEditorPage() const { return mainWidget; }
    QWidget *actionEditorPage() const { return actionEditor; }
    QWidget *playButtonWidget() const { return playButton; }

    // Controller types without the floating run button.
    static bool hasPlayButton(int controllerType);

public slots:
    void onPortAdded(const QString &name);
    void onPortRemoved(const QString &name);
    void setCodeViewCollapsed(bool collapsed);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void createCodePreview();
    void createPlayButton();
    void connectCommands();
    // 0: go on (saved or nothing to save or not saving), 1: cancelled, 2: the save failed.
    int maybeSave();

    TQToolBar *toolbar = nullptr;
    QString currentFile;
    CodeEditor *codePreview = nullptr;
    QWidget *playButton = nullptr;
    int codeViewKind = 0;
    QSplitter *splitter = nullptr;
    QWidget *canvasPage = nullptr;
    QWidget *mainWidget = nullptr;
    QWidget *actionEditor = nullptr;
    QWidget *backdrop = nullptr;
    bool codeViewWasCollapsed = true;
    int m_exitCode = 0;
    QTimer *scriptChangeTimer = nullptr;
    notification::Observer *playStateObserver = nullptr;
};

// True while the open project differs from its file; the window's modified mark follows it.
extern bool sProjectModified;
