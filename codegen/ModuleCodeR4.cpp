/*
 * Writes the calls of the _r4 motion, looks, sensing and line-patrol blocks. generate finds the
 * id's row in one constant table and hands it to the asking generator, which checks the argument
 * count and applies the tokens. The image comparison is the only block outside that path: it is no
 * call but an expression, whose first operand is written by the generator again, so blocks can
 * nest in it.
 */
#include "codegen/ModuleCodeR4.h"

#include "codegen/CodeGen.h"

#include "app/core/OpcodeIds.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;
// The row for this id has an empty name and empty tokens; it serves findRow alone, and generate
// must branch off before callRow would use it.
constexpr int kImageItemId = op::sensing_image_reco_item_r4;

// The count is that of the block's arguments, not of the call's. patrol_integrated_init_r4 expects
// nine and writes only those at index 2, 5, 7 and 8; with the count set to four, callRow would
// give empty text for a nine-argument block. Ids may share a call name, as the touch button and
// touch switch do. start_motor_sensor differs from its _r2 row in the port token on argument 2, so
// the two rows are not interchangeable.
const CallRow kRows[] = {
    {{op::motion_set_encoder_motor_r4}, 3, St, "set_encoder_motor", "*"},
    {{op::motion_set_dc_motor_r4}, 3, St, "set_dc_motor", "*"},
    {{op::motion_smart_servo_angle_r4}, 3, St, "set_smart_servo_angle", "*"},
    {{op::motion_smart_servo_r4}, 2, St, "set_smart_servo", "*"},
    {{op::motion_set_smart_servo_id_r4}, 2, St, "set_smart_servo_id", "*"},
    {{op::motion_servo_r4}, 3, St, "set_servo", "*"},
    {{op::motion_set_servo_fast_r4}, 2, St, "set_servo_fast", "*"},
    {{op::motion_step_motor_r4}, 3, St, "set_step_motor", "*"},
    {{op::motion_set_electromagnet_r4}, 2, St, "set_electromagnet", "0 menu+1/magnet_status:1"},
    {{op::motion_set_digital_output_r4}, 2, St, "set_digital_output", "0 menu+1/status:1"},
    {{op::looks_set_emotion_r4}, 3, St, "set_emotion", "menu+1/emoticon:0 1 2"},
    {{op::looks_off_emotion_r4}, 2, St, "off_emotion", "*"},
    {{op::looks_set_symbol_r4}, 2, St, "set_symbol", "*"},
    {{op::looks_custom_led_matrix_r4}, 2, St, "set_symbol_cust", "*"},
    {{op::looks_off_led_matrix_r4}, 1, St, "off_led_matrix", "*"},
    {{op::looks_set_digital_tube_r4}, 2, St, "set_digital_tube", "*"},
    {{op::looks_clear_digital_tube_r4}, 1, St, "clear_digital_tube", "*"},
    {{op::looks_set_led_light_rgb_r4}, 4, St, "set_led_light_rgb", "*"},
    {{op::looks_set_led_light_color_r4}, 2, St, "set_led_light_color", "0 menu+1/led_color:1"},
    {{op::looks_off_led_light_r4}, 1, St, "off_led_light", "*"},
    {{op::looks_integrated_led_r4}, 5, St, "set_rgb_led_module", "0 allzero:1 2 3 4"},
    {{op::looks_led_strip_r4}, 5, St, "set_rgb_led_strip", "*"},
    {{op::looks_beep_r4}, 2, St, "beep_play", "menu+1/pitch:0 menu+1/music_duration:1"},
    {{op::sensing_gray_detected_line_r4}, 2, Val, "gray_detected_line", "0 menu+1/line_type:1"},
    {{op::sensing_gray_value_r4}, 1, Val, "gray_value", "*"},
    {{op::sensing_integrated_gray_value_r4}, 2, Val, "integrated_gray_value", "1"},
    {{op::sensing_flame_value_r4}, 1, Val, "flame_value", "*"},
    {{op::sensing_temperature_value_r4}, 1, Val, "temperature_value", "*"},
    {{op::sensing_humidity_value_r4}, 1, Val, "humidity_value", "*"},
    {{op::sensing_volume_value_r4}, 1, Val, "volume_value", "*"},
    {{op::sensing_ambient_light_value_r4}, 1, Val, "ambient_light_value", "*"},
    {{op::sensing_ultrasonic_detection_distance_r4}, 1, Val, "ultrasonic_detection_distance", "*"},
    {{op::sensing_gas_pressure_r4}, 1, Val, "gas_pressure", "*"},
    {{op::sensing_infrared_r4}, 1, Val, "infrared_value", "*"},
    {{op::sensing_infrared_receiver_r4}, 1, Val, "infrared_receiver", "*"},
    {{op::sensing_infrared_human_r4}, 1, Val, "human_infrared_value", "*"},
    {{op::sensing_potentiometer_r4}, 1, Val, "potentiometer", "*"},
    {{op::sensing_bluetooth_receiver_r4}, 0, Val, "bluetooth_receiver", ""},
    {{op::sensing_bluetooth_stick_r4}, 1, Val, "bluetooth_stick", "*"},
    {{op::sensing_jointed_arm_r4}, 2, Val, "jointed_arm", "0 menu+1/XY_axis_options:1"},
    {{op::sensing_touch_button_r4}, 1, Val, "touch_button", "*"},
    {{op::sensing_touch_switch_r4}, 1, Val, "touch_button", "*"},
    {{op::sensing_key_button_r4}, 2, Val, "key_button", "*"},
    {{op::sensing_gyroscope_r4}, 2, Val, "gyroscope", "0 menu+1/XYZ_axis_options:1"},
    {{op::sensing_limit_switch_r4}, 1, Val, "limit_switch", "*"},
    {{op::sensing_water_temperature_r4}, 1, Val, "water_temperature", "*"},
    {{op::sensing_analog_input_r4}, 1, Val, "analog_input", "*"},
    {{op::sensing_timer_value_r4}, 0, Val, "time_value", ""},
    {{op::sensing_reset_timer_r4}, 0, St, "reset_time_value", ""},
    {{op::sensing_color_r4}, 1, Val, "color_value", "*"},
    {{op::sensing_color_detected_r4}, 2, Val, "color_detected", "0 colornum:1"},
    {{op::sensing_image_reco_r4}, 1, Val, "get_AI_image", "*"},
    {{kImageItemId}, 3, Val, "", ""},
    {{op::patrolline_init_integ_gray_r4}, 9, St, "patrol_integrated_init_r4", "2 5 7 8"},
    {{op::patrolline_goline_r4}, 1, St, "patrol_speed", "*"},
    {{op::patrolline_interroad_r4}, 3, St, "patrol_road", "cross:0 1 2"},
    {{op::patrolline_time_r4}, 2, St, "patrol_time", "*"},
    {{op::patrolline_turn_r4}, 3, St, "patrol_turn", "turn:0 1 2"},
    {{op::patrolline_startmotor_time_r4}, 3, St, "start_motor_time", "*"},
    {{op::patrolline_startmotor_sensor_r4}, 5, St, "start_motor_sensor", "0 1 port:2 compare:3 4"},
};

}  // namespace

bool ModuleCodeR4::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    if (id == kImageItemId) {
        // Argument 0 is the value to test and argument 2 the image item; argument 1 only counts
        // towards the three. With get_AI_image(1) as the operand the text begins
        // ((int)(get_AI_image(1)) == and ends with the item's constant. The inner parentheses make
        // the cast cover a whole operand such as a + b, and the outer ones keep the comparison
        // together inside a larger expression. Python accepts the same text, as (int)(x) there is
        // a call of int.
        out = args.size() == 3 ? QStringLiteral("((int)(%1) == %2)")
                                     .arg(gen->expression(args.at(0)), CodeGen::aiImageName(CodeGen::plainText(args.at(2))))
                               : QString();
        return true;
    }
    out = gen->callRow(*row, args);
    return true;
}

}  // namespace code_gen
