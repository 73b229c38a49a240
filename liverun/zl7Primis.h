#pragma once
// The _zl7 and _zl3 controller blocks: motors and two-motor moves by revolutions, buzzer,
// electromagnet, LED matrix and RGB light, the sensors and the sensor hats. The zl7 ports
// count from 3 (menu index + 3); the zl3 has the one port 3.

#include "liverun/Primitives.h"
#include "liverun/SensorPrimis.h"

namespace primitives {

class zl7Primis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    static const SensorPrimis::Row kSensorRows[];
    static const int kSensorRowCount;

    // The 16-bit motor amount of a number of revolutions (the frames keep the low 16 bits).
    static int revolutionAmount(double revolutions);
    // The music number of a buzzer music key; 0 for a key not in the table.
    static int musicNumber(const QString &key);

    // The light and matrix commands of both families, on the given port.
    static void ledSymbol(const LiveBlock *block, bleCommThread *thread, int port);
    static void ledCustom(const LiveBlock *block, bleCommThread *thread, int port);
    static void ledClose(bleCommThread *thread, int port);
    static void rgbLight(const LiveBlock *block, bleCommThread *thread, int port);
    static void colourLight(const LiveBlock *block, bleCommThread *thread, int port);
};

class zl3Primis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    static const SensorPrimis::Row kSensorRows[];
    static const int kSensorRowCount;
    static constexpr int kPort = 3;
};

} // namespace primitives
