#pragma once
// The window side of Bluetooth that the device services open: the connection dialog, made by
// the main window. Until one is installed, the services only log that there is none.

namespace device {

class BluetoothUi
{
public:
    virtual ~BluetoothUi() = default;
    // Shows the dialog in which the user picks and connects a robot.
    virtual void showBluetoothDialog() = 0;
};

BluetoothUi *bluetoothUi();
// Installs ui for the rest of the run (not owned); null uninstalls.
void installBluetoothUi(BluetoothUi *ui);

} // namespace device
