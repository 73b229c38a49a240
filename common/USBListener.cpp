/*
 * Reports serial ports that come and go through added() and removed(). create() makes the listener
 * and registers it as native event filter and shared instance. On Windows nativeEventFilter()
 * turns device messages into the signals; elsewhere start() sets up a timer that calls poll(),
 * which compares the present ports with m_known, the set seen last.
 */
#include "common/USBListener.h"

#include <QCoreApplication>
#include <QSerialPortInfo>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dbt.h>
#endif

namespace {
USBListener *sListener = nullptr;

QStringList systemPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

USBListener::PortLister &portLister()
{
    // A static inside the function is ready at the first call, whatever the order in which other
    // statics are set up.
    static USBListener::PortLister lister = systemPorts;
    return lister;
}

QSet<QString> currentPorts()
{
    // An empty function counts as no ports, since calling it would throw.
    const QStringList names = portLister() ? portLister()() : QStringList();
    return QSet<QString>(names.begin(), names.end());
}
} // namespace

USBListener::USBListener(QObject *parent) : USBListenerBase(parent) {}

void USBListener::start()
{
    if (m_started)
        return;
    m_started = true;
#ifndef Q_OS_WIN
    // Ports already present become the baseline without a signal. A lister meant to supply that
    // baseline must be set before this.
    m_known = currentPorts();
    m_timer = new QTimer(this);
    m_timer->setInterval(kPollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &USBListener::poll);
    m_timer->start();
#endif
}

USBListener::~USBListener()
{
    // Null once the application object is being destroyed, as happens when the listener is its
    // child.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (sListener == this)
        sListener = nullptr;
}

USBListener *USBListener::create(QObject *parent, Start start)
{
    auto *listener = new USBListener(parent);
    if (start == Start::Now)
        listener->start();
    QCoreApplication::instance()->installNativeEventFilter(listener);
    sListener = listener;
    return listener;
}

USBListener *USBListener::instance()
{
    return sListener;
}

void USBListener::setPortLister(PortLister lister)
{
    portLister() = std::move(lister);
}

void USBListener::poll()
{
    // Before its start the listener knows no ports to compare with.
    if (!m_started)
        return;
    const QSet<QString> now = currentPorts();
    // With COM1 and COM3 known and COM3 and COM4 present, COM1 is reported removed, then COM4
    // added. Sorting gives a fixed order, which a QSet does not.
    QStringList gone = (m_known - now).values();
    QStringList arrived = (now - m_known).values();
    gone.sort();
    arrived.sort();
    // Stored before the signals go out, so that a slot calling poll() again does not get the same
    // changes twice.
    m_known = now;
    for (const QString &name : qAsConst(gone))
        emit removed(name);
    for (const QString &name : qAsConst(arrived))
        emit added(name);
}

bool USBListener::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(eventType)
    Q_UNUSED(result)
#ifdef Q_OS_WIN
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_DEVICECHANGE)
        return false;
    const auto *header = reinterpret_cast<const DEV_BROADCAST_HDR *>(msg->lParam);
    // The device type tells which structure the header belongs to; the cast to the port structure
    // below holds only after this test.
    if (!header || header->dbch_devicetype != DBT_DEVTYP_PORT)
        return false;
    const auto *port = reinterpret_cast<const DEV_BROADCAST_PORT_W *>(header);
    const QString name = QString::fromWCharArray(port->dbcp_name);
    if (msg->wParam == DBT_DEVICEARRIVAL)
        emit added(name);
    else if (msg->wParam == DBT_DEVICEREMOVECOMPLETE)
        emit removed(name);
#else
    Q_UNUSED(message)
#endif
    return false;
}
