#pragma once
// A mock bluetoothd: python-dbusmock's bluez5 template, with the GATT objects of a robot's
// Bluetooth module added (bluez_gatt.py), run on the test's private system bus (the test runs
// under on-private-bus.sh). No adapter exists until the test adds one.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class BluezMock
{
public:
    ~BluezMock();
    // Starts the mock and waits until it owns org.bluez; false (with the reason in error())
    // when there is no private bus or python-dbusmock is missing.
    bool start();
    // Back to a bluetoothd without adapters or devices.
    void reset();
    QString error() const { return m_error; }

    QString addAdapter(const QString &name = QStringLiteral("hci0"));
    // A device seen by the adapter, with the signal strength -79 dBm.
    QString addDevice(const QString &address, const QString &name, const QString &adapter = QStringLiteral("hci0"));
    void pairDevice(const QString &address, const QString &adapter = QStringLiteral("hci0"));
    void dropLink(const QString &address, const QString &adapter = QStringLiteral("hci0"));
    QString addService(const QString &devicePath, const QString &uuid);
    QString addCharacteristic(const QString &servicePath, const QString &uuid, const QByteArray &value = QByteArray());
    // Changes properties and announces the change, as bluetoothd does.
    void updateProperties(const QString &path, const QString &interface, const QVariantMap &properties);

    QList<QByteArray> writes(const QString &characteristicPath);
    QStringList writeTypes(const QString &characteristicPath);
    int callCount(const QString &path, const QString &method);

    // A robot's module: service F000FFF0 with the read (FFF5) and write (FFF1) characteristics,
    // its services resolved. Leaving one out gives a module without it.
    struct Module {
        QString device, service, read, write;
    };
    Module addModule(const QString &address, const QString &name, bool service = true, bool read = true,
                     bool write = true);

private:
    QVariantList mockCall(const QString &method, const QVariantList &args);

    QProcess m_process;
    QString m_error;
};
