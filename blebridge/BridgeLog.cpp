/*
 * Formats log lines into a fixed stack buffer and passes them with their length to the host's
 * callback.
 */
#include "BridgeLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace airbridge {

namespace {
std::atomic<airbridge_logger> sLogger{nullptr};
constexpr int kLogBufferSize = 500;
} // namespace

void setLogger(airbridge_logger logger)
{
    sLogger = logger;
}

void logf(const char *format, ...)
{
    // Loaded once, so a concurrent setLogger(nullptr) cannot come between check and call.
    const airbridge_logger logger = sLogger.load();
    if (!logger)
        return;
    char buffer[kLogBufferSize] = {};
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer, kLogBufferSize, format, args);
    va_end(args);
    if (written < 0)
        written = 0;
    // vsnprintf returns the untruncated length: 800 becomes 499.
    if (written > kLogBufferSize - 1)
        written = kLogBufferSize - 1;
    logger(buffer, uint16_t(written));
}

} // namespace airbridge
