/*
 * Writes the calls of the _r2 blocks and the action-page blocks. A constant table decides which
 * ids belong here, and generate then takes one of three paths: display blocks and the custom LED
 * matrix get text built by hand, event hats get their condition call wrapped in an "if" line with
 * an open brace, and the rest goes straight through the asking generator's callRow. Nested
 * reporters in display values go back to that generator, which may ask this module again.
 */
#include "codegen/ModuleCodeR2.h"

#include "codegen/CodeGen.h"

#include "app/core/OpcodeIds.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;
// Value kind leaves out the statement end, which would otherwise land inside the "if" line that
// generate builds around the call.
constexpr CallKind Hat = CallKind::Value;  // the condition call of an event hat

// This id and the next two have rows with empty tokens only so that findRow accepts them; their
// cases in generate write the text and check the argument count without reading the row.
constexpr int kCustomLedId = op::action_led_custom_r2;
constexpr int kTextDisplayId = op::action_dispaly_text_r2;
constexpr int kLineDisplayId = op::action_display_line_r2;
// generate treats each known id from the first to the last hat as an event hat, so the hat ids
// must lie together in the numbering with no other block of this table between them.
constexpr int kFirstEventHatId = op::event_sensor_touch_r2;
constexpr int kLastEventHatId = op::event_sensor_ultrasonic_r2;

// Port arguments pass unchanged in this family.
const CallRow kRows[] = {
    {{op::action_move_r2}, 4, St, "move", "move:2 3"},
    {{op::action_move_time_r2}, 5, St, "move_time", "move:2 3 4"},
    {{op::action_move_cycles_r2}, 5, St, "move_cycles", "move:2 3 4"},
    {{op::action_move_double_cycles_r2}, 5, St, "move_double_cycles", "1 3 4"},
    {{op::action_move_stop_r2}, 2, St, "stop_move", "*"},
    {{op::action_motor_r2}, 2, St, "set_motor", "*"},
    {{op::action_motor_direction_r2}, 3, St, "set_motor_direction", "0 1 motordir:2"},
    {{op::action_motor_cycles_r2}, 3, St, "set_motor_cycles", "*"},
    {{op::action_motor_two_r2}, 4, St, "set_double_motor", "*"},
    {{op::action_d_motor_time_r2}, 5, St, "set_double_motor_time", "*"},
    {{op::action_stopmoto_r2}, 1, St, "off_motor", "allmotors:0"},
    {{op::action_steering_r2}, 3, St, "set_servo_angle", "servo:0 1 2"},
    {{op::action_steering_rotate_r2}, 2, St, "set_servo_rotation", "servo:0 1"},
    {{op::action_restore_torque_r2}, 0, St, "restore_torque", ""},
    {{op::action_buzzer_note_r2}, 2, St, "buzzer_note", "0 menu+1/music_duration:1"},
    {{op::action_led_symbol_r2}, 2, St, "display_symbol", "1 symbol:0"},
    {{kCustomLedId}, 2, St, "display_custom", ""},
    {{op::action_led_close_r2}, 1, St, "off_LED", "*"},
    {{op::action_light_RGB_r2}, 4, St, "set_RGB", "*"},
    {{op::action_light_9_color_r2}, 2, St, "set_RGB_color", "0 color:1"},
    {{op::action_light_shutoff_r2}, 1, St, "off_RGB_color", "*"},
    {{kTextDisplayId}, 1, St, "display_text", ""},
    {{kLineDisplayId}, 2, St, "display_line", ""},
    {{op::action_play_page}, 1, St, "play_page", "*"},
    {{op::action_wait_page_quit}, 0, St, "quit_page", ""},
    {{op::action_stop_page}, 0, St, "stop_page", ""},
    {{op::sensor_touch_r2}, 1, Val, "touch_switch_pressed", "*"},
    {{op::sensor_infrared_detect_r2}, 1, Val, "obstacle_infrared_detected", "*"},
    {{op::sensor_infraRed_r2}, 1, Val, "get_infrared_distance", "*"},
    {{op::sensor_single_gray_detect_r2}, 2, Val, "single_grayscale_detected", "0 line:1"},
    {{op::sensor_gray_r2}, 1, Val, "get_single_grayscale", "*"},
    {{op::sensor_integ_gray_detect_r2}, 3, Val, "integrated_grayscale_detected", "1 line:2"},
    {{op::sensor_integ_gray_r2}, 2, Val, "get_integrated_grayscale", "1"},
    {{op::sensor_ultrasonic_r2}, 1, Val, "get_ultrasonic_distance", "*"},
    {{op::sensor_ultrasonic_detect_r2}, 1, Val, "obstacle_ultrasonic_detected", "*"},
    {{op::sensor_light_r2}, 1, Val, "get_ambient_light", "*"},
    {{op::sensor_flame_r2}, 1, Val, "get_flame", "*"},
    {{op::sensor_magnetic_r2}, 1, Val, "magnetic_detected", "*"},
    {{op::sensor_volume_r2}, 1, Val, "get_sound_volume", "*"},
    {{op::sensor_analogInput_r2}, 1, Val, "get_analog_input", "*"},
    {{op::event_sensor_touch_r2}, kAnyCount, Hat, "touch_switch_pressed", "*"},
    {{op::event_sensor_infrared_r2}, kAnyCount, Hat, "obstacle_infrared_detected", "*"},
    {{op::event_sensor_ultrasonic_r2}, kAnyCount, Hat, "obstacle_ultrasonic_detected", "*"},
    {{op::patrolline_init_integrated_gray_r2}, 7, St, "patrol_integrated_initialization", "1 3 5 6"},
    {{op::patrolline_environment_r2}, 0, St, "patrol_ambient_detection", ""},
    {{op::patrolline_goline_r2}, 1, St, "patrol_speed", "*"},
    {{op::patrolline_interroad_r2}, 3, St, "patrol_road", "cross:0 1 2"},
    {{op::patrolline_time_r2}, 2, St, "patrol_time", "*"},
    {{op::patrolline_turn_r2}, 3, St, "patrol_turn", "turn:0 1 2"},
    {{op::patrolline_startmotor_time_r2}, 3, St, "start_motor_time", "*"},
    {{op::patrolline_startmotor_distance_r2}, 3, St, "start_motor_angle", "*"},
    {{op::patrolline_startmotor_sensor_r2}, 5, St, "start_motor_sensor", "0 1 2 compare:3 4"},
    {{op::patrolline_button_r2}, 0, St, "patrol_button", ""},
};

// The display value after the opening quote: a reporter is printed through "%.2f"; typed
// text is the format itself, so in C its "%" are doubled besides the usual escapes.
QString valueTail(CodeGen *gen, const QJsonValue &v)
{
    const bool c = gen->language() == CodeGen::LanguageC;
    const QString terminator = c ? QStringLiteral(";") : QString();
    // A block in the slot is written by the generator itself. With the nested text get_flame(2),
    // the C tail is %.2f",(float)get_flame(2)); and Python puts the operand in parentheses:
    // %.2f",(float)(get_flame(2))).
    if (v.isArray()) {
        const QString closing = c ? QStringLiteral("\",(float)%1)%2\n") : QStringLiteral("\",(float)(%1))%2\n");
        return QStringLiteral("%.2f") + closing.arg(gen->statement(v.toArray()), terminator);
    }
    // In C the typed text 50% becomes 50%%"); while Python keeps 50%"). The escaped text is joined
    // with + and not passed through arg here, so a typed "%1" is not taken for a placeholder.
    return CodeGen::escapeStringLiteral(CodeGen::plainText(v), c) + QStringLiteral("\")%1\n").arg(terminator);
}

}  // namespace

bool ModuleCodeR2::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    switch (id) {
    case kCustomLedId:
        out = displayCustom(gen, args);
        break;
    case kTextDisplayId:
        out = args.size() == 1 ? QStringLiteral("display_text(\"") + valueTail(gen, args.at(0)) : QString();
        break;
    case kLineDisplayId:
        // The call takes the menu index plus one, so index 0 is written as 1. Only the head goes
        // through arg; the value tail is added afterwards and its percent signs stay as they are.
        out = args.size() == 2 ? QStringLiteral("display_line(%1,\"")
                                         .arg(CodeGen::menuIndex(QStringLiteral("lines-3"), CodeGen::plainText(args.at(0))) + 1) +
                                     valueTail(gen, args.at(1))
                               : QString();
        break;
    default:
        if (id >= kFirstEventHatId && id <= kLastEventHatId) {
            // Argument 3 on the touch hat gives if(touch_switch_pressed(3)) in C and if
            // touch_switch_pressed(3): in Python, each followed by a "{" line. Python needs that
            // brace too: PythonCode reads it as a depth marker and removes it later. The matching
            // "}" is added by eventBodies after the hat's blocks.
            const QString condition = gen->callRow(*row, args);
            out = gen->language() == CodeGen::LanguageC ? QStringLiteral("if(") + condition + QStringLiteral(")\n{\n")
                                                        : QStringLiteral("if ") + condition + QStringLiteral(":\n{\n");
        } else {
            out = gen->callRow(*row, args);
        }
    }
    return true;
}

}  // namespace code_gen
