#pragma once
// TCP client link to the robot on port 20224. The channel and its socket live in the
// application's worker thread; the first link runs in the constructing thread, before the
// move. It reports connectStateChanged when the socket connects and when it goes down.

#include "device/CommChannel.h"

#include <QHostAddress>
#include <QString>
#include <atomic>

class QTcpSocket;

class CommChannelTCP : public CommChannel
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 20224;

    explicit CommChannelTCP(QObject *parent = nullptr);
    ~CommChannelTCP() override;

    // The host of later links (an address or a host name); empty: the machine's own address.
    static void setHostAddress(const QString &address);
    static QString hostAddress();
    // The machine's first IPv4 interface address that is not the loopback address.
    static QHostAddress localAddress();
    // The port links go to; tests move it off the fixed port so runs cannot collide.
    static void setPort(quint16 port);
    static quint16 port();

    void link() override;
    void unlink() override;
    bool isLinked() override;
    void send(QByteArray data) override;

public slots:
    void threadLink();
    void onConnected();
    void onDisconnected();
    void onReadyRead();

private:
    QTcpSocket *m_socket = nullptr;
    std::atomic<bool> m_connected{false};
};
