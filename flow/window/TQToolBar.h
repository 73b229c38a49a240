#pragma once
// The command strip across the top of the main window. Its commands only emit signals; the main
// window connects them to the canvas and to itself.

#include "flow/core/ModulesId.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace flow {

class UpdateMenu;

class TQToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TQToolBar(QWidget *parent = nullptr);

    QPushButton *subProgramButton() const { return m_subButton; }
    QPushButton *codeButton() const { return m_codeButton; }
    QMenu *subProgramMenu() const { return m_subMenu; }
    QMenu *codeMenu() const { return m_codeMenu; }
    QPushButton *enlargeButton() const { return m_enlargeButton; }
    QPushButton *zoomResetButton() const { return m_zoomResetButton; }
    QPushButton *shrinkButton() const { return m_shrinkButton; }
    QPushButton *mainButton() const { return m_mainButton; }
    QPushButton *actionEditorButton() const { return m_actionButton; }
    QPushButton *downloadButton() const { return m_downloadButton; }
    QPushButton *blockIdeButton() const { return m_blockIdeButton; }
    QPushButton *moreButton() const;
    QMenu *moreMenu() const;
    QLabel *programNameLabel() const { return m_nameLabel; }
    QLineEdit *programNameField() const { return m_nameField; }

    QString programName() const;
    void setProgramName(const QString &name);
    // The block IDE's program beside this one.
    static QString blockIdeProgram();
    UpdateMenu *updateMenu() const { return m_updateMenu; }

    // The notice area, shown when newer controller firmware was stored.
    QWidget *showNotice(const QString &text);
    void showFirmwareUpdateNotice();
    QPushButton *fileButton() const { return m_fileButton; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *recentMenu() const { return m_recentMenu; }
    // The download name's rule: up to six ASCII letters or digits; "RizI" at start.
    static bool isValidProgramName(const QString &name);
    static const QString kDefaultProgramName;

    // A sub-program menu that holds more entries moves the rest into "更多子程序".
    static constexpr int kSubProgramsInMenu = 15;

signals:
    void newSubSignal();
    void delSubSignal();
    void switchSubProgram(modulesId id);
    void showCodeSignal(int type);
    void zoomSceneSignal(int n);
    void downloadSignal(QString name);
    void chgToEditActionsSignal();
    void chgToCodeSignal();
    void chgToPyhtonSignal();
    void appUpgradeSignal();
    void newFileSignal();
    void openFileSignal();
    void saveSignal();
    void saveAsSignal();
    void openRecentFileSignal(const QString &path);
    // The examples entry: the chosen example opens as an untitled copy.
    void exampleSignal();

public slots:
    void OnMain();
    void OnNewSub();
    void OnDeleteSub();
    void OnShowCode();
    // Builds the sub-program menu afresh from the programs there are and pops it up.
    void OnUpdateFunMenu();
    void OnSwitchSubProgram();
    // Named the other way round from their effect: OnZoomIn shrinks, OnZoomOut enlarges.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomNormal();
    void OnDownload();
    // Starts the block IDE beside this program; nothing happens when it is not there.
    void OnToBrikka();
    void OnEditCode();
    void OnEditPython();
    void removeInfo();
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExample();
    // Closes the window, which asks to save a modified project first.
    void OnQuit();
    void OnRecentFile();
    // The recent-file menu afresh from the recent list.
    void OnUpdateRecentMenuSignal();

private:
    void buildFileButton();
    QPushButton *makeButton(const QString &normal, const QString &hover, const QString &pressed,
                            const QString &toolTip);
    // Zoom, main program, action editor, download and the program name, left of the stretch.
    void addChartControls(QBoxLayout *layout);
    // The block-IDE and "more" buttons, right of the stretch.
    void addSwitchControls(QBoxLayout *layout);

    QPushButton *m_subButton = nullptr;
    QMenu *m_subMenu = nullptr;
    QPushButton *m_codeButton = nullptr;
    QMenu *m_codeMenu = nullptr;
    QPushButton *m_enlargeButton = nullptr;
    QPushButton *m_zoomResetButton = nullptr;
    QPushButton *m_shrinkButton = nullptr;
    QPushButton *m_mainButton = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QPushButton *m_actionButton = nullptr;
    QPushButton *m_blockIdeButton = nullptr;
    QLineEdit *m_nameField = nullptr;
    QLabel *m_nameLabel = nullptr;
    UpdateMenu *m_updateMenu = nullptr;
    QPushButton *m_fileButton = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
};

extern TQToolBar *toolBarInstance;

} // namespace flow
