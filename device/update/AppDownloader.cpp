/*
 * Runs an update cycle as a chain of callbacks: checkVersion sends the query,
 * onFwCheckReplyFinished compares versions and starts the download, and onFwDownloadFinished
 * checks the file and puts it in place. The members reply, m_temporaryPath and m_newerFound carry
 * results from one step to the next, so an object runs one cycle at a time. The setters have to be
 * called before checkVersion for their values to count in the whole cycle.
 */
#include "device/update/AppDownloader.h"
#include "common/VersionCompare.h"
#include "device/update/UpdateTables.h"
#include "device/update/DownloadCheck.h"
#include "device/update/FirmwareStore.h"
#include "device/update/HttpDownload.h"
#include "device/update/HttpRequest.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>

namespace update {
namespace {
struct ErrorTexts {
    QString network;
    QString parse;
    QString file;
    QString check;
};

// One set of texts serves all instances; it is empty until the first constructor has run.
ErrorTexts &errorTexts()
{
    static ErrorTexts texts;
    return texts;
}
} // namespace

AppDownloader::AppDownloader(const QString &targetPath, const QString &appId, const QString &localVersion,
                             QObject *parent)
    : QObject(parent), m_targetPath(targetPath), m_appId(appId), m_localVersion(localVersion),
      m_serviceBase(kUpdateServiceBase()), m_stallTimeoutMs(kHttpStallTimeoutMs)
{
    // Queued connections look the type up by the name written in the signals, which has no
    // namespace. The static makes this run once.
    static const int registered = qRegisterMetaType<AppDownloader *>("AppDownloader*");
    Q_UNUSED(registered)
    ErrorTexts &texts = errorTexts();
    // Each new instance fetches the texts again, so they follow the translator installed at that
    // time.
    texts.network = QCoreApplication::translate("AppDownloader", "网络错误");
    texts.parse = QCoreApplication::translate("AppDownloader", "数据解析错误");
    texts.file = QCoreApplication::translate("AppDownloader", "文件操作错误");
    texts.check = QCoreApplication::translate("AppDownloader", "文件校验错误");
    qDebug() << "AppDownloader " << appId << targetPath;
}

// Defined here, where DownloadCheck and QTemporaryDir are complete types; the unique_ptr members
// cannot delete them from the header's forward declarations.
AppDownloader::~AppDownloader() = default;

void AppDownloader::setCheck(std::unique_ptr<DownloadCheck> check)
{
    m_check = std::move(check);
}

QString AppDownloader::networkErrorText() { return errorTexts().network; }
QString AppDownloader::parseErrorText() { return errorTexts().parse; }
QString AppDownloader::fileErrorText() { return errorTexts().file; }
QString AppDownloader::checkErrorText() { return errorTexts().check; }

void AppDownloader::checkVersion()
{
    // Reset first, so a query that fails does not leave the result of an earlier one standing.
    m_newerFound = false;
    HttpRequest *request = createHttpRequest();
    request->setParent(this);
    request->stallTimeoutMs = m_stallTimeoutMs;
    request->url = versionQueryUrl(m_serviceBase, m_appId);
    connect(request, &HttpRequest::finished, this, [this, request](HttpResponse *response) {
        // The request is still emitting its signal here, so it must not be deleted directly.
        request->deleteLater();
        onFwCheckReplyFinished(response);
    });
    request->get();
}

void AppDownloader::onFwCheckReplyFinished(HttpResponse *response)
{
    if (response->errorCode != 0) {
        qInfo() << "AppDownloader query failed" << m_appId << response->errorCode << response->errorText;
        emit finished(this, 1, networkErrorText());
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response->body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qInfo() << "AppDownloader reply is no JSON" << m_appId << parseError.errorString();
        emit finished(this, 1, parseErrorText());
        return;
    }
    reply = readVersionReply(document.object());
    if (reply.state != 1) {
        emit finished(this, 0, QString());
        return;
    }
    // An unknown local version counts as the lowest, so a release such as 1.0.0 is newer.
    const QString local = m_localVersion.isEmpty() ? QStringLiteral("0.0.0") : m_localVersion;
    // Only the result 1 leads to a download; an equal or older release ends the cycle without
    // error.
    if (compareVersions(reply.appVersion, local) != 1) {
        emit finished(this, 0, QString());
        return;
    }

    m_newerFound = true;
    // The download object is kept for later cycles. Connecting it again each time would run the
    // slots several times per signal.
    if (!m_download) {
        m_download = createHttpDownload();
        m_download->setParent(this);
        connect(m_download, &HttpDownload::downloadProgress, this, &AppDownloader::onDownloadProgress);
        connect(m_download, &HttpDownload::finished, this, &AppDownloader::onFwDownloadFinished);
    }
    // Downloads go to a folder of this object's own, not a shared one that others could
    // prepare.
    if (!m_tempDir || !m_tempDir->isValid())
        m_tempDir = std::make_unique<QTemporaryDir>();
    if (!m_tempDir->isValid()) {
        qWarning() << "AppDownloader no temporary folder" << m_tempDir->errorString();
        emit finished(this, 1, fileErrorText());
        return;
    }
    // A fresh name per download keeps it apart from a file left in the folder by an earlier cycle.
    m_temporaryPath = QStringLiteral("%1/%2.tmp").arg(m_tempDir->path(), QUuid::createUuid().toString(QUuid::Id128));
    m_download->stallTimeoutMs = m_stallTimeoutMs;
    m_download->start(reply.appUrl, m_temporaryPath);
}

void AppDownloader::onDownloadProgress(qlonglong received, qlonglong total)
{
    // Passing this lets one slot serve several downloaders.
    emit downloadProgress(this, received, total);
}

bool AppDownloader::downloadPasses(QString *reason) const
{
    if (!reply.sha256.isEmpty()) {
        // An unreadable file gives an empty digest, which cannot equal the non-empty one expected,
        // so it is refused. The comparison is by text, with fileSha256 giving lower-case hex.
        const QString actual = fileSha256(m_temporaryPath);
        if (actual != reply.sha256) {
            *reason = QStringLiteral("SHA-256 %1, the service gives %2").arg(actual, reply.sha256);
            return false;
        }
    }
    return !m_check || m_check->accepts(m_temporaryPath, reason);
}

void AppDownloader::onFwDownloadFinished()
{
    const int error = m_download->errorCode;
    if (error != 0) {
        // Whatever arrived before the error is dropped; the target has not been touched at this
        // point.
        QFile::remove(m_temporaryPath);
        emit finished(this, 1, error == HttpDownload::kFileError ? fileErrorText() : networkErrorText());
        return;
    }
    QString reason;
    if (!downloadPasses(&reason)) {
        qWarning() << "AppDownloader download refused" << m_appId << reason;
        QFile::remove(m_temporaryPath);
        emit finished(this, 1, checkErrorText());
        return;
    }
    if (!replaceWithCopy(m_temporaryPath, m_targetPath, &reason)) {
        // The checked download stays for whoever mends the target; the old file is untouched.
        m_tempDir->setAutoRemove(false);
        qWarning() << "AppDownloader" << reason << "download kept at" << m_temporaryPath;
        emit finished(this, 1, fileErrorText());
        return;
    }
    // The target is a copy, so the download is no longer needed; its folder stays for the next
    // cycle.
    QFile::remove(m_temporaryPath);
    emit finished(this, 0, QString());
}

} // namespace update
