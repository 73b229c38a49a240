#pragma once
// The update service for tests: update_server.py over https on 127.0.0.1 with a certificate
// made for the run, which this process then trusts (certificate checks stay on). Answers
// are set per path; every request path is recorded.

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class UpdateServer
{
public:
    UpdateServer();
    ~UpdateServer();

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    // "https://127.0.0.1:<port>"
    QString base() const { return m_base; }
    QString url(const QString &path) const { return m_base + path; }

    // Answer for a path with its query (see update_server.py for the forms).
    void setRoute(const QString &path, const QJsonObject &answer);
    void setBody(const QString &path, const QByteArray &body);
    void setFile(const QString &path, const QString &file);
    void clearRoutes();
    // The request paths seen so far, in order.
    QStringList requests() const;
    QString folder() const { return m_dir.path(); }
    // The certificate the server presents (for clients outside this process).
    QString certificate() const { return m_dir.filePath(QStringLiteral("cert.pem")); }

private:
    void writeRoutes();

    QTemporaryDir m_dir;
    QProcess m_server;
    QJsonObject m_routes;
    QString m_base;
    QString m_error;
    bool m_ready = false;
};
