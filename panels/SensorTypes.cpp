/*
 * Holds the fixed sensor rows and turns them, on first use, into one shared map with translated
 * names. sensorTypeName() and the chooser read that map by type number, while sensorTypesOfPort()
 * works from separate lists that decide what a port offers and in which order. A new type
 * therefore needs a row and a place in one of the lists.
 */
#include "panels/SensorTypes.h"
#include "app/core/TRText.h"

namespace {
struct SensorTypeRow {
    int type;
    const char *key;
    const char *secondKey;  // null: the name's second line stays empty
    const char *icon;
};

const SensorTypeRow kSensorTypeRows[] = {
    {1, "k_sensor_type_infraRed", nullptr, ":/ss_icon_infraRed.png"},
    {2, "k_sensor_type_gray", nullptr, ":/ss_icon_gray.png"},
    {3, "k_sensor_type_intrg_gray", nullptr, ":/ss_icon_5_gray.png"},
    {4, "k_sensor_type_touch", nullptr, ":/ss_icon_touch.png"},
    {5, "k_sensor_type_light", "k_sensor_type_light_2", ":/ss_icon_light.png"},
    {7, "k_sensor_type_volume", "k_sensor_type_volume_2", ":/ss_icon_volume.png"},
    {8, "k_sensor_type_flame", "k_sensor_type_flame_2", ":/ss_icon_flame.png"},
    {12, "k_sensor_type_magnetic", "k_sensor_type_magnetic_2", ":/ss_icon_magnetic.png"},
    {6, "k_sensor_type_temperature", "k_sensor_type_temperature_2", ":/ss_icon_temperature.png"},
    {20, "k_sensor_type_temp_humidity", "k_sensor_type_temp_humidity_2", ":/ss_icon_humidity.png"},
    {15, "k_sensor_type_ultrasonic", "k_sensor_type_ultrasonic_2", ":/ss_icon_ultrasonic.png"},
};

// Every port takes these; port 5 adds the integrated grey sensor, the others three more.
const int kCommonTypes[] = {1, 2, 4, 5, 7, 8, 12};
// Each number in these lists has a row above; one without would be offered with no name and no
// icon.
const int kPortFiveTypes[] = {3};
const int kOtherPortTypes[] = {6, 20, 15};

QString keyText(const char *key)
{
    return key ? TRText::instance()->text(QString::fromLatin1(key)) : QString();
}
} // namespace

const QMap<int, SensorTypeInfo> &sensorTypeTable()
{
    static QMap<int, SensorTypeInfo> table;
    if (table.isEmpty()) {
        for (const SensorTypeRow &row : kSensorTypeRows) {
            SensorTypeInfo info;
            info.type = row.type;
            // The line break is added even without a second key, so each name in the table has two
            // lines.
            info.name = keyText(row.key) + QLatin1Char('\n') + keyText(row.secondKey);
            info.icon = QString::fromLatin1(row.icon);
            table.insert(row.type, info);
        }
    }
    return table;
}

// value() returns a default entry for an unknown type, which makes the name empty.
QString sensorTypeName(int type)
{
    return sensorTypeTable().value(type).name;
}

// Port 5 gives 1, 2, 4, 5, 7, 8, 12, 3; any other number, even one that is no real port, gives the
// common types and then 6, 20, 15.
QVector<int> sensorTypesOfPort(int port)
{
    QVector<int> types(std::begin(kCommonTypes), std::end(kCommonTypes));
    if (port == 5)
        types += QVector<int>(std::begin(kPortFiveTypes), std::end(kPortFiveTypes));
    else
        types += QVector<int>(std::begin(kOtherPortTypes), std::end(kOtherPortTypes));
    return types;
}
