/*
 * Gives the HID link's waiting steps a timer and a single result signal. HidConnecting retries
 * openDevice on each tick until it works or the attempts run out; SendCommand races the first
 * recvDataSignal against a time-out.
 */
#include "device/HidJobs.h"
#include "device/hidCommuncation.h"

namespace device {

namespace {
int testIntervalMs = 0;
} // namespace

HidConnecting::HidConnecting(QObject *parent, int intervalMs, int maxAttempts)
    : QObject(parent), m_maxAttempts(maxAttempts)
{
    m_timer.setInterval(testIntervalMs > 0 ? testIntervalMs : intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HidConnecting::onConnectTimeout);
}

void HidConnecting::setIntervalForTests(int intervalMs)
{
    testIntervalMs = intervalMs;
}

void HidConnecting::start()
{
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->closeDevice();
    m_attempts = 0;
    m_timer.start();
}

void HidConnecting::onConnectTimeout()
{
    ++m_attempts;
    // With 60 attempts allowed, ticks 1 to 60 try to open and tick 61 gives up.
    if (m_attempts > m_maxAttempts) {
        m_timer.stop();
        emit connectCompleted(false);
        return;
    }
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid && hid->openDevice()) {
        m_timer.stop();
        emit connectCompleted(true);
    }
}

SendCommand::SendCommand(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SendCommand::onTimeout);
}

void SendCommand::send(const QByteArray &payload, int timeoutMs)
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid) {
        m_wire = connect(hid, &hidCommuncation::recvDataSignal, this, &SendCommand::onCommandResponse,
                         Qt::QueuedConnection);
        hid->sendCommand(payload, true);
    }
    // Started even without a hidCommuncation instance, so the caller still gets sendCompleted(1).
    m_timer.start(timeoutMs);
}

void SendCommand::onCommandResponse()
{
    // A queued answer can still be delivered after the time-out or a first answer cut the wire;
    // the stopped timer marks it as too late.
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    disconnect(m_wire);
    emit sendCompleted(0);
}

void SendCommand::onTimeout()
{
    disconnect(m_wire);
    emit sendCompleted(1);
}

} // namespace device
