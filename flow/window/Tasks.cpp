#include "flow/window/Tasks.h"
#include "device/DiskCopy.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace flow {

QString Tasks::targetPath(const QString &disk, const QString &name, const QString &source)
{
    return QDir(disk).filePath(name + QLatin1Char('.') + QFileInfo(source).suffix());
}

void Tasks::threadCopyToUDisk(QString p_srcFile, QString p_tarUdisk, QString p_tarFileName)
{
    qDebug() << "threadCopyToUDisk" << p_srcFile << p_tarUdisk;
    // Written beside the old file and renamed over it, so a failed copy keeps the old one.
    QString reason;
    const bool ok = device::copyOntoDisk(p_srcFile, targetPath(p_tarUdisk, p_tarFileName, p_srcFile), &reason);
    if (!ok)
        emit copyFailed(reason);
    emit copyFinished(ok);
}

} // namespace flow
