/*
 * Implements the HID interfaces on hidapi. The backend initialises the library and lists or opens
 * devices; each opened device is wrapped in a handle that owns it and closes it on destruction.
 * Handles should be gone before the backend, whose destructor shuts the library down.
 */
#include "device/HidBackend.h"

#include <hidapi/hidapi.h>

namespace device {
namespace {

class HidApiHandle : public HidDeviceHandle
{
public:
    explicit HidApiHandle(hid_device *device) : m_device(device) {}
    ~HidApiHandle() override { hid_close(m_device); }

    int write(const quint8 *data, int length) override
    {
        const int written = hid_write(m_device, data, size_t(length));
        // Tells of the latest call only: a read that times out returns 0 and clears an earlier
        // error.
        m_error = written < 0;
        return written;
    }
    int read(quint8 *buffer, int length, int timeoutMs) override
    {
        const int got = hid_read_timeout(m_device, buffer, size_t(length), timeoutMs);
        m_error = got < 0;
        return got;
    }
    bool hasError() const override { return m_error; }

private:
    hid_device *m_device;
    bool m_error = false;
};

class HidApiBackend : public HidBackend
{
public:
    HidApiBackend() { m_ready = hid_init() == 0; }
    ~HidApiBackend() override
    {
        if (m_ready)
            hid_exit();
    }

    bool isPresent(quint16 vendorId, quint16 productId) override
    {
        if (!m_ready)
            return false;
        hid_device_info *list = hid_enumerate(vendorId, productId);
        // One entry is enough for a match. The list is ours to free, and freeing null does
        // nothing.
        const bool found = list != nullptr;
        hid_free_enumeration(list);
        return found;
    }
    std::unique_ptr<HidDeviceHandle> open(quint16 vendorId, quint16 productId) override
    {
        if (!m_ready)
            return nullptr;
        // The null serial number accepts any unit with these ids.
        hid_device *device = hid_open(vendorId, productId, nullptr);
        if (!device)
            return nullptr;
        return std::make_unique<HidApiHandle>(device);
    }

private:
    bool m_ready = false;
};
} // namespace

std::unique_ptr<HidBackend> makeHidApiBackend()
{
    return std::make_unique<HidApiBackend>();
}

} // namespace device
