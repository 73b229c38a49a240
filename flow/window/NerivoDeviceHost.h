#pragma once
// What the shared device dialogs (the AI vision module flashing dialog) read of the flowchart
// IDE: its controller type, worker thread, main window, firmware files and font.

#include "device/DeviceHost.h"

namespace flow {

class NerivoDeviceHost : public device::DeviceHost
{
public:
    // Installs the one host of the flowchart IDE and the serial service the shared dialogs
    // use; called at start-up.
    static void install();

    int controllerType() const override;
    void setControllerType(int type) override;
    void setConnectedController(const QString &modelCode, const QString &firmwareVersion) override;
    QString connectedModelCode() const { return m_connectedModel; }
    QString connectedFirmwareVersion() const { return m_connectedVersion; }
    QThread *ioThread() const override;
    QWidget *popupParent() const override;
    QString firmwarePath(int controllerType) const override;
    QFont interfaceFont() const override;
    void showFirmwareUpdateTip() override;

private:
    QString m_connectedModel;
    QString m_connectedVersion;
};

} // namespace flow
