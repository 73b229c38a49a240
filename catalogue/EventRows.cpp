// Event hats: the start button, the tablet and the sensor hats of each family.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addEventBlocks()
{
    static const RowDef kRows[] = {
        {1300, "h", "{k_when} @start {k_pressed}", {}}, // event_press_start
        {1301, "h", "@lean {k_when_pad} %m.phone_pose", {"k_slope_left"}}, // event_device_lean
        {1302, "h", "@lean {k_when_pad} %m.phone_pose_ex", {"k_slope_left"}}, // event_device_lean_ex
        {1303, "h", "@shake {k_when_pad_shakes}", {}}, // event_device_shake
        {1304, "h", "@volume {k_when_volume} %m.operator-2 %n", {">", "10"}}, // event_device_volume
        {1316, "h", "{k_touch_event_port} %m.ports-5", {"1"}}, // event_sensor_touch
        {1318, "h", "{k_touch_event_port} %m.ports-2", {"1"}}, // event_sensor_touch_r5
        {1305, "h", "{k_touch_event_port} %m.motor", {"A"}}, // event_sensor_touch_vanta
        {1306, "h", "{k_infrared_event_port} %m.motor", {"A"}}, // event_sensor_infrared_vanta
        {1307, "h", "{k_ultrasonic_event_port} %m.motor", {"A"}}, // event_sensor_ultrasonic_vanta
        {1308, "h", "{k_touch_event_port} %m.motor-2", {"A"}}, // event_sensor_touch_vanta8
        {1309, "h", "{k_infrared_event_port} %m.motor-2", {"A"}}, // event_sensor_infrared_vanta8
        {1310, "h", "{k_ultrasonic_event_port} %m.motor-2", {"A"}}, // event_sensor_ultrasonic_vanta8
        {1311, "h", "{k_touch_event_port} %m.motor-CD", {"C"}}, // event_sensor_touch_zl7
        {1312, "h", "{k_infrared_event_port} %m.motor-CD", {"C"}}, // event_sensor_infrared_zl7
        {1313, "h", "{k_ultrasonic_event_port} %m.motor-CD", {"C"}}, // event_sensor_ultrasonic_zl7
        {1314, "h", "{k_touch_event_port} %m.null", {"C/D"}}, // event_sensor_touch_zl3
        {1315, "h", "{k_ultrasonic_event_port} %m.null", {"C/D"}}, // event_sensor_ultrasonic_zl3
    };
    appendRows(kRows, 21);
}

void BlockCatalogue::addEventBlocks_r2()
{
    static const RowDef kRows[] = {
        {2458, "h", "{k_touch_event_port} %m.motor-5", {"A"}}, // event_sensor_touch_r2
        {2459, "h", "{k_infrared_event_port} %m.motor-5", {"A"}}, // event_sensor_infrared_r2
        {2460, "h", "{k_ultrasonic_event_port} %m.motor", {"A"}}, // event_sensor_ultrasonic_r2
    };
    appendRows(kRows, 21);
}
