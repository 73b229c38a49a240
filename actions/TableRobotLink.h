#pragma once
// The table editor's command queue over the USB HID link: commands that expect a reply go
// out one at a time, at least their gap apart, and every one ends in exactly one reply on the
// GUI thread (an empty one when it could not be sent or nothing came back in time), so the
// queue never stalls. Commands without a reply go to the link directly.

#include "actions/ActionModel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>

#include <memory>

class QTimer;

namespace actions {

// The page and step a reply belongs to.
struct ActionPath {
    int page = -1;
    int step = -1;
};

// One queued command: what is sent and what its reply goes back to.
struct Command_t {
    enum Kind { kSyncServe = 1, kReadServe = 2, kReleaseFault = 3, kRestoreFault = 4 };
    int kind = 0;
    QByteArray frame;
    int gap = 100;            // ms since the previous hand-over
    ActionPath path;          // kinds 1 and 2
    QList<int> servoIndexes;  // kind 3: 0-based indexes of the faulty servos
    quint64 serial = 0;
};

class TableRobotLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGapMs = 100;
    static constexpr int kSyncIntervalMs = 500;
    // Longer than the HID worker's own read time-out (eleven reads of 100 ms) with a job
    // queued ahead of ours: past it the command ends as a time-out.
    static constexpr int kReplyTimeoutMs = 3000;

    explicit TableRobotLink(QObject *parent = nullptr);
    ~TableRobotLink() override;

    void postCommand(int kind, const QByteArray &frame, int gap, const ActionPath &path = {},
                     const QList<int> &servoIndexes = {});
    // Whether a command of the kind waits in the queue (not yet handed over).
    bool hasPending(int kind) const;
    int pendingCount() const { return m_pending.size(); }
    bool inFlight() const { return m_sent != nullptr; }

    // Drops what waits and what is in flight (its late reply is ignored) and starts the tick.
    void restart();
    void startSync();
    void stopSync();
    bool syncRunning() const;

    // Hold bits by servo id; empty at first.
    QMap<int, bool> holdMap;
    void holdAll();
    // The last accepted read-back.
    int readPage = -1;
    int readStep = -1;
    QList<int> readPositions;
    bool hasReadBack() const { return readPage >= 0 && !readPositions.isEmpty(); }

    // Releases the servos whose last read-back position is a fault, to restore them when the
    // release is answered. Nothing when there is none.
    void solveFault();

    // The servo-group frame of a step: positions by servo id (slot id - 1, ids 1 to 20 that
    // the step holds; a slot the step leaves open stays at the centre with its hold bit off),
    // times in units of 10 ms.
    static QByteArray buildStepFrame(const ActionStep_t &step, const QMap<int, bool> &hold);
    // The pose command 0A 00 and the step record.
    static QByteArray buildPoseCommand(const ActionStep_t &step);
    // Sends a payload that expects no reply; false when there is no HID link at all.
    static bool sendDirect(const QByteArray &payload);
    static bool linkConnected();

signals:
    // The 500 ms tick while the link is up.
    void syncTick();
    void syncReply(const QByteArray &data, int page, int step);
    void readReply(const QByteArray &data, int page, int step);

protected:
    bool event(QEvent *e) override;

private:
    struct Mailbox;
    void sendNextCommand();
    void onTimeout();
    void onSyncTimeout();
    void finish(quint64 serial, const QByteArray &reply);
    void onSolveFaultResponse(const QList<int> &indexes);

    QList<Command_t *> m_pending;
    Command_t *m_sent = nullptr;
    quint64 m_nextSerial = 1;
    QTimer *m_sendTimer;
    QTimer *m_syncTimer;
    QTimer *m_replyTimer;
    QElapsedTimer m_sendClock;
    qint64 m_lastSendTime = 0;
    std::shared_ptr<Mailbox> m_mailbox;
};

} // namespace actions
