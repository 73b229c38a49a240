#pragma once
// The program's update windows: one update dialog and one firmware upgrade dialog per main
// window, made on first use.

#include "device/UpdateWindows.h"

#include <QPointer>

class FWUpgradeDialog;
class UpgradeDialog;

namespace updateui {

class UpdateWindowsImpl : public device::UpdateWindows
{
public:
    static UpdateWindowsImpl &instance();
    // Installs the program's update windows; start-up calls this with the device services.
    static void install();

    void startChecks(QWidget *mainWindow) override;
    void checkAllFirmware() override;
    void showAppUpgrade() override;
    void startFirmwareUpgrade(int mode, const QString &model) override;
    void runKFlashDialog() override;

    UpgradeDialog *upgradeDialog() const;
    FWUpgradeDialog *firmwareDialog() const;

private:
    QPointer<QWidget> m_mainWindow;
    QPointer<UpgradeDialog> m_upgrade;
    QPointer<FWUpgradeDialog> m_firmware;
};

} // namespace updateui
