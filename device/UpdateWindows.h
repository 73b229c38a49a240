#pragma once
// The update windows: the update dialog, the firmware upgrade dialog and the K210 flashing
// dialog. They are widgets and live in a library of their own, which installs itself at
// start-up; the device services and the main window reach them through this interface.

class QString;
class QWidget;

namespace device {

class UpdateWindows
{
public:
    virtual ~UpdateWindows() = default;
    // Makes the one update dialog (parent: the main window) and runs its first check.
    virtual void startChecks(QWidget *mainWindow) = 0;
    // The firmware part of the check again (a build detected another controller type).
    virtual void checkAllFirmware() = 0;
    // Shows the update dialog and checks again, unless it is visible already.
    virtual void showAppUpgrade() = 0;
    // Shows the firmware upgrade dialog over the screen for the model.
    virtual void startFirmwareUpgrade(int mode, const QString &model) = 0;
    // Runs the K210 flashing dialog modally.
    virtual void runKFlashDialog() = 0;
};

// The installed update windows, or null when the program has none.
UpdateWindows *updateWindows();
void installUpdateWindows(UpdateWindows *windows);

} // namespace device
