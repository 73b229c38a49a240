/*
 * Binds the bridge library's C functions into a process-wide table and forwards each Bluetooth
 * operation through it. The constructor loads the library, resolves the table, sets the logger and
 * then initialises; the destructor disconnects, uninitialises and clears the shared state. Results
 * come back through free callback functions, which find the object through sTarget and queue a
 * signal to its thread. Connecting goes through a posted event, and sConnecting admits one attempt
 * at a time. The statics serve a single live instance, since a second one would take over the
 * table and the target.
 */
#include "device/BluetoothWinRT.h"

#include "common/TEvent.h"
#include "blebridge/AirbridgeApi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QMetaObject>
#include <QPointer>
#include <atomic>

namespace {

// Process-wide, because the library's callbacks carry no context.
struct Entries {
    airbridge_initialise_fn initialise = nullptr;
    airbridge_uninitialize_fn uninitialize = nullptr;
    airbridge_start_observer_fn startObserver = nullptr;
    airbridge_stop_observer_fn stopObserver = nullptr;
    airbridge_connect_fn connectToDevice = nullptr;
    airbridge_send_fn sendMessage = nullptr;
    airbridge_disconnect_fn disconnectToDevice = nullptr;
    airbridge_is_connected_fn isConnected = nullptr;
    airbridge_set_loger_fn setLoger = nullptr;
    airbridge_read_fn readValue = nullptr;
};

// An entry stays null when the library is not loaded or lacks that export, so callers test it
// before the call.
Entries sEntries;
std::atomic<bool> sLoaded{false};
// Set by connectToDevice; cleared by a reported state, by a new scan and by the destructor.
std::atomic<bool> sConnecting{false};
// The object that receives the callbacks' signals; while it is null they are dropped.
std::atomic<BluetoothWinRT *> sTarget{nullptr};

// Fn is deduced from the table field, so the cast matches the field's type; a missing export
// leaves null there.
template <typename Fn>
void resolve(QLibrary *library, const char *name, Fn &entry)
{
    entry = reinterpret_cast<Fn>(library->resolve(name));
}

// Emits from the binding's own thread: the callbacks run on the library's threads, which
// must not reach any receiver directly.
template <typename Emit>
void emitQueued(Emit emitSignal)
{
    BluetoothWinRT *target = sTarget.load();
    if (!target)
        return;
    // The functor runs after the callback has returned, so it must capture copies and not the
    // library's buffers.
    QMetaObject::invokeMethod(target, [target, emitSignal] { emitSignal(target); }, Qt::QueuedConnection);
}

void AIRBRIDGE_CALL loggerCallback(const char *text, uint16_t length)
{
    qWarning().noquote() << QStringLiteral("winrt BLE logger: ") + QString::fromUtf8(text, text ? length : 0);
}

void AIRBRIDGE_CALL stateCallback(int32_t state)
{
    // Any reported state, up or down, ends the attempt and lets connectToDevice accept the next
    // one.
    sConnecting = false;
    qWarning().noquote() << QStringLiteral("winRT::ConnectStateChangedCallback: ") + QString::number(state);
    const bool up = state != 0;
    emitQueued([up](BluetoothWinRT *target) { emit target->connectStateChanged(up); });
}

void AIRBRIDGE_CALL receiveCallback(const uint8_t *data, uint16_t length)
{
    // Copies the bytes, because the signal is delivered later; null data gives an empty array.
    const QByteArray bytes(reinterpret_cast<const char *>(data), data ? length : 0);
    emitQueued([bytes](BluetoothWinRT *target) { emit target->received(bytes); });
}

// The address comes as UTF-8 counted in bytes, the name as UTF-16 counted in 16-bit units.
void AIRBRIDGE_CALL advertisementCallback(const char *address, uint16_t addressLength, const uint16_t *name,
                                          uint16_t nameLength, int32_t rssi)
{
    const QString id = QString::fromUtf8(address, address ? addressLength : 0);
    const QString localName = name ? QString::fromUtf16(name, nameLength) : QString();
    // Advertisements without a local name are of no use to the dialogs.
    if (id.isEmpty() || localName.isEmpty())
        return;
    emitQueued([id, localName, rssi](BluetoothWinRT *target) { emit target->discoveryDevice(id, localName, rssi); });
}

} // namespace

BluetoothWinRT::BluetoothWinRT(const QString &library) : BluetoothBase(nullptr)
{
    // Set before the library is initialised, so that a callback raised during initialisation
    // already finds its target.
    sTarget = this;
    m_library = new QLibrary(this);
    bool loaded = false;
    // A file given by the caller is the only one tried; the fallback below applies to the default
    // name alone.
    if (!library.isEmpty()) {
        m_library->setFileName(library);
        loaded = m_library->load();
    } else {
        // Like the DLL search order on Windows: the program's folder first.
        m_library->setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/Airbridge"));
        loaded = m_library->load();
        if (!loaded) {
            m_library->setFileName(QStringLiteral("Airbridge"));
            loaded = m_library->load();
        }
    }
    if (!loaded) {
        qDebug().noquote() << QStringLiteral("BluetoothWinRT no bridge library: ") + m_library->errorString();
        // The table stays empty, which turns the operations into no-ops.
        return;
    }

    resolve(m_library, AIRBRIDGE_INITIALISE, sEntries.initialise);
    resolve(m_library, AIRBRIDGE_UNINITIALIZE, sEntries.uninitialize);
    resolve(m_library, AIRBRIDGE_START_OBSERVER, sEntries.startObserver);
    resolve(m_library, AIRBRIDGE_STOP_OBSERVER, sEntries.stopObserver);
    resolve(m_library, AIRBRIDGE_CONNECT, sEntries.connectToDevice);
    resolve(m_library, AIRBRIDGE_SEND, sEntries.sendMessage);
    resolve(m_library, AIRBRIDGE_DISCONNECT, sEntries.disconnectToDevice);
    resolve(m_library, AIRBRIDGE_IS_CONNECTED, sEntries.isConnected);
    resolve(m_library, AIRBRIDGE_SET_LOGER, sEntries.setLoger);
    resolve(m_library, AIRBRIDGE_READ, sEntries.readValue);

    if (!sEntries.initialise) {
        // Nothing of a library without its initialisation is called.
        sEntries = Entries();
        qWarning() << "BluetoothWinRT Airbridge load failed";
        return;
    }
    // Says that the library is bound; the result of initialise below is logged and does not change
    // it.
    sLoaded = true;
    try {
        // The logger goes in first, so messages from the initialisation itself reach the log.
        if (sEntries.setLoger)
            sEntries.setLoger(loggerCallback);
        const int result = sEntries.initialise();
        qWarning().noquote() << QStringLiteral("BluetoothWinRT::InitializeHandler ret ") + QString::number(result);
    } catch (...) {
        qWarning() << "BluetoothWinRT::InitializeHandler exception";
    }
}

BluetoothWinRT::~BluetoothWinRT()
{
    // Disconnects before uninitialising, and both before the table is cleared, since the calls go
    // through it.
    try {
        if (sEntries.disconnectToDevice)
            sEntries.disconnectToDevice();
        if (sEntries.uninitialize)
            sEntries.uninitialize();
    } catch (...) {
        qWarning() << "BluetoothWinRT::~BluetoothWinRT exception";
    }
    sEntries = Entries();
    sLoaded = false;
    sConnecting = false;
    sTarget = nullptr;
}

bool BluetoothWinRT::isLoaded()
{
    return sLoaded;
}

bool BluetoothWinRT::isBluetoothOn()
{
    return true;
}

void BluetoothWinRT::sendMessage(QByteArray data)
{
    qDebug().noquote() << QStringLiteral("BluetoothWinRT::sendMessage ") + QString::fromLatin1(data.toHex());
    try {
        if (sEntries.sendMessage)
            sEntries.sendMessage(reinterpret_cast<const uint8_t *>(data.constData()), uint16_t(data.size()));
    } catch (...) {
        qWarning() << "BluetoothWinRT::sendMessage exception";
    }
}

void BluetoothWinRT::readResponse()
{
    try {
        if (sEntries.readValue)
            sEntries.readValue();
    } catch (...) {
        qWarning() << "BluetoothWinRT::readResponse exception";
    }
}

void BluetoothWinRT::connectToDevice(QString devId)
{
    bool expected = false;
    // Checks and sets the flag in one atomic step, so of two simultaneous requests just one is
    // posted and the other is dropped, not queued.
    if (!sConnecting.compare_exchange_strong(expected, true)) {
        qDebug().noquote() << QStringLiteral("BluetoothWinRT::connectToDevice still connecting, ignored: ") + devId;
        return;
    }
    // Posting lets the caller return at once and moves the blocking call to this object's thread.
    // The event queue takes ownership of the event.
    QCoreApplication::postEvent(this, new TEvent<QString>(event_types::kBridgeCallback, devId), Qt::NormalEventPriority);
}

bool BluetoothWinRT::event(QEvent *event)
{
    // The cast below relies on this type number being posted to this object only with a
    // TEvent<QString>.
    if (event->type() == QEvent::Type(event_types::kBridgeCallback)) {
        connectToDeviceInternal(static_cast<TEvent<QString> *>(event)->value());
        return true;
    }
    // Must be passed on: the calls queued by emitQueued also arrive as events, and the base class
    // runs them.
    return BluetoothBase::event(event);
}

void BluetoothWinRT::connectToDeviceInternal(const QString &devId)
{
    try {
        qWarning().noquote() << QStringLiteral(" connectToDeviceInternal : ") + devId;
        // A named copy keeps the UTF-8 text alive for the whole blocking call.
        const QByteArray address = devId.toUtf8();
        // Blocks this thread until the library has reported the attempt's result.
        if (sEntries.connectToDevice)
            sEntries.connectToDevice(address.constData(), uint16_t(address.size()), stateCallback, receiveCallback);
    } catch (...) {
        // No state follows; the facade's time-out or the next scan frees the request.
        qWarning() << "BluetoothWinRT::connectToDeviceInternal exception";
    }
}

void BluetoothWinRT::disconnectDevice()
{
    try {
        if (sEntries.disconnectToDevice)
            sEntries.disconnectToDevice();
    } catch (...) {
        qWarning() << "BluetoothWinRT::disconnectDevice exception";
    }
    // Reports the state the library gives after the call, whether or not it calls back; with no
    // library that is false.
    emit connectStateChanged(isConnected());
}

bool BluetoothWinRT::isConnected()
{
    try {
        // A missing entry counts as not connected.
        return sEntries.isConnected && sEntries.isConnected() != 0;
    } catch (...) {
        qWarning() << "BluetoothWinRT::isConnected exception";
        return false;
    }
}

void BluetoothWinRT::startScan(int btType)
{
    // A new scan gives up waiting for an earlier attempt's state, so a device can be chosen again.
    sConnecting = false;
    try {
        if (sEntries.startObserver) {
            qWarning().noquote() << QStringLiteral("BluetoothWinRT::startScan btType ") + QString::number(btType);
            sEntries.startObserver(advertisementCallback);
        }
    } catch (...) {
        qWarning() << "BluetoothWinRT::startScan exception";
    }
}

void BluetoothWinRT::stopScan()
{
    try {
        if (sEntries.stopObserver)
            sEntries.stopObserver();
    } catch (...) {
        qWarning() << "BluetoothWinRT::stopScan exception";
    }
}
