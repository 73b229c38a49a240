// The build dialog with the real make in an SDK tree beside a temporary program folder: the
// ARM cross-compiler building user_main.c, the image copied onto a fake USB disk, compiler
// messages mapped to user_main.c lines, refused names, the action image of type 20, the
// type-16 road through the start handshake and lrzsz's rb, the HID controller check of types
// 1 and 6 (also of a board plugged in while the dialog waits), the firmware upgrade mode and
// whether the controller's firmware is current.
#include "FakeDisk.h"
#include "FakeHid.h"
#include "PtyPair.h"
#include "SdkTree.h"
#include "tests/window/ProgramNameCases.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "common/ProgramName.h"
#include "app/core/Language.h"
#include "common/ControllerModel.h"
#include "app/core/TRText.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/SerialPort.h"
#include "device/downloadui/buildDialog.h"
#include "device/CompileErrorView.h"
#include "device/hidCommuncation.h"

#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QScrollBar>
#include <QTest>

using device::buildDialog;

namespace {
const char *kEmptyProgram = "#include \"korvanite.h\"\n\nvoid user_main()\n{\n}\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Drives the modal dialog: answers message boxes, and once `done` holds records the texts
// and closes the dialog. Without `done` holding within the time limit it closes anyway.
class Driver : public QObject
{
public:
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList boxes;
    QStringList texts;  // every distinct status text seen, in order
    std::function<bool(buildDialog *)> done;
    bool finished = false;
    int limitMs = 60000;

    explicit Driver(std::function<bool(buildDialog *)> until) : done(std::move(until))
    {
        clock.start();
        QTimer::singleShot(20, this, [this] { poll(); });
    }

private:
    QElapsedTimer clock;
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
            if (QAbstractButton *button = box->button(answer))
                button->click();
            else
                box->done(answer);
        } else if (auto *dialog = qobject_cast<buildDialog *>(modal)) {
            if (texts.isEmpty() || texts.last() != dialog->statusText())
                texts << dialog->statusText();
            finished = done(dialog);
            if (finished || clock.elapsed() > limitMs) {
                dialog->close();
                return;
            }
        }
        QTimer::singleShot(20, this, [this] { poll(); });
    }
};

QString key(const char *k)
{
    return TRText::instance()->text(QLatin1String(k));
}
} // namespace

class TestBuildDialog : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SdkTree> sdk;
    std::unique_ptr<FakeDisk> disks;
    std::shared_ptr<FakeHidState> hid;
    QString armWhy;
    bool arm = false;

    void setType(int type) { CommonHelper::instance()->type = type; }

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        TRText::instance()->init();
        // The device dialogs read their key texts through the language the program installs.
        installInterfaceLanguage(Language::instance());
        arm = SdkTree::armToolchainReady(&armWhy);
        hid = std::make_shared<FakeHidState>();
        hid->present = false;
        device::hidCommuncation::create(makeFakeHidBackend(hid));
    }
    void cleanupTestCase() { device::hidCommuncation::release(); }

    void init()
    {
        sdk.reset(new SdkTree);
        QVERIFY(sdk->isValid());
        buildDialog::setApplicationFolder(sdk->applicationFolder());
        disks.reset(new FakeDisk);
        disks->install();
        hid->present = false;
        hid->replies.clear();
        hid->clearWritten();
    }
    void cleanup()
    {
        disks.reset();
        buildDialog::setApplicationFolder(QString());
        SerialPort::setPortLister(nullptr);
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
    }

    // The program built by the cross-compiler lands on the controller's disk under its name.
    void armBuildOntoTheDisk()
    {
        if (!arm)
            QSKIP(qPrintable(armWhy));
        setType(4);
        const QString disk = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QVERIFY(sdk->addArmMakefile(4));
        buildDialog dialog;
        Driver driver([](buildDialog *d) { return d->statusText() == buildDialog::tr("下载成功！"); });
        dialog.startDownload(QStringLiteral("RizI"), QString::fromLatin1(kEmptyProgram), 3);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        QVERIFY(driver.boxes.isEmpty());
        QCOMPARE(sdk->lastArguments(4), QStringLiteral("RizI\n3\n"));
        const QString image = sdk->exampleFolder(4) + "/build/gcc/objects/RizI.bin";
        QCOMPARE(dialog.imagePath(), image);
        const QByteArray built = readAll(image);
        QVERIFY(built.size() > 1000);
        QVERIFY(QFile::exists(sdk->exampleFolder(4) + "/build/gcc/objects/RizI.hex"));
        QCOMPARE(readAll(disk + "/RizI.bin"), built);
        QCOMPARE(readAll(sdk->exampleFolder(4) + "/user_main.c"), QByteArray(kEmptyProgram));
        QVERIFY(driver.texts.contains(key("k_compiling")));
        QCOMPARE(dialog.iconPath(), QStringLiteral(":/download-completed-icon-30x30.png"));
        QCOMPARE(dialog.cancelButton()->text(), key("k_confirm"));
        QVERIFY(dialog.compileErrors().isEmpty());
    }

    void compileErrorsMapToLines_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Chinese") << int(Language::ChineseSimplified) << "compile_failed_zh.png";
        QTest::newRow("English") << int(Language::English) << "compile_failed_en.png";
    }
    // Compiler messages about user_main.c come back as "line:column: message", in order, and
    // the dialog shows them under the failure.
    void compileErrorsMapToLines()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        if (!arm)
            QSKIP(qPrintable(armWhy));
        Language::instance()->loadTranslator(Language::Id(language));
        TRText::instance()->init();
        setType(4);
        disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QVERIFY(sdk->addArmMakefile(4));
        const QString code = QStringLiteral("void user_main()\n{\n    int x = ;\n    undefined_call(;\n}\n");
        buildDialog dialog;
        Driver driver([](buildDialog *d) { return d->statusText().startsWith(key("k_compile_fail")); });
        dialog.startDownload(QStringLiteral("Bad"), code, 1);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        const QStringList errors = dialog.compileErrors();
        QStringList located;
        for (const QString &line : errors) {
            QVERIFY(!line.contains(QLatin1String("make")));
            if (QRegularExpression(QStringLiteral("^\\d+:\\d+: ")).match(line).hasMatch())
                located << line;
        }
        QVERIFY2(located.size() >= 2, qPrintable(errors.join('\n')));
        QVERIFY2(located.first().startsWith(QStringLiteral("3:13: error:")), qPrintable(located.first()));
        QVERIFY(located.last().startsWith(QStringLiteral("4:")));
        QVERIFY(dialog.statusText().contains(located.first()));
        QCOMPARE(dialog.iconPath(), QStringLiteral(":/error-icon-30x30.png"));
        // Shown whole in a scrollable view: the failure, then the first error at the top, every
        // message to its end (none cut at the edge of the box).
        CompileErrorView *view = dialog.errorView();
        QVERIFY(view && view->isVisibleTo(&dialog));
        QVERIFY(!dialog.textArea()->isVisibleTo(&dialog));
        const QStringList lines = view->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), key("k_compile_fail"));
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("3:13: error: expected expression")), qPrintable(lines.value(1)));
        for (const QString &line : located)
            QVERIFY2(lines.contains(line.trimmed()), qPrintable(line));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QCOMPARE(dialog.cancelButton()->text(), key("k_confirm"));
        if (qEnvironmentVariableIsSet("KT_KEEP_TEST_PICTURES") && QDir().mkpath(QStringLiteral("/tmp/download-shots")))
            dialog.grab().save(QStringLiteral("/tmp/download-shots/") + picture);
        Language::instance()->loadTranslator(Language::ChineseSimplified);
        TRText::instance()->init();
    }

    void programNameRule_data() { addProgramNameRows(); }
    // A name the rule allows is built under that name and lands on the disk; any other reaches
    // neither make nor the disk, and the dialog says what a name may be.
    void programNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        setType(4);
        const QString disk = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QVERIFY(sdk->addSizedMakefile(4, 100));
        buildDialog dialog;
        Driver driver([](buildDialog *d) {
            return d->statusText() == buildDialog::tr("下载成功！") || d->statusText() == programNameRuleText();
        });
        dialog.startDownload(name, QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        if (valid) {
            QCOMPARE(dialog.statusText(), buildDialog::tr("下载成功！"));
            QCOMPARE(sdk->lastArguments(4), name + QStringLiteral("\n1\n"));
            QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList{name + QStringLiteral(".bin")});
        } else {
            QCOMPARE(dialog.statusText(), programNameRuleText());
            QVERIFY(!QFile::exists(sdk->exampleFolder(4) + "/user_main.c"));
            QCOMPARE(sdk->lastArguments(4), QString());
            QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList());
        }
    }

    void actionImage_data()
    {
        QTest::addColumn<int>("programSize");
        QTest::addColumn<bool>("fits");
        QTest::newRow("1000-byte program") << 1000 << true;
        QTest::newRow("exactly 131072") << 131072 << true;
        QTest::newRow("one byte too long") << 131073 << false;
    }
    // Type 20: the action image sits at 131072 whatever the program's length, the gap reads
    // as erased flash; a program that reaches into it is refused and nothing is copied.
    void actionImage()
    {
        QFETCH(int, programSize);
        QFETCH(bool, fits);
        setType(20);
        const QString disk = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QVERIFY(sdk->addSizedMakefile(20, programSize));
        QByteArray action(57472, '\x11');
        action.append(QByteArray::fromHex("55AA5A5A55AA5A5A") + QByteArray(" Korvanite Stride Release").leftJustified(56, '\0'));
        QCOMPARE(action.size(), 57536);
        buildDialog dialog;
        dialog.setActionImage(action);
        Driver driver([](buildDialog *d) {
            return d->cancelButton()->text() == key("k_confirm");
        });
        dialog.startDownload(QStringLiteral("Dance"), QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY(driver.finished);
        QCOMPARE(CommonHelper::instance()->type, 20);  // the disk does not turn it into type 4
        const QByteArray image = readAll(sdk->exampleFolder(20) + "/build/gcc/objects/Dance.bin");
        if (!fits) {
            QCOMPARE(dialog.statusText(), buildDialog::tr("程序太大：程序映像超过 %1 字节，放不下动作数据").arg(131072));
            QCOMPARE(image.size(), programSize);
            QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList());
            return;
        }
        QCOMPARE(dialog.statusText(), buildDialog::tr("下载成功！"));
        QCOMPARE(image.size(), 131072 + 57536);
        QCOMPARE(image.left(programSize), QByteArray(programSize, '\xA5'));
        QCOMPARE(image.mid(programSize, 131072 - programSize), QByteArray(131072 - programSize, '\xFF'));
        QCOMPARE(image.mid(131072 + 57472, 8), QByteArray::fromHex("55AA5A5A55AA5A5A"));
        QCOMPARE(readAll(disk + "/Dance.bin"), image);
    }

    // A user_main.c that cannot be written, or a make that leaves no image, ends the road
    // with a failure: no earlier program goes to the controller.
    void nothingBuiltNothingDelivered_data()
    {
        QTest::addColumn<bool>("unwritable");
        QTest::newRow("user_main.c cannot be written") << true;
        QTest::newRow("make leaves no image") << false;
    }
    void nothingBuiltNothingDelivered()
    {
        QFETCH(bool, unwritable);
        setType(4);
        const QString disk = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QVERIFY(sdk->addSilentMakefile(4));
        // The image of an earlier build is still there.
        QVERIFY(writeFile(sdk->exampleFolder(4) + "/build/gcc/objects/Old.bin", "previous program"));
        if (unwritable)
            QVERIFY(QDir().mkpath(sdk->exampleFolder(4) + "/user_main.c"));
        buildDialog dialog;
        Driver driver([](buildDialog *d) { return d->cancelButton()->text() == key("k_confirm"); });
        dialog.startDownload(QStringLiteral("Old"), QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY(driver.finished);
        QVERIFY(dialog.statusText().startsWith(key("k_compile_fail")));
        QCOMPARE(sdk->lastArguments(4).isEmpty(), unwritable);
        QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList());
        QCOMPARE(dialog.iconPath(), QStringLiteral(":/error-icon-30x30.png"));
    }

    // A memory stick alone is written to only when the user agrees, and gets the image of the
    // controller chosen, which stays chosen: a stick tells no model. Turned down, the stick is
    // left alone and the dialog says so and waits on for the controller. A controller's disk
    // next to it is taken without asking, and the RV153 disk builds for type 14.
    void whichDisk_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("withStick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("builtType");
        QTest::newRow("stick, user agrees") << 4 << "" << "" << true << int(QMessageBox::Yes) << true << 4;
        QTest::newRow("stick with RV153 chosen, user agrees") << 14 << "" << "" << true << int(QMessageBox::Yes) << true << 14;
        QTest::newRow("stick, user refuses") << 4 << "" << "" << true << int(QMessageBox::No) << true << -1;
        QTest::newRow("RV153 beside a stick") << 4 << "Korvan" << "RV153 RobotDev" << true << int(QMessageBox::No) << false << 14;
    }
    void whichDisk()
    {
        QFETCH(int, selected);
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(bool, withStick);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, builtType);
        setType(selected);
        QString stick, controller;
        if (withStick)
            stick = disks->addDisk("sdb", "SanDisk", "Cruzer");
        if (!vendor.isEmpty())
            controller = disks->addDisk("sdc", vendor, model);
        QVERIFY(sdk->addSizedMakefile(4, 300));
        QVERIFY(sdk->addSizedMakefile(14, 400));
        buildDialog dialog;
        const QString keptOut = QString::fromUtf8("没有写入这个磁盘\n请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。");
        Driver driver([keptOut](buildDialog *d) {
            return d->cancelButton()->text() == key("k_confirm") || d->statusText() == keptOut;
        });
        driver.answer = QMessageBox::StandardButton(answer);
        dialog.startDownload(QStringLiteral("Go"), QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        QVERIFY2(driver.boxes.size() == (asked ? 1 : 0), qPrintable(driver.boxes.join(" | ")));
        if (builtType < 0) {
            // Still waiting, with Cancel: the user's own answer is no failure.
            QCOMPARE(dialog.statusText(), keptOut);
            QCOMPARE(dialog.cancelButton()->text(), key("k_cancel"));
            QCOMPARE(dialog.iconPath(), QStringLiteral(":/download-icon-30x30.png"));
            QCOMPARE(QDir(stick).entryList(QDir::Files), QStringList());
            return;
        }
        QVERIFY2(dialog.statusText() == buildDialog::tr("下载成功！"), qPrintable(driver.texts.join(" | ")));
        QCOMPARE(CommonHelper::instance()->type, builtType);
        const QString suffix = builtType == 14 ? "tq1" : "bin";
        const QString target = (controller.isEmpty() ? stick : controller) + "/Go." + suffix;
        QCOMPARE(readAll(target).size(), builtType == 14 ? 400 : 300);
        if (!controller.isEmpty())
            QCOMPARE(QDir(stick).entryList(QDir::Files), QStringList());
    }

    // Without a disk the program is built at once, then the dialog waits and says what to plug
    // in; a disk plugged in later gets the program. Closing while it waits delivers nothing.
    void waitsForTheDisk()
    {
        setType(4);
        QVERIFY(sdk->addSizedMakefile(4, 200));
        // The program compiled, and the dialog says so before what it waits for.
        const QString waiting = QString::fromUtf8("编译成功，等待控制器……\n请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。");
        QString disk;
        {
            buildDialog dialog;
            Driver driver([](buildDialog *d) { return d->statusText() == buildDialog::tr("下载成功！"); });
            bool sawWaiting = false;
            bool builtBefore = false;
            QTimer::singleShot(1200, this, [&] {
                sawWaiting = driver.texts.contains(waiting);
                builtBefore = sdk->lastArguments(4) == QStringLiteral("Later\n1\n");
                disk = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
            });
            dialog.startDownload(QStringLiteral("Later"), QString::fromLatin1(kEmptyProgram), 1);
            QVERIFY(sawWaiting);
            QVERIFY(builtBefore);
            QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
            QVERIFY(dialog.buildSucceeded());
        }
        QCOMPARE(readAll(disk + "/Later.bin").size(), 200);

        setType(4);
        init();
        QVERIFY(sdk->addSizedMakefile(4, 200));
        buildDialog dialog;
        Driver driver([&](buildDialog *d) { return d->statusText() == waiting; });
        dialog.startDownload(QStringLiteral("Never"), QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY(driver.finished);
        const QString late = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QTest::qWait(800);
        QCOMPARE(sdk->lastArguments(4), QStringLiteral("Never\n1\n"));
        QVERIFY(QDir(late).entryList(QDir::Files).isEmpty());
    }

    // Type 16 end to end: the slot name becomes the target, make builds it with the real
    // toolchain, the start frame carries the slot and rb receives exactly the built image.
    void type16OverYmodem()
    {
        if (!arm)
            QSKIP(qPrintable(armWhy));
        if (QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
            QSKIP("lrzsz is not installed");
        setType(16);
        QVERIFY(sdk->addArmMakefile(16));
        PtyPair pair;
        QVERIFY2(pair.isReady(), qPrintable(pair.error()));
        // The pty stands in for the controller's USB serial device, the one port to take.
        SerialPort::setPortLister([&] { return QList<SerialPortDetails>{PtyPair::asUsbDevice(pair.endA())}; });
        QTemporaryDir inbox;
        QProcess peer;
        peer.setProcessChannelMode(QProcess::ForwardedChannels);
        peer.start(QStringLiteral("python3"), {QStringLiteral(KT_PEER_SCRIPTS "/ymodem_peer.py"), pair.endB(), inbox.path()});
        QVERIFY(peer.waitForStarted());

        buildDialog dialog;
        int lastProgress = -1;
        Driver driver([&](buildDialog *d) {
            if (d->progressBar()->maximum() == 100)
                lastProgress = qMax(lastProgress, d->progressBar()->value());
            return d->cancelButton()->text() == key("k_confirm")
                   || (QFile::exists(inbox.filePath("APP_1.bin")) && peer.state() == QProcess::NotRunning);
        });
        dialog.startDownload(QStringLiteral("P1"), QString::fromLatin1(kEmptyProgram), 2);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        QVERIFY2(peer.waitForFinished(20000), qPrintable(driver.texts.join(" | ")));
        QCOMPARE(sdk->lastArguments(16), QStringLiteral("APP_1\n2\n"));
        const QByteArray built = readAll(sdk->exampleFolder(16) + "/build/gcc/objects/APP_1.bin");
        QVERIFY(built.size() > 1000);
        QCOMPARE(readAll(inbox.filePath("APP_1.bin")), built);
        const QByteArray start = readAll(inbox.filePath("start_frame.bin"));
        QCOMPARE(int(start.at(3)), 1);
        QCOMPARE(int(start.at(9)), 1);
        QVERIFY(driver.texts.contains(buildDialog::tr("开始下载....")));
        QVERIFY(lastProgress >= 0);
        QCOMPARE(dialog.statusText(), buildDialog::tr("下载成功！"));
    }

    // Types 1 and 6 ask the controller's model over HID before building: a type-1 board makes
    // type 1 current and gets the program over HID; a board of another model stops the road.
    void hidControllerCheck_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("builtType");
        QTest::addColumn<QString>("text");
        QTest::newRow("type 6 selected, type 1 board") << 6 << QByteArray("RV7757") << 1 << QString();
        QTest::newRow("type 1 selected, RV 157 board") << 1 << QByteArray("RV1757") << -1
                                                      << buildDialog::tr("控制器类型不一致,请切换控制器至：") + "RV 157";
        QTest::newRow("KP 758 board") << 1 << QByteArray("KP7758") << -1
                                      << buildDialog::tr("KP 758 控制器,不支持程序下载和固件升级功能.");
        QTest::newRow("no type reply") << 1 << QByteArray() << -1 << buildDialog::tr("请升级固件");
    }
    void hidControllerCheck()
    {
        QFETCH(int, selected);
        QFETCH(QByteArray, model);
        QFETCH(int, builtType);
        QFETCH(QString, text);
        setType(selected);
        hid->present = true;
        QByteArray reply = QByteArray::fromHex("020000");
        if (!model.isEmpty())
            reply += char(model.size() + 2) + QByteArray::fromHex("0b00") + model;
        else
            reply = QByteArray::fromHex("0300000201");
        hid->replies[0x01] = reply;                       // the type query
        hid->replies[FakeHidState::kAny] = QByteArray::fromHex("0201");  // file records
        QVERIFY(sdk->addSizedMakefile(1, 150));
        QVERIFY(sdk->addSizedMakefile(6, 150));
        buildDialog dialog;
        Driver driver([](buildDialog *d) {
            return d->iconPath() != QStringLiteral(":/download-icon-30x30.png");
        });
        dialog.startDownload(QStringLiteral("Hid"), QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        if (builtType < 0) {
            QCOMPARE(dialog.statusText(), text);
            QCOMPARE(sdk->lastArguments(1) + sdk->lastArguments(6), QString());
            return;
        }
        QCOMPARE(dialog.statusText(), buildDialog::tr("下载成功！"));
        QCOMPARE(CommonHelper::instance()->type, builtType);
        QCOMPARE(sdk->lastArguments(builtType), QStringLiteral("Hid\n1\n"));
        // The type query, then the start record of Hid.bin with kind 2 and size 150.
        const QList<QByteArray> written = hid->written();
        QVERIFY(written.size() >= 3);
        QCOMPARE(written.at(0).mid(4, 3), QByteArray::fromHex("020b00"));
        QCOMPARE(written.at(1).mid(1, 10), QByteArray::fromHex("0b01000d0296000000") + char(0));
        QCOMPARE(written.at(1).mid(11, 7), QByteArray("Hid.bin"));
    }

    // Without a HID device the types 1 and 6 say how to connect the board.
    void hidControllerMissing()
    {
        setType(1);
        buildDialog dialog;
        Driver driver([](buildDialog *d) { return !d->statusText().isEmpty(); });
        dialog.startDownload(QStringLiteral("Hid"), QString::fromLatin1(kEmptyProgram), 1);
        QCOMPARE(dialog.statusText(),
                 buildDialog::tr("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."));
        QVERIFY(!dialog.progressBar()->isVisible());
    }

    // With no HID board plugged in, a program that does not compile says so at once, in the
    // selected model's folder, by the cross-compiler; the dialog stops waiting.
    void hidCompileErrorWithoutBoard_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("type 1") << 1;
        QTest::newRow("type 6") << 6;
    }
    void hidCompileErrorWithoutBoard()
    {
        QFETCH(int, type);
        if (!arm)
            QSKIP(qPrintable(armWhy));
        setType(type);
        QVERIFY(sdk->addArmMakefile(type));
        buildDialog dialog;
        Driver driver([](buildDialog *d) { return d->cancelButton()->text() == key("k_confirm"); });
        dialog.startDownload(QStringLiteral("Bad"), QStringLiteral("void user_main()\n{\n    int x = ;\n}\n"), 1);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        QCOMPARE(driver.texts.value(0),
                 buildDialog::tr("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."));
        QVERIFY2(dialog.statusText().startsWith(key("k_compile_fail")), qPrintable(dialog.statusText()));
        const QStringList errors = dialog.compileErrors();
        const auto located = std::find_if(errors.begin(), errors.end(), [](const QString &line) {
            return line.startsWith(QStringLiteral("3:13: error:"));
        });
        QVERIFY2(located != errors.end(), qPrintable(errors.join('\n')));
        QCOMPARE(dialog.iconPath(), QStringLiteral(":/error-icon-30x30.png"));
        QVERIFY(hid->written().isEmpty());
    }

    // A type-1 board plugged in while the dialog says how to connect it is asked its model,
    // gets the program built for that model and over HID (the HID fake: no real peer exists
    // for the controller's HID side). The program was built behind the hint for the model
    // selected; the board's model builds it again in its own folder.
    void hidControllerPluggedInLater()
    {
        setType(6);
        hid->replies[0x01] = QByteArray::fromHex("020000") + char(8) + QByteArray::fromHex("0b00") + QByteArray("RV7757");
        hid->replies[FakeHidState::kAny] = QByteArray::fromHex("0201");
        QVERIFY(sdk->addSizedMakefile(1, 150));
        QVERIFY(sdk->addSizedMakefile(6, 150));
        const QString absent = buildDialog::tr("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.");
        // Once the build behind the hint is done, the dialog says that the program compiled.
        const QString compiled = QString::fromUtf8("编译成功，等待控制器……\n") + absent;
        buildDialog dialog;
        Driver driver([&](buildDialog *d) {
            // The board comes once the build behind the hint is done.
            if (d->statusText() == compiled && !hid->present && !sdk->lastArguments(6).isEmpty())
                hid->present = true;
            return d->statusText() == buildDialog::tr("下载成功！") || d->iconPath() == QStringLiteral(":/error-icon-30x30.png");
        });
        dialog.startDownload(QStringLiteral("Late"), QString::fromLatin1(kEmptyProgram), 1);
        QVERIFY2(driver.finished, qPrintable(driver.texts.join(" | ")));
        // What to plug in stands alone while make runs (a quick make may end before it is
        // seen); then that the program compiled.
        const int compiledAt = driver.texts.indexOf(compiled);
        QVERIFY2(compiledAt == 0 || (compiledAt == 1 && driver.texts.value(0) == absent), qPrintable(driver.texts.join(" | ")));
        QCOMPARE(dialog.statusText(), buildDialog::tr("下载成功！"));
        QCOMPARE(CommonHelper::instance()->type, 1);
        QCOMPARE(sdk->lastArguments(1), QStringLiteral("Late\n1\n"));
        QCOMPARE(sdk->lastArguments(6), QStringLiteral("Late\n1\n"));
        const QList<QByteArray> written = hid->written();
        QVERIFY(written.size() >= 3);
        QCOMPARE(written.at(0).mid(4, 3), QByteArray::fromHex("020b00"));
        QCOMPARE(written.at(1).mid(11, 8), QByteArray("Late.bin"));
    }

    void firmwareUpgrade_data()
    {
        QTest::addColumn<QByteArray>("projectId");
        QTest::addColumn<bool>("fits");
        QTest::newRow("firmware of the model") << QByteArray("RV1757") << true;
        QTest::newRow("firmware of another model") << QByteArray("RV4757") << false;
    }
    // The carried firmware's version is shown and copied as UPDATE.bin; a file of another
    // model is named broken and cannot be started.
    void firmwareUpgrade()
    {
        QFETCH(QByteArray, projectId);
        QFETCH(bool, fits);
        setType(4);
        const QString disk = disks->addDisk("sdc", "Korvan", "Flash Robot Disk");
        QByteArray file(2048, '\x5A');
        file.replace(512, 4, QByteArray("\x01\x02\x03V", 4));
        file.replace(516, 20, projectId.leftJustified(20, '\0'));
        QVERIFY(writeFile(sdk->applicationFolder() + "/firmwares/Nerivo1/UPDATE.bin", file));
        buildDialog dialog;
        bool pressed = false;
        QString shown;
        Driver driver([&](buildDialog *d) {
            if (!pressed) {
                shown = d->statusText();
                pressed = true;
                if (d->startButton()->isEnabled())
                    QTest::mouseClick(d->startButton(), Qt::LeftButton);
                return !fits;
            }
            return d->cancelButton()->text() == key("k_confirm");
        });
        dialog.showFirmwareUpgrade();
        QVERIFY(driver.finished);
        QCOMPARE(dialog.titleText(), buildDialog::tr("固件升级"));
        if (!fits) {
            QCOMPARE(shown, buildDialog::tr("固件格式错误或已损坏"));
            QVERIFY(!dialog.startButton()->isEnabled());
            QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList());
            return;
        }
        QCOMPARE(shown, "\n" + buildDialog::tr("新版本：") + "V3.2.1");
        QCOMPARE(dialog.statusText(), buildDialog::tr("固件升级成功！"));
        QCOMPARE(readAll(disk + "/UPDATE.bin"), file);
    }

    // Firmware goes onto a controller only: with a memory stick alone nobody is asked to write
    // it there, the upgrade says that no controller was found, and the stick stays untouched.
    void firmwareNeverGoesOntoAStick()
    {
        setType(4);
        const QString stick = disks->addDisk("sdb", "SanDisk", "Cruzer");
        QByteArray file(2048, '\x5A');
        file.replace(512, 4, QByteArray("\x01\x02\x03V", 4));
        file.replace(516, 20, QByteArray("RV1757").leftJustified(20, '\0'));
        QVERIFY(writeFile(sdk->applicationFolder() + "/firmwares/Nerivo1/UPDATE.bin", file));
        buildDialog dialog;
        Driver driver([](buildDialog *) { return true; });
        dialog.showFirmwareUpgrade();
        QTRY_COMPARE(driver.boxes.size(), 1);
        // No question about the stick comes after it either.
        QTest::qWait(500);
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.first(), buildDialog::tr("未检测到控制器.请确保控制器已通过USB线连接至电脑."));
        QCOMPARE(QDir(stick).entryList(QDir::Files), QStringList());
    }

    // The carried firmware is offered unless it belongs to another model or was set aside.
    void offersFirmware()
    {
        setType(4);
        QByteArray file(1024, '\0');
        file.replace(512, 4, QByteArray("\x01\x02\x03V", 4));
        file.replace(516, 6, "RV1757");
        QVERIFY(writeFile(sdk->applicationFolder() + "/firmwares/Nerivo1/UPDATE.bin", file));
        buildDialog dialog;
        QVERIFY(dialog.canOfferFirmware());
        Config::setStringList(QStringLiteral("fw.ignore_version.Nerivo1"), {QStringLiteral("V3.2.1")});
        QVERIFY(!dialog.canOfferFirmware());
        Config::setStringList(QStringLiteral("fw.ignore_version.Nerivo1"), {});
        file.replace(516, 6, "RV1753");
        QVERIFY(writeFile(sdk->applicationFolder() + "/firmwares/Nerivo1/UPDATE.bin", file));
        QVERIFY(!dialog.canOfferFirmware());
        setType(1);
        QVERIFY(dialog.canOfferFirmware());
    }

    void firmwareCurrent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("current");
        QTest::newRow("type 1: its firmware is looked after over HID") << 1 << true;
        QTest::newRow("type 6: the same") << 6 << true;
        QTest::newRow("type 4: the disk tells no version") << 4 << false;
        QTest::newRow("type 16: no controller answers") << 16 << false;
    }
    // The controllers that answer with their model count as current whatever the file says;
    // the others only when the controller tells the carried file's version, which nobody does
    // here (a file of the model is there for each).
    void firmwareCurrent()
    {
        QFETCH(int, type);
        QFETCH(bool, current);
        setType(type);
        QByteArray file(1024, '\0');
        file.replace(512, 4, QByteArray("\x01\x02\x03V", 4));
        file.replace(516, 6, "RV1757");
        QVERIFY(writeFile(sdk->applicationFolder() + QLatin1String(ControllerModel::of(type).firmwareFile), file));
        buildDialog dialog;
        QCOMPARE(dialog.isFirmwareCurrent(), current);
    }
};

QTEST_MAIN(TestBuildDialog)
#include "test_builddialog.moc"
