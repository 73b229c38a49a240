/*
 * Builds a small sysfs tree and a mount table in a temporary folder and points DeviceInfo at them.
 * addDisk writes just text files and a plain folder, while addLoopDisk makes and mounts a real
 * file system and copies its device number into the tree. Call install after the loop disks are
 * added, because it picks the mount table at that moment; lines addDisk wrote to the temporary
 * table are not used once a loop disk exists.
 */
#include "FakeDisk.h"
#include "device/DeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {
bool put(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}
} // namespace

FakeDisk::FakeDisk()
{
    put(mountInfo(), "22 1 0:21 / / rw,relatime - ext4 /dev/root rw\n");
}

FakeDisk::~FakeDisk()
{
    device::DeviceInfo::setSources(QString(), QString());
    // Unmounted here because m_dir removes its tree only after this body has run, and the mounts
    // lie inside that tree.
    for (const QString &folder : qAsConst(m_loopMounts))
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder});
}

void FakeDisk::install()
{
    device::DeviceInfo::setSources(sysBlock(), m_loopMounts.isEmpty() ? mountInfo() : QString());
}

QString FakeDisk::addLoopDisk(const QString &name, const QString &vendor, const QString &model, QString *whyNot)
{
    const QString image = m_dir.filePath(name + QStringLiteral(".img"));
    const QString folder = m_dir.filePath(QStringLiteral("media/") + name + QStringLiteral(" loop"));
    QDir().mkpath(folder);
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(4 * 1024 * 1024)) {
        *whyNot = file.errorString();
        return QString();
    }
    file.close();
    QProcess tool;
    tool.start(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), image});
    // waitForFinished also fails when the tool could not be started; errorString then holds the
    // reason and stderr is empty.
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) {
        *whyNot = QStringLiteral("mkfs.ext2: ") + tool.errorString() + QString::fromLocal8Bit(tool.readAllStandardError());
        return QString();
    }
    tool.start(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, folder});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) {
        *whyNot = QStringLiteral("mount -o loop: ") + QString::fromLocal8Bit(tool.readAllStandardError());
        return QString();
    }
    // Noted before the table lookup, so the destructor unmounts the folder even if a step below
    // fails.
    m_loopMounts << folder;
    // The loop device's number as the system's mount table gives it for the folder.
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QByteArray number;
    if (table.open(QIODevice::ReadOnly)) {
        QByteArray escaped = folder.toUtf8();
        // The mount table writes a blank as \040, so "sdb loop" is listed as "sdb\040loop" and
        // would not match unescaped.
        escaped.replace(' ', "\\040");
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Counted from zero, field 2 is the device's major:minor number and field 4 the mount
            // point.
            if (fields.size() > 4 && fields.at(4) == escaped)
                number = fields.at(2);
        }
    }
    if (number.isEmpty()) {
        *whyNot = QStringLiteral("the loop mount is not in the mount table");
        return QString();
    }
    const QString disk = sysBlock() + QLatin1Char('/') + name;
    put(disk + QStringLiteral("/removable"), "1\n");
    // The file system fills the whole image, so the number belongs to the disk itself and no
    // partition is written.
    put(disk + QStringLiteral("/dev"), number + '\n');
    put(disk + QStringLiteral("/device/vendor"), vendor.toUtf8() + "  \n");
    put(disk + QStringLiteral("/device/model"), model.toUtf8() + "    \n");
    return folder;
}

QString FakeDisk::addDisk(const QString &name, const QString &vendor, const QString &model, bool removable,
                          bool mounted)
{
    const QString disk = sysBlock() + QLatin1Char('/') + name;
    const int major = 8;
    const int minor = m_next;
    // Sixteen minors per disk keep numbers apart: the first disk is 8:16 with partition 8:17, the
    // next 8:32 with 8:33.
    m_next += 16;
    // sysfs pads vendor and model with blanks.
    put(disk + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
    put(disk + QStringLiteral("/dev"), QByteArray::number(major) + ':' + QByteArray::number(minor) + '\n');
    put(disk + QStringLiteral("/device/vendor"), vendor.toUtf8() + "  \n");
    put(disk + QStringLiteral("/device/model"), model.toUtf8() + "    \n");
    const QString part = disk + QLatin1Char('/') + name + QLatin1Char('1');
    put(part + QStringLiteral("/partition"), "1\n");
    put(part + QStringLiteral("/dev"), QByteArray::number(major) + ':' + QByteArray::number(minor + 1) + '\n');
    if (!mounted)
        return QString();
    const QString folder = m_dir.filePath(QStringLiteral("media/") + name + QStringLiteral(" disk"));
    QDir().mkpath(folder);
    QFile table(mountInfo());
    if (!table.open(QIODevice::Append))
        return QString();
    QByteArray escaped = folder.toUtf8();
    escaped.replace(' ', "\\040");
    // The number must equal the partition's dev file, as it is what ties the folder to the disk.
    table.write("40 22 " + QByteArray::number(major) + ':' + QByteArray::number(minor + 1) + " / " + escaped
                + " rw,nosuid,nodev shared:1 - vfat /dev/" + name.toUtf8() + "1 rw\n");
    return folder;
}
