/*
 * Runs all traffic with the controller on one worker thread, so two exchanges never interleave on
 * the device. Callers queue closures; run() takes them in batches and executes them in order.
 * Commands and file records alike go through writeRecord(), which pads and checksums them, and
 * readReply(), which keeps the latest report. Results travel back by semaphore for open and close,
 * by ticket for request(), by callback or signal for the rest. create() must come before
 * instance() is used, and openDevice() before a command or file can reach the controller.
 */
#include "device/hidCommuncation.h"

#include <QDebug>
#include <QFile>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <cstring>

namespace device {
namespace {
hidCommuncation *sInstance = nullptr;
constexpr int kWaitMs = 1000;
constexpr int kReadTimeoutMs = 100;
// These follow a first read, so a silent device holds readReply() for 11 reads of 100 ms, about
// 1.1 s.
constexpr int kReadRetries = 10;
constexpr int kStartReplyRetries = 20;
// A start record's name fills what a report leaves after the header and the fixed fields.
constexpr int kMaxNameBytes = hidCommuncation::kMaxPayload - 6;

// The sum wraps modulo 256, as the one-byte checksum in hidOutputReport() needs.
quint8 byteSum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return sum;
}

void appendLe16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}
} // namespace

// Counts in 32 bits, but a frame carries only the low 16, so 65536 goes out as 0.
std::atomic<quint32> hidCommuncation::s_sequence{1};

struct hidCommuncation::Job {
    std::function<void()> run;
};

QByteArray hidCommandFrame(quint32 sequence, const QByteArray &payload)
{
    QByteArray record;
    record.append(char(0x01));
    appendLe16(record, sequence);
    record.append(char(payload.size()));
    record.append(payload);
    return record;
}

QByteArray hidOutputReport(const QByteArray &record)
{
    QByteArray report(hidCommuncation::kReportSize, '\0');
    // One byte is kept for the report id in front and one for the checksum behind, leaving 63 for
    // the record: the 4 header bytes plus kMaxPayload.
    const int length = qMin(record.size(), hidCommuncation::kReportSize - 2);
    std::memcpy(report.data() + 1, record.constData(), size_t(length));
    // The checksum follows the record directly, before the zero padding. Record 01 01 00 01 05
    // sums to 8, so byte 6 of the report becomes 0xF7.
    report[length + 1] = char(quint8(~byteSum(record.left(length))));
    return report;
}

hidCommuncation::hidCommuncation(std::unique_ptr<HidBackend> backend) : m_backend(std::move(backend))
{
    setObjectName(QStringLiteral("hidCommuncation"));
}

// The handle goes before the backend that opened it. release() has already waited for the thread,
// so no job is using either.
hidCommuncation::~hidCommuncation()
{
    m_device.reset();
    m_backend.reset();
}

// A second call keeps the running instance and discards the backend it was given.
void hidCommuncation::create(std::unique_ptr<HidBackend> backend)
{
    if (sInstance)
        return;
    sInstance = new hidCommuncation(backend ? std::move(backend) : makeHidApiBackend());
    sInstance->start(QThread::InheritPriority);
}

void hidCommuncation::release()
{
    if (!sInstance)
        return;
    {
        // Clearing the flag under the job mutex keeps the worker from missing the wake between
        // testing m_running and going to sleep. The job in progress is finished; those behind it
        // are dropped.
        QMutexLocker lock(&sInstance->m_jobMutex);
        sInstance->m_running = false;
        sInstance->m_jobQueued.wakeAll();
    }
    sInstance->wait();
    delete sInstance;
    sInstance = nullptr;
}

hidCommuncation *hidCommuncation::instance()
{
    return sInstance;
}

void hidCommuncation::run()
{
    while (m_running) {
        std::vector<std::unique_ptr<Job>> jobs;
        {
            QMutexLocker lock(&m_jobMutex);
            while (m_jobs.empty() && m_running)
                m_jobQueued.wait(&m_jobMutex);
            // Taking the whole batch out lets the mutex go before the jobs run, so callers can
            // queue more during a long transfer.
            jobs.swap(m_jobs);
        }
        for (std::unique_ptr<Job> &job : jobs) {
            if (!m_running)
                break;
            job->run();
            job.reset();
        }
    }
}

void hidCommuncation::queue(std::unique_ptr<Job> job)
{
    QMutexLocker lock(&m_jobMutex);
    m_jobs.push_back(std::move(job));
    m_jobQueued.wakeAll();
}

bool hidCommuncation::isPresent()
{
    return m_backend->isPresent(kVendorId, kProductId);
}

bool hidCommuncation::isConnected()
{
    // Not under the device mutex: the worker holds it through a read of up to 1.1 s, and the
    // GUI thread asks this on every step it shows.
    return m_deviceOpen && isPresent();
}

bool hidCommuncation::openDevice()
{
    m_openResult = false;
    // Drains a permit left by an earlier call that timed out before its job finished; otherwise
    // this call would return at once on the old outcome.
    m_openDone.tryAcquire(m_openDone.available());
    queue(std::make_unique<Job>(Job{[this] {
        {
            QMutexLocker lock(&m_deviceMutex);
            // A handle still open is replaced, so a replugged board is opened afresh.
            m_device = m_backend->open(kVendorId, kProductId);
            m_openResult = m_device != nullptr;
            m_deviceOpen = m_device != nullptr;
        }
        m_openDone.release();
    }}));
    if (!m_openDone.tryAcquire(1, kWaitMs))
        return false;
    return m_openResult;
}

// True means the worker got to the job within the wait, also when no handle was open.
bool hidCommuncation::closeDevice()
{
    m_closeDone.tryAcquire(m_closeDone.available());
    queue(std::make_unique<Job>(Job{[this] {
        {
            QMutexLocker lock(&m_deviceMutex);
            m_device.reset();
            m_deviceOpen = false;
        }
        m_closeDone.release();
    }}));
    return m_closeDone.tryAcquire(1, kWaitMs);
}

// Only a first check: the lock is released on return, so writeRecord() and readReply() test the
// handle again.
bool hidCommuncation::deviceUsable()
{
    if (!isPresent())
        return false;
    QMutexLocker lock(&m_deviceMutex);
    return m_device != nullptr;
}

bool hidCommuncation::writeRecord(const QByteArray &record)
{
    QMutexLocker lock(&m_deviceMutex);
    if (!m_device || m_device->hasError())
        return false;
    const QByteArray report = hidOutputReport(record);
    return m_device->write(reinterpret_cast<const quint8 *>(report.constData()), report.size()) >= 0;
}

// The device mutex is held through all the retries. On failure m_lastReply is left empty, while
// m_report keeps the previous report.
bool hidCommuncation::readReply()
{
    QMutexLocker lock(&m_deviceMutex);
    m_lastReply.clear();
    if (!m_device || m_device->hasError())
        return false;
    quint8 buffer[kReportSize] = {};
    int got = m_device->read(buffer, kReportSize, kReadTimeoutMs);
    int retries = 0;
    // Only a read of 0, a time-out, is repeated; a negative result ends the loop at once.
    while (got == 0 && retries < kReadRetries && m_device && !m_device->hasError()) {
        got = m_device->read(buffer, kReportSize, kReadTimeoutMs);
        ++retries;
    }
    if (got > 0) {
        m_lastReply = QByteArray(reinterpret_cast<const char *>(buffer), got);
        // Zeroed first so that a short report leaves no bytes of the one before behind it.
        std::memset(m_report, 0, sizeof m_report);
        std::memcpy(m_report, buffer, size_t(got));
        return true;
    }
    qWarning() << "hid_read_timeout error " << retries;
    return false;
}

void hidCommuncation::sendCommand(const QByteArray &payload, bool notify, Callback callback, int number)
{
    if (payload.size() > kMaxPayload)
        return;
    const QByteArray record = hidCommandFrame(s_sequence++, payload);
    queue(std::make_unique<Job>(Job{[this, record, notify, callback, number] {
        runCommand(record, notify, callback, number, 0);
    }}));
}

void hidCommuncation::runCommand(const QByteArray &record, bool notify, const Callback &callback, int number,
                                 quint64 ticket)
{
    // Nobody is told in this case: no callback, no signal, and a request() waits out its full
    // time.
    if (!deviceUsable())
        return;
    writeRecord(record);
    const bool read = readReply();
    if (read && notify)
        emit recvDataSignal();
    // Runs on the worker thread, with an empty reply when the read failed. A callback must not
    // call openDevice(), closeDevice() or request(), which would wait for the very thread they
    // block.
    if (callback)
        callback(m_lastReply, number);
    QMutexLocker lock(&m_replyMutex);
    if (ticket) {
        m_doneTicket = ticket;
        m_ticketReply = m_lastReply;
    }
    m_replyArrived.wakeAll();
}

QByteArray hidCommuncation::request(const QByteArray &payload, int timeoutMs)
{
    if (payload.size() > kMaxPayload)
        return QByteArray();
    // Held from before the job is queued until the wait releases it, so the worker cannot publish
    // the reply before this caller is listening.
    QMutexLocker lock(&m_replyMutex);
    const quint64 ticket = ++m_nextTicket;
    const QByteArray record = hidCommandFrame(s_sequence++, payload);
    queue(std::make_unique<Job>(Job{[this, record, ticket] { runCommand(record, true, nullptr, 0, ticket); }}));
    QDeadlineTimer deadline(timeoutMs);
    // Other commands wake this wait too. If ticket 1 timed out and its job ends while ticket 2
    // waits, 1 < 2 keeps the loop going.
    while (m_doneTicket < ticket) {
        if (!m_replyArrived.wait(&m_replyMutex, deadline))
            break;
    }
    // Only this exchange's reply: after a time-out an earlier reply would pass for an answer.
    return m_doneTicket == ticket ? m_ticketReply : QByteArray();
}

// The whole transfer is a single job, so commands queued meanwhile run only after its last record.
void hidCommuncation::startSendFile(const QString &path, int kind, int slot)
{
    queue(std::make_unique<Job>(Job{[this, path, kind, slot] {
        if (!deviceUsable())
            return;
        emit sendFileCompleted(sendFile(path, kind, slot));
    }}));
}

bool hidCommuncation::sendFile(const QString &path, int kind, int slot)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    if (name.size() > kMaxNameBytes) {
        qWarning() << "hidCommuncation::sendFile: file name too long for a report" << path;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QByteArray start;
    // This record has number 1, which is why the data blocks start at 2. The length counts the
    // name plus 6 bytes: kind, four of size (low byte first) and slot.
    start.append(char(0x0B)).append(char(0x01)).append(char(0x00)).append(char(name.size() + 6));
    start.append(char(kind));
    const quint32 size = quint32(file.size());
    for (int i = 0; i < 4; ++i)
        start.append(char((size >> (8 * i)) & 0xFF));
    start.append(char(slot));
    start.append(name);
    if (!writeRecord(start) || !readReply())
        return false;
    // A second reply is awaited after the start record, with up to 20 further tries. The transfer
    // goes on even if it never comes.
    if (!readReply())
        for (int i = 0; i < kStartReplyRetries && !readReply(); ++i) {
        }

    quint32 block = 2;
    QByteArray chunk = file.read(kFileBlock);
    // Each block waits for its reply before the next is read. A 100-byte file goes out as 48, 48
    // and 4 bytes in blocks 2, 3 and 4.
    while (!chunk.isEmpty()) {
        QByteArray record;
        record.append(char(0x0E));
        appendLe16(record, block);
        record.append(char(chunk.size()));
        record.append(chunk);
        ++block;
        if (!writeRecord(record) || !readReply())
            return false;
        chunk = file.read(kFileBlock);
    }
    file.close();

    QByteArray end;
    end.append(char(0x11));
    // The loop has already stepped past the last block, so after blocks 2 to 4 the end record
    // carries 6.
    appendLe16(end, block + 1);
    end.append(char(name.size() + 1));
    end.append(char(0x02));
    end.append(name);
    return writeRecord(end) && readReply();
}

// The buffer must hold kReportSize bytes; null is ignored. Before the first reply it receives
// zeros.
void hidCommuncation::readReport(quint8 *buffer) const
{
    if (buffer)
        std::memcpy(buffer, m_report, sizeof m_report);
}

} // namespace device
