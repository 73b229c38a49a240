/*
 * Hands out the installed clock, or else a steady timer that starts on the first releaseClock()
 * call, so readings are milliseconds since then and only differences matter.
 */
#include "flow/canvas/ReleaseClock.h"

#include <QElapsedTimer>

namespace flow {

namespace {

class SteadyClock : public ReleaseClock
{
public:
    SteadyClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

const ReleaseClock *installed = nullptr;

} // namespace

const ReleaseClock &releaseClock()
{
    static const SteadyClock steady;
    return installed ? *installed : steady;
}

const ReleaseClock *installReleaseClock(const ReleaseClock *clock)
{
    const ReleaseClock *previous = installed;
    installed = clock;
    return previous;
}

} // namespace flow
