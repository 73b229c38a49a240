#pragma once
// Drives the updater program that installs resource updates: starts it for one command
// (check, download, fix), decodes the framed JSON messages it writes to standard output and
// turns them into signals. Also reads the description of an installed resource set
// (UpdateInfo.json) and puts staged updater files in place.
//
// Standard-output frame: A0 B0 C0 D0, CRC-16/X-25 (little-endian) over the length and the
// payload, the payload length (32-bit little-endian), the payload (one JSON object, UTF-8).

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

class QProcess;

namespace update {

class Hotfix : public QObject
{
    Q_OBJECT
public:
    struct UpdateInfo {
        int Version = 0;
        QString AppVersion;
        QString Hash;
        QString CheckSum;
        QMap<QString, QString> Description;  // release notes by language code
        QMap<QString, QString> Updater;      // staged file name -> lower-case hex MD5
    };

    // Configuration key of the updater program's path; beside the program by default.
    static constexpr char kUpdaterPathKey[] = "update.updater_path";
    // Error id of a command whose updater program could not be started.
    static constexpr int kStartErrorId = -1;

    explicit Hotfix(const QString &url, QObject *parent = nullptr);

    QString url;  // the resource service of this resource set

    void check();
    void download();
    // Starts the fix command detached; the caller closes the program right after.
    void fix();
    bool isRunning() const;

    static QString updaterPath();
    static bool updaterExists();
    // Replaces staged updater files listed in the application folder's UpdateInfo.json.
    void fixUpdater();
    void fixUpdaterIn(const QString &appFolder);

    // False, info untouched, when the file holds no JSON object (missing, unreadable, empty).
    static bool readUpdateInfo(const QString &path, UpdateInfo &info);
    static UpdateInfo updateInfoFrom(const QJsonObject &object);
    static QString computeCheckSum(const UpdateInfo &info);
    // One standard-output frame around the object.
    static QByteArray frame(const QJsonObject &object);

    static Hotfix *current();
    static void setCurrent(Hotfix *hotfix);

signals:
    void checkResult(update::Hotfix::UpdateInfo oldVersion, update::Hotfix::UpdateInfo newVersion);
    void downloadProgress(int value, QString message);
    void downloadCompletion();
    void error(int errorId, QString errorMsg);

public slots:
    void onReadData();

private:
    void start(const QStringList &arguments);
    void dispatch(const QJsonObject &object);
    void onCheckResult(const QJsonObject &object);
    void onDownloadProgress(const QJsonObject &object);
    void onDownloadCompleted(const QJsonObject &object);

    QByteArray m_buffer;
    QProcess *m_process;
};

} // namespace update

Q_DECLARE_METATYPE(update::Hotfix::UpdateInfo)
