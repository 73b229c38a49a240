/*
 * Carries the bridge's traffic with bluetoothd over the system bus in both directions. Requests go
 * out through managedObjects and call, which block their caller until an answer or a timeout.
 * Signals come in on a thread of their own: start creates the listener there and subscribes it,
 * and its slots pass device and characteristic changes on to the handlers onDeviceAdded,
 * onDeviceChanged and onCharacteristicChanged, which therefore run on that thread.
 */
#include "BluezBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMutex>
#include <QThread>

namespace airbridge {

namespace bluez {

const char *const kAdapter = "org.bluez.Adapter1";
const char *const kDevice = "org.bluez.Device1";
const char *const kService = "org.bluez.GattService1";
const char *const kCharacteristic = "org.bluez.GattCharacteristic1";

namespace {
const QString kBluezService = QStringLiteral("org.bluez");

// Qt can unpack the nested maps of BlueZ's objects only once their types are registered, so
// systemBus does this before it hands out a connection. The static initialiser runs once, even
// with several threads calling.
void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<InterfaceMap>();
        qDBusRegisterMetaType<ManagedObjects>();
        return true;
    }();
    Q_UNUSED(done)
}

QDBusConnection systemBus()
{
    registerTypes();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        throw PlatformError("the system bus is not reachable");
    return bus;
}

QDBusMessage send(const QDBusMessage &message, int timeoutMs)
{
    return systemBus().call(message, QDBus::Block, timeoutMs);
}
} // namespace

// Takes a fresh snapshot on each call, which is why connectSequence can poll it for new services.
// Unlike call, it throws on every error reply, BlueZ's own included.
ManagedObjects managedObjects()
{
    const QDBusMessage reply = send(QDBusMessage::createMethodCall(
        kBluezService, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects")), 25000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw PlatformError(("GetManagedObjects: " + reply.errorName() + " " + reply.errorMessage()).toStdString());
    return qdbus_cast<ManagedObjects>(reply.arguments().at(0));
}

// Splits failures in two. An error named by BlueZ comes back in the Reply with ok false, for the
// caller to judge: start_observer_impl accepts "org.bluez.Error.InProgress" as a running scan.
// Other errors, such as "org.freedesktop.DBus.Error.NoReply" after a timeout, throw PlatformError.
Reply call(const QString &path, const char *interface, const char *method, const QVariantList &args,
           int timeoutMs)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kBluezService, path, QLatin1String(interface),
                                                          QLatin1String(method));
    message.setArguments(args);
    const QDBusMessage answer = send(message, timeoutMs);
    Reply reply;
    if (answer.type() == QDBusMessage::ReplyMessage) {
        reply.ok = true;
        reply.values = answer.arguments();
        return reply;
    }
    reply.error = answer.errorName();
    if (!reply.error.startsWith(QLatin1String("org.bluez.Error.")))
        throw PlatformError((QLatin1String(method) + QLatin1String(": ") + answer.errorName() + QLatin1Char(' ')
                             + answer.errorMessage()).toStdString());
    return reply;
}

} // namespace bluez

namespace {
// Guards the two pointers below, which are set and cleared together; a non-null sThread means the
// listener is running.
QMutex sListenerLock;
QThread *sThread = nullptr;
BusListener *sListener = nullptr;
} // namespace

void BusListener::start()
{
    QMutexLocker locker(&sListenerLock);
    if (sThread)
        return;
    qDBusRegisterMetaType<InterfaceMap>();
    qDBusRegisterMetaType<ManagedObjects>();
    // Without a system bus there is nothing to listen to; a later export tries again.
    if (!QDBusConnection::systemBus().isConnected())
        return;
    sThread = new QThread;
    sThread->setObjectName(QStringLiteral("Airbridge"));
    sListener = new BusListener;
    sListener->moveToThread(sThread);
    sThread->start();
    // Runs on the new thread, since the listener was moved there first. The blocking call makes
    // start return only after the subscriptions have been requested.
    QMetaObject::invokeMethod(sListener, [] { sListener->subscribe(); }, Qt::BlockingQueuedConnection);
}

void BusListener::stop()
{
    QMutexLocker locker(&sListenerLock);
    if (!sThread)
        return;
    if (QThread::currentThread() == sThread) {
        // Called from a callback on the bus thread: the thread cannot wait for itself.
        return;
    }
    BusListener *listener = sListener;
    // Deleting the listener on its own thread means none of its slots can be running at that
    // moment, and its signal connections end with it. The event loop must still run for this, so
    // quit comes after.
    QMetaObject::invokeMethod(listener, [listener] { delete listener; }, Qt::BlockingQueuedConnection);
    sThread->quit();
    sThread->wait();
    delete sThread;
    sThread = nullptr;
    sListener = nullptr;
}

void BusListener::subscribe()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    const QString service = QStringLiteral("org.bluez");
    bus.connect(service, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                QStringLiteral("InterfacesAdded"), this,
                SLOT(onInterfacesAdded(QDBusObjectPath, airbridge::InterfaceMap)));
    // Every object of bluetoothd: devices, their characteristics.
    bus.connect(service, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
}

// Services and characteristics are announced here too but are passed over; connectSequence finds
// those through managedObjects.
void BusListener::onInterfacesAdded(const QDBusObjectPath &path, const InterfaceMap &interfaces)
{
    const auto device = interfaces.constFind(QLatin1String(bluez::kDevice));
    if (device != interfaces.constEnd())
        onDeviceAdded(path.path(), device.value());
}

// The signal's arguments name the interface but not the object, so the path is taken from the
// message itself.
void BusListener::onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                      const QStringList &invalidated, const QDBusMessage &message)
{
    Q_UNUSED(invalidated)
    if (interface == QLatin1String(bluez::kDevice))
        onDeviceChanged(message.path(), changed);
    else if (interface == QLatin1String(bluez::kCharacteristic))
        onCharacteristicChanged(message.path(), changed);
}

} // namespace airbridge
