#include "actions/NoRobotNotice.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace actions {

namespace {
// The table editor's toolbar context holds the translations of the Connect button's texts.
const char *const kContext = "editactionstoolbar";
const char *const kConnect = QT_TRANSLATE_NOOP("editactionstoolbar", "连接");
const char *const kNoRobotAnswered =
    QT_TRANSLATE_NOOP("editactionstoolbar", "没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。");
} // namespace

void showNoRobotAnswered(QWidget *parent)
{
    QMessageBox::warning(parent, QCoreApplication::translate(kContext, kConnect),
                         QCoreApplication::translate(kContext, kNoRobotAnswered));
}

} // namespace actions
