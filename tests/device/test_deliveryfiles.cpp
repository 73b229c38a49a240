// Firmware file information, the removable drives found through a fake sysfs tree and mount
// table, through the machine's own mount table and, where the test may mount (root), on a
// loop-mounted disk image; the USB disk job copying onto a temporary folder, onto that disk and
// onto a small disk that fills.
#include "FakeDisk.h"
#include "device/DeviceInfo.h"
#include "device/DownloadJobs.h"
#include "device/FwInfoReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using device::DeviceInfo;
using device::DownloadUpan;
using device::FwInfoReader;
using device::RemovableDrive;

namespace {
// The image keeps its size because each replace swaps a stretch for one of equal length, so both
// fields must fit inside size. The rest stays zero, which ends an id shorter than its field. The
// id is written last and would win if the two overlapped.
QByteArray firmware(int size, int versionAt, const QByteArray &version, int idAt, const QByteArray &id)
{
    QByteArray bytes(size, '\0');
    bytes.replace(versionAt, version.size(), version);
    bytes.replace(idAt, id.size(), id);
    return bytes;
}

// True means the file opened and took the full byte count. Opening for writing empties an existing
// file first, and the local QFile closes on return, so the next reader finds the new content.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the finder's order, so that comparing the result with a list also checks how the drives
// were ranked.
QStringList names(const QList<RemovableDrive> &drives)
{
    QStringList out;
    for (const RemovableDrive &d : drives)
        out << d.friendlyName;
    return out;
}

// Runs a system command; the text of its failure for a skip message, empty when it succeeded.
QString run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program could not be started, for instance because it is not
    // installed; errorString then tells that apart from running past 20 seconds.
    if (!process.waitForFinished(20000))
        return program + QStringLiteral(" did not finish: ") + process.errorString();
    // Trimming removes the line end after a printed device name, so the text can be used as a
    // path. The output is stored before the exit code is looked at, so it is set for a failed
    // command too.
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
               + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return QString();
}

// A block device entry of sysfs, in a tree of the test's: removable, its major:minor, and the
// vendor and model the drive finder reads.
bool addSysBlock(const QString &sysBlock, const QString &name, const QString &dev, const QString &vendor,
                 const QString &model)
{
    const QDir disk(QDir(sysBlock).filePath(name));
    // The mkpath must come first: it makes the device folder and, on the way, the disk folder that
    // holds the removable and dev files. The chain stops at the first step that fails. The values
    // end in a line feed, as they do in the real sysfs.
    return QDir().mkpath(disk.filePath(QStringLiteral("device"))) && writeFile(disk.filePath(QStringLiteral("removable")), "1\n")
           && writeFile(disk.filePath(QStringLiteral("dev")), dev.toLatin1() + '\n')
           && writeFile(disk.filePath(QStringLiteral("device/vendor")), vendor.toLatin1() + '\n')
           && writeFile(disk.filePath(QStringLiteral("device/model")), model.toLatin1() + '\n');
}

QString majorMinor(dev_t device)
{
    // Gives the form of a sysfs dev file: a device with major 8 and minor 16 becomes "8:16".
    return QStringLiteral("%1:%2").arg(major(device)).arg(minor(device));
}

// The letter of a drive holds its mount folder here. The list runs parallel to drives, so an index
// found in one is valid in the other.
QStringList letters(const QList<RemovableDrive> &drives)
{
    QStringList out;
    for (const RemovableDrive &d : drives)
        out << d.letter;
    return out;
}

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    // Multiplying by the seed alone would repeat after 256 bytes; adding i >> 8 shifts each block
    // of 256 by one. With seed 13, byte 0 is 0 and byte 256 is 3328 + 1, which is 1 after the cut
    // to eight bits. A block copied to a wrong place therefore shows up, up to the repeat after
    // 65536 bytes.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * seed + (i >> 8));
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing with a non-empty pattern fails for
    // a missing copy as well.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mounts and unmounts for the tests that need a real disk; the skip reason when it cannot.
class Mounts
{
public:
    // Undoes what is still recorded, also when a check or a skip leaves the test early. Folders go
    // in reverse order, so one mounted inside another is freed first, and loop devices go last
    // because a mounted one is still in use. A test must declare this object after its temporary
    // folder: it is then destroyed first, and the disk is unmounted before the folder is removed.
    ~Mounts()
    {
        for (int i = m_folders.size() - 1; i >= 0; --i)
            run(QStringLiteral("umount"), {m_folders.at(i)});
        for (const QString &loop : qAsConst(m_loops))
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), loop});
    }
    // Looks at the effective user, the one whose rights count for mounting. Being root may still
    // not be enough, in a container for instance, so the tests also skip when the mount itself
    // fails.
    static QString cannotMount()
    {
        if (::geteuid() != 0)
            return QStringLiteral("mounting a disk needs root; this test runs as an ordinary user");
        return QString();
    }
    // The folder goes last on the command line, after the options and the source. It is recorded
    // on success alone, and once, so the destructor does not unmount something that was not
    // mounted here.
    QString mount(const QStringList &arguments, const QString &folder)
    {
        const QString failure = run(QStringLiteral("mount"), arguments + QStringList{folder});
        if (failure.isEmpty() && !m_folders.contains(folder))
            m_folders << folder;
        return failure;
    }
    // The folder leaves the record before the command runs, so the destructor does not try it
    // again; a later mount on the same folder records it anew.
    QString unmount(const QString &folder)
    {
        m_folders.removeAll(folder);
        return run(QStringLiteral("umount"), {folder});
    }
    // losetup picks a free device and prints its name, which run stores in device; the pointer
    // must not be null, since the name is then recorded for detaching.
    QString attachLoop(const QString &image, QString *device)
    {
        const QString failure = run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image}, device);
        if (failure.isEmpty())
            m_loops << *device;
        return failure;
    }

private:
    // Kept in the order of mounting, which the destructor relies on.
    QStringList m_folders;
    QStringList m_loops;
};
} // namespace

class TestDeliveryFiles : public QObject
{
    Q_OBJECT
private:
    // Shared by the tests of the class, so they use different file names in it; a data row that
    // reuses a type overwrites the file of the earlier row.
    QTemporaryDir temp;

private slots:
    void firmwareInformation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<QString>("projectId");
        // The version is stored lowest part first, with its letter at the end: 01 02 03 V reads as
        // V3.2.1. Lengths are passed explicitly because a plain string literal would end at its
        // first zero byte.
        QTest::newRow("type 4 at 512/516") << 4 << QByteArray("\x01\x02\x03V", 4) << QByteArray("RV1757\0\0", 8)
                                           << "V3.2.1" << "RV1757";
        QTest::newRow("type 10 at 32/80") << 10 << QByteArray("\x00\x01\x02V", 4) << QByteArray("TN7757\0", 7)
                                          << "V2.1.0" << "TN7757";
        QTest::newRow("type 21 at 32/80") << 21 << QByteArray("\x09\x00\x01v", 4) << QByteArray("GD7758", 6)
                                          << "v1.0.9" << "GD7758";
        // The parts are read as signed bytes: 01, 80 and FF, taken from the back, give 1, -128 and
        // -1.
        QTest::newRow("signed bytes") << 16 << QByteArray("\xFF\x80\x01V", 4) << QByteArray("RV4757", 6)
                                      << "V1.-128.-1" << "RV4757";
        // With no zero to end it, the id is cut at 20 bytes, so the 26 letters stop at T.
        QTest::newRow("id without a zero") << 4 << QByteArray("\x01\x00\x00V", 4)
                                           << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << "V0.0.1"
                                           << "ABCDEFGHIJKLMNOPQRST";
    }
    // Version and project id come from the offsets of the controller type.
    void firmwareInformation()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, id);
        QFETCH(QString, versionText);
        QFETCH(QString, projectId);
        // The controller type picks one of two pairs of offsets. The image is built with the same
        // pair that the reader is handed, so the check rests on how the bytes are decoded.
        const bool early = FwInfoReader::usesEarlyHeader(type);
        const qint64 vAt = early ? FwInfoReader::kEarlyVersionOffset : FwInfoReader::kVersionOffset;
        const qint64 idAt = early ? FwInfoReader::kEarlyProjectIdOffset : FwInfoReader::kProjectIdOffset;
        const QString path = temp.filePath(QStringLiteral("UPDATE_%1.bin").arg(type));
        QVERIFY(writeFile(path, firmware(1024, int(vAt), version, int(idAt), id)));
        FwInfoReader reader;
        QVERIFY(reader.readInfo(path, vAt, idAt));
        QCOMPARE(reader.versionText(), versionText);
        QCOMPARE(reader.projectId(), projectId);
    }

    // A missing file keeps what the reader held; a second file replaces it.
    void firmwareRereads()
    {
        const QString first = temp.filePath(QStringLiteral("first.bin"));
        const QString second = temp.filePath(QStringLiteral("second.bin"));
        QVERIFY(writeFile(first, firmware(600, 512, "\x01\x02\x03V", 516, "RV1757")));
        QVERIFY(writeFile(second, firmware(600, 512, "\x04\x05\x06V", 516, "RV1753")));
        FwInfoReader reader;
        QVERIFY(reader.readInfo(first, 512, 516));
        // Must follow a successful read: the two checks after it show that the failed one left the
        // earlier version and id untouched.
        QVERIFY(!reader.readInfo(temp.filePath(QStringLiteral("missing.bin")), 512, 516));
        QCOMPARE(reader.versionText(), QStringLiteral("V3.2.1"));
        QCOMPARE(reader.projectId(), QStringLiteral("RV1757"));
        QVERIFY(reader.readInfo(second, 512, 516));
        QCOMPARE(reader.versionText(), QStringLiteral("V6.5.4"));
        QCOMPARE(reader.projectId(), QStringLiteral("RV1753"));
        // Too short a file gives no version rather than a made-up one.
        const QString tiny = temp.filePath(QStringLiteral("tiny.bin"));
        QVERIFY(writeFile(tiny, "abc"));
        // True here says that the file could be read, not that it held a version: offset 512 lies
        // far beyond its three bytes.
        QVERIFY(reader.readInfo(tiny, 512, 516));
        QCOMPARE(reader.versionText(), QString());
        QCOMPARE(device::formatFirmwareVersion(QByteArray("\x01\x02\x03", 3)), QString());
    }

    // Controller disks come first whatever their names in sysfs; fixed disks, unmounted disks
    // and disks without a mount are left out; a blank in the mount folder is read back.
    void removableDrives()
    {
        // Starts with an empty tree, which must give no drives, before disks are added that differ
        // in one property each: sda is fixed and sdd is not mounted.
        FakeDisk disks;
        QVERIFY(disks.isValid());
        disks.install();
        QCOMPARE(DeviceInfo().findRemovableDrives().size(), 0);

        const QString stick = disks.addDisk(QStringLiteral("sdb"), QStringLiteral("SanDisk"), QStringLiteral("Cruzer"));
        disks.addDisk(QStringLiteral("sda"), QStringLiteral("ATA"), QStringLiteral("Samsung SSD"), false);
        disks.addDisk(QStringLiteral("sdd"), QStringLiteral("Kingston"), QStringLiteral("Data"), true, false);
        const QString controller =
            disks.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        const QList<RemovableDrive> drives = DeviceInfo().findRemovableDrives();
        // By name sdb would come before sdc, so this order shows that the controller disk was
        // moved to the front. The friendly name is vendor and model joined by a blank.
        QCOMPARE(names(drives), (QStringList{"Korvan Flash Robot Disk", "SanDisk Cruzer"}));
        QCOMPARE(drives.at(0).letter, controller);
        QCOMPARE(drives.at(1).letter, stick);
        QVERIFY(QDir(drives.at(0).letter).exists());
        QVERIFY(drives.at(0).deviceNumber != 0);
        QVERIFY(DeviceInfo::isKnownControllerDisk(drives.at(0).friendlyName));
        QVERIFY(!DeviceInfo::isKnownControllerDisk(drives.at(1).friendlyName));
        QVERIFY(DeviceInfo::isType14Disk(QStringLiteral("Korvan RV153 RobotDev")));
    }

    // An existing file of the same name on the disk is replaced, byte for byte.
    void diskCopyReplaces()
    {
        QTemporaryDir disk;
        const QString image = temp.filePath(QStringLiteral("prog.bin"));
        QByteArray bytes(70000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        QVERIFY(writeFile(image, bytes));
        QVERIFY(writeFile(disk.filePath(QStringLiteral("UPDATE.bin")), "old firmware"));

        // An ordinary temporary folder serves as the drive. The target is the drive folder plus
        // the given name with .bin added, so the image's own file name plays no part.
        DownloadUpan job;
        job.setFile(QStringLiteral("UPDATE"), image, DownloadUpan::KindFirmware, 0);
        job.setDrive(disk.path());
        QCOMPARE(job.targetPath(), disk.filePath(QStringLiteral("UPDATE.bin")));
        QSignalSpy connected(&job, &DownloadUpan::connectCompleted);
        QSignalSpy done(&job, &DownloadUpan::downloadCompleted);
        // Starting the connection is enough: the job goes on to the copy without another call. The
        // wait runs the event loop until the end is reported, for at most 5 seconds.
        job.startConnect();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QFile copy(job.targetPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }

    // The machine's own mount table (a proc file that reports size 0) is read whole: the file
    // system that holds the test's temporary folder, named as a removable disk in a sysfs tree
    // of the test's, is found at its mount folder.
    void realMountTable()
    {
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(temp.path()).constData(), &info) == 0);
        // Links are resolved first, since climbing from a linked path would visit parents that are
        // not those of the real folder.
        QString mountFolder = QDir(temp.path()).canonicalPath();
        // Climbs while the parent has the same device number; a change means that a mount point
        // was crossed. With /tmp on the root file system the climb ends at /, with /tmp mounted
        // separately it ends at /tmp.
        for (QDir up(mountFolder); up.cdUp();) {
            struct stat parent {};
            if (::stat(QFile::encodeName(up.path()).constData(), &parent) != 0 || parent.st_dev != info.st_dev)
                break;
            mountFolder = up.path();
        }
        QTemporaryDir sys;
        const QString sysBlock = sys.filePath(QStringLiteral("block"));
        QVERIFY(addSysBlock(sysBlock, QStringLiteral("sdz"), majorMinor(info.st_dev), QStringLiteral("Korvan"),
                            QStringLiteral("Flash Robot Disk")));
        // The sources belong to the class, not to one finder object, so they are set again right
        // after the search. A failing check below leaves the method at once and would otherwise
        // hand this tree to the tests that follow.
        DeviceInfo::setSources(sysBlock, QString());
        const QList<RemovableDrive> drives = DeviceInfo().findRemovableDrives();
        DeviceInfo::setSources(QString(), QString());
        // Asks for membership rather than one exact entry, because a file system can be mounted at
        // several folders under one device number. It also guards the index lookup in the next
        // check.
        QVERIFY2(letters(drives).contains(mountFolder),
                 qPrintable(QStringLiteral("%1 not among %2").arg(mountFolder, letters(drives).join(QLatin1Char(',')))));
        QCOMPARE(drives.at(letters(drives).indexOf(mountFolder)).friendlyName, QStringLiteral("Korvan Flash Robot Disk"));
    }

    // A real disk: an ext2 image on a loop device, named in a sysfs tree of the test's, is
    // found through the machine's mount table; the download copies the image onto it, and
    // after the disk was unmounted and mounted again it reads back byte for byte.
    void loopMountedDisk()
    {
        if (!Mounts::cannotMount().isEmpty())
            QSKIP(qPrintable(Mounts::cannotMount()));
        QTemporaryDir work;
        const QString diskImage = work.filePath(QStringLiteral("disk.img"));
        const QString folder = work.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(diskImage, QByteArray(4 * 1024 * 1024, '\0')));
        // The -F option is needed because the target is an ordinary file and not a block device.
        const QString mkfs = run(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), diskImage});
        if (!mkfs.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot make a disk image: ") + mkfs));
        Mounts mounts;
        QString loop;
        const QString attached = mounts.attachLoop(diskImage, &loop);
        if (!attached.isEmpty())
            QSKIP(qPrintable(QStringLiteral("this machine gives no loop device: ") + attached));
        const QString mounted = mounts.mount({loop}, folder);
        if (!mounted.isEmpty())
            QSKIP(qPrintable(QStringLiteral("this machine does not mount loop devices: ") + mounted));

        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(loop).constData(), &info) == 0);
        QTemporaryDir sys;
        const QString sysBlock = sys.filePath(QStringLiteral("block"));
        // Uses st_rdev, the number of the device that the node stands for; st_dev would name the
        // file system that holds the node. The sysfs entry takes the node's file name, such as
        // loop0.
        QVERIFY(addSysBlock(sysBlock, QFileInfo(loop).fileName(), majorMinor(info.st_rdev), QStringLiteral("Korvan"),
                            QStringLiteral("Flash Robot Disk")));
        DeviceInfo::setSources(sysBlock, QString());
        const QList<RemovableDrive> drives = DeviceInfo().findRemovableDrives();
        DeviceInfo::setSources(QString(), QString());
        QCOMPARE(letters(drives), QStringList{folder});
        QVERIFY(DeviceInfo::isKnownControllerDisk(drives.at(0).friendlyName));

        const QByteArray bytes = pattern(300 * 1024, 13);
        const QString image = work.filePath(QStringLiteral("prog.bin"));
        QVERIFY(writeFile(image, bytes));
        DownloadUpan job;
        job.setFile(QStringLiteral("APP_1"), image, DownloadUpan::KindProgram, 1);
        job.setDrive(drives.at(0).letter);
        QSignalSpy done(&job, &DownloadUpan::downloadCompleted);
        job.startConnect();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(done.at(0).at(0).toBool(), true);

        // Unmounting writes out what is still cached, and mounting again makes the comparison read
        // from the disk's file system instead of files kept in memory by the first mount.
        QCOMPARE(mounts.unmount(folder), QString());
        QCOMPARE(mounts.mount({loop}, folder), QString());
        QCOMPARE(readFile(QDir(folder).filePath(QStringLiteral("APP_1.bin"))), bytes);
    }

    // A disk that fills during the copy keeps the image it had, and no half copy is left on it.
    void fullDiskKeepsOldImage()
    {
        if (!Mounts::cannotMount().isEmpty())
            QSKIP(qPrintable(Mounts::cannotMount()));
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        Mounts mounts;
        // The limit of 1 MiB leaves room for the old image of 200 KiB but not for the new one of 3
        // MiB, so the copy runs out of space partway.
        const QString mounted = mounts.mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=1m"), QStringLiteral("tmpfs")},
                                             folder);
        if (!mounted.isEmpty())
            QSKIP(qPrintable(QStringLiteral("this machine does not mount a tmpfs: ") + mounted));
        const QByteArray old = pattern(200 * 1024, 5);
        QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("UPDATE.bin")), old));
        const QString image = work.filePath(QStringLiteral("big.bin"));
        QVERIFY(writeFile(image, pattern(3 * 1024 * 1024, 11)));

        DownloadUpan job;
        job.setFile(QStringLiteral("UPDATE"), image, DownloadUpan::KindFirmware, 0);
        job.setDrive(folder);
        QSignalSpy done(&job, &DownloadUpan::downloadCompleted);
        // Called directly, the download reports its result before it returns, so the count is
        // checked without waiting.
        job.startDownload();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(readFile(QDir(folder).filePath(QStringLiteral("UPDATE.bin"))), old);
        // Hidden and system files are listed too, so a partial copy under a name with a leading
        // dot would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"UPDATE.bin"});
    }

    // A drive that cannot be written reports the failure.
    void diskCopyFails()
    {
        const QString image = temp.filePath(QStringLiteral("prog2.bin"));
        QVERIFY(writeFile(image, "program"));
        DownloadUpan job;
        job.setFile(QStringLiteral("APP_1"), image, DownloadUpan::KindProgram, 1);
        // The folder does not exist, so opening the target fails for root as well, whom mere write
        // protection would not stop.
        job.setDrive(temp.filePath(QStringLiteral("no such drive")));
        QSignalSpy done(&job, &DownloadUpan::downloadCompleted);
        job.startDownload();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
    }
};

// Creates an application object without a display, which provides the event loop that the waiting
// checks run.
QTEST_GUILESS_MAIN(TestDeliveryFiles)
#include "test_deliveryfiles.moc"
