#pragma once
// The serial port: open, close and list the ports the controllers are plugged into.

#include "device/SerialPortDetails.h"
#include "device/ServiceSlot.h"

#include <QString>
#include <QStringList>

namespace device {

class SerialLinkService
{
public:
    static constexpr const char *kName = "serial link";
    virtual ~SerialLinkService() = default;

    // Whether the port itself still exists: it lives on the helper's worker thread, which
    // shut-down releases before the last windows go.
    virtual bool serialServiceAlive() = 0;
    virtual bool isSerialOpen() = 0;
    // Name and baud rate of the port the last open used.
    virtual QString openedPortName() = 0;
    virtual int openedBaudRate() = 0;
    virtual QStringList availablePorts() = 0;
    // The same ports with what the system says about each (description, USB ids).
    virtual QList<SerialPortDetails> portDetails() = 0;
    virtual bool openSerialPort(const QString &name, int baudRate, int timeoutMs) = 0;
    virtual void closeSerialPort() = 0;

    static SerialLinkService *installed() { return ServiceSlot<SerialLinkService>::installed(); }
    static SerialLinkService *install(SerialLinkService *service)
    {
        return ServiceSlot<SerialLinkService>::install(service);
    }
};

// The installed one; ends the program when start-up installed none.
inline SerialLinkService &serialLinkService()
{
    return ServiceSlot<SerialLinkService>::get();
}

} // namespace device
