// Sensor blocks of the letter-port families (vanta, vanta8, zl7, zl3, r2) and of the tablet.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Each sensor port here is a letter picked from %m.motor and starts on "A"; only row 1039 has no
// port, since it asks for a patrol side and a line state. Infrared, gray and ultrasonic appear
// twice, once as a "b" row that tells whether something is detected and once as an "r" row that
// gives a value, as in 1043 and 1042.
void BlockCatalogue::addSensorBlocks_vanta()
{
    // Defaults are matched to slots by position. In row 1040 "A" belongs to %m.motor and
    // k_black_line to %m.line_type, so a slot added to or moved within a spec needs the same
    // change in its default list, or the later defaults land on the wrong slots.
    static const RowDef kRows[] = {
        {1036, "b", "@touch {k_touch_port} %m.motor {k_switch_down}", {"A"}}, // sensor_touch_vanta
        {1037, "b", "{k_infrared_port_text} %m.motor {k_detected_obstacle}", {"A"}}, // sensor_infrared_detect_vanta
        {1038, "r", "@infrared {k_infrared_port} %m.motor {k_a_values}", {"A"}}, // sensor_infraRed_vanta
        {1039, "b", "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}}, // detection_line_vanta
        {1040, "b", "{k_single_gray} {k_port} %m.motor {k_detected} %m.line_type", {"A", "k_black_line"}}, // sensor_single_gray_detect_vanta
        {1041, "r", "@gray {k_single_gray} {k_port} %m.motor {k_detection_values}", {"A"}}, // sensor_gray_vanta
        {1042, "r", "@ultrasonic {k_ultrasonic_port} %m.motor {k_detection_distance} cm", {"A"}}, // sensor_ultrasonic_vanta
        {1043, "b", "@ultrasonic {k_ultrasonic_port} %m.motor {k_detected_obstacle}", {"A"}}, // sensor_ultrasonic_detect_vanta
        {1044, "r", "@light {k_ambient_light_port} %m.motor {k_a_values}", {"A"}}, // sensor_light_vanta
        {1045, "r", "@temperature {k_temperature_port} %m.motor ℃", {"A"}}, // sensor_temperature_vanta
        {1046, "r", "@humidity {k_humidity_port} %m.motor {k_a_values} %", {"A"}}, // sensor_humidity_vanta
        {1047, "r", "@flame {k_flame_port} %m.motor {k_a_values}", {"A"}}, // sensor_flame_vanta
        {1048, "b", "@magnetic {k_magnetic} {k_port} %m.motor {k_detection_magnetic_field}", {"A"}}, // sensor_magnetic_vanta
        {1049, "r", "{k_volume_port} %m.motor", {"A"}}, // sensor_volume_vanta
        {1050, "r", "{k_analoginput_port} %m.motor {k_a_values}", {"A"}}, // sensor_analogInput_vanta
    };
    appendRows(kRows, 9);
}

// Repeats the fifteen vanta rows in the same order, with ids higher by 15 (touch is 1036 there and
// 1051 here, analog input 1050 and 1065) and the port menu %m.motor-2 in place of %m.motor. The
// wording is not shared between the tables, so a change to one template has to be repeated in the
// others to keep them alike.
void BlockCatalogue::addSensorBlocks_vanta8()
{
    // expandSpec() reacts to braces alone, so the "%m.motor-2" slots and the closing "%" of the
    // humidity row pass through unchanged. The degree sign in the temperature row is not ASCII; as
    // templates are read as UTF-8, the source has to stay in that encoding.
    static const RowDef kRows[] = {
        {1051, "b", "@touch {k_touch_port} %m.motor-2 {k_switch_down}", {"A"}}, // sensor_touch_vanta8
        {1052, "b", "{k_infrared_port_text} %m.motor-2 {k_detected_obstacle}", {"A"}}, // sensor_infrared_detect_vanta8
        {1053, "r", "@infrared {k_infrared_port} %m.motor-2 {k_a_values}", {"A"}}, // sensor_infraRed_vanta8
        {1054, "b", "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}}, // detection_line_vanta8
        {1055, "b", "{k_single_gray} {k_port} %m.motor-2 {k_detected} %m.line_type", {"A", "k_black_line"}}, // sensor_single_gray_detect_vanta8
        {1056, "r", "@gray {k_single_gray} {k_port} %m.motor-2 {k_detection_values}", {"A"}}, // sensor_gray_vanta8
        {1057, "r", "@ultrasonic {k_ultrasonic_port} %m.motor-2 {k_detection_distance} cm", {"A"}}, // sensor_ultrasonic_vanta8
        {1058, "b", "@ultrasonic {k_ultrasonic_port} %m.motor-2 {k_detected_obstacle}", {"A"}}, // sensor_ultrasonic_detect_vanta8
        {1059, "r", "@light {k_ambient_light_port} %m.motor-2 {k_a_values}", {"A"}}, // sensor_light_vanta8
        {1060, "r", "@temperature {k_temperature_port} %m.motor-2 ℃", {"A"}}, // sensor_temperature_vanta8
        {1061, "r", "@humidity {k_humidity_port} %m.motor-2 {k_a_values} %", {"A"}}, // sensor_humidity_vanta8
        {1062, "r", "@flame {k_flame_port} %m.motor-2 {k_a_values}", {"A"}}, // sensor_flame_vanta8
        {1063, "b", "@magnetic {k_magnetic} {k_port} %m.motor-2 {k_detection_magnetic_field}", {"A"}}, // sensor_magnetic_vanta8
        {1064, "r", "{k_volume_port} %m.motor-2", {"A"}}, // sensor_volume_vanta8
        {1065, "r", "{k_analoginput_port} %m.motor-2 {k_a_values}", {"A"}}, // sensor_analogInput_vanta8
    };
    appendRows(kRows, 9);
}

// The same fifteen rows again, with ids 30 above those of vanta. Ports come from %m.motor-CD, so
// the starting port is "C" and not "A"; a row copied over from vanta needs both the menu and the
// default changed.
void BlockCatalogue::addSensorBlocks_zl7()
{
    static const RowDef kRows[] = {
        {1066, "b", "@touch {k_touch_port} %m.motor-CD {k_switch_down}", {"C"}}, // sensor_touch_zl7
        {1067, "b", "{k_infrared_port_text} %m.motor-CD {k_detected_obstacle}", {"C"}}, // sensor_infrared_detect_zl7
        {1068, "r", "@infrared {k_infrared_port} %m.motor-CD {k_a_values}", {"C"}}, // sensor_infraRed_zl7
        {1069, "b", "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}}, // detection_line_zl7
        {1070, "b", "{k_single_gray} {k_port} %m.motor-CD {k_detected} %m.line_type", {"C", "k_black_line"}}, // sensor_single_gray_detect_zl7
        {1071, "r", "@gray {k_single_gray} {k_port} %m.motor-CD {k_detection_values}", {"C"}}, // sensor_gray_zl7
        {1072, "r", "@ultrasonic {k_ultrasonic_port} %m.motor-CD {k_detection_distance} cm", {"C"}}, // sensor_ultrasonic_zl7
        {1073, "b", "@ultrasonic {k_ultrasonic_port} %m.motor-CD {k_detected_obstacle}", {"C"}}, // sensor_ultrasonic_detect_zl7
        {1074, "r", "@light {k_ambient_light_port} %m.motor-CD {k_a_values}", {"C"}}, // sensor_light_zl7
        {1075, "r", "@temperature {k_temperature_port} %m.motor-CD ℃", {"C"}}, // sensor_temperature_zl7
        {1076, "r", "@humidity {k_humidity_port} %m.motor-CD {k_a_values} %", {"C"}}, // sensor_humidity_zl7
        {1077, "r", "@flame {k_flame_port} %m.motor-CD {k_a_values}", {"C"}}, // sensor_flame_zl7
        {1078, "b", "@magnetic {k_magnetic} {k_port} %m.motor-CD {k_detection_magnetic_field}", {"C"}}, // sensor_magnetic_zl7
        {1079, "r", "{k_volume_port} %m.motor-CD", {"C"}}, // sensor_volume_zl7
        {1080, "r", "{k_analoginput_port} %m.motor-CD {k_a_values}", {"C"}}, // sensor_analogInput_zl7
    };
    appendRows(kRows, 9);
}

// All three rows use %m.null where the larger families have a port menu. The default "C/D" is one
// string and fills one slot: makeRow() with category 9 turns row 1081 into five elements, namely
// the expanded spec, "b", "9", the opcode name and "C/D".
void BlockCatalogue::addSensorBlocks_zl3()
{
    static const RowDef kRows[] = {
        {1081, "b", "@touch {k_touch_port} %m.null {k_switch_down}", {"C/D"}}, // sensor_touch_zl3
        {1082, "r", "@ultrasonic {k_ultrasonic_port} %m.null {k_detection_distance} cm", {"C/D"}}, // sensor_ultrasonic_zl3
        {1083, "b", "@ultrasonic {k_ultrasonic_port} %m.null {k_detected_obstacle}", {"C/D"}}, // sensor_ultrasonic_detect_zl3
    };
    appendRows(kRows, 9);
}

// Most ports come from %m.motor-5, but both ultrasonic rows and the analog input row take
// %m.motor. The two integrated gray rows use %m.null with the default "E" and then ask for a
// channel that starts on "1".
void BlockCatalogue::addSensorBlocks_r2()
{
    // The channel menus of the integrated gray rows differ: 2449 uses %m.ports-5 and 2450 uses
    // %m.channel. Row 2449 has three slots, so its defaults "E", "1" and k_black_line stand for
    // port, channel and line type in that order.
    static const RowDef kRows[] = {
        {2444, "b", "@touch {k_touch_port} %m.motor-5 {k_switch_down}", {"A"}}, // sensor_touch_r2
        {2445, "b", "{k_infrared_port_text} %m.motor-5 {k_detected_obstacle}", {"A"}}, // sensor_infrared_detect_r2
        {2446, "r", "@infrared {k_infrared_port} %m.motor-5 {k_a_values}", {"A"}}, // sensor_infraRed_r2
        {2447, "b", "{k_single_gray} {k_port} %m.motor-5 {k_detected} %m.line_type", {"A", "k_black_line"}}, // sensor_single_gray_detect_r2
        {2448, "r", "@gray {k_single_gray} {k_port} %m.motor-5 {k_detection_values}", {"A"}}, // sensor_gray_r2
        {2449, "b", "{k_integrated_grayscale} {k_port} %m.null {k_channel} %m.ports-5 {k_detected} %m.line_type", {"E", "1", "k_black_line"}}, // sensor_integ_gray_detect_r2
        {2450, "r", "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel", {"E", "1"}}, // sensor_integ_gray_r2
        {2451, "r", "@ultrasonic {k_ultrasonic_port} %m.motor {k_detection_distance} cm", {"A"}}, // sensor_ultrasonic_r2
        {2452, "b", "@ultrasonic {k_ultrasonic_port} %m.motor {k_detected_obstacle}", {"A"}}, // sensor_ultrasonic_detect_r2
        {2453, "r", "@light {k_ambient_light_port} %m.motor-5 {k_a_values}", {"A"}}, // sensor_light_r2
        {2454, "r", "@flame {k_flame_port} %m.motor-5 {k_a_values}", {"A"}}, // sensor_flame_r2
        {2455, "b", "@magnetic {k_magnetic} {k_port} %m.motor-5 {k_detection_magnetic_field}", {"A"}}, // sensor_magnetic_r2
        {2456, "r", "{k_volume_port} %m.motor-5", {"A"}}, // sensor_volume_r2
        {2457, "r", "{k_analoginput_port} %m.motor {k_a_values}", {"A"}}, // sensor_analogInput_r2
    };
    appendRows(kRows, 9);
}

// Neither row has a port slot. All defaults are bare text keys, which makeRow() leaves unexpanded,
// so row 1320 carries k_slope_left as its third-slot-free single default after the four fixed
// elements.
void BlockCatalogue::addSensorBlocks_slate()
{
    static const RowDef kRows[] = {
        {1319, "b", "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}}, // detection_line
        {1320, "b", "{k_pad} %m.phone_pose", {"k_slope_left"}}, // detection_device_lean
    };
    appendRows(kRows, 9);
}
