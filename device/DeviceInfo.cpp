/*
 * Finds removable drives by joining two sources: the block device tree gives each disk's name and
 * device numbers, and the mount table tells where those numbers are mounted. findRemovableDrives
 * reads the mounts once, walks the disks marked removable, matches both sides by the number from
 * deviceKey and sorts known controllers' disks to the front. The two source paths are shared by
 * all objects and have no lock, so setSources must not run while another thread searches.
 */
#include "device/DeviceInfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSysInfo>

#include <algorithm>

namespace device {
namespace {
const QString kDefaultSysBlock = QStringLiteral("/sys/block");
const QString kDefaultMountInfo = QStringLiteral("/proc/self/mountinfo");
QString sSysBlock = kDefaultSysBlock;
QString sMountInfo = kDefaultMountInfo;

const QString kType14Disk = QStringLiteral("Korvan RV153 RobotDev");
const QSet<QString> kKnownDisks = {kType14Disk, QStringLiteral("Korvan Flash Robot Disk USB Device")};
// Other systems add this to a USB disk's product name; sysfs does not.
const QString kUsbDeviceSuffix = QStringLiteral(" USB Device");

// A file that cannot be opened reads as empty text, which the callers take as not removable, no
// device number or a missing part of the name.
QString readLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

// "8:17" as one number, the way the mount table names the device.
int deviceKey(const QString &majorMinor)
{
    const QStringList parts = majorMinor.split(QLatin1Char(':'));
    bool okMajor = false, okMinor = false;
    if (parts.size() != 2)
        return 0;
    const int major = parts.at(0).toInt(&okMajor);
    const int minor = parts.at(1).toInt(&okMinor);
    // The minor number takes the low 20 bits: "8:17" becomes 8 * 1048576 + 17 = 8388625. 0 stands
    // for an unreadable number, and the callers leave such entries out.
    return okMajor && okMinor ? (major << 20) | minor : 0;
}

// Mount folders are written with octal escapes for blanks and the like.
QString unescapeMountField(const QString &field)
{
    QByteArray out;
    const QByteArray in = field.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        // The bound makes sure three characters follow the backslash. "\040" is octal for 32, a
        // blank; a backslash without a valid octal code after it is copied as it stands.
        if (in.at(i) == '\\' && i + 3 < in.size()) {
            bool ok = false;
            const int code = in.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(char(code));
                // Passes the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

struct Mount {
    int key;
    QString folder;
};

QList<Mount> readMounts()
{
    QList<Mount> mounts;
    QFile file(sMountInfo);
    if (!file.open(QIODevice::ReadOnly))
        return mounts;
    // A proc file reports size 0 and so is "at its end" before it is read: read it whole.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(' '));
        // Field 2 is the device number and field 4 the mount folder. The empty piece after the
        // last line break is dropped here too.
        if (fields.size() < 5)
            continue;
        const int key = deviceKey(fields.at(2));
        if (key != 0)
            mounts.append({key, unescapeMountField(fields.at(4))});
    }
    return mounts;
}

// The disk's own number and those of its partitions, each with the name sysfs gives it.
QSet<int> diskDeviceKeys(const QDir &disk)
{
    QSet<int> keys;
    if (const int key = deviceKey(readLine(disk.filePath(QStringLiteral("dev")))))
        keys << key;
    const QStringList subfolders = disk.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : subfolders) {
        const QDir part(disk.filePath(name));
        // Only a partition's folder has this file; others under the disk, such as queue, are
        // passed over.
        if (!QFile::exists(part.filePath(QStringLiteral("partition"))))
            continue;
        if (const int key = deviceKey(readLine(part.filePath(QStringLiteral("dev")))))
            keys << key;
    }
    return keys;
}
} // namespace

void DeviceInfo::setSources(const QString &sysBlockRoot, const QString &mountInfoPath)
{
    sSysBlock = sysBlockRoot.isEmpty() ? kDefaultSysBlock : sysBlockRoot;
    sMountInfo = mountInfoPath.isEmpty() ? kDefaultMountInfo : mountInfoPath;
}

bool DeviceInfo::isKnownControllerDisk(const QString &friendlyName)
{
    // One known name is stored with the suffix, so the name sysfs gives matches it only once the
    // suffix is added; the other matches as it stands.
    return kKnownDisks.contains(friendlyName) || kKnownDisks.contains(friendlyName + kUsbDeviceSuffix);
}

bool DeviceInfo::isType14Disk(const QString &friendlyName)
{
    return friendlyName == kType14Disk;
}

QList<RemovableDrive> DeviceInfo::findRemovableDrives() const
{
    QList<RemovableDrive> drives;
    const QList<Mount> mounts = readMounts();
    const QDir root(sSysBlock);
    const QStringList disks = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : disks) {
        const QDir disk(root.filePath(name));
        if (readLine(disk.filePath(QStringLiteral("removable"))) != QLatin1String("1"))
            continue;
        // simplified() removes padding blanks and the joining blank when vendor or model is
        // missing, so the result can equal a known name exactly; with both missing it is empty.
        const QString friendly = (readLine(disk.filePath(QStringLiteral("device/vendor"))) + QLatin1Char(' ')
                                  + readLine(disk.filePath(QStringLiteral("device/model"))))
                                     .simplified();
        // Includes the partitions, because a mount usually names the partition's number and not
        // the disk's.
        const QSet<int> keys = diskDeviceKeys(disk);
        for (const Mount &mount : mounts) {
            if (!keys.contains(mount.key))
                continue;
            // The mount table can list a folder more than once; the first match is kept, so a
            // drive is offered only once.
            const bool seen = std::any_of(drives.cbegin(), drives.cend(),
                                          [&](const RemovableDrive &d) { return d.letter == mount.folder; });
            if (!seen)
                drives.append({mount.folder, friendly, mount.key});
        }
    }
    // Stable, so known and other drives each keep their order by disk name and then by place in
    // the mount table.
    std::stable_sort(drives.begin(), drives.end(), [](const RemovableDrive &a, const RemovableDrive &b) {
        return isKnownControllerDisk(a.friendlyName) && !isKnownControllerDisk(b.friendlyName);
    });
    for (const RemovableDrive &drive : drives)
        qDebug() << "GetLogicalDriveStrings: [" << drive.letter << drive.friendlyName << drive.deviceNumber << "]";
    return drives;
}

bool DeviceInfo::is64BitSystem()
{
    // Any architecture name outside the three compared below answers false.
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch == QLatin1String("x86_64") || arch == QLatin1String("arm64") || arch == QLatin1String("ia64");
}

} // namespace device
