/*
 * Stores the installed dialogs pointer without owning it; null means none.
 */
#include "device/BuildDialogs.h"

namespace device {
namespace {
BuildDialogs *sDialogs = nullptr;
}

BuildDialogs *buildDialogs()
{
    return sDialogs;
}

void installBuildDialogs(BuildDialogs *dialogs)
{
    sDialogs = dialogs;
}

} // namespace device
