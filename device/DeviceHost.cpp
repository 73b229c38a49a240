/*
 * Holds the installed host in one atomic pointer, so worker threads can call host(); the object is
 * not owned and must stay alive while installed.
 */
#include "device/DeviceHost.h"

#include <QtGlobal>
#include <atomic>

namespace device {
namespace {
std::atomic<DeviceHost *> sHost{nullptr};
}

DeviceHost &host()
{
    DeviceHost *h = sHost.load();
    if (!h)
        qFatal("The device host was not installed at start-up: the device link does not know "
               "the program's controller type, I/O thread or popup parent");
    return *h;
}

bool hostInstalled()
{
    return sHost.load() != nullptr;
}

void installHost(DeviceHost *host)
{
    sHost = host;
}

} // namespace device
