#include "flow/window/ControllerLink.h"
#include "device/ServiceSlot.h"
#include "device/hidCommuncation.h"

#include <QDebug>

namespace flow {

namespace {
// Long enough for the link's one write and its eleven reads of 100 ms each, so the controller
// has the command before make starts.
constexpr int kCommandWaitMs = 1500;
} // namespace

const QByteArray HidControllerLink::kLinkMode = QByteArray::fromHex("050001");
const QByteArray HidControllerLink::kDownloadCommand = QByteArray::fromHex("0600");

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
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    if (!hid || !hid->openDevice()) {
        qInfo() << "no controller on the HID link; the download goes on without it";
        return false;
    }
    hid->request(kLinkMode, kCommandWaitMs);
    return true;
}

void HidControllerLink::sendDownloadCommand()
{
    if (device::hidCommuncation *hid = device::hidCommuncation::instance())
        hid->request(kDownloadCommand, kCommandWaitMs);
}

} // namespace flow
