#pragma once
// The block IDE's answers to the device link: its controller type, worker thread and folders
// from the helper, popups under the main window.

#include "device/DeviceHost.h"

class BlockIdeDeviceHost : public device::DeviceHost
{
public:
    // Installs the one host of the block IDE; start-up calls it before any device object exists.
    static void install();

    int controllerType() const override;
    void setControllerType(int type) override;
    void setConnectedController(const QString &modelCode, const QString &firmwareVersion) override;
    QThread *ioThread() const override;
    QWidget *popupParent() const override;
    QString firmwarePath(int controllerType) const override;
    QFont interfaceFont() const override;
    void showFirmwareUpdateTip() override;
};
