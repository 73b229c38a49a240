#pragma once
// What the main window and the serial-port chooser need of the device link, build and update
// services: one hook per operation. Until the device subsystem fills them in, the hooks that
// would open a window tell the user that the feature is not available yet, and the link
// reports itself down. Tests put their own fakes here and restore the defaults afterwards.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace device {

struct DeviceServices {
    // Build and download -------------------------------------------------------------------
    // Builds the C program under the program name with the number of parallel tasks and
    // delivers it to the controller; runs modally and returns when the build dialog closes.
    // actionImage is the action editor's image (controller type 20 only, else empty).
    std::function<void(const QString &programName, const QString &code, int taskCount,
                       const QByteArray &actionImage)>
        startDownload;
    // The action editor's image for a download (controller type 20).
    std::function<QByteArray()> buildActionImage;

    // Serial port ----------------------------------------------------------------------------
    // Whether the serial port service still exists: it lives on the helper's worker thread,
    // which shut-down releases before the last windows go.
    std::function<bool()> serialServiceAlive;
    std::function<bool()> isSerialOpen;
    // Name and baud rate of the port the last successful open used (empty after a failure).
    std::function<QString()> openedPortName;
    std::function<int()> openedBaudRate;
    std::function<QStringList()> availablePorts;
    std::function<bool(const QString &name, int baudRate, int timeoutMs)> openSerialPort;
    std::function<void()> closeSerialPort;
    // Sends the controller's probe frame for the controller type and returns the reply, or
    // an empty array when none arrives within timeoutMs.
    std::function<QByteArray(int controllerType, int timeoutMs)> probeController;

    // Communication channel (the TCP setting) ----------------------------------------------
    std::function<bool()> isChannelLinked;
    std::function<void()> linkChannel;
    std::function<void()> unlinkChannel;
    std::function<QString()> tcpLocalAddress;
    std::function<void(const QString &host)> setTcpHost;

    // Bluetooth ------------------------------------------------------------------------------
    std::function<bool()> isBluetoothOn;
    std::function<bool()> isBluetoothConnected;
    // Shows the Bluetooth device dialog, where the user picks and connects a device.
    std::function<void()> showBluetoothDialog;

    // Updates and tools ------------------------------------------------------------------------
    // Shows the firmware upgrade dialog and starts the Bluetooth upgrade of the model.
    std::function<void(int controllerType, const QString &modelCode)> startFirmwareUpgrade;
    // Shows the application update dialog and checks again, unless it is already visible.
    std::function<void()> showAppUpgrade;
    std::function<void()> showToolsDialog;
};

// The process-wide hooks.
DeviceServices &services();
// Puts every hook back to its default.
void resetServices();

} // namespace device
