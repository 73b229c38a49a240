/*
 * Hands callers the one installed link through a service slot and forwards the link's two steps to
 * ActionLink. When the link does not open, that is logged and returned as false.
 */
#include "flow/window/ControllerLink.h"
#include "device/ServiceSlot.h"
#include "flow/actions/ActionLink.h"

#include <QDebug>

namespace flow {

ControllerLink &controllerLink()
{
    return device::ServiceSlot<ControllerLink>::get();
}

void installControllerLink(ControllerLink *link)
{
    device::ServiceSlot<ControllerLink>::install(link);
}

bool HidControllerLink::connectHid()
{
    if (ActionLink::connectHid())
        return true;
    qInfo() << "no controller on the HID link; the download goes on without it";
    return false;
}

void HidControllerLink::sendDownloadCommand()
{
    ActionLink::sendDownloadCommand();
}

} // namespace flow
