#pragma once
// What the build dialog asks of the window around it: the serial port chooser and the
// passing notice both belong to the main window's folder, which the device link may not
// include. The window installs its implementation at start-up; without one the dialog falls
// back to plain Qt dialogs.

#include "device/SerialPortDetails.h"

#include <QList>
#include <QString>

namespace device {

class BuildDialogHost
{
public:
    virtual ~BuildDialogHost() = default;
    // The chosen port, or an empty text when the user cancels.
    virtual QString selectPort(const QList<SerialPortDetails> &ports) = 0;
    virtual void notify(const QString &title, const QString &text) = 0;
};

BuildDialogHost *buildDialogHost();
// Not owned; null restores the fallback.
void installBuildDialogHost(BuildDialogHost *host);

} // namespace device
