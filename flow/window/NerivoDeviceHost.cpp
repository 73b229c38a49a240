/*
 * Answers the shared device dialogs from the flowchart IDE's own global objects, looked up at each
 * call, so install() can run before the window exists. The host itself stores only the connected
 * controller's model and version.
 */
#include "flow/window/NerivoDeviceHost.h"
#include "flow/core/CommonHelper.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "device/LinkServices.h"

#include <QApplication>

namespace flow {

void NerivoDeviceHost::install()
{
    // Static, so the pointer handed to installHost stays valid after this function returns, and a
    // repeated call reuses the same object.
    static NerivoDeviceHost host;
    device::installHost(&host);
    // The AI vision module's flashing dialog lists and opens the module's serial port
    // through the device link's serial service.
    device::SerialLinkService::install(&device::LinkServices::instance());
}

int NerivoDeviceHost::controllerType() const
{
    return CommonHelper::instance()->controllerType();
}

void NerivoDeviceHost::setControllerType(int type)
{
    CommonHelper::instance()->setControllerType(type, false);
}

void NerivoDeviceHost::setConnectedController(const QString &modelCode, const QString &firmwareVersion)
{
    m_connectedModel = modelCode;
    m_connectedVersion = firmwareVersion;
}

QThread *NerivoDeviceHost::ioThread() const
{
    return CommonHelper::instance()->workerThread();
}

QWidget *NerivoDeviceHost::popupParent() const
{
    return mainWindowInstance;
}

QString NerivoDeviceHost::firmwarePath(int controllerType) const
{
    return CommonHelper::firmwarePath(controllerType);
}

QFont NerivoDeviceHost::interfaceFont() const
{
    // Start-up sets the interface font after install(), so it is read here rather than kept.
    return QApplication::font();
}

void NerivoDeviceHost::showFirmwareUpdateTip()
{
    // Without a toolbar the tip is dropped, not queued.
    if (toolBarInstance)
        toolBarInstance->showFirmwareUpdateNotice();
}

} // namespace flow
