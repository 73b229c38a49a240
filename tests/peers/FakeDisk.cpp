#include "FakeDisk.h"
#include "device/DeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
}

void FakeDisk::install()
{
    device::DeviceInfo::setSources(sysBlock(), mountInfo());
}

QString FakeDisk::addDisk(const QString &name, const QString &vendor, const QString &model, bool removable,
                          bool mounted)
{
    const QString disk = sysBlock() + QLatin1Char('/') + name;
    const int major = 8;
    const int minor = m_next;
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
    table.write("40 22 " + QByteArray::number(major) + ':' + QByteArray::number(minor + 1) + " / " + escaped
                + " rw,nosuid,nodev shared:1 - vfat /dev/" + name.toUtf8() + "1 rw\n");
    return folder;
}
