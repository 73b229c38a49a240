/*
 * Keeps one process-wide pointer to the installed counter; taskCounter hands it out and calls
 * qFatal while it is null.
 */
#include "editors/TaskCounter.h"

#include <QtGlobal>

namespace editors {
namespace {
const TaskCounter *sCounter = nullptr;
}

const TaskCounter &taskCounter()
{
    if (!sCounter)
        qFatal("The task counter of the code editor was not installed at start-up");
    return *sCounter;
}

void installTaskCounter(const TaskCounter *counter)
{
    sCounter = counter;
}

} // namespace editors
