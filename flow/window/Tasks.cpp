/*
 * Copies a file onto a disk under a new name and reports the outcome by signals: copyFinished
 * after each attempt, preceded by copyFailed when it went wrong.
 */
#include "flow/window/Tasks.h"
#include "common/DiskRoom.h"
#include "device/DiskCopy.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace flow {

QString Tasks::targetPath(const QString &disk, const QString &name, const QString &source)
{
    // Only the part after the last dot is the suffix: name "RizI" and source "out.v2.bin" give
    // "RizI.bin" in the disk's folder.
    return QDir(disk).filePath(name + QLatin1Char('.') + QFileInfo(source).suffix());
}

void Tasks::threadCopyToUDisk(QString p_srcFile, QString p_tarUdisk, QString p_tarFileName)
{
    qDebug() << "threadCopyToUDisk" << p_srcFile << p_tarUdisk;
    // Written beside the old file and renamed over it, so a failed copy keeps the old one.
    QString reason;
    const QString target = targetPath(p_tarUdisk, p_tarFileName, p_srcFile);
    const bool ok = device::copyOntoDisk(p_srcFile, target, &reason);
    if (!ok) {
        const DiskRoom room = diskRoomFor(target, QFileInfo(p_srcFile).size());
        // A lack of room replaces the reason from copyOntoDisk; otherwise that reason is sent
        // unchanged.
        if (room.missing > 0)
            reason = tr("控制器磁盘 %1 已满，还需要 %2。")
                         .arg(QDir::toNativeSeparators(room.disk), QLocale().formattedDataSize(room.missing, 1, QLocale::DataSizeTraditionalFormat));
        emit copyFailed(reason);
    }
    emit copyFinished(ok);
}

} // namespace flow
