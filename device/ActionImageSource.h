#pragma once
// Where the action image of a download comes from: the main window's action editor,
// installed by the window that owns it (the device link never includes an editor). Until
// one is installed there is no image, and a download that needs one is refused.

#include "device/ServiceSlot.h"

#include <QByteArray>
#include <QStringList>

namespace device {

class ActionImageSource
{
public:
    static constexpr const char *kName = "action image";
    virtual ~ActionImageSource() = default;
    virtual QByteArray buildActionImage() = 0;
    // What the last buildActionImage cut or dropped to fit the controller, one line each.
    virtual QStringList actionImageReport() const = 0;
};
// Null until a window installs one: a missing image is refused, not a fault.
inline ActionImageSource *actionImageSource()
{
    return ServiceSlot<ActionImageSource>::installed();
}
// Not owned; null uninstalls.
inline void installActionImageSource(ActionImageSource *source)
{
    ServiceSlot<ActionImageSource>::install(source);
}

} // namespace device
