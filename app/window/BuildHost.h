#pragma once
// The build dialog's port chooser and notices, from the main window's own widgets.

#include "device/BuildDialogHost.h"

class BuildHost : public device::BuildDialogHost
{
public:
    static void install();

    QString selectPort(const QList<SerialPortDetails> &ports) override;
    void notify(const QString &title, const QString &text) override;
};
