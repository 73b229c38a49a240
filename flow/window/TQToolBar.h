#pragma once
// The command strip across the top of the main window. Its commands only emit signals; the main
// window connects them to the canvas and to itself.

#include "flow/core/ModulesId.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;

namespace flow {

class TQToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TQToolBar(QWidget *parent = nullptr);

    QPushButton *subProgramButton() const { return m_subButton; }
    QPushButton *codeButton() const { return m_codeButton; }
    QMenu *subProgramMenu() const { return m_subMenu; }
    QMenu *codeMenu() const { return m_codeMenu; }
    QPushButton *fileButton() const { return m_fileButton; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *recentMenu() const { return m_recentMenu; }
    QLineEdit *programNameField() const { return m_nameField; }

    // The download name: up to six ASCII letters or digits, "RizI" at start.
    QString programName() const;
    void setProgramName(const QString &name);
    static bool isValidProgramName(const QString &name);
    static const QString kDefaultProgramName;

    // A sub-program menu that holds more entries moves the rest into "更多子程序".
    static constexpr int kSubProgramsInMenu = 15;

signals:
    void newSubSignal();
    void delSubSignal();
    void switchSubProgram(modulesId id);
    void showCodeSignal(int type);
    void newFileSignal();
    void openFileSignal();
    void saveSignal();
    void saveAsSignal();
    void openRecentFileSignal(const QString &path);

public slots:
    void OnMain();
    void OnNewSub();
    void OnDeleteSub();
    void OnShowCode();
    // Builds the sub-program menu afresh from the programs there are and pops it up.
    void OnUpdateFunMenu();
    void OnSwitchSubProgram();
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    // Closes the window, which asks to save a modified project first.
    void OnQuit();
    void OnRecentFile();
    // The recent-file menu afresh from the recent list.
    void OnUpdateRecentMenuSignal();

private:
    void buildFileButton();
    void buildProgramName();
    QPushButton *makeButton(const QString &normal, const QString &hover, const QString &pressed,
                            const QString &toolTip);

    QPushButton *m_subButton = nullptr;
    QMenu *m_subMenu = nullptr;
    QPushButton *m_codeButton = nullptr;
    QMenu *m_codeMenu = nullptr;
    QPushButton *m_fileButton = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QLineEdit *m_nameField = nullptr;
};

extern TQToolBar *toolBarInstance;

} // namespace flow
