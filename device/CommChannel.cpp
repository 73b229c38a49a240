#include "device/CommChannel.h"
#include "device/BluetoothBase.h"
#include "device/DeviceFrames.h"
#include "device/DeviceHost.h"
#include "device/LinkServices.h"
#include "device/SerialPort.h"

#include <QDebug>

namespace {
constexpr int kSerialWriteTimeoutMs = 500;
}

CommChannelBluetooth::CommChannelBluetooth(QObject *parent) : CommChannel(parent)
{
    if (BluetoothBase *facade = bluetoothFacade()) {
        connect(facade, &BluetoothBase::received, this, &CommChannel::received);
        connect(facade, &BluetoothBase::connectStateChanged, this, &CommChannel::connectStateChanged);
    }
}

bool CommChannelBluetooth::isLinked()
{
    BluetoothBase *facade = bluetoothFacade();
    return facade && facade->isConnected();
}

void CommChannelBluetooth::send(QByteArray data)
{
    if (BluetoothBase *facade = bluetoothFacade())
        facade->sendMessage(data);
}

CommChannelSerialPort::CommChannelSerialPort(QObject *parent) : CommChannel(parent)
{
    SerialPort *port = SerialPort::instance();
    connect(port, &SerialPort::received, this, &CommChannel::received);
    // Direct: the answer a link() waits for must not be undone by a late report of the open
    // that came before it.
    connect(port, &SerialPort::connectStateChanged, this, &CommChannelSerialPort::onPortState, Qt::DirectConnection);
}

void CommChannelSerialPort::onPortState(bool open)
{
    // A port opened afresh has not been answered yet; its opening alone shows no link.
    m_answered = false;
    if (!open)
        emit connectStateChanged(false);
}

void CommChannelSerialPort::link()
{
    SerialPort *port = SerialPort::instance();
    if (!port->isOpen())
        return;
    const QByteArray reply = device::LinkServices::instance().probeController(device::host().controllerType(), kAnswerMs);
    // Anything may sit behind a port; only a controller answers with one of its frames.
    if (!hasFrameHeader(reply)) {
        qWarning() << "CommChannelSerialPort: nothing answered on" << SerialPort::s_portName << reply.left(32).toHex();
        return;
    }
    qInfo() << "CommChannelSerialPort: the controller answered on" << SerialPort::s_portName;
    m_answered = true;
    emit connectStateChanged(true);
}

bool CommChannelSerialPort::isLinked()
{
    return SerialPort::instance()->isOpen();
}

bool CommChannelSerialPort::isAnswered()
{
    return isLinked() && m_answered.load();
}

void CommChannelSerialPort::send(QByteArray data)
{
    SerialPort::instance()->write(data, kSerialWriteTimeoutMs);
}
