/*
 * Looks up fixed device names and language codes, and builds the service addresses and download
 * paths. Addresses are read from the configuration at every call, while the download folder is
 * worked out once and kept for the life of the program.
 */
#include "device/update/UpdateTables.h"

#include "common/Config.h"

#include <QLatin1String>
#include <QStandardPaths>
#include <QUrl>

// The whole name must match, including case.
bool isUsbDiskDeviceName(const QString &deviceName)
{
    for (const char *name : kUsbDiskDeviceNames) {
        if (deviceName == QLatin1String(name))
            return true;
    }
    return false;
}

namespace {

// A configured base address: https with a host, without trailing slashes; otherwise the
// default. A plain http or malformed value would send update downloads elsewhere.
QString configuredBase(const char *key, const char *fallback)
{
    QString text = Config::getString(QString::fromLatin1(key)).trimmed();
    // The paths appended later begin with a slash, so a value ending in two slashes loses both.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    // A query or fragment is refused too, since an appended path would become part of it.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || url.hasQuery() || url.hasFragment())
        return QString::fromLatin1(fallback);
    return text;
}

}  // namespace

QString kUpdateServiceBase()
{
    return configuredBase(CONFIG_ID_UPDATE_SERVICE_BASE, kDefaultUpdateServiceBase);
}

QString kUpdateFileStoreUrl()
{
    return configuredBase(CONFIG_ID_UPDATE_FILE_STORE_BASE, kDefaultUpdateFileStoreBase)
        + QLatin1String(kUpdateFileStorePath);
}

QString downloadDirUnder(const QString &tempFolder)
{
    return tempFolder + QLatin1String(kDownloadSubdir);
}

QString kDownloadDir()
{
    static const QString dir = downloadDirUnder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    return dir;
}

QString kFirmwareDownloadFile()
{
    return kDownloadDir() + QLatin1String(kFirmwareDownloadFileName);
}

QString kInstallerFile()
{
    return kDownloadDir() + QLatin1String(kInstallerFileName);
}

QString kUpgradeConfigFile()
{
    return kDownloadDir() + QLatin1String(kUpgradeConfigFileName);
}

// Id 3 gives "zh_tw"; an id outside the table, such as 7, gives "en".
QString updateNotesLanguage(int languageId)
{
    for (const LanguageCodeRow &row : kUpdateNotesLanguages) {
        if (row.languageId == languageId)
            return QString::fromLatin1(row.code);
    }
    return QStringLiteral("en");
}
