/*
 * Gives the build dialog a host that passes its requests on to the window's widgets; as a function
 * static it outlives every dialog.
 */
#include "app/window/BuildHost.h"
#include "app/window/PortOpenDailog.h"
#include "common/widgets/NotificationWidget.h"

void BuildHost::install()
{
    static BuildHost host;
    device::installBuildDialogHost(&host);
}

QString BuildHost::selectPort(const QList<SerialPortDetails> &ports)
{
    return PortOpenDailog::selectPort(ports);
}

void BuildHost::notify(const QString &title, const QString &text)
{
    NotificationWidget::notify(title, text, 1, nullptr);
}
