// Sensing blocks of the r4 family.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Ports are numbered, mostly from %m.ports-6 or %m.ports-4, and start on "1"; the analog input row
// has its own menu and starts on "A1". Only the timer row opens with an "@" icon token. In row
// 2395 the two keys touch, and expandSpec() adds no blank between them, so any gap has to come
// from the texts themselves.
void BlockCatalogue::addSensorBlocks_r4()
{
    // Row 2410 relies on the difference between an empty and a null default. Its first default is
    // "", which makeRow() keeps for the %n slot, so k_images_number and "0" stay on the second and
    // third slots and the row has seven elements; a null there would end the list and drop both.
    // Row 2400 has two defaults of "1" with different meanings, the first for the port and the
    // second for the button. In row 2383 "6" fills the %m.null slot and "1" the channel.
    static const RowDef kRows[] = {
        {2381, "b", "{k_single_gray} {k_port} %m.ports-6 {k_detected} %m.line_type", {"1", "k_black_line"}}, // sensing_gray_detected_line_r4
        {2382, "r", "{k_single_gray} {k_port} %m.ports-6 {k_detection_values}", {"1"}}, // sensing_gray_value_r4
        {2383, "r", "{k_integration_gray} {k_port} %m.null {k_channel} %m.ports-5 {k_detection_values}", {"6", "1"}}, // sensing_integrated_gray_value_r4
        {2384, "r", "{k_flame_port} %m.ports-6 {k_a_values}", {"1"}}, // sensing_flame_value_r4
        {2385, "r", "{k_temperature_port} %m.ports-4 {k_a_values}", {"1"}}, // sensing_temperature_value_r4
        {2386, "r", "{k_humidity_port} %m.ports-4 {k_a_values}", {"1"}}, // sensing_humidity_value_r4
        {2387, "r", "{k_volume_port} %m.ports-6", {"1"}}, // sensing_volume_value_r4
        {2388, "r", "{k_ambient_light_port} %m.ports-6 {k_a_values}", {"1"}}, // sensing_ambient_light_value_r4
        {2389, "r", "{k_ultrasonic_port} %m.ports-4 {k_detection_distance}", {"1"}}, // sensing_ultrasonic_detection_distance_r4
        {2390, "r", "{k_gas_sensor} {k_port} %m.ports-6 {k_a_values}", {"1"}}, // sensing_gas_pressure_r4
        {2391, "r", "{k_infrared_sensor} {k_port} %m.ports-6 {k_a_values}", {"1"}}, // sensing_infrared_r4
        {2392, "r", "{k_infrared_receiver} {k_port} %m.ports-4 {k_a_values}", {"1"}}, // sensing_infrared_receiver_r4
        {2393, "r", "{k_infrared_human_sensor} {k_port} %m.ports-6 {k_a_values}", {"1"}}, // sensing_infrared_human_r4
        {2394, "r", "{k_potentiometer} {k_port} %m.ports-6 {k_a_values}", {"1"}}, // sensing_potentiometer_r4
        {2395, "r", "{k_bluetooth_receiver}{k_a_values}", {}}, // sensing_bluetooth_receiver_r4
        {2396, "r", "{k_bluetooth_stick} {k_button} %m.stick_button_options {k_a_values}", {"LX"}}, // sensing_bluetooth_stick_r4
        {2397, "r", "{k_jointed_arm} {k_port} %m.ports-4 {k_axis} %m.XY_axis_options {k_a_values}", {"1", "k_Xaxis"}}, // sensing_jointed_arm_r4
        {2398, "b", "{k_touch_button} {k_port} %m.ports-6 {k_switch_down}", {"1"}}, // sensing_touch_button_r4
        {2399, "b", "{k_touch_switch} {k_port} %m.ports-6 {k_switch_down}", {"1"}}, // sensing_touch_switch_r4
        {2400, "b", "{k_key_button} {k_port} %m.ports-6 {k_button} %m.ports-4 {k_switch_down}", {"1", "1"}}, // sensing_key_button_r4
        {2401, "r", "{k_gyroscope_sensor} {k_port} %m.ports-4 {k_axis} %m.XYZ_axis_options {k_angle}", {"1", "X"}}, // sensing_gyroscope_r4
        {2402, "b", "{k_limit_switch} {k_port} %m.ports-6 {k_switch_down}", {"1"}}, // sensing_limit_switch_r4
        {2403, "r", "{k_water_temperature} {k_port} %m.ports-4 {k_a_values}", {"1"}}, // sensing_water_temperature_r4
        {2404, "r", "{k_analog_input} {k_port} %m.analog_ports_options {k_a_values}", {"A1"}}, // sensing_analog_input_r4
        {2405, "r", "@timer {k_cur_timer_value}", {}}, // sensing_timer_value_r4
        {2406, " ", "{k_reset}", {}}, // sensing_reset_timer_r4
        {2407, "r", "{k_sensor_color} {k_port} %m.ports-4", {"1"}}, // sensing_color_r4
        {2408, "b", "{k_sensor_color} {k_port} %m.ports-4 {k_detected} %m.sensor_color", {"1", "k_color_red"}}, // sensing_color_detected_r4
        {2409, "r", "{k_image_reco} {k_port} %m.ports-4", {"1"}}, // sensing_image_reco_r4
        {2410, "b", "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number", {"", "k_images_number", "0"}}, // sensing_image_reco_item_r4
    };
    // These rows go in under category 1, like those of addSensorBlocks(), whereas the so, k7, f7,
    // r5 and letter-port tables pass 9.
    appendRows(kRows, 1);
}
