#pragma once
#include "app/window/MainWindowBase.h"

#include <memory>

class ActionEditorHost;
class BlockPalette;
class CodeEditor;
class CodeGen;
class CodeWindows;
class KVBlockWidget;
class ProjectDialogs;
class ProjectQuestions;
class QSplitter;
class ScriptModel;
class ScriptsPane;
struct ProjectError;
class QTimer;
class TQToolBar;
class ToolsDialog;
namespace notification {
class Observer;
}
namespace actions {
class EditorBase;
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
    void refreshBlockPalette();
    void switchMainView(int view) override;

    // Project commands. The save commands return 0 saved, -1 no file name chosen, -2 the
    // write failed, -3 no canvas.
    void newFile();
    void openScriptFile();
    void openScript(const QString &filepath, bool p_saveModifited = true);
    // Opens the project under the current controller, whichever controller its file names,
    // as the restart after a controller switch brings the open project back. A project of
    // another controller is then modified: its next save writes the new one.
    void reopenUnderCurrentController(const QString &filepath);
    // File > Example: the lesson chosen in the examples folder, opened as a copy.
    void openExample();
    void openExampleCopy(const QString &filepath);
    int saveScriptView();
    int onSaveAsScriptView();
    // Opens through the project reader; a failure is shown (naming the file and the reason)
    // and keeps the open project. A project of another controller is not opened: the user
    // is asked whether to switch to its controller, and Yes restarts with it.
    bool loadProjectFile(const QString &path, bool underCurrentController = false);
    // The project just read, under its file name; a lesson of the examples folder as an
    // untitled copy instead.
    void showOpenedProject(const QString &filepath);
    bool writeProjectFile(const QString &path);
    // The canvas's project differs from its file (undo history away from the saved state,
    // or a change that is no undo step).
    bool isProjectModified() const;
    QString currentFilePath() const { return currentFile; }
    // The project a restart brings back: the one whose controller the user switched to on
    // opening it, or else the open one.
    QString projectAfterRestart() const { return m_restartProject.isEmpty() ? currentFile : m_restartProject; }

    // Code preview.
    void showCodeView(int code);
    void updateCodeView();
    bool isCodeViewCollapsed() const;
    int currentCodeViewKind() const { return codeViewKind; }
    // The code editor windows opened from here.
    CodeWindows *codeEditors() const { return codeWindows; }

    // Shows or hides the block palette; hiding also unchecks the category buttons.
    void setPaletteVisible(bool visible) override;
    void showFirmwareUpdateTip() override;
    void showAboutBox() override;
    BlockPalette *palette() const { return blockPalette; }
    KVBlockWidget *categories() const { return categoryBar; }

    // Who answers what the project commands ask the user (a file name, the save question,
    // error boxes): the window's own dialogs, until a test installs its answers. Not owned;
    // null puts the dialogs back.
    void setQuestions(ProjectQuestions *answers);

    int exitCode() const { return m_exitCode; }
    ScriptsPane *canvas() const { return scriptsPane; }
    ScriptModel *scriptModel() const;
    TQToolBar *toolBar() const { return toolbar; }
    // The code preview, built on the first call.
    CodeEditor *preview();
    QWidget *blockEditorPage() const { return mainWidget; }
    // The action editor, built when it is first needed (shown, saved, downloaded).
    QWidget *actionEditorPage();
    actions::EditorBase *actionEditorWidget();
    bool actionEditorBuilt() const { return actionEditor != nullptr; }
    QWidget *playButtonWidget() const { return playButton; }

    // Controller types without the floating run button.
    static bool hasPlayButton(int controllerType);

public slots:
    void onCategroyChanged(int category);
    void onToolBarActivated();
    void onGenerateCode(int codeId);
    void onActionDataChanged();
    void onControllerTypeChanged(int type);
    void onSplitterMoved(int pos, int index);
    void onAfterScriptChange();
    void onCEditCode();
    void onPythonCodeEditor();
    void onPortAdded(const QString &name);
    void onPortRemoved(const QString &name);
    void setCodeViewCollapsed(bool collapsed);

    // Live run and download.
    void OnPlay(bool checked);
    void onRunStatusChanged(bool p_isRunning);
    void OnDownload(QString name);

    // Device link and update prompts.
    void onSerialPort(bool checked);
    void onServiceOTAStateChanged(QString p_deviceType);
    void onAppUpgrade();
    void onToolAction(bool b);

    // Closes the serial link while its service still exists; later calls do nothing. Runs
    // when the window closes or the event loop ends, before shut-down releases the services.
    void releaseDeviceLink();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

signals:
    // The window's first frame is on screen: what start-up put off may start now.
    void firstFrameShown();

private:
    void buildLayout();
    void createCodePreview();
    void createPlayButton();
    void connectCommands();
    void connectActionEditor();
    // 0: go on (saved, nothing to save, or the user chose not to save); 1: cancelled; any
    // other value: the save failed, and the discarding action must stop as well.
    int maybeSave();
    void setTitleFor(const QString &file, bool readOnly);
    // Restarts under the controller just stored and opens the project there.
    void restartWithProject(const QString &path);
    void showExampleCopy(const QString &filepath);
    void connectProgramName();
    void reportProjectError(const ProjectError &error);
    // The project's action document into the editor, and the one a save stores.
    void loadActionDocument(const QByteArray &document);
    QByteArray actionDocument();
    void updateModifiedState();
    void updateUndoButtons();
    QTimer *scriptChangeTimerOwner();
    void serialPortPlay(bool checked);
    bool connectSerialPort();
    bool connectTcpChannel();
    void setPlayChecked(bool checked);
    void postEvent(const QString &name, const QHash<QString, QVariant> &params = {});

    TQToolBar *toolbar = nullptr;
    ToolsDialog *toolsDialog = nullptr;
    QString currentFile;
    CodeEditor *codePreview = nullptr;
    QWidget *codePlaceholder = nullptr;
    CodeWindows *codeWindows = nullptr;
    QWidget *playButton = nullptr;
    int codeViewKind = 0;
    QSplitter *splitter = nullptr;
    KVBlockWidget *categoryBar = nullptr;
    ScriptsPane *scriptsPane = nullptr;
    BlockPalette *blockPalette = nullptr;
    CodeGen *codeGenerator = nullptr;
    QWidget *mainWidget = nullptr;
    actions::EditorBase *actionEditor = nullptr;
    ActionEditorHost *actionHost = nullptr;
    std::unique_ptr<ProjectDialogs> dialogs;
    ProjectQuestions *questions = nullptr;
    QWidget *backdrop = nullptr;
    bool codeViewWasCollapsed = true;
    int m_exitCode = 0;
    QString m_restartProject;
    QTimer *scriptChangeTimer = nullptr;
    notification::Observer *playStateObserver = nullptr;
    bool deviceLinkReleased = false;
    // Set when the helper, and with it the worker thread the serial port lives on, is gone.
    bool helperReleased = false;
    bool firstFrameWatched = false;
};
