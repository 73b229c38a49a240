/*
 * Carries out toolbar commands by passing them to the device services, the update windows or a
 * dialog, so TQToolBar.cpp includes none of their headers. Calls run from the toolbar into these
 * functions, except for the link state, which connectDeviceChannel sends back to it.
 */
#include "app/window/ToolbarCommands.h"
#include "app/window/MainWindowBase.h"
#include "app/window/TQToolBar.h"
#include "common/widgets/NotAvailable.h"
#include "device/ChannelService.h"
#include "device/DownloadService.h"
#include "device/SerialLinkService.h"
#include "device/UpdateWindows.h"
#include "device/update/Hotfix.h"
#include "panels/ToolsDialog.h"
#include "app/core/TRText.h"
#include "panels/SettingsDialog.h"
#include "panels/SimulatorDialog.h"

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
    device::downloadService().showBuildFirmwareUpgrade();
}

void runKFlashDialog()
{
    // The pointer is null when no update windows are installed; the user then gets the
    // not-available box.
    if (device::UpdateWindows *windows = device::updateWindows()) {
        windows->runKFlashDialog();
        return;
    }
    showNotAvailable(QCoreApplication::translate("TQToolBar", "AI视觉模组")
                     + QCoreApplication::translate("TQToolBar", "升级"));
}

void runToolsDialog()
{
    ToolsDialog dialog(nullptr);
    dialog.exec();
}

void runDebugger(QWidget *owner)
{
    // Looks only among the owner's direct children, so the owner keeps the single debugger and
    // destroys it with itself.
    auto *debugger = owner->findChild<SimulatorDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!debugger)
        debugger = new SimulatorDialog(owner);
    debugger->show();
    debugger->raise();
    debugger->activateWindow();
}

void runSettingsDialog()
{
    SettingsDialog dialog;
    dialog.exec();
}

bool updaterExists()
{
    return update::Hotfix::updaterExists();
}

int deviceChannelKind()
{
    return device::channelService().channelKind();
}

QString openedSerialPortName()
{
    return device::serialLinkService().openedPortName();
}

void connectDeviceChannel(TQToolBar *toolbar)
{
    // The callback holds a bare pointer and must not run once the toolbar is gone.
    device::channelService().watchLinkState(toolbar, [toolbar](bool state) { toolbar->OnBleStateChanged(state); });
}

} // namespace toolbarcommands
