#include "app/window/ToolbarCommands.h"
#include "app/window/MainWindowBase.h"
#include "app/window/TQToolBar.h"
#include "app/core/NotAvailable.h"
#include "device/DeviceServices.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSysInfo>

namespace toolbarcommands {

void showNotAvailable(const QString &feature)
{
    showFeatureNotAvailable(feature);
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
    return device::services().channelKind();
}

QString openedSerialPortName()
{
    return device::services().openedPortName();
}

void connectDeviceChannel(TQToolBar *toolbar)
{
    device::services().watchLinkState(toolbar, [toolbar](bool state) { toolbar->OnBleStateChanged(state); });
}

} // namespace toolbarcommands
