#include "device/update/KFlashReader.h"
#include "common/JsonHelpers.h"
#include "device/update/UpdateTables.h"

#include <QJsonValue>
#include <QtGui/private/qzipreader_p.h>

namespace update {
namespace {
// A manifest is a few lines of JSON; a bigger entry is no manifest of ours.
constexpr qint64 kMaxManifestSize = 1 << 20;
}

bool KFlashReader::readVersion(const QString &packagePath)
{
    m_packagePath = packagePath;
    QZipReader zip(packagePath);
    if (!zip.isReadable() || zip.status() != QZipReader::NoError)
        return false;
    const QString manifest = QString::fromLatin1(kK210FlashListFile);
    for (const QZipReader::FileInfo &entry : zip.fileInfoList()) {
        if (entry.filePath != manifest || !entry.isFile)
            continue;
        if (entry.size > kMaxManifestSize)
            return false;
        const QJsonObject object = jsonFromByteArray(zip.fileData(manifest));
        if (object.contains(QStringLiteral("version")))
            m_version = object.value(QStringLiteral("version")).toVariant().toString();
        return true;
    }
    return false;
}

} // namespace update
