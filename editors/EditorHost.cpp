/*
 * Keeps the one EditorHost pointer that installHost sets and host() returns.
 */
#include "editors/EditorHost.h"

namespace editors {
namespace {
EditorHost *sHost = nullptr;
}

EditorHost *host()
{
    return sHost;
}

void installHost(EditorHost *h)
{
    sHost = h;
}

} // namespace editors
