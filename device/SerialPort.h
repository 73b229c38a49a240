#pragma once
// The one serial connection to the controller. The port object lives in the application's
// worker thread so that reads and writes never block the GUI; other threads call the
// blocking openPort/write/closePort, which queue the work there and wait with a time-out.
// Must not be called from the worker thread itself.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <functional>

class QSerialPort;

class SerialPort : public QObject
{
    Q_OBJECT
public:
    using PortLister = std::function<QStringList()>;

    static SerialPort *instance();
    // Whether the instance exists and its worker thread still runs (shut-down stops it
    // before the last windows go).
    static bool alive();

    // Names of the serial ports the system reports, in its order; tests give their own
    // list, since pseudo-terminals are not reported.
    static QStringList availablePorts();
    static void setPortLister(PortLister lister);

    bool openPort(const QString &name, int baudrate, int timeout);
    bool write(const QByteArray &frame, int timeout);
    void closePort();
    bool isOpen() const;
    // The current port, or none; only for tests on the worker thread's side.
    QSerialPort *port() const { return m_port.load(); }

    // The port most recently opened through openPort; empty and 0 after an open timed out.
    static QString s_portName;
    static int s_baudRate;

signals:
    void received(QByteArray data);
    void connectStateChanged(bool p_state);

public slots:
    void threadOpenPort(QString portName, int baudrate);
    void threadOpenPort(QString portName);
    void threadClosePort(QSerialPort *port);
    void threadwrite(QByteArray *data, int timeout);
    void onReadyRead();

private slots:
    // The queued halves of openPort and write: each call carries its own ticket, so a
    // worker that finishes after its caller gave up never answers the next caller.
    void runOpen(QString portName, int baudrate, quint32 ticket);
    void runWrite(QByteArray *data, int timeout, quint32 ticket);

private:
    SerialPort();
    bool doOpen(const QString &portName, int baudrate);
    bool doWrite(const QByteArray &data, int timeout);
    bool waitFor(const std::atomic<quint32> &done, quint32 ticket, int timeout) const;

    std::atomic<QSerialPort *> m_port{nullptr};
    // Written by the worker thread, so callers never touch the port object itself.
    std::atomic<bool> m_open{false};
    QElapsedTimer m_elapsed;
    // The finished flags are tickets: finished when the done ticket equals the caller's.
    quint32 m_nextTicket = 0;
    std::atomic<quint32> m_openDone{0};
    std::atomic<bool> m_openResult{false};
    // The ticket of an open whose caller stopped waiting; the open and the giving up decide
    // under the mutex which of them came first.
    std::atomic<quint32> m_openAbandoned{0};
    std::mutex m_openMutex;
    std::atomic<quint32> m_writeDone{0};
    std::atomic<bool> m_writeResult{false};
    std::mutex m_closeMutex;
    std::condition_variable m_closeDone;
    bool m_closed = false;
    // One blocking call at a time: the finished flags belong to one caller.
    std::mutex m_callMutex;
};
