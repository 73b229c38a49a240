#pragma once
// What the windows need of the device link, build and update services. The device library
// implements it (LinkServices) and the program installs that implementation once at
// start-up; asking for the services before that ends the program, so a missing wiring shows
// at once instead of as a button that silently does nothing. Tests may install their own.

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace device {

class DeviceServices
{
public:
    virtual ~DeviceServices() = default;

    // Build and download ------------------------------------------------------------------
    // Builds the C program under the program name with the number of parallel tasks and
    // delivers it to the controller; runs modally and returns when the build dialog closes.
    // actionImage is the action editor's image (controller type 20 only, else empty).
    virtual void startDownload(const QString &programName, const QString &code, int taskCount,
                               const QByteArray &actionImage) = 0;
    // The action editor's image for a download (controller type 20).
    virtual QByteArray buildActionImage() = 0;
    // What the last buildActionImage cut or dropped to fit the controller, one line each.
    virtual QStringList actionImageReport() { return QStringList(); }
    // The build dialog in its firmware-upgrade mode: the firmware the application carries,
    // put onto the controller of the current type; runs modally.
    virtual void showBuildFirmwareUpgrade() {}

    // Serial port ---------------------------------------------------------------------------
    // Whether the serial port service still exists: it lives on the helper's worker thread,
    // which shut-down releases before the last windows go.
    virtual bool serialServiceAlive() = 0;
    virtual bool isSerialOpen() = 0;
    // Name and baud rate of the port the last open used.
    virtual QString openedPortName() = 0;
    virtual int openedBaudRate() = 0;
    virtual QStringList availablePorts() = 0;
    virtual bool openSerialPort(const QString &name, int baudRate, int timeoutMs) = 0;
    virtual void closeSerialPort() = 0;
    // Sends the controller's probe frame for the controller type and returns the reply, or
    // an empty array when none arrives within timeoutMs.
    virtual QByteArray probeController(int controllerType, int timeoutMs) = 0;

    // Communication channel -----------------------------------------------------------------
    virtual bool isChannelLinked() = 0;
    virtual void linkChannel() = 0;
    virtual void unlinkChannel() = 0;
    virtual QString tcpLocalAddress() = 0;
    virtual void setTcpHost(const QString &host) = 0;
    // 0 serial port, 1 Bluetooth, 2 TCP.
    virtual int channelKind() = 0;
    // Calls fn(linked) in receiver's thread whenever the channel reports a change.
    virtual QMetaObject::Connection watchLinkState(QObject *receiver, std::function<void(bool)> fn) = 0;

    // Bluetooth -------------------------------------------------------------------------------
    virtual bool isBluetoothOn() = 0;
    virtual bool isBluetoothConnected() = 0;
    // Shows the Bluetooth device dialog, where the user picks and connects a device.
    virtual void showBluetoothDialog() = 0;

    // Updates -----------------------------------------------------------------------------------
    // Shows the firmware upgrade dialog and starts the Bluetooth upgrade of the model.
    virtual void startFirmwareUpgrade(int controllerType, const QString &modelCode) = 0;
    // Shows the application update dialog and checks again, unless it is already visible.
    virtual void showAppUpgrade() = 0;

    // Build messages ------------------------------------------------------------------------------
    // One entry per compiler message of the last build about the program source "user_main.c":
    // the text after the first ':' of the line, so that a message with a place begins with its
    // 1-based line number and a ':'. Empty when the compiler said nothing about it.
    virtual QStringList compileErrors() { return QStringList(); }
};

// Where the action image comes from: the main window's action editor, installed by the
// window that owns it (the device link never includes an editor).
class ActionImageSource
{
public:
    virtual ~ActionImageSource() = default;
    virtual QByteArray buildActionImage() = 0;
    virtual QStringList actionImageReport() const = 0;
};
ActionImageSource *actionImageSource();
// Not owned; null uninstalls.
void installActionImageSource(ActionImageSource *source);

// The installed services; ends the program when none is installed.
DeviceServices &services();
bool servicesInstalled();
// Installs services for the rest of the run (not owned); null uninstalls.
void installServices(DeviceServices *services);

} // namespace device
