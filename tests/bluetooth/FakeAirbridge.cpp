// A scripted bridge library with the same ten exports as Airbridge, built as libAirbridge.so
// beside the tests of this folder so that the program's own binding finds it at start-up.
// The fake_* exports let a test script advertisements, connection results, notifications and
// reads, and read back what the binding called. Advertisements, notifications and link losses
// come from a thread of the library's own, as the real library's do.

#include "blebridge/AirbridgeApi.h"

#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// C linkage keeps the names unmangled, so that they can be looked up by their plain names.
#define FAKE_EXPORT extern "C" AIRBRIDGE_EXPORT

namespace {

// Not recursive. Functions that call back into the binding copy what they need under the lock and
// release it first, so a callback may call any export again.
std::mutex sLock;
airbridge_logger sLogger = nullptr;
airbridge_advertisement sAdvert = nullptr;
airbridge_state sState = nullptr;
airbridge_receive sReceive = nullptr;
// Changed by a connect in mode 0 or 1, a disconnect, a dropped link and fake_reset; modes 2 and 3
// leave it as it was.
uint8_t sConnected = 0;
// 1 success, 0 failure, 2 the platform call fails outright, 3 returns without a state.
int sConnectMode = 1;
bool sScanThrows = false;
bool sScanning = false;
std::vector<std::vector<uint8_t>> sSent;
std::vector<std::vector<uint8_t>> sReads;
std::map<std::string, int> sCalls;
std::string sLastAddress;

void count(const char *name)
{
    // Takes the lock itself, so exports call count() before locking; calling it with the lock held
    // would deadlock.
    std::lock_guard<std::mutex> lock(sLock);
    ++sCalls[name];
}

template <typename Fn>
void onPlatformThread(Fn fn)
{
    // Joining means the callback has finished when the fake_* call returns, so a test can check
    // its effects directly. A callback that waits for the calling thread would hang here.
    std::thread(fn).join();
}

} // namespace

// The ten exports -------------------------------------------------------------------------------

#ifndef FAKE_WITHOUT_INITIALISE
FAKE_EXPORT int32_t AIRBRIDGE_CALL initialise_impl(void)
{
    count("initialise_impl");
    return 0;
}
#endif

FAKE_EXPORT void AIRBRIDGE_CALL uninitialize_impl(void)
{
    count("uninitialize_impl");
}

FAKE_EXPORT void AIRBRIDGE_CALL set_loger(airbridge_logger logger)
{
    count("set_loger");
    std::lock_guard<std::mutex> lock(sLock);
    sLogger = logger;
}

FAKE_EXPORT void AIRBRIDGE_CALL start_observer_impl(airbridge_advertisement callback)
{
    // Counted before the possible throw, so a refused scan still shows in fake_calls. The throw
    // comes before the callback is stored, leaving the earlier scan state unchanged.
    count("start_observer_impl");
    std::lock_guard<std::mutex> lock(sLock);
    if (sScanThrows)
        throw std::runtime_error("no Bluetooth adapter");
    sAdvert = callback;
    sScanning = true;
}

FAKE_EXPORT void AIRBRIDGE_CALL stop_observer_impl(void)
{
    count("stop_observer_impl");
    std::lock_guard<std::mutex> lock(sLock);
    // The callback stays stored; this flag alone keeps advertisements from going out.
    sScanning = false;
}

FAKE_EXPORT void AIRBRIDGE_CALL connectToDevice(const char *address, uint16_t length, airbridge_state state,
                                                airbridge_receive receive)
{
    count("connectToDevice");
    int mode;
    {
        std::lock_guard<std::mutex> lock(sLock);
        // Connecting ends the scan, so fake_advertise delivers nothing until start_observer_impl
        // is called again.
        sScanning = false;
        // Stored before the mode is looked at, so the callbacks are in place even when the attempt
        // fails, throws or returns without a state.
        sState = state;
        sReceive = receive;
        // The length is passed separately, so the address needs no terminating zero.
        sLastAddress.assign(address, length);
        mode = sConnectMode;
    }
    if (mode == 2)
        throw std::runtime_error("connection failed outright");
    if (mode == 3)
        return;
    {
        std::lock_guard<std::mutex> lock(sLock);
        sConnected = mode == 1 ? 1 : 0;
    }
    if (mode == 0 && sLogger)
    {
        static const char kText[] = "connectToDeviceAsync::FromBluetoothAddressAsync  failed";
        // The log text goes out before the state callback reports 0, and its length leaves out the
        // terminating zero.
        sLogger(kText, uint16_t(std::strlen(kText)));
    }
    if (state)
        state(mode == 1 ? 1 : 0);
}

FAKE_EXPORT void AIRBRIDGE_CALL disconnectToDevice(void)
{
    count("disconnectToDevice");
    airbridge_state state;
    {
        std::lock_guard<std::mutex> lock(sLock);
        sConnected = 0;
        // Reports 0 even if no link was up, and keeps the callback for later use.
        state = sState;
    }
    if (state)
        state(0);
}

FAKE_EXPORT uint8_t AIRBRIDGE_CALL isConnected(void)
{
    // Not counted, so fake_calls("isConnected") is 0 however often it is asked.
    std::lock_guard<std::mutex> lock(sLock);
    return sConnected;
}

FAKE_EXPORT void AIRBRIDGE_CALL sendMessage(const uint8_t *data, uint16_t length)
{
    count("sendMessage");
    std::lock_guard<std::mutex> lock(sLock);
    // Recorded whether or not a link is up; the bytes are copied, so the caller may reuse its
    // buffer.
    sSent.emplace_back(data, data + length);
}

FAKE_EXPORT void AIRBRIDGE_CALL readValue(void)
{
    count("readValue");
    std::vector<uint8_t> value;
    airbridge_receive receive;
    {
        std::lock_guard<std::mutex> lock(sLock);
        // Queued values are handed out oldest first, one per call. With none left the call is
        // counted but no callback follows.
        if (sReads.empty())
            return;
        value = sReads.front();
        sReads.erase(sReads.begin());
        receive = sReceive;
    }
    if (receive)
        receive(value.data(), uint16_t(value.size()));
}

// The test's controls ---------------------------------------------------------------------------

FAKE_EXPORT void fake_reset(void)
{
    // Clears the script and the records but keeps the logger and the other callbacks, so
    // fake_notify after a reset still reaches the last receiver.
    std::lock_guard<std::mutex> lock(sLock);
    sConnected = 0;
    sConnectMode = 1;
    sScanThrows = false;
    sScanning = false;
    sSent.clear();
    sReads.clear();
    sCalls.clear();
    sLastAddress.clear();
}

FAKE_EXPORT void fake_set_connect_mode(int mode)
{
    std::lock_guard<std::mutex> lock(sLock);
    sConnectMode = mode;
}

FAKE_EXPORT void fake_set_scan_throws(int throws)
{
    std::lock_guard<std::mutex> lock(sLock);
    sScanThrows = throws != 0;
}

FAKE_EXPORT int fake_is_scanning(void)
{
    std::lock_guard<std::mutex> lock(sLock);
    return sScanning ? 1 : 0;
}

// An advertisement while a scan runs; name is UTF-8 here and goes out as UTF-16.
FAKE_EXPORT void fake_advertise(const char *address, const uint16_t *name, int nameLength, int rssiPlus100)
{
    airbridge_advertisement advert;
    {
        std::lock_guard<std::mutex> lock(sLock);
        if (!sScanning)
            return;
        advert = sAdvert;
    }
    const std::string text(address);
    // nameLength counts 16-bit units, not bytes, and the units are passed on unchanged.
    const std::vector<uint16_t> units(name, name + nameLength);
    onPlatformThread([=] {
        if (advert)
            advert(text.data(), uint16_t(text.size()), units.data(), uint16_t(units.size()), rssiPlus100);
    });
}

FAKE_EXPORT void fake_notify(const uint8_t *data, int length)
{
    airbridge_receive receive;
    {
        std::lock_guard<std::mutex> lock(sLock);
        // The connection flag is not consulted: a notification goes to the last receiver given to
        // connectToDevice, even after the link is gone.
        receive = sReceive;
    }
    const std::vector<uint8_t> bytes(data, data + length);
    onPlatformThread([=] {
        if (receive)
            receive(bytes.data(), uint16_t(bytes.size()));
    });
}

FAKE_EXPORT void fake_drop_link(void)
{
    airbridge_state state;
    {
        std::lock_guard<std::mutex> lock(sLock);
        sConnected = 0;
        state = sState;
    }
    // Reports the same 0 as disconnectToDevice, but from another thread and without adding to the
    // call counts.
    onPlatformThread([=] {
        if (state)
            state(0);
    });
}

FAKE_EXPORT void fake_queue_read(const uint8_t *data, int length)
{
    std::lock_guard<std::mutex> lock(sLock);
    sReads.emplace_back(data, data + length);
}

FAKE_EXPORT int fake_sent_count(void)
{
    std::lock_guard<std::mutex> lock(sLock);
    return int(sSent.size());
}

// Copies sent message index into buffer; returns its length, or -1 when there is none.
FAKE_EXPORT int fake_sent(int index, uint8_t *buffer, int capacity)
{
    std::lock_guard<std::mutex> lock(sLock);
    if (index < 0 || index >= int(sSent.size()))
        return -1;
    const std::vector<uint8_t> &message = sSent[size_t(index)];
    // Copies at most capacity bytes yet returns the full length: a 20-byte message with a capacity
    // of 8 copies 8 and returns 20, so the caller can tell it was cut.
    const int n = int(message.size()) < capacity ? int(message.size()) : capacity;
    if (n > 0)
        std::memcpy(buffer, message.data(), size_t(n));
    return int(message.size());
}

FAKE_EXPORT int fake_calls(const char *name)
{
    std::lock_guard<std::mutex> lock(sLock);
    // find() instead of operator[], so that asking about a name never called adds no entry.
    const auto found = sCalls.find(name);
    return found == sCalls.end() ? 0 : found->second;
}

FAKE_EXPORT int fake_last_address(char *buffer, int capacity)
{
    std::lock_guard<std::mutex> lock(sLock);
    const int n = int(sLastAddress.size()) < capacity ? int(sLastAddress.size()) : capacity;
    // No terminating zero is written; the returned length, which may exceed capacity, tells how
    // long the address is.
    std::memcpy(buffer, sLastAddress.data(), size_t(n));
    return int(sLastAddress.size());
}
