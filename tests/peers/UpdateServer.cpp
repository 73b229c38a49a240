/*
 * Runs a Python HTTPS server as a child process and steers it through files in a temporary
 * directory. The constructor makes the certificate, trusts it, writes the first route table and
 * only then starts the script, whose first output line gives the port. Later route changes update
 * the object in memory and rewrite routes.json, while requests() reads the log file back. A failed
 * step leaves isReady() false.
 */
#include "UpdateServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <cstdio>

UpdateServer::UpdateServer()
{
    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return;
    }
    // defaultConfiguration() returns a copy, so it has to be set again to take effect.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(cert));
    QSslConfiguration::setDefaultConfiguration(ssl);

    writeRoutes();
    // Errors of the script go to the test's own error output, which keeps standard output free for
    // the port line.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(KT_PEERS_DIR "/update_server.py"), cert, key,
                    m_dir.filePath(QStringLiteral("routes.json")), m_dir.filePath(QStringLiteral("requests.log"))});
    if (!m_server.waitForReadyRead(15000)) {
        m_error = QStringLiteral("update_server.py did not start");
        return;
    }
    // Text that is no number gives 0, and the server then counts as not ready.
    const int port = m_server.readLine().trimmed().toInt();
    m_base = QStringLiteral("https://127.0.0.1:%1").arg(port);
    m_ready = port > 0;
}

UpdateServer::~UpdateServer()
{
    m_server.kill();
    // The wait lets the process end before the temporary directory it works in is removed.
    m_server.waitForFinished(3000);
}

void UpdateServer::setRoute(const QString &path, const QJsonObject &answer)
{
    m_routes.insert(path, answer);
    writeRoutes();
}

void UpdateServer::setBody(const QString &path, const QByteArray &body)
{
    // The body travels as a JSON string, so it must be valid UTF-8; setFile passes a path instead.
    setRoute(path, QJsonObject{{"body", QString::fromUtf8(body)}});
}

void UpdateServer::setFile(const QString &path, const QString &file)
{
    setRoute(path, QJsonObject{{"file", file}});
}

void UpdateServer::clearRoutes()
{
    m_routes = QJsonObject();
    writeRoutes();
}

QStringList UpdateServer::requests() const
{
    QFile log(m_dir.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void UpdateServer::writeRoutes()
{
    // Written whole and renamed, so the server never reads half a table.
    const QString path = m_dir.filePath(QStringLiteral("routes.json"));
    QFile tmp(path + QStringLiteral(".new"));
    tmp.open(QIODevice::WriteOnly | QIODevice::Truncate);
    tmp.write(QJsonDocument(m_routes).toJson());
    tmp.close();
    // std::rename replaces an existing target, whereas QFile::rename refuses to.
    std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData());
}
