/*
 * Keeps one request going at a time: send drops the former wait, starts the timer and passes the
 * payload on, and onRecvData checks what arrives until isReplyTo accepts a report or onTimeout
 * ends the wait.
 */
#include "panels/HidRequest.h"
#include "device/hidCommuncation.h"

using device::hidCommuncation;

HidRequest::HidRequest(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HidRequest::onTimeout);
}

bool HidRequest::isReplyTo(const QByteArray &report, quint16 commandWord)
{
    if (report.size() < 6 || quint8(report.at(0)) != 2)
        return false;
    // Low byte first: 08 01 at bytes 4 and 5 give 0x0108.
    return quint16(quint8(report.at(4)) | (quint8(report.at(5)) << 8)) == commandWord;
}

quint8 HidRequest::byte(int index) const
{
    return index >= 0 && index < m_reply.size() ? quint8(m_reply.at(index)) : 0;
}

void HidRequest::send(const QByteArray &payload, int timeoutMs)
{
    cancel();
    m_reply.clear();
    m_command = payload.size() >= 2 ? quint16(quint8(payload.at(0)) | (quint8(payload.at(1)) << 8)) : 0;
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid) {
        m_wire = connect(hid, &hidCommuncation::recvDataSignal, this, &HidRequest::onRecvData,
                         Qt::QueuedConnection);
    }
    // Runs without a link too, so that the caller still gets timedOut.
    m_timer.start(timeoutMs);
    if (hid)
        hid->sendCommand(payload, true);
}

void HidRequest::cancel()
{
    m_timer.stop();
    disconnect(m_wire);
}

void HidRequest::onRecvData()
{
    // A queued signal posted before the disconnect can still arrive after cancel.
    if (!m_timer.isActive())
        return;
    hidCommuncation *hid = hidCommuncation::instance();
    if (!hid)
        return;
    QByteArray report(hidCommuncation::kReportSize, '\0');
    hid->readReport(reinterpret_cast<quint8 *>(report.data()));
    // Another window's reply, or a report that is no reply: keep waiting for ours.
    if (!isReplyTo(report, m_command))
        return;
    // The wait is over before the signal, so a slot may call send again at once.
    cancel();
    m_reply = report;
    emit replied();
}

void HidRequest::onTimeout()
{
    disconnect(m_wire);
    emit timedOut();
}
