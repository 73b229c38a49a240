/*
 * Joins the inner ends of two pty pairs through the relay script. The constructor stops at the
 * first failure, leaving the error text set and m_ready false.
 */
#include "LineRelay.h"

LineRelay::LineRelay(int baud)
{
    if (!m_near.isReady() || !m_far.isReady()) {
        m_error = m_near.isReady() ? m_far.error() : m_near.error();
        return;
    }
    m_relay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ten bits a byte turn 115200 baud into 11520 bytes per second for the script.
    m_relay.start(QStringLiteral(KT_PYTHON), {QStringLiteral(KT_PEER_SCRIPTS "/line_relay.py"), m_near.endB(),
                                             m_far.endA(), QString::number(baud / 10)});
    if (!m_relay.waitForStarted(3000)) {
        m_error = QStringLiteral("the line relay did not start: ") + m_relay.errorString();
        return;
    }
    // The relay sets both ends raw before it passes anything; give it that moment.
    m_relay.waitForFinished(300);
    if (m_relay.state() != QProcess::Running) {
        m_error = QStringLiteral("the line relay ended at once");
        return;
    }
    m_ready = true;
}

LineRelay::~LineRelay()
{
    if (m_relay.state() != QProcess::NotRunning) {
        m_relay.kill();
        m_relay.waitForFinished(2000);
    }
}
