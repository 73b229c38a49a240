#include "codegen/ModuleCodeF7.h"

#include "codegen/CodeGen.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;
constexpr int kCustomLedId = 2479;

const CallRow kRows[] = {
    {{2471}, 3, St, "set_servo_angle", "servo:0 1 2"},
    {{2472}, 2, St, "set_servo_rotation", "servo:0 1"},
    {{2476}, 2, St, "play_sound", "sound:0,1"},
    {{2477}, 3, St, "display_emotion", "port:1 port:2 emoticon:0"},
    {{2478}, 2, St, "display_symbol", "port:1 symbol:0"},
    {{kCustomLedId}, 2, St, "display_custom", ""},
    {{2480}, 2, St, "off_emotion", "port:0 port:1"},
    {{2481}, 1, St, "off_LED", "port:0"},
    {{2482}, 1, St, "read_number", "*"},
    {{2483}, 4, St, "set_RGB", "port:0 1 2 3"},
    {{2484}, 2, St, "set_RGB_color", "port:0 color:1"},
    {{2485}, 1, St, "off_RGB_color", "port:0"},
    {{2486}, 1, Val, "touch_switch_pressed", "port:0"},
    {{2487}, 1, Val, "get_single_grayscale", "port:0"},
    {{2488}, 1, Val, "get_ultrasonic_distance", "port:0"},
    {{2489}, 1, Val, "get_ambient_light", "port:0"},
    {{2490}, 1, Val, "get_temperature", "port:0"},
    {{2491}, 1, Val, "get_humidity", "port:0"},
    {{2492}, 1, Val, "get_flame", "port:0"},
    {{2493}, 0, Val, "get_sound_volume", ""},
    {{2494}, 0, Val, "get_laser_value", ""},
    {{2495}, 1, Val, "get_gyroscope_value", "menu+1/XYZ_axis_options:0"},
};

}  // namespace

bool ModuleCodeF7::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    out = id == kCustomLedId ? displayCustom(gen, args) : gen->callRow(*row, args);
    return true;
}

}  // namespace code_gen
