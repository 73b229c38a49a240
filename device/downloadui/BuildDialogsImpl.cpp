/*
 * Each request runs its own buildDialog on the stack, parented to the host's popup window.
 */
#include "device/downloadui/BuildDialogsImpl.h"
#include "device/DeviceHost.h"
#include "device/downloadui/buildDialog.h"

namespace device::downloadui {

void BuildDialogsImpl::install()
{
    // Static, so the address handed over stays valid after install() returns.
    static BuildDialogsImpl dialogs;
    installBuildDialogs(&dialogs);
}

BuildDialogs::Outcome BuildDialogsImpl::download(const QString &programName, const QString &code, int taskCount,
                                                 const QByteArray &actionImage)
{
    buildDialog dialog(host().popupParent());
    // Must come before startDownload(), which runs the dialog and may deliver the program before
    // it returns.
    dialog.setActionImage(actionImage);
    dialog.startDownload(programName, code, taskCount);
    return {dialog.compileErrors(), dialog.buildSucceeded()};
}

void BuildDialogsImpl::firmwareUpgrade()
{
    buildDialog dialog(host().popupParent());
    dialog.showFirmwareUpgrade();
}

} // namespace device::downloadui
