#pragma once
// The library's log goes to the host's logger callback; without one, nothing is logged.
#include "AirbridgeApi.h"

namespace airbridge {

void setLogger(airbridge_logger logger);
// printf-style; at most 499 characters reach the host.
void logf(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace airbridge
