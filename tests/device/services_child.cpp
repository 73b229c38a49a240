// A program that asks for the device services without installing them, as a start-up
// that forgot the wiring would.
#include "device/DeviceServices.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    device::services().isSerialOpen();
    return 0;
}
