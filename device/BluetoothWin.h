#pragma once
// A second Bluetooth transport that lists the Bluetooth LE devices the system already knows
// (paired) instead of scanning. The facade always uses the bridge binding; nothing in the
// program selects this one. On Linux the paired devices come from BlueZ over D-Bus.

#include "device/BluetoothBase.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>

namespace btle {

struct Device {
    QString path;         // BlueZ's object path of the device
    QString name;         // the friendly name (BlueZ's alias)
    QByteArray address;   // 6 bytes, least significant first, then 2 zero bytes
};

// The paired Bluetooth LE devices in BlueZ's order; on failure error holds the reason and the
// devices found before it stay in the list.
QList<QSharedPointer<Device>> pairedLeDevices(QString *error);

// "%02X%02X%02X%02X%02X%02X" of the address, most significant byte first.
QString deviceId(const Device &device);

} // namespace btle

class BluetoothWin : public BluetoothBase
{
    Q_OBJECT
public:
    explicit BluetoothWin(QObject *parent = nullptr);

    bool isBluetoothOn() override { return true; }
    void sendMessage(QByteArray) override {}
    void readResponse() override {}
    void connectToDevice(QString) override {}
    void disconnectDevice() override {}
    bool isConnected() override { return false; }
    // Lists the paired devices once, as discoveries with the signal value 0.
    void startScan(int btType) override;
    void stopScan() override {}

    QMap<QString, QSharedPointer<btle::Device>> devices() const { return m_devices; }

public slots:
    void onScanTimeout();

private:
    QMap<QString, QSharedPointer<btle::Device>> m_devices;
};
