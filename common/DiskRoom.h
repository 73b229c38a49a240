#pragma once
// Whether a disk has room for a file: which disk holds a path and how many bytes it lacks, so
// that a write refused for want of room can say so (and how much more is needed) instead of
// the system's words for a failed write.

#include <QString>
#include <QtGlobal>

struct DiskRoom
{
    // The folder the disk is mounted on; empty when it cannot be told.
    QString disk;
    // Bytes the write needs beyond what the disk has free; 0 when it has room.
    qint64 missing = 0;
};

// The room a new file of `bytes` needs at `path` (a file, or one still to be made): whole
// blocks of the disk's file system. A file written beside an old one and then renamed over it
// needs all of them while the old one is still there.
DiskRoom diskRoomFor(const QString &path, qint64 bytes);
