/*
 * Answers the device link by forwarding to the CommonHelper singleton and the window pointers. The
 * class declares no fields, so answers follow the helper's values at the time of the call.
 */
#include "app/host/BlockIdeDeviceHost.h"
#include "app/core/CommonHelper.h"
#include "common/WindowRequests.h"

void BlockIdeDeviceHost::install()
{
    // The local static is built on the first call and lives until exit; further calls install the
    // same object.
    static BlockIdeDeviceHost host;
    device::installHost(&host);
}

int BlockIdeDeviceHost::controllerType() const
{
    return CommonHelper::instance()->type;
}

void BlockIdeDeviceHost::setControllerType(int type)
{
    // The palettes stay those of the controller the user picked.
    CommonHelper::instance()->setControllerType(type, false);
}

void BlockIdeDeviceHost::setConnectedController(const QString &modelCode, const QString &firmwareVersion)
{
    CommonHelper::instance()->deviceProjectId = modelCode;
    CommonHelper::instance()->deviceFirmwareVersion = firmwareVersion;
}

QThread *BlockIdeDeviceHost::ioThread() const
{
    return CommonHelper::instance()->workerThread;
}

QWidget *BlockIdeDeviceHost::popupParent() const
{
    return sPopupParent;
}

QString BlockIdeDeviceHost::firmwarePath(int controllerType) const
{
    return CommonHelper::firmwarePath(controllerType);
}

QFont BlockIdeDeviceHost::interfaceFont() const
{
    return CommonHelper::appFont();
}

void BlockIdeDeviceHost::showFirmwareUpdateTip()
{
    // Without a main window the request is dropped, not kept for later.
    if (sMainWindow)
        sMainWindow->showFirmwareUpdateTip();
}
