/*
 * Asks BlueZ over the system D-Bus for its objects and turns the paired low-energy devices among
 * them into discoveries. startScan runs onScanTimeout directly, which calls pairedLeDevices, files
 * each device in m_devices under its deviceId and emits it, so the signals go out before startScan
 * returns. Addresses are reversed into bytes on the way in and turned back into hex digits for the
 * id.
 */
#include "device/BluetoothWin.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDebug>

namespace {
using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;
} // namespace

// The macro has to stand at global scope, outside namespace btle, and before the registration
// calls that use these types.
Q_DECLARE_METATYPE(InterfaceMap)
Q_DECLARE_METATYPE(ManagedObjects)

namespace btle {

namespace {
// A classic (BR/EDR) device carries a class of device; a device with a random address or
// without a class is a low-energy one.
bool isLowEnergy(const QVariantMap &device)
{
    if (device.value(QStringLiteral("AddressType")).toString() == QLatin1String("random"))
        return true;
    // A missing Class converts to 0, so a device without that property counts as low-energy.
    return device.value(QStringLiteral("Class")).toUInt() == 0;
}

// "AA:BB:CC:DD:EE:01" becomes 01 EE DD CC BB AA 00 00; text of another shape gives an empty array,
// which the caller takes as a failure.
QByteArray addressBytes(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return QByteArray();
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok, 16);
        // The length test refuses parts such as "A" or "00A", which toUInt alone would accept.
        if (!ok || parts.at(i).size() != 2)
            return QByteArray();
        bytes[5 - i] = char(value);
    }
    return bytes;
}
} // namespace

QList<QSharedPointer<Device>> pairedLeDevices(QString *error)
{
    qDBusRegisterMetaType<InterfaceMap>();
    qDBusRegisterMetaType<ManagedObjects>();
    QList<QSharedPointer<Device>> result;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        if (error)
            *error = QStringLiteral("Error enumerating device: the system bus is not reachable");
        return result;
    }
    // Holds up the calling thread for as long as 10 seconds when BlueZ does not answer.
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects")), QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error)
            *error = QStringLiteral("Error enumerating device: ") + reply.errorName() + QLatin1Char(' ') + reply.errorMessage();
        return result;
    }
    const ManagedObjects objects = qdbus_cast<ManagedObjects>(reply.arguments().at(0));
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const auto found = it.value().constFind(QStringLiteral("org.bluez.Device1"));
        // BlueZ's object list also holds things that are no devices, such as adapters.
        if (found == it.value().constEnd())
            continue;
        const QVariantMap &properties = found.value();
        if (!properties.value(QStringLiteral("Paired")).toBool() || !isLowEnergy(properties))
            continue;
        const QByteArray address = addressBytes(properties.value(QStringLiteral("Address")).toString());
        // One malformed address ends the whole listing; the device is not just skipped.
        if (address.isEmpty()) {
            if (error)
                *error = QStringLiteral("Bluetooth address contains invalid characters.");
            return result;
        }
        auto device = QSharedPointer<Device>::create();
        device->path = it.key().path();
        device->name = properties.value(QStringLiteral("Alias"), properties.value(QStringLiteral("Name"))).toString();
        device->address = address;
        result << device;
    }
    return result;
}

QString deviceId(const Device &device)
{
    // Undoes the reversal of addressBytes: 01 EE DD CC BB AA 00 00 gives "AABBCCDDEE01", without
    // the two trailing zero bytes. The size test keeps an empty address from being read and yields
    // an empty id.
    QString id;
    for (int i = 5; i >= 0 && i < device.address.size(); --i)
        id += QStringLiteral("%1").arg(quint8(device.address.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    return id;
}

} // namespace btle

BluetoothWin::BluetoothWin(QObject *parent) : BluetoothBase(parent) {}

void BluetoothWin::startScan(int btType)
{
    Q_UNUSED(btType)
    onScanTimeout();
}

void BluetoothWin::onScanTimeout()
{
    qDebug() << "BluetoothWin::onScanTimeout ";
    m_devices.clear();
    QString error;
    const QList<QSharedPointer<btle::Device>> found = btle::pairedLeDevices(&error);
    for (const QSharedPointer<btle::Device> &device : found) {
        const QString id = btle::deviceId(*device);
        // Stored before the signal, so a directly connected receiver already finds the id in
        // devices().
        m_devices.insert(id, device);
        emit discoveryDevice(id, device->name, 0);
    }
}
