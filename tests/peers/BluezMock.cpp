/*
 * Runs a mock bluetoothd as a Python child process and drives it over the system bus, so a test
 * can build Bluetooth objects and then read back what was written to them. start() must succeed
 * first, since everything else is a blocking D-Bus call through callOn(). Most calls go through
 * mockCall() to the root object, while reset() and updateProperties() use dbusmock's own
 * interface. The paths returned by the add methods are the handles for later calls: a device path
 * leads to a service, a service path to a characteristic.
 */
#include "BluezMock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>

namespace {
const QString kBluez = QStringLiteral("org.bluez");

// Blocks for up to 10 seconds. A failed call only prints a warning and the reply is still
// returned, so the test runs on.
QDBusMessage callOn(const QString &path, const QString &interface, const QString &method, const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kBluez, path, interface, method);
    message.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning("mock bluetoothd: %s failed: %s %s", qPrintable(method), qPrintable(reply.errorName()),
                 qPrintable(reply.errorMessage()));
    return reply;
}

QString pathOf(const QVariantList &values)
{
    return values.isEmpty() ? QString() : values.at(0).value<QDBusObjectPath>().path();
}
} // namespace

BluezMock::~BluezMock()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Asks politely first and kills only after 3 seconds. The second wait collects a killed
        // process before m_process is destroyed.
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool BluezMock::start()
{
    // Checked before systemBus() is touched: without this variable Qt would connect to the
    // machine's real system bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS")) {
        m_error = QStringLiteral("no private system bus (run the test through on-private-bus.sh)");
        return false;
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        m_error = QStringLiteral("the private system bus is not reachable");
        return false;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral(KT_BLUEZ_TEMPLATE)});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("python3 -m dbusmock does not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process is not yet a usable service, so this polls for the bus name about every 50
    // ms. It gives up after 15 seconds, or sooner if Python exits early. After a timeout the
    // process is left to the destructor.
    while (!bus.interface()->isServiceRegistered(kBluez)) {
        if (m_process.state() == QProcess::NotRunning || waited.elapsed() > 15000) {
            m_error = QStringLiteral("the mock bluetoothd did not come up (is python3-dbusmock installed?)");
            return false;
        }
        // A wait for its end, not a sleep: QProcess learns of that end only in one.
        m_process.waitForFinished(50);
    }
    return true;
}

// The process keeps running and keeps its bus name, so no new start() is needed between test
// cases.
void BluezMock::reset()
{
    callOn(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("Reset"), {});
}

QVariantList BluezMock::mockCall(const QString &method, const QVariantList &args)
{
    return callOn(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"), method, args).arguments();
}

QString BluezMock::addAdapter(const QString &name)
{
    const QVariantList values = mockCall(QStringLiteral("AddAdapter"), {name, QStringLiteral("test host")});
    return values.isEmpty() ? QString() : values.at(0).toString();
}

QString BluezMock::addDevice(const QString &address, const QString &name, const QString &adapter)
{
    const QVariantList values = mockCall(QStringLiteral("AddDevice"), {adapter, address, name});
    return values.isEmpty() ? QString() : values.at(0).toString();
}

void BluezMock::pairDevice(const QString &address, const QString &adapter)
{
    mockCall(QStringLiteral("PairDevice"), {adapter, address, 0});
}

void BluezMock::dropLink(const QString &address, const QString &adapter)
{
    mockCall(QStringLiteral("DisconnectDevice"), {adapter, address});
}

QString BluezMock::addService(const QString &devicePath, const QString &uuid)
{
    // The path is wrapped because D-Bus has a separate object path type; a bare QString would go
    // out as a plain string.
    return pathOf(mockCall(QStringLiteral("AddGattService"), {QVariant::fromValue(QDBusObjectPath(devicePath)), uuid}));
}

QString BluezMock::addCharacteristic(const QString &servicePath, const QString &uuid, const QByteArray &value)
{
    return pathOf(mockCall(QStringLiteral("AddGattCharacteristic"),
                           {QVariant::fromValue(QDBusObjectPath(servicePath)), uuid, value}));
}

void BluezMock::updateProperties(const QString &path, const QString &interface, const QVariantMap &properties)
{
    callOn(path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("UpdateProperties"), {interface, properties});
}

QList<QByteArray> BluezMock::writes(const QString &characteristicPath)
{
    const QVariantList values = mockCall(QStringLiteral("GetWrites"), {QVariant::fromValue(QDBusObjectPath(characteristicPath))});
    QList<QByteArray> result;
    if (!values.isEmpty()) {
        // Qt does not unpack an array of byte arrays by itself, so it arrives as a QDBusArgument
        // and is read element by element. The string list in writeTypes() needs no such step.
        const QDBusArgument argument = values.at(0).value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            QByteArray bytes;
            argument >> bytes;
            result << bytes;
        }
        argument.endArray();
    }
    return result;
}

QStringList BluezMock::writeTypes(const QString &characteristicPath)
{
    const QVariantList values = mockCall(QStringLiteral("GetWriteTypes"), {QVariant::fromValue(QDBusObjectPath(characteristicPath))});
    return values.isEmpty() ? QStringList() : values.at(0).toStringList();
}

int BluezMock::callCount(const QString &path, const QString &method)
{
    const QVariantList values = mockCall(QStringLiteral("CallCount"), {QVariant::fromValue(QDBusObjectPath(path)), method});
    // -1 means the reply held no value, which keeps it apart from a true count of 0.
    return values.isEmpty() ? -1 : int(values.at(0).toUInt());
}

// Parts left out keep an empty path: with write false, module.write is empty. With service false,
// read and write have no effect.
BluezMock::Module BluezMock::addModule(const QString &address, const QString &name, bool service, bool read, bool write)
{
    Module module;
    module.device = addDevice(address, name);
    if (service) {
        module.service = addService(module.device, QStringLiteral("f000fff0-0451-4000-b000-000000000000"));
        if (read)
            module.read = addCharacteristic(module.service, QStringLiteral("f000fff5-0451-4000-b000-000000000000"));
        if (write)
            module.write = addCharacteristic(module.service, QStringLiteral("f000fff1-0451-4000-b000-000000000000"));
    }
    // Comes last, so a client that waits for ServicesResolved finds the service and
    // characteristics already there. It is set even for a module without the service.
    updateProperties(module.device, QStringLiteral("org.bluez.Device1"), {{QStringLiteral("ServicesResolved"), true}});
    return module;
}
