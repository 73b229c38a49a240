#pragma once
// The abstract Bluetooth LE transport. The channel and the transporters reach the one
// process-wide facade through bluetoothFacade(); until a facade is installed every
// Bluetooth operation is a no-op and the link reports itself down.

#include <QByteArray>
#include <QObject>
#include <QString>

class BluetoothBase : public QObject
{
    Q_OBJECT
public:
    explicit BluetoothBase(QObject *parent = nullptr) : QObject(parent) {}

    virtual bool isLoaded() { return true; }
    virtual bool isBluetoothOn() = 0;
    virtual void sendMessage(QByteArray data) = 0;
    // Asks the device for its reply characteristic; the value arrives through received.
    virtual void readResponse() = 0;
    virtual void connectToDevice(QString devId) = 0;
    virtual void disconnectDevice() = 0;
    virtual bool isConnected() = 0;
    virtual void startScan(int btType) = 0;
    virtual void stopScan() = 0;

signals:
    void discoveryDevice(QString p_devId, QString p_name, int p_rssi);
    void received(QByteArray data);
    void connectStateChanged(bool p_state);
    void otaProgress(int p_progress);
    void otaFinished(int p_errorId);
};

// The installed facade, or null. Install it at start-up, before the first channel or
// transporter is made: they connect to its signals when they are built.
BluetoothBase *bluetoothFacade();
void setBluetoothFacade(BluetoothBase *facade);
