/*
 * Holds the installed windows object's pointer: null before installation, never deleted here.
 */
#include "device/UpdateWindows.h"

namespace device {
namespace {
UpdateWindows *sWindows = nullptr;
}

UpdateWindows *updateWindows()
{
    return sWindows;
}

void installUpdateWindows(UpdateWindows *windows)
{
    sWindows = windows;
}

} // namespace device
