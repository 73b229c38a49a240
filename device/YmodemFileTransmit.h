#pragma once
// Binds the YMODEM sender to one file and the serial port worker it is handed, which it holds
// for the transfer. A 10 ms timer drives the engine; progress and the outcome come as signals,
// the outcome 100 ms after the engine stopped, once the port is given back.

#include "device/Ymodem.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

class SerialPort;

class YmodemFileTransmit : public QObject, public Ymodem
{
    Q_OBJECT
public:
    using Status = Ymodem::Status;
    static constexpr int kPollMs = 10;
    static constexpr int kReportDelayMs = 100;
    // How long the closing block of a file whose end was acknowledged waits for its answer:
    // it comes within milliseconds at any rate, and a receiver that left before it was on the
    // line never sends it.
    static constexpr int kCloseGraceMs = 1000;

    explicit YmodemFileTransmit(QObject *parent = nullptr);
    ~YmodemFileTransmit() override;

    void setFileName(const QString &path);
    // The port worker whose open port carries the transfer.
    void setPort(SerialPort *port);

    // False when the worker has no open port or another transfer holds it.
    bool startTransmit();
    // The user stops: five CANs, StatusAbort.
    void stopTransmit();
    // The receiver fell silent: a file whose end was acknowledged is delivered (StatusFinish),
    // otherwise five CANs and StatusLinkLost.
    void stopForSilence();

    int getTransmitProgress() const { return m_progress; }
    Status getTransmitStatus() const { return m_status; }

signals:
    void transmitProgress(int progress);
    void transmitStatus(YmodemFileTransmit::Status status);

private slots:
    void readTimeOut();
    void writeTimeOut();

private:
    Code callback(Status status, quint8 *buff, quint32 *len) override;
    quint32 read(quint8 *buff, quint32 len) override;
    quint32 write(quint8 *buff, quint32 len) override;
    void onHeldReceived(const QByteArray &data);
    // Ends a transfer whose receiver took the end of the file but not its closing block.
    void finishDelivered(const char *why);
    void endWith(Status status);
    void releasePort();

    QFile m_file;
    QTimer m_readTimer;
    QTimer m_writeTimer;
    SerialPort *m_link = nullptr;
    bool m_holding = false;
    // What the receiver sent, not yet read by the engine.
    QByteArray m_inbox;
    // Runs while the closing block of an acknowledged file waits for its answer.
    QElapsedTimer m_closing;
    int m_progress = 0;
    Status m_status = StatusEstablish;
    qint64 m_fileSize = 0;
    qint64 m_sent = 0;
};
