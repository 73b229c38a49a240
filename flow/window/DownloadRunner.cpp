#include "flow/window/DownloadRunner.h"
#include "common/ProgramName.h"
#include "flow/project/ProgramText.h"
#include "flow/window/ControllerLink.h"
#include "flow/window/buildDialog.h"

#include <QDebug>
#include <QMessageBox>

namespace flow {

QString DownloadRunner::refusal(const QString &name, int taskCount)
{
    // An empty name would make TARGET_NAME empty and leave ".bin" on the disk.
    if (!buildDialog::isValidTargetName(name))
        return programNameRuleText();
    // The runtime starts user_task1 ... user_task15 only; more would build and never run.
    if (taskCount > buildDialog::kMaxTasks)
        return tr("一个程序最多有 %1 个任务，这个程序有 %2 个。").arg(buildDialog::kMaxTasks).arg(taskCount);
    return QString();
}

void DownloadRunner::run(QWidget *parent, const QString &name, const QByteArray &actions)
{
    const int tasks = programTaskCount();
    const QString refused = refusal(name, tasks);
    if (!refused.isEmpty()) {
        qInfo() << "download refused:" << name << tasks << refused;
        QMessageBox::warning(parent, tr("下载"), refused);
        return;
    }
    ControllerLink &link = controllerLink();
    if (link.connectHid())
        link.sendDownloadCommand();
    buildDialog dialog(parent);
    dialog.downloadProgram(name, buildProgramText(), tasks, actions);
}

} // namespace flow
