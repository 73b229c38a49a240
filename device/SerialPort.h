#pragma once
// The one serial connection to the controller. The port object lives in the application's
// worker thread so that reads and writes never block the GUI; other threads call the
// blocking openPort/write/closePort, which queue the work there and wait with a time-out.
// Must not be called from the worker thread itself.

#include "device/SerialPortDetails.h"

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
    using PortDetailLister = std::function<QList<SerialPortDetails>()>;

    static SerialPort *instance();
    // Whether the instance exists and its worker thread still runs (shut-down stops it
    // before the last windows go).
    static bool alive();

    // Names of the serial ports the system reports, in its order; tests give their own
    // list, since pseudo-terminals are not reported.
    static QStringList availablePorts();
    // The same ports with what the system says about each.
    static QList<SerialPortDetails> portDetails();
    // A list of names gives ports without USB ids (what a pseudo-terminal is); a list of
    // details can give a pseudo-terminal the ids of the USB device it stands in for.
    static void setPortLister(PortLister lister);
    static void setPortLister(PortDetailLister lister);
    static void setPortLister(std::nullptr_t);

    bool openPort(const QString &name, int baudrate, int timeout);
    bool write(const QByteArray &frame, int timeout);
    void closePort();
    bool isOpen() const;

    // A transfer that needs the line to itself (the YMODEM download) holds the port: while it
    // is held, write() refuses, only the holder's send() reaches the line, and what arrives
    // comes out as heldReceived instead of received (input waiting when the hold begins is
    // dropped), so no live-link frame lands inside a packet and no packet answer reaches a
    // live-link reader. False without an open port or when another holder has it.
    bool hold(const QObject *holder);
    void release(const QObject *holder);
    bool isHeld() const { return m_holder.load() != nullptr; }
    // Queues the bytes for the line and returns at once; they leave in call order. While the
    // port is held only the holder's bytes are taken.
    bool send(const QObject *holder, const QByteArray &bytes);
    // The current port, or none; only for tests on the worker thread's side.
    QSerialPort *port() const { return m_port.load(); }

    // The port most recently opened through openPort; empty and 0 after an open timed out.
    static QString s_portName;
    static int s_baudRate;

signals:
    void received(QByteArray data);
    // What arrives while the port is held, for the holder only.
    void heldReceived(QByteArray data);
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
    // A port whose device went away (unplugged, or the far end of a pty closed) or that can
    // no longer be read is closed, so that it reads as down instead of open and silent.
    void onPortError(QSerialPort *port, int error);
    bool waitFor(const std::atomic<quint32> &done, quint32 ticket, int timeout) const;

    std::atomic<QSerialPort *> m_port{nullptr};
    std::atomic<const QObject *> m_holder{nullptr};
    // Worker side of the hold: where arriving bytes go.
    bool m_routeHeld = false;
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
