#include "codegen/ModuleCodeR4.h"

#include "codegen/CodeGen.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;
constexpr int kImageItemId = 2410;

const CallRow kRows[] = {
    {{2358}, 3, St, "set_encoder_motor", "*"},
    {{2359}, 3, St, "set_dc_motor", "*"},
    {{2360}, 3, St, "set_smart_servo_angle", "*"},
    {{2361}, 2, St, "set_smart_servo", "*"},
    {{2362}, 2, St, "set_smart_servo_id", "*"},
    {{2363}, 3, St, "set_servo", "*"},
    {{2364}, 2, St, "set_servo_fast", "*"},
    {{2365}, 3, St, "set_step_motor", "*"},
    {{2366}, 2, St, "set_electromagnet", "0 menu+1/magnet_status:1"},
    {{2367}, 2, St, "set_digital_output", "0 menu+1/status:1"},
    {{2368}, 3, St, "set_emotion", "menu+1/emoticon:0 1 2"},
    {{2369}, 2, St, "off_emotion", "*"},
    {{2370}, 2, St, "set_symbol", "*"},
    {{2371}, 2, St, "set_symbol_cust", "*"},
    {{2372}, 1, St, "off_led_matrix", "*"},
    {{2373}, 2, St, "set_digital_tube", "*"},
    {{2374}, 1, St, "clear_digital_tube", "*"},
    {{2375}, 4, St, "set_led_light_rgb", "*"},
    {{2376}, 2, St, "set_led_light_color", "0 menu+1/led_color:1"},
    {{2377}, 1, St, "off_led_light", "*"},
    {{2378}, 5, St, "set_rgb_led_module", "0 allzero:1 2 3 4"},
    {{2379}, 5, St, "set_rgb_led_strip", "*"},
    {{2380}, 2, St, "beep_play", "menu+1/pitch:0 menu+1/music_duration:1"},
    {{2381}, 2, Val, "gray_detected_line", "0 menu+1/line_type:1"},
    {{2382}, 1, Val, "gray_value", "*"},
    {{2383}, 2, Val, "integrated_gray_value", "1"},
    {{2384}, 1, Val, "flame_value", "*"},
    {{2385}, 1, Val, "temperature_value", "*"},
    {{2386}, 1, Val, "humidity_value", "*"},
    {{2387}, 1, Val, "volume_value", "*"},
    {{2388}, 1, Val, "ambient_light_value", "*"},
    {{2389}, 1, Val, "ultrasonic_detection_distance", "*"},
    {{2390}, 1, Val, "gas_pressure", "*"},
    {{2391}, 1, Val, "infrared_value", "*"},
    {{2392}, 1, Val, "infrared_receiver", "*"},
    {{2393}, 1, Val, "human_infrared_value", "*"},
    {{2394}, 1, Val, "potentiometer", "*"},
    {{2395}, 0, Val, "bluetooth_receiver", ""},
    {{2396}, 1, Val, "bluetooth_stick", "*"},
    {{2397}, 2, Val, "jointed_arm", "0 menu+1/XY_axis_options:1"},
    {{2398}, 1, Val, "touch_button", "*"},
    {{2399}, 1, Val, "touch_button", "*"},
    {{2400}, 2, Val, "key_button", "*"},
    {{2401}, 2, Val, "gyroscope", "0 menu+1/XYZ_axis_options:1"},
    {{2402}, 1, Val, "limit_switch", "*"},
    {{2403}, 1, Val, "water_temperature", "*"},
    {{2404}, 1, Val, "analog_input", "*"},
    {{2405}, 0, Val, "time_value", ""},
    {{2406}, 0, St, "reset_time_value", ""},
    {{2407}, 1, Val, "color_value", "*"},
    {{2408}, 2, Val, "color_detected", "0 colornum:1"},
    {{2409}, 1, Val, "get_AI_image", "*"},
    {{kImageItemId}, 3, Val, "", ""},
    {{2411}, 9, St, "patrol_integrated_init_r4", "2 5 7 8"},
    {{2412}, 1, St, "patrol_speed", "*"},
    {{2413}, 3, St, "patrol_road", "cross:0 1 2"},
    {{2414}, 2, St, "patrol_time", "*"},
    {{2415}, 3, St, "patrol_turn", "turn:0 1 2"},
    {{2416}, 3, St, "start_motor_time", "*"},
    {{2417}, 5, St, "start_motor_sensor", "0 1 port:2 compare:3 4"},
};

}  // namespace

bool ModuleCodeR4::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    if (id == kImageItemId) {
        out = args.size() == 3 ? QStringLiteral("((int)(%1) == %2)")
                                     .arg(gen->expression(args.at(0)), CodeGen::aiImageName(CodeGen::plainText(args.at(2))))
                               : QString();
        return true;
    }
    out = gen->callRow(*row, args);
    return true;
}

}  // namespace code_gen
