/*
 * Rounds the write up to whole file-system blocks and compares that with the bytes available on
 * the disk.
 */
#include "common/DiskRoom.h"

#include <QFileInfo>
#include <QStorageInfo>

DiskRoom diskRoomFor(const QString &path, qint64 bytes)
{
    DiskRoom room;
    // The folder exists even when the file does not yet.
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (!storage.isValid() || !storage.isReady())
        return room;
    room.disk = storage.rootPath();
    const qint64 block = qMax(1, storage.blockSize());
    // With 4096-byte blocks, 1 byte needs 4096 and 4097 bytes need 8192.
    const qint64 needed = (qMax<qint64>(0, bytes) + block - 1) / block * block;
    room.missing = qMax<qint64>(0, needed - storage.bytesAvailable());
    return room;
}
