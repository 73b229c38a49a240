/*
 * Maps a firmware type to its file in the store, computes file digests and replaces files by a
 * staged copy. The functions share no state; a caller gets the target path first, checks its
 * download and then hands both paths to replaceWithCopy.
 */
#include "device/update/FirmwareStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace update {

bool isStoreName(const QString &firmwareType)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return plain.match(firmwareType).hasMatch();
}

QString storedFirmwareFile(const QString &appFolder, const QString &firmwareType)
{
    // The check comes before the path is built, so a refused type creates no folder.
    if (!isStoreName(firmwareType))
        return QString();
    const QString folder = QStringLiteral("%1/firmwares/fabrik/%2").arg(appFolder, firmwareType);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/UPDATE.bin");
}

QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The device is read piece by piece, so a large file is not held in memory whole.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool replaceWithCopy(const QString &source, const QString &target, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(source, in.errorString()));
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make %1").arg(folder));
    // Output goes to a temporary file until commit(). Each early return below destroys out without
    // committing, which discards that file and leaves the target alone.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        // An empty chunk alone is no failure; only the error state tells a read error from the end
        // of the file.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return fail(QStringLiteral("cannot read %1: %2").arg(source, in.errorString()));
        if (out.write(chunk) != chunk.size())
            return fail(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    }
    if (!out.commit())
        return fail(QStringLiteral("cannot replace %1: %2").arg(target, out.errorString()));
    return true;
}

} // namespace update
