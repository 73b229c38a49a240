/*
 * Keeps the one process-wide panel builder as a plain pointer that it never deletes.
 */
#include "workspace/MonitorPanels.h"

namespace {
MonitorPanels *sBuilder = nullptr;
} // namespace

MonitorPanels *MonitorPanels::installed()
{
    return sBuilder;
}

MonitorPanels *MonitorPanels::install(MonitorPanels *builder)
{
    MonitorPanels *old = sBuilder;
    sBuilder = builder;
    return old;
}
