/*
 * Reads two fixed-size fields from a firmware file at offsets the caller chooses, and turns the
 * four version bytes into text.
 */
#include "device/FwInfoReader.h"
#include "common/ControllerModel.h"

#include <QDebug>
#include <QFile>

namespace device {
namespace {
constexpr int kVersionSize = 4;
constexpr int kProjectIdSize = 20;
} // namespace

bool FwInfoReader::usesEarlyHeader(int controllerType)
{
    return ControllerModel::of(controllerType).has(ControllerModel::EarlyFirmwareHeader);
}

bool FwInfoReader::readInfo(const QString &filePath, qint64 versionOffset, qint64 projectIdOffset)
{
    m_filePath = filePath;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // Cleared first, so a failed seek leaves an empty version and not the one of an earlier file.
    m_version.clear();
    if (file.seek(versionOffset))
        m_version = file.read(kVersionSize);
    QByteArray id;
    if (file.seek(projectIdOffset))
        id = file.read(kProjectIdSize);
    // The id ends at its first zero byte, or fills all 20 bytes when there is none.
    const int end = id.indexOf('\0');
    m_projectId = QString::fromLatin1(end < 0 ? id : id.left(end));

    qDebug() << "p_filePath: " << filePath;
    qDebug() << "p_versionOffset " << versionOffset << m_version.toHex(' ');
    qDebug() << "p_projectIdOffset " << projectIdOffset << m_projectId;
    return true;
}

QString formatFirmwareVersion(const QByteArray &version)
{
    if (version.size() < kVersionSize)
        return QString();
    // Going through qint8 makes bytes from 0x80 up negative: 0xFF prints as -1.
    return QStringLiteral("%1%2.%3.%4")
        .arg(QChar::fromLatin1(version.at(3)))
        .arg(int(qint8(version.at(2))))
        .arg(int(qint8(version.at(1))))
        .arg(int(qint8(version.at(0))));
}

} // namespace device
