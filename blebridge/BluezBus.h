#pragma once
// The bridge's side of BlueZ: blocking method calls to bluetoothd on the system bus, and a
// thread of the library's own on which BlueZ's signals arrive (the platform threads of the
// library's callbacks).

#include <QDBusObjectPath>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <stdexcept>

class QDBusMessage;

namespace airbridge {

// A platform call that failed outright (no bus, no bluetoothd, no adapter). It leaves the
// export; the host catches it.
class PlatformError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

namespace bluez {

extern const char *const kAdapter;
extern const char *const kDevice;
extern const char *const kService;
extern const char *const kCharacteristic;

// The result of a call that bluetoothd answered; a BlueZ error (org.bluez.Error.*) is a failed
// status, as a GATT status is on other platforms.
struct Reply {
    bool ok = false;
    QString error;
    QVariantList values;
};

// Every object bluetoothd exports with its interfaces and properties. Throws PlatformError.
ManagedObjects managedObjects();
// A method call that waits for its answer. Failures other than BlueZ's own throw PlatformError.
Reply call(const QString &path, const char *interface, const char *method,
           const QVariantList &args = QVariantList(), int timeoutMs = 25000);

} // namespace bluez

// Hands the signals of bluetoothd to the library; lives on the library's bus thread.
class BusListener : public QObject
{
    Q_OBJECT
public:
    // Starts the bus thread and subscribes, once; stop() ends it. Neither throws.
    static void start();
    static void stop();

public slots:
    void onInterfacesAdded(const QDBusObjectPath &path, const airbridge::InterfaceMap &interfaces);
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                             const QStringList &invalidated, const QDBusMessage &message);

private:
    void subscribe();
};

// What the library does with the signals (Airbridge.cpp); called on the bus thread.
void onDeviceAdded(const QString &path, const QVariantMap &properties);
void onDeviceChanged(const QString &path, const QVariantMap &changed);
void onCharacteristicChanged(const QString &path, const QVariantMap &changed);

} // namespace airbridge

Q_DECLARE_METATYPE(airbridge::InterfaceMap)
Q_DECLARE_METATYPE(airbridge::ManagedObjects)
