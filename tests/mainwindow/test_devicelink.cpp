// The main window's serial-port button, port chooser and play button through the program's
// own wiring: the real serial port worker on pty pairs with the robot peer at the far end,
// and the TCP channel (the tcp setting) to the robot peer on loopback.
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
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {
// Answers the modal dialogs of the device commands as they come.
class ModalDriver : public QObject
{
public:
    QStringList chooserItems;
    QString chooserShot; // where to save a picture of the chooser
    QString choose;      // the port to choose; empty cancels
    QString tcpHost;     // the host typed into the address prompt; empty cancels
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
            chooserItems.clear();
            for (int i = 0; i < chooser->portBox()->count(); ++i)
                chooserItems << chooser->portBox()->itemText(i);
            if (!chooserShot.isEmpty())
                savePicture(chooser);
            const int index = chooserItems.indexOf(choose);
            const char *button = "PortOpenDailog_cancel";
            if (index >= 0) {
                chooser->portBox()->setCurrentIndex(index);
                button = "PortOpenDailog_ok";
            }
            QTest::mouseClick(chooser->findChild<QPushButton *>(button), Qt::LeftButton);
        } else if (auto *prompt = qobject_cast<QInputDialog *>(modal)) {
            if (tcpHost.isEmpty()) {
                prompt->reject();
            } else {
                prompt->setTextValue(tcpHost);
                prompt->accept();
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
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

    // Plugging a port in opens it when none is open; unplugging the open one closes it.
    void plugAndUnplug()
    {
        Setting::instance()->autoLinkSerial = true;
        makeWindow(16);
        emit USBListener::instance()->added(second->endA());
        QVERIFY(SerialPort::instance()->isOpen());
        QCOMPARE(SerialPort::s_portName, second->endA());
        QTRY_VERIFY(portButton()->isChecked());
        // Another port plugged in leaves the open one alone.
        emit USBListener::instance()->added(first->endA());
        QCOMPARE(SerialPort::s_portName, second->endA());
        emit USBListener::instance()->removed(first->endA());
        QVERIFY(SerialPort::instance()->isOpen());
        emit USBListener::instance()->removed(second->endA());
        QVERIFY(!SerialPort::instance()->isOpen());
        QTRY_VERIFY(!portButton()->isChecked());
        Setting::instance()->autoLinkSerial = false;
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

    // With the tcp setting the play button asks for the host, links to the robot on
    // loopback, probes it and starts the run; the port button then takes the link down.
    void playLinksOverTcp()
    {
        RobotPeer tcpRobot;
        QVERIFY(tcpRobot.listenTcp(0));
        CommChannelTCP::setPort(tcpRobot.tcpPort());
        Setting::instance()->parse({QStringLiteral("korvanite-tessera"), QStringLiteral("--tcp"), QStringLiteral("1")});
        QVERIFY(Setting::instance()->commTcp);
        makeWindow(19);
        ModalDriver driver;
        driver.tcpHost = QStringLiteral("127.0.0.1");

        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(CommChannelInstance::instance()->isLinked());
        QCOMPARE(CommChannelTCP::hostAddress(), QStringLiteral("127.0.0.1"));
        QVERIFY(tcpRobot.waitForFrames(1));
        QCOMPARE(tcpRobot.frames().first().command, quint8(0xF9));
        QVERIFY(playButton()->isChecked());
        QVERIFY(driver.boxes.isEmpty());

        window->onSerialPort(true);
        QVERIFY(!CommChannelInstance::instance()->isLinked());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestDeviceLink test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_devicelink.moc"
