/*
 * Runs one serial port on the host's I/O thread and offers blocking calls to other threads.
 * openPort and write take a ticket under m_callMutex, queue a slot to that thread and poll until
 * the done counter equals the ticket; closePort waits on a condition variable instead. Arriving
 * bytes go out as received, or as heldReceived while a transfer holds the port. m_port, m_open and
 * m_holder are atomics, so callers can judge the state without touching the QSerialPort, which
 * belongs to the worker.
 */
#include "device/SerialPort.h"
#include "device/DeviceHost.h"

#include <QDebug>
#include <QMetaEnum>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>
#include <mutex>

QString SerialPort::s_portName;
int SerialPort::s_baudRate = 0;

namespace {
// waitFor sleeps this long before its first look, so a blocking open or write takes at least about
// 10 ms.
constexpr int kPollMs = 10;
constexpr int kCloseWaitMs = 1000;

SerialPort *sInstance = nullptr;
std::atomic<bool> sWorkerGone{false};
std::mutex sInstanceMutex;

SerialPort::PortDetailLister &portLister()
{
    static SerialPort::PortDetailLister lister;
    return lister;
}

QList<SerialPortDetails> systemPorts()
{
    QList<SerialPortDetails> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SerialPortDetails port = SerialPortDetails::named(info.portName());
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        // A port with just one of the two ids counts as no USB device, and its ids stay 0.
        port.usb = info.hasVendorIdentifier() && info.hasProductIdentifier();
        if (port.usb) {
            port.vendorId = info.vendorIdentifier();
            port.productId = info.productIdentifier();
        }
        ports << port;
    }
    return ports;
}

template <typename E> const char *enumName(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value));
}
} // namespace

SerialPort::SerialPort()
{
    m_elapsed.start();
}

// The object gets no parent because moveToThread refuses an object that has one. The pointer types
// are registered since queued calls by method name must copy their arguments through the meta-type
// system.
SerialPort *SerialPort::instance()
{
    std::lock_guard<std::mutex> lock(sInstanceMutex);
    if (!sInstance) {
        qRegisterMetaType<QByteArray *>("QByteArray*");
        qRegisterMetaType<QSerialPort *>("QSerialPort*");
        QThread *worker = device::host().ioThread();
        sInstance = new SerialPort;
        sInstance->moveToThread(worker);
        // Once the worker thread has stopped nothing may be queued to it.
        QObject::connect(worker, &QThread::finished, [] { sWorkerGone = true; });
    }
    return sInstance;
}

// Asks without creating the instance, unlike instance(). Once the worker has finished, the answer
// stays false.
bool SerialPort::alive()
{
    std::lock_guard<std::mutex> lock(sInstanceMutex);
    return sInstance && !sWorkerGone;
}

QStringList SerialPort::availablePorts()
{
    QStringList names;
    for (const SerialPortDetails &port : portDetails())
        names << port.name;
    return names;
}

QList<SerialPortDetails> SerialPort::portDetails()
{
    return portLister() ? portLister()() : systemPorts();
}

// An empty function is sorted out first: wrapped in the lambda it would look like a valid lister
// and throw std::bad_function_call when called.
void SerialPort::setPortLister(PortLister lister)
{
    if (!lister) {
        portLister() = nullptr;
        return;
    }
    portLister() = [lister] {
        QList<SerialPortDetails> ports;
        for (const QString &name : lister())
            ports << SerialPortDetails::named(name);
        return ports;
    };
}

void SerialPort::setPortLister(PortDetailLister lister)
{
    portLister() = std::move(lister);
}

// A bare nullptr converts equally well to both std::function types, so without this overload such
// a call would be ambiguous.
void SerialPort::setPortLister(std::nullptr_t)
{
    portLister() = nullptr;
}

// Both are needed: doOpen sets m_port before it tries to open, so after a failed open m_port is
// set while m_open is false.
bool SerialPort::isOpen() const
{
    return m_port.load() && m_open.load();
}

// Compares for equality, so a late finish of ticket 7 does not satisfy a caller waiting for 8. The
// ticket is checked before the clock, so even a time-out of 0 gets one look.
bool SerialPort::waitFor(const std::atomic<quint32> &done, quint32 ticket, int timeout) const
{
    const qint64 start = m_elapsed.elapsed();
    for (;;) {
        QThread::msleep(kPollMs);
        if (done.load() == ticket)
            return true;
        if (m_elapsed.elapsed() - start >= timeout)
            return false;
    }
}

bool SerialPort::openPort(const QString &name, int baudrate, int timeout)
{
    std::lock_guard<std::mutex> call(m_callMutex);
    qInfo() << "SerialPort openPort " << name << baudrate;
    // Opens and writes share this counter. The first ticket is 1, which the initial 0 in the done
    // counters cannot match.
    const quint32 ticket = ++m_nextTicket;
    m_openResult = false;
    QMetaObject::invokeMethod(this, "runOpen", Qt::QueuedConnection, Q_ARG(QString, name), Q_ARG(int, baudrate),
                              Q_ARG(quint32, ticket));
    bool finished = waitFor(m_openDone, ticket, timeout);
    if (!finished) {
        // The worker may still open the port after this caller has reported a failure; it
        // then closes it again, so that no port is held open that its caller believes shut.
        std::lock_guard<std::mutex> lock(m_openMutex);
        if (m_openDone.load() == ticket)
            finished = true; // it finished while the wait ran out
        else
            m_openAbandoned = ticket;
    }
    const bool result = finished && m_openResult.load();
    // Set before the signal, so directly connected slots already see the new name, even after a
    // time-out, when both values are cleared just afterwards. An open that finished but failed
    // keeps them.
    s_portName = name;
    s_baudRate = baudrate;
    emit connectStateChanged(result);
    if (!finished) {
        s_portName.clear();
        s_baudRate = 0;
        return false;
    }
    return result;
}

void SerialPort::runOpen(QString portName, int baudrate, quint32 ticket)
{
    const bool opened = doOpen(portName, baudrate);
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (m_openAbandoned.load() == ticket) {
        if (QSerialPort *port = m_port.load()) {
            qWarning() << "SerialPort open came after its caller gave up; closing" << portName;
            // The members are cleared before the close, so isOpen() is already false and
            // onPortError ignores errors from a port that is no longer current.
            m_open = false;
            m_port = nullptr;
            port->close();
            port->deleteLater();
        }
        return;
    }
    // The result must be stored before the ticket, because the caller reads it as soon as the
    // ticket matches.
    m_openResult = opened;
    m_openDone = ticket;
}

void SerialPort::threadOpenPort(QString portName, int baudrate)
{
    doOpen(portName, baudrate);
}

void SerialPort::threadOpenPort(QString portName)
{
    doOpen(portName, 115200);
}

// Has to run on the worker thread, since the new QSerialPort becomes a child of this object. After
// a failure m_port keeps the unopened object until the next open or close disposes of it.
bool SerialPort::doOpen(const QString &portName, int baudrate)
{
    qInfo() << "SerialPort threadOpenPort ";
    // A port left open would keep its device lock, and no later open of that device could
    // succeed: close it before making the new one.
    if (QSerialPort *old = m_port.load()) {
        if (old->isOpen())
            old->close();
        old->deleteLater();
    }
    auto *port = new QSerialPort(portName, this);
    // Cleared before m_port changes, so nobody pairs the new, still unopened port with the old
    // port's true.
    m_open = false;
    m_port = port;
    port->setBaudRate(baudrate, QSerialPort::AllDirections);
    if (!port->open(QIODevice::ReadWrite)) {
        qWarning() << "threadOpenPort failed " << port->errorString();
        return false;
    }
    // The signals are connected after a successful open, so a failed open is reported by the
    // return value and not through onPortError as well.
    connect(port, &QSerialPort::readyRead, this, &SerialPort::onReadyRead);
    connect(port, &QSerialPort::errorOccurred, this,
            [this, port](QSerialPort::SerialPortError error) { onPortError(port, int(error)); });
    // Discards what the driver and the port object had buffered, so stale bytes are not taken for
    // an answer.
    port->clear(QSerialPort::AllDirections);
    port->flush();
    m_open = true;
    qInfo().noquote() << "open SerialPort: " << "\n portName: " << portName << "\n baudRate: " << port->baudRate()
                      << "\n dataBits: " << enumName(port->dataBits()) << "\n parity: " << enumName(port->parity())
                      << "\n stopBits: " << enumName(port->stopBits())
                      << "\n flowControl: " << enumName(port->flowControl());
    return true;
}

void SerialPort::onReadyRead()
{
    // sender() is null when the slot is called directly rather than by a signal; the current port
    // then serves.
    auto *port = qobject_cast<QSerialPort *>(sender());
    if (!port)
        port = m_port.load();
    if (!port)
        return;
    const QByteArray data = port->readAll();
    if (data.isEmpty())
        return;
    // A plain bool suffices, as hold and release also change it on the worker thread.
    if (m_routeHeld)
        emit heldReceived(data);
    else
        emit received(data);
}

void SerialPort::onPortError(QSerialPort *port, int error)
{
    // A hung-up tty reads as end of file, which the serial library reports as a read error
    // and reports again at every poll while the port stays open.
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || m_port.load() != port
        || !port->isOpen())
        return;
    qWarning() << "SerialPort lost" << port->portName() << port->errorString();
    // The object stays in m_port, closed, until the next open or close deletes it; it is the
    // sender of the signal being handled. Being closed, it fails the isOpen test above if the
    // error comes again.
    m_open = false;
    port->close();
    emit connectStateChanged(false);
}

// Claims the port for one holder and returns once arriving bytes are rerouted. Calling again with
// the same holder succeeds without dropping any input.
bool SerialPort::hold(const QObject *holder)
{
    if (!holder || !isOpen())
        return false;
    const QObject *none = nullptr;
    // On failure the exchange writes the current holder into none, so the next line tells a
    // repeated claim from a foreign one.
    if (!m_holder.compare_exchange_strong(none, holder))
        return none == holder;
    // The switch happens on the worker thread, between two of its reads: bytes read before it
    // went to the live link, bytes still waiting belong to it too and are dropped. The caller
    // waits for it, so that the receiver's first answer cannot slip past the holder.
    auto route = [this] {
        if (QSerialPort *port = m_port.load()) {
            if (port->isOpen()) {
                port->readAll();
                port->clear(QSerialPort::Input);
            }
        }
        m_routeHeld = true;
    };
    // A blocking queued call to one's own thread would deadlock, so on the worker thread the
    // switch runs directly. With the worker stopped nobody could carry it out, so the claim is
    // withdrawn and the result is false.
    if (QThread::currentThread() == thread())
        route();
    else if (thread()->isRunning())
        QMetaObject::invokeMethod(this, route, Qt::BlockingQueuedConnection);
    else
        m_holder = nullptr;
    return m_holder.load() == holder;
}

void SerialPort::release(const QObject *holder)
{
    const QObject *expected = holder;
    if (!holder || !m_holder.compare_exchange_strong(expected, nullptr))
        return;
    // Queued behind the holder's earlier send() calls, so these are written first; bytes read
    // until then still come out as heldReceived. write() is accepted again as soon as m_holder is
    // null.
    QMetaObject::invokeMethod(this, [this] { m_routeHeld = false; }, Qt::QueuedConnection);
}

// True means queued, not written; a failed write is just logged. While nobody holds the port, the
// test passes for a null holder alone.
bool SerialPort::send(const QObject *holder, const QByteArray &bytes)
{
    if (!isOpen() || m_holder.load() != holder)
        return false;
    QMetaObject::invokeMethod(
        this,
        [this, bytes] {
            // Looked up again on the worker, because the port may have been closed or replaced
            // since the bytes were queued.
            QSerialPort *port = m_port.load();
            if (!port || !port->isOpen())
                return;
            if (port->write(bytes) != bytes.size())
                qWarning() << " SerialPort::send write failed " << port->errorString();
        },
        Qt::QueuedConnection);
    return true;
}

bool SerialPort::write(const QByteArray &frame, int timeout)
{
    std::lock_guard<std::mutex> call(m_callMutex);
    if (!m_port.load())
        return false;
    // Refused at once instead of waiting, so the frame is not sent later when the hold ends.
    if (m_holder.load()) {
        qWarning() << "SerialPort::write refused: a transfer holds the port";
        return false;
    }
    const quint32 ticket = ++m_nextTicket;
    m_writeResult = false;
    // The worker gets its own heap copy, which runWrite deletes. The caller may time out and
    // return before the worker reads it, so a pointer to its frame could dangle.
    QMetaObject::invokeMethod(this, "runWrite", Qt::QueuedConnection, Q_ARG(QByteArray *, new QByteArray(frame)),
                              Q_ARG(int, timeout), Q_ARG(quint32, ticket));
    if (!waitFor(m_writeDone, ticket, timeout))
        return false;
    return m_writeResult.load();
}

void SerialPort::runWrite(QByteArray *data, int timeout, quint32 ticket)
{
    m_writeResult = doWrite(*data, timeout);
    delete data;
    // Set last, after the result. The worker runs its slots one after another, so a late result of
    // an abandoned write is overwritten before the next ticket is reported.
    m_writeDone = ticket;
}

// Takes ownership of data and deletes it, as runWrite does, but reports no result.
void SerialPort::threadwrite(QByteArray *data, int timeout)
{
    doWrite(*data, timeout);
    delete data;
}

// Waits on the worker thread until bytes have gone out or the time-out passes. An error that
// remains after a successful wait is logged and still counts as success.
bool SerialPort::doWrite(const QByteArray &data, int timeout)
{
    QSerialPort *port = m_port.load();
    if (!port)
        return false;
    const qint64 written = port->write(data);
    // QSerialPort returns -1 on failure, which is also less than the size.
    if (written < data.size() || port->error() != QSerialPort::NoError) {
        qWarning() << " SerialPort::threadwrite write failed " << port->errorString();
        return false;
    }
    if (!port->waitForBytesWritten(timeout)) {
        qWarning() << " SerialPort::threadwrite waitForBytesWritten failed " << port->error() << port->errorString();
        return false;
    }
    if (port->error() != QSerialPort::NoError)
        qWarning() << "SerialPort write error" << "\n error" << port->error() << port->errorString();
    return true;
}

void SerialPort::closePort()
{
    std::lock_guard<std::mutex> call(m_callMutex);
    {
        std::lock_guard<std::mutex> lock(m_closeMutex);
        // Reset before the request is queued; afterwards, it could wipe out a quick worker's
        // answer and the wait would run its full second.
        m_closed = false;
    }
    // Hands over the port as it is now; threadClosePort leaves m_port alone if it has changed by
    // then.
    QMetaObject::invokeMethod(this, "threadClosePort", Qt::QueuedConnection,
                              Q_ARG(QSerialPort *, m_port.load()));
    bool closed = false;
    {
        std::unique_lock<std::mutex> lock(m_closeMutex);
        // The predicate covers an answer that came before the wait began, as well as spurious
        // wake-ups.
        closed = m_closeDone.wait_for(lock, std::chrono::milliseconds(kCloseWaitMs), [this] { return m_closed; });
    }
    if (!closed) {
        // The worker did not answer: forget the port all the same.
        m_open = false;
        m_port = nullptr;
    }
    emit connectStateChanged(false);
}

void SerialPort::threadClosePort(QSerialPort *port)
{
    if (port) {
        if (m_port.load() == port) {
            m_open = false;
            m_port = nullptr;
        }
        if (port->isOpen()) {
            qInfo() << "threadClosePort close  ";
            port->close();
        }
        port->deleteLater();
    }
    // Signalled for a null port too, since closePort waits for the answer even when nothing was
    // open.
    std::lock_guard<std::mutex> lock(m_closeMutex);
    m_closed = true;
    m_closeDone.notify_all();
}
