/*
 * Keeps one process-wide host pointer, null until installed, never deleted here.
 */
#include "actions/ActionHost.h"

namespace actions {

namespace {
ActionHost *s_host = nullptr;
} // namespace

ActionHost *host()
{
    return s_host;
}

void installHost(ActionHost *h)
{
    s_host = h;
}

} // namespace actions
