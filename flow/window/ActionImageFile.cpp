/*
 * Joins the action block and its trailer into one byte array, block first.
 */
#include "flow/window/ActionImageFile.h"
#include "actionimage/ActionImage.h"
#include "flow/actions/ActionImage.h"

namespace flow {

QByteArray actionsForDownload(const ActionImage &actions)
{
    return actions.bytes() + actionimage::trailer();
}

} // namespace flow
