#include "device/update/KFlashReader.h"
#include "common/JsonHelpers.h"
#include "common/ZipEntryReader.h"
#include "device/update/UpdateTables.h"

#include <QDebug>
#include <QJsonValue>

namespace update {
namespace {
// The largest entry a package may hold: a K210 flash is 16 MiB, and the package carries no
// more than what goes onto it. The reader checks every stated size against this and against
// the archive itself before it allocates or inflates anything.
constexpr qint64 kMaxPackageEntry = qint64(16) << 20;
// A manifest is a few lines of JSON; a bigger entry is no manifest of ours.
constexpr qint64 kMaxManifestSize = 1 << 20;
} // namespace

bool KFlashReader::readVersion(const QString &packagePath)
{
    m_packagePath = packagePath;
    m_problem.clear();
    // A package comes from outside (a download, a stick): it is read through the bounded
    // entry reader, never through a reader that trusts the sizes the archive states.
    ZipEntryReader zip(kMaxPackageEntry);
    ZipEntryReader::Result result = zip.open(packagePath);
    const QString manifest = QString::fromLatin1(kK210FlashListFile);
    QByteArray data;
    if (result.ok() && !zip.contains(manifest))
        result = {ZipEntryReader::NoEntry, QStringLiteral("no %1 in the package").arg(manifest)};
    if (result.ok())
        result = zip.read(manifest, &data);
    if (result.ok() && data.size() > kMaxManifestSize)
        result = {ZipEntryReader::Damaged, QStringLiteral("%1 is larger than a manifest").arg(manifest)};
    if (!result.ok()) {
        m_problem = result.problem.isEmpty() ? QStringLiteral("not a readable package") : result.problem;
        qWarning() << "KFlashReader: package refused" << packagePath << m_problem;
        return false;
    }
    const QJsonObject object = jsonFromByteArray(data);
    if (object.contains(QStringLiteral("version")))
        m_version = object.value(QStringLiteral("version")).toVariant().toString();
    return true;
}

} // namespace update
