/*
 * Cuts the bytes of a serial port into YMODEM packets, records each one and writes back what the
 * script answers. onReadyRead does this work from the event loop, so the test must keep that loop
 * running. The count of EOT bytes is kept beside the packets because the default answer to an EOT
 * depends on it. receivedFile and count evaluate the recorded list afterwards.
 */
#include "YmodemReceiver.h"
#include "device/Ymodem.h"

YmodemReceiver::YmodemReceiver(const QString &pty)
{
    m_port.setPortName(pty);
    m_port.setBaudRate(115200);
    // Clearing drops bytes left from earlier use. If either call fails, no data is ever handled.
    if (m_port.open(QIODevice::ReadWrite) && m_port.clear())
        connect(&m_port, &QSerialPort::readyRead, this, &YmodemReceiver::onReadyRead);
    m_restart.setInterval(500);
    connect(&m_restart, &QTimer::timeout, this, &YmodemReceiver::sendStart);
    // m_eots is read when the script runs, by which time the current EOT is already counted.
    m_script = [this](const YmodemPacket &packet, int) { return standardAnswer(packet, m_eots); };
}

void YmodemReceiver::keepStarting()
{
    sendStart();
    m_restart.start();
}

void YmodemReceiver::send(const QByteArray &bytes)
{
    m_port.write(bytes);
    m_port.flush();
}

QByteArray YmodemReceiver::standardAnswer(const YmodemPacket &packet, int eotCount)
{
    if (packet.start == Ymodem::CodeEot)
        return eotCount == 1 ? QByteArray(1, Ymodem::CodeNak) : QByteArray("\x06" "C");
    // A zero first byte means an empty file name, which ends the batch, so no further 'C' follows.
    // The literal is split because "\x06C" would read C as another hex digit.
    if (packet.start == Ymodem::CodeSoh && packet.block == 0)
        return packet.data.at(0) == 0 ? QByteArray(1, Ymodem::CodeAck) : QByteArray("\x06" "C");
    if (packet.start == Ymodem::CodeSoh || packet.start == Ymodem::CodeStx)
        return QByteArray(1, Ymodem::CodeAck);
    return QByteArray();
}

void YmodemReceiver::onReadyRead()
{
    m_buffer.append(m_port.readAll());
    while (!m_buffer.isEmpty()) {
        YmodemPacket packet;
        packet.start = quint8(m_buffer.at(0));
        if (packet.start == Ymodem::CodeSoh || packet.start == Ymodem::CodeStx) {
            const int size = packet.start == Ymodem::CodeSoh ? 128 : 1024;
            // Three bytes precede the data and two follow it, so a packet takes 133 or 1029 bytes.
            // A partial one stays buffered until more arrives.
            if (m_buffer.size() < size + 5)
                return;
            packet.block = quint8(m_buffer.at(1));
            packet.data = m_buffer.mid(3, size);
            const quint16 crc = quint16(quint8(m_buffer.at(3 + size)) << 8 | quint8(m_buffer.at(4 + size)));
            // The third byte must be the complement of the block number: block 5 needs 0xFA.
            packet.crcOk = crc == Ymodem::crc16(reinterpret_cast<const quint8 *>(packet.data.constData()), quint32(size))
                           && quint8(m_buffer.at(2)) == quint8(~packet.block);
            m_buffer.remove(0, size + 5);
        } else {
            m_buffer.remove(0, 1);
        }
        // Any received byte ends the repeated 'C', as the sender is now active.
        m_restart.stop();
        if (packet.start == Ymodem::CodeEot)
            ++m_eots;
        m_packets << packet;
        const QByteArray answer = m_script(packet, m_packets.size() - 1);
        if (!answer.isEmpty())
            send(answer);
    }
}

QByteArray YmodemReceiver::receivedFile() const
{
    QByteArray file;
    qint64 size = -1;
    QList<int> seen;
    for (const YmodemPacket &p : m_packets) {
        if (p.block == 0 && size < 0 && p.data.at(0) != 0) {
            const int zero = p.data.indexOf('\0');
            // The size is the text between the first two zero bytes. For "a.bin", 0, "1234", 0
            // these are at 5 and 10, so four characters are taken.
            size = p.data.mid(zero + 1, p.data.indexOf('\0', zero + 1) - zero - 1).toLongLong();
        } else if (p.block > 0 && !seen.contains(p.block)) {
            // A number already seen is skipped, so a resent block does not double its data.
            seen << p.block;
            file.append(p.data);
        }
    }
    // The cut removes the padding of the last block; without a header block everything is
    // returned.
    return size < 0 ? file : file.left(int(size));
}

int YmodemReceiver::count(quint8 start) const
{
    int n = 0;
    for (const YmodemPacket &p : m_packets)
        n += p.start == start ? 1 : 0;
    return n;
}
