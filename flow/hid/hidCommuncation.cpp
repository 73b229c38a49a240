/*
 * Runs a queue of requests to one USB HID device on a worker thread. Callers post jobs under the
 * job mutex; run() takes them one by one, writes their frames, reads the replies and reports back
 * by signals. The device handle has a mutex of its own, since openDevice also writes on the
 * calling thread while the worker may be busy. m_run keeps the worker alive and m_playing keeps
 * play going. create comes first, then openDevice, before which posts are refused.
 */
#include "flow/hid/hidCommuncation.h"

#include "actionimage/ActionImage.h"
#include "device/hidCommuncation.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace flow {

namespace {
hidCommuncation *sInstance = nullptr;

// An angle command names its servo at byte 3: 02 00 01, servo, 01, angle, FF 03 00.
int angleCommandServo(const QByteArray &payload)
{
    // 02 00 01 07 01 with five more bytes gives servo 7. The quint8 keeps an id above 127 from
    // turning negative and being taken for the -1 of other payloads.
    if (payload.size() == 10 && payload.at(0) == 0x02 && payload.at(1) == 0x00 && payload.at(2) == 0x01
        && payload.at(4) == 0x01)
        return quint8(payload.at(3));
    return -1;
}

// Low byte first: 2C 01 gives 0x2C + 0x01 * 256 = 300. The quint8 casts stop a char of 0x80 or
// more from spreading its sign bits.
quint16 le16(const char *at)
{
    return quint16(quint8(at[0]) | quint8(at[1]) << 8);
}
} // namespace

const QByteArray hidCommuncation::kOnlineOn = QByteArray::fromHex("050001");
const QByteArray hidCommuncation::kOnlineOff = QByteArray::fromHex("050000");
const QByteArray hidCommuncation::kPlayStep = QByteArray::fromHex("0400");
const QByteArray hidCommuncation::kDownloadNote = QByteArray::fromHex("0600");

std::atomic<quint32> hidCommuncation::s_ownSequence{1};
std::atomic<quint32> hidCommuncation::s_postedSequence{1};

hidCommuncation::hidCommuncation(std::unique_ptr<device::HidBackend> backend) : m_backend(std::move(backend))
{
    setObjectName(QStringLiteral("flow::hidCommuncation"));
}

hidCommuncation::~hidCommuncation()
{
    // The worker uses this object's members, so it must have ended before they are destroyed.
    closeDevice();
}

void hidCommuncation::create(std::unique_ptr<device::HidBackend> backend)
{
    if (sInstance)
        return;
    sInstance = new hidCommuncation(backend ? std::move(backend) : device::makeHidApiBackend());
}

void hidCommuncation::release()
{
    delete sInstance;
    sInstance = nullptr;
}

hidCommuncation *hidCommuncation::instance()
{
    return sInstance;
}

void hidCommuncation::setNextSequences(quint32 own, quint32 posted)
{
    s_ownSequence = own;
    s_postedSequence = posted;
}

bool hidCommuncation::hasDevice()
{
    QMutexLocker lock(&m_deviceMutex);
    return m_device != nullptr;
}

bool hidCommuncation::openDevice()
{
    bool alive;
    {
        QMutexLocker lock(&m_jobMutex);
        // A worker that has cleared its run flag is on its way out: let it finish first.
        alive = m_run && isRunning();
    }
    // A worker on its way out resets m_device as its last act, so a handle stored before it has
    // ended would be lost, and start() does nothing on a thread still running.
    if (!alive)
        wait();
    std::unique_ptr<device::HidDeviceHandle> handle = m_backend->open(kVendorId, kProductId);
    if (!handle) {
        if (!alive) {
            QMutexLocker lock(&m_deviceMutex);
            m_device.reset();
        }
        return false;
    }
    {
        QMutexLocker lock(&m_deviceMutex);
        m_device = std::move(handle);
    }
    {
        QMutexLocker lock(&m_jobMutex);
        // Set before start(), because run() leaves at once when it finds the flag clear.
        m_run = true;
    }
    sendFrame(kOnlineOn);
    if (!alive)
        start(QThread::InheritPriority);
    return true;
}

void hidCommuncation::closeDevice()
{
    {
        QMutexLocker lock(&m_jobMutex);
        m_playing = false;
        m_run = false;
        m_jobs.clear();
        m_jobPosted.wakeAll();
    }
    // The worker sleeps and reads in short slices, so it sees the flags soon; it closes the
    // device itself as it leaves, never under a call of its own.
    wait();
    QMutexLocker lock(&m_deviceMutex);
    m_device.reset();
}

bool hidCommuncation::post(Job job)
{
    QMutexLocker lock(&m_jobMutex);
    // Without a worker nothing would ever take the job: posts would pile up while closed.
    if (!m_run || !isRunning())
        return false;
    // Only commands still waiting are dropped, and the new one goes to the back: with servos 3 and
    // 5 queued, a new angle for 3 leaves 5, 3. Lists and play jobs stay.
    if (job.servo >= 0) {
        for (auto it = m_jobs.begin(); it != m_jobs.end();) {
            if (it->kind == Job::Command && it->servo == job.servo)
                it = m_jobs.erase(it);
            else
                ++it;
        }
    }
    m_jobs.push_back(std::move(job));
    m_jobPosted.wakeAll();
    return true;
}

bool hidCommuncation::postCommand(const QByteArray &payload)
{
    if (payload.size() > kMaxPayload)
        return false;
    Job job;
    job.kind = Job::Command;
    job.frame = device::hidCommandFrame(s_postedSequence++, payload);
    job.servo = angleCommandServo(payload);
    return post(std::move(job));
}

bool hidCommuncation::postCommandList(const QVector<QByteArray> &commands, bool emitWhenDone)
{
    for (const QByteArray &command : commands)
        if (command.size() > kMaxListCommand)
            return false;
    Job job;
    job.kind = Job::List;
    job.commands = commands;
    job.emitWhenDone = emitWhenDone;
    return post(std::move(job));
}

QVector<QByteArray> hidCommuncation::replies() const
{
    QMutexLocker lock(&m_replyMutex);
    return m_replies;
}

bool hidCommuncation::startPlay(const QByteArray &image, int startPage)
{
    if (image.size() != actionimage::kImageSize || startPage < 0 || startPage >= actionimage::kPageCount)
        return false;
    Job job;
    job.kind = Job::Play;
    job.image = QByteArray(image.constData(), image.size());  // a deep copy: edits go on meanwhile
    job.page = startPage;
    // Set before posting: the worker may take the job at once, and playOnline would play nothing
    // on a clear flag.
    m_playing = true;
    if (post(std::move(job)))
        return true;
    m_playing = false;
    return false;
}

void hidCommuncation::stopPlay()
{
    m_playing = false;
}

// Writes one report; when the write fails, opens the device anew and tries once more. With no
// handle held it fails without opening one. It does not look at m_run, so endPlay can still send
// its last frame while the link is closing.
bool hidCommuncation::writeReport(const QByteArray &frame)
{
    const QByteArray report = device::hidOutputReport(frame);
    const auto *bytes = reinterpret_cast<const quint8 *>(report.constData());
    QMutexLocker lock(&m_deviceMutex);
    if (!m_device)
        return false;
    if (m_device->write(bytes, report.size()) != -1)
        return true;
    std::unique_ptr<device::HidDeviceHandle> again = m_backend->open(kVendorId, kProductId);
    if (!again)
        return false;
    m_device = std::move(again);
    return m_device->write(bytes, report.size()) != -1;
}

bool hidCommuncation::sendFrame(const QByteArray &payload)
{
    if (payload.size() > kMaxPayload)
        return false;
    return writeReport(device::hidCommandFrame(s_ownSequence++, payload));
}

// Waits about 11 * 100 ms = 1.1 s at most, and less when m_run clears. The lock is taken afresh
// for each attempt, so another thread can reach the device between two reads.
bool hidCommuncation::readReply()
{
    for (int attempt = 0; attempt < kReadAttempts && m_run; ++attempt) {
        QMutexLocker lock(&m_deviceMutex);
        if (!m_device)
            return false;
        // Cleared first, so that no byte of an earlier reply is ever taken for this one's.
        std::fill(std::begin(m_reply), std::end(m_reply), quint8(0));
        if (m_device->read(m_reply, kReportSize, kReadTimeoutMs) >= kMinReply)
            return true;
    }
    return false;
}

// Looks at m_run only, so closeDevice cuts the sleep short but stopPlay does not. A sleep of 120
// ms goes in slices of roughly 50, 50 and 20.
void hidCommuncation::sleepWhileRunning(int ms)
{
    QDeadlineTimer until(ms);
    while (m_run && !until.hasExpired())
        QThread::msleep(ulong(qMin<qint64>(kSleepSliceMs, qMax<qint64>(until.remainingTime(), 0))));
}

void hidCommuncation::run()
{
    for (;;) {
        Job job;
        bool have = false;
        {
            QMutexLocker lock(&m_jobMutex);
            if (!m_run)
                break;
            if (m_jobs.empty())
                m_jobPosted.wait(&m_jobMutex, kIdleCheckMs);
            // The wait frees the mutex, so closeDevice may have cleared the flag meanwhile.
            if (!m_run)
                break;
            if (!m_jobs.empty()) {
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                have = true;
            }
        }
        if (have) {
            switch (job.kind) {
            case Job::Command:
                writeReport(job.frame);
                readReply();
                break;
            case Job::List:
                runCommandList(job);
                break;
            case Job::Play:
                playOnline(job);
                break;
            }
            continue;
        }
        // Idle: the device must still open, else it is gone.
        std::unique_ptr<device::HidDeviceHandle> fresh = m_backend->open(kVendorId, kProductId);
        if (!fresh) {
            deviceLost();
            break;
        }
        QMutexLocker lock(&m_deviceMutex);
        m_device = std::move(fresh);
    }
    QMutexLocker lock(&m_deviceMutex);
    m_device.reset();
}

// The handle stays until run() finds m_run clear and resets it. The lock is released before the
// signal, so a directly connected slot that posts does not deadlock.
void hidCommuncation::deviceLost()
{
    {
        QMutexLocker lock(&m_jobMutex);
        m_run = false;
        m_playing = false;
        m_jobs.clear();
    }
    emit hidnotconnectSignal();
}

// Stops at the first command without a reply, keeping the replies so far but sending no signal. An
// empty list counts as complete: it clears the replies and signals if asked.
void hidCommuncation::runCommandList(const Job &job)
{
    QVector<QByteArray> collected;
    bool complete = true;
    for (const QByteArray &command : job.commands) {
        sendFrame(command);
        if (!hasDevice() || !readReply()) {
            complete = false;
            break;
        }
        collected.append(QByteArray(reinterpret_cast<const char *>(m_reply), kReportSize));
    }
    {
        QMutexLocker lock(&m_replyMutex);
        m_replies = collected;
    }
    if (complete && job.emitWhenDone)
        emit recvDataSignal();
}

void hidCommuncation::playOnline(const Job &job)
{
    const char *image = job.image.constData();
    if (!sendFrame(kOnlineOn)) {
        endPlay(true);
        return;
    }
    sleepWhileRunning(kOnlineSettleMs);
    int page = job.page;
    bool failed = false;
    while (m_playing && m_run && !failed && page >= 0 && page < actionimage::kPageCount) {
        const char *at = image + actionimage::kHeaderSize + actionimage::kPageSize * page;
        // Byte 2 is the number of rounds; 0 skips the page's steps and goes straight to the page
        // named by byte 0.
        const int repeat = quint8(at[2]);
        for (int round = 0; round < repeat && m_playing && m_run && !failed; ++round) {
            for (int step = 0; step < actionimage::kRecordsPerPage && m_playing && m_run; ++step) {
                const char *record = at + actionimage::kFirstRecord + actionimage::kRecordSize * step;
                if (record[48] != 1)
                    break;
                emit runOnlineStateSignal(page, step);
                if (!sendFrame(kPlayStep + QByteArray(record, actionimage::kRecordSize)) || !readReply()) {
                    failed = true;
                    break;
                }
                // Both times count in units of 10 ms, and negative ones as 0: 50 and 20 give (50 +
                // 20) * 10 = 700 ms.
                const int duration = qMax<int>(0, qint16(le16(record)));
                const int wait = qMax<int>(0, qint16(le16(record + 2)));
                sleepWhileRunning((duration + wait) * 10);
            }
        }
        // Byte 0 names the next page counted from 1: 5 leads to index 4, while 0 gives -1 and ends
        // the loop, as does an index above 127.
        page = quint8(at[0]) - 1;
    }
    endPlay(failed && m_run);
}

void hidCommuncation::endPlay(bool failed)
{
    // One way out of play, whatever ended it: the flag goes, the controller leaves online
    // mode if it still hears us, and the editor learns that play is over.
    m_playing = false;
    sendFrame(kOnlineOff);
    // A failed play with the device still present ends like a finished one; with the device gone,
    // hidnotconnectSignal goes out in place of playEndSignal.
    if (failed && !m_backend->isPresent(kVendorId, kProductId)) {
        deviceLost();
        return;
    }
    emit playEndSignal();
}

} // namespace flow
