/*
 * Holds one row for each kind of block, pairing the opcodes that share it with the pattern for its
 * C text and the pattern for its Python text. The small constexpr helpers build the patterns, and
 * the rows are plain constant data. A lookup goes through find, which on first use asks ids to
 * expand the opcodes of each row and hashes them to the row's address. Blocks that need a decision
 * at generation time carry a function instead of a pattern. The rows depend on certain opcodes
 * being numbered without gaps, which is checked at compile time.
 */
#include "codegen/StatementTable.h"

#include "codegen/CodeGen.h"

#include "app/core/OpcodeIds.h"
#include "app/core/OpcodeMap.h"

#include <QHash>

namespace code_gen {

namespace {

// The braces fill Form by position: type, text, args, emitter. Reordering the members of Form
// would break these helpers. Form keeps bare pointers, so name and args have to be string literals
// or other text that outlives the table.
constexpr Form st(const char *name, const char *args) { return {Form::Statement, name, args, nullptr}; }
// Differs from st in the type alone. Use it for blocks that sit inside an expression, where a
// statement end would split the surrounding line.
constexpr Form val(const char *name, const char *args) { return {Form::Value, name, args, nullptr}; }
// The whole pattern goes into the slot that holds the function name in a call form, and args stays
// null. Code that reads a Form must therefore look at type before touching args. Line ends and
// semicolons are part of the pattern, since nothing else in the row supplies them.
constexpr Form text(const char *form) { return {Form::Text, form, nullptr, nullptr}; }
// Both text pointers are null here, so only the emitter may be used. The mathOp row is the one
// that needs this, because its function name depends on an argument and cannot be fixed in the
// row.
constexpr Form own(Emitter emitter) { return {Form::Emit, nullptr, nullptr, emitter}; }
// Fills the C column of the blocks that only Python knows, and the Python column of
// action_stop_r5. Such a row is still found by find, so a found row does not mean that both
// languages have text for the block.
constexpr Form kNone{Form::None, nullptr, nullptr, nullptr};
// Belongs in the Python column only, as it points back to the C column of the same row; a change
// to that C form then changes the Python too. It suits calls and bare expressions. Text forms
// ending in a semicolon, such as the one for setVar_to, spell out both columns because Python must
// not get the semicolon.
constexpr Form kAsC{Form::AsC, nullptr, nullptr, nullptr};

// Setting last is what turns the entry into a run, with both ends included; a last of 0 would read
// as a plain list holding first alone. Plain lists in the rows fill ids in order through brace
// elision, so they may name three opcodes at most: a fourth would land in last and turn the list
// into a run.
constexpr OpcodeIds range(int first, int last) { return {{first, 0, 0}, last}; }

// A run is expanded by counting upwards, so a foreign opcode numbered between the ends would be
// claimed by the operator row. The difference is one less than the number of ids: 10 means eleven.
// Adding an operator at either end means changing both this number and the range in the row.
static_assert(op::logicalNot - op::plus == 10, "the eleven operators have consecutive ids");
// Same rule for the row written with ${task}: 14 steps from the first hat to the last give fifteen
// ids, all served by a single pair of text forms.
static_assert(op::sub_task_15 - op::sub_task_1 == 14, "the fifteen sub-task hats have consecutive ids");
// Two steps give three ids. The row names only the first and the last, so the one between them is
// covered purely by its number.
static_assert(op::event_sensor_touch_r5 - op::event_sensor_touch == 2, "the touch hats have consecutive ids");

// Names of the "mathOp" menu's functions, in menu order.
const char *const kMathFunctions[] = {
    "math_abs", "math_floor", "math_ceiling", "math_sqrt", "math_sin", "math_cos", "math_tan",
    "math_asin", "math_acos", "math_atan", "math_ln", "math_log", "math_exp", "math_pow10",
};

// The function chosen in the menu, called with the operand alone; empty for a choice
// outside the menu.
QString mathFunction(CodeGen &gen, const QJsonArray &args)
{
    // The position in the menu is used directly as an index into kMathFunctions, so the two must
    // keep the same order and grow together. Position 0 gives math_abs, position 3 gives math_sqrt
    // and position 13 gives math_pow10.
    const int pos = CodeGen::menuPosition(QStringLiteral("mathOp"), CodeGen::plainText(args.at(0)));
    // The division yields the number of names, 14, so positions 0 to 13 pass and 14 is turned away
    // before it can read past the array. The cast to int keeps the comparison signed. A menu that
    // has grown beyond the names yields empty text rather than a wrong function.
    if (pos < 0 || pos >= int(sizeof(kMathFunctions) / sizeof(kMathFunctions[0])))
        return QString();
    // Argument 0 has done its work by choosing the name, so a new array is built with argument 1
    // alone; passing args whole would hand the menu choice to the function as well. The row asks
    // for two arguments, which is what makes index 1 present. The call is formatted by gen, so the
    // generator in use decides how it looks.
    return gen.formatCall(QString::fromLatin1(kMathFunctions[pos]), QJsonArray{args.at(1)}, false);
}

}  // namespace

// Argument numbers count from 0, and the count column is what the block carries, not what is
// written: action_motor_two_k7 carries four arguments but passes only 1 and 3. In a compound form
// the body is followed directly by "}", so it must be empty or end in a line break; otherwise the
// brace would not stand alone on its line and the Python file level would not take it for a
// marker. For example, controlIf with condition x and an empty body gives "if x:", "{" and "}" in
// Python, and the marker pass supplies the "pass".
const StatementRow StatementTable::kRows[] = {
    // hats; the file level writes the closing "}" of each
    {{op::main}, kAnyCount, text("void user_main()\n{\n"), text("")},
    {range(op::sub_task_1, op::sub_task_15), kAnyCount, text("void ${task}()\n{\n"), text("def ${task}():\n{\n")},
    {{op::event_press_start}, kAnyCount, text("if(false)\n{ \n//${tr:k_block_not_supported}\n"),
     text("if False:\n{\n#${tr:k_block_not_supported}\n")},
    {range(op::event_sensor_touch, op::event_sensor_touch_r5), kAnyCount, text("if(${touch_event(port:0 1..)})\n{\n"),
     text("if ${touch_event(port:0 1..)}:\n{\n")},

    // compound statements; a typed value in a condition slot stands as typed
    {{op::controlIf}, 2, text("if(${cond:0})\n{\n${body:1}}\n"), text("if ${cond/False:0}:\n{\n${body:1}}\n")},
    {{op::controlIfElse}, 3, text("if(${cond:0})\n{\n${body:1}${?blocks:2}}\nelse\n{\n${body:2}${/}}\n"),
     text("if ${cond/False:0}:\n{\n${body:1}${?blocks:2}}\nelse:\n{\n${body:2}${/}}\n")},
    {{op::controlFor}, 2, text("for(int i=0;i<${cond:0};++i)\n{\n${body:1}}\n"),
     text("for i in range(${cond/0:0}):\n{\n${body:1}}\n")},
    {{op::controlForever}, 1, text("while(1)\n{\n${body:0}}\n"), text("while True:\n{\n${body:0}}\n")},
    {{op::controlWhile}, 2, text("while(${cond:0})\n{\n${body:1}}\n"),
     text("while ${cond/False:0}:\n{\n${body:1}}\n")},
    {{op::controlUntil}, 2, text("while(!(${test:0}))\n{\n${body:1}}\n"),
     text("while not (${test/False:0}):\n{\n${body:1}}\n")},
    {{op::controlWaitUntil}, 1, text("while(!(${test:0}))\n{\n}\n"), text("while not (${test/0:0}):\n{\npass\n}\n")},
    {{op::controlBreak}, 0, text("break;\n"), text("break\n")},

    // operators: the whole block, binary with a right operand, else prefix ("!x")
    {range(op::plus, op::logicalNot), kAnyCount,
     text("${?arg:1}(${value:0} ${op} ${value:1})${|}(${op}${value:0})${/}"),
     text("${?arg:1}(${value:0} ${pyop} ${value:1})${|}(${pyop}${value:0})${/}")},
    {{op::true_}, 0, text("true"), text("True")},
    {{op::false_}, 0, text("false"), text("False")},
    {{op::math_mathOp}, 2, own(&mathFunction), kAsC},

    // variables; a name without a variable writes nothing
    {{op::readVariable}, 1, text("${var:0}"), kAsC},
    {{op::setVar_to}, 2, text("${var:0} = ${value:1};\n"), text("${var:0} = ${value:1}\n")},
    {{op::changeVar_by}, 2, text("${var:0} += ${value:1};\n"), text("${var:0} += ${value:1}\n")},

    // waiting and maths
    {{op::controlWait}, 1, st("wait", "*"), kAsC},
    {{op::dataRandom}, 2, val("random_number", "*"), kAsC},
    {{op::math_modulo}, 2, val("math_modulus", "*"), kAsC},
    {{op::math_round}, 1, val("math_round", "*"), kAsC},

    // motion
    {{op::actionMotor, op::action_motor_r5, op::action_motor_so}, 2, st("set_motor", "*"), kAsC},
    {{op::action_motor_time, op::action_d_motor_time_r5, op::action_d_motor_time_std}, 5,
     st("set_dual_motor_time", "*"), kAsC},
    {{op::action_motor_distance, op::action_d_motor_distance_std}, 5, st("set_dual_motor_angle", "*"), kAsC},
    {{op::actionReverseMoto, op::action_reversemoto_so}, 1, st("reverse_motor", "*"), kAsC},
    {{op::actionStopMotor, op::action_stopmoto_r5, op::action_stopmoto_so}, 1, st("off_motor", "allmotors:0"), kAsC},
    {{op::action_motor_time_std}, 3, st("set_motor_time", "*"), kAsC},
    {{op::action_motor_distance_std}, 3, st("set_motor_angle", "*"), kAsC},
    {{op::action_move, op::action_move_slate_r5}, 4, st("move", "move:2 3"), kAsC},
    {{op::action_move_time, op::action_move_time_slate_r5}, 5, st("move_time", "move:2 3 4"), kAsC},
    {{op::action_stop_move}, 2, st("stop_move", ""), kAsC},
    {{op::action_stop_r5}, 2, st("stop_move", ""), kNone},
    {{op::action_move_k7}, 2, st("move_k7", "move:0 1"), kAsC},
    {{op::action_move_time_k7}, 3, st("move_time_k7", "move:0 1 2"), kAsC},
    {{op::action_move_distance_k7}, 3, st("move_angle_k7", "move:0 1 2"), kAsC},
    {{op::action_stop_k7}, 0, st("move_stop_k7", ""), kAsC},
    {{op::action_motor_k7}, 2, st("set_motor_k7", "*"), kAsC},
    {{op::action_motor_two_k7}, 4, st("set_dual_motor_k7", "1 3"), kAsC},
    {{op::action_stopmoto_k7}, 1, st("off_motor_k7", "*"), kAsC},
    {{op::action_ext_motor_k7}, 1, st("set_external_motor_k7", "*"), kAsC},
    {{op::action_stop_ext_motor_k7}, 0, st("off_external_motor_k7", ""), kAsC},
    {{op::action_omni_direction_move_std}, 2, st("omni_wheel_ctrl", "*"), kAsC},
    {{op::action_omni_direction_rotate_std}, 2, st("omni_wheel_turn", "omni:0 1"), kAsC},
    {{op::action_omni_direction_stop_std}, 0, st("omni_wheel_stop", ""), kAsC},
    {{op::action_mecanum_wheel_move}, 2, st("mecanum_wheel_ctrl", "*"), kAsC},
    {{op::action_mecanum_wheel_rotate}, 2, st("mecanum_wheel_turn", "omni:0 1"), kAsC},

    // servos
    {{op::actionSteeringengine}, 3, st("set_servo_angle", "servo:0 1 2"), kAsC},
    {{op::actionSteeringRotate}, 2, st("set_servo_rotation", "servo:0 1"), kAsC},
    {{op::action_read_steering_id}, 0, st("Servo_IDscan", ""), kAsC},
    {{op::action_change_steering_id_pro, op::action_change_steering_id_r3}, 2, st("servo_id_change", "*"), kAsC},
    {{op::action_steering_r3}, 3, st("set_servo_angle_r3", "servo:0 1 2"), kAsC},
    {{op::action_steering_rotate_r3}, 2, st("set_servo_rotation_r3", "servo:0 1"), kAsC},
    {{op::action_restore_torque_r3}, 0, st("restore_torque", ""), kAsC},

    // line patrol
    {{op::patrollineInit, op::patrolline_init_s_gray_std}, 9,
     st("patrol_single_initialization", "0 1 2 3 port:4 port:5 port:6 port:7 port:8"), kAsC},
    {{op::patrolline_init_integ_gray_pro, op::patrollineInit_so}, 5,
     st("patrol_integrated_initialization", "0 1 2 3"), kAsC},
    {{op::patrollineEnvironment}, 0, st("patrol_ambient_detection", ""), kAsC},
    {{op::patrolline_goline}, 1, st("patrol_speed", "*"), kAsC},
    {{op::patrollineInterroad}, 3, st("patrol_road", "cross:0 1 2"), kAsC},
    {{op::patrollineTime}, 2, st("patrol_time", "*"), kAsC},
    {{op::patrollineTurn}, 3, st("patrol_turn", "turn:0 1 2"), kAsC},
    {{op::patrollineStartmotorTime}, 3, st("start_motor_time", "*"), kAsC},
    {{op::patrollineStartmotorDistance}, 3, st("start_motor_angle", "*"), kAsC},
    {{op::patrollineStartmotorSensor, op::patrolline_startmotor_sensor_so}, 5,
     st("start_motor_sensor", "0 1 port:2 compare:3 4"), kAsC},
    {{op::patrollineButton}, 0, st("patrol_button", ""), kAsC},
    {{op::patrolline_interroad_k7}, 2, st("patrol_road_k7", "*"), kAsC},
    {{op::patrolline_time_k7}, 2, st("patrol_time_k7", "*"), kAsC},
    {{op::patrolline_turn_k7}, 2, st("patrol_turn_k7", "*"), kAsC},
    {{op::patrolline_move_time_k7}, 3, st("patrol_move_time_k7", "*"), kAsC},
    {{op::patrolline_move_distance_k7}, 3, st("patrol_move_angle_k7", "*"), kAsC},
    {{op::patrolline_turnleft_k7}, 1, st("patrol_turnleft_k7", "*"), kAsC},
    {{op::patrolline_turnright_k7}, 1, st("patrol_turnright_k7", "*"), kAsC},
    {{op::patrolline_omni_single_init_std}, 13, st("patrol_omni_wheel_single_init", "1 3 5 7 8 9 10 11 12"), kAsC},
    {{op::patrolline_omni_integrated_init_std}, 9, st("patrol_omni_wheel_integrated_init", "1 3 5 7"), kAsC},

    // lights, sound and displays
    {{op::actionDisplay}, 2,  // in C the typed text is show()'s format
     text("show(${pos+1/lines:0},\"${?reporter:1}%.2f\",(float)${stmt:1}${|}${format:1}\"${/});\n"),
     text("show(${pos+1/lines:0},\"${?reporter:1}%.2f\",(float)(${value:1})${|}${escaped:1}\"${/})\n")},
    {{op::action_led_custom_pro, op::action_led_custom_so, op::action_led_custom_r5}, 2,
     text("display_custom(${port:1},(LedMaritx){{${text:0}}});\n"), text("display_custom(${port:1},(${text:0}))\n")},
    {{op::action_color_led}, 2, st("set_RGB", "port:0 red:1 green:1 blue:1"), kAsC},
    {{op::actionLight, op::action_light_so}, 2, st("set_light", "port:0 firstopt/switch:1"), kAsC},
    {{op::actionElectromagnet, op::action_electromagnet_so, op::action_electromagnet_r5}, 2,
     st("set_magnet", "port:0 firstopt/magnet:1"), kAsC},
    {{op::actionSound}, 2, st("play_sound", "soundpro:0,1"), kAsC},
    {{op::action_sound_so}, 2, st("play_sound", "sound:0,1"), kAsC},
    {{op::action_sound_k7}, 2, st("play_sound_k7", "soundk7:0,1"), kAsC},
    {{op::action_buzzer_r5}, 2, st("beep_play", "buzzerset:0 buzzer:0,1"), kAsC},
    {{op::action_buzzer_note_r5}, 2, st("beep_tone", "pos+1/pitch:0 pos+1/music_duration:1"), kAsC},
    {{op::action_led_emoticon_pro, op::action_led_emoticon_so, op::action_led_emoticon_r5}, 3,
     st("display_emotion", "port:1 port:2 emoticon:0"), kAsC},
    {{op::action_led_symbol_pro, op::action_led_symbol_so, op::action_led_symbol_r5}, 2,
     st("display_symbol", "port:1 symbol:0"), kAsC},
    {{op::action_led_close_emo_pro, op::action_led_close_emo_so, op::action_led_close_emo_r5}, 2,
     st("off_emotion", "port:0 port:1"), kAsC},
    {{op::action_led_close_pro, op::action_led_close_so, op::action_led_close_r5}, 1, st("off_LED", "port:0"), kAsC},
    {{op::action_digitron}, 2, st("display_digital_tube", "port:0 1"), kAsC},
    {{op::action_digitron_score}, 3, st("display_digital_tube_score", "port:0 1 2"), kAsC},
    {{OpcodeMap::kDigitronClearId}, 1, st("off_digital_tube", "port:0"), kAsC},
    {{op::action_light_RGB_pro, op::action_light_RGB_std, op::action_light_RGB_r5}, 4,
     st("set_RGB", "port:0 1 2 3"), kAsC},
    {{op::action_light_9_color_pro, op::action_light_9_color_std, op::action_light_9_color_r5}, 2,
     st("set_RGB_color", "port:0 color:1"), kAsC},
    {{op::action_light_shutoff_pro, op::action_light_shutoff_std, op::action_light_shutoff_r5}, 1,
     st("off_RGB_color", "port:0"), kAsC},
    {{op::action_recorder}, 1, st("recorder", "port:0"), kAsC},
    {{op::action_play_record}, 0, st("play_record", ""), kAsC},
    {{op::action_main_light_k7}, 1, st("set_control_light_k7", "colork7:0"), kAsC},
    {{op::action_ultrasonic_light_k7}, 1, st("set_ultrasonic_light_k7", "switch:0"), kAsC},
    {{op::action_speak_number_k7}, 1, st("read_number_k7", "*"), kAsC},
    {{op::action_speak_number_so}, 1, st("read_number", "*"), kAsC},
    {{op::av_digitron_r3}, 2, st("display_digital_tube_r3", "port:0 1"), kAsC},
    {{op::av_digitron_clear_r3}, 1, st("clear_digital_tube_r3", "port:0"), kAsC},
    {{op::av_display_screen}, 1, st("display_screen", "*"), kAsC},
    {{op::av_clear_screen}, 0, st("clear_screen", ""), kAsC},

    // sensors and inputs
    {{op::sensorTimer, op::sensor_timer_so}, 0, val("timer", ""), kAsC},
    {{op::sensorReset, op::sensor_reset_so}, 0, st("reset_timer", ""), kAsC},
    {{op::sensor_motor_encoder_std}, 1, text("(int)${motor_encoder(*)}"), text("(int)(${motor_encoder(*)})")},
    {{op::sensor_ultrasonic_ditance_k7}, 0, val("get_ultrasonic_distance_k7", ""), kAsC},
    {{op::sensor_ultrasonic_obstacle_k7}, 0, val("obstacle_ultrasonic_detected_k7", ""), kAsC},
    {{op::sensorLight, op::sensor_light_so, op::sensor_light_r5}, 1, val("get_ambient_light", "port:0"), kAsC},
    {{op::sensorTemperature, op::sensor_temperature_so, op::sensor_temperature_r5}, 1,
     val("get_temperature", "port:0"), kAsC},
    {{op::sensorGray, op::sensor_gray_so, op::sensor_gray_r5}, 1, val("get_single_grayscale", "port:0"), kAsC},
    {{op::sensorFlame, op::sensor_flame_so, op::sensor_flame_r5}, 1, val("get_flame", "port:0"), kAsC},
    {{op::sensorMicrophone, op::sensor_microphone_so}, 1, val("TQ_AI", "*"), kAsC},
    {{op::sensorInfraRed, op::sensor_infraRed_so, op::sensor_infraRed_r5}, 1,
     val("get_infrared_distance", "port:0"), kAsC},
    {{op::sensorTouch, op::sensor_touch_so, op::sensor_touch_r5}, 1, val("touch_switch_pressed", "port:0"), kAsC},
    {{op::sensorMagnetic, op::sensor_magnetic_so, op::sensor_magnetic_r5}, 1,
     val("magnetic_detected", "port:0"), kAsC},
    {{op::sensorButton, op::sensor_button_so}, 1, val("button_pressed", "key:0"), kAsC},
    {{op::sensor_ultrasonic, op::sensor_ultrasonic_so, op::sensor_ultrasonic_r5}, 1,
     val("get_ultrasonic_distance", "port:0"), kAsC},
    {{op::sensor_humidity, op::sensor_humidity_so, op::sensor_humidity_r5}, 1, val("get_humidity", "port:0"), kAsC},
    {{op::sensor_integration_gray, op::sensor_integration_gray_so}, 2, val("get_integrated_grayscale", "1"), kAsC},
    {{op::sensor_volume, op::sensor_volume_std, op::sensor_volume_r5}, 1, val("get_sound_volume", "port:0"), kAsC},
    {{op::sensor_integ_gray_detect_pro, op::sensor_integ_gray_detect_std}, 3,
     val("integrated_grayscale_detected", "1 line:2"), kAsC},
    {{op::sensor_single_gray_detect_pro, op::sensor_single_gray_detect_std, op::sensor_single_gray_detect_r5}, 2,
     val("single_grayscale_detected", "port:0 line:1"), kAsC},
    {{op::sensor_infrared_detect_pro, op::sensor_infrared_detect_std, op::sensor_infrared_detect_r5}, 1,
     val("obstacle_infrared_detected", "port:0"), kAsC},
    {{op::sensor_remote_control_pro, op::sensor_remote_control_std}, 0, val("get_bt_remote_control", ""), kAsC},
    {{op::sensor_color_pro, op::sensor_color_std}, 1, val("color_value", "port:0"), val("color_value", "0")},
    {{op::sensor_color_detected_pro, op::sensor_color_detected_std}, 2,
     val("color_detected", "port:0 colornum:1"), val("color_detected", "0 colornum:1")},
    {{op::sensor_reset_motor_encoder_std}, 1, st("reset_motor_encoder", "*"), kAsC},
    {{op::advanceMathInput, op::advance_mathInput_so}, 1, val("get_digital_input", "port:0"), kAsC},
    {{op::advanceAnalogInput, op::advance_analogInput_so}, 1, val("get_analog_input", "port:0"), kAsC},
    {{op::advanceMathOutput, op::advance_mathOutput_so}, 2,
     st("set_digital_output", "port:0 firstopt/switch:1"), kAsC},
    {{op::advanceReadEEPROM, op::advance_readEeprom_so}, 1, val("read_EEPROM", "*"), kAsC},
    {{op::advanceWriteEEPROM, op::advance_writeEeprom_so}, 2, st("write_EEPROM", "*"), kAsC},

    // AI recognition
    {{op::advance_image_reco_bool}, 2, text("((int)(${value:0}) == ${aiimage:1})"), kAsC},
    {{op::advance_image_reco_item, op::advance_image_reco_item_std}, 3,
     text("((int)(${value:0}) == ${aiimage:2})"), kAsC},
    {{op::advance_voice_reco_bool}, 2, text("((int)(${value:0}) == ${aivoice:1})"), kAsC},
    {{op::pi_face_reg_strat}, 3, st("pi_face_reg_strat", "0 string:1 2"), kAsC},
    {{op::pi_gesture_item}, 2, text("((int)(${value:0}) == ${pigesture:1})"), kAsC},
    {{op::pi_emotion_item}, 2, text("((int)(${value:0}) == ${piemotion:1})"), kAsC},
    {{op::advance_image_reco, op::advance_image_reco_std}, 1, val("get_AI_image", "port:0"), kAsC},
    {{op::advance_voice_reco}, kAnyCount, val("get_AI_voice", "*"), kAsC},
    {{op::pi_face_reco_strat}, 1, st("pi_face_reco_strat", "*"), kAsC},
    {{op::pi_face_reco_result}, 0, val("pi_face_reco_result", ""), kAsC},
    {{op::pi_gesture_reco_strat}, 1, st("pi_gesture_reco_strat", "*"), kAsC},
    {{op::pi_gesture_reco_result}, 0, val("pi_gesture_reco_result", ""), kAsC},
    {{op::pi_emotion_reco_strat}, 1, st("pi_emotion_reco_strat", "*"), kAsC},
    {{op::pi_emotion_reco_result}, 0, val("pi_emotion_reco_result", ""), kAsC},
    {{op::pi_close_window}, 0, st("pi_close_window", ""), kAsC},

    // Python only from here on: the image-processing library's calls all end in a line break,
    // reporters included.

    // recognition and camera
    {{op::ml_gesture_acquisition}, 1, kNone, st("getGesture", "pos/gesture:0")},
    {{op::ml_gesture_train}, 0, kNone, st("train", "")},
    {{op::ml_gesture_verification}, 0, kNone, st("frame", "")},
    {{op::ml_number_verification}, 0, kNone, st("numberShow", "")},
    {{op::ml_car_verification}, 0, kNone, st("carShow", "")},
    {{op::ml_set_camera_ip}, 1, kNone, st("cameraIP", "quote:0")},
    {{op::ml_set_camera_type}, 1, kNone, st("cameraNum", "pos/camera_type:0")},

    // drawing
    {{op::ml_draw_backgroud_init}, 0, kNone, st("draw_backgroud_init", "")},
    {{op::ml_draw_set_color}, 3, kNone, st("setcolor", "*")},
    {{op::ml_draw_set_thickness}, 1, kNone, st("setthickness", "*")},
    {{op::ml_draw_img_show}, 1, kNone, st("img_show", "*")},
    {{op::ml_draw_circle}, 4, kNone, st("pt_draw_circle", "*")},
    {{op::ml_draw_clipline}, 9, kNone, st("pt_draw_clipline", "*")},
    {{op::ml_draw_drawContours}, 4, kNone, st("pt_draw_drawContours", "*")},
    {{op::ml_draw_ellipse}, 8, kNone, st("pt_draw_ellipse", "*")},
    {{op::ml_draw_fillConvexPoly}, 7, kNone, st("pt_draw_fillConvexPoly", "*")},
    {{op::ml_draw_line}, 5, kNone, st("pt_draw_line", "*")},
    {{op::ml_draw_polylines}, 7, kNone, st("pt_draw_polylines", "*")},
    {{op::ml_draw_putText}, 5, kNone, st("pt_draw_putText", "0 quote:1 2 3 4")},
    {{op::ml_draw_rectangle}, 5, kNone, st("pt_draw_rectangle", "*")},

    // files and windows; saveimage takes the path first
    {{op::ml_load_image}, 1, kNone, st("getimage", "quotepath:0")},
    {{op::ml_save_image}, 2, kNone, st("saveimage", "quotepath:1 0")},
    {{op::ml_window_open}, 2, kNone, st("openwindow", "quote:0 1")},
    {{op::ml_window_refresh}, 1, kNone, st("refreshWindow", "*")},
    {{op::ml_read_image_from_video}, 2, kNone, st("video_getimage", "quotepath:0 1")},

    // image processing
    {{op::ml_skin_detect}, 0, kNone, st("skinFast", "")},
    {{op::ml_recognize_qrcode}, 0, kNone, st("qrcode", "")},
    {{op::ml_color_show}, 1, kNone, st("colorShow", "pos/color_filter:0")},
    {{op::ml_img_get_size_W}, 1, kNone, st("getshape_x", "*")},
    {{op::ml_img_get_size_H}, 1, kNone, st("getshape_y", "*")},
    {{op::ml_img_set_size}, 3, kNone, st("setshape", "*")},
    {{op::ml_img_split}, 2, kNone, st("split", "0 pos/img_chn:1")},
    {{op::ml_img_merge}, 3, kNone, st("merge", "*")},
    {{op::ml_img_make_border}, 4, kNone, st("copyMakeBorder", "*")},
    {{op::ml_img_add}, 2, kNone, st("add", "*")},
    {{op::ml_img_subtract}, 2, kNone, st("subtract", "*")},
    {{op::ml_img_add_weighted}, 4, kNone, st("addWeighted", "*")},
    {{op::ml_img_bitwise_and}, 2, kNone, st("bitwise_and", "*")},
    {{op::ml_img_bitwise_or}, 2, kNone, st("bitwise_or", "*")},
    {{op::ml_img_bitwise_not}, 1, kNone, st("bitwise_not", "*")},
    {{op::ml_img_bitwise_xor}, 2, kNone, st("bitwise_xor", "*")},
    {{op::ml_img_convert_color}, 2, kNone, st("tocolorspace", "0 pos/color_space:1")},
    {{op::ml_img_filter_color}, 2, kNone, st("inRangge", "0 pos/img_color_filter:1")},

    // matrix-learning demonstration
    {{op::ml_fabrik_matrix}, 3, kNone, st("fabrik_matrix", "*")},
    {{op::ml_yData}, 1, kNone, st("yData", "first/yes_no:0")},
    {{op::ml_pltSimulate}, 0, kNone, st("pltSimulate", "")},
    {{op::ml_output_matrix}, 5, kNone, st("output_matrix", "0 1 first/yes_no:2 mcolor:3 4")},
};

// The header declares kRows without a size, so other files cannot take its sizeof; the count has
// to be worked out here, after the initializer has fixed the length. It counts rows, not opcodes,
// and follows by itself when a row is added.
const int StatementTable::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// Turns the compact opcode entry of a row into the full list of ids, in rising order for a run and
// in written order otherwise. The list has at least one id for a plain entry, and find relies on
// it being complete.
QList<int> StatementTable::ids(const StatementRow &row)
{
    const OpcodeIds &opcodes = row.opcodes;
    QList<int> list;
    // Any nonzero last selects the run, and the second and third places are then ignored. Plain
    // lists leave last at its default of 0.
    if (opcodes.last) {
        // The end is included: the sub-task row yields fifteen ids, from sub_task_1 to
        // sub_task_15. A last smaller than the first id would give an empty list, and the row
        // could not be found.
        for (int id = opcodes.ids[0]; id <= opcodes.last; ++id)
            list << id;
        // Leaving here keeps the first id, which the loop has already added, from being added a
        // second time below.
        return list;
    }
    // Added without a test for 0, because 0 in the first place is a real opcode, the main hat.
    // Skipping it as unused would leave the main script without a row.
    list << opcodes.ids[0];
    for (int i = 1; i < 3; ++i) {
        // In these two places 0 only means unused. A row with two opcodes, such as
        // actionReverseMoto, leaves the third at 0 and gives two ids. Without the test every such
        // row would also claim 0, and as later inserts replace earlier ones, the main hat would
        // end up with the wrong row.
        if (opcodes.ids[i] != 0)
            list << opcodes.ids[i];
    }
    return list;
}

// Gives the row as a pointer into the table itself, so it stays valid for the whole run and must
// not be deleted. All opcodes of a row lead to the same address.
const StatementRow *StatementTable::find(int id)
{
    // The map is filled by the first call and kept. The language runs this initialization once
    // even if several threads arrive together, and since the map is const, later calls only read
    // it.
    static const QHash<int, const StatementRow *> byId = [] {
        QHash<int, const StatementRow *> map;
        // The row must be taken by reference: its address is stored, and the address of a loop
        // copy would be dangling as soon as the next row came round.
        for (const StatementRow &row : kRows) {
            // Each opcode may stand in one row only. QHash::insert replaces an existing entry, so
            // with a duplicate the later row would win and the earlier one would silently lose
            // that opcode.
            for (int rowId : ids(row))
                map.insert(rowId, &row);
        }
        // The map is larger than the table, as it has one entry per opcode; the operator row alone
        // adds eleven.
        return map;
    }();
    // An opcode without a row gives null, so callers have to test the result before using it.
    // Unlike the non-const subscript operator, value() adds no entry for a missing key.
    return byId.value(id, nullptr);
}

}  // namespace code_gen
