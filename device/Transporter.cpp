/*
 * Sends request frames to the controller over Bluetooth, serial or TCP and pairs them with
 * replies. sendRequest locks m_requestMutex, and the same thread must then call getResponse or
 * getMotorResponse, which waits and unlocks. Incoming data passes through onReceive and receive to
 * storeReply, which hands it over by clearing m_waiting. The wired kinds first join pieces until
 * the line falls quiet, and the Vanta kind compares byte 18 of request and reply. instance()
 * chooses the transporter by the current settings.
 */
#include "device/Transporter.h"
#include "common/ControllerModel.h"
#include "common/Setting.h"
#include "device/BluetoothBase.h"
#include "device/CommChannelInstance.h"
#include "device/DeviceFrames.h"
#include "device/DeviceHost.h"
#include "device/SerialPort.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {
constexpr int kBluetoothInterval = 300;
constexpr int kWiredInterval = 10;
constexpr int kAssemblyQuietMs = 20;
constexpr int kSerialWriteTimeoutMs = 500;
constexpr int kTcpWriteTimeoutMs = 600;
constexpr int kVantaPauseMs = 10;

// The transporter whose request lock this thread holds, if any.
thread_local Transporter *tHeld = nullptr;

// Sleeps in 1 ms slices so that a stop takes effect quickly; zero or less returns at once.
void sleepUnlessStopped(qint64 ms, const Transporter::Stop &stop)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !stop())
        QThread::msleep(1);
}

Transporter *makeTransporter(int kind)
{
    switch (kind) {
    case Transporter::Vanta: return new TransporterVanta;
    case Transporter::Port: return new TransporterPort;
    case Transporter::TCP: return new TransporterTCP;
    default: return new TransporterAI;
    }
}
} // namespace

// Transporter ---------------------------------------------------------------------------------

Transporter::Transporter(int kind, int interval, QObject *parent) : QObject(parent), m_kind(kind), m_interval(interval)
{
    m_elapsed.start();
}

// The TCP setting takes precedence over the transport of the controller model.
int Transporter::wantedKind()
{
    if (Setting::instance()->commTcp)
        return TCP;
    return int(ControllerModel::of(device::host().controllerType()).transport);
}

// Makes one object per kind on first use and keeps it, so a pointer obtained before the kind
// changed remains valid. The kind indexes the array and must lie between 0 and TCP.
Transporter *Transporter::instance()
{
    static std::mutex lock;
    static Transporter *kinds[TCP + 1] = {};
    static std::atomic<Transporter *> current{nullptr};
    const int kind = wantedKind();
    Transporter *now = current.load();
    // The usual case, an unchanged kind, needs no lock.
    if (now && now->kind() == kind)
        return now;
    std::lock_guard<std::mutex> locker(lock);
    if (!kinds[kind])
        kinds[kind] = makeTransporter(kind);
    current = kinds[kind];
    return kinds[kind];
}

// Returns with the request lock held, even when stopped, so the caller must ask for the reply in
// either case. After a stop before sending, m_waiting is false and waitReply returns an empty
// reply without waiting.
void Transporter::sendRequest(const QByteArray &frame, const Stop &stop)
{
    qDebug() << "Transporter::sendRequest"
             << QThread::currentThread() << QThread::currentThread()->objectName();
    if (tHeld) {
        // A request whose reply was never asked for would keep its lock forever.
        qWarning() << "Transporter::sendRequest: the previous request of this thread was not answered";
        tHeld->releaseRequest();
    }
    m_requestMutex.lock();
    tHeld = this;
    {
        std::lock_guard<std::mutex> lock(m_replyLock);
        // A reply stored just as its waiter gave up may still lie here.
        m_reply.clear();
    }
    // While this is false storeReply drops what arrives, so a late answer cannot pass for the
    // reply to this request during the pause below.
    m_waiting = false;

    // Keeps m_interval between sends. With 300 ms, a last send at 1000 and the clock at 1100, the
    // wait is 200 ms; at 1500 the sum is -200 and is raised to 0.
    const qint64 wait = qBound<qint64>(0, m_lastSend.load() + m_interval - m_elapsed.elapsed(), m_interval);
    sleepUnlessStopped(wait, stop);
    if (stop())
        return;
    m_lastSend = m_elapsed.elapsed();
    ++m_generation;
    // Set before sending, because the reply may arrive before sendMessage returns and would
    // otherwise be dropped.
    m_waiting = true;
    sendMessage(frame);
}

// Does nothing on a thread that does not hold this transporter: a std::mutex may be unlocked only
// by the thread that locked it.
void Transporter::releaseRequest()
{
    if (tHeld != this)
        return;
    tHeld = nullptr;
    m_requestMutex.unlock();
}

bool Transporter::waitWhileWaiting(qint64 start, unsigned int timeout, const Stop &stop)
{
    while (m_waiting.load()) {
        if (m_elapsed.elapsed() - start >= qint64(timeout) || stop())
            break;
        QThread::msleep(1);
    }
    // Read once more after the loop, so a reply that arrives right at the time-out still counts.
    return !m_waiting.load();
}

// When the wait runs out, exchange(false) decides the race with storeReply: if it gives true the
// request is abandoned and later replies are dropped; if false, a reply came at the last moment
// and is taken after all.
QByteArray Transporter::waitReply(unsigned int timeout, const Stop &stop, const QString &timeoutText)
{
    if (tHeld != this) {
        qWarning() << "Transporter: a reply was asked for without a request";
        return QByteArray();
    }
    const qint64 start = m_elapsed.elapsed();
    QByteArray result;
    // A reply that comes after the wait ended must not be kept for the next request.
    if (!waitWhileWaiting(start, timeout, stop) && m_waiting.exchange(false))
        qDebug().noquote() << timeoutText << m_elapsed.elapsed() - start << timeout;
    else
        result = takeReply();
    releaseRequest();
    return result;
}

void Transporter::storeReply(const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    if (!m_waiting.load()) {
        qDebug() << "Transporter: reply without a waiting request dropped" << reply.toHex();
        return;
    }
    m_reply = reply;
    // Cleared after the reply is stored, since the waiter polls this flag without the lock and
    // then fetches the reply. It also makes the first reply win; further ones are dropped.
    m_waiting = false;
}

QByteArray Transporter::takeReply()
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    QByteArray reply = m_reply;
    m_reply.clear();
    return reply;
}

QByteArray Transporter::getResponse(unsigned int timeout, const Stop &stop)
{
    return waitReply(timeout, stop, QStringLiteral("not Response "));
}

QByteArray Transporter::getMotorResponse(unsigned int timeout, const Stop &stop)
{
    return waitReply(timeout, stop, QStringLiteral("not Response "));
}

void Transporter::receive(const QByteArray &data)
{
    storeReply(data);
}

// The slot the signals connect to; it forwards to the virtual receive, which the wired kinds
// override to assemble pieces.
void Transporter::onReceive(QByteArray data)
{
    receive(data);
}

// Bluetooth kinds -------------------------------------------------------------------------------

TransporterBT::TransporterBT(int kind, QObject *parent) : Transporter(kind, kBluetoothInterval, parent)
{
    qDebug() << "TransporterBT ----";
    if (BluetoothBase *facade = bluetoothFacade()) {
        // Shares the facade's thread, so signals emitted there are delivered directly instead of
        // through the event queue.
        moveToThread(facade->thread());
        connect(facade, &BluetoothBase::received, this, &Transporter::onReceive);
    } else if (QCoreApplication::instance()) {
        moveToThread(QCoreApplication::instance()->thread());
    }
}

TransporterAI::TransporterAI(QObject *parent) : TransporterBT(AI, parent)
{
    qDebug() << "TransporterAI ----";
}

QByteArray TransporterAI::getResponse(unsigned int timeout, const Stop &stop)
{
    return waitReply(timeout, stop, QStringLiteral("TransporterAI not Response "));
}

void TransporterAI::sendMessage(const QByteArray &data)
{
    qDebug() << "TransporterBT::sendMessage " << data.toHex();
    // Without a facade nothing is sent, and the request ends as a reply time-out.
    if (BluetoothBase *facade = bluetoothFacade())
        facade->sendMessage(data);
}

TransporterVanta::TransporterVanta(QObject *parent) : TransporterBT(Vanta, parent)
{
    qDebug() << "TransporterVanta ----";
}

void TransporterVanta::sendMessage(const QByteArray &data)
{
    // Kept before sending, for readMatching to compare. The quint8 cast matters where char is
    // signed: byte 0xF0 must become 240, not -16. Frames of 18 bytes or fewer count as 0.
    m_cmdIdx = data.size() > 18 ? quint8(data.at(18)) : 0;
    qDebug() << "Transporter::sendRequest " << m_cmdIdx.load() << data.toHex();
    if (BluetoothBase *facade = bluetoothFacade())
        facade->sendMessage(data);
}

QByteArray TransporterVanta::getResponse(unsigned int timeout, const Stop &stop)
{
    return readMatching(timeout, stop, false);
}

QByteArray TransporterVanta::getMotorResponse(unsigned int timeout, const Stop &stop)
{
    return readMatching(timeout, stop, true);
}

// Asks the facade for replies until one carries the request's byte 18; with 5 sent, a reply with 4
// is skipped and the next one with 5 returned. For motor requests a matching reply whose byte 3 is
// 0 is skipped too. Each way out releases the request lock.
QByteArray TransporterVanta::readMatching(unsigned int timeout, const Stop &stop, bool motor)
{
    sleepUnlessStopped(kVantaPauseMs, stop);
    if (stop()) {
        m_waiting = false;
        releaseRequest();
        return QByteArray();
    }
    const QString timeoutText = motor ? QStringLiteral("not Response ") : QStringLiteral("TransporterVanta not Response ");
    // Taken once, after the pause, so the time-out covers all rounds together and skipped replies
    // do not extend it.
    const qint64 start = m_elapsed.elapsed();
    for (;;) {
        if (BluetoothBase *facade = bluetoothFacade())
            facade->readResponse();
        const bool got = waitWhileWaiting(start, timeout, stop);
        // A stop discards even a reply that has just arrived.
        if ((!got && m_waiting.exchange(false)) || stop()) {
            m_waiting = false;
            qDebug().noquote() << timeoutText << m_elapsed.elapsed() - start << timeout;
            releaseRequest();
            return QByteArray();
        }
        const QByteArray reply = takeReply();
        // -1 marks a reply too short to have byte 18. It equals no value from 0 to 255, so at(3)
        // below is reached just for replies of at least 19 bytes.
        const int sequence = reply.size() > 18 ? quint8(reply.at(18)) : -1;
        if (sequence == m_cmdIdx.load()) {
            if (!motor || reply.at(3) != 0) {
                releaseRequest();
                return reply;
            }
        } else {
            qDebug() << (motor ? "Response m_cmdIdx : " : "Transporter::getResponse m_cmdIdx : ") << sequence
                     << m_cmdIdx.load();
        }
        // Must be set again before the next read, or storeReply would drop the next reply as
        // unasked for.
        m_waiting = true;
    }
}

// Serial and TCP ----------------------------------------------------------------------------------

TransporterAssembling::TransporterAssembling(int kind, QObject *parent) : Transporter(kind, kWiredInterval, parent)
{
    // As a child of this object the timer moves along when a subclass calls moveToThread.
    m_readTimer = new QTimer(this);
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(10);
    connect(m_readTimer, &QTimer::timeout, this, &TransporterAssembling::onReadTimerTimeout);
}

// Adds a piece to the buffer and restarts the quiet timer. A QTimer can be started only from its
// own thread, so calls from other threads queue themselves there with a copy of the data.
void TransporterAssembling::receive(const QByteArray &data)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, data] { receive(data); }, Qt::QueuedConnection);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_bufferLock);
        // The first piece fixes which request the whole assembly belongs to; onReadTimerTimeout
        // compares this number with the current one.
        if (m_buffer.isEmpty() && m_dropped == 0)
            m_bufferGeneration = generation();
        const int room = kPayloadFrameMaxSize - m_buffer.size();
        if (data.size() <= room) {
            m_buffer += data;
        } else {
            if (m_dropped == 0)
                qWarning() << "Transporter: the reply grows beyond" << kPayloadFrameMaxSize
                           << "bytes without a pause; the rest is dropped";
            // With room for 10 bytes and 25 arriving, 10 are kept and 15 counted as dropped. Later
            // pieces find room 0 and are counted whole, until the assembly is passed on or
            // cleared.
            m_buffer += data.left(room);
            m_dropped += data.size() - room;
        }
    }
    m_readTimer->start(kAssemblyQuietMs);
}

// Reports and resets the count of dropped bytes. The callers hold m_bufferLock.
void TransporterAssembling::logDropped(const char *when)
{
    if (m_dropped > 0)
        qWarning() << "Transporter:" << m_dropped << "bytes beyond the longest reply dropped" << when;
    m_dropped = 0;
}

// Empties the buffer so that leftovers do not become the head of the next reply. It runs on the
// requesting thread and leaves the timer alone; a timer still running finds an empty buffer and
// does nothing.
void TransporterAssembling::clearAssembly()
{
    std::lock_guard<std::mutex> lock(m_bufferLock);
    logDropped("before a new request");
    m_buffer.clear();
    m_seenSize = 0;
}

// Passes the buffer on once its size is the same at two successive time-outs. 30 bytes at 0 ms: at
// 20 ms the size differs from the seen 0, so 30 is noted and the timer restarted; at 40 ms it
// still is 30 and the reply is complete. A piece arriving in between restarts the timer.
void TransporterAssembling::onReadTimerTimeout()
{
    QByteArray complete;
    quint64 completeGeneration = 0;
    {
        std::lock_guard<std::mutex> lock(m_bufferLock);
        if (m_buffer.size() != m_seenSize) {
            m_seenSize = m_buffer.size();
            m_readTimer->start(kAssemblyQuietMs);
            return;
        }
        complete = m_buffer;
        completeGeneration = m_bufferGeneration;
        m_buffer.clear();
        m_seenSize = 0;
        if (!complete.isEmpty())
            logReply(complete);
        logDropped("after the reply");
    }
    if (complete.isEmpty())
        return;
    // Bytes that began before the current request was sent answer an earlier one.
    if (completeGeneration != generation()) {
        qDebug() << "Transporter: reply of an earlier request dropped" << complete.toHex();
        return;
    }
    // Called after m_bufferLock is released, so the two locks are never nested here.
    storeReply(complete);
}

TransporterPort::TransporterPort(QObject *parent) : TransporterAssembling(Port, parent)
{
    SerialPort *port = SerialPort::instance();
    connect(port, &SerialPort::received, this, &Transporter::onReceive);
    // On the serial worker's thread, received reaches the assembly without queueing, and the quiet
    // timer runs there too.
    moveToThread(port->thread());
}

QByteArray TransporterPort::getResponse(unsigned int timeout, const Stop &stop)
{
    return waitReply(timeout, stop, QStringLiteral("TransporterPort not Response "));
}

QByteArray TransporterPort::getMotorResponse(unsigned int timeout, const Stop &stop)
{
    return waitReply(timeout, stop,
                     QStringLiteral("TransporterPort::getMotorResponse not Response "));
}

void TransporterPort::sendMessage(const QByteArray &data)
{
    // Cleared before the write; afterwards, it could erase the beginning of a fast answer.
    clearAssembly();
    // Blocks until the worker has written or 500 ms have passed. The result is not used: a refused
    // or failed write shows up as a reply time-out.
    SerialPort::instance()->write(data, kSerialWriteTimeoutMs);
}

// Runs with m_bufferLock held, so it must not call back into receive or clearAssembly.
void TransporterPort::logReply(const QByteArray &reply)
{
    qDebug() << "TransporterPort::receive " << reply.toHex();
}

TransporterTCP::TransporterTCP(QObject *parent) : TransporterAssembling(TCP, parent)
{
    qRegisterMetaType<QByteArray *>("QByteArray*");
    // With a direct connection receive runs on the emitting thread and queues itself to this
    // object's thread when they differ.
    connect(CommChannelInstance::instance(), &CommChannel::received, this, &Transporter::onReceive,
            Qt::DirectConnection);
    qDebug() << "TransporterTCP::TransporterTCP";
    moveToThread(device::host().ioThread());
}

TransporterTCP::~TransporterTCP()
{
    qDebug() << "TransporterTCP::~TransporterTCP";
}

QByteArray TransporterTCP::getResponse(unsigned int timeout, const Stop &stop)
{
    qDebug() << "TransporterTCP::getResponse"
             << QThread::currentThread() << QThread::currentThread()->objectName();
    return waitReply(timeout, stop, QStringLiteral("TransporterTCP not Response "));
}

QByteArray TransporterTCP::getMotorResponse(unsigned int timeout, const Stop &stop)
{
    return waitReply(timeout, stop,
                     QStringLiteral("TransporterTCP::getMotorResponse not Response "));
}

void TransporterTCP::sendMessage(const QByteArray &data)
{
    qDebug() << "TransporterTCP::sendMessage" << QThread::currentThread()
             << QThread::currentThread()->objectName();
    clearAssembly();
    // Returns before the frame is sent. threadwrite owns the copy and deletes it.
    QMetaObject::invokeMethod(this, "threadwrite", Qt::QueuedConnection, Q_ARG(QByteArray *, new QByteArray(data)),
                              Q_ARG(int, kTcpWriteTimeoutMs));
}

void TransporterTCP::threadwrite(QByteArray *data, int timeout)
{
    Q_UNUSED(timeout)
    CommChannelInstance *channel = CommChannelInstance::instance();
    if (!channel->isLinked())
        qDebug() << "TransporterTCP::threadwrite" << " tcp not linked";
    // Attempted even when the channel is not linked; that case is merely logged above.
    channel->send(*data);
    delete data;
}

void TransporterTCP::logReply(const QByteArray &reply)
{
    qDebug() << "TransporterTCP::receive" << reply.toHex()
             << QThread::currentThread() << QThread::currentThread()->objectName();
    qDebug() << "SerialPort::onReadTimerTimeout 2 ";
}
