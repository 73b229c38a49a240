#pragma once
// Facts of the flowchart IDE and the constants its parts share.

#include <QSet>
#include <QString>

namespace flow {

extern const QString kAppName;
extern const QString kAppVersion;
extern const QString kAppDate;
// Appended to the program folder.
extern const QString kRecentFileName;

// The controller's USB disk as the build step looks for it, and every name a controller disk
// may carry.
extern const QString kUsbRobotDevName;
extern const QSet<QString> kUsbDiskDeviceNames;

// The update clients' working folder in the system's temporary folder and its files.
QString updateTempDir();
QString installerPath();
QString upgradeConfigPath();

} // namespace flow
