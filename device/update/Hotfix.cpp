/*
 * Drives an external updater program and applies files staged for the updater itself. check and
 * download start it as a child process whose standard output arrives in onReadData, is cut into
 * checksummed frames of JSON and goes through dispatch to the handlers, which emit the signals.
 * Both share one process and one buffer, so only one command runs at a time. fix starts the
 * updater detached and gets no messages back. fixUpdater needs no process: it works from
 * UpdateInfo.json and the files beside it.
 */
#include "device/update/Hotfix.h"
#include "common/Config.h"
#include "common/JsonHelpers.h"
#include "device/update/UpdateTables.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtEndian>

namespace update {
namespace {
// The literal also holds a terminating zero, so its users pass the length 4 explicitly.
constexpr char kMarker[] = "\xA0\xB0\xC0\xD0";
// Four bytes of marker, two of checksum at offset 4, four of payload length at offset 6; both
// numbers are little-endian.
constexpr int kHeaderSize = 10;
// The updater's messages are a few hundred bytes; its release notes stay far below this.
constexpr quint32 kMaxPayload = 1u << 20;

// The QPointer turns null when the object is destroyed, so current() does not return a dangling
// pointer.
QPointer<Hotfix> &currentHotfix()
{
    static QPointer<Hotfix> p;
    return p;
}

// The handler of each updater message, by its "cmd".
struct CommandRow {
    const char *cmd;
    void (Hotfix::*handler)(const QJsonObject &);
};

QString md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QMap<QString, QString> stringMap(const QJsonObject &object)
{
    // A value that is not a string is stored as an empty one; its key stays in the map.
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// A staged file name must stay inside the application folder.
bool isPlainRelativeName(const QString &name)
{
    // What counts as absolute depends on the platform, so leading slashes, backslashes and drive
    // colons are tested separately.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/'))
        || name.startsWith(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    // Splitting at both separators finds ".." in "a\..\b" on every platform, while a name such as
    // "a..b" passes.
    for (const QString &part : name.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (part == QLatin1String(".."))
            return false;
    return true;
}
} // namespace

Hotfix::Hotfix(const QString &p_url, QObject *parent) : QObject(parent), url(p_url), m_process(new QProcess(this))
{
    static const int registered = qRegisterMetaType<UpdateInfo>("update::Hotfix::UpdateInfo");
    Q_UNUSED(registered)
    m_process->setWorkingDirectory(QCoreApplication::applicationDirPath());
    m_process->setReadChannel(QProcess::StandardOutput);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &Hotfix::onReadData);
    // An updater that cannot be started writes no error message of its own: the command ends
    // in an error all the same.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError processError) {
        if (processError == QProcess::FailedToStart)
            emit error(kStartErrorId, m_process->errorString());
    });
    // The instance made last becomes the current one.
    setCurrent(this);
}

QString Hotfix::updaterPath()
{
    const QString configured = Config::getString(QString::fromLatin1(kUpdaterPathKey)).trimmed();
    if (!configured.isEmpty())
        return configured;
    // The 64-bit or 32-bit build of the updater beside the program.
    const bool is64 = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
    // "x86_64" and "arm64" both contain 64 and select the x64 name; "i386" selects x32.
    QString name = is64 ? QStringLiteral("/KorvaniteUpdater-x64") : QStringLiteral("/KorvaniteUpdater-x32");
#ifdef Q_OS_WIN
    name += QStringLiteral(".exe");
#endif
    return QCoreApplication::applicationDirPath() + name;
}

bool Hotfix::updaterExists()
{
    return QFileInfo(updaterPath()).isFile();
}

bool Hotfix::isRunning() const
{
    // A process that is still starting counts as running too.
    return m_process->state() != QProcess::NotRunning;
}

void Hotfix::start(const QStringList &arguments)
{
    // Drops a partial frame of the previous run, which would otherwise stand before the new
    // output. Call start only while isRunning() is false: QProcess ignores a start when busy, but
    // the buffer is emptied all the same.
    m_buffer.clear();
    m_process->setProgram(updaterPath());
    m_process->setArguments(arguments);
    m_process->start(QIODevice::ReadWrite);
    qDebug() << m_process->program() << arguments;
}

void Hotfix::check()
{
    qInfo() << "Hotfix::check";
    start({"-cmd", "check", "-url", url, "-pack", "true"});
}

void Hotfix::download()
{
    qInfo() << "Hotfix::download";
    start({"-cmd", "download", "-url", url, "-pack", "true"});
}

void Hotfix::fix()
{
    qInfo() << "Hotfix::fix";
    const QStringList arguments{"-cmd", "fix", "-ppid", QString::number(QCoreApplication::applicationPid()),
                                "-ppfp", QCoreApplication::applicationFilePath(), "-pack", "true", "-ui", "true"};
    // Detached, the updater outlives this program, whose process id and path it is given. Neither
    // isRunning() nor the error signal covers this run.
    QProcess::startDetached(updaterPath(), arguments, QCoreApplication::applicationDirPath());
}

// Builds one message in the format onReadData parses. For {"cmd":"x"} the payload is 11 bytes, the
// checksum covers 4 + 11 = 15 bytes and the whole frame has 21. The marker lies outside the
// checksum.
QByteArray Hotfix::frame(const QJsonObject &object)
{
    const QByteArray payload = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray body(4, '\0');
    qToLittleEndian<quint32>(quint32(payload.size()), body.data());
    body += payload;
    QByteArray out(kMarker, 4);
    QByteArray crc(2, '\0');
    qToLittleEndian<quint16>(qChecksum(body.constData(), uint(body.size())), crc.data());
    return out + crc + body;
}

// A read may end inside a frame or bring several at once. The loop takes every complete frame from
// the front of m_buffer and returns when the rest must wait for more output.
void Hotfix::onReadData()
{
    const QByteArray data = m_process->readAllStandardOutput();
    if (data.isEmpty())
        return;
    m_buffer += data;
    const QByteArray marker(kMarker, 4);
    // Drops everything before the next marker after `from`; with none, keeps only the bytes
    // that may be the start of a marker split across reads.
    const auto skipTo = [&](int from) {
        const int next = m_buffer.indexOf(marker, from);
        // The last three bytes are kept when no marker is found: of 20 bytes of other output, 17
        // go.
        m_buffer.remove(0, next >= 0 ? next : qMax(0, m_buffer.size() - (marker.size() - 1)));
    };
    for (;;) {
        if (!m_buffer.startsWith(marker)) {
            const int before = m_buffer.size();
            skipTo(0);
            if (m_buffer.size() != before)
                qWarning() << "Hotfix: output without frame marker dropped" << before - m_buffer.size();
            if (!m_buffer.startsWith(marker))
                return;
        }
        // Wait for the whole header; the length field cannot be read before that.
        if (m_buffer.size() < kHeaderSize)
            return;
        const quint32 length = qFromLittleEndian<quint32>(m_buffer.constData() + 6);
        // A payload is UTF-8 JSON, which never holds the marker (0xC0 is no UTF-8 byte): a
        // frame that would reach over the next marker has a damaged length field. So has one
        // longer than any message; either loses only itself.
        const int next = m_buffer.indexOf(marker, marker.size());
        // With a length of 50 the frame would end at 60, so a marker at 30 proves the field wrong;
        // one exactly at 60 is simply the next frame. The 64-bit sums keep a huge length from
        // wrapping round.
        if (length > kMaxPayload || (next >= 0 && quint64(next) < kHeaderSize + quint64(length))) {
            qWarning() << "Hotfix: frame with a damaged length skipped" << length;
            skipTo(marker.size());
            continue;
        }
        // The incomplete frame stays at the front of the buffer and is examined again on the next
        // read.
        if (quint64(m_buffer.size()) < kHeaderSize + quint64(length))
            return;
        const quint16 expected = qFromLittleEndian<quint16>(m_buffer.constData() + 4);
        // Starts at the length field, as frame() does, so a changed length fails the checksum as
        // well.
        const quint16 actual = qChecksum(m_buffer.constData() + 6, uint(4 + length));
        if (expected != actual) {
            // Lose this frame only: go on at the next marker.
            qWarning() << "Hotfix: frame with a bad checksum skipped" << expected << actual;
            skipTo(marker.size());
            continue;
        }
        const QByteArray payload = m_buffer.mid(kHeaderSize, int(length));
        // Removed before dispatch, because a slot of the emitted signals may start a new command
        // and so clear m_buffer. The loop then finds it empty and returns.
        m_buffer.remove(0, kHeaderSize + int(length));
        const QJsonObject object = jsonFromByteArray(payload);
        if (!object.isEmpty())
            dispatch(object);
    }
}

void Hotfix::dispatch(const QJsonObject &object)
{
    static const CommandRow kCommands[] = {
        {"check_result", &Hotfix::onCheckResult},
        {"download_progress", &Hotfix::onDownloadProgress},
        {"download_completed", &Hotfix::onDownloadCompleted},
    };
    // Tested before "cmd", so a message with both is reported only as an error. A missing or
    // non-numeric errorId becomes 0.
    if (object.contains(QStringLiteral("errorMessage"))) {
        emit error(object.value(QStringLiteral("errorId")).toInt(0), jsonString(object, QStringLiteral("errorMessage")));
        return;
    }
    const QString cmd = jsonString(object, QStringLiteral("cmd"));
    // A command not in the table falls through the loop and is ignored.
    for (const CommandRow &row : kCommands) {
        if (cmd == QLatin1String(row.cmd)) {
            (this->*row.handler)(object);
            return;
        }
    }
}

void Hotfix::onCheckResult(const QJsonObject &object)
{
    // A missing version object is read as an empty one, giving Version 0 and empty maps.
    emit checkResult(updateInfoFrom(object.value(QStringLiteral("OldVersion")).toObject()),
                     updateInfoFrom(object.value(QStringLiteral("NewVersion")).toObject()));
}

void Hotfix::onDownloadProgress(const QJsonObject &object)
{
    // Read as a double because toInt gives its default for a fraction; 42.7 is reported as 42.
    emit downloadProgress(int(object.value(QStringLiteral("progress")).toDouble(0)),
                          jsonString(object, QStringLiteral("message")));
}

void Hotfix::onDownloadCompleted(const QJsonObject &)
{
    emit downloadCompletion();
}

// Used for the updater's messages and for UpdateInfo.json, so both must keep the same field names.
Hotfix::UpdateInfo Hotfix::updateInfoFrom(const QJsonObject &object)
{
    UpdateInfo info;
    info.Version = object.value(QStringLiteral("Version")).toInt(0);
    info.AppVersion = jsonString(object, QStringLiteral("AppVersion"));
    info.Hash = jsonString(object, QStringLiteral("Hash"));
    info.CheckSum = jsonString(object, QStringLiteral("CheckSum"));
    info.Description = stringMap(object.value(QStringLiteral("Description")).toObject());
    info.Updater = stringMap(object.value(QStringLiteral("Updater")).toObject());
    return info;
}

bool Hotfix::readUpdateInfo(const QString &path, UpdateInfo &info)
{
    const QJsonObject object = jsonFromFile(path);
    // On failure info is left as the caller passed it.
    if (object.isEmpty())
        return false;
    info = updateInfoFrom(object);
    return true;
}

// The digest covers the version as four little-endian bytes, then AppVersion and Hash in UTF-8,
// with no separators. Version 258 starts the input with 02 01 00 00. Description and Updater do
// not enter into it.
QString Hotfix::computeCheckSum(const UpdateInfo &info)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(info.Version, bytes.data());
    bytes += info.AppVersion.toUtf8();
    bytes += info.Hash.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void Hotfix::fixUpdater()
{
    fixUpdaterIn(QCoreApplication::applicationDirPath());
}

// Updater maps file names to MD5 digests. Each staged file that matches its digest takes the name
// without the suffix; an entry that fails a test is skipped and the others still get their turn.
void Hotfix::fixUpdaterIn(const QString &appFolder)
{
    qInfo() << "Hotfix::fixUpdater";
    UpdateInfo info;
    if (!readUpdateInfo(appFolder + QStringLiteral("/UpdateInfo.json"), info) || info.Updater.isEmpty())
        return;
    const QString suffix = QString::fromLatin1(kHotfixSuffix);
    for (auto it = info.Updater.constBegin(); it != info.Updater.constEnd(); ++it) {
        const QString &name = it.key();
        // Entries without the suffix are not staged files, so they stay as they are.
        if (!name.endsWith(suffix))
            continue;
        if (!isPlainRelativeName(name)) {
            qWarning() << "Hotfix: staged name outside the program folder refused" << name;
            continue;
        }
        const QString staged = appFolder + QLatin1Char('/') + name;
        if (!QFileInfo(staged).isFile())
            continue;
        const QString digest = md5OfFile(staged);
        // Compared as text with lower-case hex, so the digests in UpdateInfo.json must be written
        // that way.
        if (digest != it.value()) {
            qWarning() << "file corruption " << staged << it.value() << digest;
            continue;
        }
        const QString target = staged.left(staged.size() - suffix.size());
        // The old file steps aside first and comes back when the staged one cannot take its
        // place, so a failed rename never leaves the program without the file.
        const QString aside = target + QStringLiteral(".old");
        // QFile::rename does not overwrite, so a leftover from an earlier run would block setting
        // the target aside.
        QFile::remove(aside);
        // False when there is no target yet, and also when it could not be moved. In the second
        // case the target still exists, so the rename below fails and the old file remains in use.
        const bool hadTarget = QFile::exists(target) && QFile::rename(target, aside);
        if (!QFile::rename(staged, target)) {
            qWarning() << "rename file failed " << staged << target;
            if (hadTarget)
                QFile::rename(aside, target);
        } else if (hadTarget) {
            // Only now is the old file expendable, with the new one under its name.
            QFile::remove(aside);
        }
    }
}

Hotfix *Hotfix::current()
{
    return currentHotfix();
}

void Hotfix::setCurrent(Hotfix *hotfix)
{
    // Keeps a reference without taking ownership.
    currentHotfix() = hotfix;
}

} // namespace update
