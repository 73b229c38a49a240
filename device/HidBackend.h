#pragma once
// What the USB HID link needs of the system's HID library: list, open, write and read a
// device by vendor and product id. The program uses hidapi (HidApiBackend); tests put a
// device of their own behind it, since a machine without the controller has nothing to open.

#include <QtGlobal>
#include <memory>

namespace device {

class HidDeviceHandle
{
public:
    virtual ~HidDeviceHandle() = default;
    // Bytes written, or -1.
    virtual int write(const quint8 *data, int length) = 0;
    // Bytes read into buffer (0 when nothing came within timeoutMs), or -1.
    virtual int read(quint8 *buffer, int length, int timeoutMs) = 0;
    // Whether the device reported an error (unplugged, for example).
    virtual bool hasError() const = 0;
};

class HidBackend
{
public:
    virtual ~HidBackend() = default;
    virtual bool isPresent(quint16 vendorId, quint16 productId) = 0;
    // The first device with the ids, or null.
    virtual std::unique_ptr<HidDeviceHandle> open(quint16 vendorId, quint16 productId) = 0;
};

// hidapi over hidraw; initialises the library on construction and shuts it down after.
std::unique_ptr<HidBackend> makeHidApiBackend();

} // namespace device
