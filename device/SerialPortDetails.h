#pragma once
// What the system says about one serial port: enough to tell a controller, which always
// shows up as a USB serial device, from a built-in port (ttyS0, COM1) or a Bluetooth one,
// and to show the user which port is which.

#include <QList>
#include <QString>

struct SerialPortDetails {
    QString name;
    QString description;
    QString manufacturer;
    // The USB vendor and product ids; a port without both is no USB device.
    bool usb = false;
    quint16 vendorId = 0;
    quint16 productId = 0;

    // A port known by its name only: nothing says it is a USB device.
    static SerialPortDetails named(const QString &name)
    {
        SerialPortDetails details;
        details.name = name;
        return details;
    }
};

// The name of the one USB serial device among the ports, or an empty text when there is
// none or more than one: only then may a port be opened without asking the user.
inline QString soleUsbPort(const QList<SerialPortDetails> &ports)
{
    QString found;
    for (const SerialPortDetails &port : ports) {
        if (!port.usb)
            continue;
        if (!found.isEmpty())
            return QString();
        found = port.name;
    }
    return found;
}
