#pragma once
// TCP client link to the robot on port 20224. The channel and its socket live in the
// application's worker thread, which also serves the serial port, so nothing there waits on
// the network. An open socket is no robot: the link is up only once the robot has answered
// the probe sent on connect. It reports connectStateChanged when the robot answers and when
// the socket goes down.

#include "device/CommChannel.h"

#include <QHostAddress>
#include <QString>
#include <atomic>

class QTcpSocket;
class QTimer;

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

    // From another thread: waits up to 3 s for the robot's answer, less when the connect fails.
    void link() override;
    void unlink() override;
    // The socket is connected and the robot answered the probe.
    bool isLinked() override;
    void send(QByteArray data) override;

public slots:
    void threadLink();
    void onConnected();
    void onDisconnected();
    void onReadyRead();

private:
    void onSocketError();
    void onConnectTimeout();

    QTcpSocket *m_socket = nullptr;
    QTimer *m_connectTimer = nullptr;
    // What came before the robot's answer was complete.
    QByteArray m_answer;
    std::atomic<bool> m_linked{false};
    // The last link attempt failed for good (refused, timed out, closed by the peer).
    std::atomic<bool> m_attemptOver{false};
};
