/*
 * Keeps the value ranges of sensor reporters as text under their opcode names. init() turns the
 * numeric ids of a constant table into names and fills one map shared by the whole process;
 * range() and entries() read that map. Before init() has run, range() therefore answers with an
 * empty string for every opcode.
 */
#include "catalogue/ReporterRangeTable.h"

#include "app/core/OpcodeMap.h"

namespace {
struct RangeDef {
    int id;
    const char *range;
};

const RangeDef kRanges[] = {
    {1000, "[0,100]"},  // sensor_integration_gray_so
    {213, "[0,2500]"},  // sensor_integration_gray
    {1001, "[0,100]"},  // sensor_infraRed_so
    {205, "[0,4000]"},  // sensorInfraRed
    {1002, "{0,1}"},    // sensor_touch_so
    {206, "{0,1}"},     // sensorTouch
    {1005, "[0,100]"},  // sensor_light_so
    {200, "[0,4000]"},  // sensorLight
    {1008, "[0,100]"},  // sensor_gray_so
    {202, "[0,4000]"},  // sensorGray
    {1006, "[-20,60]"}, // sensor_temperature_so
    {201, "[-20,60]"},  // sensorTemperature
    {1007, "[5,95]"},   // sensor_humidity_so
    {212, "[5,95]"},    // sensor_humidity
    {1009, "[0,100]"},  // sensor_flame_so
    {203, "[0,4000]"},  // sensorFlame
    {1013, "[3,300]"},  // sensor_ultrasonic_so
    {211, "[3,300]"},   // sensor_ultrasonic
    {204, "[0,100]"},   // sensorMicrophone
    {214, "[0,4000]"},  // sensor_volume
    {1014, "[0,100]"},  // sensor_volume_std
    {1035, "[0,100]"},  // sensor_volume_r5
    {189, "[3,300]"},   // sensor_ultrasonic_ditance_k7
    {190, "{0,1}"},     // sensor_ultrasonic_obstacle_k7
};
} // namespace

QMap<QString, QString> &ReporterRangeTable::map()
{
    static QMap<QString, QString> ranges;
    return ranges;
}

void ReporterRangeTable::init()
{
    QMap<QString, QString> made;
    // OpcodeMap must be able to name these ids by the time this runs. If two ids gave the same
    // name, the later row's range would replace the earlier one.
    for (const RangeDef &def : kRanges)
        made.insert(OpcodeMap::nameOf(def.id), QString::fromLatin1(def.range));
    map() = made;
}

QString ReporterRangeTable::range(const QString &opcode)
{
    return map().value(opcode);
}
