// The Bluetooth facade as start-up makes it (BluetoothInstance::create), bound to the scripted
// bridge library that lies beside this test: forwarding, the connection time-out, the
// connecting guard, names, the firmware-upgrade announcement and the catch-alls.
#include "FakeBridge.h"
#include "LogCapture.h"
#include "device/BluetoothBase.h"
#include "device/BluetoothInstance.h"

#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QTest>

namespace {

// Receives the facade's signals in the test's thread, as the windows do.
class Recorder : public QObject
{
    Q_OBJECT
public:
    struct Discovery {
        QString id, name;
        int rssi;
    };
    QList<Discovery> discoveries;
    QList<bool> states;
    QList<QByteArray> received;
    QStringList services;

    void attach(BluetoothInstance *facade)
    {
        connect(facade, &BluetoothBase::discoveryDevice, this,
                [this](QString id, QString name, int rssi) { discoveries.append({id, name, rssi}); });
        connect(facade, &BluetoothBase::connectStateChanged, this, [this](bool state) { states << state; });
        connect(facade, &BluetoothBase::received, this, [this](QByteArray data) { received << data; });
        connect(facade, &BluetoothInstance::serviceOTAStateChanged, this, [this](QString type) { services << type; });
    }
};

QByteArray frame(char command)
{
    QByteArray bytes(20, '\0');
    bytes[0] = 'q';
    bytes[1] = 'z';
    bytes[2] = command;
    return bytes;
}

} // namespace

class TestBluetoothFacade : public QObject
{
    Q_OBJECT

    FakeBridge bridge;
    BluetoothInstance *facade = nullptr;
    Recorder *recorder = nullptr;
    LogCapture *log = nullptr;

    QTimer *connectingTimer() { return facade->findChild<QTimer *>(); }

    // A device discovered under name, then connected.
    void discoverAndConnect(const QByteArray &id, const QString &name)
    {
        facade->startScan(0);
        bridge.advertise(id, name, 70);
        QTRY_COMPARE(recorder->discoveries.size(), 1);
        facade->connectToDevice(QString::fromUtf8(id));
        QTRY_COMPARE(recorder->states.size(), 1);
    }

private slots:
    void initTestCase()
    {
        log = new LogCapture;
        BluetoothInstance::create();
        facade = BluetoothInstance::instance();
        QVERIFY(facade);
        QVERIFY(bridge.isLoaded());
        // Start-up installs it as the device link's facade.
        QCOMPARE(bluetoothFacade(), static_cast<BluetoothBase *>(facade));
        QVERIFY(facade->isLoaded());
        QCOMPARE(facade->thread()->objectName(), QStringLiteral("Bluetooth"));
        QCOMPARE(bridge.calls("set_loger"), 1);
        QCOMPARE(bridge.calls("initialise_impl"), 1);
        QVERIFY(log->lines().contains(QStringLiteral("BluetoothWinRT::InitializeHandler ret 0")));
    }

    void init()
    {
        // A new scan frees a request an earlier test left pending.
        facade->startScan(0);
        bridge.reset();
        QTest::qWait(50);
        recorder = new Recorder;
        recorder->attach(facade);
        log->clear();
    }

    void cleanup()
    {
        // Let the disconnect's queued reports arrive before the recorder goes.
        facade->disconnectDevice();
        QTest::qWait(200);
        delete recorder;
        recorder = nullptr;
    }

    void cleanupTestCase()
    {
        BluetoothInstance::release();
        QVERIFY(!bluetoothFacade());
        QCOMPARE(bridge.calls("uninitialize_impl"), 1);
        delete log;
    }

    void connectTimeout_data()
    {
        QTest::addColumn<int>("scanType");
        QTest::addColumn<int>("timeout");
        QTest::newRow("scan type 1") << 1 << 2000;
        QTest::newRow("scan type 0") << 0 << 4000;
    }

    // An attempt that reports nothing is dropped after the time-out of the last scan type.
    void connectTimeout()
    {
        QFETCH(int, scanType);
        QFETCH(int, timeout);
        facade->startScan(scanType);
        bridge.setConnectMode(FakeBridge::Silent);
        facade->connectToDevice(QStringLiteral("c47c8d6a0001"));
        QTRY_VERIFY(connectingTimer()->isActive());
        QCOMPARE(connectingTimer()->interval(), timeout);
        QCOMPARE(bridge.calls("disconnectToDevice"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder->states.isEmpty(), timeout + 2000);
        QCOMPARE(recorder->states.first(), false);
        QCOMPARE(bridge.calls("disconnectToDevice"), 1);
        QVERIFY(log->lines().contains(QStringLiteral("===========BluetoothInstance::onConnectingTimeout===============")));
        // The device asked for stays the current one.
        QCOMPARE(facade->currentDeviceId(), QStringLiteral("c47c8d6a0001"));
    }

    // A success within the time-out stops the timer and the link stays.
    void connectSucceeds()
    {
        facade->startScan(1);
        facade->connectToDevice(QStringLiteral("1a7dda7113"));
        QTRY_COMPARE(recorder->states, QList<bool>({true}));
        QCOMPARE(bridge.lastAddress(), QByteArray("1a7dda7113"));
        QVERIFY(facade->isConnected());
        QVERIFY(!connectingTimer()->isActive());
        QTest::qWait(2300);
        QCOMPARE(recorder->states, QList<bool>({true}));
        QCOMPARE(bridge.calls("disconnectToDevice"), 0);
    }

    // One request at a time: a second one while the first is pending is ignored; after the
    // library's report, or a new scan, requests are taken again.
    void connectingGuard()
    {
        bridge.setConnectMode(FakeBridge::Silent);
        facade->connectToDevice(QStringLiteral("aa01"));
        facade->connectToDevice(QStringLiteral("aa02"));
        QTRY_COMPARE(bridge.calls("connectToDevice"), 1);
        QTest::qWait(100);
        QCOMPARE(bridge.calls("connectToDevice"), 1);
        QCOMPARE(bridge.lastAddress(), QByteArray("aa01"));

        facade->startScan(0); // frees the stuck request
        bridge.setConnectMode(FakeBridge::Fails);
        facade->connectToDevice(QStringLiteral("aa03"));
        QTRY_COMPARE(bridge.calls("connectToDevice"), 2);
        QTRY_VERIFY(recorder->states.contains(false));
        QVERIFY(log->lines().contains(QStringLiteral("winrt BLE logger: connectToDeviceAsync::FromBluetoothAddressAsync  failed")));

        bridge.setConnectMode(FakeBridge::Succeeds);
        facade->connectToDevice(QStringLiteral("aa04"));
        QTRY_COMPARE(bridge.calls("connectToDevice"), 3);
        QTRY_VERIFY(recorder->states.contains(true));
    }

    // The advertisement's values pass unchanged (strength plus 100: -60 dBm arrives as 40); a
    // rediscovery replaces the name and is reported again; nameless advertisements are dropped.
    void discoveries()
    {
        facade->startScan(0);
        QCOMPARE(bridge.calls("start_observer_impl"), 1);
        QVERIFY(log->lines().contains(QStringLiteral("BluetoothWinRT::startScan btType 0")));
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1"), 40);
        bridge.advertise("c47c8d6a0001", QString(), 70);
        bridge.advertise("1a7dda7113", QStringLiteral("korvanite-1.01"), 41);
        QTRY_COMPARE(recorder->discoveries.size(), 2);
        QTest::qWait(100);
        QCOMPARE(recorder->discoveries.size(), 2);
        QCOMPARE(recorder->discoveries.at(0).id, QStringLiteral("1a7dda7113"));
        QCOMPARE(recorder->discoveries.at(0).name, QStringLiteral("korvanite-1"));
        QCOMPARE(recorder->discoveries.at(0).rssi, 40);
        QCOMPARE(recorder->discoveries.at(1).name, QStringLiteral("korvanite-1.01"));
        // The stored name is the newer one: connecting announces the upgrade service.
        facade->connectToDevice(QStringLiteral("1a7dda7113"));
        QTRY_COMPARE(recorder->services, QStringList({QStringLiteral("01")}));
        facade->stopScan();
        QCOMPARE(bridge.calls("stop_observer_impl"), 1);
    }

    void serviceName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("one dot") << "x.01" << QStringList({QStringLiteral("01")});
        QTest::newRow("two dots") << "x.01.2" << QStringList();
        QTest::newRow("ends with its dot") << "x." << QStringList({QString()});
        QTest::newRow("no dot") << "korvanite-3" << QStringList();
    }

    // The name of a connected device decides whether it is a firmware-upgrade service.
    void serviceName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, announced);
        discoverAndConnect("5566778899", name);
        QCOMPARE(recorder->states, QList<bool>({true}));
        QTest::qWait(50);
        QCOMPARE(recorder->services, announced);
    }

    // A device that was never discovered has no name and announces nothing.
    void undiscoveredDevice()
    {
        facade->connectToDevice(QStringLiteral("abcdef"));
        QTRY_COMPARE(recorder->states, QList<bool>({true}));
        QTest::qWait(50);
        QVERIFY(recorder->services.isEmpty());
    }

    // Notifications and reads reach the receivers queued through the facade's own thread,
    // never on the library's threads.
    void bytesBothWays()
    {
        QMutex lock;
        QStringList threads;
        QMetaObject::Connection direct = connect(facade, &BluetoothBase::received, facade, [&](QByteArray) {
            QMutexLocker locker(&lock);
            threads << QThread::currentThread()->objectName();
        }, Qt::DirectConnection);
        discoverAndConnect("0102030405", QStringLiteral("korvanite-2"));

        facade->sendMessage(frame(char(0x10)));
        facade->sendMessage(QByteArray());
        QCOMPARE(bridge.sent(), QList<QByteArray>({frame(char(0x10)), QByteArray()}));

        bridge.notify(frame(char(0x21)));
        bridge.queueRead(frame(char(0x22)));
        facade->readResponse();
        QTRY_COMPARE(recorder->received, QList<QByteArray>({frame(char(0x21)), frame(char(0x22))}));
        disconnect(direct);
        QMutexLocker locker(&lock);
        QCOMPARE(threads, QStringList({QStringLiteral("Bluetooth"), QStringLiteral("Bluetooth")}));
    }

    // State 1 and 0 from the library become true and false; a lost link reports false.
    void lostLink()
    {
        discoverAndConnect("0102030405", QStringLiteral("korvanite-2"));
        bridge.dropLink();
        QTRY_COMPARE(recorder->states, QList<bool>({true, false}));
        QVERIFY(!facade->isConnected());
        QVERIFY(log->lines().contains(QStringLiteral("winRT::ConnectStateChangedCallback: 0")));
    }

    // Errors raised inside the library become warnings; nothing is reported for them.
    void libraryErrors()
    {
        bridge.setScanThrows(true);
        facade->startScan(0);
        QVERIFY(log->lines().contains(QStringLiteral("BluetoothWinRT::startScan exception")));

        bridge.setConnectMode(FakeBridge::Throws);
        facade->connectToDevice(QStringLiteral("aa05"));
        QTRY_VERIFY(log->lines().contains(QStringLiteral("BluetoothWinRT::connectToDeviceInternal exception")));
        QTest::qWait(50);
        QVERIFY(recorder->states.isEmpty());
        // The request stays pending until a scan starts.
        facade->connectToDevice(QStringLiteral("aa06"));
        QTest::qWait(100);
        QCOMPARE(bridge.calls("connectToDevice"), 1);
    }
};

QTEST_GUILESS_MAIN(TestBluetoothFacade)
#include "test_bluetoothfacade.moc"
