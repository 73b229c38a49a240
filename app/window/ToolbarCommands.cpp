#include "app/window/ToolbarCommands.h"
#include "app/window/MainWindowBase.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSysInfo>

namespace toolbarcommands {

void showNotAvailable(const QString &feature)
{
    QMessageBox::information(sPopupParent, QCoreApplication::translate("TQToolBar", "提示"),
                             QCoreApplication::translate("TQToolBar", "“%1”功能暂未提供。").arg(feature));
}

void runFirmwareUpgrade()
{
    showNotAvailable(TRText::instance()->text(QStringLiteral("k_firmware_update")));
}

void runKFlashDialog()
{
    showNotAvailable(QCoreApplication::translate("TQToolBar", "AI视觉模组")
                     + QCoreApplication::translate("TQToolBar", "升级"));
}

void runToolsDialog()
{
    showNotAvailable(QStringLiteral("Tools"));
}

bool updaterExists()
{
    static const QString path = [] {
        const bool is64 = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
        QString name = is64 ? QStringLiteral("KorvaniteUpdater-x64") : QStringLiteral("KorvaniteUpdater-x32");
#ifdef Q_OS_WIN
        name += QStringLiteral(".exe");
#endif
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    }();
    return QFileInfo::exists(path);
}

int deviceChannelKind()
{
    return 0;
}

QString openedSerialPortName()
{
    return QString();
}

void connectDeviceChannel(TQToolBar *toolbar)
{
    Q_UNUSED(toolbar)
}

} // namespace toolbarcommands
