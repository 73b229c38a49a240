/*
 * Passes requests for update windows on to the dialogs that serve them. The dialogs are held by
 * QPointer, which becomes null when the parent window destroys them, so a later request can build
 * a new one. startChecks has to come first for the application update: until then checkAllFirmware
 * and showAppUpgrade do nothing.
 */
#include "device/updateui/UpdateWindowsImpl.h"
#include "common/WindowRequests.h"
#include "device/DeviceHost.h"
#include "device/updateui/FWUpgradeDialog.h"
#include "device/updateui/KFlashDialog.h"
#include "device/updateui/UpgradeDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace updateui {

UpdateWindowsImpl &UpdateWindowsImpl::instance()
{
    static UpdateWindowsImpl windows;
    return windows;
}

void UpdateWindowsImpl::install()
{
    device::installUpdateWindows(&instance());
}

UpgradeDialog *UpdateWindowsImpl::upgradeDialog() const
{
    return m_upgrade;
}

FWUpgradeDialog *UpdateWindowsImpl::firmwareDialog() const
{
    return m_firmware;
}

void UpdateWindowsImpl::startChecks(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    if (!m_upgrade || m_upgrade->parentWidget() != mainWindow)
        m_upgrade = new UpgradeDialog(mainWindow);
    // Set before the check starts, and again after the dialog has been replaced, so the current
    // hotfix belongs to the living dialog.
    update::Hotfix::setCurrent(m_upgrade->hotfix());
    m_upgrade->startCheck();
    UpgradeDialog::deleteInstallerOnce();
}

void UpdateWindowsImpl::checkAllFirmware()
{
    if (m_upgrade)
        m_upgrade->checkAllFirmware();
}

void UpdateWindowsImpl::showAppUpgrade()
{
    if (!m_upgrade || !m_upgrade->isHidden())
        return;
    m_upgrade->show();
    m_upgrade->startCheck();
}

void UpdateWindowsImpl::startFirmwareUpgrade(int mode, const QString &model)
{
    QWidget *parent = m_mainWindow ? m_mainWindow.data() : device::host().popupParent();
    if (!m_firmware)
        m_firmware = new FWUpgradeDialog(parent);
    // Covers the whole primary screen, which lets the dialog notice presses beside its panel.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_firmware->setGeometry(QRect(QPoint(0, 0), screen->geometry().size()));
    m_firmware->show();
    m_firmware->startUpgrade(mode, model);
}

void UpdateWindowsImpl::runKFlashDialog()
{
    KFlashDialog dialog(m_mainWindow ? m_mainWindow.data() : device::host().popupParent());
    dialog.exec();
}

} // namespace updateui
