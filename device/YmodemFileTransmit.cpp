/*
 * Sends one file over a held serial port by polling the YMODEM engine. startTransmit() takes the
 * port and starts m_readTimer; each readTimeOut() on an open line runs one transmit(), which takes
 * received bytes from m_inbox through read(), sends through write() and asks callback() for data.
 * Once m_status leaves StatusEstablish and StatusTransmit, polling is not re-armed, and
 * m_writeTimer leads to writeTimeOut(), which gives back the port and then emits the outcome. File
 * name and port have to be set before startTransmit().
 */
#include "device/YmodemFileTransmit.h"
#include "device/SerialPort.h"

#include <QDebug>
#include <QFileInfo>

#include <cstring>

namespace {
constexpr qint64 kSmallBlock = 128;
constexpr qint64 kLargeBlock = 1024;
} // namespace

// At one poll per 10 ms, 499 + 1 polls put about 5 s between repeats of a packet. Both timers are
// single-shot, so a further poll happens only when readTimeOut() arms it again.
YmodemFileTransmit::YmodemFileTransmit(QObject *parent) : QObject(parent), Ymodem(499, 5, 999)
{
    setTimeDivide(499);
    setTimeMax(5);
    setErrorMax(999);
    m_readTimer.setSingleShot(true);
    m_writeTimer.setSingleShot(true);
    connect(&m_readTimer, &QTimer::timeout, this, &YmodemFileTransmit::readTimeOut);
    connect(&m_writeTimer, &QTimer::timeout, this, &YmodemFileTransmit::writeTimeOut);
}

YmodemFileTransmit::~YmodemFileTransmit()
{
    m_file.close();
    releasePort();
}

void YmodemFileTransmit::setFileName(const QString &path)
{
    m_file.setFileName(path);
}

void YmodemFileTransmit::setPort(SerialPort *port)
{
    if (m_link == port)
        return;
    // Has to come before m_link changes, since the hold is given back through the old port.
    releasePort();
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = port;
    if (m_link)
        connect(m_link, &SerialPort::heldReceived, this, &YmodemFileTransmit::onHeldReceived);
}

bool YmodemFileTransmit::startTransmit()
{
    m_progress = 0;
    m_status = StatusEstablish;
    m_inbox.clear();
    // A clock left valid from an earlier transfer could already exceed the grace time and end this
    // one at its first closing poll.
    m_closing.invalidate();
    if (!m_link || !m_link->hold(this))
        return false;
    m_holding = true;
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

void YmodemFileTransmit::stopForSilence()
{
    // An outcome already set is waiting for its report and must not be overwritten.
    if (m_status != StatusEstablish && m_status != StatusTransmit)
        return;
    if (endAcknowledged()) {
        finishDelivered("the receiver fell silent after the end of the file");
        return;
    }
    m_file.close();
    // The CAN bytes go out through write(), so the port must still be held here; endWith() only
    // schedules its release.
    abort();
    endWith(StatusLinkLost);
}

void YmodemFileTransmit::finishDelivered(const char *why)
{
    qInfo().noquote() << QStringLiteral("YmodemFileTransmit: the closing block was not answered (%1); the end of "
                                        "the file was acknowledged, so it is delivered")
                             .arg(QLatin1String(why));
    quit();
    m_file.close();
    endWith(StatusFinish);
}

void YmodemFileTransmit::endWith(Status status)
{
    m_readTimer.stop();
    m_status = status;
    m_writeTimer.start(kReportDelayMs);
}

void YmodemFileTransmit::onHeldReceived(const QByteArray &data)
{
    if (m_holding)
        m_inbox.append(data);
}

void YmodemFileTransmit::readTimeOut()
{
    m_readTimer.stop();
    if (!m_link || !m_link->isOpen()) {
        // The line went away under the transfer.
        if (endAcknowledged()) {
            finishDelivered("the line went away after the end of the file");
        } else {
            qWarning() << "YmodemFileTransmit: the serial line went away during the transfer";
            m_file.close();
            quit();
            endWith(StatusLinkLost);
        }
        return;
    }
    transmit();
    // callback() may have set an outcome during transmit(); returning without re-arming the timer
    // ends the polling.
    if (m_status != StatusEstablish && m_status != StatusTransmit)
        return;
    if (stage() == StageFinished && endAcknowledged()) {
        if (!m_closing.isValid()) {
            m_closing.start();
        } else if (m_closing.elapsed() >= kCloseGraceMs) {
            finishDelivered("no answer within a second");
            return;
        }
    }
    m_readTimer.start(kPollMs);
}

void YmodemFileTransmit::releasePort()
{
    if (m_holding && m_link)
        m_link->release(this);
    m_holding = false;
    m_inbox.clear();
}

void YmodemFileTransmit::writeTimeOut()
{
    m_writeTimer.stop();
    m_readTimer.stop();
    // Released before the signal, so a slot that starts the next transfer finds the port given
    // back.
    releasePort();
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
        // Lengths count encoded bytes. A 120-byte name with a six-digit size makes 127 and passes;
        // a 121-byte name makes 128 and is refused, so at least one byte stays free after the
        // size.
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
        // The byte between name and size is not written, so buff has to arrive zeroed.
        std::memcpy(buff + name.size() + 1, size.constData(), size_t(size.size()));
        *len = quint32(kSmallBlock);
        m_status = StatusEstablish;
        emit transmitStatus(StatusEstablish);
        return CodeAck;
    }
    case StatusTransmit: {
        // An empty file gets here with 0 >= 0 and ends without a data block.
        if (m_sent >= m_fileSize) {
            m_status = StatusTransmit;
            emit transmitStatus(StatusTransmit);
            return CodeEot;
        }
        // 1100 bytes go as one 1024-byte block, then the remaining 76 in a 128-byte block;
        // progress reads 93, then 100. The length reported is the full block even when fewer bytes
        // were read.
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
        if (closeUnanswered())
            qInfo() << "YmodemFileTransmit: the closing block was not answered; the end of the file was "
                       "acknowledged, so it is delivered";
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
    // Takes at most len bytes; the rest stays in order for the next call.
    const int got = qMin(int(len), m_inbox.size());
    if (got <= 0)
        return 0;
    std::memcpy(buff, m_inbox.constData(), size_t(got));
    m_inbox.remove(0, got);
    return quint32(got);
}

quint32 YmodemFileTransmit::write(quint8 *buff, quint32 len)
{
    if (!m_link || !m_link->send(this, QByteArray(reinterpret_cast<const char *>(buff), int(len))))
        return 0;
    return len;
}
