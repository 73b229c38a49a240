#include "device/CommChannelTCP.h"
#include "device/DeviceHost.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QThread>
#include <mutex>

namespace {
constexpr int kLinkWaitMs = 3000;
constexpr int kUnlinkWaitMs = 1000;
constexpr int kConnectWaitMs = 30000;
constexpr int kPollMs = 10;

std::mutex sHostLock;
QString sHost;
std::atomic<quint16> sPort{CommChannelTCP::kPort};

// Polls a flag in 10 ms steps until it has the wanted value or the time is up.
void waitForFlag(const std::atomic<bool> &flag, bool wanted, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (flag.load() != wanted && clock.elapsed() < ms)
        QThread::msleep(kPollMs);
}
} // namespace

CommChannelTCP::CommChannelTCP(QObject *parent) : CommChannel(parent)
{
    qDebug() << "__thiscall CommChannelTCP::CommChannelTCP(class QObject *)" << QThread::currentThread();
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &CommChannelTCP::onReadyRead);
    connect(m_socket, &QTcpSocket::connected, this, &CommChannelTCP::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &CommChannelTCP::onDisconnected);
    link();
    moveToThread(device::host().ioThread());
}

CommChannelTCP::~CommChannelTCP()
{
    m_socket->disconnectFromHost();
    m_socket->close();
}

void CommChannelTCP::setHostAddress(const QString &address)
{
    std::lock_guard<std::mutex> lock(sHostLock);
    sHost = address.trimmed();
}

QString CommChannelTCP::hostAddress()
{
    std::lock_guard<std::mutex> lock(sHostLock);
    return sHost;
}

QHostAddress CommChannelTCP::localAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            return address;
    }
    return QHostAddress();
}

void CommChannelTCP::setPort(quint16 port)
{
    sPort = port;
}

quint16 CommChannelTCP::port()
{
    return sPort.load();
}

void CommChannelTCP::link()
{
    qDebug() << "void __thiscall CommChannelTCP::link(void)" << QThread::currentThread();
    if (thread() == QThread::currentThread()) {
        threadLink();
        return;
    }
    m_connected = false;
    QMetaObject::invokeMethod(this, "threadLink", Qt::QueuedConnection);
    waitForFlag(m_connected, true, kLinkWaitMs);
}

void CommChannelTCP::threadLink()
{
    QString host = hostAddress();
    if (host.isEmpty()) {
        const QHostAddress local = localAddress();
        if (local.isNull())
            return;
        host = local.toString();
    }
    // A new link replaces the old one (the host may have changed).
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_connected = false;
    m_socket->connectToHost(host, port(), QIODevice::ReadWrite);
    m_socket->waitForConnected(kConnectWaitMs);
    qDebug() << "void __thiscall CommChannelTCP::threadLink(void)" << "TCP:" << host << port();
}

void CommChannelTCP::unlink()
{
    if (thread() == QThread::currentThread()) {
        m_socket->disconnectFromHost();
        return;
    }
    QMetaObject::invokeMethod(m_socket, [this] { m_socket->disconnectFromHost(); }, Qt::QueuedConnection);
    waitForFlag(m_connected, false, kUnlinkWaitMs);
}

bool CommChannelTCP::isLinked()
{
    return m_connected.load();
}

void CommChannelTCP::send(QByteArray data)
{
    // The socket may only be used in its own thread.
    if (thread() == QThread::currentThread()) {
        m_socket->write(data);
        return;
    }
    QMetaObject::invokeMethod(m_socket, [this, data] { m_socket->write(data); }, Qt::QueuedConnection);
}

void CommChannelTCP::onConnected()
{
    m_connected = true;
    qDebug() << "void __thiscall CommChannelTCP::onConnected(void)" << " socket connected";
    emit connectStateChanged(true);
}

void CommChannelTCP::onDisconnected()
{
    m_connected = false;
    qDebug() << "void __thiscall CommChannelTCP::onDisconnected(void)" << " socket disconnected";
    // The link shows as down and a running script stops: the robot went away.
    emit connectStateChanged(false);
}

void CommChannelTCP::onReadyRead()
{
    const QByteArray data = m_socket->readAll();
    if (!data.isEmpty())
        emit received(data);
}
