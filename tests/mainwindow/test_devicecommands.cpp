// The main window's run and download commands, its device-link slots and the serial-port
// chooser, against a fake device subsystem.
#include "blocks/ArgLinkage.h"
#include "args/ArgValidator.h"
#include "catalogue/BlockCatalogue.h"
#include "app/window/Startup.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "device/ActionImageSource.h"
#include "device/LinkServices.h"
#include "blocks/KVBlock.h"
#include "workspace/LiveRun.h"
#include "app/window/MainWindow.h"
#include "common/NotificationCenter.h"
#include "tests/peers/InterpreterSwap.h"
#include "app/core/OpcodeMap.h"
#include "app/window/PortOpenDailog.h"
#include "workspace/ScriptsPane.h"
#include "app/core/TRText.h"
#include "app/window/TQToolBar.h"
#include "common/Setting.h"
#include "common/USBListener.h"
#include "common/widgets/NotificationWidget.h"
#include "tests/window/ScriptedQuestions.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>

namespace {
// Looks the opcode up in the catalogue and returns null when the row found has fewer than the four
// columns read here. Callers check the pointer, so an opcode that is missing from the catalogue
// fails the test and does not crash it.
KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}

// The arguments of one startDownload call. The task count starts at -1 because 0 is a result the
// tests expect.
struct Download {
    QString name;
    QString code;
    int tasks = -1;
    QByteArray actionImage;
};

// One attempt to open a port, recorded whether or not it succeeded.
struct Open {
    QString name;
    int baud = 0;
    int timeout = 0;
};

// The serial port, build dialog and update services as the window sees them.
struct FakeDevice : device::DownloadService,
                    device::SerialLinkService,
                    device::ChannelService,
                    device::BluetoothService,
                    device::UpdateService {
    // The names the fake reports as present, in the order the chooser should list them.
    QStringList ports;
    // Ports without USB ids (ttyS0, COM1); every other port is a USB serial device.
    QStringList builtIn;
    // Tests also set this directly, with openedName and openedBaud, to begin with a port that is
    // already open without adding an entry to opens.
    bool open = false;
    QString openedName;
    int openedBaud = 0;
    // The outcome of the next attempts to open a port.
    bool openSucceeds = true;
    QList<Open> opens;
    int closes = 0;
    int serviceCalls = 0;  // every call into the serial port service
    QList<Download> downloads;
    // What the controller answers to a probe. Empty stands for no answer.
    QByteArray probeReply;
    // The controller type of each probe in order, so a test can tell that one was sent and for
    // which type.
    QList<int> probes;
    // Set by linkChannel from the reply to a probe. Opening or closing the port clears it, so an
    // answer never carries over to another connection.
    bool answered = false;
    QList<QPair<int, QString>> upgrades;
    bool bluetoothOn = true;
    bool bluetoothConnected = false;
    int bluetoothDialogs = 0;

    // Registers this one object for all five services, so the window's calls about ports, channel,
    // Bluetooth, builds and updates meet the same shared state.
    void install()
    {
        device::DownloadService::install(this);
        device::SerialLinkService::install(this);
        device::ChannelService::install(this);
        device::BluetoothService::install(this);
        device::UpdateService::install(this);
    }

    void startDownload(const QString &n, const QString &c, int t, const QByteArray &a) override
    {
        downloads.append({n, c, t, a});
    }
    void showBuildFirmwareUpgrade() override {}
    QStringList compileErrors() override { return QStringList(); }
    bool lastBuildSucceeded() override { return false; }
    bool serialServiceAlive() override { ++serviceCalls; return true; }
    bool isSerialOpen() override { ++serviceCalls; return open; }
    QString openedPortName() override { ++serviceCalls; return openedName; }
    int openedBaudRate() override { ++serviceCalls; return openedBaud; }
    QStringList availablePorts() override { ++serviceCalls; return ports; }
    // Gives each listed port the same USB description and ids unless its name is in builtIn. For
    // ports {ttyS0, ttyUSB0} with builtIn {ttyS0}, only ttyUSB0 comes back as USB, which is the
    // difference the chooser decides by.
    QList<SerialPortDetails> portDetails() override
    {
        ++serviceCalls;
        QList<SerialPortDetails> details;
        for (const QString &name : ports) {
            SerialPortDetails port = SerialPortDetails::named(name);
            if (!builtIn.contains(name)) {
                port.description = QStringLiteral("CP2102 USB to UART Bridge Controller");
                port.usb = true;
                port.vendorId = 0x10c4;
                port.productId = 0xea60;
            }
            details << port;
        }
        return details;
    }
    // Records the attempt first, so failed ones count as well. A failure leaves the port closed
    // with an empty name and a baud rate of 0, whatever was open before.
    bool openSerialPort(const QString &n, int b, int t) override
    {
        ++serviceCalls;
        opens.append({n, b, t});
        open = openSucceeds;
        answered = false;
        openedName = openSucceeds ? n : QString();
        openedBaud = openSucceeds ? b : 0;
        return openSucceeds;
    }
    void closeSerialPort() override { ++serviceCalls; ++closes; open = false; answered = false; }
    // Returns the prepared reply at once and ignores the timeout. It is not added to serviceCalls,
    // which the shut-down test uses to watch the port service.
    QByteArray probeController(int type, int timeout) override
    {
        probes << type;
        Q_UNUSED(timeout)
        return probeReply;
    }
    // As the serial channel does: linked once the controller answered the probe over the
    // open port.
    bool isChannelLinked() override { return false; }
    // An answer counts only while the port is still open, including when a test changes the open
    // flag by hand.
    bool isChannelAnswered() override { return open && answered; }
    // Probes for the controller type the helper currently holds, and a non-empty reply of whatever
    // content is taken as an answer. With the port closed, no probe is recorded.
    void linkChannel() override
    {
        if (open)
            answered = !probeController(CommonHelper::instance()->type, 600).isEmpty();
    }
    void unlinkChannel() override {}
    QString tcpLocalAddress() override { return QString(); }
    void setTcpHost(const QString &) override {}
    int channelKind() override { return 0; }
    // The callback is dropped and an empty connection returned, so link changes never reach the
    // window through this fake.
    QMetaObject::Connection watchLinkState(QObject *, std::function<void(bool)>) override
    {
        return QMetaObject::Connection();
    }
    bool isBluetoothOn() override { return bluetoothOn; }
    bool isBluetoothConnected() override { return bluetoothConnected; }
    void showBluetoothDialog() override { ++bluetoothDialogs; }
    void startFirmwareUpgrade(int type, const QString &model) override { upgrades.append({type, model}); }
    void showAppUpgrade() override {}
};

// Returns the title and notice of the current toast joined by a bar, or an empty string when the
// toast is still the one noted before the action. Toasts outlast the step that showed them, so
// without that comparison an older one could be taken for a new one.
QString toastText(NotificationWidget *before)
{
    NotificationWidget *now = NotificationWidget::current();
    if (!now || now == before)
        return QString();
    return now->titleLabel()->text() + QLatin1Char('|') + now->noticeLabel()->text();
}

// Answers modal dialogs as they come: message boxes are recorded and closed, the chooser
// gets its items recorded and the given index chosen (-1 cancels).
class ModalDriver : public QObject
{
public:
    QStringList boxTexts;
    // The data stored with each entry, which is the port name, and not the longer label the user
    // reads.
    QStringList chooserItems;
    int chooserShown = 0;
    int choose = -1;

    // The timer is bound to this object, so deleting the driver also cancels the pending poll. A
    // modal dialog runs its own event loop, which is what lets the timer fire while the test is
    // blocked inside the call that opened the dialog.
    void arm() { QTimer::singleShot(10, this, [this] { poll(); }); }

private:
    // Deals with at most one dialog and then arms the timer again, so several dialogs in a row are
    // answered one after another. Dialogs of other kinds are left alone.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxTexts << box->text();
            box->done(QMessageBox::Ok);
        } else if (auto *chooser = qobject_cast<PortOpenDailog *>(modal)) {
            ++chooserShown;
            for (int i = 0; i < chooser->portBox()->count(); ++i)
                chooserItems << chooser->portBox()->itemData(i).toString();
            // The buttons are found by object name and really clicked, so the chooser's own
            // handling of OK and Cancel is exercised and not bypassed.
            const char *button = "PortOpenDailog_cancel";
            if (choose >= 0) {
                chooser->portBox()->setCurrentIndex(choose);
                button = "PortOpenDailog_ok";
            }
            QTest::mouseClick(chooser->findChild<QPushButton *>(button), Qt::LeftButton);
        }
        arm();
    }
};

// An interpreter thread that runs until it is told to stop.
class IdleInterpreter : public LiveRunThread
{
public:
    // Ignores the blocks it is given and just starts the thread, so the run lasts exactly as long
    // as nobody asks it to stop.
    void runScript(KVBlockBase *, const QList<KVBlockBase *> &) override { start(); }
    // Called from another thread than the one looping in run, hence the atomic flag.
    void requestStop() override { m_stop = 1; }

protected:
    // Looks at the flag about every 5 milliseconds, so a stop request ends the thread promptly
    // without a busy loop.
    void run() override
    {
        while (!m_stop)
            msleep(5);
    }

private:
    QAtomicInt m_stop;
};
} // namespace

class TestDeviceCommands : public QObject
{
    Q_OBJECT
private:
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;
    // Lives as long as the test object, while init resets its contents for each row. The services
    // keep pointing at the same address.
    FakeDevice fake;
    ModalDriver *driver = nullptr;

    // Replaces the window with one for the given controller type. The old window goes first, so
    // that two never exist together and it does not see the new type. Type and auto-link are set
    // before the new one is built, because whether it has a play button and listens to port
    // signals depends on them.
    void makeWindow(int type, bool autoLink = false)
    {
        window.reset();
        CommonHelper::instance()->type = type;
        Setting::instance()->autoLinkSerial = autoLink;
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        window->setQuestions(&user);
    }
    // The result is null for a type without a play button, such as 4, so tests that use it first
    // make a window for a type that has one.
    QPushButton *playButton() const { return qobject_cast<QPushButton *>(window->playButtonWidget()); }

private slots:
    // Runs once, before the first window. Test mode comes ahead of the configuration, so standard
    // paths asked for from there on are Qt's test directories.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        startBlockModel();
        // The listener must not report the machine's real ports.
        USBListener::setPortLister([] { return QStringList(); });
    }

    // Runs before each data row. The fake is reset and installed before the window is built, so
    // that whatever the window asks during construction already goes to it. The driver is armed
    // early too, since a dialog nobody answers would block the test.
    void init()
    {
        fake = FakeDevice();
        fake.install();
        driver = new ModalDriver;
        driver->arm();
        makeWindow(4);
    }

    // The window is destroyed first, while the fake still answers its calls. Only then are the
    // services installed anew and the shared settings and controller type put back for the next
    // test.
    void cleanup()
    {
        window.reset();
        delete driver;
        driver = nullptr;
        device::LinkServices::install();
        Setting::instance()->commTcp = false;
        Setting::instance()->autoLinkSerial = false;
        CommonHelper::instance()->type = 4;
    }

    // A misplaced block refuses the download with its own box; only the first failing check
    // speaks.
    void downloadRefusedWhenChecksFail_data()
    {
        // Each row says which misplaced blocks to put on the canvas and the one text expected. In
        // the row with both, the parameter box must win.
        QTest::addColumn<bool>("param");
        QTest::addColumn<bool>("brk");
        QTest::addColumn<QString>("text");
        const QString paramText = QString::fromUtf8("参数引用异常,请重新编辑或删除异常模块");
        QTest::newRow("parameter outside its definition") << true << false << paramText;
        QTest::newRow("break outside a loop")
            << false << true << QString::fromUtf8("循环中断模块 引用异常,请重新编辑或删除异常模块");
        QTest::newRow("both: only the parameter box") << true << true << paramText;
    }
    void downloadRefusedWhenChecksFail()
    {
        QFETCH(bool, param);
        QFETCH(bool, brk);
        QFETCH(QString, text);
        if (param) {
            // Made directly and placed loose on the canvas, so the parameter belongs to no
            // function definition.
            KVBlockBase *p = KVBlock::create("n", "r", QColor(Qt::blue), kOpGetParam, {});
            window->canvas()->addToCanvas(p);
            p->setPos(500, 300);
        }
        if (brk) {
            // The block is looked up by its number and placed on its own, outside every loop.
            KVBlockBase *b = makeBlock(OpcodeMap::nameOf(304));
            QVERIFY(b);
            window->canvas()->addToCanvas(b);
            b->setPos(500, 500);
        }
        window->OnDownload(QStringLiteral("RizI"));
        // The driver has already closed the box when OnDownload returns. Comparing the whole list
        // shows that no second box followed.
        QCOMPARE(driver->boxTexts, QStringList{text});
        QVERIFY(fake.downloads.isEmpty());
    }

    void downloadHandsProgramToTheBuild_data()
    {
        // In the second row the hats are tasks 2 and 5 and the expected number is 5, so it is the
        // highest task number that is passed on and not the count of hats, which would be 2.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("hats");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("withImage");
        QTest::newRow("type 4, no tasks") << 4 << "RizI" << QStringList() << 0 << false;
        QTest::newRow("type 16, tasks 2 and 5") << 16 << "ab12" << QStringList{"sub_task_2", "sub_task_5"} << 5 << false;
        QTest::newRow("type 20 carries the action image") << 20 << "Robot1" << QStringList() << 0 << true;
    }
    void downloadHandsProgramToTheBuild()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QStringList, hats);
        QFETCH(int, tasks);
        QFETCH(bool, withImage);
        // The window made by init is for type 4, so it is replaced by one for the type of this row
        // before the hats are added.
        makeWindow(type);
        for (const QString &op : hats) {
            KVBlockBase *hat = makeBlock(op);
            QVERIFY2(hat, qPrintable(op));
            window->canvas()->addToCanvas(hat);
        }
        window->OnDownload(name);
        QVERIFY(driver->boxTexts.isEmpty());
        QCOMPARE(fake.downloads.size(), 1);
        const Download d = fake.downloads.first();
        QCOMPARE(d.name, name);
        QVERIFY(d.code.startsWith(QStringLiteral("#include \"korvanite.h\"\n")));
        QVERIFY(d.code.contains(QStringLiteral("main")));
        QCOMPARE(d.tasks, tasks);
        // Checked in both directions: the image must be there for type 20 and must be absent for
        // the others.
        QCOMPARE(!d.actionImage.isEmpty(), withImage);
    }

    // The name reaches file names and the controller: one outside the program-name rule is
    // refused.
    void downloadRefusesBadProgramName_data()
    {
        // Seven characters are refused here, while the six of Robot1 are accepted in the test
        // above.
        QTest::addColumn<QString>("name");
        QTest::newRow("too long") << "abcdefg";
        QTest::newRow("path") << "../x";
        QTest::newRow("space") << "a b";
    }
    // One box and no download: the name is judged before the build is given anything.
    void downloadRefusesBadProgramName()
    {
        QFETCH(QString, name);
        window->OnDownload(name);
        QVERIFY(fake.downloads.isEmpty());
        QCOMPARE(driver->boxTexts.size(), 1);
    }

    // A controller type that runs its actions from the action image gets no program without
    // one: with no image source, or a source that has no image, the download stops with the
    // reason and nothing reaches the build. Types without the image do not need a source.
    void downloadWithoutActionImage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("emptySource");
        QTest::addColumn<bool>("refused");
        QTest::newRow("type 20, no source installed") << 20 << false << true;
        QTest::newRow("type 20, source without an image") << 20 << true << true;
        QTest::newRow("type 16 needs no source") << 16 << false << false;
    }
    // Swaps the global image source for none or for an empty one, downloads, and puts the window's
    // own source back before a check can end the test.
    void downloadWithoutActionImage()
    {
        QFETCH(int, type);
        QFETCH(bool, emptySource);
        QFETCH(bool, refused);
        makeWindow(type);
        // A source that exists but has nothing to give, as distinct from having no source at all.
        // Both must be refused for type 20.
        struct EmptySource : device::ActionImageSource {
            QByteArray buildActionImage() override { return QByteArray(); }
            QStringList actionImageReport() const override { return QStringList(); }
        } empty;
        device::ActionImageSource *windowSource = device::actionImageSource();
        // Confirms that a source was installed, so that putting it back below restores a real one.
        QVERIFY(windowSource);
        device::installActionImageSource(emptySource ? &empty : nullptr);
        window->OnDownload(QStringLiteral("Robot1"));
        // This must come before the checks, since a failing check returns from the function at
        // once and would leave the global pointing at a local object that is gone.
        device::installActionImageSource(windowSource);

        if (refused) {
            const QString text = QString::fromUtf8("无法生成动作数据：没有可用的动作编辑器，程序未下载。");
            // The text is compared with the table as well as with the box, so a failure shows
            // whether the table or the window is at fault.
            QCOMPARE(TRText::instance()->text(QStringLiteral("k_action_image_missing")), text);
            QCOMPARE(driver->boxTexts, QStringList{text});
            QVERIFY(fake.downloads.isEmpty());
        } else {
            QVERIFY(driver->boxTexts.isEmpty());
            QCOMPARE(fake.downloads.size(), 1);
            // Null and not merely empty: no image was ever assigned for a type that does not use
            // one.
            QVERIFY(fake.downloads.first().actionImage.isNull());
        }
    }

    // Starts a program that does not end by itself, downloads, and checks that the run was
    // stopped, the play button released and the program still handed to the build.
    void downloadStopsRunningProgram()
    {
        makeWindow(16);
        // While this object lives, runs use the idle interpreter, so the program is certain to be
        // still running when the download begins.
        InterpreterSwap<IdleInterpreter> idle;
        KVBlockBase *hat = makeBlock(OpcodeMap::nameOf(1303));
        QVERIFY(hat);
        window->canvas()->addToCanvas(hat);
        window->canvas()->runScripts();
        QVERIFY(!window->canvas()->runner()->threads.isEmpty());
        QVERIFY(playButton()->isChecked());

        // Both observers write to one list, which therefore shows the order as well as the
        // content: the button is released first, then the information view is hidden.
        QStringList posted;
        auto *bus = notification::NotificationCenter::instance();
        notification::Observer *hide = bus->addObserver(sServeInfoViewHideEventId, [&](const notification::Event &) {
            posted << QStringLiteral("hide");
        });
        notification::Observer *state = bus->addObserver(sPlayButtonStateEventId, [&](const notification::Event &e) {
            posted << QStringLiteral("checked=%1").arg(e.params.value("checked").toBool());
        });
        window->OnDownload(QStringLiteral("RizI"));
        // The observers refer to local variables, so they are removed before the checks, where a
        // failure would leave the function early.
        hide->remove();
        state->remove();

        QVERIFY(window->canvas()->runner()->threads.isEmpty());
        QVERIFY(!playButton()->isChecked());
        QCOMPARE(posted, (QStringList{"checked=0", "hide"}));
        QCOMPARE(fake.downloads.size(), 1);
    }

    void playButtonFollowsTheBus_data()
    {
        QTest::addColumn<bool>("initial");
        QTest::addColumn<bool>("checked");
        QTest::newRow("check") << false << true;
        QTest::newRow("uncheck") << true << false;
    }
    // Starts the button in the opposite state, so the check can only pass if the event changed it.
    // The comparison follows the post directly, which means the button has to be updated before
    // post returns.
    void playButtonFollowsTheBus()
    {
        QFETCH(bool, initial);
        QFETCH(bool, checked);
        makeWindow(16);
        playButton()->setChecked(initial);
        notification::Event event(sPlayButtonStateEventId);
        event.params.insert(QStringLiteral("checked"), checked);
        notification::NotificationCenter::instance()->post(event);
        QCOMPARE(playButton()->isChecked(), checked);
    }

    // The play button follows the run both ways: a run that ended leaves Play to start it again.
    void runStatusSetsThePlayButton()
    {
        // Calls the slot directly with both states, without starting a real program.
        makeWindow(16);
        window->onRunStatusChanged(true);
        QVERIFY(playButton()->isChecked());
        window->onRunStatusChanged(false);
        QVERIFY(!playButton()->isChecked());
        // Without a play button nothing happens.
        makeWindow(4);
        window->onRunStatusChanged(true);
    }

    void portSignalsOnlyForSerialTypesWithAutoLink_data()
    {
        // Only types 16 and 19 with auto-link switched on expect a reaction. The other rows vary
        // one condition at a time.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("autoLink");
        QTest::addColumn<bool>("connected");
        QTest::newRow("16, auto-link") << 16 << true << true;
        QTest::newRow("19, auto-link") << 19 << true << true;
        QTest::newRow("16, no auto-link") << 16 << false << false;
        QTest::newRow("4, auto-link") << 4 << true << false;
        QTest::newRow("20, auto-link") << 20 << true << false;
    }
    // Emits the listener's own signals, so it is the connection between listener and window that
    // is tested. The slots themselves are covered by portAddedAndRemoved.
    void portSignalsOnlyForSerialTypesWithAutoLink()
    {
        QFETCH(int, type);
        QFETCH(bool, autoLink);
        QFETCH(bool, connected);
        makeWindow(type, autoLink);
        fake.ports = QStringList{"ttyFAKE0"};
        emit USBListener::instance()->added(QStringLiteral("ttyFAKE0"));
        QCOMPARE(fake.opens.size(), connected ? 1 : 0);
        if (connected) {
            QCOMPARE(fake.opens.first().name, QStringLiteral("ttyFAKE0"));
            QCOMPARE(fake.opens.first().baud, 380400);
            QCOMPARE(fake.opens.first().timeout, 500);
        }
        // In rows without a connection nothing was opened, so the open port is set by hand.
        // Otherwise a missing close could just mean there was nothing to close.
        fake.open = true;
        fake.openedName = QStringLiteral("ttyFAKE0");
        emit USBListener::instance()->removed(QStringLiteral("ttyFAKE0"));
        QCOMPARE(fake.closes, connected ? 1 : 0);
    }

    void portAddedAndRemoved_data()
    {
        // An empty name in added or removed means that this step is left out of the row.
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("closes");
        QTest::newRow("added while a port is open") << true << "ttyB" << "" << 0 << 0;
        QTest::newRow("added, not listed") << false << "ttyZ" << "" << 0 << 0;
        QTest::newRow("added while none is open") << false << "ttyB" << "" << 1 << 0;
        QTest::newRow("removed the open port") << true << "" << "ttyA" << 0 << 1;
        QTest::newRow("removed another port") << true << "" << "ttyB" << 0 << 0;
        QTest::newRow("removed while none is open") << false << "" << "ttyA" << 0 << 0;
    }
    // Calls the slots directly on the type 4 window, so the rules hold without regard to type or
    // auto-link. A new port is opened only if none is open and the service lists it, and a removed
    // port causes a close only if it is the open one.
    void portAddedAndRemoved()
    {
        QFETCH(bool, open);
        QFETCH(QString, added);
        QFETCH(QString, removed);
        QFETCH(int, opens);
        QFETCH(int, closes);
        fake.ports = QStringList{"ttyA", "ttyB"};
        fake.open = open;
        fake.openedName = open ? QStringLiteral("ttyA") : QString();
        if (!added.isEmpty())
            window->onPortAdded(added);
        if (!removed.isEmpty())
            window->onPortRemoved(removed);
        QCOMPARE(fake.opens.size(), opens);
        QCOMPARE(fake.closes, closes);
    }

    void chooser_data()
    {
        // The column opened holds the name that was tried, so it is filled in even where the
        // attempt fails and the result is false.
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("builtIn");
        QTest::addColumn<bool>("tips");
        QTest::addColumn<int>("choose");
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("chooserShown");
        QTest::addColumn<QString>("toast");
        // Deliberately not sorted: the chooser must keep the order of the service, so index 1 is
        // ttyA.
        const QStringList three{"ttyC", "ttyA", "ttyB"};
        const QStringList none;
        const QString insert = QString::fromUtf8("提示|请插入设备");
        QTest::newRow("no port, tips") << QStringList() << none << true << -1 << true << false << "" << false << insert;
        QTest::newRow("no port, no tips") << QStringList() << none << false << -1 << true << false << "" << false << "";
        QTest::newRow("one USB port opens without chooser")
            << QStringList{"ttyA"} << none << true << -1 << true << true << "ttyA" << false << "";
        QTest::newRow("one USB port, open fails")
            << QStringList{"ttyA"} << none << true << -1 << false << false << "ttyA" << false
            << QString::fromUtf8("提示|打开串口失败 (ttyA)");
        QTest::newRow("one USB port, open fails, no tips")
            << QStringList{"ttyA"} << none << false << -1 << false << false << "ttyA" << false << "";
        // A built-in port is never taken for the user, not even when it is the only one.
        QTest::newRow("only a built-in port, cancelled")
            << QStringList{"ttyS0"} << QStringList{"ttyS0"} << true << -1 << true << false << "" << true << "";
        QTest::newRow("only a built-in port, chosen")
            << QStringList{"ttyS0"} << QStringList{"ttyS0"} << true << 0 << true << true << "ttyS0" << true << "";
        QTest::newRow("one USB port among built-in ones opens without chooser")
            << QStringList{"ttyS0", "ttyUSB0", "ttyS1"} << QStringList{"ttyS0", "ttyS1"} << true << -1 << true << true
            << "ttyUSB0" << false << "";
        QTest::newRow("several USB ports, second chosen") << three << none << true << 1 << true << true << "ttyA" << true << "";
        QTest::newRow("several USB ports, cancelled") << three << none << true << -1 << true << false << "" << true << "";
    }
    // Starts with another port open and runs the whole selection. The driver answers the chooser
    // if it comes up, and the toast is compared with the one present before.
    void chooser()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, builtIn);
        QFETCH(bool, tips);
        QFETCH(int, choose);
        QFETCH(bool, openSucceeds);
        QFETCH(bool, result);
        QFETCH(QString, opened);
        QFETCH(bool, chooserShown);
        QFETCH(QString, toast);
        fake.ports = ports;
        fake.builtIn = builtIn;
        fake.open = true;  // a port left open before is closed first, whatever follows
        fake.openedName = QStringLiteral("ttyOld");
        fake.openSucceeds = openSucceeds;
        driver->choose = choose;
        NotificationWidget *before = NotificationWidget::current();

        QCOMPARE(PortOpenDailog::openSerialPort(tips), result);
        // The one close is that of the old port, so it happens even when the list is empty, the
        // user cancels or the new port fails to open.
        QCOMPARE(fake.closes, 1);
        QCOMPARE(fake.open, result);
        QCOMPARE(fake.opens.isEmpty() ? QString() : fake.opens.first().name, opened);
        QCOMPARE(driver->chooserShown, chooserShown ? 1 : 0);
        if (chooserShown)
            QCOMPARE(driver->chooserItems, ports);
        QCOMPARE(toastText(before), toast);
    }

    // The dialog is only constructed and never shown, so the driver does not meet it.
    void chooserLooks()
    {
        PortOpenDailog dialog;
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("选择串口"));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(dialog.findChild<QPushButton *>("PortOpenDailog_ok")->text(), QString::fromUtf8("确定"));
        QCOMPARE(dialog.findChild<QPushButton *>("PortOpenDailog_cancel")->text(), QString::fromUtf8("取消"));
    }

    // Each port says what it is: its description and USB ids, or that it is no USB device.
    void chooserSaysWhatEachPortIs_data()
    {
        // The description comes first in the label, the manufacturer stands in when it is empty,
        // and with neither only the ids remain. A port without USB gets the fixed remark only if
        // it has no description.
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("label");
        QTest::newRow("USB, described") << "CP2102 USB to UART Bridge Controller" << "Silicon Labs" << true
                                        << QString::fromUtf8("ttyX — CP2102 USB to UART Bridge Controller (USB 10c4:ea60)");
        QTest::newRow("USB, only the maker") << "" << "Silicon Labs" << true
                                             << QString::fromUtf8("ttyX — Silicon Labs (USB 10c4:ea60)");
        QTest::newRow("USB, nothing but ids") << "" << "" << true << QString::fromUtf8("ttyX — USB 10c4:ea60");
        QTest::newRow("built-in, described") << "Communications Port" << "" << false
                                             << QString::fromUtf8("ttyX — Communications Port");
        QTest::newRow("built-in, nothing known") << "" << "" << false << QString::fromUtf8("ttyX — 不是USB设备");
    }
    // The ids are 0x10c4 and 0xea60, and the expected label shows them as lower-case hexadecimal,
    // 10c4:ea60. They are set to 0 for the ports that are not USB.
    void chooserSaysWhatEachPortIs()
    {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(bool, usb);
        QFETCH(QString, label);
        SerialPortDetails port = SerialPortDetails::named(QStringLiteral("ttyX"));
        port.description = description;
        port.manufacturer = manufacturer;
        port.usb = usb;
        port.vendorId = usb ? 0x10c4 : 0;
        port.productId = usb ? 0xea60 : 0;
        QCOMPARE(PortOpenDailog::portLabel(port), label);
    }

    void openPortByName_data()
    {
        // A name that is not listed fails silently and without an attempt. A toast appears only
        // when the port was there but would not open.
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no ports") << QStringList() << true << false << 0 << "";
        QTest::newRow("not listed") << QStringList{"ttyB"} << true << false << 0 << "";
        QTest::newRow("listed") << QStringList{"ttyB", "ttyA"} << true << true << 1 << "";
        QTest::newRow("listed, open fails")
            << QStringList{"ttyA"} << false << false << 1 << QString::fromUtf8("提示|打开串口失败 (ttyA)");
    }
    void openPortByName()
    {
        QFETCH(QStringList, ports);
        QFETCH(bool, openSucceeds);
        QFETCH(bool, result);
        QFETCH(int, opens);
        QFETCH(QString, toast);
        fake.ports = ports;
        fake.openSucceeds = openSucceeds;
        NotificationWidget *before = NotificationWidget::current();
        QCOMPARE(PortOpenDailog::openPortByName(QStringLiteral("ttyA")), result);
        QCOMPARE(fake.opens.size(), opens);
        // Unlike openSerialPort, this way of opening does not close anything first.
        QCOMPARE(fake.closes, 0);
        QCOMPARE(toastText(before), toast);
    }

    // A failed connect leaves the run button unchecked and the toolbar disconnected; with a
    // port open the button closes it.
    void serialPortButton()
    {
        // Type 16 has both buttons, so the first half can check that each of them is released when
        // there is no port to connect to.
        makeWindow(16);
        playButton()->setChecked(true);
        window->toolBar()->serialPortButton->setChecked(true);
        window->onSerialPort(true);
        QVERIFY(!playButton()->isChecked());
        QVERIFY(!window->toolBar()->serialPortButton->isChecked());

        fake.ports = QStringList{"ttyA"};
        // The content does not matter, since a reply that is not empty counts as an answer.
        fake.probeReply = QByteArray("qz");
        window->onSerialPort(true);
        QVERIFY(fake.open);
        QVERIFY(fake.isChannelAnswered());
        // Connecting may itself close a port beforehand, so the count is noted here and only the
        // one further close is checked.
        const int closes = fake.closes;
        window->onSerialPort(false);
        QVERIFY(!fake.open);
        QCOMPARE(fake.closes, closes + 1);
    }

    // The same failure on a window that has no play button: it must still release the port button
    // and not reach for the missing one.
    void failedConnectWithoutPlayButton()
    {
        makeWindow(4);
        window->toolBar()->serialPortButton->setChecked(true);
        window->onSerialPort(true);
        QVERIFY(!window->toolBar()->serialPortButton->isChecked());
    }

    void serialPlay_data()
    {
        // The baud rate tells which way was taken: 115200 is the rate of the port already open and
        // is kept on reopening, 380400 is used for a newly chosen port, and 0 means nothing was
        // opened.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("wasOpen");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("probed");
        QTest::addColumn<QString>("toast");
        const QString busy = QString::fromUtf8("提示|控制器正在运行用户程序,请先复位控制器,或关机状态");
        QTest::newRow("16, open port reopened, no reply")
            << 16 << true << QStringList{"ttyA"} << QByteArray() << false << 115200 << true << busy;
        QTest::newRow("19, open port reopened, reply")
            << 19 << true << QStringList{"ttyA"} << QByteArray("x") << true << 115200 << true << "";
        QTest::newRow("16, open port vanished, other port chosen")
            << 16 << true << QStringList{"ttyB"} << QByteArray("x") << true << 380400 << true << "";
        QTest::newRow("16, nothing to open")
            << 16 << false << QStringList() << QByteArray("x") << false << 0 << false
            << QString::fromUtf8("提示|请插入设备");
    }
    // Sets up the port state, presses Play and checks how far it got. The button stays checked
    // only if the port opened and the controller replied to the probe.
    void serialPlay()
    {
        QFETCH(int, type);
        QFETCH(bool, wasOpen);
        QFETCH(QStringList, ports);
        QFETCH(QByteArray, reply);
        QFETCH(bool, checked);
        QFETCH(int, baud);
        QFETCH(bool, probed);
        QFETCH(QString, toast);
        makeWindow(type);
        fake.ports = ports;
        fake.open = wasOpen;
        fake.openedName = wasOpen ? QStringLiteral("ttyA") : QString();
        fake.openedBaud = wasOpen ? 115200 : 0;
        fake.probeReply = reply;
        NotificationWidget *before = NotificationWidget::current();
        playButton()->setChecked(true);
        window->OnPlay(true);
        QCOMPARE(playButton()->isChecked(), checked);
        // The last attempt is looked at, as it is the one that decides the connection.
        QCOMPARE(fake.opens.isEmpty() ? 0 : fake.opens.last().baud, baud);
        // Exactly one probe, sent for the type of the window, or none if no port could be opened.
        QCOMPARE(fake.probes, probed ? QList<int>{type} : QList<int>());
        QCOMPARE(toastText(before), toast);
    }

    // The port is still listed but refuses to open again. Play must stop there, without probing a
    // controller over a closed port.
    void reopenFailureUnchecksPlay()
    {
        makeWindow(16);
        fake.ports = QStringList{"ttyA"};
        fake.open = true;
        fake.openedName = QStringLiteral("ttyA");
        fake.openSucceeds = false;
        playButton()->setChecked(true);
        window->OnPlay(true);
        QVERIFY(!playButton()->isChecked());
        QVERIFY(fake.probes.isEmpty());
    }

    void bluetoothPlay_data()
    {
        // With Bluetooth off the user only gets a toast. With it on but no device connected, the
        // device dialog opens and no toast appears.
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("toast");
        QTest::newRow("off") << false << false << false << QString::fromUtf8("提示|请打开蓝牙");
        QTest::newRow("on, no device") << true << false << true << "";
    }
    // Neither row has a connected device, so the play button must come back unchecked in both.
    void bluetoothPlay()
    {
        QFETCH(bool, on);
        QFETCH(bool, connected);
        QFETCH(bool, dialog);
        QFETCH(QString, toast);
        makeWindow(20);
        fake.bluetoothOn = on;
        fake.bluetoothConnected = connected;
        NotificationWidget *before = NotificationWidget::current();
        playButton()->setChecked(true);
        window->OnPlay(true);
        QVERIFY(!playButton()->isChecked());
        QCOMPARE(fake.bluetoothDialogs, dialog ? 1 : 0);
        QCOMPARE(toastText(before), toast);
    }

    void upgradeReport_data()
    {
        // An empty model marks a device type the window does not know.
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("model");
        QTest::newRow("01") << "01" << "TN7757";
        QTest::newRow("02") << "02" << "TN7753";
        QTest::newRow("03") << "03" << "TN7758";
        QTest::newRow("04") << "04" << "ZL7757";
        QTest::newRow("05 unknown") << "05" << "";
    }
    // A known device type starts one upgrade, with 2 as the type and the model from the row. An
    // unknown one must leave both the upgrade service and the toast untouched.
    void upgradeReport()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, model);
        NotificationWidget *before = NotificationWidget::current();
        window->onServiceOTAStateChanged(deviceType);
        if (model.isEmpty()) {
            QVERIFY(fake.upgrades.isEmpty());
            QCOMPARE(toastText(before), QString());
        } else {
            QCOMPARE(fake.upgrades, (QList<QPair<int, QString>>{{2, model}}));
            // The toast has an empty title, so the text begins with the separator that toastText
            // puts in.
            QCOMPARE(toastText(before), QString::fromUtf8("|控制器处于升级状态,需要进行固件升级"));
        }
    }

    // The serial port lives on the helper's worker thread: once shut-down has released the
    // helper, destroying the window must not reach the port.
    void shutDownOrder_data()
    {
        // Expected closes: none if the helper is already gone when the window is destroyed, and
        // exactly one in each other order, so that closing the window and destroying it later do
        // not add up to two.
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("closes");
        QTest::newRow("helper released, then window destroyed") << "releaseFirst" << 0;
        QTest::newRow("window destroyed while the helper lives") << "destroy" << 1;
        QTest::newRow("window closed, then helper released and window destroyed") << "close" << 1;
        QTest::newRow("event loop ended, then helper released") << "quit" << 1;
    }
    // Begins with an open port and goes through one order of shut-down. After each release the
    // counter of service calls is set to 0, so that whatever the window's destructor still asks of
    // the port would show.
    void shutDownOrder()
    {
        QFETCH(QString, order);
        QFETCH(int, closes);
        makeWindow(16);
        fake.open = true;
        fake.openedName = QStringLiteral("ttyA");
        if (order == "releaseFirst") {
            CommonHelper::release();
            fake.serviceCalls = 0;
            window.reset();
            QCOMPARE(fake.serviceCalls, 0);
        } else if (order == "destroy") {
            window.reset();
        } else {
            if (order == "close")
                QVERIFY(window->close());
            else
                QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
            // The port has to be closed at this point, while the helper still exists, and not
            // later by the destructor.
            QCOMPARE(fake.closes, 1);
            CommonHelper::release();
            fake.serviceCalls = 0;
            window.reset();
            QCOMPARE(fake.serviceCalls, 0);
        }
        QCOMPARE(fake.closes, closes);
        // Some rows have released the helper, while initTestCase runs only once, so the block mode
        // is set again here for whatever follows. The type is put back by cleanup.
        CommonHelper::instance()->blockMode = 1;
    }
};

// The application object comes first because the tests create widgets, timers and modal dialogs,
// and it outlives the test object declared after it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestDeviceCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_devicecommands.moc"
