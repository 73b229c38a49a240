#include "codegen/ModuleCodeR2.h"

#include "codegen/CodeGen.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;
constexpr CallKind Hat = CallKind::Value;  // the condition call of an event hat

constexpr int kCustomLedId = 2434;
constexpr int kTextDisplayId = 2439;
constexpr int kLineDisplayId = 2440;
constexpr int kFirstEventHatId = 2458;
constexpr int kLastEventHatId = 2460;

// Port arguments pass unchanged in this family.
const CallRow kRows[] = {
    {{2418}, 4, St, "move", "move:2 3"},
    {{2419}, 5, St, "move_time", "move:2 3 4"},
    {{2420}, 5, St, "move_cycles", "move:2 3 4"},
    {{2421}, 5, St, "move_double_cycles", "1 3 4"},
    {{2422}, 2, St, "stop_move", "*"},
    {{2423}, 2, St, "set_motor", "*"},
    {{2424}, 3, St, "set_motor_direction", "0 1 motordir:2"},
    {{2425}, 3, St, "set_motor_cycles", "*"},
    {{2426}, 4, St, "set_double_motor", "*"},
    {{2427}, 5, St, "set_double_motor_time", "*"},
    {{2428}, 1, St, "off_motor", "allmotors:0"},
    {{2429}, 3, St, "set_servo_angle", "servo:0 1 2"},
    {{2430}, 2, St, "set_servo_rotation", "servo:0 1"},
    {{2431}, 0, St, "restore_torque", ""},
    {{2432}, 2, St, "buzzer_note", "0 menu+1/music_duration:1"},
    {{2433}, 2, St, "display_symbol", "1 symbol:0"},
    {{kCustomLedId}, 2, St, "display_custom", ""},
    {{2435}, 1, St, "off_LED", "*"},
    {{2436}, 4, St, "set_RGB", "*"},
    {{2437}, 2, St, "set_RGB_color", "0 color:1"},
    {{2438}, 1, St, "off_RGB_color", "*"},
    {{kTextDisplayId}, 1, St, "display_text", ""},
    {{kLineDisplayId}, 2, St, "display_line", ""},
    {{2441}, 1, St, "play_page", "*"},
    {{2442}, 0, St, "quit_page", ""},
    {{2443}, 0, St, "stop_page", ""},
    {{2444}, 1, Val, "touch_switch_pressed", "*"},
    {{2445}, 1, Val, "obstacle_infrared_detected", "*"},
    {{2446}, 1, Val, "get_infrared_distance", "*"},
    {{2447}, 2, Val, "single_grayscale_detected", "0 line:1"},
    {{2448}, 1, Val, "get_single_grayscale", "*"},
    {{2449}, 3, Val, "integrated_grayscale_detected", "1 line:2"},
    {{2450}, 2, Val, "get_integrated_grayscale", "1"},
    {{2451}, 1, Val, "get_ultrasonic_distance", "*"},
    {{2452}, 1, Val, "obstacle_ultrasonic_detected", "*"},
    {{2453}, 1, Val, "get_ambient_light", "*"},
    {{2454}, 1, Val, "get_flame", "*"},
    {{2455}, 1, Val, "magnetic_detected", "*"},
    {{2456}, 1, Val, "get_sound_volume", "*"},
    {{2457}, 1, Val, "get_analog_input", "*"},
    {{2458}, kAnyCount, Hat, "touch_switch_pressed", "*"},
    {{2459}, kAnyCount, Hat, "obstacle_infrared_detected", "*"},
    {{2460}, kAnyCount, Hat, "obstacle_ultrasonic_detected", "*"},
    {{2461}, 7, St, "patrol_integrated_initialization", "1 3 5 6"},
    {{2462}, 0, St, "patrol_ambient_detection", ""},
    {{2463}, 1, St, "patrol_speed", "*"},
    {{2464}, 3, St, "patrol_road", "cross:0 1 2"},
    {{2465}, 2, St, "patrol_time", "*"},
    {{2466}, 3, St, "patrol_turn", "turn:0 1 2"},
    {{2467}, 3, St, "start_motor_time", "*"},
    {{2468}, 3, St, "start_motor_angle", "*"},
    {{2469}, 5, St, "start_motor_sensor", "0 1 2 compare:3 4"},
    {{2470}, 0, St, "patrol_button", ""},
};

// The display value after the opening quote: a reporter is printed through "%.2f"; typed
// text is the format itself, so in C its "%" are doubled besides the usual escapes.
QString valueTail(CodeGen *gen, const QJsonValue &v)
{
    const bool c = gen->language() == CodeGen::LanguageC;
    const QString terminator = c ? QStringLiteral(";") : QString();
    if (v.isArray()) {
        const QString closing = c ? QStringLiteral("\",(float)%1)%2\n") : QStringLiteral("\",(float)(%1))%2\n");
        return QStringLiteral("%.2f") + closing.arg(gen->statement(v.toArray()), terminator);
    }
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
        out = args.size() == 2 ? QStringLiteral("display_line(%1,\"")
                                         .arg(CodeGen::menuIndex(QStringLiteral("lines-3"), CodeGen::plainText(args.at(0))) + 1) +
                                     valueTail(gen, args.at(1))
                               : QString();
        break;
    default:
        if (id >= kFirstEventHatId && id <= kLastEventHatId) {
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
