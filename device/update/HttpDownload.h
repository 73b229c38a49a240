#pragma once
// GET requests whose reply is streamed into a local file. The file is written beside its
// target under a staging name and takes the target's name only when the whole reply arrived,
// so an interrupted transfer never leaves a short file where a complete one is expected.

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace update {

class HttpDownload : public QObject
{
    Q_OBJECT
public:
    // errorCode when the local file cannot be made or written (network errors are positive).
    static constexpr int kFileError = -1;

    using QObject::QObject;

    QString url;
    QString localFile;      // the target of the last start()
    int errorCode = 0;      // 0, kFileError or the QNetworkReply::NetworkError; reset by start()
    int stallTimeoutMs = 30000;

public slots:
    virtual void start(const QString &p_url, const QString &p_localFile) = 0;
    virtual void stop() = 0;

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    // The transfer ended, with or without error; the caller reads errorCode.
    void finished();
};

class HttpDownloadqt : public HttpDownload
{
    Q_OBJECT
public:
    explicit HttpDownloadqt(QObject *parent = nullptr);
    ~HttpDownloadqt() override;

public slots:
    void start(const QString &p_url, const QString &p_localFile) override;
    void stop() override;

private slots:
    void onReadyRead();
    void onFinished();

private:
    void finishLater();
    void dropReply();

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QSaveFile *m_file = nullptr;
    qint64 m_received = 0;
};

HttpDownload *createHttpDownload();

} // namespace update
