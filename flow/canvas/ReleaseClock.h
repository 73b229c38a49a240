#pragma once
// The clock of the double-click rule, one for all steps: the steady clock of the process
// unless another is installed.

#include <QtGlobal>

namespace flow {

class ReleaseClock
{
public:
    virtual ~ReleaseClock() = default;
    virtual qint64 nowMs() const = 0;
};

const ReleaseClock &releaseClock();
// Installs a clock, or the steady clock again for none; returns the previous one.
const ReleaseClock *installReleaseClock(const ReleaseClock *clock);

} // namespace flow
