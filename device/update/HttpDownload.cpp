/*
 * Streams one https reply at a time into a local file that replaces its target only after a
 * complete transfer. start() clears the last result, opens the staging file and sends the request;
 * onReadyRead() moves arriving bytes to the file, and onFinished() settles errorCode, commits on
 * success and emits finished(). Each way of ending a transfer goes through dropReply(), which
 * releases the reply and the file together.
 */
#include "device/update/HttpDownload.h"
#include "device/update/HttpRequest.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace update {

HttpDownloadqt::HttpDownloadqt(QObject *parent) : HttpDownload(parent), m_manager(new QNetworkAccessManager(this)) {}

HttpDownloadqt::~HttpDownloadqt()
{
    dropReply();
}

void HttpDownloadqt::start(const QString &p_url, const QString &p_localFile)
{
    // A transfer still running is discarded here and gets no finished() of its own.
    dropReply();
    errorCode = 0;
    url = p_url;
    localFile = p_localFile;
    m_received = 0;

    const QString folder = QFileInfo(localFile).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    m_file = new QSaveFile(localFile, this);
    if (!m_file->open(QIODevice::WriteOnly)) {
        qWarning() << "HttpDownloadqt open file error" << m_file->errorString();
        errorCode = kFileError;
        finishLater();
        return;
    }
    if (!isFetchableUrl(url)) {
        qWarning() << "HttpDownloadqt refused" << url;
        errorCode = QNetworkReply::ProtocolUnknownError;
        finishLater();
        return;
    }

    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_manager->get(request);
    new StallGuard(m_reply, stallTimeoutMs);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpDownload::downloadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownloadqt::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownloadqt::onFinished);
}

void HttpDownloadqt::stop()
{
    dropReply();
}

void HttpDownloadqt::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    if (errorCode == 0 && m_file->write(chunk) != chunk.size()) {
        qWarning() << "HttpDownloadqt write error" << m_file->errorString();
        errorCode = kFileError;
        // abort() emits finished() at once, so onFinished() may have dropped the reply and the
        // file by the time it returns; touch neither after it.
        m_reply->abort();
    }
}

void HttpDownloadqt::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Takes the bytes that arrived since the last readyRead, so that the size check below counts
    // them.
    onReadyRead();
    if (errorCode == 0) {
        // Asked first, because the guard's abort leaves a cancellation error on the reply that
        // would hide the timeout.
        if (StallGuard::timedOut(reply))
            errorCode = QNetworkReply::TimeoutError;
        else if (reply->error() != QNetworkReply::NoError)
            errorCode = reply->error();
    }
    // A reply that ends before the size it announced is no complete file.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (errorCode == 0 && announced.isValid() && announced.toLongLong() != m_received) {
        qWarning() << "HttpDownloadqt short reply" << m_received << "of" << announced.toLongLong();
        errorCode = QNetworkReply::RemoteHostClosedError;
    }
    if (errorCode != 0)
        qWarning() << "HttpDownloadqt failed" << url << errorCode << reply->errorString();
    if (errorCode == 0 && !m_file->commit()) {
        qWarning() << "HttpDownloadqt commit error" << m_file->errorString();
        errorCode = kFileError;
    }
    // Released before the signal, so a slot may call start() for the next file straight away.
    dropReply();
    emit finished();
}

void HttpDownloadqt::finishLater()
{
    dropReply();
    // Deferred to the event loop, so start() has returned before the caller hears of the failure.
    QTimer::singleShot(0, this, [this] { emit finished(); });
}

void HttpDownloadqt::dropReply()
{
    if (m_reply) {
        // Disconnected first: abort() emits finished(), which would otherwise run onFinished() for
        // a transfer being dropped.
        m_reply->disconnect(this);
        m_reply->abort();
        // Deleted later, since this can run inside a signal of the reply itself.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_file) {
        // Anything not committed is thrown away; the target keeps what it held.
        m_file->cancelWriting();
        delete m_file;
        m_file = nullptr;
    }
}

HttpDownload *createHttpDownload()
{
    return new HttpDownloadqt();
}

} // namespace update
