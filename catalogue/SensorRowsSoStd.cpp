// Sensor blocks of the so and std families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addSensorBlocks_so()
{
    static const RowDef kRows[] = {
        {1000, "r", "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel", {"5", "1"}}, // sensor_integration_gray_so
        {1001, "r", "@infrared {k_infrared_port} %m.ports-5 {k_a_values}", {"1"}}, // sensor_infraRed_so
        {1002, "b", "@touch {k_touch_port} %m.ports-5 {k_switch_down}", {"1"}}, // sensor_touch_so
        {1005, "r", "@light {k_ambient_light_port} %m.ports-5 {k_a_values}", {"1"}}, // sensor_light_so
        {1008, "r", "@gray {k_single_gray} {k_port} %m.ports-5 {k_detection_values}", {"1"}}, // sensor_gray_so
        {1006, "r", "@temperature {k_temperature_port} %m.ports-4 ℃", {"1"}}, // sensor_temperature_so
        {1007, "r", "@humidity {k_humidity_port} %m.ports-4 {k_a_values} %", {"1"}}, // sensor_humidity_so
        {1009, "r", "@flame {k_flame_port} %m.ports-5 {k_a_values}", {"1"}}, // sensor_flame_so
        {1011, "b", "@magnetic {k_magnetic} {k_port} %m.ports-5 {k_detection_magnetic_field}", {"1"}}, // sensor_magnetic_so
        {1013, "r", "@ultrasonic {k_ultrasonic_port} %m.ports-4 {k_detection_distance} cm", {"1"}}, // sensor_ultrasonic_so
        {1003, "r", "@timer {k_cur_timer_value}", {}}, // sensor_timer_so
        {1004, " ", "{k_reset}", {}}, // sensor_reset_so
        {1014, "r", "{k_volume_port} %m.ports-5", {"1"}}, // sensor_volume_std
        {1015, "r", "{k_motor_encoder_port} %m.motor", {"A"}}, // sensor_motor_encoder_std
        {1016, " ", "{k_reset_motor_encoder_port} %m.motor", {"A"}}, // sensor_reset_motor_encoder_std
        {1017, "b", "{k_integrated_grayscale} {k_port} %m.null {k_channel} %m.ports-5 {k_detected} %m.line_type", {"5", "1", "k_black_line"}}, // sensor_integ_gray_detect_std
        {1018, "b", "{k_single_gray} {k_port} %m.ports-5 {k_detected} %m.line_type", {"1", "k_black_line"}}, // sensor_single_gray_detect_std
        {1019, "b", "{k_infrared_port_text} %m.ports-5 {k_detected_obstacle}", {"1"}}, // sensor_infrared_detect_std
        {1020, "r", "{k_remote_ctrl_button}", {}}, // sensor_remote_control_std
        {1021, "r", "{k_sensor_color} {k_port} %m.ports-4", {"1"}}, // sensor_color_std
        {1022, "b", "{k_sensor_color} {k_port} %m.ports-4 {k_detected} %m.sensor_color", {"1", "k_color_red"}}, // sensor_color_detected_std
    };
    appendRows(kRows, 9);
}
