#pragma once
// What the device link needs of the program it runs in: the controller type the program works
// with, the thread its serial and TCP workers live on, the parent of its popups, the firmware
// the program carries and the font of its dialogs. Both IDEs use the device link, each with
// state of its own, so each installs its implementation once at start-up; asking before that
// ends the program, so a missing wiring shows at once instead of as a link that reads some
// other program's state. Tests install one for the controller type they drive.

#include <QFont>
#include <QString>

class QThread;
class QWidget;

namespace device {

class DeviceHost
{
public:
    virtual ~DeviceHost() = default;

    // The controller type the program works with (a row of ControllerModel). Read from the
    // worker threads as well.
    virtual int controllerType() const = 0;
    // The connected controller showed that it is of this type (its USB disk, its reply to
    // the type query): the link goes on with it. Not announced as a switch by the user.
    virtual void setControllerType(int type) = 0;
    // The controller on the link answered the firmware information request with its model code
    // and firmware version: the program keeps them as the connected controller's. Called on
    // the user-interface thread.
    virtual void setConnectedController(const QString &modelCode, const QString &firmwareVersion) = 0;

    // The running thread the serial port worker, the TCP channel and its transporter move to.
    // It stops at shut-down; from its finished signal on nothing is queued to it.
    virtual QThread *ioThread() const = 0;
    // Parent of message boxes and receiver of the link's events for the window (the main
    // window once it is shown); null when there is none yet.
    virtual QWidget *popupParent() const = 0;

    // The firmware file the program carries for a controller type.
    virtual QString firmwarePath(int controllerType) const = 0;
    // The font of the device dialogs' texts.
    virtual QFont interfaceFont() const = 0;
    // Newer firmware for the current controller was stored: the window shows its tip.
    virtual void showFirmwareUpdateTip() = 0;
};

// The installed host; ends the program when none is installed.
DeviceHost &host();
bool hostInstalled();
// Installs the host for the rest of the run (not owned); null uninstalls.
void installHost(DeviceHost *host);

} // namespace device
