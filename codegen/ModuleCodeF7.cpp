/*
 * Writes the calls of the _f7 action and sensor blocks. generate looks the id up in one constant
 * table, which names the call and its argument tokens, and passes the row to the asking generator.
 * The custom LED matrix is the one exception: its text comes from the shared displayCustom,
 * because it needs a different form in each language.
 */
#include "codegen/ModuleCodeF7.h"

#include "codegen/CodeGen.h"

#include "app/core/OpcodeIds.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;
constexpr int kCustomLedId = op::action_led_custom_f7;

// The number in a token is the index of a block argument, and token order is call order:
// display_emotion takes arguments 1 and 2 first and argument 0 last.
const CallRow kRows[] = {
    {{op::action_steering_f7}, 3, St, "set_servo_angle", "servo:0 1 2"},
    {{op::action_steering_rotate_f7}, 2, St, "set_servo_rotation", "servo:0 1"},
    {{op::action_sound_f7}, 2, St, "play_sound", "sound:0,1"},
    {{op::action_led_emoticon_f7}, 3, St, "display_emotion", "port:1 port:2 emoticon:0"},
    {{op::action_led_symbol_f7}, 2, St, "display_symbol", "port:1 symbol:0"},
    {{kCustomLedId}, 2, St, "display_custom", ""},
    {{op::action_led_close_emo_f7}, 2, St, "off_emotion", "port:0 port:1"},
    {{op::action_led_close_f7}, 1, St, "off_LED", "port:0"},
    {{op::action_speak_number_f7}, 1, St, "read_number", "*"},
    {{op::action_light_RGB_f7}, 4, St, "set_RGB", "port:0 1 2 3"},
    {{op::action_light_color_f7}, 2, St, "set_RGB_color", "port:0 color:1"},
    {{op::action_light_shutoff_f7}, 1, St, "off_RGB_color", "port:0"},
    {{op::sensor_touch_f7}, 1, Val, "touch_switch_pressed", "port:0"},
    {{op::sensor_gray_f7}, 1, Val, "get_single_grayscale", "port:0"},
    {{op::sensor_ultrasonic_f7}, 1, Val, "get_ultrasonic_distance", "port:0"},
    {{op::sensor_light_f7}, 1, Val, "get_ambient_light", "port:0"},
    {{op::sensor_temperature_f7}, 1, Val, "get_temperature", "port:0"},
    {{op::sensor_humidity_f7}, 1, Val, "get_humidity", "port:0"},
    {{op::sensor_flame_f7}, 1, Val, "get_flame", "port:0"},
    {{op::sensor_volume_f7}, 0, Val, "get_sound_volume", ""},
    {{op::sensor_laser_f7}, 0, Val, "get_laser_value", ""},
    {{op::sensor_gyroscope_f7}, 1, Val, "get_gyroscope_value", "menu+1/XYZ_axis_options:0"},
};

}  // namespace

bool ModuleCodeF7::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    // The row of kCustomLedId only makes findRow know the id; its count and tokens are not read,
    // as displayCustom checks for two arguments itself.
    out = id == kCustomLedId ? displayCustom(gen, args) : gen->callRow(*row, args);
    return true;
}

}  // namespace code_gen
