/*
 * Holds the product's shared strings and composes the update paths, the two file paths resting on
 * updateTempDir so that both files stay in one folder.
 */
#include "flow/core/Constants.h"

#include <QDir>

namespace flow {

// Translated in the context "Nerivo" (CommonHelper::appName).
const QString kAppName = QStringLiteral(QT_TRANSLATE_NOOP("Nerivo", "柯梵流程图编程"));
const QString kAppVersion = QStringLiteral("1.5.19");
const QString kAppDate = QStringLiteral("2022-11-25");
const QString kRecentFileName = QStringLiteral("/records.txt");

const QString kUsbRobotDevName = QStringLiteral("Korvan RV153 RobotDev");
// The first entry repeats kUsbRobotDevName, so a changed name has to be changed in both.
const QSet<QString> kUsbDiskDeviceNames = {QStringLiteral("Korvan RV153 RobotDev"),
                                           QStringLiteral("Korvan Flash Robot Disk USB Device")};

QString updateTempDir()
{
    // Composes the path without creating the folder.
    return QDir::tempPath() + QLatin1String("/volturn");
}

QString installerPath()
{
    return updateTempDir() + QLatin1String("/app_installer.exe");
}

QString upgradeConfigPath()
{
    return updateTempDir() + QLatin1String("/upgrade_config.json");
}

} // namespace flow
