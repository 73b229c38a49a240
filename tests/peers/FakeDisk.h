#pragma once
// Removable drives as sysfs and the mount table describe them, in a temporary folder: each
// disk gets /sys/block/<name> with removable, dev, device/vendor and device/model, a partition
// and a line in the mount table; the "mounted" drive is a plain folder of the test's.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FakeDisk
{
public:
    FakeDisk();
    ~FakeDisk();
    bool isValid() const { return m_dir.isValid(); }

    // Adds a disk and returns the folder it is mounted on (empty: not mounted).
    QString addDisk(const QString &name, const QString &vendor, const QString &model, bool removable = true,
                    bool mounted = true);
    // Adds a disk that is a real file system: an image file loop-mounted on a folder, found
    // through the system's own mount table. Empty, with the reason, where the machine does not
    // allow a loop mount (not root, no loop device, no mkfs.ext2).
    QString addLoopDisk(const QString &name, const QString &vendor, const QString &model, QString *whyNot);
    // Points the drive finder at this tree (and at the system's mount table once a loop disk
    // is there); the destructor points it back and unmounts.
    void install();

    QString sysBlock() const { return m_dir.filePath(QStringLiteral("sys/block")); }
    QString mountInfo() const { return m_dir.filePath(QStringLiteral("mountinfo")); }

private:
    QTemporaryDir m_dir;
    int m_next = 16;
    QStringList m_loopMounts;
};
