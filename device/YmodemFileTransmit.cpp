#include "device/YmodemFileTransmit.h"

#include <QFileInfo>

#include <cstring>

namespace {
constexpr qint64 kSmallBlock = 128;
constexpr qint64 kLargeBlock = 1024;
} // namespace

YmodemFileTransmit::YmodemFileTransmit(QObject *parent) : QObject(parent), Ymodem(499, 5, 999)
{
    setTimeDivide(499);
    setTimeMax(5);
    setErrorMax(999);
    m_port.setPortName(QStringLiteral("COM1"));
    m_port.setBaudRate(115200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_readTimer.setSingleShot(true);
    m_writeTimer.setSingleShot(true);
    connect(&m_readTimer, &QTimer::timeout, this, &YmodemFileTransmit::readTimeOut);
    connect(&m_writeTimer, &QTimer::timeout, this, &YmodemFileTransmit::writeTimeOut);
}

YmodemFileTransmit::~YmodemFileTransmit()
{
    m_file.close();
    if (m_port.isOpen())
        m_port.close();
}

void YmodemFileTransmit::setFileName(const QString &path)
{
    m_file.setFileName(path);
}

void YmodemFileTransmit::setPort(const QString &portName, qint32 baudRate)
{
    m_port.setPortName(portName);
    m_port.setBaudRate(baudRate);
}

bool YmodemFileTransmit::startTransmit()
{
    m_progress = 0;
    m_status = StatusEstablish;
    if (!m_port.open(QSerialPort::ReadWrite))
        return false;
    // Bytes of the live link still queued on the line are no answers of the receiver.
    m_port.clear();
    m_readTimer.start(kPollMs);
    return true;
}

void YmodemFileTransmit::stopTransmit()
{
    m_file.close();
    abort();
    m_status = StatusAbort;
    m_writeTimer.start(kReportDelayMs);
}

void YmodemFileTransmit::readTimeOut()
{
    m_readTimer.stop();
    transmit();
    if (m_status == StatusEstablish || m_status == StatusTransmit)
        m_readTimer.start(kPollMs);
}

void YmodemFileTransmit::writeTimeOut()
{
    m_writeTimer.stop();
    m_readTimer.stop();
    if (m_port.isOpen()) {
        m_port.waitForBytesWritten(kReportDelayMs);
        m_port.close();
    }
    emit transmitStatus(m_status);
}

Ymodem::Code YmodemFileTransmit::callback(Status status, quint8 *buff, quint32 *len)
{
    switch (status) {
    case StatusEstablish: {
        if (!m_file.open(QIODevice::ReadOnly)) {
            m_status = StatusError;
            m_writeTimer.start(kReportDelayMs);
            return CodeCan;
        }
        m_fileSize = m_file.size();
        m_sent = 0;
        const QByteArray name = QFileInfo(m_file.fileName()).fileName().toLocal8Bit();
        const QByteArray size = QByteArray::number(m_fileSize);
        // Name, a zero byte and the decimal size must fit the 128 bytes of block 0.
        if (name.size() + 1 + size.size() >= int(kSmallBlock)) {
            m_file.close();
            m_status = StatusError;
            m_writeTimer.start(kReportDelayMs);
            return CodeCan;
        }
        std::memcpy(buff, name.constData(), size_t(name.size()));
        std::memcpy(buff + name.size() + 1, size.constData(), size_t(size.size()));
        *len = quint32(kSmallBlock);
        m_status = StatusEstablish;
        emit transmitStatus(StatusEstablish);
        return CodeAck;
    }
    case StatusTransmit: {
        if (m_sent >= m_fileSize) {
            m_status = StatusTransmit;
            emit transmitStatus(StatusTransmit);
            return CodeEot;
        }
        const qint64 block = m_fileSize - m_sent > kSmallBlock ? kLargeBlock : kSmallBlock;
        const qint64 got = m_file.read(reinterpret_cast<char *>(buff), block);
        *len = quint32(block);
        if (got > 0)
            m_sent += got;
        else
            m_sent = m_fileSize;  // the file shrank under us: end rather than loop
        m_progress = int(m_sent * 100 / qMax<qint64>(m_fileSize, 1));
        m_status = StatusTransmit;
        emit transmitProgress(m_progress);
        emit transmitStatus(StatusTransmit);
        return CodeAck;
    }
    case StatusFinish:
        m_file.close();
        m_status = StatusFinish;
        m_writeTimer.start(kReportDelayMs);
        return CodeAck;
    case StatusAbort:
        m_file.close();
        m_status = StatusAbort;
        m_writeTimer.start(kReportDelayMs);
        return CodeCan;
    case StatusTimeout:
        m_status = StatusTimeout;
        m_writeTimer.start(kReportDelayMs);
        return CodeCan;
    default:
        m_file.close();
        m_status = StatusError;
        m_writeTimer.start(kReportDelayMs);
        return CodeCan;
    }
}

quint32 YmodemFileTransmit::read(quint8 *buff, quint32 len)
{
    const qint64 got = m_port.read(reinterpret_cast<char *>(buff), len);
    return got > 0 ? quint32(got) : 0;
}

quint32 YmodemFileTransmit::write(quint8 *buff, quint32 len)
{
    const qint64 put = m_port.write(reinterpret_cast<const char *>(buff), len);
    return put > 0 ? quint32(put) : 0;
}
