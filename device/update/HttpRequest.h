#pragma once
// GET requests of the update clients whose reply is held in memory. Callers only see the
// abstract HttpRequest; createHttpRequest gives the Qt Network form. Only https addresses
// are fetched, with the platform's certificate checks, and a transfer that stalls ends with
// QNetworkReply::TimeoutError, so a silent service cannot hold a check open for ever.

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace update {

// How long a transfer may go without receiving anything before it is abandoned.
constexpr int kHttpStallTimeoutMs = 30000;

// Whether an address may be fetched: https with a host.
bool isFetchableUrl(const QString &url);

// The result of a request; the same object is reused for every request of its owner.
class HttpResponse : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    int errorCode = 0;      // QNetworkReply::NetworkError of the last request; 0 on success
    QString errorText;
    QByteArray body;        // the complete body of the last successful request
};

class HttpRequest : public QObject
{
    Q_OBJECT
public:
    explicit HttpRequest(QObject *parent = nullptr);

    QString url;            // set before each get()
    HttpResponse *response; // owned; passed in every finished()
    int stallTimeoutMs = kHttpStallTimeoutMs;

public slots:
    // Sends one GET of url; finished() follows exactly once.
    virtual void get() = 0;

signals:
    void finished(HttpResponse *p_response);
};

class HttpRequestQt : public HttpRequest
{
    Q_OBJECT
public:
    using HttpRequest::HttpRequest;

public slots:
    void get() override;

private slots:
    void onReplyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_manager = nullptr;
};

// A new request without parent; the caller parents it right away.
HttpRequest *createHttpRequest();

// Restarts on every sign of life of reply and aborts it after stallMs of silence; reports
// through timedOut() whether it did. Parented to the reply.
class StallGuard : public QObject
{
    Q_OBJECT
public:
    StallGuard(QNetworkReply *reply, int stallMs);
    static bool timedOut(QNetworkReply *reply);

private:
    void restart();
    QTimer *m_timer;
};

} // namespace update
