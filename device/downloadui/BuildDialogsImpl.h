#pragma once
// The block IDE's build dialog behind the device services' interface to it.

#include "device/BuildDialogs.h"

namespace device::downloadui {

class BuildDialogsImpl : public BuildDialogs
{
public:
    // Installs the program's one instance.
    static void install();

    Outcome download(const QString &programName, const QString &code, int taskCount,
                     const QByteArray &actionImage) override;
    void firmwareUpgrade() override;
};

} // namespace device::downloadui
