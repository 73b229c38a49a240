/*
 * Sends queued commands to the robot one after another and brings their replies back to this
 * object's thread as events. postCommand appends a command, sendNextCommand moves the first one
 * into m_sent and arms the gap timer, onTimeout hands its frame to the HID link, and finish passes
 * the reply on and starts the next command. m_sent blocks the queue from that move until finish
 * clears it. Separate from the queue, a repeating timer drives the sync tick and static builders
 * turn a step into frames.
 */
#include "actions/TableRobotLink.h"

#include "actions/ActionWriter.h"
#include "actions/PositionConversion.h"
#include "common/TEvent.h"
#include "device/DeviceFrames.h"
#include "device/hidCommuncation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QTimer>

#include <utility>

namespace actions {
namespace {
using ReplyEvent = TEvent<std::pair<QByteArray, quint64>>;
constexpr int kFrameServes = 20;
constexpr double kMaxDegrees = 150.0;

device::hidCommuncation *hid()
{
    return device::hidCommuncation::instance();
}
} // namespace

// Where the HID worker's callback posts a reply; emptied when the link goes, so a reply that
// comes after that is dropped instead of posted to a deleted object.
struct TableRobotLink::Mailbox {
    QMutex mutex;
    QObject *target = nullptr;
};

TableRobotLink::TableRobotLink(QObject *parent)
    : QObject(parent), m_sendTimer(new QTimer(this)), m_syncTimer(new QTimer(this)), m_replyTimer(new QTimer(this)),
      m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->target = this;
    // The clock starts with m_lastSendTime at 0, so construction counts as a send: a command with
    // gap 100 posted 30 ms later waits 70 ms.
    m_sendClock.start();
    m_sendTimer->setSingleShot(true);
    m_replyTimer->setSingleShot(true);
    m_replyTimer->setInterval(kReplyTimeoutMs);
    m_syncTimer->setInterval(kSyncIntervalMs);
    connect(m_sendTimer, &QTimer::timeout, this, &TableRobotLink::onTimeout);
    connect(m_syncTimer, &QTimer::timeout, this, &TableRobotLink::onSyncTimeout);
    connect(m_replyTimer, &QTimer::timeout, this, [this] {
        if (m_sent)
            finish(m_sent->serial, QByteArray());
    });
}

TableRobotLink::~TableRobotLink()
{
    {
        // The callback posts while it holds this mutex, so once target is cleared no post to this
        // object can be under way.
        QMutexLocker lock(&m_mailbox->mutex);
        m_mailbox->target = nullptr;
    }
    qDeleteAll(m_pending);
    delete m_sent;
}

bool TableRobotLink::linkConnected()
{
    return hid() && hid()->isConnected();
}

bool TableRobotLink::sendDirect(const QByteArray &payload)
{
    if (!hid())
        return false;
    hid()->sendCommand(payload, false);
    return true;
}

void TableRobotLink::postCommand(int kind, const QByteArray &frame, int gap, const ActionPath &path,
                                 const QList<int> &servoIndexes)
{
    auto *c = new Command_t;
    c->kind = kind;
    c->frame = frame;
    c->gap = gap;
    c->path = path;
    c->servoIndexes = servoIndexes;
    c->serial = m_nextSerial++;
    m_pending.append(c);
    sendNextCommand();
}

// Looks at m_pending alone: a command already moved into m_sent is not counted, even while it
// waits out its gap.
bool TableRobotLink::hasPending(int kind) const
{
    for (const Command_t *c : m_pending)
        if (c->kind == kind)
            return true;
    return false;
}

void TableRobotLink::sendNextCommand()
{
    if (m_pending.isEmpty() || m_sent)
        return;
    m_sent = m_pending.takeFirst();
    // Just the rest of the gap is waited: with the last send at 1000, a gap of 100 and the clock
    // at 1030 that is 70 ms. At 1500 the result is -400, which becomes 0.
    const qint64 wait = m_lastSendTime + m_sent->gap - m_sendClock.elapsed();
    m_sendTimer->start(int(qMin<qint64>(m_sent->gap, qMax<qint64>(0, wait))));
}

void TableRobotLink::onTimeout()
{
    m_lastSendTime = m_sendClock.elapsed();
    if (!m_sent)
        return;
    const quint64 serial = m_sent->serial;
    if (!linkConnected()) {
        // Nothing to send it to: it ends as a time-out, and the queue goes on.
        QCoreApplication::postEvent(this, new ReplyEvent(event_types::kActionEditorData, {QByteArray(), serial}));
        return;
    }
    // The callback holds its own reference to the mailbox, so the mailbox outlives the link while
    // a reply is still due. The serial travels as an int, which is why finish compares the low 32
    // bits.
    std::shared_ptr<Mailbox> box = m_mailbox;
    hid()->sendCommand(m_sent->frame, true, [box](QByteArray reply, int number) {
        QMutexLocker lock(&box->mutex);
        if (box->target)
            QCoreApplication::postEvent(box->target, new ReplyEvent(event_types::kActionEditorData,
                                                                    {reply, quint64(quint32(number))}));
    }, int(serial));
    // The worker gives no reply at all when the device went away meanwhile.
    m_replyTimer->start();
}

bool TableRobotLink::event(QEvent *e)
{
    if (int(e->type()) != event_types::kActionEditorData)
        return QObject::event(e);
    const auto &value = static_cast<ReplyEvent *>(e)->value();
    finish(value.second, value.first);
    return true;
}

void TableRobotLink::finish(quint64 serial, const QByteArray &reply)
{
    // Only the reply of the command in flight: a late one of a command that already ended, or
    // of one dropped by a restart, is ignored.
    if (!m_sent || (m_sent->serial & 0xFFFFFFFFu) != (serial & 0xFFFFFFFFu))
        return;
    m_replyTimer->stop();
    // m_sent is cleared before the signals go out, so a slot may call postCommand; the unique_ptr
    // keeps the command alive until its path and indexes are used. If a slot's post has already
    // filled m_sent, the last call to sendNextCommand does nothing.
    std::unique_ptr<Command_t> c(m_sent);
    m_sent = nullptr;
    switch (c->kind) {
    case Command_t::kSyncServe:
        emit syncReply(reply, c->path.page, c->path.step);
        break;
    case Command_t::kReadServe:
        emit readReply(reply, c->path.page, c->path.step);
        break;
    case Command_t::kReleaseFault:
        // Runs for an empty reply too, so the restoring frame is queued even after a time-out.
        onSolveFaultResponse(c->servoIndexes);
        break;
    default:
        break;
    }
    sendNextCommand();
}

// While the tick runs this changes nothing. Serials keep counting across a restart, so a late
// reply to a dropped command does not match a new one.
void TableRobotLink::restart()
{
    if (m_syncTimer->isActive())
        return;
    qDeleteAll(m_pending);
    m_pending.clear();
    delete m_sent;
    m_sent = nullptr;
    m_sendTimer->stop();
    m_replyTimer->stop();
    m_syncTimer->start();
}

void TableRobotLink::startSync()
{
    m_syncTimer->start();
}

void TableRobotLink::stopSync()
{
    m_syncTimer->stop();
}

bool TableRobotLink::syncRunning() const
{
    return m_syncTimer->isActive();
}

void TableRobotLink::onSyncTimeout()
{
    if (!linkConnected()) {
        m_syncTimer->stop();
        return;
    }
    emit syncTick();
}

void TableRobotLink::holdAll()
{
    for (int id = 1; id <= kFrameServes; ++id)
        holdMap[id] = true;
}

void TableRobotLink::solveFault()
{
    // The bits change in a copy, holdMap stays as it is. Indexes count from 0 and ids from 1:
    // readPositions {2000, 5000} puts 1 into faulty and clears the hold bit of id 2.
    QMap<int, bool> hold = holdMap;
    QList<int> faulty;
    for (int i = 0; i < readPositions.size(); ++i) {
        if (readPositions.at(i) > 4095) {
            faulty << i;
            hold[i + 1] = false;
        }
    }
    if (faulty.isEmpty())
        return;
    QList<quint16> values;
    for (int p : readPositions)
        values << quint16(p);
    postCommand(Command_t::kReleaseFault, buildServeGroupFrame(hold, values, 0, 0), kGapMs, {}, faulty);
}

// Turns the hold bit on for the released servos whatever holdMap says, and sends the positions as
// readPositions has them when the release ends.
void TableRobotLink::onSolveFaultResponse(const QList<int> &indexes)
{
    QMap<int, bool> hold = holdMap;
    for (int i : indexes)
        hold[i + 1] = true;
    QList<quint16> values;
    for (int p : readPositions)
        values << quint16(p);
    postCommand(Command_t::kRestoreFault, buildServeGroupFrame(hold, values, 0, 0), kGapMs);
}

QByteArray TableRobotLink::buildStepFrame(const ActionStep_t &step, const QMap<int, bool> &hold)
{
    int used = 0;
    QList<quint16> values;
    QMap<int, bool> mask;
    for (int id = 1; id <= kFrameServes; ++id) {
        values << quint16(degreeToPosition(0.0));
        mask[id] = false;
    }
    // Servos 2 and 5 give five positions, with slots 1, 3 and 4 at the centre. If an id occurs
    // twice, the later entry wins.
    for (const Serve_t &s : step.serves) {
        if (s.Id < 1 || s.Id > kFrameServes)
            continue;
        // A loaded angle beyond the servo's travel would wrap into a wild position.
        const double degrees = qBound(-kMaxDegrees, s.Value, kMaxDegrees);
        values[s.Id - 1] = quint16(degreeToPosition(degrees));
        mask[s.Id] = hold.value(s.Id, false);
        used = qMax(used, s.Id);
    }
    // Both times are clamped before the cast, as quint16 would wrap: 1000 gives 100, a negative
    // time gives 0 and anything above 655350 gives 65535.
    return buildServeGroupFrame(mask, values.mid(0, used), quint16(qBound(0, step.duration / 10, 0xFFFF)),
                                quint16(qBound(0, step.waittime / 10, 0xFFFF)));
}

QByteArray TableRobotLink::buildPoseCommand(const ActionStep_t &step)
{
    // The length is passed because the zero byte would otherwise end the string and be lost.
    QByteArray command("\x0A\x00", 2);
    command.append(ActionWriter::stepRecord(step));
    return command;
}

} // namespace actions
