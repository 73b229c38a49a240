/*
 * Finds the constant row that describes the call for a numeric opcode id. Ids from different block
 * families share a row where the same call serves them, so the table is written by call and
 * cStatementRow() turns it round into a hash from id to row on its first use. Callers get a
 * pointer into the constant table, which lasts for the whole run and must not be freed.
 */
#include "codegen/CStatementRows.h"

#include <QHash>

namespace code_gen {

namespace {

// Short forms of the two kinds, which keep the table columns narrow: St for a call that stands as
// a statement, Val for one that yields a value.
constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;

// Each row gives its ids, a count, the kind, the call name and an argument pattern. Positions in
// the pattern start at zero and stay below the count: row 1203 has 13 and its pattern goes up to
// 12. A pattern may name fewer positions than the count, as for 213, where the count is 2 and only
// position 1 is named, or put them in another order, as in display_emotion with 1, 2 and then 0.
// Rows with a count of 0 have an empty pattern.
const CallRow kRows[] = {
    // control and maths
    {{305}, 1, St, "wait", "*"},
    {{501}, 2, Val, "random_number", "*"},
    {{517}, 2, Val, "math_modulus", "*"},
    {{518}, 1, Val, "math_round", "*"},

    // motion
    {{100, 140, 900}, 2, St, "set_motor", "*"},
    {{101, 142, 903}, 5, St, "set_dual_motor_time", "*"},
    {{102, 904}, 5, St, "set_dual_motor_angle", "*"},
    {{103, 905}, 1, St, "reverse_motor", "*"},
    {{104, 143, 906}, 1, St, "off_motor", "allmotors:0"},
    {{901}, 3, St, "set_motor_time", "*"},
    {{902}, 3, St, "set_motor_angle", "*"},
    {{132, 136}, 4, St, "move", "move:2 3"},
    {{133, 137}, 5, St, "move_time", "move:2 3 4"},
    {{135, 139}, 2, St, "stop_move", ""},
    {{176}, 2, St, "move_k7", "move:0 1"},
    {{177}, 3, St, "move_time_k7", "move:0 1 2"},
    {{178}, 3, St, "move_angle_k7", "move:0 1 2"},
    {{179}, 0, St, "move_stop_k7", ""},
    {{180}, 2, St, "set_motor_k7", "*"},
    {{181}, 4, St, "set_dual_motor_k7", "1 3"},
    {{182}, 1, St, "off_motor_k7", "*"},
    {{183}, 1, St, "set_external_motor_k7", "*"},
    {{184}, 0, St, "off_external_motor_k7", ""},
    {{919}, 2, St, "omni_wheel_ctrl", "*"},
    {{920}, 2, St, "omni_wheel_turn", "omni:0 1"},
    {{921}, 0, St, "omni_wheel_stop", ""},
    {{922}, 2, St, "mecanum_wheel_ctrl", "*"},
    {{923}, 2, St, "mecanum_wheel_turn", "omni:0 1"},

    // servos
    {{109}, 3, St, "set_servo_angle", "servo:0 1 2"},
    {{110}, 2, St, "set_servo_rotation", "servo:0 1"},
    {{111}, 0, St, "Servo_IDscan", ""},
    {{112, 1803}, 2, St, "servo_id_change", "*"},
    {{1800}, 3, St, "set_servo_angle_r3", "servo:0 1 2"},
    {{1801}, 2, St, "set_servo_rotation_r3", "servo:0 1"},
    {{1802}, 0, St, "restore_torque", ""},

    // line patrol
    {{700, 1201}, 9, St, "patrol_single_initialization", "0 1 2 3 port:4 port:5 port:6 port:7 port:8"},
    {{701, 1200}, 5, St, "patrol_integrated_initialization", "0 1 2 3"},
    {{702}, 0, St, "patrol_ambient_detection", ""},
    {{703}, 1, St, "patrol_speed", "*"},
    {{704}, 3, St, "patrol_road", "cross:0 1 2"},
    {{705}, 2, St, "patrol_time", "*"},
    {{706}, 3, St, "patrol_turn", "turn:0 1 2"},
    {{707}, 3, St, "start_motor_time", "*"},
    {{708}, 3, St, "start_motor_angle", "*"},
    {{709, 1202}, 5, St, "start_motor_sensor", "0 1 port:2 compare:3 4"},
    {{710}, 0, St, "patrol_button", ""},
    {{711}, 2, St, "patrol_road_k7", "*"},
    {{712}, 2, St, "patrol_time_k7", "*"},
    {{713}, 2, St, "patrol_turn_k7", "*"},
    {{714}, 3, St, "patrol_move_time_k7", "*"},
    {{715}, 3, St, "patrol_move_angle_k7", "*"},
    {{717}, 1, St, "patrol_turnleft_k7", "*"},
    {{718}, 1, St, "patrol_turnright_k7", "*"},
    {{1203}, 13, St, "patrol_omni_wheel_single_init", "1 3 5 7 8 9 10 11 12"},
    {{1204}, 9, St, "patrol_omni_wheel_integrated_init", "1 3 5 7"},

    // lights, sound and displays
    {{106, 908}, 2, St, "set_light", "port:0 firstopt/switch:1"},
    {{107, 909, 926}, 2, St, "set_magnet", "port:0 firstopt/magnet:1"},
    {{108}, 2, St, "play_sound", "soundpro:0,1"},
    {{907}, 2, St, "play_sound", "sound:0,1"},
    {{186}, 2, St, "play_sound_k7", "soundk7:0,1"},
    {{924}, 2, St, "beep_play", "buzzerset:0 buzzer:0,1"},
    {{925}, 2, St, "beep_tone", "pos+1/pitch:0 pos+1/music_duration:1"},
    {{113, 910, 927}, 3, St, "display_emotion", "port:1 port:2 emoticon:0"},
    {{114, 911, 929}, 2, St, "display_symbol", "port:1 symbol:0"},
    {{116, 913, 928}, 2, St, "off_emotion", "port:0 port:1"},
    {{117, 914, 931}, 1, St, "off_LED", "port:0"},
    {{118}, 2, St, "display_digital_tube", "port:0 1"},
    {{119}, 3, St, "display_digital_tube_score", "port:0 1 2"},
    {{120}, 1, St, "off_digital_tube", "port:0"},
    {{122, 916, 932}, 4, St, "set_RGB", "port:0 1 2 3"},
    {{123, 917, 933}, 2, St, "set_RGB_color", "port:0 color:1"},
    {{124, 918, 934}, 1, St, "off_RGB_color", "port:0"},
    {{125}, 1, St, "recorder", "port:0"},
    {{126}, 0, St, "play_record", ""},
    {{185}, 1, St, "set_control_light_k7", "colork7:0"},
    {{187}, 1, St, "set_ultrasonic_light_k7", "switch:0"},
    {{188}, 1, St, "read_number_k7", "*"},
    {{915}, 1, St, "read_number", "*"},
    {{1900}, 2, St, "display_digital_tube_r3", "port:0 1"},
    {{1901}, 1, St, "clear_digital_tube_r3", "port:0"},
    {{1902}, 1, St, "display_screen", "*"},
    {{1903}, 0, St, "clear_screen", ""},

    // sensors and inputs
    {{189}, 0, Val, "get_ultrasonic_distance_k7", ""},
    {{190}, 0, Val, "obstacle_ultrasonic_detected_k7", ""},
    {{200, 1005, 1030}, 1, Val, "get_ambient_light", "port:0"},
    {{201, 1006, 1031}, 1, Val, "get_temperature", "port:0"},
    {{202, 1008, 1028}, 1, Val, "get_single_grayscale", "port:0"},
    {{203, 1009, 1033}, 1, Val, "get_flame", "port:0"},
    {{204, 1010}, 1, Val, "TQ_AI", "*"},
    {{205, 1001, 1025}, 1, Val, "get_infrared_distance", "port:0"},
    {{206, 1002, 1023}, 1, Val, "touch_switch_pressed", "port:0"},
    {{207, 1011, 1034}, 1, Val, "magnetic_detected", "port:0"},
    {{208, 1012}, 1, Val, "button_pressed", "key:0"},
    {{211, 1013, 1029}, 1, Val, "get_ultrasonic_distance", "port:0"},
    {{212, 1007, 1032}, 1, Val, "get_humidity", "port:0"},
    {{213, 1000}, 2, Val, "get_integrated_grayscale", "1"},
    {{214, 1014, 1035}, 1, Val, "get_sound_volume", "port:0"},
    {{215, 1017}, 3, Val, "integrated_grayscale_detected", "1 line:2"},
    {{216, 1018, 1027}, 2, Val, "single_grayscale_detected", "port:0 line:1"},
    {{217, 1019, 1024}, 1, Val, "obstacle_infrared_detected", "port:0"},
    {{218, 1020}, 0, Val, "get_bt_remote_control", ""},
    {{219, 1021}, 1, Val, "color_value", "port:0"},
    {{220, 1022}, 2, Val, "color_detected", "port:0 colornum:1"},
    {{1016}, 1, St, "reset_motor_encoder", "*"},
    {{600, 1100}, 1, Val, "get_digital_input", "port:0"},
    {{601, 1101}, 1, Val, "get_analog_input", "port:0"},
    {{602, 1102}, 2, St, "set_digital_output", "port:0 firstopt/switch:1"},
    {{603, 1103}, 1, Val, "read_EEPROM", "*"},
    {{604, 1104}, 2, St, "write_EEPROM", "*"},

    // AI recognition
    {{608, 1105}, 1, Val, "get_AI_image", "port:0"},
    {{611}, kAnyCount, Val, "get_AI_voice", "*"},
    {{2201}, 1, St, "pi_face_reco_strat", "*"},
    {{2202}, 0, Val, "pi_face_reco_result", ""},
    {{2203}, 1, St, "pi_gesture_reco_strat", "*"},
    {{2204}, 0, Val, "pi_gesture_reco_result", ""},
    {{2206}, 1, St, "pi_emotion_reco_strat", "*"},
    {{2207}, 0, Val, "pi_emotion_reco_result", ""},
    {{2209}, 0, St, "pi_close_window", ""},
};

}  // namespace

// Gives the row for an id, or null when no row lists it, so the result has to be checked before
// use. Ids 200, 1005 and 1030 all lead to the same get_ambient_light row; the pointer alone does
// not tell which of them was asked for.
const CallRow *cStatementRow(int id)
{
    // The lambda runs once, when the function is first called, and C++ makes other threads wait
    // until this static is ready. Later calls only read the finished hash.
    static const QHash<int, const CallRow *> byId = [] {
        QHash<int, const CallRow *> map;
        // The reference matters: the hash stores the address of the row, and a copy made by the
        // loop would leave it pointing at a variable that is gone.
        for (const CallRow &row : kRows) {
            for (int rowId : row.ids) {
                // Zero never becomes a key, so a place left at zero in a row with fewer ids does
                // not make id 0 lead to that row. An id written in two rows would end up with the
                // later one, since insert() replaces the value.
                if (rowId != 0)
                    map.insert(rowId, &row);
            }
        }
        return map;
    }();
    // value() does not add the unknown id to the hash.
    return byId.value(id, nullptr);
}

}  // namespace code_gen
