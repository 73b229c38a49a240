#pragma once
// The live channel: the link a live run talks over (serial port, Bluetooth or TCP), its
// state, and the controller's answer to the probe before a run.

#include "device/ServiceSlot.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;

namespace device {

class ChannelService
{
public:
    static constexpr const char *kName = "live channel";
    virtual ~ChannelService() = default;

    virtual bool isChannelLinked() = 0;
    // Whether the controller on the link has answered (an open serial port alone has not);
    // linkChannel() asks it.
    virtual bool isChannelAnswered() = 0;
    virtual void linkChannel() = 0;
    virtual void unlinkChannel() = 0;
    virtual QString tcpLocalAddress() = 0;
    virtual void setTcpHost(const QString &host) = 0;
    // 0 serial port, 1 Bluetooth, 2 TCP.
    virtual int channelKind() = 0;
    // Calls fn(linked) in receiver's thread whenever the channel reports a change.
    virtual QMetaObject::Connection watchLinkState(QObject *receiver, std::function<void(bool)> fn) = 0;
    // Sends the controller's probe frame for the controller type and returns the reply, or
    // an empty array when none arrives within timeoutMs.
    virtual QByteArray probeController(int controllerType, int timeoutMs) = 0;

    static ChannelService *installed() { return ServiceSlot<ChannelService>::installed(); }
    static ChannelService *install(ChannelService *service) { return ServiceSlot<ChannelService>::install(service); }
};

// The installed one; ends the program when start-up installed none.
inline ChannelService &channelService()
{
    return ServiceSlot<ChannelService>::get();
}

} // namespace device
