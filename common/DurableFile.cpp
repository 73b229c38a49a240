/*
 * Stages the parts in a QSaveFile, syncs the staged copy, renames it over the target and then
 * syncs the folder, returning false with a reason when a step up to the rename fails.
 */
#include "common/DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

bool writeDurably(const QString &path, const QList<QByteArray> &parts, QString *error)
{
    QSaveFile out(path);
    // Writing in place would leave a half-written file behind a crash.
    out.setDirectWriteFallback(false);
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        out.cancelWriting();
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    for (const QByteArray &part : parts)
        if (out.write(part) != part.size())
            return fail(out.errorString());
    // flush() only hands Qt's buffer to the system; fsync forces it to the disk. Both come before
    // the rename, or a power cut could leave the new name on incomplete content.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        return fail(QStringLiteral("the file did not reach the disk"));
    // commit() removes the staged copy itself when the rename fails.
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    // The rename is a change to the folder, which needs an fsync of its own.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
