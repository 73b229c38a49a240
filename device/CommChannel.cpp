#include "device/CommChannel.h"
#include "device/BluetoothBase.h"
#include "device/SerialPort.h"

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
    connect(port, &SerialPort::connectStateChanged, this, &CommChannel::connectStateChanged);
}

bool CommChannelSerialPort::isLinked()
{
    return SerialPort::instance()->isOpen();
}

void CommChannelSerialPort::send(QByteArray data)
{
    SerialPort::instance()->write(data, kSerialWriteTimeoutMs);
}
