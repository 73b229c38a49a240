// The main window's serial-port button, port chooser and play button through the program's
// own wiring: the real serial port worker on pty pairs with the robot peer at the far end,
// and the TCP channel (the tcp setting) to the robot peer on loopback or to a listener that
// never answers.
// With KT_KEEP_TEST_PICTURES set the chooser pictures stay in /tmp/device-shots/.
#include "PtyPair.h"
#include "RobotPeer.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Language.h"
#include "common/Setting.h"
#include "app/core/TRText.h"
#include "common/USBListener.h"
#include "app/window/MainWindow.h"
#include "panels/ToolsDialog.h"
#include "app/window/PortOpenDailog.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlockBase.h"
#include "liverun/bleCommThread.h"
#include "workspace/ScriptsPane.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"
#include "common/widgets/NotificationWidget.h"
#include "tests/window/ScriptedQuestions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {
// Answers the modal dialogs of the device commands as they come.
class ModalDriver : public QObject
{
public:
    QStringList chooserItems;  // the port names
    QStringList chooserLabels; // what the user reads for each
    int choosers = 0;
    QString chooserShot; // where to save a picture of the chooser
    QString choose;      // the port to choose; empty cancels
    QString tcpHost;     // the host typed into the address prompt; empty cancels
    QStringList prompts; // title and label of each address prompt
    QStringList boxes;

    ModalDriver() { arm(); }

private:
    void arm() { QTimer::singleShot(10, this, [this] { poll(); }); }
    // The chooser with its list opened under it, as the user sees it when picking.
    void savePicture(PortOpenDailog *chooser)
    {
        const QPixmap dialog = chooser->grab();
        chooser->portBox()->showPopup();
        QApplication::processEvents();
        QWidget *popup = chooser->portBox()->view()->window();
        const QPixmap list = popup->grab();
        chooser->portBox()->hidePopup();
        QPixmap picture(qMax(dialog.width(), list.width()), dialog.height() + list.height());
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, dialog);
        painter.drawPixmap(chooser->portBox()->x(), dialog.height(), list);
        painter.end();
        picture.save(chooserShot);
    }
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *chooser = qobject_cast<PortOpenDailog *>(modal)) {
            ++choosers;
            chooserItems.clear();
            chooserLabels.clear();
            for (int i = 0; i < chooser->portBox()->count(); ++i) {
                chooserItems << chooser->portBox()->itemData(i).toString();
                chooserLabels << chooser->portBox()->itemText(i);
            }
            if (!chooserShot.isEmpty())
                savePicture(chooser);
            // The whole text of every port is in sight, not cut at the box's edge.
            const QFontMetrics metrics(chooser->portBox()->font());
            for (const QString &label : chooserLabels)
                if (metrics.horizontalAdvance(label) > chooser->portBox()->width())
                    boxes << QStringLiteral("cut in the chooser: ") + label;
            const int index = chooserItems.indexOf(choose);
            const char *button = "PortOpenDailog_cancel";
            if (index >= 0) {
                chooser->portBox()->setCurrentIndex(index);
                button = "PortOpenDailog_ok";
            }
            QTest::mouseClick(chooser->findChild<QPushButton *>(button), Qt::LeftButton);
        } else if (auto *prompt = qobject_cast<QInputDialog *>(modal)) {
            prompts << prompt->windowTitle() + QLatin1Char('|') + prompt->labelText();
            if (tcpHost.isEmpty()) {
                prompt->reject();
            } else {
                prompt->setTextValue(tcpHost);
                prompt->accept();
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
        arm();
    }
};

QString toastNow(NotificationWidget *before)
{
    NotificationWidget *now = NotificationWidget::current();
    if (!now || now == before)
        return QString();
    return now->titleLabel()->text() + QLatin1Char('|') + now->noticeLabel()->text();
}
} // namespace

class TestDeviceLink : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PtyPair> first, second;
    std::unique_ptr<RobotPeer> robot;
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir temp;
    QString shots;

    void makeWindow(int type)
    {
        window.reset();
        CommonHelper::instance()->type = type;
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        window->setQuestions(&user);
    }
    QPushButton *playButton() const { return qobject_cast<QPushButton *>(window->playButtonWidget()); }
    QPushButton *portButton() const { return window->toolBar()->serialPortButton; }
    void useTcp()
    {
        Setting::instance()->parse({QStringLiteral("korvanite-tessera"), QStringLiteral("--tcp"), QStringLiteral("1")});
        QVERIFY(Setting::instance()->commTcp);
    }
    // A main hat over one block that leaves a mark once it has run.
    void putMarkingScript(const QString &mark)
    {
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *top = BlockJson::fromText(
            QStringLiteral(R"([["main","m"],["setVar:to:","s","%1","1"]])").arg(mark));
        QVERIFY(top);
        canvas->addToCanvas(top);
        canvas->refreshScripts();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        TRText::instance()->init();
        startBlockModel();
        USBListener::setPortLister([] { return QStringList(); });

        if (qEnvironmentVariableIsSet("KT_KEEP_TEST_PICTURES")) {
            shots = QStringLiteral("/tmp/device-shots");
            QVERIFY(QDir().mkpath(shots));
        } else {
            QVERIFY(temp.isValid());
            shots = temp.path();
        }

        first.reset(new PtyPair);
        second.reset(new PtyPair);
        QVERIFY2(first->isReady() && second->isReady(), qPrintable(first->error() + second->error()));
        robot.reset(new RobotPeer);
        QVERIFY(robot->openPty(first->endB()));
        // Pseudo-terminals are not listed by the system: the program's list gets the two ends.
        SerialPort::setPortLister([this] { return QStringList{first->endA(), second->endA()}; });
    }

    void cleanupTestCase()
    {
        window.reset();
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
        SerialPort::setPortLister(nullptr);
    }

    void cleanup()
    {
        window.reset();
        SerialPort::instance()->closePort();
        Setting::instance()->commTcp = false;
        robot->setRule(0x65, PeerRule());
        robot->clear();
    }

    void chooserListsBothPorts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Chinese") << int(Language::ChineseSimplified) << "port_chooser_zh.png";
        QTest::newRow("English") << int(Language::English) << "port_chooser_en.png";
    }
    // The serial-port button opens the chooser over both ports, opens the chosen one at
    // 380400 baud, and the toolbar shows it connected; a second click closes it.
    void chooserListsBothPorts()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        Language::instance()->loadTranslator(Language::Id(language));
        makeWindow(16);
        ModalDriver driver;
        driver.chooserShot = QDir(shots).filePath(picture);
        driver.choose = first->endA();

        QTest::mouseClick(portButton(), Qt::LeftButton);
        QCOMPARE(driver.chooserItems, (QStringList{first->endA(), second->endA()}));
        // A pty has no USB ids: the chooser says so in the interface language.
        const QString noUsb = language == int(Language::English) ? QStringLiteral("not a USB device")
                                                                  : QString::fromUtf8("不是USB设备");
        QCOMPARE(driver.chooserLabels, (QStringList{first->endA() + QString::fromUtf8(" — ") + noUsb,
                                                    second->endA() + QString::fromUtf8(" — ") + noUsb}));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        QVERIFY(SerialPort::instance()->isOpen());
        QCOMPARE(SerialPort::s_portName, first->endA());
        QCOMPARE(SerialPort::s_baudRate, 380400);
        QTRY_VERIFY(portButton()->isChecked());
        QVERIFY(portButton()->toolTip().endsWith(first->endA()));

        const QImage shot(driver.chooserShot);
        QVERIFY(shot.width() >= 200);
        QVERIFY(shot.height() > 120);

        QTest::mouseClick(portButton(), Qt::LeftButton);
        QVERIFY(!SerialPort::instance()->isOpen());
        QTRY_VERIFY(!portButton()->isChecked());
        Language::instance()->loadTranslator(Language::ChineseSimplified);
    }

    void chooserCancelled()
    {
        makeWindow(16);
        ModalDriver driver;
        QTest::mouseClick(portButton(), Qt::LeftButton);
        QCOMPARE(driver.chooserItems.size(), 2);
        QVERIFY(!SerialPort::instance()->isOpen());
        QVERIFY(!portButton()->isChecked());
    }

    // One port alone is opened without asking only when it is a USB serial device, as every
    // controller is: a pty listed by its name (no USB ids, as the built-in ttyS0) goes to the
    // chooser, and turning that down leaves the port shut, the link and Play off and the robot
    // unasked; the same pty listed as the USB device it stands for opens at once.
    void lonePortIsOpenedOnlyWhenItIsUsb_data()
    {
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("usb");
        QTest::newRow("port button, no USB ids") << false << false;
        QTest::newRow("play, no USB ids") << true << false;
        QTest::newRow("port button, USB device") << false << true;
        QTest::newRow("play, USB device") << true << true;
    }
    void lonePortIsOpenedOnlyWhenItIsUsb()
    {
        QFETCH(bool, play);
        QFETCH(bool, usb);
        const QString end = first->endA();
        if (usb)
            SerialPort::setPortLister([end] { return QList<SerialPortDetails>{PtyPair::asUsbDevice(end)}; });
        else
            SerialPort::setPortLister([end] { return QStringList{end}; });
        makeWindow(16);
        ModalDriver driver;
        QTest::mouseClick(play ? playButton() : portButton(), Qt::LeftButton);

        QCOMPARE(driver.choosers, usb ? 0 : 1);
        QCOMPARE(SerialPort::instance()->isOpen(), usb);
        QTRY_COMPARE(portButton()->isChecked(), usb);
        if (usb) {
            // The port opened is asked once; the robot's answer shows the link and lets Play run.
            QVERIFY(robot->waitForFrames(1));
            QCOMPARE(robot->frames().size(), 1);
            QCOMPARE(playButton()->isChecked(), play);
        } else {
            QVERIFY(!playButton()->isChecked());
            QTest::qWait(100);
            QCOMPARE(robot->frames().size(), 0);
        }
        SerialPort::setPortLister([this] { return QStringList{first->endA(), second->endA()}; });
    }

    // Play probes the controller over the real port: the robot's answer starts the run, its
    // silence unchecks the button with the busy notice.
    void playProbesOverThePort_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("robot answers") << true;
        QTest::newRow("robot silent") << false;
    }
    void playProbesOverThePort()
    {
        QFETCH(bool, answers);
        makeWindow(16);
        ModalDriver driver;
        driver.choose = first->endA();
        PeerRule rule;
        rule.kind = answers ? PeerRule::Answer : PeerRule::Silent;
        robot->setRule(0x65, rule);
        NotificationWidget *before = NotificationWidget::current();

        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(robot->waitForFrames(1));
        const PeerFrame probe = robot->frames().first();
        QCOMPARE(int(probe.kind), int(PeerFrame::Payload));
        QCOMPARE(probe.bytes.toHex(), buildPayloadFrame(1, 0x65, QByteArray(), 0).toHex());
        QCOMPARE(playButton()->isChecked(), answers);
        QCOMPARE(toastNow(before), answers ? QString() : QString::fromUtf8("提示|控制器正在运行用户程序,请先复位控制器,或关机状态"));
        QVERIFY(SerialPort::instance()->isOpen());
    }

    // Plugging a port in opens it when none is open; unplugging the open one closes it. The
    // link shows once the robot behind the port answered; a port where nothing answers opens
    // and still shows no link.
    void plugAndUnplug()
    {
        Setting::instance()->autoLinkSerial = true;
        makeWindow(16);
        emit USBListener::instance()->added(first->endA());
        QVERIFY(SerialPort::instance()->isOpen());
        QCOMPARE(SerialPort::s_portName, first->endA());
        QTRY_VERIFY(portButton()->isChecked());
        QVERIFY(portButton()->toolTip().endsWith(first->endA()));
        // Another port plugged in leaves the open one alone.
        emit USBListener::instance()->added(second->endA());
        QCOMPARE(SerialPort::s_portName, first->endA());
        emit USBListener::instance()->removed(second->endA());
        QVERIFY(SerialPort::instance()->isOpen());
        emit USBListener::instance()->removed(first->endA());
        QVERIFY(!SerialPort::instance()->isOpen());
        QTRY_VERIFY(!portButton()->isChecked());

        emit USBListener::instance()->added(second->endA());
        QVERIFY(SerialPort::instance()->isOpen());
        QCOMPARE(SerialPort::s_portName, second->endA());
        QTest::qWait(200);
        QVERIFY(!portButton()->isChecked());
        QVERIFY(!CommChannelInstance::instance()->isAnswered());
        Setting::instance()->autoLinkSerial = false;
    }

    // The port button on a port where nothing answers (the far end of a pty nobody reads, as
    // a built-in ttyS0) opens it, asks, and shows no link: the button stays off and a box, which
    // stays until the user has read it, names the port and what to check, in the interface
    // language; on the robot's port the link shows with the port's name and nothing is said.
    void linkShowsOnlyOnceAControllerAnswered_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("robotPort");
        QTest::addColumn<QString>("said");
        QTest::newRow("Chinese, nothing answers") << int(Language::ChineseSimplified) << false
                                                  << QString::fromUtf8("提示|%1 没有控制器应答。请确认控制器已开机并用 USB 线连接，或选择另一个串口。");
        QTest::newRow("English, nothing answers") << int(Language::English) << false
                                                  << QStringLiteral("Tips|No controller answered on %1. Check that the controller is "
                                                                    "switched on and connected by its USB cable, or choose another port.");
        QTest::newRow("English, the robot answers") << int(Language::English) << true << QString();
    }
    void linkShowsOnlyOnceAControllerAnswered()
    {
        QFETCH(int, language);
        QFETCH(bool, robotPort);
        QFETCH(QString, said);
        Language::instance()->loadTranslator(Language::Id(language));
        makeWindow(16);
        ModalDriver driver;
        const QString port = robotPort ? first->endA() : second->endA();
        driver.choose = port;
        NotificationWidget *before = NotificationWidget::current();

        QTest::mouseClick(portButton(), Qt::LeftButton);
        QCOMPARE(driver.choosers, 1);
        QVERIFY(SerialPort::instance()->isOpen());
        QCOMPARE(SerialPort::s_portName, port);
        QCOMPARE(CommChannelInstance::instance()->isAnswered(), robotPort);
        if (robotPort) {
            QTRY_VERIFY(portButton()->isChecked());
            QVERIFY(portButton()->toolTip().endsWith(port));
            QCOMPARE(toastNow(before), QString());
            QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        } else {
            QTest::qWait(200);
            QVERIFY(!portButton()->isChecked());
            QCOMPARE(driver.boxes, QStringList{said.arg(port)});
            QCOMPARE(toastNow(before), QString());
            // A second click chooses again instead of closing a link that never was.
            QTest::mouseClick(portButton(), Qt::LeftButton);
            QCOMPARE(driver.choosers, 2);
        }
        Language::instance()->loadTranslator(Language::ChineseSimplified);
    }

    // The key-chord tool action makes one tools dialog and shows that same one again, beside
    // the window and without a box.
    void toolActionShowsOneToolsDialog()
    {
        makeWindow(20);
        ModalDriver driver;
        window->onToolAction(true);
        auto *tools = window->findChild<ToolsDialog *>();
        QVERIFY(tools && tools->isVisible());
        QVERIFY(!tools->isModal());
        tools->close();
        window->onToolAction(true);
        QCOMPARE(window->findChildren<ToolsDialog *>().size(), 1);
        QVERIFY(tools->isVisible());
        QTest::qWait(50);
        QVERIFY(driver.boxes.isEmpty());
    }

    // With the tcp setting the window links at start-up to the machine's own address. Something
    // listens there but never answers, as a robot would: the socket connects, and still the link
    // does not show connected.
    void tcpStartUpLinkWaitsForARobot()
    {
        if (CommChannelTCP::localAddress().isNull())
            QSKIP("this machine has no IPv4 address besides the loopback one");
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::Any));
        CommChannelTCP::setPort(silent.serverPort());
        CommChannelTCP::setHostAddress(QString());
        useTcp();
        makeWindow(19);
        QVERIFY(silent.waitForNewConnection(3000));
        QTest::qWait(300);
        QVERIFY(!CommChannelInstance::instance()->isLinked());
        QVERIFY(!portButton()->isChecked());
    }

    // The link button asks for the robot's address, in the interface language. At an address
    // that listens and never answers, or answers with bytes that are no robot frame, the link
    // does not come up: the button stays off and a box says what to check.
    void tcpButtonAsksForTheRobotsAddress_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("said");
        const QString english = QStringLiteral("Tips|No robot answered at 127.0.0.1. Check the robot's address, and "
                                               "that the robot is switched on and on the same network as this computer.");
        QTest::newRow("Chinese, silent") << int(Language::ChineseSimplified) << false
                                 << QString::fromUtf8("连接机器人|机器人的IP地址：")
                                 << QString::fromUtf8("提示|127.0.0.1 没有机器人应答。请检查机器人的地址，"
                                                      "并确认机器人已开机、与电脑在同一网络中。");
        QTest::newRow("English, silent") << int(Language::English) << false
                                         << "Connect to the robot|The robot's IP address:" << english;
        QTest::newRow("English, no robot frames") << int(Language::English) << true
                                                  << "Connect to the robot|The robot's IP address:" << english;
    }
    void tcpButtonAsksForTheRobotsAddress()
    {
        QFETCH(int, language);
        QFETCH(bool, garbage);
        QFETCH(QString, prompt);
        QFETCH(QString, said);
        Language::instance()->loadTranslator(Language::Id(language));
        QTcpServer silent;
        RobotPeer babbler;
        PeerRule noFrame;
        noFrame.kind = PeerRule::Garbage;
        babbler.setDefaultRule(noFrame);
        if (garbage) {
            QVERIFY(babbler.listenTcp(0));
            CommChannelTCP::setPort(babbler.tcpPort());
        } else {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            CommChannelTCP::setPort(silent.serverPort());
        }
        useTcp();
        makeWindow(19);
        ModalDriver driver;
        driver.tcpHost = QStringLiteral("127.0.0.1");
        NotificationWidget *before = NotificationWidget::current();

        QTest::mouseClick(portButton(), Qt::LeftButton);
        QCOMPARE(driver.prompts, QStringList{prompt});
        if (garbage)
            QCOMPARE(babbler.repliesSent(), 1);
        else
            QVERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(1000));
        QVERIFY(!CommChannelInstance::instance()->isLinked());
        QVERIFY(!portButton()->isChecked());
        QCOMPARE(driver.boxes, QStringList{said});
        QCOMPARE(toastNow(before), QString());
        Language::instance()->loadTranslator(Language::ChineseSimplified);
    }

    // One Play against the robot on loopback asks for the host, links once the robot has
    // answered, probes it and runs the script; the port button then takes the link down.
    void onePlayLinksAndRunsOverTcp()
    {
        RobotPeer tcpRobot;
        QVERIFY(tcpRobot.listenTcp(0));
        CommChannelTCP::setPort(tcpRobot.tcpPort());
        useTcp();
        makeWindow(19);
        putMarkingScript(QStringLiteral("playedOverTcp"));
        QVERIFY(!bleCommThread::hasVariable(QStringLiteral("playedOverTcp")));
        ModalDriver driver;
        driver.tcpHost = QStringLiteral("127.0.0.1");

        QTest::mouseClick(playButton(), Qt::LeftButton);
        QCOMPARE(driver.prompts.size(), 1);
        QVERIFY(CommChannelInstance::instance()->isLinked());
        QCOMPARE(CommChannelTCP::hostAddress(), QStringLiteral("127.0.0.1"));
        QTRY_VERIFY(portButton()->isChecked());
        // The link's own probe, then Play's: both the firmware information request.
        QVERIFY(tcpRobot.waitForFrames(2));
        QCOMPARE(tcpRobot.frames().at(0).command, quint8(0xF9));
        QCOMPARE(tcpRobot.frames().at(1).command, quint8(0xF9));
        QTRY_VERIFY(bleCommThread::hasVariable(QStringLiteral("playedOverTcp")));
        QVERIFY(driver.boxes.isEmpty());

        window->onSerialPort(true);
        QVERIFY(!CommChannelInstance::instance()->isLinked());
        QTRY_VERIFY(!portButton()->isChecked());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestDeviceLink test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_devicelink.moc"
