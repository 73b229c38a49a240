/*
 * Keeps one atomic process-wide pointer, null until something is installed, without owning it.
 */
#include "device/BluetoothUi.h"

#include <atomic>

namespace device {

namespace {
std::atomic<BluetoothUi *> sUi{nullptr};
}

BluetoothUi *bluetoothUi()
{
    return sUi.load();
}

void installBluetoothUi(BluetoothUi *ui)
{
    sUi = ui;
}

} // namespace device
