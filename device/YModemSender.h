#pragma once
// The download of controller type 16: the 0xF6 start frame through the serial port worker
// until the controller answers with the same command, then the YMODEM transfer of the file
// over the same worker, which the transfer holds while it runs.

#include "device/BaseFileSender.h"
#include "device/YmodemFileTransmit.h"

#include <QByteArray>
#include <QTimer>

class SerialPort;

class YModemSender : public BaseFileSender
{
    Q_OBJECT
public:
    static constexpr int kStartRepeats = 3;

    // The transfer runs over `port`, the process's serial port worker when none is given.
    explicit YModemSender(QObject *parent = nullptr, SerialPort *port = nullptr);
    ~YModemSender() override;

    // id and flag go into bytes 3 and 9 of the start frame: 1 and the program slot for a
    // program, 0 and 0 for firmware.
    void start(const QString &path, int id, int flag) override;
    YmodemFileTransmit *transmitter() const { return m_transmitter; }

    // Only for tests: the time the controller has to answer a start frame, the pause before the
    // transfer (the controller starts its receiver) and the silence of the receiver that ends it.
    void setTimings(int startMs, int handOverMs, int stopMs);

private slots:
    void onSerialPortReadyRead(QByteArray data);
    void handleCommand();
    void transmitProgress(int progress);
    void transmitStatus(YmodemFileTransmit::Status status);
    void onStartTimeout();
    void onStopTimeout();

private:
    void startCmd();
    void beginTransfer();

    SerialPort *m_port;
    YmodemFileTransmit *m_transmitter;
    QTimer m_startTimer;
    QTimer m_stopTimer;
    QByteArray m_received;
    int m_attempts = 0;
    int m_id = 0;
    int m_flag = 0;
    bool m_transferStarted = false;
    bool m_done = false;
    int m_startMs = 1000;
    int m_handOverMs = 1000;
    int m_stopMs = 3000;
};
