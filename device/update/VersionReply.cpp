/*
 * Builds the version question, reads the JSON answer and words a failed query for the user; the
 * functions hold no state.
 */
#include "device/update/VersionReply.h"
#include "common/JsonHelpers.h"
#include "device/update/HttpRequest.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace update {

VersionReply readVersionReply(const QJsonObject &object)
{
    VersionReply reply;
    reply.state = object.value(QStringLiteral("state")).toInt(0);
    // Without a release only state and msg are filled; a state that is missing or no number reads
    // as 0 and ends here too.
    if (reply.state != 1) {
        reply.msg = jsonString(object, QStringLiteral("msg"));
        return reply;
    }
    reply.appName = jsonString(object, QStringLiteral("appname"));
    reply.appVersion = jsonString(object, QStringLiteral("appversion"));
    reply.appUrl = jsonString(object, QStringLiteral("appurl"));
    reply.content = jsonString(object, QStringLiteral("content"));
    reply.enContent = jsonString(object, QStringLiteral("en_content"));
    reply.ftzwContent = jsonString(object, QStringLiteral("ftzw_content"));
    reply.update = jsonString(object, QStringLiteral("update")).toInt();
    // Lower-cased so that it compares equal to a lower-case hex digest.
    reply.sha256 = jsonString(object, QStringLiteral("sha256")).trimmed().toLower();
    return reply;
}

QString versionQueryUrl(const QString &base, const QString &appId)
{
    return base + QStringLiteral("/app/version?") + QStringLiteral("appid=%1").arg(appId);
}

FailedVersionQuery failedVersionQuery(const HttpResponse &response, int retryMs)
{
    FailedVersionQuery failed;
    // The text counts whole minutes: a retryMs of 90000 is shown as 1, and one below 60000 as 0.
    failed.retry = response.errorCode == QNetworkReply::TimeoutError;
    // Both update dialogs show these under their own class's name.
    failed.text = failed.retry
                      ? QCoreApplication::translate("UpgradeDialog", "检测新版本超时，%1 分钟后重试。").arg(retryMs / 60000)
                      : QCoreApplication::translate("UpgradeDialog", "检测新版本失败：%1").arg(response.errorText);
    return failed;
}

} // namespace update
