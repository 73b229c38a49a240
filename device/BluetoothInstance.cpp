/*
 * Runs the Bluetooth facade as a single object living on its own thread, with the bridge binding
 * moved to that thread too. Calls go from the caller's thread straight to the binding, while its
 * signals come back on the Bluetooth thread, where names are stored and the connection timer is
 * stopped. One lock covers creating, binding and releasing; the instance and binding pointers are
 * atomic so that ordinary calls need no lock.
 */
#include "device/BluetoothInstance.h"

#include "device/BluetoothWinRT.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

namespace {
QMutex sCreateLock;
std::atomic<BluetoothInstance *> sInstance{nullptr};
} // namespace

void BluetoothInstance::create(Bridge bridge)
{
    QMutexLocker locker(&sCreateLock);
    // A second create() does nothing, whatever its argument: after create(Later), create(Now) does
    // not bind the bridge, and loadBridge() is the way to do it.
    if (sInstance.load())
        return;
    auto *instance = new BluetoothInstance;
    // Made a child of the instance so that moveToThread below takes the timer along.
    instance->m_connectingTimer = new QTimer(instance);
    instance->m_connectingTimer->setSingleShot(true);
    connect(instance->m_connectingTimer, &QTimer::timeout, instance, &BluetoothInstance::onConnectingTimeout);

    instance->m_thread = new QThread;
    instance->m_thread->setObjectName(QStringLiteral("Bluetooth"));
    instance->m_thread->start(QThread::InheritPriority);
    instance->m_thread->setPriority(QThread::HighPriority);
    instance->moveToThread(instance->m_thread);
    // Published only once the timer and the thread are in place, since callers may use the
    // instance from here on.
    sInstance = instance;
    setBluetoothFacade(instance);
    // bindBridge relies on its caller holding sCreateLock and must not take it itself, as the
    // mutex is not recursive.
    if (bridge == Bridge::Now)
        bindBridge(instance);
}

void BluetoothInstance::loadBridge()
{
    QMutexLocker locker(&sCreateLock);
    if (BluetoothInstance *instance = sInstance.load())
        bindBridge(instance);
}

void BluetoothInstance::bindBridge(BluetoothInstance *instance)
{
    if (instance->m_impl.load())
        return;
    // Loads the bridge library on the calling thread.
    auto *binding = new BluetoothWinRT;
    binding->moveToThread(instance->m_thread);
    connect(binding, &BluetoothBase::discoveryDevice, instance, &BluetoothInstance::onDiscoveryDevice);
    connect(binding, &BluetoothBase::received, instance, &BluetoothBase::received);
    connect(binding, &BluetoothBase::connectStateChanged, instance, &BluetoothInstance::onConnectStateChanged);
    connect(binding, &BluetoothBase::otaProgress, instance, &BluetoothBase::otaProgress);
    connect(binding, &BluetoothBase::otaFinished, instance, &BluetoothBase::otaFinished);
    // Stored last, so no operation reaches the binding before its signals are connected.
    instance->m_impl = binding;
}

void BluetoothInstance::release()
{
    QMutexLocker locker(&sCreateLock);
    // Cleared before the delete, so instance() already returns null while the object is being torn
    // down.
    BluetoothInstance *instance = sInstance.exchange(nullptr);
    if (!instance)
        return;
    // A different facade installed in the meantime is left in place.
    if (bluetoothFacade() == instance)
        setBluetoothFacade(nullptr);
    delete instance;
}

BluetoothInstance *BluetoothInstance::instance()
{
    return sInstance.load();
}

BluetoothInstance::BluetoothInstance() : BluetoothBase(nullptr) {}

BluetoothInstance::~BluetoothInstance()
{
    if (m_thread) {
        qDebug() << "BluetoothInstance thread quit";
        // The timer belongs to the Bluetooth thread: stop it there before the thread ends.
        if (m_thread->isRunning() && QThread::currentThread() != m_thread)
            QMetaObject::invokeMethod(m_connectingTimer, &QTimer::stop, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    // Deleted after its thread has ended, so no event can be delivered to the binding during its
    // destruction.
    if (BluetoothBase *impl = m_impl.exchange(nullptr)) {
        delete impl;
        qDebug() << "BluetoothInstance thread delete ble";
    }
}

bool BluetoothInstance::isLoaded()
{
    // Loaded once into a local, so the null check and the call use the same pointer.
    BluetoothBase *impl = m_impl.load();
    return impl && impl->isLoaded();
}

bool BluetoothInstance::isBluetoothOn()
{
    BluetoothBase *impl = m_impl.load();
    return impl && impl->isBluetoothOn();
}

void BluetoothInstance::sendMessage(QByteArray data)
{
    qDebug() << "BluetoothInstance::sendMessage";
    if (BluetoothBase *impl = m_impl.load())
        impl->sendMessage(data);
}

void BluetoothInstance::readResponse()
{
    if (BluetoothBase *impl = m_impl.load())
        impl->readResponse();
}

void BluetoothInstance::connectToDevice(QString devId)
{
    {
        // The id is written on the caller's thread and read on the Bluetooth thread by
        // checkServiceName.
        QMutexLocker locker(&m_idLock);
        m_currentDeviceId = devId;
    }
    // The time-out is armed before the request reaches the binding: both go to the Bluetooth
    // thread in order, so a quick result can never arrive before the timer starts and be
    // dropped by it seconds later.
    const int timeout = m_scanType == 1 ? kScanTypeOneTimeoutMs : kConnectTimeoutMs;
    // A QTimer can only be started from the thread it lives on, so other threads queue the start.
    // Starting it again for a new request restarts the full time.
    if (QThread::currentThread() == thread())
        m_connectingTimer->start(timeout);
    else
        QMetaObject::invokeMethod(m_connectingTimer, [this, timeout] { m_connectingTimer->start(timeout); },
                                  Qt::QueuedConnection);
    if (BluetoothBase *impl = m_impl.load())
        impl->connectToDevice(devId);
}

void BluetoothInstance::disconnectDevice()
{
    if (BluetoothBase *impl = m_impl.load())
        impl->disconnectDevice();
}

bool BluetoothInstance::isConnected()
{
    BluetoothBase *impl = m_impl.load();
    return impl && impl->isConnected();
}

void BluetoothInstance::startScan(int btType)
{
    // Kept for the next connectToDevice, even with no binding: after startScan(1) it allows 2000
    // ms, after another type 4000 ms.
    m_scanType = btType;
    if (BluetoothBase *impl = m_impl.load())
        impl->startScan(btType);
}

void BluetoothInstance::stopScan()
{
    if (BluetoothBase *impl = m_impl.load())
        impl->stopScan();
}

QString BluetoothInstance::currentDeviceId() const
{
    QMutexLocker locker(&m_idLock);
    return m_currentDeviceId;
}

void BluetoothInstance::onDiscoveryDevice(QString p_devId, QString p_name, int p_rssi)
{
    // Entries outlive the scan that found them, and a device seen again replaces its earlier name.
    m_deviceNames.insert(p_devId, p_name);
    emit discoveryDevice(p_devId, p_name, p_rssi);
}

void BluetoothInstance::onConnectStateChanged(bool p_state)
{
    // Either result, connected or not, ends the attempt. The state is announced before the name
    // check, so connectStateChanged precedes serviceOTAStateChanged.
    m_connectingTimer->stop();
    emit connectStateChanged(p_state);
    if (p_state)
        checkServiceName();
}

void BluetoothInstance::onConnectingTimeout()
{
    qDebug() << "===========BluetoothInstance::onConnectingTimeout===============";
    // Only asks the binding to disconnect; no state change is announced from here.
    disconnectDevice();
}

void BluetoothInstance::checkServiceName()
{
    // Looks up the id last asked for; a device that was not discovered under that id gets no
    // announcement.
    const auto found = m_deviceNames.constFind(currentDeviceId());
    if (found == m_deviceNames.constEnd())
        return;
    const QString name = found.value();
    if (!name.contains(QLatin1Char('.')))
        return;
    // "<model>.<device type>": a controller waiting in its firmware-upgrade state.
    const QStringList parts = name.split(QLatin1Char('.'));
    // "A.B" announces "B" and "A." announces an empty type, while "A.B.C" splits into three parts
    // and is ignored.
    if (parts.size() == 2)
        emit serviceOTAStateChanged(parts.at(1));
}
