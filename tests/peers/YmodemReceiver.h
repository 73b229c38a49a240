#pragma once
// A scripted YMODEM receiver on a pty end, in the test's thread: it starts the batch with 'C',
// records every packet and control byte the sender writes, and answers each from a script
// (by default the answers of a correct receiver).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>

struct YmodemPacket {
    quint8 start = 0;     // SOH, STX, or the single byte received (EOT, CAN ...)
    int block = -1;       // block number, -1 for single bytes
    QByteArray data;      // 128 or 1024 data bytes
    bool crcOk = false;
};

class YmodemReceiver : public QObject
{
    Q_OBJECT
public:
    using Script = std::function<QByteArray(const YmodemPacket &packet, int index)>;

    explicit YmodemReceiver(const QString &pty);
    bool isOpen() const { return m_port.isOpen(); }
    void setScript(Script script) { m_script = std::move(script); }
    // The answers of a correct receiver: ACK and C after block 0, ACK after data, NAK after the
    // first EOT and ACK with C after the second, ACK after the empty block 0.
    static QByteArray standardAnswer(const YmodemPacket &packet, int eotCount);
    void sendStart() { send(QByteArray(1, 'C')); }
    // Repeats the 'C' every half second until the sender's first packet arrives, as a real
    // receiver does (the sender may open its port only after the first one went out).
    void keepStarting();
    void send(const QByteArray &bytes);

    QList<YmodemPacket> packets() const { return m_packets; }
    // The file as it arrived: data blocks joined and cut to the size of block 0.
    QByteArray receivedFile() const;
    int count(quint8 start) const;

private:
    void onReadyRead();

    QSerialPort m_port;
    QTimer m_restart;
    QByteArray m_buffer;
    QList<YmodemPacket> m_packets;
    Script m_script;
    int m_eots = 0;
};
