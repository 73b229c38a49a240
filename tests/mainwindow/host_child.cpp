// A program that uses the device link without installing its host, as the start-up of a
// program that forgot that wiring would. The argument names the first use.
#include "device/CommChannelInstance.h"
#include "device/SerialPort.h"
#include "device/Transporter.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString use = app.arguments().value(1);
    if (use == QLatin1String("serial"))
        SerialPort::instance();
    else if (use == QLatin1String("transporter"))
        Transporter::instance();
    else if (use == QLatin1String("channel"))
        CommChannelInstance::instance();
    std::puts("the device link ran without a host");
    return 0;
}
