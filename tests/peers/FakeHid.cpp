/*
 * Simulates a HID device whose whole behaviour sits in a shared FakeHidState. The backend opens
 * handles on that state; a handle's write records the report and queues its answers, and a later
 * read takes them one at a time. Since backend, handles and test share ownership, the state can
 * still be examined after the link has closed everything. The queue belongs to the state and not
 * to a handle, so answers left unread are there for the next handle opened.
 */
#include "FakeHid.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstring>

namespace {
// The clock starts at the first call, so only differences between two values mean anything.
qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
} // namespace

QList<QByteArray> FakeHidState::written() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

QList<qint64> FakeHidState::writtenAt() const
{
    QMutexLocker lock(&m_mutex);
    return m_writtenAt;
}

void FakeHidState::script(const QList<QByteArray> &answers)
{
    QMutexLocker lock(&m_mutex);
    m_script = answers;
}

QList<QByteArray> FakeHidState::payloads() const
{
    QMutexLocker lock(&m_mutex);
    QList<QByteArray> out;
    // Byte 4 is the payload length: a 3 there yields bytes 5 to 7. It is read unsigned because a
    // negative length would make mid return the whole rest.
    for (const QByteArray &report : m_written)
        if (report.size() > 5 && report.at(1) == char(0x01))
            out << report.mid(5, quint8(report.at(4)));
    return out;
}

void FakeHidState::setResponder(Responder responder)
{
    QMutexLocker lock(&m_mutex);
    m_responder = std::move(responder);
}

int FakeHidState::opens() const
{
    QMutexLocker lock(&m_mutex);
    return m_opens;
}

void FakeHidState::clearWritten()
{
    QMutexLocker lock(&m_mutex);
    m_written.clear();
    m_writtenAt.clear();
    // Answers not yet read are dropped too, so they cannot reach the next exchange. The script,
    // the responder and the open count stay.
    m_pending.clear();
    m_reads = 0;
    m_closedAt.clear();
}

int FakeHidState::reads() const
{
    QMutexLocker lock(&m_mutex);
    return m_reads;
}

QList<qint64> FakeHidState::closedAt() const
{
    QMutexLocker lock(&m_mutex);
    return m_closedAt;
}

void FakeHidState::countRead()
{
    QMutexLocker lock(&m_mutex);
    ++m_reads;
}

void FakeHidState::noteClosed()
{
    QMutexLocker lock(&m_mutex);
    m_closedAt << monotonicMs();
}

void FakeHidState::recordWrite(const QByteArray &report)
{
    QMutexLocker lock(&m_mutex);
    m_written << report;
    m_writtenAt << monotonicMs();
    // The script comes first, then the responder, then the table. An empty script entry is still
    // used up and returns here, so neither of the others answers that report.
    if (!m_script.isEmpty()) {
        const QByteArray answer = m_script.takeFirst();
        if (!answer.isEmpty())
            m_pending << answer;
        return;
    }
    if (m_responder) {
        // Runs with m_mutex held, so a responder must not call this object's locking methods, or
        // it deadlocks.
        const QByteArray reply = m_responder(report);
        if (!reply.isEmpty())
            m_pending << reply;
        return;
    }
    const int first = report.size() > 1 ? quint8(report.at(1)) : kAny;
    const QByteArray reply = replies.value(first, replies.value(kAny));
    // The count goes by the report's own first byte even when the kAny reply is used: 0x0B queues
    // two copies by default, an unlisted byte one.
    if (!reply.isEmpty())
        for (int i = 0; i < answerCount.value(first, 1); ++i)
            m_pending << reply;
}

QByteArray FakeHidState::takeReply()
{
    QMutexLocker lock(&m_mutex);
    return m_pending.isEmpty() ? QByteArray() : m_pending.takeFirst();
}

void FakeHidState::countOpen()
{
    QMutexLocker lock(&m_mutex);
    ++m_opens;
}

namespace {
class FakeHandle : public device::HidDeviceHandle
{
public:
    explicit FakeHandle(std::shared_ptr<FakeHidState> state) : m_state(std::move(state)) {}
    ~FakeHandle() override { m_state->noteClosed(); }
    int write(const quint8 *data, int length) override
    {
        if (m_state->unplugged)
            return -1;
        m_state->recordWrite(QByteArray(reinterpret_cast<const char *>(data), length));
        return length;
    }
    int read(quint8 *buffer, int length, int timeoutMs) override
    {
        // Counted before the unplugged check, so failed reads are included.
        m_state->countRead();
        if (m_state->unplugged)
            return -1;
        // With silentReads at 2, two reads wait out their timeout and return 0, and the third may
        // deliver. Delivery resets the count, so the next answer is held back by two reads again.
        if (m_silent < m_state->silentReads) {
            ++m_silent;
            QThread::msleep(ulong(timeoutMs));
            return 0;
        }
        const QByteArray reply = m_state->takeReply();
        if (reply.isEmpty()) {
            QThread::msleep(ulong(timeoutMs));
            return 0;
        }
        m_silent = 0;
        // A reply longer than the buffer is cut and its rest is lost, as takeReply has already
        // removed it.
        const int n = qMin(length, reply.size());
        std::memcpy(buffer, reply.constData(), size_t(n));
        return n;
    }
    bool hasError() const override { return !m_state->present; }

private:
    std::shared_ptr<FakeHidState> m_state;
    int m_silent = 0;
};

class FakeBackend : public device::HidBackend
{
public:
    explicit FakeBackend(std::shared_ptr<FakeHidState> state) : m_state(std::move(state)) {}
    bool isPresent(quint16 vendorId, quint16 productId) override
    {
        return m_state->present && vendorId == 0x2018 && productId == 0x5750;
    }
    std::unique_ptr<device::HidDeviceHandle> open(quint16 vendorId, quint16 productId) override
    {
        if (!isPresent(vendorId, productId) || !m_state->openable)
            return nullptr;
        m_state->countOpen();
        return std::make_unique<FakeHandle>(m_state);
    }

private:
    std::shared_ptr<FakeHidState> m_state;
};
} // namespace

std::unique_ptr<device::HidBackend> makeFakeHidBackend(std::shared_ptr<FakeHidState> state)
{
    return std::make_unique<FakeBackend>(std::move(state));
}
