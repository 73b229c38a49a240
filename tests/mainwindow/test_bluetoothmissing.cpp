// The program without its Bluetooth bridge library (none lies beside this test): start-up
// still makes the facade, the main window's first frame looks for the library, and then the
// facade reports the link down and the window's Bluetooth commands do nothing but log.
#include "LogCapture.h"
#include "common/Config.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "device/BluetoothBase.h"
#include "device/BluetoothInstance.h"
#include "device/ui/BluetoothDialog.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestBluetoothMissing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Config::load();
        startBlockIdeServices();
    }

    void firstFrameLooksForTheLibrary()
    {
        LogCapture log;
        window.reset(new MainWindow);
        window->resize(1366, 768);
        QVERIFY(log.startingWith(QStringLiteral("BluetoothWinRT no bridge library")).isEmpty());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(log.startingWith(QStringLiteral("BluetoothWinRT no bridge library")).size(), 1);
    }

    void facadeReportsTheLinkDown()
    {
        BluetoothInstance *facade = BluetoothInstance::instance();
        QVERIFY(facade);
        QCOMPARE(bluetoothFacade(), static_cast<BluetoothBase *>(facade));
        QVERIFY(!facade->isLoaded());
        QVERIFY(!facade->isConnected());
        QSignalSpy states(facade, &BluetoothBase::connectStateChanged);
        facade->startScan(1);
        facade->stopScan();
        facade->sendMessage(QByteArray(20, 'q'));
        facade->readResponse();
        facade->disconnectDevice();
        QTRY_COMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).toBool(), false);
    }

    // The play command of a Bluetooth controller leads nowhere: no dialog, one log line.
    void playButtonOnlyLogs()
    {
        LogCapture log;
        window->OnPlay(true);
        QTest::qWait(300);
        const auto *dialog = window->findChild<BluetoothDialog *>();
        QVERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(log.startingWith(QStringLiteral("Bluetooth bridge library not loaded")).size(), 1);
    }

    void cleanupTestCase()
    {
        window.reset();
        BluetoothInstance::release();
        QVERIFY(!bluetoothFacade());
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(TestBluetoothMissing)
#include "test_bluetoothmissing.moc"
