#include "app/window/DeviceServices.h"
#include "app/core/TRText.h"
#include "app/window/ToolbarCommands.h"

#include <QCoreApplication>

namespace device {
namespace {

// Every hook needs a target here, because calling an empty std::function throws
// std::bad_function_call.
DeviceServices defaults()
{
    DeviceServices s;
    s.startDownload = [](const QString &, const QString &, int, const QByteArray &) {
        // The text is looked up when the hook runs, not when the table is built.
        toolbarcommands::showNotAvailable(TRText::instance()->text(QStringLiteral("k_download")));
    };
    s.buildActionImage = [] { return QByteArray(); };
    s.serialServiceAlive = [] { return false; };
    s.isSerialOpen = [] { return false; };
    s.openedPortName = [] { return QString(); };
    s.openedBaudRate = [] { return 0; };
    s.availablePorts = [] { return QStringList(); };
    s.openSerialPort = [](const QString &, int, int) { return false; };
    s.closeSerialPort = [] {};
    s.probeController = [](int, int) { return QByteArray(); };
    s.isChannelLinked = [] { return false; };
    s.linkChannel = [] { toolbarcommands::showNotAvailable(QStringLiteral("TCP")); };
    s.unlinkChannel = [] {};
    s.tcpLocalAddress = [] { return QString(); };
    s.setTcpHost = [](const QString &) {};
    // On but not connected: a caller that checks power and then connection still reaches
    // showBluetoothDialog and its notice.
    s.isBluetoothOn = [] { return true; };
    s.isBluetoothConnected = [] { return false; };
    s.showBluetoothDialog = [] {
        toolbarcommands::showNotAvailable(QCoreApplication::translate("MainWindow", "蓝牙"));
    };
    s.startFirmwareUpgrade = [](int, const QString &) {
        toolbarcommands::showNotAvailable(TRText::instance()->text(QStringLiteral("k_firmware_update")));
    };
    s.showAppUpgrade = [] { toolbarcommands::showNotAvailable(QCoreApplication::translate("MainWindow", "升级")); };
    s.showToolsDialog = [] { toolbarcommands::runToolsDialog(); };
    return s;
}

} // namespace

DeviceServices &services()
{
    // Initialisation is thread-safe, but replacing hooks afterwards is not synchronised.
    static DeviceServices s = defaults();
    return s;
}

void resetServices()
{
    services() = defaults();
}

} // namespace device
