#pragma once
// Bluetooth as the windows see it: whether it is on and connected, and the device dialog.

#include "device/ServiceSlot.h"

namespace device {

class BluetoothService
{
public:
    static constexpr const char *kName = "Bluetooth";
    virtual ~BluetoothService() = default;

    virtual bool isBluetoothOn() = 0;
    virtual bool isBluetoothConnected() = 0;
    // Shows the Bluetooth device dialog, where the user picks and connects a device.
    virtual void showBluetoothDialog() = 0;

    static BluetoothService *installed() { return ServiceSlot<BluetoothService>::installed(); }
    static BluetoothService *install(BluetoothService *service)
    {
        return ServiceSlot<BluetoothService>::install(service);
    }
};

// The installed one; ends the program when start-up installed none.
inline BluetoothService &bluetoothService()
{
    return ServiceSlot<BluetoothService>::get();
}

} // namespace device
