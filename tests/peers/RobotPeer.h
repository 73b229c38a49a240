#pragma once
// A robot controller for device-link tests: listens on loopback TCP (127.0.0.1 only) or
// holds one end of a pty pair, splits what it receives into frames, records every frame
// and answers from a table of rules, one row per command byte. A reply echoes the command,
// carries the request's sequence number and a correct checksum; a payload-frame request
// gets a payload frame back. Rows can keep the peer silent, answer late, answer twice or
// send bytes that are no frame. The peer runs on a thread of its own.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class QThread;

struct PeerRule {
    // Reading: the answer of controller type 16 to a query (a payload frame of group 1): the
    // header, the body's length, the body from byte 3 (the reading at bytes 3 to 6) and 0x0A.
    enum Kind { Answer, Silent, Late, Twice, Garbage, Split, Reading };
    Kind kind = Answer;
    // Late: the reply goes this long after the request; Twice: the gap between the copies;
    // Split: the gap between the two halves of the reply.
    int delayMs = 0;
    // Bytes 3 to 17 of a controller-frame reply (3 to 18 for a body of 16 bytes, in place of
    // the request's sequence number), or the payload of a payload-frame reply.
    QByteArray body;
    // The first requests the rule meets go unanswered (a controller that answers a retry).
    int ignoreFirst = 0;

    // Type 16 query answers: a signed 32-bit reading, or a single-precision one.
    static PeerRule reading32(qint32 value);
    static PeerRule readingFloat(float value);
};

struct PeerFrame {
    enum Kind { Controller, Payload, Raw };
    Kind kind = Raw;
    quint8 command = 0;  // byte 2 of a controller frame, byte 5 of a payload frame
    quint8 sequence = 0; // byte 18 of a controller frame
    QByteArray bytes;
    qint64 atMs = 0;     // arrival, on the peer's clock
};

class RobotPeer : public QObject
{
    Q_OBJECT
public:
    RobotPeer();
    ~RobotPeer() override;

    // Listens on 127.0.0.1; port 0 takes a free one. False when the port is taken.
    bool listenTcp(quint16 port = 0);
    quint16 tcpPort() const { return m_tcpPort; }
    // Opens the pty end (the other end is the program's serial port).
    bool openPty(const QString &path, int baudRate = 380400);

    void setRule(quint8 command, const PeerRule &rule);
    // The rule of the controller frames of command whose byte 3 is subCommand (the sensor
    // kind of a sensor query); it takes precedence over the command's own row.
    void setRule(quint8 command, quint8 subCommand, const PeerRule &rule);
    void clearRules();
    // The rule of commands without a row of their own (an answer with a zero body at first).
    void setDefaultRule(const PeerRule &rule);

    QList<PeerFrame> frames() const;
    int repliesSent() const;
    void clear();
    // Waits (running the caller's event loop) until n frames came; false on time-out.
    bool waitForFrames(int n, int ms = 3000) const;
    bool waitForReplies(int n, int ms = 3000) const;
    bool hasClient() const;
    // The robot goes away: the client link closes and the peer listens no more.
    void vanish();

    // The reply the peer gives to a request under a rule (without the timing).
    static QByteArray replyTo(const PeerFrame &request, const PeerRule &rule);

private:
    // Runs on the peer thread.
    void onBytes(const QByteArray &data);
    void handle(const PeerFrame &frame);
    // counts: the write completes a reply (the first half of a split one does not).
    void sendNow(const QByteArray &bytes, bool counts = true);
    bool runOnPeer(std::function<bool()> fn);

    QThread *m_thread = nullptr;
    QObject *m_link = nullptr; // the server's client socket or the serial port, on the peer thread
    class QTcpServer *m_server = nullptr;
    quint16 m_tcpPort = 0;
    QByteArray m_pending;
    QElapsedTimer m_clock;

    mutable QMutex m_lock;
    QHash<quint8, PeerRule> m_rules;
    QHash<quint16, PeerRule> m_subRules;
    // Requests each rule has let go unanswered so far (keyed as the rules; rows of a command
    // alone carry 0x10000).
    QHash<quint32, int> m_ignored;
    PeerRule m_default;
    QList<PeerFrame> m_frames;
    int m_replies = 0;
};
