/*
 * Acts as a robot controller over TCP or a serial port. Bytes from the link are gathered in
 * onBytes, cut into frames and passed to handle, which records each one, picks a rule and sends
 * the answer now, later, twice or in halves. The link, server and timers live on the peer's
 * thread, and public calls that touch them go through runOnPeer. Rules, frames and counters are
 * guarded by m_lock instead, so a test can set and read them from its own thread.
 */
#include "RobotPeer.h"
#include "device/DeviceFrames.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <cstring>

namespace {
const QByteArray kGarbage = QByteArray::fromHex("deadbeef0102");

bool isControllerFrame(const QByteArray &b)
{
    return b.size() >= kFrameSize && b.at(0) == kFrameHeader0 && b.at(1) == kFrameHeader1
           && quint8(b.at(kFrameChecksumByte)) == frameChecksum(b.left(kFrameSize));
}
} // namespace

// Puts the value into the body low byte first: 1000 becomes E8 03 00 00, and -1 four times FF.
PeerRule PeerRule::reading32(qint32 value)
{
    PeerRule rule;
    rule.kind = Reading;
    for (int i = 0; i < 4; ++i)
        rule.body.append(char((quint32(value) >> (8 * i)) & 0xFF));
    return rule;
}

// Sends the float's bit pattern, not its rounded value: 1.0 is 0x3F800000 and goes out as 00 00 80
// 3F.
PeerRule PeerRule::readingFloat(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return reading32(qint32(bits));
}

RobotPeer::RobotPeer()
{
    m_clock.start();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("robotPeer"));
    m_thread->start();
    moveToThread(m_thread);
}

RobotPeer::~RobotPeer()
{
    // Sockets and ports must be deleted on the thread they live on. Moving the object away must
    // also happen there, since moveToThread works only from the object's current thread.
    runOnPeer([this] {
        delete m_link;
        m_link = nullptr;
        delete m_server;
        m_server = nullptr;
        moveToThread(QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr);
        return true;
    });
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool RobotPeer::runOnPeer(std::function<bool()> fn)
{
    // A blocking queued call to one's own thread would deadlock, so fn runs directly there. From
    // elsewhere the caller waits, which keeps the captured references valid.
    if (QThread::currentThread() == thread())
        return fn();
    bool result = false;
    QMetaObject::invokeMethod(this, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
    return result;
}

bool RobotPeer::listenTcp(quint16 port)
{
    return runOnPeer([this, port] {
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, port))
            return false;
        // Port 0 makes the system choose a free port, so the real number is read back.
        m_tcpPort = m_server->serverPort();
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server->nextPendingConnection();
            if (!socket)
                return;
            // A new client replaces the old one, and a half-received frame of the old one must not
            // be joined to the new one's bytes.
            delete m_link;
            m_link = socket;
            m_pending.clear();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onBytes(socket->readAll()); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The check keeps a replaced socket from clearing the link that followed it.
                if (m_link == socket)
                    m_link = nullptr;
                socket->deleteLater();
            });
        });
        return true;
    });
}

bool RobotPeer::openPty(const QString &path, int baudRate)
{
    return runOnPeer([this, path, baudRate] {
        auto *port = new QSerialPort(path, this);
        port->setBaudRate(baudRate);
        // Opened before the old link is deleted, so a failure leaves that link in place.
        if (!port->open(QIODevice::ReadWrite)) {
            delete port;
            return false;
        }
        delete m_link;
        m_link = port;
        connect(port, &QSerialPort::readyRead, this, [this, port] { onBytes(port->readAll()); });
        return true;
    });
}

void RobotPeer::vanish()
{
    runOnPeer([this] {
        if (auto *socket = qobject_cast<QAbstractSocket *>(m_link))
            socket->abort();
        // abort can emit disconnected at once, and the handler from listenTcp then clears m_link;
        // the delete gets null and deleteLater frees the socket.
        delete m_link;
        m_link = nullptr;
        delete m_server;
        m_server = nullptr;
        return true;
    });
}

bool RobotPeer::hasClient() const
{
    // m_link is not covered by m_lock, so it is read on the peer's thread.
    return const_cast<RobotPeer *>(this)->runOnPeer([this] { return m_link != nullptr; });
}

void RobotPeer::setRule(quint8 command, const PeerRule &rule)
{
    QMutexLocker lock(&m_lock);
    m_rules.insert(command, rule);
    // Restarts the count for ignoreFirst. Bit 16 keeps whole-command keys apart from sub-command
    // keys: command 0x12 counts under 0x10012, with sub-command 5 under 0x1205.
    m_ignored.remove(0x10000u | command);
}

void RobotPeer::setRule(quint8 command, quint8 subCommand, const PeerRule &rule)
{
    QMutexLocker lock(&m_lock);
    m_subRules.insert(quint16(command << 8 | subCommand), rule);
    m_ignored.remove(quint16(command << 8 | subCommand));
}

void RobotPeer::clearRules()
{
    QMutexLocker lock(&m_lock);
    m_rules.clear();
    m_subRules.clear();
    m_ignored.clear();
    m_default = PeerRule();
}

void RobotPeer::setDefaultRule(const PeerRule &rule)
{
    QMutexLocker lock(&m_lock);
    m_default = rule;
}

QList<PeerFrame> RobotPeer::frames() const
{
    QMutexLocker lock(&m_lock);
    return m_frames;
}

int RobotPeer::repliesSent() const
{
    QMutexLocker lock(&m_lock);
    return m_replies;
}

// Rules and the counts of ignored frames stay, so a rule already past its ignoreFirst goes on
// answering.
void RobotPeer::clear()
{
    QMutexLocker lock(&m_lock);
    m_frames.clear();
    m_replies = 0;
}

bool RobotPeer::waitForFrames(int n, int ms) const
{
    QElapsedTimer clock;
    clock.start();
    while (frames().size() < n) {
        if (clock.elapsed() > ms)
            return false;
        // Events are processed while polling, so code under test on this thread can still send.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

bool RobotPeer::waitForReplies(int n, int ms) const
{
    QElapsedTimer clock;
    clock.start();
    while (repliesSent() < n) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// Cuts one frame off m_pending per pass and returns when more bytes are needed, so frames may
// arrive in pieces or several at once.
void RobotPeer::onBytes(const QByteArray &data)
{
    m_pending += data;
    while (!m_pending.isEmpty()) {
        PeerFrame frame;
        frame.atMs = m_clock.elapsed();
        if (m_pending.at(0) == kFrameHeader0 && (m_pending.size() < 2 || m_pending.at(1) == kFrameHeader1)) {
            if (m_pending.size() < 3)
                return;
            // Two header bytes, the length byte and the closing newline make the 4: a length of 3
            // gives 7 bytes, the shortest accepted.
            const int payloadLength = quint8(m_pending.at(2)) + 4;
            // Tested first, because in this kind of frame byte 2 is the command and not a length;
            // the checksum decides.
            if (isControllerFrame(m_pending)) {
                frame.kind = PeerFrame::Controller;
                frame.bytes = m_pending.left(kFrameSize);
                frame.command = quint8(frame.bytes.at(2));
                frame.sequence = quint8(frame.bytes.at(kFrameSequenceByte));
            } else if (m_pending.size() >= payloadLength && payloadLength >= 7
                       && m_pending.at(payloadLength - 1) == '\n') {
                frame.kind = PeerFrame::Payload;
                frame.bytes = m_pending.left(payloadLength);
                frame.command = quint8(frame.bytes.at(5));
            } else if (m_pending.size() < qMax(kFrameSize, payloadLength)) {
                // Either kind is still possible until the longer of the two sizes has arrived.
                return; // wait for the rest
            } else {
                // Giving up a single byte lets the next pass find a frame that begins inside these
                // bytes.
                frame.bytes = m_pending.left(1); // no frame starts here
            }
        } else {
            // Bytes outside a frame (servo-bus frames, noise) are kept as they came.
            const int next = m_pending.indexOf(kFrameHeader0, 1);
            frame.bytes = next < 0 ? m_pending : m_pending.left(next);
        }
        m_pending.remove(0, frame.bytes.size());
        handle(frame);
    }
}

QByteArray RobotPeer::replyTo(const PeerFrame &request, const PeerRule &rule)
{
    if (rule.kind == PeerRule::Garbage)
        return kGarbage;
    if (rule.kind == PeerRule::Reading) {
        QByteArray reply;
        reply.append(kFrameHeader0);
        reply.append(kFrameHeader1);
        reply.append(char(rule.body.size()));
        reply.append(rule.body);
        reply.append('\n');
        return reply;
    }
    if (request.kind == PeerFrame::Payload) {
        const QByteArray &r = request.bytes;
        return buildPayloadFrame(quint8(r.at(4)), quint8(r.at(5)), rule.body, quint8(r.at(3)));
    }
    QByteArray reply = newControllerFrame(request.command);
    // Body bytes 0 to 14 go to bytes 3 to 17; the limit on both counts keeps the frame's length.
    reply.replace(3, qMin(rule.body.size(), 15), rule.body.left(15));
    reply.resize(kFrameSize);
    // A body of 16 bytes fills byte 18 too (the servo values reply has data there).
    reply[kFrameSequenceByte] = rule.body.size() > 15 ? rule.body.at(15) : char(request.sequence);
    finalizeFrame(reply, false);
    return reply;
}

void RobotPeer::handle(const PeerFrame &frame)
{
    PeerRule rule;
    {
        QMutexLocker lock(&m_lock);
        // Recorded before any rule applies, so ignored and unanswered frames show up in frames()
        // too.
        m_frames.append(frame);
        const quint16 sub = frame.kind == PeerFrame::Controller ? quint16(frame.command << 8 | quint8(frame.bytes.at(3))) : 0;
        quint32 key = 0x10000u | frame.command;
        if (frame.kind == PeerFrame::Controller && m_subRules.contains(sub)) {
            rule = m_subRules.value(sub);
            key = sub;
        } else {
            rule = m_rules.value(frame.command, m_default);
        }
        // With ignoreFirst at 2 the counts 0 and 1 are skipped and the third frame is answered.
        if (frame.kind != PeerFrame::Raw && m_ignored.value(key) < rule.ignoreFirst) {
            ++m_ignored[key];
            return;
        }
    }
    // The lock is released by now, which sendNow needs because it takes m_lock itself.
    if (frame.kind == PeerFrame::Raw || rule.kind == PeerRule::Silent)
        return;
    const QByteArray reply = replyTo(frame, rule);
    switch (rule.kind) {
    case PeerRule::Late:
        QTimer::singleShot(rule.delayMs, this, [this, reply] { sendNow(reply); });
        break;
    case PeerRule::Twice:
        sendNow(reply);
        QTimer::singleShot(rule.delayMs, this, [this, reply] { sendNow(reply); });
        break;
    case PeerRule::Split: {
        const int half = reply.size() / 2;
        // Not counted, so both halves make one reply; 7 bytes go out as 3 and then 4.
        sendNow(reply.left(half), false);
        QTimer::singleShot(rule.delayMs, this, [this, reply, half] { sendNow(reply.mid(half)); });
        break;
    }
    default:
        sendNow(reply);
        break;
    }
}

void RobotPeer::sendNow(const QByteArray &bytes, bool counts)
{
    auto *device = qobject_cast<QIODevice *>(m_link);
    // Without a link the reply is dropped and not counted, which a delayed one can meet after
    // vanish.
    if (!device)
        return;
    device->write(bytes);
    if (auto *socket = qobject_cast<QTcpSocket *>(device))
        socket->flush();
    if (!counts)
        return;
    QMutexLocker lock(&m_lock);
    ++m_replies;
}
