// Sensor blocks of the base and pro families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addSensorBlocks()
{
    static const RowDef kRows[] = {
        {200, "r", "@light {k_ambient_light_port} %m.ports {k_a_values}", {"1"}}, // sensorLight
        {202, "r", "@gray {k_single_gray} {k_port} %m.ports {k_detection_values}", {"1"}}, // sensorGray
        {213, "r", "@5_gray {k_integration_gray} {k_port} %m.null {k_channel} %m.channel", {"1", "1"}}, // sensor_integration_gray
        {201, "r", "@temperature {k_temperature_port} %m.ports-2-11 ℃", {"2"}}, // sensorTemperature
        {212, "r", "@humidity {k_humidity_port} %m.ports-2-11 {k_a_values} %", {"2"}}, // sensor_humidity
        {203, "r", "@flame {k_flame_port} %m.ports {k_a_values}", {"1"}}, // sensorFlame
        {204, "r", "{k_mic_port} %m.ports {k_a_values}", {"1"}}, // sensorMicrophone
        {205, "r", "@infrared {k_infrared_port} %m.ports {k_a_values}", {"1"}}, // sensorInfraRed
        {206, "b", "@touch {k_touch_port} %m.ports {k_switch_down}", {"1"}}, // sensorTouch
        {207, "b", "@magnetic {k_magnetic} {k_port} %m.ports {k_detection_magnetic_field}", {"1"}}, // sensorMagnetic
        {211, "r", "@ultrasonic {k_ultrasonic_port} %m.ports-2-11 {k_detection_distance} cm", {"2"}}, // sensor_ultrasonic
        {208, "b", "{k_control_button} %m.buttons {k_switch_down}", {"k_enter_button"}}, // sensorButton
        {209, "r", "@timer {k_cur_timer_value}", {}}, // sensorTimer
        {210, " ", "{k_reset}", {}}, // sensorReset
        {214, "r", "{k_volume_port} %m.ports", {"1"}}, // sensor_volume
        {215, "b", "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel {k_detected} %m.line_type", {"1", "1", "k_black_line"}}, // sensor_integ_gray_detect_pro
        {216, "b", "@gray {k_single_gray} {k_port} %m.ports {k_detected} %m.line_type", {"1", "k_black_line"}}, // sensor_single_gray_detect_pro
        {217, "b", "@infrared {k_infrared_port_text} %m.ports {k_detected_obstacle}", {"1"}}, // sensor_infrared_detect_pro
        {218, "r", "{k_remote_ctrl_button}", {}}, // sensor_remote_control_pro
        {219, "r", "{k_sensor_color} {k_port} %m.ports-2-11", {"2"}}, // sensor_color_pro
        {220, "b", "{k_sensor_color} {k_port} %m.ports-2-11 {k_detected} %m.sensor_color", {"2", "k_color_red"}}, // sensor_color_detected_pro
    };
    appendRows(kRows, 1);
}
