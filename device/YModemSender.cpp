/*
 * Drives one download as a chain of timers and signals: start() sends a start frame,
 * onSerialPortReadyRead collects the answer, handleCommand recognises it, and beginTransfer hands
 * over to the transmitter after a pause. From then on the transmitter's progress and status
 * signals steer it. Two flags order the phases: m_transferStarted ends the handshake, and m_done
 * marks that completed has been emitted. Neither is cleared again, so an object serves one
 * download.
 */
#include "device/YModemSender.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"

#include <QDebug>
#include <QFile>

namespace {
constexpr quint8 kStartCommand = 0xF6;
constexpr int kStartWriteMs = 4000;
} // namespace

// The transmitter is a child of this object and is deleted with it; the port is only borrowed.
YModemSender::YModemSender(QObject *parent, SerialPort *port)
    : BaseFileSender(parent), m_port(port ? port : SerialPort::instance()), m_transmitter(new YmodemFileTransmit(this))
{
    m_transmitter->setPort(m_port);
    connect(m_port, &SerialPort::received, this, &YModemSender::onSerialPortReadyRead);
    connect(m_transmitter, &YmodemFileTransmit::transmitProgress, this, &YModemSender::transmitProgress);
    connect(m_transmitter, &YmodemFileTransmit::transmitStatus, this, &YModemSender::transmitStatus);
    m_startTimer.setSingleShot(true);
    m_stopTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &YModemSender::onStartTimeout);
    connect(&m_stopTimer, &QTimer::timeout, this, &YModemSender::onStopTimeout);
}

YModemSender::~YModemSender() = default;

void YModemSender::setTimings(int startMs, int handOverMs, int stopMs)
{
    m_startMs = startMs;
    m_handOverMs = handOverMs;
    m_stopMs = stopMs;
}

void YModemSender::start(const QString &path, int id, int flag)
{
    qInfo() << "YModemSender::start" << path << id << flag;
    m_path = path;
    m_id = id;
    m_flag = flag;
    m_attempts = 0;
    startCmd();
}

// Runs for the first attempt and for each repeat. The file is reopened each time, so size and byte
// sum describe its contents at that moment.
void YModemSender::startCmd()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "YModemSender::startCmd" << "YModemSender 打开文件失败" << m_path;
        m_done = true;
        emit completed(true, tr("打开文件失败"));
        return;
    }
    const quint32 size = quint32(file.size());
    const quint8 sum = fileByteSum(file);
    file.close();
    const QByteArray frame = buildYmodemStartCommand(quint8(m_id), size, sum, quint8(m_flag));
    m_port->write(frame, kStartWriteMs);
    m_startTimer.start(m_startMs);
}

void YModemSender::onSerialPortReadyRead(QByteArray data)
{
    // Once the controller took the start frame, nothing more of the handshake is read.
    if (m_transferStarted || m_done)
        return;
    qDebug() << "YModemSender::onSerialPortReadyRead " << data.toHex(' ');
    m_received.append(data);
    // Several pieces of data may queue several calls; one that finds no whole frame leaves the
    // bytes for a later call.
    QTimer::singleShot(0, this, &YModemSender::handleCommand);
}

void YModemSender::handleCommand()
{
    qDebug() << "YModemSender::handleCommand " << m_received.toHex(' ');
    // Every whole frame is looked at: the answer may arrive together with an older frame.
    bool accepted = false;
    // A rest shorter than a frame stays in the buffer. After acceptance m_transferStarted keeps
    // calls still queued from starting a second transfer.
    while (!accepted && m_received.size() >= kFrameSize && !m_transferStarted && !m_done) {
        const QByteArray frame = m_received.left(kFrameSize);
        m_received.remove(0, kFrameSize);
        accepted = quint8(frame.at(2)) == kStartCommand;
    }
    if (!accepted)
        return;
    m_startTimer.stop();
    m_transferStarted = true;
    m_received.clear();
    QTimer::singleShot(m_handOverMs, this, &YModemSender::beginTransfer);
}

void YModemSender::beginTransfer()
{
    m_transmitter->setFileName(m_path);
    qDebug() << "YModemSender start" << m_path;
    if (m_transmitter->startTransmit()) {
        m_stopTimer.start(m_stopMs);
        return;
    }
    qInfo() << "[YModemSender ] 文件传输失败";
    m_done = true;
    emit completed(true, tr("文件传输失败"));
}

void YModemSender::onStartTimeout()
{
    const int before = m_attempts++;
    // The test uses the count before the increment. With 3 repeats, time-outs 1 to 3 (before = 0,
    // 1, 2) send the frame again and the fourth (before = 3) gives up, so four frames go out in
    // all.
    if (before >= kStartRepeats) {
        qWarning() << "YModemSender::onStartTimeout"
                   << QStringLiteral("文件传输失败,设备无反馈 %1/%2").arg(m_attempts).arg(kStartRepeats);
        m_done = true;
        emit completed(true, tr("设备无反馈"));
        return;
    }
    qWarning() << "YModemSender::onStartTimeout"
               << QStringLiteral("设备无反馈,重新开始 %1/%2").arg(m_attempts).arg(kStartRepeats);
    startCmd();
}

void YModemSender::transmitProgress(int progress)
{
    // Each report restarts the full period, so a gap of m_stopMs between reports stops the
    // transfer, not its total length.
    m_stopTimer.start(m_stopMs);
    emit this->progress(progress);
}

// Emits no completed itself: m_done stays clear and the outcome is left to transmitStatus.
void YModemSender::onStopTimeout()
{
    if (!m_transmitter->endAcknowledged())
        qWarning() << "YModemSender::onStopTimeout" << "文件传输无响应,PC主动停止传输";
    m_transmitter->stopForSilence();
}

void YModemSender::transmitStatus(YmodemFileTransmit::Status status)
{
    switch (status) {
    case Ymodem::StatusEstablish:
        qInfo() << "[YmodemFileTransmit::StatusEstablish ] 与设备握手成功";
        return;
    case Ymodem::StatusTransmit:
        return;
    default:
        break;
    }
    // Every later status is the transfer's final report.
    m_stopTimer.stop();
    if (m_done)
        return;
    m_done = true;
    switch (status) {
    case Ymodem::StatusFinish:
        qInfo() << "[YmodemFileTransmit::StatusFinish ] 文件传输成功";
        // The first argument of completed is the failure flag, so false with an empty text means
        // success.
        emit completed(false, QString());
        break;
    case Ymodem::StatusAbort:
        qWarning() << "[YmodemFileTransmit::StatusAbort ] 文件传输被用户取消";
        emit completed(true, tr("文件传输被用户取消"));
        break;
    case Ymodem::StatusLinkLost:
        qWarning() << "[YModemSender::transmitStatus ] link to the device lost";
        emit completed(true, tr("与设备的连接中断"));
        break;
    case Ymodem::StatusTimeout:
        qWarning() << "[YmodemFileTransmit::StatusTimeout ] 和设备链接超时";
        emit completed(true, tr("设备链接超时"));
        break;
    default:
        qWarning() << "[YModemSender::transmitStatus ] 未知的异常出现" << int(status);
        emit completed(true, tr("未知的异常出现"));
        break;
    }
}
