/*
 * Stores put-off releases in the settings, program versions as a growing list and resource
 * packages as one threshold number.
 */
#include "IgnoredVersions.h"

#include "common/Config.h"

#include <QStringList>

namespace update {
namespace {
const QString kIgnoreVersionKey = QStringLiteral("app_upgrade.ignore_version");
const QString kHotfixIgnoreKey = QStringLiteral("hotfix.ignore_version");
} // namespace

bool isAppVersionIgnored(const QString &appVersion)
{
    return Config::getStringList(kIgnoreVersionKey).contains(appVersion);
}

// A stored "12" hides packages 12 and below and lets 13 through; text that is no number counts as
// 0.
bool isResourceVersionIgnored(int resourceVersion)
{
    return Config::getString(kHotfixIgnoreKey).toInt() >= resourceVersion;
}

void ignoreVersions(const QString &appVersion, const QString &resourceVersion)
{
    if (!appVersion.isEmpty()) {
        QStringList ignored = Config::getStringList(kIgnoreVersionKey);
        if (!ignored.contains(appVersion)) {
            ignored.append(appVersion);
            Config::setStringList(kIgnoreVersionKey, ignored);
            Config::save();
        }
    }
    if (!resourceVersion.isEmpty()) {
        // Replaces the old threshold, even with a lower number.
        Config::setString(kHotfixIgnoreKey, resourceVersion);
        Config::save();
    }
}

} // namespace update
