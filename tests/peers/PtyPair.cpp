/*
 * Starts socat with two linked pseudo-terminals and waits until both links exist, at most about
 * five seconds. Only then is the pair ready; otherwise the error says which step failed.
 */
#include "PtyPair.h"

#include <QElapsedTimer>
#include <QFileInfo>

PtyPair::PtyPair()
{
    // Raw mode without echo passes bytes unchanged and keeps a writer from reading back its own
    // data.
    const QString a = QStringLiteral("pty,raw,echo=0,link=") + endA();
    const QString b = QStringLiteral("pty,raw,echo=0,link=") + endB();
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start(QStringLiteral("socat"), {a, b});
    if (!m_socat.waitForStarted(3000)) {
        m_error = QStringLiteral("socat did not start: ") + m_socat.errorString();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (QFileInfo::exists(endA()) && QFileInfo::exists(endB())) {
            m_ready = true;
            return;
        }
        // Serves as the 10 ms pause between checks and also notices an early exit of socat.
        if (m_socat.waitForFinished(10)) {
            m_error = QStringLiteral("socat ended before its links appeared");
            return;
        }
    }
    m_error = QStringLiteral("socat links did not appear");
}

SerialPortDetails PtyPair::asUsbDevice(const QString &end)
{
    SerialPortDetails port = SerialPortDetails::named(end);
    port.description = QStringLiteral("USB Serial Device");
    port.usb = true;
    port.vendorId = 0x0483; // the controller's STM32 virtual COM port
    port.productId = 0x5740;
    return port;
}

void PtyPair::cut()
{
    if (m_socat.state() != QProcess::NotRunning)
        m_socat.kill();
}

PtyPair::~PtyPair()
{
    if (m_socat.state() != QProcess::NotRunning) {
        // Asked to end first, so socat can remove its links; killed only after two seconds.
        m_socat.terminate();
        if (!m_socat.waitForFinished(2000))
            m_socat.kill();
        m_socat.waitForFinished(1000);
    }
}
