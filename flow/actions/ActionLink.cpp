/*
 * Passes both requests to the shared hidCommuncation instance; without one, connecting reports
 * false and nothing is posted.
 */
#include "flow/actions/ActionLink.h"

#include "flow/hid/hidCommuncation.h"

namespace flow {

bool ActionLink::connectHid()
{
    hidCommuncation *link = hidCommuncation::instance();
    return link && link->openDevice();
}

void ActionLink::sendDownloadCommand()
{
    if (hidCommuncation *link = hidCommuncation::instance())
        link->postCommand(hidCommuncation::kDownloadNote);
}

} // namespace flow
