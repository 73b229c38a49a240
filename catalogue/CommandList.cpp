#include "catalogue/CommandList.h"

#include "app/core/CommonHelper.h"
#include "common/ControllerModel.h"
#include "app/core/Language.h"
#include "app/core/OpcodeMap.h"
#include "app/core/TRText.h"

namespace {
// Page lists as opcode ids; a negative entry -n is a spacing entry of n units.
constexpr int kSep = -2;
constexpr int kSep4 = -4;

const int kMotion[] = {
    132,  // action_move
    133,  // action_move_time
    135,  // action_stop_move
    kSep,
    100,  // actionMotor
    101,  // action_motor_time
    901,  // action_motor_time_std
    102,  // action_motor_distance
    902,  // action_motor_distance_std
    103,  // actionReverseMoto
    104,  // actionStopMotor
    kSep,
    109,  // actionSteeringengine
    110,  // actionSteeringRotate
    111,  // action_read_steering_id
    112,  // action_change_steering_id_pro
    kSep,
    2441,  // action_play_page
    2442,  // action_wait_page_quit
    2443,  // action_stop_page
    kSep,
    922,  // action_mecanum_wheel_move
    923,  // action_mecanum_wheel_rotate
};
const int kMotion16[] = {
    2358,  // motion_set_encoder_motor_r4
    2359,  // motion_set_dc_motor_r4
    2360,  // motion_smart_servo_angle_r4
    2361,  // motion_smart_servo_r4
    2362,  // motion_set_smart_servo_id_r4
    2363,  // motion_servo_r4
    2364,  // motion_set_servo_fast_r4
    2366,  // motion_set_electromagnet_r4
    2367,  // motion_set_digital_output_r4
    kSep,
    922,  // action_mecanum_wheel_move
    923,  // action_mecanum_wheel_rotate
};
const int kAv[] = {
    105,  // actionDisplay
    106,  // actionLight
    107,  // actionElectromagnet
    108,  // actionSound
    kSep,
    113,  // action_led_emoticon_pro
    116,  // action_led_close_emo_pro
    114,  // action_led_symbol_pro
    115,  // action_led_custom_pro
    117,  // action_led_close_pro
    kSep,
    118,  // action_digitron
    119,  // action_digitron_score
    120,  // digit-display clear (no name in the map)
    kSep,
    122,  // action_light_RGB_pro
    123,  // action_light_9_color_pro
    124,  // action_light_shutoff_pro
    kSep,
    125,  // action_recorder
    126,  // action_play_record
};
const int kAv16[] = {
    2368,  // looks_set_emotion_r4
    2369,  // looks_off_emotion_r4
    2370,  // looks_set_symbol_r4
    2371,  // looks_custom_led_matrix_r4
    2372,  // looks_off_led_matrix_r4
    kSep,
    2373,  // looks_set_digital_tube_r4
    2374,  // looks_clear_digital_tube_r4
    kSep,
    2375,  // looks_set_led_light_rgb_r4
    2376,  // looks_set_led_light_color_r4
    2377,  // looks_off_led_light_r4
    2378,  // looks_integrated_led_r4
    2379,  // looks_led_strip_r4
    kSep,
    2380,  // looks_beep_r4
    kSep,
    2000,  // debugger
    2001,  // chart
};
const int kSensor[] = {
    206,  // sensorTouch
    kSep,
    217,  // sensor_infrared_detect_pro
    205,  // sensorInfraRed
    kSep,
    216,  // sensor_single_gray_detect_pro
    202,  // sensorGray
    215,  // sensor_integ_gray_detect_pro
    213,  // sensor_integration_gray
    kSep,
    211,  // sensor_ultrasonic
    200,  // sensorLight
    201,  // sensorTemperature
    212,  // sensor_humidity
    203,  // sensorFlame
    214,  // sensor_volume
    207,  // sensorMagnetic
    208,  // sensorButton
    kSep,
    1015,  // sensor_motor_encoder_std
    1016,  // sensor_reset_motor_encoder_std
    kSep,
    209,  // sensorTimer
    210,  // sensorReset
    kSep,
    218,  // sensor_remote_control_pro
    219,  // sensor_color_pro
    220,  // sensor_color_detected_pro
};
const int kSensor16[] = {
    2381,  // sensing_gray_detected_line_r4
    2382,  // sensing_gray_value_r4
    2383,  // sensing_integrated_gray_value_r4
    kSep,
    2384,  // sensing_flame_value_r4
    2385,  // sensing_temperature_value_r4
    2386,  // sensing_humidity_value_r4
    2387,  // sensing_volume_value_r4
    2388,  // sensing_ambient_light_value_r4
    2389,  // sensing_ultrasonic_detection_distance_r4
    2390,  // sensing_gas_pressure_r4
    kSep,
    2391,  // sensing_infrared_r4
    2392,  // sensing_infrared_receiver_r4
    2393,  // sensing_infrared_human_r4
    kSep,
    2394,  // sensing_potentiometer_r4
    2395,  // sensing_bluetooth_receiver_r4
    2396,  // sensing_bluetooth_stick_r4
    2397,  // sensing_jointed_arm_r4
    2398,  // sensing_touch_button_r4
    2399,  // sensing_touch_switch_r4
    2400,  // sensing_key_button_r4
    2401,  // sensing_gyroscope_r4
    2402,  // sensing_limit_switch_r4
    2403,  // sensing_water_temperature_r4
    2404,  // sensing_analog_input_r4
    kSep,
    2405,  // sensing_timer_value_r4
    2406,  // sensing_reset_timer_r4
    kSep,
    2407,  // sensing_color_r4
    2408,  // sensing_color_detected_r4
    kSep,
    2409,  // sensing_image_reco_r4
    2410,  // sensing_image_reco_item_r4
};
const int kEvent[] = {
    400,  // sub_task
    1317,  // event_sensor_touch_pro
};
const int kLoop[] = {
    303,  // controlForever
    301,  // controlFor
    302,  // controlWhile
    308,  // controlUntil
    304,  // controlBreak
    kSep,
    305,  // controlWait
    307,  // controlWaitUntil
};
const int kLogic[] = {
    300,  // controlIf
    306,  // controlIfElse
    kSep,
    508,  // <
    509,  // >
    510,  // ==
    511,  // !=
    kSep,
    512,  // &&
    513,  // ||
    514,  // !
};
const int kMath[] = {
    504,  // +
    505,  // -
    506,  // *
    507,  // /
    kSep,
    501,  // dataRandom
    kSep,
    517,  // math_modulo
    518,  // math_round
    kSep,
    519,  // math_mathOp
};
const int kVariable[] = {
    801,  // setVar:to:
    802,  // changeVar:by:
};
const int kAiHead[] = {
    608,  // advance_image_reco
    610,  // advance_image_reco_item
    611,  // advance_voice_reco
    612,  // advance_voice_reco_bool
    kSep4,
    2496,  // ai_patrol_init_lane
};
const int kAiHead16[] = {
    2509,  // ai_patrol_init_lane_r4
};
const int kAiPatrol[] = {
    2497,  // ai_patrol_road1
    2498,  // ai_patrol_time1
    2499,  // ai_patrol_turn1
    2500,  // ai_patrol_XL
    kSep,
    2501,  // ai_patrol_road2
    2502,  // ai_patrol_time2
    2503,  // ai_patrol_turn2
    2504,  // ai_patrol_XX
};
const int kAiTail[] = {
    kSep,
    2505,  // ai_face_recognition
    2506,  // ai_learning_recognition
    2507,  // ai_card_recognition
    2508,  // ai_light
};
const int kAiTail16[] = {
    kSep,
    2510,  // ai_face_recognition_r4
    2511,  // ai_learning_recognition_r4
    2512,  // ai_card_recognition_r4
    2513,  // ai_light_r4
};
const int kPatrol[] = {
    701,  // patrolline_init_integ_gray_pro
    700,  // patrollineInit
    702,  // patrollineEnvironment
    703,  // patrolline_goline
    704,  // patrollineInterroad
    705,  // patrollineTime
    706,  // patrollineTurn
    707,  // patrollineStartmotorTime
    708,  // patrollineStartmotorDistance
    709,  // patrollineStartmotorSensor
    710,  // patrollineButton
};
const int kPatrol16[] = {
    2411,  // patrolline_init_integ_gray_r4
    2412,  // patrolline_goline_r4
    2413,  // patrolline_interroad_r4
    2414,  // patrolline_time_r4
    2415,  // patrolline_turn_r4
    2416,  // patrolline_startmotor_time_r4
    2417,  // patrolline_startmotor_sensor_r4
};
const int kAdvanced[] = {
    600,  // advanceMathInput
    602,  // advanceMathOutput
    601,  // advanceAnalogInput
    603,  // advanceReadEEPROM
    604,  // advanceWriteEEPROM
};

struct CategoryDef {
    const char *pressedIcon;
    const char *normalIcon;
    int category;
    const char *labelKey;
    int rgb;
};

const CategoryDef kMotionCategory = {":/action_pre_std.png", ":/action_nol_std.png", 0, "k_motion", 0xff5975};
const CategoryDef kAvCategory = {":/av_pre_std.png", ":/av_nol_std.png", 12, "k_AV", 0x5ba6ff};
const CategoryDef kSensorCategory = {":/sensor_pre_std.png", ":/sensor_nol_std.png", 1, "k_sensor", 0x8066f9};
const CategoryDef kEventCategory = {":/event_pre.png", ":/event_nol.png", 21, "k_event", 0x12e6de};  // rgb(18, 230, 222)
const CategoryDef kLoopCategory = {":/loop_pre_std.png", ":/loop_nol_std.png", 15, "k_loop", 0xffb03b};
const CategoryDef kLogicCategory = {":/logic_pre_std.png", ":/logic_nol_std.png", 14, "k_logic", 0x29c6fa};
const CategoryDef kMathCategory = {":/math_pre_std.png", ":/math_nol_std.png", 4, "k_math", 0x5ae05a};
const CategoryDef kVariableCategory = {":/variable_pre_std.png", ":/variable_nol_std.png", 7, "k_variable", 0xebce42};
const CategoryDef kAiCategory = {":/ai_pre_std.png", ":/ai_nol_std.png", 16, "k_AI", 0x6479ff};  // rgb(100, 121, 255)
const CategoryDef kPatrolCategory = {":/patrolline_pre_std.png", ":/patrolline_nol_std.png", 6, "k_patrolline", 0xff8c40};
const CategoryDef kProgramCategory = {":/func_pre_std.png", ":/func_nol_std.png", 3, "k_program", 0x3170f0};
const CategoryDef kAdvancedCategory = {":/serial_pre_std.png", ":/serial_nol_std.png", 19, "k_senior", 0xff683b};
const CategoryDef kCCodeCategory = {":/ccode_pre_std.png", ":/ccode_nol_std.png", 24, "k_ccode", 0xf7931e};

template <int N>
void appendEntries(QStringList &list, const int (&ids)[N])
{
    for (int id : ids)
        list << (id < 0 ? CommonHelper::separatorItem(-id) : OpcodeMap::nameOf(id));
}

PaletteCategory makeCategory(const CategoryDef &def)
{
    PaletteCategory category;
    category.pressedIcon = QString::fromLatin1(def.pressedIcon);
    category.normalIcon = QString::fromLatin1(def.normalIcon);
    category.category = def.category;
    category.label = TRText::instance()->text(QString::fromLatin1(def.labelKey));
    category.colour = CommonHelper::colorFromRgb(def.rgb);
    return category;
}
} // namespace

CommandList *CommandList::instance()
{
    static CommandList *sInstance = new CommandList;
    return sInstance;
}

const PaletteCategory &CommandList::emptyCategory()
{
    static const PaletteCategory sEmpty;
    return sEmpty;
}

const PaletteCategory &CommandList::category(int number) const
{
    for (const PaletteCategory &category : categories) {
        if (category.category == number)
            return category;
    }
    return emptyCategory();
}

void CommandList::load(int type)
{
    categories = compose(type);
    controllerType = type;
}

QList<PaletteCategory> CommandList::compose(int type)
{
    QList<PaletteCategory> categories;
    // The event and advanced pages and the head of the AI page follow the type being
    // loaded, like every other page, so a palette never mixes two controller families.
    const PaletteFamily family = ControllerModel::of(type).palette;
    const bool pro = family == PaletteFamily::Pro;
    const bool r4 = family == PaletteFamily::R4;

    PaletteCategory motion = makeCategory(kMotionCategory);
    if (pro)
        appendEntries(motion.opcodes, kMotion);
    else if (r4)
        appendEntries(motion.opcodes, kMotion16);
    categories << motion;

    PaletteCategory av = makeCategory(kAvCategory);
    if (Language::instance()->current() == Language::English)
        av.label = QStringLiteral("Light\nSpeaker");
    if (pro)
        appendEntries(av.opcodes, kAv);
    else if (r4)
        appendEntries(av.opcodes, kAv16);
    categories << av;

    PaletteCategory sensor = makeCategory(kSensorCategory);
    if (pro)
        appendEntries(sensor.opcodes, kSensor);
    else if (r4)
        appendEntries(sensor.opcodes, kSensor16);
    categories << sensor;

    if (pro) {
        PaletteCategory event = makeCategory(kEventCategory);
        appendEntries(event.opcodes, kEvent);
        categories << event;
    }

    PaletteCategory loop = makeCategory(kLoopCategory);
    appendEntries(loop.opcodes, kLoop);
    categories << loop;

    PaletteCategory logic = makeCategory(kLogicCategory);
    appendEntries(logic.opcodes, kLogic);
    categories << logic;

    PaletteCategory math = makeCategory(kMathCategory);
    appendEntries(math.opcodes, kMath);
    categories << math;

    PaletteCategory variable = makeCategory(kVariableCategory);
    appendEntries(variable.opcodes, kVariable);
    categories << variable;

    PaletteCategory ai = makeCategory(kAiCategory);
    if (pro)
        appendEntries(ai.opcodes, kAiHead);
    else
        appendEntries(ai.opcodes, kAiHead16);
    appendEntries(ai.opcodes, kAiPatrol);
    if (pro)
        appendEntries(ai.opcodes, kAiTail);
    else
        appendEntries(ai.opcodes, kAiTail16);
    categories << ai;

    PaletteCategory patrol = makeCategory(kPatrolCategory);
    if (pro)
        appendEntries(patrol.opcodes, kPatrol);
    else if (r4)
        appendEntries(patrol.opcodes, kPatrol16);
    categories << patrol;

    categories << makeCategory(kProgramCategory);

    if (pro) {
        PaletteCategory advanced = makeCategory(kAdvancedCategory);
        appendEntries(advanced.opcodes, kAdvanced);
        categories << advanced;
    }

    categories << makeCategory(kCCodeCategory);
    return categories;
}
