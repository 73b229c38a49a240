/*
 * Judges downloaded firmware by content: an image by the project id at a given offset, a package
 * by whether KFlashReader can read its version.
 */
#include "device/update/FirmwareChecks.h"
#include "device/update/KFlashReader.h"

#include <QFile>

namespace update {

QString firmwareProjectId(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QString();
    // Near the end of the file this may give fewer than 20 bytes; the id is then taken from those.
    const QByteArray id = file.read(20);
    const int end = id.indexOf('\0');
    return QString::fromLatin1(end < 0 ? id : id.left(end));
}

bool ProjectIdCheck::accepts(const QString &path, QString *reason) const
{
    const QString id = firmwareProjectId(path, m_offset);
    // Without the test for an empty code, an unreadable file, whose id is empty, would match it.
    if (!m_code.isEmpty() && id == m_code)
        return true;
    *reason = QStringLiteral("project id \"%1\", the model is \"%2\"").arg(id, m_code);
    return false;
}

bool KFlashPackageCheck::accepts(const QString &path, QString *reason) const
{
    KFlashReader reader;
    if (reader.readVersion(path))
        return true;
    *reason = QStringLiteral("no K210 package with a manifest: ") + reader.problem();
    return false;
}

} // namespace update
