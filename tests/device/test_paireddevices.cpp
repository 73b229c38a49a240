// The paired Bluetooth LE devices as BlueZ lists them, read from a mock bluetoothd
// (python-dbusmock's bluez5 template) on a private bus.
#include "BluezMock.h"
#include "device/BluetoothWin.h"

#include <QSignalSpy>
#include <QTest>

class TestPairedDevices : public QObject
{
    Q_OBJECT

    BluezMock mock;

private slots:
    void initTestCase()
    {
        if (!mock.start())
            QFAIL(qPrintable(mock.error()));
    }

    void init() { mock.reset(); }

    // Only devices that are paired and low-energy: an unpaired robot, a paired classic device
    // (it has a class of device) and a device of a second adapter that is not paired are left out.
    void listsExactlyThePairedLeDevices()
    {
        mock.addAdapter(QStringLiteral("hci0"));
        mock.addAdapter(QStringLiteral("hci1"));
        mock.addDevice(QStringLiteral("00:1A:7D:DA:71:13"), QStringLiteral("korvanite-1"));
        mock.pairDevice(QStringLiteral("00:1A:7D:DA:71:13"));
        const QString random = mock.addDevice(QStringLiteral("C4:7C:8D:6A:00:01"), QStringLiteral("korvanite-2"), QStringLiteral("hci1"));
        mock.updateProperties(random, QStringLiteral("org.bluez.Device1"),
                              {{QStringLiteral("AddressType"), QStringLiteral("random")},
                               {QStringLiteral("Class"), QVariant::fromValue(uint(0x240404))}});
        mock.pairDevice(QStringLiteral("C4:7C:8D:6A:00:01"), QStringLiteral("hci1"));
        mock.addDevice(QStringLiteral("11:22:33:44:55:66"), QStringLiteral("korvanite-3"));
        const QString phone = mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:FF"), QStringLiteral("phone"));
        mock.updateProperties(phone, QStringLiteral("org.bluez.Device1"),
                              {{QStringLiteral("Class"), QVariant::fromValue(uint(5898764))}});
        mock.pairDevice(QStringLiteral("AA:BB:CC:DD:EE:FF"));
        mock.addDevice(QStringLiteral("22:33:44:55:66:77"), QStringLiteral("other"), QStringLiteral("hci1"));

        BluetoothWin win;
        QSignalSpy found(&win, &BluetoothBase::discoveryDevice);
        win.onScanTimeout();
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0), QVariantList({QStringLiteral("001A7DDA7113"), QStringLiteral("korvanite-1"), 0}));
        QCOMPARE(found.at(1), QVariantList({QStringLiteral("C47C8D6A0001"), QStringLiteral("korvanite-2"), 0}));
        QCOMPARE(win.devices().keys(), QStringList({QStringLiteral("001A7DDA7113"), QStringLiteral("C47C8D6A0001")}));
        // The address record: least significant byte first, two zero bytes after it.
        QCOMPARE(win.devices().value(QStringLiteral("001A7DDA7113"))->address,
                 QByteArray::fromHex("1371da7d1a000000"));

        // Listing again starts from an empty map and reports the devices again.
        win.onScanTimeout();
        QCOMPARE(found.size(), 4);
        QCOMPARE(win.devices().size(), 2);
    }

    // Without adapters there is nothing paired; no error.
    void noAdapter()
    {
        QString error;
        QVERIFY(btle::pairedLeDevices(&error).isEmpty());
        QVERIFY(error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPairedDevices)
#include "test_paireddevices.moc"
