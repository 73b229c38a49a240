/*
 * A single-shot timer drives look(), which turns each reachNow() answer into a signal and rearms
 * the timer only on NotYet.
 */
#include "device/download/PollingDelivery.h"

namespace device::download {

PollingDelivery::PollingDelivery(int intervalMs) : m_intervalMs(intervalMs)
{
    // The next look is timed from the end of the last, so a reachNow() that blocks on a question
    // is not re-entered by this timer.
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &PollingDelivery::look);
}

void PollingDelivery::prepare()
{
    m_announced = false;
    // From the event loop, so that whoever called prepare() hears the first answer.
    m_poll.start(0);
}

void PollingDelivery::cancel()
{
    m_poll.stop();
}

void PollingDelivery::look()
{
    const Reach reach = reachNow();
    switch (reach.state) {
    case Reach::Ready:
        emit ready();
        return;
    case Reach::Declined:
        emit declined(reach.question);
        return;
    case Reach::Failed:
        emit finished(false, reach.reason);
        return;
    case Reach::NotYet:
        break;
    }
    if (!m_announced)
        emit waiting();
    m_announced = true;
    m_poll.start(m_intervalMs);
}

} // namespace device::download
