#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/DeviceHost.h"
#include "device/LinkServices.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <mutex>

namespace {
constexpr int kLinkWaitMs = 3000;
constexpr int kUnlinkWaitMs = 1000;
constexpr int kConnectWaitMs = 30000;
constexpr int kPollMs = 10;

std::mutex sHostLock;
QString sHost;
std::atomic<quint16> sPort{CommChannelTCP::kPort};

// Polls in 10 ms steps until done() holds or the time is up.
template <typename Done> void waitUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QThread::msleep(kPollMs);
}
} // namespace

CommChannelTCP::CommChannelTCP(QObject *parent) : CommChannel(parent)
{
    qDebug() << "__thiscall CommChannelTCP::CommChannelTCP(class QObject *)" << QThread::currentThread();
    m_socket = new QTcpSocket(this);
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    connect(m_socket, &QTcpSocket::readyRead, this, &CommChannelTCP::onReadyRead);
    connect(m_socket, &QTcpSocket::connected, this, &CommChannelTCP::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &CommChannelTCP::onDisconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &CommChannelTCP::onSocketError);
    connect(m_connectTimer, &QTimer::timeout, this, &CommChannelTCP::onConnectTimeout);
    moveToThread(device::host().ioThread());
    // The first link goes out from the worker thread and nobody waits for it: a host that
    // does not answer must not hold up the window's start.
    QMetaObject::invokeMethod(this, "threadLink", Qt::QueuedConnection);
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
    m_linked = false;
    m_attemptOver = false;
    QMetaObject::invokeMethod(this, "threadLink", Qt::QueuedConnection);
    // A refused or failed connect ends the wait at once; only a silent peer takes the time.
    waitUntil([this] { return m_linked.load() || m_attemptOver.load(); }, kLinkWaitMs);
}

void CommChannelTCP::threadLink()
{
    QString host = hostAddress();
    if (host.isEmpty()) {
        const QHostAddress local = localAddress();
        if (local.isNull()) {
            m_attemptOver = true;
            return;
        }
        host = local.toString();
    }
    // A new link replaces the old one (the host may have changed).
    m_connectTimer->stop();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_linked = false;
    m_attemptOver = false;
    m_answer.clear();
    m_connectTimer->start(kConnectWaitMs);
    m_socket->connectToHost(host, port(), QIODevice::ReadWrite);
    qDebug() << "void __thiscall CommChannelTCP::threadLink(void)" << "TCP:" << host << port();
}

void CommChannelTCP::unlink()
{
    const auto down = [this] {
        m_connectTimer->stop();
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->disconnectFromHost();
        else
            m_socket->abort();
        m_linked = false;
    };
    if (thread() == QThread::currentThread()) {
        down();
        return;
    }
    QMetaObject::invokeMethod(m_socket, down, Qt::QueuedConnection);
    waitUntil([this] { return !m_linked.load(); }, kUnlinkWaitMs);
}

bool CommChannelTCP::isLinked()
{
    return m_linked.load();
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
    m_connectTimer->stop();
    qDebug() << "void __thiscall CommChannelTCP::onConnected(void)" << " socket connected";
    // Anything may listen on the port; only a robot answers its probe.
    m_socket->write(device::LinkServices::probeFrame(device::host().controllerType()));
}

void CommChannelTCP::onDisconnected()
{
    m_linked = false;
    m_attemptOver = true;
    m_answer.clear();
    qDebug() << "void __thiscall CommChannelTCP::onDisconnected(void)" << " socket disconnected";
    // The link shows as down and a running script stops: the robot went away.
    emit connectStateChanged(false);
}

void CommChannelTCP::onSocketError()
{
    m_connectTimer->stop();
    m_attemptOver = true;
    qWarning() << "CommChannelTCP: no link to" << m_socket->peerName() << port() << m_socket->errorString();
}

void CommChannelTCP::onConnectTimeout()
{
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        return;
    qWarning() << "CommChannelTCP: connect timed out" << m_socket->peerName() << port();
    m_socket->abort();
    m_attemptOver = true;
}

void CommChannelTCP::onReadyRead()
{
    const QByteArray data = m_socket->readAll();
    if (data.isEmpty())
        return;
    if (m_linked.load()) {
        emit received(data);
        return;
    }
    // The answer to the link's own probe goes to nobody else. Every robot frame starts with
    // the header; bytes that do not are no robot's.
    m_answer += data;
    if (m_answer.size() < 2)
        return;
    if (!hasFrameHeader(m_answer)) {
        qWarning() << "CommChannelTCP: the peer's answer is no robot frame" << m_answer.left(32).toHex();
        m_answer.clear();
        return;
    }
    m_answer.clear();
    m_linked = true;
    qDebug() << "CommChannelTCP: the robot answered";
    emit connectStateChanged(true);
}
