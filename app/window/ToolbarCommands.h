#pragma once
// Toolbar commands that open windows or reach links of other parts of the IDE. Each is one
// function, so the part that brings the window or link in replaces only that function's body;
// until then a command tells the user that the feature is not available yet.

#include <QString>

class QWidget;
class TQToolBar;

namespace toolbarcommands {

// The controller firmware upgrade of the build dialog.
void runFirmwareUpgrade();
// The K210 vision module flashing dialog.
void runKFlashDialog();
// The internal tools dialog.
void runToolsDialog();
// The hardware debugger: made once as a window of owner, shown again on later calls.
void runDebugger(QWidget *owner);
// The controller settings dialog: a new modal dialog each time.
void runSettingsDialog();

// Whether the updater program lies in the application's directory.
bool updaterExists();

// Kind of the device channel: 0 serial port, 1 Bluetooth, 2 TCP.
int deviceChannelKind();
// Name of the serial port the link last opened.
QString openedSerialPortName();
// Connects the device channel's connectStateChanged(bool) to the toolbar's OnBleStateChanged.
void connectDeviceChannel(TQToolBar *toolbar);

// The box shown by a command whose feature is not built in.
void showNotAvailable(const QString &feature);

} // namespace toolbarcommands
