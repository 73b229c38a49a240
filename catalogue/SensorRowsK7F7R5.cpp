// Sensor blocks of the k7, f7 and r5 families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Neither spec has a "%m" slot, so both default lists are empty and makeRow() gives four elements
// for each: spec, shape, category and opcode name. Both ids also have a range in
// ReporterRangeTable, "[3,300]" for 189 and "{0,1}" for 190.
void BlockCatalogue::addSensorBlocks_k7()
{
    static const RowDef kRows[] = {
        {189, "r", "@ultrasonic {k_ultrasonic_detection_distance} cm", {}}, // sensor_ultrasonic_ditance_k7
        {190, "b", "@ultrasonic {k_obstacles_detected_ultrasound}", {}}, // sensor_ultrasonic_obstacle_k7
    };
    appendRows(kRows, 9);
}

// The port menu depends on the sensor: ultrasonic, temperature and humidity take %m.ports-4, while
// touch, gray, light and flame take %m.ports-5. Rows 2494 and 2493 have no slot and so no default,
// and 2495 starts on axis "X". The rows do not follow id order, as 2493 comes last.
void BlockCatalogue::addSensorBlocks_f7()
{
    static const RowDef kRows[] = {
        {2486, "b", "@touch {k_touch_port} %m.ports-5 {k_switch_down}", {"1"}}, // sensor_touch_f7
        {2487, "r", "@gray {k_single_gray} {k_port} %m.ports-5 {k_detection_values}", {"1"}}, // sensor_gray_f7
        {2488, "r", "@ultrasonic {k_ultrasonic_port} %m.ports-4 {k_detection_distance} cm", {"1"}}, // sensor_ultrasonic_f7
        {2489, "r", "@light {k_ambient_light_port} %m.ports-5 {k_a_values}", {"1"}}, // sensor_light_f7
        {2490, "r", "@temperature {k_temperature_port} %m.ports-4 ℃", {"1"}}, // sensor_temperature_f7
        {2491, "r", "@humidity {k_humidity_port} %m.ports-4 {k_a_values} %", {"1"}}, // sensor_humidity_f7
        {2492, "r", "@flame {k_flame_port} %m.ports-5 {k_a_values}", {"1"}}, // sensor_flame_f7
        {2494, "r", "{k_laser_distance}", {}}, // sensor_laser_f7
        {2495, "r", "{k_gyroscope_angle} %m.XYZ_axis_options {k_axis}", {"X"}}, // sensor_gyroscope_f7
        {2493, "r", "{k_volume_value}", {}}, // sensor_volume_f7
    };
    appendRows(kRows, 9);
}

void BlockCatalogue::addSensorBlocks_r5()
{
    // Rows with a port use %m.ports-2 and start on "1". Row 1026 has no port: its two slots start
    // on k_patr_left and k_detection_white. These keys stand without braces because makeRow()
    // copies defaults unchanged and expands only the spec, so the row carries the key itself and
    // not its text.
    static const RowDef kRows[] = {
        {1023, "b", "@touch {k_touch_port} %m.ports-2 {k_switch_down}", {"1"}}, // sensor_touch_r5
        {1024, "b", "{k_infrared_port_text} %m.ports-2 {k_detected_obstacle}", {"1"}}, // sensor_infrared_detect_r5
        {1025, "r", "@infrared {k_infrared_port} %m.ports-2 {k_a_values}", {"1"}}, // sensor_infraRed_r5
        {1026, "b", "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}}, // detection_line_r5
        {1027, "b", "{k_single_gray} {k_port} %m.ports-2 {k_detected} %m.line_type", {"1", "k_black_line"}}, // sensor_single_gray_detect_r5
        {1028, "r", "@gray {k_single_gray} {k_port} %m.ports-2 {k_detection_values}", {"1"}}, // sensor_gray_r5
        {1029, "r", "@ultrasonic {k_ultrasonic_port} %m.ports-2 {k_detection_distance} cm", {"1"}}, // sensor_ultrasonic_r5
        {1030, "r", "@light {k_ambient_light_port} %m.ports-2 {k_a_values}", {"1"}}, // sensor_light_r5
        {1031, "r", "@temperature {k_temperature_port} %m.ports-2 ℃", {"1"}}, // sensor_temperature_r5
        {1032, "r", "@humidity {k_humidity_port} %m.ports-2 {k_a_values} %", {"1"}}, // sensor_humidity_r5
        {1033, "r", "@flame {k_flame_port} %m.ports-2 {k_a_values}", {"1"}}, // sensor_flame_r5
        {1034, "b", "@magnetic {k_magnetic} {k_port} %m.ports-2 {k_detection_magnetic_field}", {"1"}}, // sensor_magnetic_r5
        {1035, "r", "{k_volume_port} %m.ports-2", {"1"}}, // sensor_volume_r5
    };
    appendRows(kRows, 9);
}
