#include "app/window/ControllerSwitch.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "app/window/MainWindowBase.h"
#include "app/core/TRText.h"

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
    Config::setString(CONFIG_ID_CONTROLLER_TYPE, CommonHelper::controllerName(chosen));
    if (!Config::save())
        qWarning() << "controller choice not stored; the next start keeps the old one";
    if (chosen == current || !askRestart(parent))
        return;

    // The main window's close handling asks about unsaved work, once; a cancel there keeps
    // the program running with the old type.
    CommonHelper::restartApplication();
}
