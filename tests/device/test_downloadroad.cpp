// The download road's pieces against the peers they talk to: make in an SDK tree, the image
// composed from make's output and the action block, and each delivery: the USB disk found
// through the system's mount table (a loop-mounted file system, or the test's own folder
// named in a sysfs tree of the test's), YMODEM to lrzsz's rb behind a line at a UART's pace,
// and the HID file transfer, where no real peer exists, to the fake device behind the link's
// backend interface.
#include "FakeDisk.h"
#include "FakeHid.h"
#include "LineRelay.h"
#include "actionimage/ActionImage.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "common/ControllerModel.h"
#include "device/SerialPort.h"
#include "device/download/Delivery.h"
#include "device/download/ImageCompose.h"
#include "device/download/SdkBuild.h"
#include "device/hidCommuncation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace device::download;

Q_DECLARE_METATYPE(device::download::Question)

namespace {
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the delivery's questions as the test says, and counts them.
class Answers : public DeliveryQuestions
{
public:
    DriveAnswer unknown = DriveAnswer::Decline;
    QString port;
    int asked = 0;
    DriveAnswer writeToUnknownDrive(const device::RemovableDrive &) override
    {
        ++asked;
        return unknown;
    }
    QString choosePort(const QList<SerialPortDetails> &) override
    {
        ++asked;
        return port;
    }
};

// A removable disk named as the test says, mounted for real: a loop-mounted ext2 image where
// the machine allows it, else the file system the test's folder lies on, found through the
// system's mount table behind a sysfs entry of the test's.
class RealDisk
{
public:
    RealDisk(const QString &vendor, const QString &model)
    {
        QString whyNot;
        m_folder = m_loop.addLoopDisk(QStringLiteral("sdq"), vendor, model, &whyNot);
        if (!m_folder.isEmpty()) {
            m_loop.install();
            return;
        }
        qInfo() << "no loop mount here, the test folder's own file system stands for the disk:" << whyNot;
        struct stat info {};
        if (::stat(QFile::encodeName(m_work.path()).constData(), &info) != 0)
            return;
        m_folder = QDir(m_work.path()).canonicalPath();
        for (QDir up(m_folder); up.cdUp();) {
            struct stat parent {};
            if (::stat(QFile::encodeName(up.path()).constData(), &parent) != 0 || parent.st_dev != info.st_dev)
                break;
            m_folder = up.path();
        }
        const QString block = m_sys.filePath(QStringLiteral("block/sdq"));
        QDir().mkpath(block + QStringLiteral("/device"));
        writeFile(block + QStringLiteral("/removable"), "1\n");
        writeFile(block + QStringLiteral("/dev"), QStringLiteral("%1:%2\n").arg(major(info.st_dev)).arg(minor(info.st_dev)).toLatin1());
        writeFile(block + QStringLiteral("/device/vendor"), vendor.toLatin1() + '\n');
        writeFile(block + QStringLiteral("/device/model"), model.toLatin1() + '\n');
        device::DeviceInfo::setSources(m_sys.filePath(QStringLiteral("block")), QString());
        // The mount folder of the test's own file system may be /: files go to a folder of ours.
        m_seam = true;
    }
    ~RealDisk()
    {
        if (m_seam)
            device::DeviceInfo::setSources(QString(), QString());
    }
    // Where the drive finder finds it mounted.
    QString mountFolder() const { return m_folder; }
    bool isReal() const { return !m_folder.isEmpty(); }

private:
    FakeDisk m_loop;
    QTemporaryDir m_work;
    QTemporaryDir m_sys;
    QString m_folder;
    bool m_seam = false;
};
} // namespace

class TestDownloadRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir temp;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<device::download::Question>("device::download::Question");
        BlockIdeDeviceHost::install();
    }

    // make runs in the row's example folder with the name and the task count; a compile
    // error comes back as the compiler's lines about user_main.c, an image as its path.
    void sdkBuildRunsMake_data()
    {
        QTest::addColumn<QByteArray>("makefile");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("image made") << QByteArray("all:\n\t@mkdir -p objects && echo $(USER_TASK_NUMBER) > objects/$(TARGET_NAME).tq1\n")
                                    << true << QStringList();
        QTest::newRow("compile error")
            << QByteArray("all:\n\t@echo '../../../example/user_main.c:3:9: error: expected expression' >&2; "
                          "echo 'user_main.c: In function f:' >&2; exit 1\n")
            << false << QStringList{"3:9: error: expected expression"};
        QTest::newRow("no image") << QByteArray("all:\n\t@true\n") << false << QStringList();
    }
    void sdkBuildRunsMake()
    {
        QFETCH(QByteArray, makefile);
        QFETCH(bool, built);
        QFETCH(QStringList, errors);
        QTemporaryDir app;
        const ControllerModel &row = ControllerModel::of(14);
        const QString example = app.path() + row.sdkExampleDir();
        QVERIFY(writeFile(example + QStringLiteral("/build/gcc/Makefile"), makefile));
        SdkBuild build;
        QSignalSpy finished(&build, &SdkBuild::finished);
        build.start(row, app.path(), QStringLiteral("Demo42"), QStringLiteral("int user_main(void) { return 0; }\n"), 3);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(finished.at(0).at(0).toBool(), built);
        QCOMPARE(build.arguments(), (QStringList{"-C", example + "/build/gcc", "TARGET_NAME=Demo42", "USER_TASK_NUMBER=3"}));
        QCOMPARE(readFile(example + QStringLiteral("/user_main.c")), QByteArray("int user_main(void) { return 0; }\n"));
        QCOMPARE(build.imagePath(), example + QStringLiteral("/build/gcc/objects/Demo42.tq1"));
        QCOMPARE(build.placedErrors(), errors);
        if (built) {
            QCOMPARE(readFile(build.imagePath()), QByteArray("3\n"));
            QVERIFY(build.failure().isEmpty());
        } else {
            QVERIFY(!build.failure().isEmpty());
        }
    }

    // The action block with its trailer follows make's image right away, or at the fixed
    // offset for the controllers that carry the action editor's image; what does not fit is
    // refused with its reason, and a request without actions gets make's bytes.
    void composeImage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("programSize");
        QTest::addColumn<int>("actionsSize");
        QTest::addColumn<int>("expectedSize");
        const int actions = actionimage::kImageSize + actionimage::kTrailerSize;
        QTest::newRow("no actions") << 4 << 5000 << -1 << 5000;
        QTest::newRow("appended") << 4 << 5000 << actions << 5000 + actions;
        QTest::newRow("at the offset") << 20 << 5000 << actions << int(actionimage::kProgramOffset) + actions;
        QTest::newRow("program too long") << 20 << int(actionimage::kProgramOffset) + 1 << actions << -1;
        QTest::newRow("actions cut short") << 20 << 5000 << actions - 1 << -1;
    }
    void composeImage()
    {
        QFETCH(int, type);
        QFETCH(int, programSize);
        QFETCH(int, actionsSize);
        QFETCH(int, expectedSize);
        const QByteArray program = pattern(programSize);
        const QByteArray actions = actionsSize < 0 ? QByteArray() : pattern(actionsSize);
        const ComposedImage image = device::download::composeImage(ControllerModel::of(type), program, actions);
        QCOMPARE(image.ok(), expectedSize >= 0);
        if (!image.ok()) {
            QVERIFY(!image.reason.isEmpty());
            QVERIFY(image.bytes.isEmpty());
            return;
        }
        QCOMPARE(image.bytes.size(), expectedSize);
        QCOMPARE(image.bytes.left(programSize), program);
        QVERIFY(image.bytes.endsWith(actions));
        QCOMPARE(image.bytes.mid(programSize, expectedSize - programSize - actions.size()),
                 QByteArray(expectedSize - programSize - actions.size(), char(0xFF)));
    }

    // The disk way waits for a drive and says so once; a controller's disk is taken without a
    // question and tells its model; the file lands on it whole under the parcel's name.
    void diskDelivery()
    {
        FakeDisk none;
        none.install();
        Answers answers;
        std::unique_ptr<Delivery> delivery = makeDelivery(ControllerModel::of(4), answers);
        QSignalSpy waiting(delivery.get(), &Delivery::waiting);
        QSignalSpy ready(delivery.get(), &Delivery::ready);
        QSignalSpy finished(delivery.get(), &Delivery::finished);
        delivery->prepare();
        QTRY_COMPARE(waiting.count(), 1);
        QTest::qWait(600);
        QCOMPARE(waiting.count(), 1);
        QVERIFY(ready.isEmpty());
        QVERIFY(delivery->waitingText().contains(QLatin1String("USB")));

        RealDisk disk(QStringLiteral("Korvan"), QStringLiteral("RV153 RobotDev"));
        QVERIFY(disk.isReal());
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 3000);
        QCOMPARE(answers.asked, 0);
        QCOMPARE(delivery->reachedType(), 14);
        QCOMPARE(delivery->presentType(), 14);

        const QByteArray bytes = pattern(200 * 1024);
        const QString file = temp.filePath(QStringLiteral("Demo42.tq1"));
        QVERIFY(writeFile(file, bytes));
        const QString target = disk.mountFolder() + QStringLiteral("/Demo42.tq1");
        // On the test folder's own file system the target may already hold a file of ours.
        QFile::remove(target);
        delivery->send(Parcel{QStringLiteral("Demo42"), file, Parcel::Program, 0});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        const bool written = finished.at(0).at(0).toBool();
        const QString reason = finished.at(0).at(1).toString();
        // The file system of the test's folder may be one that root alone writes at its top.
        if (!written && reason.contains(QLatin1String("Permission denied")))
            QSKIP(qPrintable(QStringLiteral("the mounted disk takes no files here: ") + reason));
        QVERIFY2(written, qPrintable(reason));
        QCOMPARE(readFile(target), bytes);
        QFile::remove(target);
    }

    // A drive that is no known controller disk is written to only after the user agreed.
    void unknownDriveIsAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("user agrees") << int(DeliveryQuestions::DriveAnswer::Write);
        QTest::newRow("user declines") << int(DeliveryQuestions::DriveAnswer::Decline);
        QTest::newRow("left aside") << int(DeliveryQuestions::DriveAnswer::Pass);
    }
    void unknownDriveIsAsked()
    {
        QFETCH(int, answer);
        const auto given = DeliveryQuestions::DriveAnswer(answer);
        const bool agree = given == DeliveryQuestions::DriveAnswer::Write;
        FakeDisk disks;
        const QString stick = disks.addDisk(QStringLiteral("sdc"), QStringLiteral("SanDisk"), QStringLiteral("Cruzer"));
        disks.install();
        Answers answers;
        answers.unknown = given;
        std::unique_ptr<Delivery> delivery = makeDelivery(ControllerModel::of(4), answers);
        QSignalSpy ready(delivery.get(), &Delivery::ready);
        QSignalSpy declined(delivery.get(), &Delivery::declined);
        QSignalSpy finished(delivery.get(), &Delivery::finished);
        QCOMPARE(delivery->presentType(), -1);
        delivery->prepare();
        QSignalSpy waiting(delivery.get(), &Delivery::waiting);
        if (given == DeliveryQuestions::DriveAnswer::Pass) {
            // Asked once, then it goes on waiting for a controller's disk, which it takes.
            QTRY_COMPARE(waiting.count(), 1);
            QTest::qWait(500);
            QCOMPARE(answers.asked, 1);
            QVERIFY(ready.isEmpty() && declined.isEmpty());
            disks.addDisk(QStringLiteral("sdd"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
            QTRY_COMPARE(ready.count(), 1);
            QCOMPARE(delivery->reachedType(), 4);
            return;
        }
        QTRY_COMPARE(ready.count() + declined.count(), 1);
        QCOMPARE(answers.asked, 1);
        QCOMPARE(ready.count(), agree ? 1 : 0);
        if (!agree) {
            QCOMPARE(declined.at(0).at(0).value<Question>(), Question::UnknownDrive);
            QTest::qWait(500);
            QCOMPARE(answers.asked, 1);
            QVERIFY(finished.isEmpty());
            QVERIFY(QDir(stick).entryList(QDir::Files).isEmpty());
        }
    }

    // The serial way: the controller's one USB serial device is opened without a question on
    // the program's serial worker; the start frame carries the program's slot, and rb, behind
    // a line at 115200 baud, receives the file byte for byte.
    void ymodemDelivery()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
            QSKIP("lrzsz is not installed");
        LineRelay line(115200);
        QVERIFY2(line.isReady(), qPrintable(line.error()));
        SerialPort::setPortLister([&] { return QList<SerialPortDetails>{PtyPair::asUsbDevice(line.near())}; });
        QTemporaryDir inbox;
        QProcess peer;
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start(QStringLiteral(KT_PYTHON), {QStringLiteral(KT_PEER_SCRIPTS "/ymodem_peer.py"), line.far(), inbox.path()});
        QVERIFY(peer.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(inbox.filePath(QStringLiteral("ready"))); }, 10000));

        Answers answers;
        std::unique_ptr<Delivery> delivery = makeDelivery(ControllerModel::of(16), answers);
        QSignalSpy ready(delivery.get(), &Delivery::ready);
        QSignalSpy progress(delivery.get(), &Delivery::progress);
        QSignalSpy finished(delivery.get(), &Delivery::finished);
        delivery->prepare();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 3000);
        QCOMPARE(answers.asked, 0);
        QVERIFY(SerialPort::instance()->isOpen());

        const QByteArray bytes = pattern(6000);
        const QString file = temp.filePath(QStringLiteral("APP_2.bin"));
        QVERIFY(writeFile(file, bytes));
        delivery->send(Parcel{QStringLiteral("APP_2"), file, Parcel::Program, 2});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
        QCOMPARE(readFile(inbox.filePath(QStringLiteral("APP_2.bin"))), bytes);
        const QByteArray start = readFile(inbox.filePath(QStringLiteral("start_frame.bin")));
        QCOMPARE(int(start.at(3)), 1);
        QCOMPARE(int(start.at(9)), 2);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 100);
        if (!peer.waitForFinished(10000)) {
            QFile pid(inbox.filePath(QStringLiteral("rb.pid")));
            if (pid.open(QIODevice::ReadOnly))
                ::kill(pid.readAll().trimmed().toInt(), SIGKILL);
            peer.waitForFinished(5000);
        }
        QTest::qWait(250);
        SerialPort::instance()->closePort();
        SerialPort::setPortLister(nullptr);
    }

    // Several serial ports and none clearly the controller's: the user chooses, and turning
    // the choice down ends the preparation as declined, not as a failure.
    void ymodemPortDeclined()
    {
        SerialPort::setPortLister([] {
            return QList<SerialPortDetails>{SerialPortDetails::named(QStringLiteral("ttyS0")), SerialPortDetails::named(QStringLiteral("ttyS1"))};
        });
        Answers answers;
        std::unique_ptr<Delivery> delivery = makeDelivery(ControllerModel::of(16), answers);
        QSignalSpy declined(delivery.get(), &Delivery::declined);
        QSignalSpy finished(delivery.get(), &Delivery::finished);
        delivery->prepare();
        QTRY_COMPARE(declined.count(), 1);
        QCOMPARE(declined.at(0).at(0).value<Question>(), Question::PortChoice);
        QCOMPARE(answers.asked, 1);
        QVERIFY(finished.isEmpty());
        SerialPort::setPortLister(nullptr);
    }

    // The HID way (no real controller exists here: the fake device behind the link's backend
    // stands for it): it waits while the device is away, then the file goes over the link the
    // program owns, in the file transfer's records.
    void hidDelivery()
    {
        auto hid = std::make_shared<FakeHidState>();
        hid->present = false;
        hid->replies[FakeHidState::kAny] = QByteArray::fromHex("020000020b00");
        device::hidCommuncation::create(makeFakeHidBackend(hid));
        Answers answers;
        std::unique_ptr<Delivery> delivery = makeDelivery(ControllerModel::of(1), answers);
        QSignalSpy waiting(delivery.get(), &Delivery::waiting);
        QSignalSpy ready(delivery.get(), &Delivery::ready);
        QSignalSpy finished(delivery.get(), &Delivery::finished);
        delivery->prepare();
        QTRY_COMPARE(waiting.count(), 1);
        QVERIFY(ready.isEmpty());
        hid->present = true;
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 3000);
        QCOMPARE(hid->opens(), 1);

        const QString file = temp.filePath(QStringLiteral("a.bin"));
        QVERIFY(writeFile(file, pattern(100)));
        delivery->send(Parcel{QStringLiteral("a"), file, Parcel::Program, 0});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
        // Start record, three data records, end record; each over the one link's device.
        QCOMPARE(hid->written().size(), 5);
        QCOMPARE(hid->opens(), 1);
        QCOMPARE(quint8(hid->written().at(0).at(1)), quint8(0x0B));
        delivery.reset();
        device::hidCommuncation::release();
    }
};

QTEST_MAIN(TestDownloadRoad)
#include "test_downloadroad.moc"
