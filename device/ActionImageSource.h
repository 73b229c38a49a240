#pragma once
// Where the action image of a download comes from: the main window's action editor,
// installed by the window that owns it (the device link never includes an editor). Until
// one is installed there is no image, and a download that needs one is refused.

#include <QByteArray>
#include <QStringList>

namespace device {

class ActionImageSource
{
public:
    virtual ~ActionImageSource() = default;
    virtual QByteArray buildActionImage() = 0;
    // What the last buildActionImage cut or dropped to fit the controller, one line each.
    virtual QStringList actionImageReport() const = 0;
};
ActionImageSource *actionImageSource();
// Not owned; null uninstalls.
void installActionImageSource(ActionImageSource *source);

} // namespace device
