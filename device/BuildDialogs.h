#pragma once
// The block IDE's build dialog is a widget on the download road (device/download), which
// stands on the device link; so the dialog lives above both, and the device services reach it
// through this interface. The program installs it at start-up.

#include "device/ServiceSlot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace device {

class BuildDialogs
{
public:
    struct Outcome {
        QStringList compileErrors;
        bool buildSucceeded = false;
    };
    static constexpr const char *kName = "build dialogs";
    virtual ~BuildDialogs() = default;
    // Runs the build dialog modally: builds the program and delivers it.
    virtual Outcome download(const QString &programName, const QString &code, int taskCount,
                             const QByteArray &actionImage) = 0;
    // Runs the build dialog modally in its firmware-upgrade mode.
    virtual void firmwareUpgrade() = 0;
};

// The installed build dialogs, or null when the program has none.
inline BuildDialogs *buildDialogs()
{
    return ServiceSlot<BuildDialogs>::installed();
}
// Not owned.
inline void installBuildDialogs(BuildDialogs *dialogs)
{
    ServiceSlot<BuildDialogs>::install(dialogs);
}

} // namespace device
