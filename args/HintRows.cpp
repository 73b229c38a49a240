/*
 * Holds the raw data of the hint table: one row per hinted slot, giving an opcode id, an argument
 * index and a tagged text. Three small constexpr helpers build the tagged texts, and
 * ArgHintTable::init() turns the rows into the lookup table. Slots without a row have no hint:
 * opcode 2411 has rows for arguments 2, 5, 7 and 8 only. Id and index are both plain ints, so
 * swapping them still compiles and puts the hint on the wrong slot. The names behind the rows are
 * comments that no code reads; the id alone decides the table key. Because blocks bind validators
 * only for opcodes in the table, removing an opcode's last row, such as the single one of 2441,
 * also takes away its checks.
 */
#include "args/ArgHintTable.h"

namespace {

using Text = ArgHintTable::Text;

// For texts that read the same in every language, numbers and unit included: range("0 ~ 60.00s")
// gives {Range, "0 ~ 60.00s"}. The text is not parsed, so its numbers limit nothing. The limits
// that are enforced come from the min and max of the validator rows, and a change to one side has
// to be made on the other as well, or the tooltip and the check will disagree.
constexpr Text range(const char *text)
{
    // Only the pointer is kept, not a copy of the characters, so the argument must live as long as
    // the table rows do. String literals meet this, and since the helper is constexpr the rows can
    // be set up as constants, ready before any start-up code runs.
    return {Text::Range, text};
}
// For hints whose wording depends on the language: the row keeps the key, and the text is fetched
// when the table is built, not when these rows are initialised. That matters because the rows
// exist before a text table could have been loaded. A slot that takes any number, like both
// operands of opcode 504, uses key("k_number") and so names a kind of value instead of a range.
constexpr Text key(const char *textKey)
{
    // The kind is the only thing that tells a key from a finished text, as both are plain
    // character pointers. Tagged as Range, "k_number" would be shown to the user literally.
    return {Text::Key, textKey};
}
// The limit's digits follow the length text directly.
constexpr Text lengthLimit(const char *digits)
{
    // Only the digits are stored; the wording in front of them is shared by all length hints and
    // is added when the table is built. They stay a string because Text::text is a character
    // pointer and they are merely appended: lengthLimit("39") gives {LengthLimit, "39"}, which
    // becomes the shared text followed by 39. The rows use 12, 39, 50 and 160. As with ranges,
    // this only words the tooltip; the length that is enforced is the one given to
    // CharLenValidator.
    return {Text::LengthLimit, digits};
}

// Looked up like a key; the text table holds no entry, so it reads the same in every language.
constexpr char kNoDrop[] = "禁止拖入模块";

}  // namespace

// Opcodes with the same hints stand together.
const ArgHintTable::Row ArgHintTable::kRows[] = {
    {183, 0, range("-100 ~ 100")},  // action_ext_motor_k7
    {1902, 0, range("-999 ~ 9999")},  // av_display_screen
    {2201, 0, range("0 ~ 10")},  // pi_face_reco_strat
    {2203, 0, range("0 ~ 10")},  // pi_gesture_reco_strat
    {2206, 0, range("0 ~ 10")},  // pi_emotion_reco_strat
    {703, 0, range("0 ~ 100")},  // patrolline_goline
    {717, 0, range("0 ~ 100")},  // patrolline_turnleft_k7
    {718, 0, range("0 ~ 100")},  // patrolline_turnright_k7
    {719, 0, range("0 ~ 100")},  // patrolline_interroad_vanta
    {721, 0, range("0 ~ 100")},  // patrolline_turnleft_vanta
    {722, 0, range("0 ~ 100")},  // patrolline_turnright_vanta
    {2463, 0, range("0 ~ 100")},  // patrolline_goline_r2
    {2322, 0, range("0 ~ 100")},  // hori_action_patrol_interroad
    {2324, 0, range("0 ~ 100")},  // hori_action_patrol_turnleft
    {2325, 0, range("0 ~ 100")},  // hori_action_patrol_turnright
    {2412, 0, range("0 ~ 100")},  // patrolline_goline_r4
    {2500, 0, range("0 ~ 100")},  // ai_patrol_XL
    {2504, 0, range("0 ~ 100")},  // ai_patrol_XX
    {2307, 0, range("0 ~ 60.00s")},  // hori_action_move_forward_time
    {2308, 0, range("0 ~ 60.00s")},  // hori_action_move_backward_time
    {2309, 0, range("0 ~ 60.00s")},  // hori_action_move_turnleft_time
    {2310, 0, range("0 ~ 60.00s")},  // hori_action_move_turnright_time
    {2318, 0, range("0 ~ 60.00s")},  // hori_action_motor_cw_time
    {2320, 0, range("0 ~ 60.00s")},  // hori_action_motor_ccw_time
    {2332, 0, range("0 ~ 60.00s")},  // hori_control_wait
    {2339, 0, range("0 ~ 60.00s")},  // hori_action_motor_cw_time_zl7
    {2341, 0, range("0 ~ 60.00s")},  // hori_action_motor_ccw_time_zl7
    {603, 0, range("0 ~ 99")},  // advanceReadEEPROM
    {1103, 0, range("0 ~ 99")},  // advance_readEeprom_so
    {2441, 0, range("1 ~ 128")},  // action_play_page
    {2000, 0, key(kNoDrop)},  // debugger
    {2001, 0, key(kNoDrop)},  // chart
    {915, 0, key("k_number")},  // action_speak_number_so
    {188, 0, key("k_number")},  // action_speak_number_k7
    {301, 0, key("k_number")},  // controlFor
    {305, 0, key("k_number")},  // controlWait
    {518, 0, key("k_number")},  // math_round
    {609, 0, key("k_number")},  // advance_image_reco_bool
    {610, 0, key("k_number")},  // advance_image_reco_item
    {612, 0, key("k_number")},  // advance_voice_reco_bool
    {2205, 0, key("k_number")},  // pi_gesture_item
    {2208, 0, key("k_number")},  // pi_emotion_item
    {2327, 0, key("k_number")},  // hori_control_for
    {2482, 0, key("k_number")},  // action_speak_number_f7
    {2439, 0, lengthLimit("39")},  // action_dispaly_text_r2
    {606, 0, key("k_string")},  // advanceNotes
    {100, 1, range("-100 ~ 100")},  // actionMotor
    {110, 1, range("-100 ~ 100")},  // actionSteeringRotate
    {1801, 1, range("-100 ~ 100")},  // action_steering_rotate_r3
    {900, 1, range("-100 ~ 100")},  // action_motor_so
    {140, 1, range("-100 ~ 100")},  // action_motor_r5
    {176, 1, range("-100 ~ 100")},  // action_move_k7
    {180, 1, range("-100 ~ 100")},  // action_motor_k7
    {150, 1, range("-100 ~ 100")},  // action_motor_vanta
    {162, 1, range("-100 ~ 100")},  // action_motor_vanta8
    {173, 1, range("-100 ~ 100")},  // action_motor_zl3
    {2423, 1, range("-100 ~ 100")},  // action_motor_r2
    {2430, 1, range("-100 ~ 100")},  // action_steering_rotate_r2
    {2472, 1, range("-100 ~ 100")},  // action_steering_rotate_f7
    {1900, 1, range("-999 ~ 9999")},  // av_digitron_r3
    {920, 1, range("0 ~ 100")},  // action_omni_direction_rotate_std
    {923, 1, range("0 ~ 100")},  // action_mecanum_wheel_rotate
    {151, 1, range("0 ~ 100")},  // action_motor_direction_vanta
    {163, 1, range("0 ~ 100")},  // action_motor_direction_vanta8
    {174, 1, range("0 ~ 100")},  // action_motor_direction_zl3
    {2424, 1, range("0 ~ 100")},  // action_motor_direction_r2
    {2364, 1, range("0 ~ 180")},  // motion_set_servo_fast_r4
    {118, 1, range("0 ~ 9999")},  // action_digitron
    {2373, 1, range("0 ~ 9999")},  // looks_set_digital_tube_r4
    {519, 1, key("k_number")},  // math_mathOp
    {801, 1, key("k_number")},  // setVar:to:
    {802, 1, key("k_number")},  // changeVar:by:
    {2440, 1, lengthLimit("12")},  // action_display_line_r2
    {105, 1, lengthLimit("160")},  // actionDisplay
    {2358, 2, range("-100 ~ 100")},  // motion_set_encoder_motor_r4
    {2359, 2, range("-100 ~ 100")},  // motion_set_dc_motor_r4
    {128, 3, range("-100 ~ 100")},  // action_move_slate
    {136, 3, range("-100 ~ 100")},  // action_move_slate_r5
    {132, 3, range("0 ~ 100")},  // action_move
    {144, 3, range("0 ~ 100")},  // action_move_slate_vanta
    {156, 3, range("0 ~ 100")},  // action_move_slate_vanta8
    {2418, 3, range("0 ~ 100")},  // action_move_r2
    {713, 0, range("-100 ~ 100")},  // patrolline_turn_k7
    {713, 1, range("-100 ~ 100")},  // patrolline_turn_k7
    {919, 0, range("0 ~ 100")},  // action_omni_direction_move_std
    {919, 1, range("0 ~ 360")},  // action_omni_direction_move_std
    {922, 0, range("0 ~ 100")},  // action_mecanum_wheel_move
    {922, 1, range("0 ~ 360")},  // action_mecanum_wheel_move
    {705, 0, range("0 ~ 100")},  // patrollineTime
    {705, 1, range("0 ~ 60.00s")},  // patrollineTime
    {711, 0, range("0 ~ 100")},  // patrolline_interroad_k7
    {711, 1, range("0 ~ 60.00s")},  // patrolline_interroad_k7
    {712, 0, range("0 ~ 100")},  // patrolline_time_k7
    {712, 1, range("0 ~ 60.00s")},  // patrolline_time_k7
    {720, 0, range("0 ~ 100")},  // patrolline_time_vanta
    {720, 1, range("0 ~ 60.00s")},  // patrolline_time_vanta
    {2465, 0, range("0 ~ 100")},  // patrolline_time_r2
    {2465, 1, range("0 ~ 60.00s")},  // patrolline_time_r2
    {2323, 0, range("0 ~ 100")},  // hori_action_patrol_time
    {2323, 1, range("0 ~ 60.00s")},  // hori_action_patrol_time
    {2414, 0, range("0 ~ 100")},  // patrolline_time_r4
    {2414, 1, range("0 ~ 60.00s")},  // patrolline_time_r4
    {2498, 0, range("0 ~ 100")},  // ai_patrol_time1
    {2498, 1, range("0 ~ 60.00s")},  // ai_patrol_time1
    {2502, 0, range("0 ~ 100")},  // ai_patrol_time2
    {2502, 1, range("0 ~ 60.00s")},  // ai_patrol_time2
    {604, 0, range("0 ~ 99")},  // advanceWriteEEPROM
    {604, 1, key("k_number")},  // advanceWriteEEPROM
    {1104, 0, range("0 ~ 99")},  // advance_writeEeprom_so
    {1104, 1, key("k_number")},  // advance_writeEeprom_so
    {2361, 0, range("1 ~ 30")},  // motion_smart_servo_r4
    {2361, 1, range("-100 ~ 100")},  // motion_smart_servo_r4
    {2362, 0, range("1 ~ 30")},  // motion_set_smart_servo_id_r4
    {2362, 1, range("1 ~ 30")},  // motion_set_smart_servo_id_r4
    {504, 0, key("k_number")},  // +
    {504, 1, key("k_number")},  // +
    {505, 0, key("k_number")},  // -
    {505, 1, key("k_number")},  // -
    {506, 0, key("k_number")},  // *
    {506, 1, key("k_number")},  // *
    {507, 0, key("k_number")},  // /
    {507, 1, key("k_number")},  // /
    {508, 0, key("k_number")},  // <
    {508, 1, key("k_number")},  // <
    {510, 0, key("k_number")},  // ==
    {510, 1, key("k_number")},  // ==
    {511, 0, key("k_number")},  // !=
    {511, 1, key("k_number")},  // !=
    {509, 0, key("k_number")},  // >
    {509, 1, key("k_number")},  // >
    {501, 0, key("k_number")},  // dataRandom
    {501, 1, key("k_number")},  // dataRandom
    {517, 0, key("k_number")},  // math_modulo
    {517, 1, key("k_number")},  // math_modulo
    {706, 1, range("-100 ~ 100")},  // patrollineTurn
    {706, 2, range("-100 ~ 100")},  // patrollineTurn
    {2466, 1, range("-100 ~ 100")},  // patrolline_turn_r2
    {2466, 2, range("-100 ~ 100")},  // patrolline_turn_r2
    {2415, 1, range("-100 ~ 100")},  // patrolline_turn_r4
    {2415, 2, range("-100 ~ 100")},  // patrolline_turn_r4
    {2365, 1, range("-100 ~ 100")},  // motion_step_motor_r4
    {2365, 2, range("0 ~ 100000")},  // motion_step_motor_r4
    {152, 1, range("-100 ~ 100")},  // action_motor_cycles_vanta
    {152, 2, range("0 ~ 30")},  // action_motor_cycles_vanta
    {164, 1, range("-100 ~ 100")},  // action_motor_cycles_vanta8
    {164, 2, range("0 ~ 30")},  // action_motor_cycles_vanta8
    {170, 1, range("-100 ~ 100")},  // action_motor_cycles_zl7
    {170, 2, range("0 ~ 30")},  // action_motor_cycles_zl7
    {2425, 1, range("-100 ~ 100")},  // action_motor_cycles_r2
    {2425, 2, range("0 ~ 30")},  // action_motor_cycles_r2
    {901, 1, range("-100 ~ 100")},  // action_motor_time_std
    {901, 2, range("0 ~ 60.00s")},  // action_motor_time_std
    {177, 1, range("-100 ~ 100")},  // action_move_time_k7
    {177, 2, range("0 ~ 60.00s")},  // action_move_time_k7
    {902, 1, range("-100 ~ 100")},  // action_motor_distance_std
    {902, 2, key("k_number")},  // action_motor_distance_std
    {178, 1, range("-100 ~ 100")},  // action_move_distance_k7
    {178, 2, key("k_number")},  // action_move_distance_k7
    {2429, 1, range("0 ~ 100")},  // action_steering_r2
    {2429, 2, range("-120 ~ 120")},  // action_steering_r2
    {109, 1, range("0 ~ 100")},  // actionSteeringengine
    {109, 2, range("-150 ~ 150")},  // actionSteeringengine
    {1800, 1, range("0 ~ 100")},  // action_steering_r3
    {1800, 2, range("-150 ~ 150")},  // action_steering_r3
    {2471, 1, range("0 ~ 100")},  // action_steering_f7
    {2471, 2, range("-150 ~ 150")},  // action_steering_f7
    {2497, 1, range("0 ~ 100")},  // ai_patrol_road1
    {2497, 2, range("0 ~ 10.00s")},  // ai_patrol_road1
    {2501, 1, range("0 ~ 100")},  // ai_patrol_road2
    {2501, 2, range("0 ~ 10.00s")},  // ai_patrol_road2
    {2363, 1, range("0 ~ 100")},  // motion_servo_r4
    {2363, 2, range("0 ~ 180")},  // motion_servo_r4
    {704, 1, range("0 ~ 100")},  // patrollineInterroad
    {704, 2, range("0 ~ 60.00s")},  // patrollineInterroad
    {2464, 1, range("0 ~ 100")},  // patrolline_interroad_r2
    {2464, 2, range("0 ~ 60.00s")},  // patrolline_interroad_r2
    {2413, 1, range("0 ~ 100")},  // patrolline_interroad_r4
    {2413, 2, range("0 ~ 60.00s")},  // patrolline_interroad_r4
    {119, 1, range("0 ~ 99")},  // action_digitron_score
    {119, 2, range("0 ~ 99")},  // action_digitron_score
    {127, 1, range("-100 ~ 100")},  // action_motor_two
    {127, 3, range("-100 ~ 100")},  // action_motor_two
    {141, 1, range("-100 ~ 100")},  // action_motor_two_r5
    {141, 3, range("-100 ~ 100")},  // action_motor_two_r5
    {181, 1, range("-100 ~ 100")},  // action_motor_two_k7
    {181, 3, range("-100 ~ 100")},  // action_motor_two_k7
    {700, 1, range("-100 ~ 100")},  // patrollineInit
    {700, 3, range("-100 ~ 100")},  // patrollineInit
    {1200, 1, range("-100 ~ 100")},  // patrollineInit_so
    {1200, 3, range("-100 ~ 100")},  // patrollineInit_so
    {1201, 1, range("-100 ~ 100")},  // patrolline_init_s_gray_std
    {1201, 3, range("-100 ~ 100")},  // patrolline_init_s_gray_std
    {153, 1, range("-100 ~ 100")},  // action_motor_two_vanta
    {153, 3, range("-100 ~ 100")},  // action_motor_two_vanta
    {165, 1, range("-100 ~ 100")},  // action_motor_two_vanta8
    {165, 3, range("-100 ~ 100")},  // action_motor_two_vanta8
    {171, 1, range("-100 ~ 100")},  // action_motor_two_zl7
    {171, 3, range("-100 ~ 100")},  // action_motor_two_zl7
    {2426, 1, range("-100 ~ 100")},  // action_motor_two_r2
    {2426, 3, range("-100 ~ 100")},  // action_motor_two_r2
    {2496, 2, range("0 ~ 255")},  // ai_patrol_init_lane
    {2496, 3, range("0 ~ 320")},  // ai_patrol_init_lane
    {2509, 2, range("0 ~ 255")},  // ai_patrol_init_lane_r4
    {2509, 3, range("0 ~ 320")},  // ai_patrol_init_lane_r4
    {129, 3, range("-100 ~ 100")},  // action_move_time_slate
    {129, 4, range("0 ~ 60.00s")},  // action_move_time_slate
    {137, 3, range("-100 ~ 100")},  // action_move_time_slate_r5
    {137, 4, range("0 ~ 60.00s")},  // action_move_time_slate_r5
    {130, 3, range("-100 ~ 100")},  // action_move_distance_slate
    {130, 4, key("k_number")},  // action_move_distance_slate
    {138, 3, range("-100 ~ 100")},  // action_move_distance_slate_r5
    {138, 4, key("k_number")},  // action_move_distance_slate_r5
    {158, 3, range("-100 ~ 100")},  // action_move_distance_slate_vanta8
    {158, 4, key("k_number")},  // action_move_distance_slate_vanta8
    {147, 3, range("0 ~ 100")},  // action_move_cycles_slate_vanta
    {147, 4, range("0 ~ 30")},  // action_move_cycles_slate_vanta
    {159, 3, range("0 ~ 100")},  // action_move_cycles_slate_vanta8
    {159, 4, range("0 ~ 30")},  // action_move_cycles_slate_vanta8
    {168, 3, range("0 ~ 100")},  // action_move_cycles_slate_zl7
    {168, 4, range("0 ~ 30")},  // action_move_cycles_slate_zl7
    {2420, 3, range("0 ~ 100")},  // action_move_cycles_r2
    {2420, 4, range("0 ~ 30")},  // action_move_cycles_r2
    {133, 3, range("0 ~ 100")},  // action_move_time
    {133, 4, range("0 ~ 60.00s")},  // action_move_time
    {145, 3, range("0 ~ 100")},  // action_move_time_slate_vanta
    {145, 4, range("0 ~ 60.00s")},  // action_move_time_slate_vanta
    {157, 3, range("0 ~ 100")},  // action_move_time_slate_vanta8
    {157, 4, range("0 ~ 60.00s")},  // action_move_time_slate_vanta8
    {2419, 3, range("0 ~ 100")},  // action_move_time_r2
    {2419, 4, range("0 ~ 60.00s")},  // action_move_time_r2
    {146, 3, range("0 ~ 100")},  // action_move_distance_slate_vanta
    {146, 4, key("k_number")},  // action_move_distance_slate_vanta
    {2499, 0, range("-100 ~ 100")},  // ai_patrol_turn1
    {2499, 1, range("-100 ~ 100")},  // ai_patrol_turn1
    {2499, 2, range("-100 ~ 100")},  // ai_patrol_turn1
    {707, 0, range("-100 ~ 100")},  // patrollineStartmotorTime
    {707, 1, range("-100 ~ 100")},  // patrollineStartmotorTime
    {707, 2, range("0 ~ 60.00s")},  // patrollineStartmotorTime
    {714, 0, range("-100 ~ 100")},  // patrolline_move_time_k7
    {714, 1, range("-100 ~ 100")},  // patrolline_move_time_k7
    {714, 2, range("0 ~ 60.00s")},  // patrolline_move_time_k7
    {2467, 0, range("-100 ~ 100")},  // patrolline_startmotor_time_r2
    {2467, 1, range("-100 ~ 100")},  // patrolline_startmotor_time_r2
    {2467, 2, range("0 ~ 60.00s")},  // patrolline_startmotor_time_r2
    {2416, 0, range("-100 ~ 100")},  // patrolline_startmotor_time_r4
    {2416, 1, range("-100 ~ 100")},  // patrolline_startmotor_time_r4
    {2416, 2, range("0 ~ 60.00s")},  // patrolline_startmotor_time_r4
    {708, 0, range("-100 ~ 100")},  // patrollineStartmotorDistance
    {708, 1, range("-100 ~ 100")},  // patrollineStartmotorDistance
    {708, 2, key("k_number")},  // patrollineStartmotorDistance
    {715, 0, range("-100 ~ 100")},  // patrolline_move_distance_k7
    {715, 1, range("-100 ~ 100")},  // patrolline_move_distance_k7
    {715, 2, key("k_number")},  // patrolline_move_distance_k7
    {2468, 0, range("-100 ~ 100")},  // patrolline_startmotor_distance_r2
    {2468, 1, range("-100 ~ 100")},  // patrolline_startmotor_distance_r2
    {2468, 2, key("k_number")},  // patrolline_startmotor_distance_r2
    {2503, 0, range("0 ~ 320")},  // ai_patrol_turn2
    {2503, 1, range("-100 ~ 100")},  // ai_patrol_turn2
    {2503, 2, range("-100 ~ 100")},  // ai_patrol_turn2
    {2200, 0, range("1 ~ 255")},  // pi_face_reg_strat
    {2200, 1, lengthLimit("50")},  // pi_face_reg_strat
    {2200, 2, range("0 ~ 10")},  // pi_face_reg_strat
    {2360, 0, range("1 ~ 30")},  // motion_smart_servo_angle_r4
    {2360, 1, range("0 ~ 100")},  // motion_smart_servo_angle_r4
    {2360, 2, range("-150 ~ 150")},  // motion_smart_servo_angle_r4
    {1202, 0, range("-100 ~ 100")},  // patrolline_startmotor_sensor_so
    {1202, 1, range("-100 ~ 100")},  // patrolline_startmotor_sensor_so
    {1202, 4, range("0 ~ 100")},  // patrolline_startmotor_sensor_so
    {709, 0, range("-100 ~ 100")},  // patrollineStartmotorSensor
    {709, 1, range("-100 ~ 100")},  // patrollineStartmotorSensor
    {709, 4, key("k_number")},  // patrollineStartmotorSensor
    {2469, 0, range("-100 ~ 100")},  // patrolline_startmotor_sensor_r2
    {2469, 1, range("-100 ~ 100")},  // patrolline_startmotor_sensor_r2
    {2469, 4, key("k_number")},  // patrolline_startmotor_sensor_r2
    {2417, 0, range("-100 ~ 100")},  // patrolline_startmotor_sensor_r4
    {2417, 1, range("-100 ~ 100")},  // patrolline_startmotor_sensor_r4
    {2417, 4, key("k_number")},  // patrolline_startmotor_sensor_r4
    {916, 1, range("0 ~ 255")},  // action_light_RGB_std
    {916, 2, range("0 ~ 255")},  // action_light_RGB_std
    {916, 3, range("0 ~ 255")},  // action_light_RGB_std
    {932, 1, range("0 ~ 255")},  // action_light_RGB_r5
    {932, 2, range("0 ~ 255")},  // action_light_RGB_r5
    {932, 3, range("0 ~ 255")},  // action_light_RGB_r5
    {122, 1, range("0 ~ 255")},  // action_light_RGB_pro
    {122, 2, range("0 ~ 255")},  // action_light_RGB_pro
    {122, 3, range("0 ~ 255")},  // action_light_RGB_pro
    {943, 1, range("0 ~ 255")},  // action_light_RGB_vanta
    {943, 2, range("0 ~ 255")},  // action_light_RGB_vanta
    {943, 3, range("0 ~ 255")},  // action_light_RGB_vanta
    {954, 1, range("0 ~ 255")},  // action_light_RGB_vanta8
    {954, 2, range("0 ~ 255")},  // action_light_RGB_vanta8
    {954, 3, range("0 ~ 255")},  // action_light_RGB_vanta8
    {965, 1, range("0 ~ 255")},  // action_light_RGB_zl7
    {965, 2, range("0 ~ 255")},  // action_light_RGB_zl7
    {965, 3, range("0 ~ 255")},  // action_light_RGB_zl7
    {971, 1, range("0 ~ 255")},  // action_light_RGB_zl3
    {971, 2, range("0 ~ 255")},  // action_light_RGB_zl3
    {971, 3, range("0 ~ 255")},  // action_light_RGB_zl3
    {2436, 1, range("0 ~ 255")},  // action_light_RGB_r2
    {2436, 2, range("0 ~ 255")},  // action_light_RGB_r2
    {2436, 3, range("0 ~ 255")},  // action_light_RGB_r2
    {2375, 1, range("0 ~ 255")},  // looks_set_led_light_rgb_r4
    {2375, 2, range("0 ~ 255")},  // looks_set_led_light_rgb_r4
    {2375, 3, range("0 ~ 255")},  // looks_set_led_light_rgb_r4
    {2483, 1, range("0 ~ 255")},  // action_light_RGB_f7
    {2483, 2, range("0 ~ 255")},  // action_light_RGB_f7
    {2483, 3, range("0 ~ 255")},  // action_light_RGB_f7
    {101, 1, range("-100 ~ 100")},  // action_motor_time
    {101, 3, range("-100 ~ 100")},  // action_motor_time
    {101, 4, range("0 ~ 60.00s")},  // action_motor_time
    {903, 1, range("-100 ~ 100")},  // action_d_motor_time_std
    {903, 3, range("-100 ~ 100")},  // action_d_motor_time_std
    {903, 4, range("0 ~ 60.00s")},  // action_d_motor_time_std
    {142, 1, range("-100 ~ 100")},  // action_d_motor_time_r5
    {142, 3, range("-100 ~ 100")},  // action_d_motor_time_r5
    {142, 4, range("0 ~ 60.00s")},  // action_d_motor_time_r5
    {154, 1, range("-100 ~ 100")},  // action_d_motor_time_vanta
    {154, 3, range("-100 ~ 100")},  // action_d_motor_time_vanta
    {154, 4, range("0 ~ 60.00s")},  // action_d_motor_time_vanta
    {166, 1, range("-100 ~ 100")},  // action_d_motor_time_vanta8
    {166, 3, range("-100 ~ 100")},  // action_d_motor_time_vanta8
    {166, 4, range("0 ~ 60.00s")},  // action_d_motor_time_vanta8
    {172, 1, range("-100 ~ 100")},  // action_d_motor_time_zl7
    {172, 3, range("-100 ~ 100")},  // action_d_motor_time_zl7
    {172, 4, range("0 ~ 60.00s")},  // action_d_motor_time_zl7
    {2427, 1, range("-100 ~ 100")},  // action_d_motor_time_r2
    {2427, 3, range("-100 ~ 100")},  // action_d_motor_time_r2
    {2427, 4, range("0 ~ 60.00s")},  // action_d_motor_time_r2
    {102, 1, range("-100 ~ 100")},  // action_motor_distance
    {102, 3, range("-100 ~ 100")},  // action_motor_distance
    {102, 4, key("k_number")},  // action_motor_distance
    {904, 1, range("-100 ~ 100")},  // action_d_motor_distance_std
    {904, 3, range("-100 ~ 100")},  // action_d_motor_distance_std
    {904, 4, key("k_number")},  // action_d_motor_distance_std
    {148, 1, range("0 ~ 30")},  // action_move_double_cycles_vanta
    {148, 3, range("0 ~ 30")},  // action_move_double_cycles_vanta
    {148, 4, range("-100 ~ 100")},  // action_move_double_cycles_vanta
    {160, 1, range("0 ~ 30")},  // action_move_double_cycles_vanta8
    {160, 3, range("0 ~ 30")},  // action_move_double_cycles_vanta8
    {160, 4, range("-100 ~ 100")},  // action_move_double_cycles_vanta8
    {169, 1, range("0 ~ 30")},  // action_move_double_cycles_zl7
    {169, 3, range("0 ~ 30")},  // action_move_double_cycles_zl7
    {169, 4, range("-100 ~ 100")},  // action_move_double_cycles_zl7
    {2421, 1, range("0 ~ 30")},  // action_move_double_cycles_r2
    {2421, 3, range("0 ~ 30")},  // action_move_double_cycles_r2
    {2421, 4, range("-100 ~ 100")},  // action_move_double_cycles_r2
    {2378, 2, range("0 ~ 255")},  // looks_integrated_led_r4
    {2378, 3, range("0 ~ 255")},  // looks_integrated_led_r4
    {2378, 4, range("0 ~ 255")},  // looks_integrated_led_r4
    {2379, 1, range("0 ~ 60")},  // looks_led_strip_r4
    {2379, 2, range("0 ~ 255")},  // looks_led_strip_r4
    {2379, 3, range("0 ~ 255")},  // looks_led_strip_r4
    {2379, 4, range("0 ~ 255")},  // looks_led_strip_r4
    {2461, 1, range("-100 ~ 100")},  // patrolline_init_integrated_gray_r2
    {2461, 3, range("-100 ~ 100")},  // patrolline_init_integrated_gray_r2
    {2461, 5, range("0 ~ 100")},  // patrolline_init_integrated_gray_r2
    {2461, 6, range("0 ~ 100")},  // patrolline_init_integrated_gray_r2
    {1204, 1, range("-100 ~ 100")},  // patrolline_omni_integrated_init_std
    {1204, 3, range("-100 ~ 100")},  // patrolline_omni_integrated_init_std
    {1204, 5, range("-100 ~ 100")},  // patrolline_omni_integrated_init_std
    {1204, 7, range("-100 ~ 100")},  // patrolline_omni_integrated_init_std
    {1203, 1, range("-100 ~ 100")},  // patrolline_omni_single_init_std
    {1203, 3, range("-100 ~ 100")},  // patrolline_omni_single_init_std
    {1203, 5, range("-100 ~ 100")},  // patrolline_omni_single_init_std
    {1203, 7, range("-100 ~ 100")},  // patrolline_omni_single_init_std
    {2411, 2, range("-100 ~ 100")},  // patrolline_init_integ_gray_r4
    {2411, 5, range("-100 ~ 100")},  // patrolline_init_integ_gray_r4
    {2411, 7, range("0 ~ 100")},  // patrolline_init_integ_gray_r4
    {2411, 8, range("0 ~ 100")},  // patrolline_init_integ_gray_r4
};

// The count has to be computed here, after the rows: the header declares kRows without a size, so
// sizeof(kRows) does not compile where only that declaration is visible. Dividing the size of the
// whole array by that of one row keeps the count right when rows are added or removed; with
// 24-byte rows, ten of them would give 240 / 24 = 10. The comma after the last row adds no
// element. The cast turns the unsigned size_t result into the int that the header declares, which
// suits loops with an int index.
const int ArgHintTable::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
