#include "app/window/ControllerSwitch.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "app/window/MainWindowBase.h"
#include "app/window/MissingBlocks.h"
#include "app/core/TRText.h"
#include "workspace/ScriptsPane.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Yes/No only, Yes the default and no escape: the box closes through one of its buttons.
bool askRestart(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, ControllerSwitch::tr("提示"),
                    ControllerSwitch::tr("已经切换控制器,是否重启软件?"), QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(TRText::instance()->text(QStringLiteral("k_yes")), QMessageBox::ActionRole);
    box.addButton(TRText::instance()->text(QStringLiteral("k_No")), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

// The blocks of the open project, which the restart carries over to the chosen controller.
QList<KVBlockBase *> openProject()
{
    ScriptsPane *canvas = ScriptsPane::instance();
    return canvas ? canvas->scripts() : QList<KVBlockBase *>();
}
} // namespace

void ControllerSwitch::run(QWidget *parent)
{
    if (kSupportedControllerTypes.size() < 2)
        return;

    ControllerDialog dialog(nullptr);
    const int current = CommonHelper::instance()->type;
    dialog.selector->setCurrentType(ControllerModel::of(current).selectorType);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const int chosen = dialog.selector->currentType();
    if (chosen != current) {
        // What the next start runs: a type it does not support falls back to the default.
        const int next = CommonHelper::isSupportedController(chosen) ? chosen : kDefaultControllerType;
        const QStringList missing = MissingBlocks::names(openProject(), next);
        if (!missing.isEmpty() && !MissingBlocks::confirmSwitch(parent, next, missing))
            return;
    }
    store(chosen);
    if (chosen == current || !askRestart(parent))
        return;

    // The main window's close handling asks about unsaved work, once; a cancel there keeps
    // the program running with the old type.
    CommonHelper::restartApplication();
}

bool ControllerSwitch::askForProject(QWidget *parent, int projectType)
{
    const QString wanted = controllerDisplayName(projectType);
    QMessageBox box(QMessageBox::Question, tr("提示"),
                    tr("这个项目是为 %1 制作的，当前的控制器是 %2。是否切换到 %1？软件将重启并打开这个项目。")
                        .arg(wanted, controllerDisplayName(CommonHelper::instance()->type)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ControllerSwitch_project"));
    QPushButton *yes = box.addButton(TRText::instance()->text(QStringLiteral("k_yes")), QMessageBox::YesRole);
    QPushButton *no = box.addButton(TRText::instance()->text(QStringLiteral("k_No")), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void ControllerSwitch::store(int type)
{
    Config::setString(CONFIG_ID_CONTROLLER_TYPE, CommonHelper::controllerName(type));
    if (!Config::save())
        qWarning() << "controller choice not stored; the next start keeps the old one";
}
