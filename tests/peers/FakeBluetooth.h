#pragma once
// A stand-in for the Bluetooth facade (no adapter here): lives on a thread of its own like
// the real one, records what is sent, answers a sent frame through `answer` and explicit
// reads from a queue of replies.

#include "device/BluetoothBase.h"

#include <QList>
#include <QMutex>
#include <functional>

class QThread;

class FakeBluetooth : public BluetoothBase
{
    Q_OBJECT
public:
    FakeBluetooth();
    ~FakeBluetooth() override;

    // Reply to every sent frame (none when unset).
    std::function<QByteArray(const QByteArray &)> answer;
    void queueReads(const QList<QByteArray> &replies);
    QList<QByteArray> sent() const;
    void setConnected(bool connected);

    bool isBluetoothOn() override { return true; }
    void sendMessage(QByteArray data) override;
    void readResponse() override;
    void connectToDevice(QString) override {}
    void disconnectDevice() override { setConnected(false); }
    bool isConnected() override;
    void startScan(int) override {}
    void stopScan() override {}

private:
    QThread *m_thread = nullptr;
    mutable QMutex m_lock;
    QList<QByteArray> m_sent;
    QList<QByteArray> m_reads;
    bool m_connected = false;
};
