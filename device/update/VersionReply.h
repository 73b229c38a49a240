#pragma once
// The update service's answer to "which release of this application id is current", and the
// address of that question.

#include <QJsonObject>
#include <QString>

namespace update {

struct VersionReply {
    int state = 0;          // 1: a release exists for the id
    QString appName;
    QString appVersion;
    QString appUrl;
    QString content;        // release notes, simplified Chinese
    QString enContent;      // English
    QString ftzwContent;    // traditional Chinese
    int update = 0;         // non-zero: the update is mandatory
    QString sha256;         // hex digest of the release file, when the service gives one
    QString msg;            // the service's message when there is no release
};

// Reads the reply object; string keys that are missing or not strings read as empty, and
// "update" is read from its text, so a JSON number there reads as 0.
VersionReply readVersionReply(const QJsonObject &object);

// base + "/app/version?appid=" + id, the id inserted as it stands.
QString versionQueryUrl(const QString &base, const QString &appId);

class HttpResponse;

// What the user who asked for a check learns of a version query that failed, at once: that
// it failed and why. Only a query that timed out is tried again, retryMs later (the service
// may be slow rather than gone); the text then says when.
struct FailedVersionQuery {
    QString text;
    bool retry = false;
};
FailedVersionQuery failedVersionQuery(const HttpResponse &response, int retryMs);

} // namespace update
