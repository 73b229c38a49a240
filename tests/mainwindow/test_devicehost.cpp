// The device link reads the program it runs in through an installed host: a program that
// never installs one stops at the first use with a message that says so, and the block IDE's
// start-up installs one that answers with the program's own state.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "common/WindowRequests.h"
#include "app/window/MainWindowBase.h"
#include "app/window/Startup.h"
#include "device/DeviceHost.h"
#include "device/SerialPort.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QTest>

namespace {
// Records what the device link asks of the main window.
class RecordingWindow : public MainWindowBase
{
public:
    void openFileByKind(const QString &) override {}
    void restart() override {}
    void switchMainView(int) override {}
    void setPaletteVisible(bool) override {}
    void showFirmwareUpdateTip() override { ++tips; }
    int tips = 0;
};
} // namespace

class TestDeviceHost : public QObject
{
    Q_OBJECT
private slots:
    void missingHostStopsTheLink_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("serial port worker") << "serial";
        QTest::newRow("live-run transporter") << "transporter";
        QTest::newRow("communication channel") << "channel";
    }
    void missingHostStopsTheLink()
    {
        QFETCH(QString, use);
        QProcess child;
        child.start(qEnvironmentVariable("KT_TEST_HELPER_DIR") + QStringLiteral("/host_child"), {use});
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY(!child.readAllStandardOutput().contains("ran without a host"));
        QVERIFY(child.readAllStandardError().contains("The device host was not installed at start-up"));
    }

    // After the program's own start-up the link reads the helper's controller type, moves
    // its workers to the helper's thread and takes the controller a device reports for the
    // program without announcing a switch.
    void startUpInstallsTheProgramHost()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        QVERIFY(!device::hostInstalled());
        startBlockIdeServices();
        QVERIFY(device::hostInstalled());
        device::DeviceHost &host = device::host();
        CommonHelper *helper = CommonHelper::instance();

        QCOMPARE(host.controllerType(), helper->type);
        helper->setControllerType(16, true);
        QCOMPARE(host.controllerType(), 16);

        QSignalSpy switches(helper, &CommonHelper::controllerTypeChanged);
        host.setControllerType(14);
        QCOMPARE(helper->type, 14);
        QCOMPARE(switches.count(), 0);

        QVERIFY(host.ioThread() && host.ioThread()->isRunning());
        QCOMPARE(host.ioThread(), helper->workerThread);
        QCOMPARE(SerialPort::instance()->thread(), helper->workerThread);
        QVERIFY(SerialPort::alive());
        QCOMPARE(host.firmwarePath(16), CommonHelper::firmwarePath(16));

        QWidget popupParent;
        sPopupParent = &popupParent;
        QCOMPARE(host.popupParent(), &popupParent);
        sPopupParent = nullptr;
        QCOMPARE(host.popupParent(), static_cast<QWidget *>(nullptr));

        RecordingWindow window;
        sMainWindow = &window;
        host.showFirmwareUpdateTip();
        sMainWindow = nullptr;
        host.showFirmwareUpdateTip();
        QCOMPARE(window.tips, 1);

        // Shut-down stops the thread; the serial worker then takes no more requests.
        CommonHelper::release();
        QVERIFY(!SerialPort::alive());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestDeviceHost test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_devicehost.moc"
