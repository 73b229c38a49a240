#pragma once
// The command strip across the top of the main window. Its commands only emit signals; the main
// window connects them to the canvas and to itself.

#include "flow/core/ModulesId.h"

#include <QWidget>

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
    UpdateMenu *updateMenu() const { return m_updateMenu; }

    // The notice area, shown when newer controller firmware was stored.
    QWidget *showNotice(const QString &text);
    void showFirmwareUpdateNotice();

    // A sub-program menu that holds more entries moves the rest into "更多子程序".
    static constexpr int kSubProgramsInMenu = 15;

signals:
    void newSubSignal();
    void delSubSignal();
    void switchSubProgram(modulesId id);
    void showCodeSignal(int type);
    void appUpgradeSignal();

public slots:
    void OnMain();
    void OnNewSub();
    void OnDeleteSub();
    void OnShowCode();
    // Builds the sub-program menu afresh from the programs there are and pops it up.
    void OnUpdateFunMenu();
    void OnSwitchSubProgram();
    void removeInfo();

private:
    QPushButton *makeButton(const QString &normal, const QString &hover, const QString &pressed,
                            const QString &toolTip);

    QPushButton *m_subButton = nullptr;
    QMenu *m_subMenu = nullptr;
    QPushButton *m_codeButton = nullptr;
    QMenu *m_codeMenu = nullptr;
    UpdateMenu *m_updateMenu = nullptr;
};

extern TQToolBar *toolBarInstance;

} // namespace flow
