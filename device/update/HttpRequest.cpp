/*
 * Sends a GET for an https address and hands back the whole reply in memory, or an error code and
 * text. get() puts each reply under a StallGuard, and onReplyFinished() asks for that guard's mark
 * before it reads the reply's own error. All requests of one object write to the same response, so
 * a get() belongs after the finished() of the one before.
 */
#include "device/update/HttpRequest.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace update {
namespace {
// A property of the reply, so the mark can be read without a pointer to the guard.
constexpr char kTimedOutProperty[] = "kt_stalled";
}

bool isFetchableUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty();
}

HttpRequest::HttpRequest(QObject *parent) : QObject(parent), response(new HttpResponse(this)) {}

void HttpRequestQt::get()
{
    qInfo() << "software version detection : " << url;
    response->errorCode = 0;
    response->errorText.clear();
    if (!isFetchableUrl(url)) {
        // Answer later, as a network reply would, so that callers see one finished() per get().
        response->errorCode = QNetworkReply::ProtocolUnknownError;
        response->errorText = QStringLiteral("Only https addresses are fetched: %1").arg(url);
        qWarning() << "HttpRequestQt refused" << url;
        QTimer::singleShot(0, this, [this] { emit finished(response); });
        return;
    }
    QNetworkRequest request{QUrl(url)};
    // Redirects are followed, but never from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &HttpRequestQt::onReplyFinished);
    }
    new StallGuard(m_manager->get(request), stallTimeoutMs);
}

void HttpRequestQt::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (StallGuard::timedOut(reply)) {
        response->errorCode = QNetworkReply::TimeoutError;
        response->errorText = QStringLiteral("Operation timed out");
    } else if (reply->error() != QNetworkReply::NoError) {
        response->errorCode = reply->error();
        response->errorText = reply->errorString();
    } else {
        // Set only on success: after a failure body still holds an earlier reply, so callers read
        // errorCode first.
        response->body = reply->readAll();
    }
    emit finished(response);
}

HttpRequest *createHttpRequest()
{
    return new HttpRequestQt();
}

StallGuard::StallGuard(QNetworkReply *reply, int stallMs) : QObject(reply), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(stallMs);
    connect(m_timer, &QTimer::timeout, reply, [reply] {
        qWarning() << "transfer stalled, abandoned:" << reply->url().toString();
        // Marked before abort(), which emits finished() at once and so runs the handlers that call
        // timedOut().
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    // Each sign of life gives a full new interval: with 30000 ms, progress after 29 s moves the
    // deadline to 59 s, so a slow transfer has no total limit.
    connect(reply, &QNetworkReply::downloadProgress, this, &StallGuard::restart);
    connect(reply, &QNetworkReply::metaDataChanged, this, &StallGuard::restart);
    connect(reply, &QNetworkReply::finished, m_timer, &QTimer::stop);
    m_timer->start();
}

void StallGuard::restart()
{
    m_timer->start();
}

bool StallGuard::timedOut(QNetworkReply *reply)
{
    return reply->property(kTimedOutProperty).toBool();
}

} // namespace update
