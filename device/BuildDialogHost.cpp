#include "device/BuildDialogHost.h"
#include "device/DeviceHost.h"

#include <QDebug>
#include <QMessageBox>

namespace device {
namespace {
class FallbackHost : public BuildDialogHost
{
public:
    // Without the window's chooser nobody can be asked, and a port must not be taken for the
    // user: the download waits as if the choice had been cancelled.
    QString selectPort(const QList<SerialPortDetails> &ports) override
    {
        qWarning() << "buildDialog: no port chooser installed; not choosing among" << ports.size() << "ports";
        return QString();
    }
    void notify(const QString &title, const QString &text) override
    {
        QMessageBox::information(host().popupParent(), title, text);
    }
};
BuildDialogHost *sHost = nullptr;
} // namespace

BuildDialogHost *buildDialogHost()
{
    static FallbackHost fallback;
    return sHost ? sHost : &fallback;
}

void installBuildDialogHost(BuildDialogHost *host)
{
    sHost = host;
}

} // namespace device
