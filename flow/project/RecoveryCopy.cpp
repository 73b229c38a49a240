#include "flow/project/RecoveryCopy.h"

#include "common/DurableFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace flow {

namespace {
const QString kProjectKey = QStringLiteral("project");
const QString kTakenKey = QStringLiteral("taken");
// The side data is a few hundred bytes; anything larger is no side data of this program.
constexpr qint64 kMaxSideBytes = 64 * 1024;
} // namespace

RecoveryCopy::RecoveryCopy(const QString &folder) : m_folder(folder), m_marker(markerPath())
{
    m_taking = std::async(std::launch::async, [this] { takeMarker(); });
}

void RecoveryCopy::waitForMarker() const
{
    if (m_taking.valid())
        m_taking.get();
}

void RecoveryCopy::takeMarker()
{
    // The marker stays as long as its program lives, however long that is: only a marker whose
    // program is gone counts as left behind.
    m_marker.setStaleLockTime(0);
    const bool markerLeft = QFileInfo::exists(markerPath());
    m_owned = m_marker.tryLock(0);
    if (!m_owned) {
        if (m_marker.error() == QLockFile::LockFailedError)
            qInfo() << "another session holds" << markerPath() << "- no recovery copy in this one";
        else
            qWarning() << "no recovery copy: the session marker cannot be made in" << m_folder;
        return;
    }
    readLeft(markerLeft);
}

RecoveryCopy::~RecoveryCopy()
{
    waitForMarker();
    if (!m_owned)
        return;
    discard();
    m_marker.unlock();
}

void RecoveryCopy::readLeft(bool sessionDied)
{
    const QFileInfo copy(copyPath());
    if (!sessionDied || !copy.exists())
        return;
    m_left.taken = copy.lastModified();
    QFile side(sidePath());
    if (side.open(QIODevice::ReadOnly) && side.size() <= kMaxSideBytes) {
        const QJsonObject data = QJsonDocument::fromJson(side.readAll()).object();
        m_left.projectPath = data.value(kProjectKey).toString();
        const QDateTime taken = QDateTime::fromString(data.value(kTakenKey).toString(), Qt::ISODateWithMs);
        if (taken.isValid())
            m_left.taken = taken;
    }
    // A save after the copy was taken holds those changes already, or later ones.
    const QFileInfo project(m_left.projectPath);
    m_left.offered = m_left.projectPath.isEmpty() || !project.exists() || project.lastModified() < m_left.taken;
    qInfo() << "the last session did not end cleanly; recovery copy of" << m_left.projectPath << "taken"
            << m_left.taken << (m_left.offered ? "offered" : "older than the project's last save");
}

bool RecoveryCopy::write(const QByteArray &xml, const QByteArray &actionBlock, const QString &projectPath)
{
    waitForMarker();
    if (!m_owned)
        return false;
    if (m_write.valid() && m_write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        qInfo() << "recovery copy still being written; this turn is skipped";
        return false;
    }
    const QString failed = finishWrite();
    if (!failed.isEmpty())
        qWarning() << "recovery copy not written:" << failed;
    // The time the chart was taken, not the time it reached the disk, is what a later save
    // of the project is compared with.
    const QByteArray side = QJsonDocument(QJsonObject{
        {kProjectKey, projectPath},
        {kTakenKey, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}}).toJson();
    const QString sideFile = sidePath();
    const QString copyFile = copyPath();
    // The side data first: a crash between the two then offers the copy before this one
    // rather than hiding it.
    m_write = std::async(std::launch::async, [side, sideFile, copyFile, xml, actionBlock] {
        QString error;
        if (!writeDurably(sideFile, {side}, &error))
            return sideFile + QStringLiteral(": ") + error;
        if (!writeDurably(copyFile, {xml, actionBlock}, &error))
            return copyFile + QStringLiteral(": ") + error;
        return QString();
    });
    return true;
}

QString RecoveryCopy::finishWrite()
{
    return m_write.valid() ? m_write.get() : QString();
}

void RecoveryCopy::discard()
{
    waitForMarker();
    const QString failed = finishWrite();
    if (!failed.isEmpty())
        qWarning() << "recovery copy not written:" << failed;
    QFile::remove(copyPath());
    QFile::remove(sidePath());
    m_left = Left();
}

} // namespace flow
