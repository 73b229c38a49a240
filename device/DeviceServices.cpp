/*
 * Keeps two process-wide pointers, the installed services and the source of the action image, and
 * hands them out without owning either.
 */
#include "device/DeviceServices.h"

#include <QtGlobal>
#include <atomic>

namespace device {
namespace {
std::atomic<DeviceServices *> sServices{nullptr};
ActionImageSource *sActionImageSource = nullptr;
}

ActionImageSource *actionImageSource()
{
    return sActionImageSource;
}

void installActionImageSource(ActionImageSource *source)
{
    sActionImageSource = source;
}

DeviceServices &services()
{
    DeviceServices *s = sServices.load();
    // qFatal does not return, so the dereference below only ever sees a non-null pointer.
    if (!s)
        qFatal("The device services were not installed at start-up");
    return *s;
}

bool servicesInstalled()
{
    return sServices.load() != nullptr;
}

void installServices(DeviceServices *services)
{
    sServices = services;
}

} // namespace device
