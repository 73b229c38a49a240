#pragma once
// Request and reply over the current link. A caller sends one frame with sendRequest and
// then calls exactly one of getResponse/getMotorResponse on the same transporter (time-out 0
// when it wants no reply): the request lock taken by the send is released by the reply
// call, so each exchange is exclusive between threads. Requests are spaced by the interval.
//
// One object per kind is made on first use and kept for the life of the process; a change
// of controller type or tcp setting switches the current one, so a thread still holding the
// previous one is never left with a deleted object.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <functional>
#include <mutex>

class QTimer;

class Transporter : public QObject
{
    Q_OBJECT
public:
    enum Kind { AI = 1, Vanta = 2, Port = 3, TCP = 4 };
    using Stop = std::function<bool()>;

    static Transporter *instance();
    // The kind the configuration asks for: 4 with the tcp setting, else by controller type.
    static int wantedKind();

    void sendRequest(const QByteArray &frame, const Stop &stop);
    virtual QByteArray getResponse(unsigned int timeout, const Stop &stop);
    virtual QByteArray getMotorResponse(unsigned int timeout, const Stop &stop);
    // Takes received bytes; the base takes them as the whole reply.
    virtual void receive(const QByteArray &data);
    virtual void sendMessage(const QByteArray &data) = 0;

    int kind() const { return m_kind; }
    int interval() const { return m_interval; }
    // Elapsed-timer value of the last request sent.
    qint64 lastSendTime() const { return m_lastSend.load(); }

public slots:
    void onReceive(QByteArray data);

protected:
    Transporter(int kind, int interval, QObject *parent = nullptr);

    // Waits while a reply is due, then releases the request lock. timeoutText starts the
    // debug line of a time-out.
    QByteArray waitReply(unsigned int timeout, const Stop &stop, const QString &timeoutText);
    // Polls the waiting flag in 1 ms steps; true when a reply came.
    bool waitWhileWaiting(qint64 start, unsigned int timeout, const Stop &stop);
    // Stores a complete reply for the request waiting now; dropped when none waits.
    void storeReply(const QByteArray &reply);
    QByteArray takeReply();
    void releaseRequest();
    // Bumped at every request sent: reply assembly tells replies of earlier requests by it.
    quint64 generation() const { return m_generation.load(); }

    QElapsedTimer m_elapsed;
    std::atomic<bool> m_waiting{false};

private:
    const int m_kind;
    const int m_interval;
    std::atomic<qint64> m_lastSend{0};
    std::atomic<quint64> m_generation{0};
    std::mutex m_requestMutex;
    std::mutex m_replyLock;
    QByteArray m_reply;
};

// The Bluetooth kinds: live in the Bluetooth facade's thread and send through it.
class TransporterBT : public Transporter
{
    Q_OBJECT
protected:
    TransporterBT(int kind, QObject *parent);
};

class TransporterAI : public TransporterBT
{
    Q_OBJECT
public:
    explicit TransporterAI(QObject *parent = nullptr);
    QByteArray getResponse(unsigned int timeout, const Stop &stop) override;
    void sendMessage(const QByteArray &data) override;
};

// Controller types 10 to 13: replies are read explicitly and matched by sequence byte.
class TransporterVanta : public TransporterBT
{
    Q_OBJECT
public:
    explicit TransporterVanta(QObject *parent = nullptr);
    QByteArray getResponse(unsigned int timeout, const Stop &stop) override;
    QByteArray getMotorResponse(unsigned int timeout, const Stop &stop) override;
    void sendMessage(const QByteArray &data) override;

private:
    QByteArray readMatching(unsigned int timeout, const Stop &stop, bool motor);
    std::atomic<int> m_cmdIdx{0};
};

// Serial and TCP: a reply is complete 20 ms after its last byte.
class TransporterAssembling : public Transporter
{
    Q_OBJECT
public:
    void receive(const QByteArray &data) override;

public slots:
    void onReadTimerTimeout();

protected:
    TransporterAssembling(int kind, QObject *parent);
    // Bytes that came before a request is sent answer an earlier one (often the
    // acknowledgement of a command sent without waiting): forget them.
    void clearAssembly();
    // Called once for every reply that is complete.
    virtual void logReply(const QByteArray &reply) = 0;

private:
    // Logs the bytes dropped beyond the longest reply since the buffer was last emptied.
    void logDropped(const char *when);

    QTimer *m_readTimer = nullptr;
    std::mutex m_bufferLock;
    // Never longer than the longest reply the protocol has; what a controller sends beyond
    // it without the pause that ends a reply is dropped.
    QByteArray m_buffer;
    qint64 m_dropped = 0;
    int m_seenSize = 0;
    // The request generation when the first byte of the buffer arrived.
    quint64 m_bufferGeneration = 0;
};

class TransporterPort : public TransporterAssembling
{
    Q_OBJECT
public:
    explicit TransporterPort(QObject *parent = nullptr);
    QByteArray getResponse(unsigned int timeout, const Stop &stop) override;
    QByteArray getMotorResponse(unsigned int timeout, const Stop &stop) override;
    void sendMessage(const QByteArray &data) override;

protected:
    void logReply(const QByteArray &reply) override;
};

class TransporterTCP : public TransporterAssembling
{
    Q_OBJECT
public:
    explicit TransporterTCP(QObject *parent = nullptr);
    ~TransporterTCP() override;
    QByteArray getResponse(unsigned int timeout, const Stop &stop) override;
    QByteArray getMotorResponse(unsigned int timeout, const Stop &stop) override;
    void sendMessage(const QByteArray &data) override;

public slots:
    void threadwrite(QByteArray *data, int timeout);

protected:
    void logReply(const QByteArray &reply) override;
};
