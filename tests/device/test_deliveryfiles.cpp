// Firmware file information, the removable drives found through a fake sysfs tree and mount
// table, and the USB disk job copying onto a temporary folder that stands for the disk.
#include "FakeDisk.h"
#include "device/DeviceInfo.h"
#include "device/DownloadJobs.h"
#include "device/FwInfoReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using device::DeviceInfo;
using device::DownloadUpan;
using device::FwInfoReader;
using device::RemovableDrive;

namespace {
QByteArray firmware(int size, int versionAt, const QByteArray &version, int idAt, const QByteArray &id)
{
    QByteArray bytes(size, '\0');
    bytes.replace(versionAt, version.size(), version);
    bytes.replace(idAt, id.size(), id);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList names(const QList<RemovableDrive> &drives)
{
    QStringList out;
    for (const RemovableDrive &d : drives)
        out << d.friendlyName;
    return out;
}
} // namespace

class TestDeliveryFiles : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir temp;

private slots:
    void firmwareInformation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<QString>("projectId");
        QTest::newRow("type 4 at 512/516") << 4 << QByteArray("\x01\x02\x03V", 4) << QByteArray("RV1757\0\0", 8)
                                           << "V3.2.1" << "RV1757";
        QTest::newRow("type 10 at 32/80") << 10 << QByteArray("\x00\x01\x02V", 4) << QByteArray("TN7757\0", 7)
                                          << "V2.1.0" << "TN7757";
        QTest::newRow("type 21 at 32/80") << 21 << QByteArray("\x09\x00\x01v", 4) << QByteArray("GD7758", 6)
                                          << "v1.0.9" << "GD7758";
        QTest::newRow("signed bytes") << 16 << QByteArray("\xFF\x80\x01V", 4) << QByteArray("RV4757", 6)
                                      << "V1.-128.-1" << "RV4757";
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
        QVERIFY(!reader.readInfo(temp.filePath(QStringLiteral("missing.bin")), 512, 516));
        QCOMPARE(reader.versionText(), QStringLiteral("V3.2.1"));
        QCOMPARE(reader.projectId(), QStringLiteral("RV1757"));
        QVERIFY(reader.readInfo(second, 512, 516));
        QCOMPARE(reader.versionText(), QStringLiteral("V6.5.4"));
        QCOMPARE(reader.projectId(), QStringLiteral("RV1753"));
        // Too short a file gives no version rather than a made-up one.
        const QString tiny = temp.filePath(QStringLiteral("tiny.bin"));
        QVERIFY(writeFile(tiny, "abc"));
        QVERIFY(reader.readInfo(tiny, 512, 516));
        QCOMPARE(reader.versionText(), QString());
        QCOMPARE(device::formatFirmwareVersion(QByteArray("\x01\x02\x03", 3)), QString());
    }

    // Controller disks come first whatever their names in sysfs; fixed disks, unmounted disks
    // and disks without a mount are left out; a blank in the mount folder is read back.
    void removableDrives()
    {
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

        DownloadUpan job;
        job.setFile(QStringLiteral("UPDATE"), image, DownloadUpan::KindFirmware, 0);
        job.setDrive(disk.path());
        QCOMPARE(job.targetPath(), disk.filePath(QStringLiteral("UPDATE.bin")));
        QSignalSpy connected(&job, &DownloadUpan::connectCompleted);
        QSignalSpy done(&job, &DownloadUpan::downloadCompleted);
        job.startConnect();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QFile copy(job.targetPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }

    // A drive that cannot be written reports the failure.
    void diskCopyFails()
    {
        const QString image = temp.filePath(QStringLiteral("prog2.bin"));
        QVERIFY(writeFile(image, "program"));
        DownloadUpan job;
        job.setFile(QStringLiteral("APP_1"), image, DownloadUpan::KindProgram, 1);
        job.setDrive(temp.filePath(QStringLiteral("no such drive")));
        QSignalSpy done(&job, &DownloadUpan::downloadCompleted);
        job.startDownload();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestDeliveryFiles)
#include "test_deliveryfiles.moc"
