#pragma once
// Build and download: the build dialog that compiles a program and delivers it to the
// controller, its firmware-upgrade mode, and the compiler's messages of the last build.

#include "device/ServiceSlot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace device {

class DownloadService
{
public:
    static constexpr const char *kName = "download";
    virtual ~DownloadService() = default;

    // Builds the C program under the program name with the number of parallel tasks and
    // delivers it to the controller; runs modally and returns when the build dialog closes.
    // actionImage goes into the program image after the build; null leaves the image as built
    // (every controller type but the ones that carry the action editor's image).
    virtual void startDownload(const QString &programName, const QString &code, int taskCount,
                               const QByteArray &actionImage) = 0;
    // The build dialog in its firmware-upgrade mode: the firmware the application carries,
    // put onto the controller of the current type; runs modally.
    virtual void showBuildFirmwareUpgrade() = 0;
    // One entry per compiler message of the last build about the program source "user_main.c":
    // the text after the first ':' of the line, so that a message with a place begins with its
    // 1-based line number and a ':'. Empty when the compiler said nothing about it.
    virtual QStringList compileErrors() = 0;
    // Whether the last startDownload ran the build and the build made the program image (the
    // delivery after it may still have failed): false when the user cancelled before, or the
    // build was refused, never started or failed.
    virtual bool lastBuildSucceeded() = 0;

    static DownloadService *installed() { return ServiceSlot<DownloadService>::installed(); }
    static DownloadService *install(DownloadService *service) { return ServiceSlot<DownloadService>::install(service); }
};

// The installed one; ends the program when start-up installed none.
inline DownloadService &downloadService()
{
    return ServiceSlot<DownloadService>::get();
}

} // namespace device
