/*
 * Ends the program with a fatal message naming the service nobody installed.
 */
#include "device/ServiceSlot.h"

#include <QtGlobal>

namespace device {

void serviceMissing(const char *name)
{
    qFatal("The device services were not installed at start-up: the %s service is missing", name);
    Q_UNREACHABLE();
}

} // namespace device
