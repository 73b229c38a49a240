#include "args/ValidatorRows.h"

// Range messages are fixed texts, the same in every language. Chinese messages are text
// keys, translated once when the registry is built.

namespace {

using Def = ValidatorRows::Def;
using Row = ValidatorRows::Row;

constexpr Def intRange(int min, int max, const char *message)
{
    return {Def::IntRange, min, max, nullptr, message, false, ""};
}
constexpr Def decimalRange(int min, int max, const char *message)
{
    return {Def::DecimalRange, min, max, nullptr, message, false, ""};
}
constexpr Def pattern(const char *re, const char *message)
{
    return {Def::Pattern, 0, 0, re, message, false, ""};
}
constexpr Def patternTr(const char *re, const char *key)
{
    return {Def::Pattern, 0, 0, re, key, true, ""};
}
constexpr Def maxLengthTr(int max, const char *key, const char *suffix = "")
{
    return {Def::MaxLength, 0, max, nullptr, key, true, suffix};
}
constexpr Def denyBlock()
{
    return {Def::DenyBlock, 0, 0, nullptr, "", false, ""};
}
constexpr Def chartName(const char *key)
{
    return {Def::ChartName, 0, 0, nullptr, key, true, ""};
}
constexpr Def debugKey(const char *key)
{
    return {Def::DebugKey, 0, 0, nullptr, key, true, ""};
}

template <int N>
constexpr Row row(int opcodeId, int argIndex, const Def (&validators)[N])
{
    return {opcodeId, argIndex, validators, N};
}

// Patterns. Each is matched against the whole text (RegExpValidator anchors it).
constexpr char kSigned3[] = R"(^\-?[0-9]{0,3}$)";
constexpr char kSigned4[] = R"(^\-?[0-9]{0,4}$)";
constexpr char kSigned6[] = R"(^\-?[0-9]{0,6}$)";
constexpr char kUnsigned2[] = R"(^[0-9]{0,2}$)";
constexpr char kUnsigned3[] = R"(^[0-9]{0,3}$)";
constexpr char kUnsigned4[] = R"(^[0-9]{0,4}$)";
constexpr char kUnsigned6[] = R"(^[0-9]{0,6}$)";
constexpr char kUnsigned6Group[] = R"(^([0-9]{0,6})$)";
constexpr char kDecimal2[] = R"(^([0-9]{0,2})|([0-9]{0,2}(\.\d{0,2}))$)";
constexpr char kDecimal3[] = R"(^([0-9]{0,3})|([0-9]{0,3}(\.\d{0,2}))$)";
constexpr char kDecimal6[] = R"(^([0-9]{0,6})|([0-9]{0,6}(\.\d{0,2}))$)";
constexpr char kSignedDecimal6[] = R"(^(\-?[0-9]{0,6})|(\-?[0-9]{0,6}(\.\d{0,2}))$)";
constexpr char kName6[] = R"(^([0-9A-Za-z]{0,6})$)";
constexpr char kLatin1[] = R"([\x0-\xff]+)";

// Message keys.
constexpr char kInvalidNumber[] = "无效数值";
constexpr char kTwoDecimals[] = "支持两位小数";
constexpr char kPositive6[] = "6位正整数";
constexpr char kInteger6[] = "6位整数";
constexpr char kPositiveBelow6[] = "小于6位的正整数";
constexpr char kLatin1Only[] = "字母/数字/英文符号";
constexpr char kLengthAbove[] = "字符串长度不能大于";
constexpr char kLengthAbove50[] = "字符串长度不能大于50";
constexpr char kNameTaken[] = "ID不能相同";

// Recurring lists. Where a range and a pattern guard one argument the range comes first, so a
// text that both refuse shows the range.
constexpr Def kN100[] = {intRange(-100, 100, "-100 ~ 100"), pattern(kSigned3, "-100 ~ 100")};
constexpr Def kP100[] = {intRange(0, 100, "0 ~ 100"), pattern(kUnsigned3, "0 ~ 100")};
// Admits a typed sign; the range still refuses every negative value but minus zero.
constexpr Def kP100M[] = {intRange(0, 100, "0 ~ 100"), pattern(kSigned3, "0 ~ 100")};
constexpr Def kP255[] = {intRange(0, 255, "0 ~ 255"), pattern(kUnsigned3, "0 ~ 255")};
constexpr Def kP99[] = {intRange(0, 99, "0 ~ 99"), pattern(kUnsigned2, "0 ~ 99")};
constexpr Def kP180[] = {intRange(0, 180, "0 ~ 180"), pattern(kUnsigned3, "0 ~ 180")};
constexpr Def kP320[] = {intRange(0, 320, "0 ~ 320"), pattern(kUnsigned3, "0 ~ 320")};
constexpr Def kN150[] = {intRange(-150, 150, "-150 ~ 150"), pattern(kSigned3, "-150 ~ 150")};
constexpr Def kA360[] = {intRange(0, 360, "0 ~ 360"), pattern(kSigned3, "0 ~ 360")};
constexpr Def kS9999[] = {intRange(-999, 9999, "-999 ~ 9999"), pattern(kSigned4, "-999 ~ 9999")};
constexpr Def kID30[] = {intRange(1, 30, "1 ~ 30"), pattern(kUnsigned2, "1 ~ 30")};
constexpr Def kT60S[] = {decimalRange(0, 60, "0 ~ 60s"), patternTr(kDecimal2, kTwoDecimals)};
constexpr Def kT60[] = {decimalRange(0, 60, "0 ~ 60.00s"), patternTr(kDecimal2, kTwoDecimals)};
constexpr Def kT60K[] = {decimalRange(0, 60, "0 ~ 60.00s"), pattern(kDecimal2, "0 ~ 60.00s")};
constexpr Def kT10S[] = {decimalRange(0, 10, "0 ~ 10s"), patternTr(kDecimal2, kTwoDecimals)};
constexpr Def kD30[] = {decimalRange(0, 30, "0 ~ 30"), patternTr(kDecimal6, kTwoDecimals)};
constexpr Def kD60[] = {decimalRange(0, 60, "0 ~ 60"), patternTr(kDecimal6, kTwoDecimals)};
constexpr Def kPOS6[] = {patternTr(kUnsigned6Group, kPositive6)};
constexpr Def kINT6[] = {patternTr(kSigned6, kInteger6)};
constexpr Def kNUM[] = {patternTr(kSignedDecimal6, kInvalidNumber)};
constexpr Def kNUM3[] = {patternTr(kDecimal3, kInvalidNumber)};
constexpr Def kLEN50[] = {maxLengthTr(50, kLengthAbove50)};

// Lists of single arguments.
constexpr Def kDisplayText160[] = {maxLengthTr(160, kLengthAbove, " 160")};
// "0 ~ 9999" and "0 ~ 99" go through the text table, which holds no entry for them.
constexpr Def kDigits4[] = {patternTr(kUnsigned4, "0 ~ 9999")};
constexpr Def kDigits2[] = {patternTr(kUnsigned2, "0 ~ 99")};
constexpr Def kDebugKeyName[] = {denyBlock(), pattern(kName6, "0-9A-Za-z"), debugKey(kNameTaken)};
constexpr Def kChartName[] = {denyBlock(), pattern(kName6, "0-9A-Za-z"), chartName(kNameTaken)};
constexpr Def kLoopCount[] = {patternTr(kUnsigned6, kPositiveBelow6)};
// The pattern comes first here: a text that is no number shows "invalid number".
constexpr Def kNumThen1To255[] = {patternTr(kSignedDecimal6, kInvalidNumber),
                                  intRange(1, 255, "1 ~ 255")};
constexpr Def kNumThen0To10[] = {patternTr(kSignedDecimal6, kInvalidNumber),
                                 intRange(0, 10, "0 ~ 10")};
constexpr Def kSteps100000[] = {intRange(0, 100000, "0 ~ 100000"), pattern(kUnsigned6, "0 ~ 100000")};
constexpr Def kP9999[] = {intRange(0, 9999, "0 ~ 9999"), pattern(kUnsigned4, "0 ~ 9999")};
constexpr Def kP60[] = {intRange(0, 60, "0 ~ 60"), pattern(kUnsigned2, "0 ~ 60")};
constexpr Def kN120[] = {intRange(-120, 120, "-120 ~ 120"), pattern(kSigned3, "-120 ~ 120")};
constexpr Def kLatin1Text39[] = {patternTr(kLatin1, kLatin1Only), maxLengthTr(39, kLengthAbove, " 39")};
constexpr Def kLatin1Text12[] = {patternTr(kLatin1, kLatin1Only), maxLengthTr(12, kLengthAbove, " 12")};
constexpr Def kPage128[] = {intRange(1, 128, "1 ~ 128"), pattern(kUnsigned3, "1 ~ 128")};

}  // namespace

// In build order; within an opcode the arguments ascend.
const ValidatorRows::Row ValidatorRows::kRows[] = {
    row(100, 1, kN100),  // actionMotor
    row(101, 1, kN100),  // action_motor_time
    row(101, 3, kN100),  // action_motor_time
    row(101, 4, kT60S),  // action_motor_time
    row(102, 1, kN100),  // action_motor_distance
    row(102, 3, kN100),  // action_motor_distance
    row(102, 4, kPOS6),  // action_motor_distance
    row(132, 3, kP100),  // action_move
    row(133, 3, kP100),  // action_move_time
    row(133, 4, kT60S),  // action_move_time
    row(105, 1, kDisplayText160),  // actionDisplay
    row(109, 1, kP100),  // actionSteeringengine
    row(109, 2, kN150),  // actionSteeringengine
    row(110, 1, kN100),  // actionSteeringRotate
    row(1800, 1, kP100),  // action_steering_r3
    row(1800, 2, kN150),  // action_steering_r3
    row(1801, 1, kN100),  // action_steering_rotate_r3
    row(900, 1, kN100),  // action_motor_so
    row(140, 1, kN100),  // action_motor_r5
    row(903, 1, kN100),  // action_d_motor_time_std
    row(903, 3, kN100),  // action_d_motor_time_std
    row(903, 4, kT60S),  // action_d_motor_time_std
    row(142, 1, kN100),  // action_d_motor_time_r5
    row(142, 3, kN100),  // action_d_motor_time_r5
    row(142, 4, kT60S),  // action_d_motor_time_r5
    row(901, 1, kN100),  // action_motor_time_std
    row(901, 2, kT60S),  // action_motor_time_std
    row(904, 1, kN100),  // action_d_motor_distance_std
    row(904, 3, kN100),  // action_d_motor_distance_std
    row(904, 4, kPOS6),  // action_d_motor_distance_std
    row(902, 1, kN100),  // action_motor_distance_std
    row(902, 2, kPOS6),  // action_motor_distance_std
    row(919, 0, kP100),  // action_omni_direction_move_std
    row(919, 1, kA360),  // action_omni_direction_move_std
    row(920, 1, kP100),  // action_omni_direction_rotate_std
    row(922, 0, kP100),  // action_mecanum_wheel_move
    row(922, 1, kA360),  // action_mecanum_wheel_move
    row(923, 1, kP100),  // action_mecanum_wheel_rotate
    row(915, 0, kPOS6),  // action_speak_number_so
    row(188, 0, kPOS6),  // action_speak_number_k7
    row(118, 1, kDigits4),  // action_digitron
    row(1900, 1, kS9999),  // av_digitron_r3
    row(1902, 0, kS9999),  // av_display_screen
    row(119, 1, kDigits2),  // action_digitron_score
    row(119, 2, kDigits2),  // action_digitron_score
    row(916, 1, kP255),  // action_light_RGB_std
    row(916, 2, kP255),  // action_light_RGB_std
    row(916, 3, kP255),  // action_light_RGB_std
    row(932, 1, kP255),  // action_light_RGB_r5
    row(932, 2, kP255),  // action_light_RGB_r5
    row(932, 3, kP255),  // action_light_RGB_r5
    row(127, 1, kN100),  // action_motor_two
    row(127, 3, kN100),  // action_motor_two
    row(141, 1, kN100),  // action_motor_two_r5
    row(141, 3, kN100),  // action_motor_two_r5
    row(122, 1, kP255),  // action_light_RGB_pro
    row(122, 2, kP255),  // action_light_RGB_pro
    row(122, 3, kP255),  // action_light_RGB_pro
    row(128, 3, kP100),  // action_move_slate
    row(136, 3, kP100),  // action_move_slate_r5
    row(129, 3, kP100),  // action_move_time_slate
    row(129, 4, kD60),  // action_move_time_slate
    row(137, 3, kN100),  // action_move_time_slate_r5
    row(137, 4, kD60),  // action_move_time_slate_r5
    row(130, 3, kN100),  // action_move_distance_slate
    row(130, 4, kPOS6),  // action_move_distance_slate
    row(138, 3, kN100),  // action_move_distance_slate_r5
    row(138, 4, kPOS6),  // action_move_distance_slate_r5
    row(2000, 0, kDebugKeyName),  // debugger
    row(2001, 0, kChartName),  // chart
    row(176, 1, kN100),  // action_move_k7
    row(177, 1, kN100),  // action_move_time_k7
    row(177, 2, kD60),  // action_move_time_k7
    row(178, 1, kN100),  // action_move_distance_k7
    row(178, 2, kPOS6),  // action_move_distance_k7
    row(180, 1, kN100),  // action_motor_k7
    row(181, 1, kN100),  // action_motor_two_k7
    row(181, 3, kN100),  // action_motor_two_k7
    row(183, 0, kN100),  // action_ext_motor_k7
    row(301, 0, kLoopCount),  // controlFor
    row(305, 0, kNUM3),  // controlWait
    row(504, 0, kNUM),  // +
    row(504, 1, kNUM),  // +
    row(505, 0, kNUM),  // -
    row(505, 1, kNUM),  // -
    row(506, 0, kNUM),  // *
    row(506, 1, kNUM),  // *
    row(507, 0, kNUM),  // /
    row(507, 1, kNUM),  // /
    row(508, 0, kNUM),  // <
    row(508, 1, kNUM),  // <
    row(510, 0, kNUM),  // ==
    row(510, 1, kNUM),  // ==
    row(511, 0, kNUM),  // !=
    row(511, 1, kNUM),  // !=
    row(509, 0, kNUM),  // >
    row(509, 1, kNUM),  // >
    row(501, 0, kNUM),  // dataRandom
    row(501, 1, kNUM),  // dataRandom
    row(517, 0, kINT6),  // math_modulo
    row(517, 1, kINT6),  // math_modulo
    row(518, 0, kNUM),  // math_round
    row(519, 1, kNUM),  // math_mathOp
    row(603, 0, kP99),  // advanceReadEEPROM
    row(604, 0, kP99),  // advanceWriteEEPROM
    row(604, 1, kNUM),  // advanceWriteEEPROM
    row(606, 0, kLEN50),  // advanceNotes
    row(609, 0, kNUM),  // advance_image_reco_bool
    row(610, 0, kNUM),  // advance_image_reco_item
    row(1106, 0, kNUM),  // advance_image_reco_item_std
    row(612, 0, kNUM),  // advance_voice_reco_bool
    row(2200, 0, kNumThen1To255),  // pi_face_reg_strat
    row(2200, 1, kLEN50),  // pi_face_reg_strat
    row(2200, 2, kNumThen0To10),  // pi_face_reg_strat
    row(2201, 0, kNumThen0To10),  // pi_face_reco_strat
    row(2203, 0, kNumThen0To10),  // pi_gesture_reco_strat
    row(2205, 0, kNUM),  // pi_gesture_item
    row(2206, 0, kNumThen0To10),  // pi_emotion_reco_strat
    row(2208, 0, kNUM),  // pi_emotion_item
    row(1103, 0, kP99),  // advance_readEeprom_so
    row(1104, 0, kP99),  // advance_writeEeprom_so
    row(1104, 1, kNUM),  // advance_writeEeprom_so
    row(700, 1, kN100),  // patrollineInit
    row(700, 3, kN100),  // patrollineInit
    row(1200, 1, kN100),  // patrollineInit_so
    row(1200, 3, kN100),  // patrollineInit_so
    row(1201, 1, kN100),  // patrolline_init_s_gray_std
    row(1201, 3, kN100),  // patrolline_init_s_gray_std
    row(1204, 1, kN100),  // patrolline_omni_integrated_init_std
    row(1204, 3, kN100),  // patrolline_omni_integrated_init_std
    row(1204, 5, kN100),  // patrolline_omni_integrated_init_std
    row(1204, 7, kN100),  // patrolline_omni_integrated_init_std
    row(1203, 1, kN100),  // patrolline_omni_single_init_std
    row(1203, 3, kN100),  // patrolline_omni_single_init_std
    row(1203, 5, kN100),  // patrolline_omni_single_init_std
    row(1203, 7, kN100),  // patrolline_omni_single_init_std
    row(703, 0, kP100),  // patrolline_goline
    row(704, 1, kP100),  // patrollineInterroad
    row(704, 2, kT60),  // patrollineInterroad
    row(705, 0, kP100),  // patrollineTime
    row(705, 1, kT60),  // patrollineTime
    row(706, 1, kN100),  // patrollineTurn
    row(706, 2, kN100),  // patrollineTurn
    row(707, 0, kN100),  // patrollineStartmotorTime
    row(707, 1, kN100),  // patrollineStartmotorTime
    row(707, 2, kT60),  // patrollineStartmotorTime
    row(708, 0, kN100),  // patrollineStartmotorDistance
    row(708, 1, kN100),  // patrollineStartmotorDistance
    row(708, 2, kPOS6),  // patrollineStartmotorDistance
    row(709, 0, kN100),  // patrollineStartmotorSensor
    row(709, 1, kN100),  // patrollineStartmotorSensor
    row(709, 4, kPOS6),  // patrollineStartmotorSensor
    row(1202, 0, kN100),  // patrolline_startmotor_sensor_so
    row(1202, 1, kN100),  // patrolline_startmotor_sensor_so
    row(1202, 4, kP100),  // patrolline_startmotor_sensor_so
    row(711, 0, kP100),  // patrolline_interroad_k7
    row(711, 1, kT60K),  // patrolline_interroad_k7
    row(712, 0, kP100),  // patrolline_time_k7
    row(712, 1, kT60K),  // patrolline_time_k7
    row(713, 0, kN100),  // patrolline_turn_k7
    row(713, 1, kN100),  // patrolline_turn_k7
    row(717, 0, kP100M),  // patrolline_turnleft_k7
    row(718, 0, kP100M),  // patrolline_turnright_k7
    row(714, 0, kN100),  // patrolline_move_time_k7
    row(714, 1, kN100),  // patrolline_move_time_k7
    row(714, 2, kT60K),  // patrolline_move_time_k7
    row(715, 0, kN100),  // patrolline_move_distance_k7
    row(715, 1, kN100),  // patrolline_move_distance_k7
    row(715, 2, kPOS6),  // patrolline_move_distance_k7
    row(719, 0, kP100),  // patrolline_interroad_vanta
    row(720, 0, kP100),  // patrolline_time_vanta
    row(720, 1, kT60),  // patrolline_time_vanta
    row(721, 0, kP100),  // patrolline_turnleft_vanta
    row(722, 0, kP100),  // patrolline_turnright_vanta
    row(150, 1, kN100),  // action_motor_vanta
    row(151, 1, kP100),  // action_motor_direction_vanta
    row(154, 1, kN100),  // action_d_motor_time_vanta
    row(154, 3, kN100),  // action_d_motor_time_vanta
    row(154, 4, kT60S),  // action_d_motor_time_vanta
    row(943, 1, kP255),  // action_light_RGB_vanta
    row(943, 2, kP255),  // action_light_RGB_vanta
    row(943, 3, kP255),  // action_light_RGB_vanta
    row(153, 1, kN100),  // action_motor_two_vanta
    row(153, 3, kN100),  // action_motor_two_vanta
    row(144, 3, kP100),  // action_move_slate_vanta
    row(145, 3, kP100),  // action_move_time_slate_vanta
    row(145, 4, kD60),  // action_move_time_slate_vanta
    row(146, 3, kN100),  // action_move_distance_slate_vanta
    row(146, 4, kPOS6),  // action_move_distance_slate_vanta
    row(147, 3, kP100),  // action_move_cycles_slate_vanta
    row(147, 4, kD30),  // action_move_cycles_slate_vanta
    row(148, 1, kD30),  // action_move_double_cycles_vanta
    row(148, 3, kD30),  // action_move_double_cycles_vanta
    row(148, 4, kN100),  // action_move_double_cycles_vanta
    row(152, 1, kN100),  // action_motor_cycles_vanta
    row(152, 2, kD30),  // action_motor_cycles_vanta
    row(162, 1, kN100),  // action_motor_vanta8
    row(163, 1, kP100),  // action_motor_direction_vanta8
    row(166, 1, kN100),  // action_d_motor_time_vanta8
    row(166, 3, kN100),  // action_d_motor_time_vanta8
    row(166, 4, kT60S),  // action_d_motor_time_vanta8
    row(954, 1, kP255),  // action_light_RGB_vanta8
    row(954, 2, kP255),  // action_light_RGB_vanta8
    row(954, 3, kP255),  // action_light_RGB_vanta8
    row(165, 1, kN100),  // action_motor_two_vanta8
    row(165, 3, kN100),  // action_motor_two_vanta8
    row(156, 3, kP100),  // action_move_slate_vanta8
    row(157, 3, kP100),  // action_move_time_slate_vanta8
    row(157, 4, kD60),  // action_move_time_slate_vanta8
    row(158, 3, kN100),  // action_move_distance_slate_vanta8
    row(158, 4, kPOS6),  // action_move_distance_slate_vanta8
    row(159, 3, kP100),  // action_move_cycles_slate_vanta8
    row(159, 4, kD30),  // action_move_cycles_slate_vanta8
    row(160, 1, kD30),  // action_move_double_cycles_vanta8
    row(160, 3, kD30),  // action_move_double_cycles_vanta8
    row(160, 4, kN100),  // action_move_double_cycles_vanta8
    row(164, 1, kN100),  // action_motor_cycles_vanta8
    row(164, 2, kD30),  // action_motor_cycles_vanta8
    row(168, 3, kP100),  // action_move_cycles_slate_zl7
    row(168, 4, kD30),  // action_move_cycles_slate_zl7
    row(169, 1, kD30),  // action_move_double_cycles_zl7
    row(169, 3, kD30),  // action_move_double_cycles_zl7
    row(169, 4, kN100),  // action_move_double_cycles_zl7
    row(170, 1, kN100),  // action_motor_cycles_zl7
    row(170, 2, kD30),  // action_motor_cycles_zl7
    row(171, 1, kN100),  // action_motor_two_zl7
    row(171, 3, kN100),  // action_motor_two_zl7
    row(172, 1, kN100),  // action_d_motor_time_zl7
    row(172, 3, kN100),  // action_d_motor_time_zl7
    row(172, 4, kT60S),  // action_d_motor_time_zl7
    row(965, 1, kP255),  // action_light_RGB_zl7
    row(965, 2, kP255),  // action_light_RGB_zl7
    row(965, 3, kP255),  // action_light_RGB_zl7
    row(173, 1, kN100),  // action_motor_zl3
    row(174, 1, kP100),  // action_motor_direction_zl3
    row(971, 1, kP255),  // action_light_RGB_zl3
    row(971, 2, kP255),  // action_light_RGB_zl3
    row(971, 3, kP255),  // action_light_RGB_zl3
    row(801, 1, kNUM),  // setVar:to:
    row(802, 1, kNUM),  // changeVar:by:
    row(2307, 0, kT60S),  // hori_action_move_forward_time
    row(2308, 0, kT60S),  // hori_action_move_backward_time
    row(2309, 0, kT60S),  // hori_action_move_turnleft_time
    row(2310, 0, kT60S),  // hori_action_move_turnright_time
    row(2318, 0, kT60S),  // hori_action_motor_cw_time
    row(2320, 0, kT60S),  // hori_action_motor_ccw_time
    row(2322, 0, kP100),  // hori_action_patrol_interroad
    row(2323, 0, kP100),  // hori_action_patrol_time
    row(2323, 1, kT60),  // hori_action_patrol_time
    row(2324, 0, kP100),  // hori_action_patrol_turnleft
    row(2325, 0, kP100),  // hori_action_patrol_turnright
    row(2327, 0, kLoopCount),  // hori_control_for
    row(2332, 0, kT60S),  // hori_control_wait
    row(2339, 0, kT60S),  // hori_action_motor_cw_time_zl7
    row(2341, 0, kT60S),  // hori_action_motor_ccw_time_zl7
    row(2358, 2, kN100),  // motion_set_encoder_motor_r4
    row(2359, 2, kN100),  // motion_set_dc_motor_r4
    row(2360, 0, kID30),  // motion_smart_servo_angle_r4
    row(2360, 1, kP100),  // motion_smart_servo_angle_r4
    row(2360, 2, kN150),  // motion_smart_servo_angle_r4
    row(2361, 0, kID30),  // motion_smart_servo_r4
    row(2361, 1, kN100),  // motion_smart_servo_r4
    row(2362, 0, kID30),  // motion_set_smart_servo_id_r4
    row(2362, 1, kID30),  // motion_set_smart_servo_id_r4
    row(2363, 1, kP100),  // motion_servo_r4
    row(2363, 2, kP180),  // motion_servo_r4
    row(2364, 1, kP180),  // motion_set_servo_fast_r4
    row(2365, 1, kN100),  // motion_step_motor_r4
    row(2365, 2, kSteps100000),  // motion_step_motor_r4
    row(2373, 1, kP9999),  // looks_set_digital_tube_r4
    row(2375, 1, kP255),  // looks_set_led_light_rgb_r4
    row(2375, 2, kP255),  // looks_set_led_light_rgb_r4
    row(2375, 3, kP255),  // looks_set_led_light_rgb_r4
    row(2378, 2, kP255),  // looks_integrated_led_r4
    row(2378, 3, kP255),  // looks_integrated_led_r4
    row(2378, 4, kP255),  // looks_integrated_led_r4
    row(2379, 1, kP60),  // looks_led_strip_r4
    row(2379, 2, kP255),  // looks_led_strip_r4
    row(2379, 3, kP255),  // looks_led_strip_r4
    row(2379, 4, kP255),  // looks_led_strip_r4
    row(2411, 2, kN100),  // patrolline_init_integ_gray_r4
    row(2411, 5, kN100),  // patrolline_init_integ_gray_r4
    row(2411, 7, kP100),  // patrolline_init_integ_gray_r4
    row(2411, 8, kP100),  // patrolline_init_integ_gray_r4
    row(2412, 0, kP100),  // patrolline_goline_r4
    row(2413, 1, kP100),  // patrolline_interroad_r4
    row(2413, 2, kT60),  // patrolline_interroad_r4
    row(2414, 0, kP100),  // patrolline_time_r4
    row(2414, 1, kT60),  // patrolline_time_r4
    row(2415, 1, kN100),  // patrolline_turn_r4
    row(2415, 2, kN100),  // patrolline_turn_r4
    row(2416, 0, kN100),  // patrolline_startmotor_time_r4
    row(2416, 1, kN100),  // patrolline_startmotor_time_r4
    row(2416, 2, kT60),  // patrolline_startmotor_time_r4
    row(2417, 0, kN100),  // patrolline_startmotor_sensor_r4
    row(2417, 1, kN100),  // patrolline_startmotor_sensor_r4
    row(2417, 4, kPOS6),  // patrolline_startmotor_sensor_r4
    row(2418, 3, kP100),  // action_move_r2
    row(2419, 3, kP100),  // action_move_time_r2
    row(2419, 4, kD60),  // action_move_time_r2
    row(2420, 3, kP100),  // action_move_cycles_r2
    row(2420, 4, kD30),  // action_move_cycles_r2
    row(2421, 1, kD30),  // action_move_double_cycles_r2
    row(2421, 3, kD30),  // action_move_double_cycles_r2
    row(2421, 4, kN100),  // action_move_double_cycles_r2
    row(2425, 1, kN100),  // action_motor_cycles_r2
    row(2425, 2, kD30),  // action_motor_cycles_r2
    row(2423, 1, kN100),  // action_motor_r2
    row(2424, 1, kP100),  // action_motor_direction_r2
    row(2427, 1, kN100),  // action_d_motor_time_r2
    row(2427, 3, kN100),  // action_d_motor_time_r2
    row(2427, 4, kT60S),  // action_d_motor_time_r2
    row(2426, 1, kN100),  // action_motor_two_r2
    row(2426, 3, kN100),  // action_motor_two_r2
    row(2429, 1, kP100),  // action_steering_r2
    row(2429, 2, kN120),  // action_steering_r2
    row(2430, 1, kN100),  // action_steering_rotate_r2
    row(2436, 1, kP255),  // action_light_RGB_r2
    row(2436, 2, kP255),  // action_light_RGB_r2
    row(2436, 3, kP255),  // action_light_RGB_r2
    row(2439, 0, kLatin1Text39),  // action_dispaly_text_r2
    row(2440, 1, kLatin1Text12),  // action_display_line_r2
    row(2441, 0, kPage128),  // action_play_page
    row(2461, 1, kN100),  // patrolline_init_integrated_gray_r2
    row(2461, 3, kN100),  // patrolline_init_integrated_gray_r2
    row(2461, 5, kP100),  // patrolline_init_integrated_gray_r2
    row(2461, 6, kP100),  // patrolline_init_integrated_gray_r2
    row(2463, 0, kP100),  // patrolline_goline_r2
    row(2464, 1, kP100),  // patrolline_interroad_r2
    row(2464, 2, kT60),  // patrolline_interroad_r2
    row(2465, 0, kP100),  // patrolline_time_r2
    row(2465, 1, kT60),  // patrolline_time_r2
    row(2466, 1, kN100),  // patrolline_turn_r2
    row(2466, 2, kN100),  // patrolline_turn_r2
    row(2467, 0, kN100),  // patrolline_startmotor_time_r2
    row(2467, 1, kN100),  // patrolline_startmotor_time_r2
    row(2467, 2, kT60),  // patrolline_startmotor_time_r2
    row(2468, 0, kN100),  // patrolline_startmotor_distance_r2
    row(2468, 1, kN100),  // patrolline_startmotor_distance_r2
    row(2468, 2, kPOS6),  // patrolline_startmotor_distance_r2
    row(2469, 0, kN100),  // patrolline_startmotor_sensor_r2
    row(2469, 1, kN100),  // patrolline_startmotor_sensor_r2
    row(2469, 4, kPOS6),  // patrolline_startmotor_sensor_r2
    row(2471, 1, kP100),  // action_steering_f7
    row(2471, 2, kN150),  // action_steering_f7
    row(2472, 1, kN100),  // action_steering_rotate_f7
    row(2483, 1, kP255),  // action_light_RGB_f7
    row(2483, 2, kP255),  // action_light_RGB_f7
    row(2483, 3, kP255),  // action_light_RGB_f7
    row(2482, 0, kPOS6),  // action_speak_number_f7
    row(2496, 2, kP255),  // ai_patrol_init_lane
    row(2496, 3, kP320),  // ai_patrol_init_lane
    row(2497, 1, kP100),  // ai_patrol_road1
    row(2497, 2, kT10S),  // ai_patrol_road1
    row(2498, 0, kP100),  // ai_patrol_time1
    row(2498, 1, kT60S),  // ai_patrol_time1
    row(2499, 0, kN100),  // ai_patrol_turn1
    row(2499, 1, kN100),  // ai_patrol_turn1
    row(2499, 2, kN100),  // ai_patrol_turn1
    row(2500, 0, kP100),  // ai_patrol_XL
    row(2501, 1, kP100),  // ai_patrol_road2
    row(2501, 2, kT10S),  // ai_patrol_road2
    row(2502, 0, kP100),  // ai_patrol_time2
    row(2502, 1, kT60S),  // ai_patrol_time2
    row(2503, 0, kP320),  // ai_patrol_turn2
    row(2503, 1, kN100),  // ai_patrol_turn2
    row(2503, 2, kN100),  // ai_patrol_turn2
    row(2504, 0, kP100),  // ai_patrol_XX
    row(2509, 2, kP255),  // ai_patrol_init_lane_r4
    row(2509, 3, kP320),  // ai_patrol_init_lane_r4
};

const int ValidatorRows::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
