#pragma once
// The process-wide Bluetooth facade: forwards every operation to the bridge binding and adds
// the names of discovered devices, a time-out on each connection attempt, the id of the device
// last asked for and the firmware-upgrade announcement of a connected device. It lives on a
// thread of its own named "Bluetooth"; its operations run on the caller's thread.
// create() installs it as the device link's facade (bluetoothFacade()); release() removes it.
// The bridge library is bound by create(), or by loadBridge() when create() is asked to leave
// it for later: until then the facade reports the link down and the bridge not loaded.

#include "device/BluetoothBase.h"

#include <QMap>
#include <QMutex>
#include <atomic>

class QThread;
class QTimer;

class BluetoothInstance : public BluetoothBase
{
    Q_OBJECT
public:
    enum class Bridge { Now, Later };
    static void create(Bridge bridge = Bridge::Now);
    // Binds the facade to the bridge library; once, and only after create().
    static void loadBridge();
    static void release();
    // Null before create() and after release().
    static BluetoothInstance *instance();

    bool isLoaded() override;
    bool isBluetoothOn() override;
    void sendMessage(QByteArray data) override;
    void readResponse() override;
    void connectToDevice(QString devId) override;
    void disconnectDevice() override;
    bool isConnected() override;
    void startScan(int btType) override;
    void stopScan() override;

    // The last id given to connectToDevice; kept after a disconnect, empty when none was asked for.
    QString currentDeviceId() const;

    // Connection time-outs by scan type.
    static constexpr int kScanTypeOneTimeoutMs = 2000;
    static constexpr int kConnectTimeoutMs = 4000;

signals:
    // The connected device presents itself as a firmware-upgrade service of this device type.
    void serviceOTAStateChanged(QString p_deviceType);

public slots:
    void onConnectStateChanged(bool p_state);
    void onConnectingTimeout();
    void onDiscoveryDevice(QString p_devId, QString p_name, int p_rssi);

private:
    BluetoothInstance();
    ~BluetoothInstance() override;
    static void bindBridge(BluetoothInstance *instance);
    void checkServiceName();

    // Set once by the thread that binds the bridge; read by any caller.
    std::atomic<BluetoothBase *> m_impl{nullptr};
    mutable QMutex m_idLock;
    QString m_currentDeviceId;
    QThread *m_thread = nullptr;
    QTimer *m_connectingTimer = nullptr;
    QMap<QString, QString> m_deviceNames; // Bluetooth thread only
    std::atomic<int> m_scanType{0};
};
