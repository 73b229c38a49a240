// The Bluetooth connection dialog of the program's own main window, reached from its play
// command, over the facade that start-up makes, bound to the scripted bridge library beside
// this test. With KT_SHOT_DIR set, both panes are saved there with three robots (language
// from KT_UI_LANG, default English).
#include "FakeBridge.h"
#include "app/core/Application.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "device/BluetoothInstance.h"
#include "device/ui/BluetoothDialog.h"
#include "device/ui/BtListWidget.h"
#include "device/ui/ConnectPanes.h"
#include "common/widgets/NotificationWidget.h"
#include "common/widgets/kvDialog.h"
#include "device/DeviceFrames.h"
#include "RobotPeer.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {
int uiLanguage()
{
    const int lang = qEnvironmentVariableIntValue("KT_UI_LANG");
    return lang > 0 ? lang : Language::English;
}

QString shotDir()
{
    return qEnvironmentVariable("KT_SHOT_DIR");
}

QColor textColour(QAbstractButton *button)
{
    return button->palette().color(QPalette::Active, QPalette::ButtonText);
}
} // namespace

class TestBluetoothDialog : public QObject
{
    Q_OBJECT

    FakeBridge bridge;
    std::unique_ptr<MainWindow> window;
    BluetoothDialog *dialog = nullptr;

    BtListWidget *list() { return dialog->manualPane()->list(); }

    // The window's play command with the link down opens the dialog, which starts a scan.
    void openFromPlayButton()
    {
        window->OnPlay(true);
        QTRY_VERIFY((dialog = window->findChild<BluetoothDialog *>()) && dialog->isVisible());
        QTRY_VERIFY(bridge.isScanning());
    }

    void threeRobots()
    {
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 40);
        bridge.advertise("c47c8d6a0001", QStringLiteral("korvanite-2"), 56);
        bridge.advertise("a00000000ff", QStringLiteral("korvanite-3"), 201);
    }

    void saveShot(const QString &name)
    {
        if (shotDir().isEmpty())
            return;
        QTest::qWait(300);
        window->grab().save(QStringLiteral("%1/bluetooth-%2-%3.png").arg(shotDir()).arg(uiLanguage()).arg(name));
    }

private slots:
    void initTestCase()
    {
        Config::load();
        Config::setString(CONFIG_ID_LANG, QString::number(uiLanguage()));
        Config::save();
        startBlockIdeServices();
        QVERIFY(BluetoothInstance::instance());
        // The bridge library is bound once a main window is first on screen.
        QVERIFY(!BluetoothInstance::instance()->isLoaded());
    }

    void init()
    {
        bridge.reset();
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(BluetoothInstance::instance()->isLoaded());
        dialog = nullptr;
    }

    void cleanup()
    {
        BluetoothInstance::instance()->disconnectDevice();
        BluetoothInstance::instance()->startScan(0); // frees a pending request
        QTest::qWait(50);
        window.reset();
        dialog = nullptr;
    }

    void cleanupTestCase()
    {
        BluetoothInstance::release();
    }

    // Manual mode lists the robots only, by name prefix; a strength above 200 reads 0, and a
    // text turns red above 55. A second advertisement updates its row.
    void manualList()
    {
        openFromPlayButton();
        QCOMPARE(dialog->mode(), int(BluetoothDialog::Manual));
        QVERIFY(dialog->manualPane()->isVisible());
        threeRobots();
        bridge.advertise("0102030405", QStringLiteral("Korvanite-4"), 80);
        bridge.advertise("0102030406", QStringLiteral("speaker"), 90);
        QTRY_COMPARE(list()->count(), 3);
        QTest::qWait(100);
        QCOMPARE(list()->count(), 3);
        QCOMPARE(list()->button("1a7dda7113")->text(), QStringLiteral("korvanite-1(40)"));
        QCOMPARE(list()->button("a00000000ff")->text(), QStringLiteral("korvanite-3(0)"));
        QCOMPARE(textColour(list()->button("1a7dda7113")), QColor(255, 255, 255));
        QCOMPARE(textColour(list()->button("c47c8d6a0001")), QColor(255, 0, 0));
        saveShot(QStringLiteral("manual"));

        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 55);
        QTRY_COMPARE(list()->button("1a7dda7113")->text(), QStringLiteral("korvanite-1(55)"));
        QCOMPARE(textColour(list()->button("1a7dda7113")), QColor(255, 255, 255));
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 56);
        QTRY_COMPARE(textColour(list()->button("1a7dda7113")), QColor(255, 0, 0));
        QCOMPARE(list()->count(), 3);

        // Refresh empties the list and scans again.
        const int scans = bridge.calls("start_observer_impl");
        QTest::mouseClick(dialog->manualPane()->refreshButton(), Qt::LeftButton);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(bridge.calls("start_observer_impl"), scans + 1);
    }

    // Pressing a robot's row connects to it; after the connection the dialog closes and, a
    // second later, the robot gets the greeting frames: 0x10 with 25, then sound 3 of group 4,
    // and then the firmware information request.
    void connectFromListAndGreet()
    {
        openFromPlayButton();
        threeRobots();
        QTRY_COMPARE(list()->count(), 3);
        QTest::mousePress(list()->button("c47c8d6a0001"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        QElapsedTimer sinceConnect;
        sinceConnect.start();
        QCOMPARE(bridge.lastAddress(), QByteArray("c47c8d6a0001"));
        QCOMPARE(BluetoothInstance::instance()->currentDeviceId(), QStringLiteral("c47c8d6a0001"));
        QVERIFY(!bridge.isScanning());
        QTRY_VERIFY_WITH_TIMEOUT(bridge.sent().size() >= 2, 3000);
        QVERIFY(sinceConnect.elapsed() >= 900);
        QTRY_COMPARE(bridge.sent().size(), 3);
        const QList<QByteArray> sent = bridge.sent();
        QCOMPARE(quint8(sent.at(2).at(2)), quint8(0xF9));
        QCOMPARE(sent.at(0).size(), 20);
        QCOMPARE(quint8(sent.at(0).at(2)), quint8(0x10));
        QCOMPARE(quint8(sent.at(0).at(3)), quint8(25));
        QCOMPARE(quint8(sent.at(1).at(2)), quint8(0x1F));
        QCOMPARE(quint8(sent.at(1).at(3)), quint8(4));
        QCOMPARE(quint8(sent.at(1).at(4)), quint8(3));
    }

    // After each connection the dialog asks the robot for its firmware information, after the
    // greeting. The robot peer's reply (through the scripted bridge: no Bluetooth adapter here)
    // gives the connected controller's model and version; a model other than the window's
    // (type 4, "RV1757") brings the notice, in the interface language.
    void firmwareInformationAfterConnecting_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("notice");
        QTest::newRow("another model") << "TN7757" << true;
        QTest::newRow("the window's model") << "RV1757" << false;
    }
    void firmwareInformationAfterConnecting()
    {
        QFETCH(QString, model);
        QFETCH(bool, notice);
        QCOMPARE(CommonHelper::instance()->type, 4);
        CommonHelper::instance()->deviceProjectId.clear();
        CommonHelper::instance()->deviceFirmwareVersion.clear();
        if (NotificationWidget *old = NotificationWidget::current())
            old->hide();
        openFromPlayButton();
        threeRobots();
        QTRY_COMPARE(list()->count(), 3);
        QTest::mousePress(list()->button("c47c8d6a0001"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(bridge.sent().size(), 3, 4000);
        const QByteArray request = bridge.sent().at(2);
        QCOMPARE(request.size(), 20);
        QCOMPARE(quint8(request.at(2)), quint8(0xF9));
        PeerFrame frame;
        frame.kind = PeerFrame::Controller;
        frame.command = quint8(request.at(2));
        frame.sequence = quint8(request.at(kFrameSequenceByte));
        frame.bytes = request;
        PeerRule reply;
        reply.body = QByteArray::fromHex("070201000000") + model.toLatin1();
        bridge.notify(RobotPeer::replyTo(frame, reply));
        QTRY_COMPARE(CommonHelper::instance()->deviceProjectId, model);
        QCOMPARE(CommonHelper::instance()->deviceFirmwareVersion, QStringLiteral("V1.2.7"));
        if (notice) {
            QTRY_VERIFY(NotificationWidget::current() && NotificationWidget::current()->isVisible());
            QCOMPARE(NotificationWidget::current()->noticeLabel()->text(),
                     uiLanguage() == Language::English
                         ? QStringLiteral("The controller type is inconsistent with the file. "
                                          "Please switch the current controller type of the software")
                         : QString::fromUtf8("控制器类型与文件的不一致,请切换软件当前控制器类型"));
            saveShot(QStringLiteral("model-notice"));
        } else {
            QTest::qWait(300);
            QVERIFY(!NotificationWidget::current() || !NotificationWidget::current()->isVisible());
        }
        // Asked once: nothing more goes to the robot.
        QTest::qWait(300);
        QCOMPARE(bridge.sent().size(), 3);
    }

    // A failed connection keeps the dialog open and sends nothing.
    void failedConnection()
    {
        openFromPlayButton();
        threeRobots();
        QTRY_COMPARE(list()->count(), 3);
        bridge.setConnectMode(FakeBridge::Fails);
        QTest::mousePress(list()->button("1a7dda7113"), Qt::LeftButton);
        QTRY_COMPARE(bridge.calls("connectToDevice"), 1);
        QTest::qWait(1300);
        QVERIFY(dialog->isVisible());
        QVERIFY(bridge.sent().isEmpty());
    }

    // Automatic mode: only a robot's name, at 50 or more, at most every 4000 ms from the
    // window's start on.
    void automaticMode()
    {
        openFromPlayButton();
        QTest::mouseClick(dialog->manualPane()->switchButton(), Qt::LeftButton);
        QCOMPARE(dialog->mode(), int(BluetoothDialog::Automatic));
        QVERIFY(dialog->autoPane()->isVisible());
        QVERIFY(!dialog->manualPane()->isVisible());
        saveShot(QStringLiteral("automatic"));
        bridge.setConnectMode(FakeBridge::Silent);

        // Too early: the window was made less than 4000 ms ago.
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 70);
        QTest::qWait(200);
        QCOMPARE(bridge.calls("connectToDevice"), 0);

        QTest::qWait(BluetoothDialog::kAutoIntervalMs);
        bridge.advertise("0102030406", QStringLiteral("speaker"), 90);   // not a robot
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 49); // too weak
        bridge.advertise("c47c8d6a0001", QStringLiteral("korvanite-2"), 201); // reads 0
        QTest::qWait(200);
        QCOMPARE(bridge.calls("connectToDevice"), 0);

        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 50);
        QTRY_COMPARE(bridge.calls("connectToDevice"), 1);
        QCOMPARE(bridge.lastAddress(), QByteArray("1a7dda7113"));
        // A second strong robot a second later asks for nothing.
        BluetoothInstance::instance()->startScan(0);
        QTest::qWait(1000);
        bridge.advertise("c47c8d6a0001", QStringLiteral("korvanite-2"), 80);
        QTest::qWait(200);
        QCOMPARE(bridge.calls("connectToDevice"), 1);
        QTest::qWait(BluetoothDialog::kAutoIntervalMs - 1000);
        bridge.advertise("c47c8d6a0001", QStringLiteral("korvanite-2"), 80);
        QTRY_COMPARE(bridge.calls("connectToDevice"), 2);
        QCOMPARE(bridge.lastAddress(), QByteArray("c47c8d6a0001"));

        // Back to manual: the list is empty and a scan starts.
        const int scans = bridge.calls("start_observer_impl");
        QTest::mouseClick(dialog->autoPane()->switchButton(), Qt::LeftButton);
        QCOMPARE(dialog->mode(), int(BluetoothDialog::Manual));
        QVERIFY(dialog->manualPane()->isVisible());
        QCOMPARE(bridge.calls("start_observer_impl"), scans + 1);
    }

    // The dialog is made when it is first shown, yet its interval counts from the window's
    // start: a robot brought close right after the switch, long after start-up, connects.
    void automaticModeCountsFromTheWindowsStart()
    {
        QTest::qWait(BluetoothDialog::kAutoIntervalMs + 200);
        openFromPlayButton();
        QTest::mouseClick(dialog->manualPane()->switchButton(), Qt::LeftButton);
        bridge.setConnectMode(FakeBridge::Silent);
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 70);
        QTRY_COMPARE_WITH_TIMEOUT(bridge.calls("connectToDevice"), 1, 1000);
        QCOMPARE(bridge.lastAddress(), QByteArray("1a7dda7113"));
    }

    // A list with nothing in it, or with fewer robots than fit, has no scroll bar, on the
    // first show as on later ones.
    void listThatFitsHasNoScrollBar()
    {
        auto bar = [this] {
            return dialog->manualPane()->list()->findChild<QScrollArea *>()->verticalScrollBar();
        };
        openFromPlayButton();
        QTest::qWait(100);
        QVERIFY(!bar()->isVisible());
        threeRobots();
        QTRY_COMPARE(list()->count(), 3);
        QVERIFY(!bar()->isVisible());
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!bridge.isScanning());
        openFromPlayButton();
        QTest::qWait(100);
        QVERIFY(!bar()->isVisible());
    }

    // Opened again, it is the same dialog, in the mode the user left it in, with a fresh
    // scan; the window holds one dialog only.
    void reopenedDialogIsTheSame()
    {
        openFromPlayButton();
        BluetoothDialog *first = dialog;
        QTest::mouseClick(dialog->manualPane()->switchButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(!first->isVisible());
        QTRY_VERIFY(!bridge.isScanning());
        openFromPlayButton();
        QCOMPARE(dialog, first);
        QCOMPARE(window->findChildren<BluetoothDialog *>().size(), 1);
        QCOMPARE(dialog->mode(), int(BluetoothDialog::Automatic));
        QVERIFY(dialog->autoPane()->isVisible());
    }

    // The close button closes the dialog, then stops the scan and drops the link.
    void closeButton()
    {
        openFromPlayButton();
        const int disconnects = bridge.calls("disconnectToDevice");
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QTRY_COMPARE(bridge.calls("disconnectToDevice"), disconnects + 1);
        QVERIFY(!bridge.isScanning());
    }

    // The panel: 80 % of the window's height, 102:88, centred; the close button in its corner.
    void panelGeometry()
    {
        openFromPlayButton();
        const QSize area = window->size();
        const int h = qMax(area.height() * 80 / 100, 300);
        const int w = h * 102 / 88;
        QCOMPARE(dialog->panel()->geometry(), QRect((area.width() - w) / 2, (area.height() - h) / 2, w, h));
        QCOMPARE(dialog->closeButton()->geometry(), QRect(w - 40, 10, 30, 30));
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestBluetoothDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_bluetoothdialog.moc"
