#pragma once
// One update cycle for one application id: ask the update service for the current release,
// compare it with the installed version, download the release file when it is newer, check
// it, and put it in place. Every cycle ends in exactly one finished().

#include "device/update/VersionReply.h"

#include <QObject>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace update {

class DownloadCheck;
class HttpDownload;
class HttpResponse;

class AppDownloader : public QObject
{
    Q_OBJECT
public:
    AppDownloader(const QString &targetPath, const QString &appId, const QString &localVersion,
                  QObject *parent = nullptr);
    ~AppDownloader() override;

    // What a downloaded file must pass besides the digest the service gives (if any).
    void setCheck(std::unique_ptr<DownloadCheck> check);
    // The base address of the version query; the configured update service by default.
    void setServiceBase(const QString &base) { m_serviceBase = base; }
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }

    QString targetPath() const { return m_targetPath; }
    QString appId() const { return m_appId; }
    QString temporaryPath() const { return m_temporaryPath; }
    // Set when the last query found a newer release and its download was started.
    bool newerFound() const { return m_newerFound; }
    VersionReply reply;

    // The three error texts (translated when an instance is made) and the one for a file that
    // fails its checks.
    static QString networkErrorText();
    static QString parseErrorText();
    static QString fileErrorText();
    static QString checkErrorText();

public slots:
    void checkVersion();

signals:
    void downloadProgress(AppDownloader *p_download, qlonglong bytesReceived, qlonglong bytesTotal);
    // p_errorId 0: nothing to do, or the release was downloaded and placed (newerFound());
    // 1: p_errorMsg says what failed.
    void finished(AppDownloader *p_download, int p_errorId, QString p_errorMsg);

private slots:
    void onFwCheckReplyFinished(HttpResponse *response);
    void onDownloadProgress(qlonglong received, qlonglong total);
    void onFwDownloadFinished();

private:
    bool downloadPasses(QString *reason) const;

    QString m_targetPath;
    QString m_appId;
    QString m_localVersion;
    QString m_serviceBase;
    QString m_temporaryPath;
    bool m_newerFound = false;
    int m_stallTimeoutMs;
    std::unique_ptr<DownloadCheck> m_check;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    HttpDownload *m_download = nullptr;
};

} // namespace update

Q_DECLARE_METATYPE(update::AppDownloader *)
