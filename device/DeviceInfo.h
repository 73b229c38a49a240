#pragma once
// Finds the removable drives on which a USB disk controller shows up, with the product name
// of the disk behind each, controllers' disks first. On Linux a drive is a mounted file system
// of a block device that sysfs marks removable; its place is the mount folder, which stands
// where a drive letter stands elsewhere.

#include <QList>
#include <QObject>
#include <QString>

namespace device {

struct RemovableDrive {
    QString letter;        // where the drive is mounted (a drive letter on other systems)
    QString friendlyName;  // vendor and model of the disk, empty when none was found
    int deviceNumber = 0;  // major and minor number of the mounted device, 0 when unknown
};

class DeviceInfo : public QObject
{
    Q_OBJECT
public:
    explicit DeviceInfo(QObject *parent = nullptr) : QObject(parent) {}

    // The drives, those of known controllers first.
    QList<RemovableDrive> findRemovableDrives() const;

    // Whether the name is one a controller's disk reports; the drive of another disk (a
    // memory stick) is written to only after the user agreed.
    static bool isKnownControllerDisk(const QString &friendlyName);
    // The disk of controller type 14.
    static bool isType14Disk(const QString &friendlyName);
    static bool is64BitSystem();

    // Where the block devices and the mount table are read from; tests give a fake tree and
    // table. Empty texts restore /sys/block and /proc/self/mountinfo.
    static void setSources(const QString &sysBlockRoot, const QString &mountInfoPath);
};

} // namespace device
