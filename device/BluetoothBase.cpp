/*
 * Keeps the facade in an atomic pointer, so threads can read it without a lock.
 */
#include "device/BluetoothBase.h"

#include <atomic>

namespace {
std::atomic<BluetoothBase *> sFacade{nullptr};
}

BluetoothBase *bluetoothFacade()
{
    return sFacade.load();
}

void setBluetoothFacade(BluetoothBase *facade)
{
    sFacade = facade;
}
