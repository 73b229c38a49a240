// The ten exports of the bridge over BlueZ. One scan and one connected device for the whole
// process. Exports block their caller until bluetoothd has answered; advertisements,
// notifications and the loss of a link arrive on the library's bus thread.

#include "AirbridgeApi.h"
#include "BluezBus.h"
#include "BridgeAddress.h"
#include "BridgeLog.h"

#include <QByteArray>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <atomic>

namespace airbridge {

namespace {

const QString kServiceUuid = QStringLiteral("f000fff0-0451-4000-b000-000000000000");
const QString kReadUuid = QStringLiteral("f000fff5-0451-4000-b000-000000000000");
const QString kWriteUuid = QStringLiteral("f000fff1-0451-4000-b000-000000000000");

// bluetoothd exports a device's GATT objects once it has resolved its services after the
// link is up; wait that long for them.
constexpr int kServicesTimeoutMs = 10000;
constexpr int kServicesPollMs = 50;
// bluetoothd also announces the value a read returned as a change of the characteristic;
// that echo is not a notification and must not reach the host a second time.
constexpr int kReadEchoMs = 1000;

struct DeviceEntry {
    uint64_t address = 0;
    QString name;
};

struct Bridge {
    QMutex lock;
    airbridge_advertisement advertisement = nullptr;
    airbridge_state state = nullptr;
    airbridge_receive receive = nullptr;
    std::atomic<uint8_t> connected{0};

    // The "watcher": the adapter the scan runs on, known from the first start.
    QString adapterPath;
    bool scanning = false;
    QHash<QString, DeviceEntry> devices;

    QString devicePath;
    QString readPath;
    QString writePath;

    bool reading = false;
    QList<QByteArray> heldDuringRead;
    QByteArray readEcho;
    QElapsedTimer readEchoClock;
};

Bridge &bridge()
{
    static Bridge *instance = new Bridge; // lives as long as the process; callbacks may come late
    return *instance;
}

uint64_t addressOf(const QString &path, const QVariantMap &properties)
{
    uint64_t address = addressFromBluez(properties.value(QStringLiteral("Address")).toString());
    if (!address) {
        // ".../dev_AA_BB_CC_DD_EE_FF"
        const QString last = path.section(QLatin1Char('/'), -1);
        if (last.startsWith(QLatin1String("dev_")))
            address = addressFromBluez(last.mid(4).replace(QLatin1Char('_'), QLatin1Char(':')));
    }
    return address;
}

void reportAdvertisement(airbridge_advertisement callback, const DeviceEntry &device, int rssi)
{
    const QByteArray address = addressText(device.address);
    callback(address.constData(), uint16_t(address.size()),
             reinterpret_cast<const uint16_t *>(device.name.utf16()), uint16_t(device.name.size()),
             int32_t(rssi + 100));
}

void deliver(airbridge_receive callback, const QByteArray &value)
{
    if (!callback)
        return;
    // The host gets a copy that is freed once it returns.
    const QByteArray copy(value.constData(), value.size());
    callback(reinterpret_cast<const uint8_t *>(copy.constData()), uint16_t(copy.size()));
}

void ensureBus()
{
    BusListener::start();
}

// Drops the held device and characteristics; dropLink also asks bluetoothd to disconnect.
void releaseConnection(bool dropLink)
{
    QString device;
    {
        Bridge &b = bridge();
        QMutexLocker locker(&b.lock);
        device = b.devicePath;
        b.devicePath.clear();
        b.readPath.clear();
        b.writePath.clear();
        b.connected = 0;
    }
    if (dropLink && !device.isEmpty()) {
        try {
            bluez::call(device, bluez::kDevice, "Disconnect");
        } catch (const PlatformError &) {
            // Releasing the device never fails for the host; bluetoothd drops idle links itself.
        }
    }
}

void reportState(int32_t state)
{
    airbridge_state callback;
    {
        Bridge &b = bridge();
        QMutexLocker locker(&b.lock);
        callback = b.state;
    }
    if (callback)
        callback(state);
}

QString firstChild(const ManagedObjects &objects, const QString &parent, const char *interface,
                   const QString &uuid)
{
    const QString prefix = parent + QLatin1Char('/');
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (!it.key().path().startsWith(prefix))
            continue;
        const auto found = it.value().constFind(QLatin1String(interface));
        if (found == it.value().constEnd())
            continue;
        if (found.value().value(QStringLiteral("UUID")).toString().compare(uuid, Qt::CaseInsensitive) == 0)
            return it.key().path();
    }
    return QString();
}

void stopScanning()
{
    QString adapter;
    {
        Bridge &b = bridge();
        QMutexLocker locker(&b.lock);
        if (b.adapterPath.isEmpty() || !b.scanning)
            return;
        b.scanning = false;
        adapter = b.adapterPath;
    }
    // "No discovery started" and a vanished adapter leave nothing to stop.
    bluez::call(adapter, bluez::kAdapter, "StopDiscovery");
}

// Steps 1 to 7 of a connection: the device, its service and both characteristics.
bool connectSequence(uint64_t address)
{
    Bridge &b = bridge();
    ManagedObjects objects = bluez::managedObjects();

    QString devicePath;
    QString name;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const auto device = it.value().constFind(QLatin1String(bluez::kDevice));
        if (device == it.value().constEnd() || addressOf(it.key().path(), device.value()) != address)
            continue;
        devicePath = it.key().path();
        name = device.value().value(QStringLiteral("Name")).toString();
        break;
    }
    QString previous;
    {
        QMutexLocker locker(&b.lock);
        previous = b.devicePath;
        b.devicePath = name.isEmpty() ? QString() : devicePath;
    }
    if (!previous.isEmpty() && previous != devicePath) {
        try {
            bluez::call(previous, bluez::kDevice, "Disconnect");
        } catch (const PlatformError &) {
        }
    }
    if (devicePath.isEmpty() || name.isEmpty() || !address) {
        logf("connectToDeviceAsync::FromBluetoothAddressAsync  failed");
        return false;
    }

    // From here on the bus thread watches the device's link (BusListener).
    const bluez::Reply connected = bluez::call(devicePath, bluez::kDevice, "Connect");
    if (!connected.ok && connected.error != QLatin1String("org.bluez.Error.AlreadyConnected")) {
        logf("connectToDeviceAsync::GetGattServicesForUuidAsync  failed");
        return false;
    }

    QString servicePath;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        servicePath = firstChild(objects, devicePath, bluez::kService, kServiceUuid);
        if (!servicePath.isEmpty())
            break;
        const QVariantMap device = objects.value(QDBusObjectPath(devicePath)).value(QLatin1String(bluez::kDevice));
        if (device.value(QStringLiteral("ServicesResolved")).toBool() || waited.elapsed() >= kServicesTimeoutMs)
            break;
        QThread::msleep(kServicesPollMs);
        objects = bluez::managedObjects();
    }
    if (servicePath.isEmpty()) {
        logf("connectToDeviceAsync::GetGattServicesForUuidAsync  failed");
        return false;
    }

    const QString readPath = firstChild(objects, servicePath, bluez::kCharacteristic, kReadUuid);
    if (readPath.isEmpty()) {
        logf("connectToDeviceAsync::GetCharacteristicsForUuidAsync get read Char  failed");
        return false;
    }
    {
        QMutexLocker locker(&b.lock);
        b.readPath = readPath;
    }
    // BlueZ forwards a characteristic's notifications only to clients that asked for them.
    if (!bluez::call(readPath, bluez::kCharacteristic, "StartNotify").ok)
        logf("connectToDeviceAsync::StartNotify  failed");

    const QString writePath = firstChild(objects, servicePath, bluez::kCharacteristic, kWriteUuid);
    if (writePath.isEmpty()) {
        logf("connectToDeviceAsync::GetCharacteristicsForUuidAsync get write Char  failed");
        return false;
    }
    QMutexLocker locker(&b.lock);
    b.writePath = writePath;
    return true;
}

} // namespace

// Bus-thread handlers ---------------------------------------------------------------------------

void onDeviceAdded(const QString &path, const QVariantMap &properties)
{
    Bridge &b = bridge();
    DeviceEntry entry;
    entry.address = addressOf(path, properties);
    entry.name = properties.value(QStringLiteral("Name")).toString();
    airbridge_advertisement callback = nullptr;
    {
        QMutexLocker locker(&b.lock);
        b.devices.insert(path, entry);
        if (b.scanning)
            callback = b.advertisement;
    }
    // A device object without a signal strength is a remembered one, not an advertisement.
    if (callback && properties.contains(QStringLiteral("RSSI")))
        reportAdvertisement(callback, entry, properties.value(QStringLiteral("RSSI")).toInt());
}

void onDeviceChanged(const QString &path, const QVariantMap &changed)
{
    Bridge &b = bridge();
    DeviceEntry entry;
    airbridge_advertisement callback = nullptr;
    bool lostLink = false;
    {
        QMutexLocker locker(&b.lock);
        DeviceEntry &stored = b.devices[path];
        if (!stored.address)
            stored.address = addressOf(path, QVariantMap());
        if (changed.contains(QStringLiteral("Name")))
            stored.name = changed.value(QStringLiteral("Name")).toString();
        entry = stored;
        if (b.scanning && changed.contains(QStringLiteral("RSSI")))
            callback = b.advertisement;
        if (path == b.devicePath && changed.contains(QStringLiteral("Connected"))) {
            const bool up = changed.value(QStringLiteral("Connected")).toBool();
            b.connected = up ? 1 : 0;
            lostLink = !up;
        }
    }
    if (callback)
        reportAdvertisement(callback, entry, changed.value(QStringLiteral("RSSI")).toInt());
    if (lostLink) {
        releaseConnection(false);
        reportState(0);
    }
}

void onCharacteristicChanged(const QString &path, const QVariantMap &changed)
{
    if (!changed.contains(QStringLiteral("Value")))
        return;
    const QByteArray value = changed.value(QStringLiteral("Value")).toByteArray();
    Bridge &b = bridge();
    airbridge_receive callback;
    {
        QMutexLocker locker(&b.lock);
        if (path != b.readPath)
            return;
        if (b.reading) {
            b.heldDuringRead.append(value);
            return;
        }
        if (!b.readEcho.isNull() && b.readEchoClock.elapsed() < kReadEchoMs && value == b.readEcho) {
            b.readEcho = QByteArray();
            return;
        }
        callback = b.receive;
    }
    deliver(callback, value);
}

} // namespace airbridge

using namespace airbridge;

// Exports ------------------------------------------------------------------------------------

extern "C" {

int32_t AIRBRIDGE_CALL initialise_impl(void)
{
    try {
        ensureBus();
    } catch (...) {
        // Like the platform's own initialisation, a failure here is not the host's concern.
    }
    return 0;
}

void AIRBRIDGE_CALL uninitialize_impl(void)
{
    BusListener::stop();
}

void AIRBRIDGE_CALL set_loger(airbridge_logger logger)
{
    setLogger(logger);
}

void AIRBRIDGE_CALL start_observer_impl(airbridge_advertisement callback)
{
    ensureBus();
    Bridge &b = bridge();
    stopScanning();
    {
        QMutexLocker locker(&b.lock);
        b.advertisement = callback;
    }
    const ManagedObjects objects = bluez::managedObjects();
    QString adapter;
    QHash<QString, DeviceEntry> devices;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (adapter.isEmpty() && it.value().contains(QLatin1String(bluez::kAdapter)))
            adapter = it.key().path();
        const auto device = it.value().constFind(QLatin1String(bluez::kDevice));
        if (device != it.value().constEnd())
            devices.insert(it.key().path(), {addressOf(it.key().path(), device.value()),
                                             device.value().value(QStringLiteral("Name")).toString()});
    }
    if (adapter.isEmpty())
        throw PlatformError("no Bluetooth adapter");
    {
        QMutexLocker locker(&b.lock);
        b.adapterPath = adapter;
        b.devices = devices;
    }
    // Low-energy only, every advertisement rather than the first of each device; BlueZ scans
    // actively by default.
    QVariantMap filter;
    filter.insert(QStringLiteral("Transport"), QStringLiteral("le"));
    filter.insert(QStringLiteral("DuplicateData"), true);
    const bluez::Reply filtered = bluez::call(adapter, bluez::kAdapter, "SetDiscoveryFilter", {filter});
    if (!filtered.ok)
        throw PlatformError(("SetDiscoveryFilter: " + filtered.error).toStdString());
    {
        QMutexLocker locker(&b.lock);
        b.scanning = true;
    }
    const bluez::Reply started = bluez::call(adapter, bluez::kAdapter, "StartDiscovery");
    // InProgress: another client of bluetoothd scans already, which serves this one too.
    if (!started.ok && started.error != QLatin1String("org.bluez.Error.InProgress")) {
        QMutexLocker locker(&b.lock);
        b.scanning = false;
        throw PlatformError(("StartDiscovery: " + started.error).toStdString());
    }
}

void AIRBRIDGE_CALL stop_observer_impl(void)
{
    stopScanning();
}

void AIRBRIDGE_CALL connectToDevice(const char *address, uint16_t length, airbridge_state state,
                                    airbridge_receive receive)
{
    ensureBus();
    stopScanning();
    Bridge &b = bridge();
    {
        QMutexLocker locker(&b.lock);
        b.state = state;
        b.receive = receive;
    }
    const QByteArray text(address ? address : "", address ? length : 0);
    const bool ok = connectSequence(parseAddressText(text.constData(), text.size()));
    // A link made for a device that then lacks the service is dropped, and its device let go:
    // bluetoothd's late report of that link must not show the bridge as connected.
    if (!ok)
        releaseConnection(true);
    b.connected = ok ? 1 : 0;
    if (state)
        state(ok ? 1 : 0);
}

void AIRBRIDGE_CALL disconnectToDevice(void)
{
    releaseConnection(true);
    reportState(0);
}

uint8_t AIRBRIDGE_CALL isConnected(void)
{
    return bridge().connected.load();
}

void AIRBRIDGE_CALL sendMessage(const uint8_t *data, uint16_t length)
{
    QString writePath;
    {
        Bridge &b = bridge();
        QMutexLocker locker(&b.lock);
        writePath = b.writePath;
    }
    if (writePath.isEmpty())
        return;
    const QByteArray bytes(reinterpret_cast<const char *>(data), data ? length : 0);
    QVariantMap options;
    options.insert(QStringLiteral("type"), QStringLiteral("command")); // write without response
    if (!bluez::call(writePath, bluez::kCharacteristic, "WriteValue", {bytes, options}).ok)
        logf("sendMessage failed");
}

void AIRBRIDGE_CALL readValue(void)
{
    Bridge &b = bridge();
    QString readPath;
    airbridge_receive callback;
    {
        QMutexLocker locker(&b.lock);
        readPath = b.readPath;
        if (readPath.isEmpty())
            return;
        b.reading = true;
        b.heldDuringRead.clear();
    }
    bluez::Reply reply;
    try {
        reply = bluez::call(readPath, bluez::kCharacteristic, "ReadValue", {QVariantMap()});
    } catch (...) {
        QMutexLocker locker(&b.lock);
        b.reading = false;
        throw;
    }
    const QByteArray value = reply.ok && !reply.values.isEmpty() ? reply.values.at(0).toByteArray() : QByteArray();
    QList<QByteArray> held;
    {
        QMutexLocker locker(&b.lock);
        b.reading = false;
        held = b.heldDuringRead;
        b.heldDuringRead.clear();
        // The echo of this read may have come already (held) or may still come.
        const int echo = reply.ok ? held.indexOf(value) : -1;
        if (echo >= 0) {
            held.removeAt(echo);
            b.readEcho = QByteArray();
        } else if (reply.ok) {
            b.readEcho = value.isNull() ? QByteArray("") : value;
            b.readEchoClock.start();
        }
        callback = b.receive;
    }
    for (const QByteArray &notification : held)
        deliver(callback, notification);
    if (!reply.ok) {
        logf("readValue failed");
        return;
    }
    deliver(callback, value);
}

} // extern "C"
