#pragma once
// The binding of the Bluetooth LE bridge library (Airbridge): loads it at run time by file
// name, resolves its ten exports and turns each Bluetooth operation into one call, with a
// catch-all that turns an error raised inside the library into a warning. The library's four
// callbacks arrive on its own threads; each becomes a signal queued to this object's thread.
// Without the library every operation is a no-op and the link reports itself down.

#include "device/BluetoothBase.h"

class QLibrary;

class BluetoothWinRT : public BluetoothBase
{
    Q_OBJECT
public:
    // library: the file to bind; by default "Airbridge" in the program's folder, then on the
    // platform's library path.
    explicit BluetoothWinRT(const QString &library = QString());
    ~BluetoothWinRT() override;

    bool isLoaded() override;
    bool isBluetoothOn() override;
    void sendMessage(QByteArray data) override;
    void readResponse() override;
    // Returns at once; the attempt runs on this object's thread and reports connectStateChanged.
    void connectToDevice(QString devId) override;
    void disconnectDevice() override;
    bool isConnected() override;
    void startScan(int btType) override;
    void stopScan() override;

protected:
    bool event(QEvent *event) override;

private:
    void connectToDeviceInternal(const QString &devId);

    QLibrary *m_library = nullptr;
};
