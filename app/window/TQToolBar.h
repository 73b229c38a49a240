#pragma once
// The strip of buttons across the top of the block IDE's main window. It keeps no document
// state: each command becomes a signal for the main window or opens a dialog of its own.

#include <QLabel>
#include <QMenu>
#include <QWidget>

class AppNameEdit;
class QAction;
class QHBoxLayout;
class QPushButton;

class TQToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TQToolBar(QWidget *parent);
    ~TQToolBar() override;

    QString appName() const;
    void setAppName(const QString &name);
    void setSerialPortConnected(bool connected, const QString &portName);
    // Replaces the tip area's content with the firmware news and records when it was shown.
    void showFirmwareUpdateTip();

    // The flowchart IDE's program beside this one.
    static QString flowchartProgramPath();

    // Parts the main window drives: it enables Undo and Redo from its undo stack and shows or
    // hides the Tools entry.
    QPushButton *fileButton = nullptr;
    QMenu fileMenu;
    QPushButton *saveButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *codeButton = nullptr;
    QMenu codeMenu;
    // Shows the action editor in place of the block editor.
    QPushButton *actionButton = nullptr;
    QPushButton *downloadButton = nullptr;
    QPushButton *flowchartButton = nullptr;
    QPushButton *serialPortButton = nullptr;
    QPushButton *moreButton = nullptr;
    QMenu moreMenu;
    AppNameEdit *appNameEdit = nullptr;
    QLabel programNameLabel;
    QAction *controllerAction = nullptr;
    QAction *toolsAction = nullptr;
    // Shown and hidden with the Tools entry.
    QAction *debuggerAction = nullptr;
    QAction *settingsAction = nullptr;
    QHBoxLayout *infoLayout = nullptr;

signals:
    void newFileSignal();
    void openFileSignal();
    void saveSignal();
    void saveAsSignal();
    // File > Example: the main window opens a lesson from the examples folder.
    void exampleSignal();
    void undoSignal();
    void redoSignal();
    void showCodeSignal(int type);
    void chgToCodeSignal();
    void chgToPyhtonSignal();
    void downloadSignal(QString name);
    void activatedSignal();
    void appUpgradeSignal();
    void serialPortButtonClicked(bool checked);

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExample();
    void OnQuit();
    void OnShowCode();
    void OnEditCode();
    void OnShowPythonCode();
    void OnEditPython();
    void OnDownload();
    void OnControlUpdate();
    void OnAbout();
    void OnGotoVolturn();
    void OnBleStateChanged(bool state);
    void onControllerTypeChanged(int type);
    void onControllerType();
    void onToolsDialog();
    void onDebugger();
    void onSettingsDialog();
    void onKFlashClicked();
    void onInfoButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *makeButton(const QString &objectName);
    void addRedoKeys();
    void buildFileMenu();
    void buildCodeMenu();
    void buildMoreMenu();
    void addFirmwareTip();
    void showStartupFirmwareTip();
};

// The main window's toolbar; set by its constructor and kept for the life of the process.
extern TQToolBar *sCurrentToolBar;
