// A program that asks for one device service without installing any, as a start-up that
// forgot the wiring would. The argument names the service.
#include "device/BluetoothService.h"
#include "device/ChannelService.h"
#include "device/DownloadService.h"
#include "device/SerialLinkService.h"
#include "device/UpdateService.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray name = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (name == device::DownloadService::kName)
        device::downloadService().compileErrors();
    else if (name == device::SerialLinkService::kName)
        device::serialLinkService().isSerialOpen();
    else if (name == device::ChannelService::kName)
        device::channelService().isChannelLinked();
    else if (name == device::BluetoothService::kName)
        device::bluetoothService().isBluetoothOn();
    else if (name == device::UpdateService::kName)
        device::updateService().showAppUpgrade();
    else
        return 2;
    return 0;
}
