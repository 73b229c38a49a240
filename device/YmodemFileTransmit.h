#pragma once
// Binds the YMODEM sender to one file and a serial port of its own. A 10 ms timer drives the
// engine; progress and the outcome come as signals, the outcome 100 ms after the engine
// stopped, once the port is closed again.

#include "device/Ymodem.h"

#include <QFile>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

class YmodemFileTransmit : public QObject, public Ymodem
{
    Q_OBJECT
public:
    using Status = Ymodem::Status;
    static constexpr int kPollMs = 10;
    static constexpr int kReportDelayMs = 100;

    explicit YmodemFileTransmit(QObject *parent = nullptr);
    ~YmodemFileTransmit() override;

    void setFileName(const QString &path);
    void setPort(const QString &portName, qint32 baudRate);

    // False when the port cannot be opened.
    bool startTransmit();
    void stopTransmit();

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

    QFile m_file;
    QTimer m_readTimer;
    QTimer m_writeTimer;
    QSerialPort m_port;
    int m_progress = 0;
    Status m_status = StatusEstablish;
    qint64 m_fileSize = 0;
    qint64 m_sent = 0;
};
