/*
 * Holds the action image source last installed as a bare pointer, null until then, without owning
 * it.
 */
#include "device/ActionImageSource.h"

namespace device {
namespace {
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

} // namespace device
