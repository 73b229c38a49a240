// The bridge binding without a usable library: missing, or found without its initialisation.
// Every operation is then a no-op and the link reports itself down.
#include "LogCapture.h"
#include "device/BluetoothWinRT.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QSignalSpy>
#include <QTest>

class TestBridgeBinding : public QObject
{
    Q_OBJECT

    void checkUnbound(BluetoothWinRT &binding)
    {
        QVERIFY(!binding.isLoaded());
        QVERIFY(binding.isBluetoothOn());
        QVERIFY(!binding.isConnected());
        QSignalSpy states(&binding, &BluetoothBase::connectStateChanged);
        QSignalSpy found(&binding, &BluetoothBase::discoveryDevice);
        binding.startScan(1);
        binding.stopScan();
        binding.sendMessage(QByteArray(20, 'q'));
        binding.readResponse();
        binding.connectToDevice(QStringLiteral("1a7dda7113"));
        QCoreApplication::processEvents();
        binding.disconnectDevice();
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).toBool(), false);
        QVERIFY(found.isEmpty());
    }

private slots:
    void libraryMissing()
    {
        LogCapture log;
        BluetoothWinRT binding(QCoreApplication::applicationDirPath() + QStringLiteral("/no-such-bridge"));
        checkUnbound(binding);
        // No warning: a missing library is the normal case on a PC without the bridge.
        QVERIFY(log.startingWith(QStringLiteral("BluetoothWinRT Airbridge load failed")).isEmpty());
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("exception")), qPrintable(line));
    }

    void libraryWithoutInitialisation()
    {
        LogCapture log;
        BluetoothWinRT binding(QCoreApplication::applicationDirPath() + QStringLiteral("/libAirbridgeNoInit.so"));
        QCOMPARE(log.startingWith(QStringLiteral("BluetoothWinRT")),
                 QStringList({QStringLiteral("BluetoothWinRT Airbridge load failed")}));
        checkUnbound(binding);
        // Nothing of that library was called: it still holds no logger.
        auto calls = reinterpret_cast<int (*)(const char *)>(
            QLibrary::resolve(QCoreApplication::applicationDirPath() + QStringLiteral("/libAirbridgeNoInit.so"), "fake_calls"));
        QVERIFY(calls);
        QCOMPARE(calls("set_loger"), 0);
        QCOMPARE(calls("start_observer_impl"), 0);
        QCOMPARE(calls("sendMessage"), 0);
    }
};

QTEST_GUILESS_MAIN(TestBridgeBinding)
#include "test_bridgebinding.moc"
