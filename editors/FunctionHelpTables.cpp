// The help tables of the function tree, one row per function of the controller's user API:
// name, description, parameters in call order, example (C form, then the Python form where
// it differs), and for the default tables the controller types that list the row.
#include "editors/FunctionTree.h"

#include <QtGlobal>


namespace {
using P = HelpParam;
using H = HelpPresence;

// Example texts for display_custom. The row in kSoundLight carries two C and Python pairs: kLedC4
// with kLedPy4 on port P2, then, after the presence value, kLedC with kLedPy on port P1. The eight
// values sit in a C compound literal, a syntax Python does not have, hence the separate Python
// texts.
const char *const kLedC4 = "display_custom(P2,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})";
// Used by two tables: as the second C example in kSoundLight and as the only C example in
// kSoundLight20, so an edit here shows in both.
const char *const kLedC = "display_custom(P1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})";
// Python counterpart of kLedC4: the compound literal becomes a plain tuple of the same eight
// values and the port stays P2. Change the two together, since they describe the same call.
const char *const kLedPy4 = "display_custom(P2,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";
// Python counterpart of kLedC, also on P1. kSoundLight20 passes the two as its first example pair,
// kSoundLight as its second.
const char *const kLedPy = "display_custom(P1,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";

// --- Motion ---------------------------------------------------------------------------------

const P kMode{QT_TRANSLATE_NOOP("FunctionTree", "运动模式(前进/后退/左转/右转)")};
// Runs from 0, not from -100, because the rows that use it give the direction by other means:
// move(move_forward,40) has the mode in front, omni_wheel_ctrl(40,0) an angle behind, and the two
// kPatrol7 turns have it in their names. The range is part of the translated text, so changing it
// changes the key that translations are found by.
const P kPower{QT_TRANSLATE_NOOP("FunctionTree", "动力(0~100)")};
// States no range. Where a limit has to be shown the row writes its own text, as
// set_double_motor_time in kMotion19 does with 0~60s.
const P kSeconds{QT_TRANSLATE_NOOP("FunctionTree", "运动秒数")};
// Names the four single ports. off_motor does not use it, because that call also takes MotorAll.
// The two motor encoder rows of kSensor share this constant, so an edit reaches beyond the motion
// tables.
const P kMotorPort{QT_TRANSLATE_NOOP("FunctionTree", "电机端口号(A/B/C/D)")};
// The motor 1 and motor 2 parameters are listed in the order port 1, power 1, port 2, power 2,
// with the time or angle last. In set_dual_motor_time(A,40,B,40,1) motor A gets 40, motor B gets
// 40, and the 1 is the seconds.
const P kMotor1Port{QT_TRANSLATE_NOOP("FunctionTree", "电机1端口号(A/B/C/D)")};
// Signed, unlike kPower: the rows for two motors have no mode or direction parameter beside it.
const P kMotor1Power{QT_TRANSLATE_NOOP("FunctionTree", "电机1动力(-100~100)")};
// The motor number is part of the text and not filled in at run time, so motor 1 and motor 2 need
// a constant each and a translation each.
const P kMotor2Port{QT_TRANSLATE_NOOP("FunctionTree", "电机2端口号(A/B/C/D)")};
// Keep the range equal to that of kMotor1Power; the calls treat both motors alike in their
// parameter lists, in kMotion as well as in kMotion19.
const P kMotor2Power{QT_TRANSLATE_NOOP("FunctionTree", "电机2动力(-100~100)")};
// The text gives the IDs as 1~18 while the servo examples write S1. kMotion and kMotion20 share
// it; kMotion19 has its own S1~S8 parameter and kMotion16 uses kSmartId, so a new range here does
// not reach those two.
const P kServoId{QT_TRANSLATE_NOOP("FunctionTree", "舵机ID号(1~18)")};
// Same range as kPower but worded for a servo, so it is a separate text for the translators. It
// stands second in the servo rows: in set_servo_rotation(S1,40) it is the 40.
const P kServoPower{QT_TRANSLATE_NOOP("FunctionTree", "转动动力(0~100)")};
// The range is symmetric, so the 0 in set_servo_angle(S1,40,0) is its middle. kMotion16 repeats
// the same limits for its smart servo in a parameter of its own.
const P kTargetAngle{QT_TRANSLATE_NOOP("FunctionTree", "目标角度(-150~150)")};

// Values in a row go by position: name, description, parameters, C example, Python example,
// presence. A row that needs a presence value must therefore fill the Python place with nullptr
// first, as omni_wheel_stop does before H::Type2; a row that ends at the C example leaves the rest
// to the defaults. The servo calls appear in two forms with the same parameters, set_servo_angle
// for Types4And14 and set_servo_angle_r3 for Type2, so a change to one usually concerns the other.
// An empty parameter list is written {} and not left out, since the example comes after it.
const std::vector<HelpRow> kMotion = {
    {"move", QT_TRANSLATE_NOOP("FunctionTree", "小车移动模块。"), {kMode, kPower}, "move(move_forward,40)"},
    {"move_time", QT_TRANSLATE_NOOP("FunctionTree", "移动小车n秒。"), {kMode, kPower, kSeconds}, "move_time(move_forward,40,1)"},
    {"stop_move", QT_TRANSLATE_NOOP("FunctionTree", "停止移动小车"), {}, "stop_move()"},
    {"set_motor", QT_TRANSLATE_NOOP("FunctionTree", "控制电机转动。"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口号(A/B/C/D)")}, {QT_TRANSLATE_NOOP("FunctionTree", "动力(-100~100)")}}, "set_motor(A,40)"},
    {"set_dual_motor_time", QT_TRANSLATE_NOOP("FunctionTree", "同时控制两个电机转动n秒。"), {kMotor1Port, kMotor1Power, kMotor2Port, kMotor2Power, kSeconds},
     "set_dual_motor_time(A,40,B,40,1)"},
    {"set_motor_time", QT_TRANSLATE_NOOP("FunctionTree", "控制电机转动n秒。"), {kMotorPort, {QT_TRANSLATE_NOOP("FunctionTree", "电机动力(-100~100)")}, kSeconds}, "set_motor_time(A,40,1)"},
    {"set_dual_motor_angle", QT_TRANSLATE_NOOP("FunctionTree", "同时控制两个电机转动n度。"),
     {kMotor1Port, kMotor1Power, kMotor2Port, kMotor2Power, {QT_TRANSLATE_NOOP("FunctionTree", "运动角度")}}, "set_dual_motor_angle(A,40,B,40,360)"},
    {"set_motor_angle", QT_TRANSLATE_NOOP("FunctionTree", "控制电机转动n度。"), {kMotorPort, {QT_TRANSLATE_NOOP("FunctionTree", "电机动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "运动角度")}},
     "set_motor_angle(A,40,360)"},
    {"reverse_motor", QT_TRANSLATE_NOOP("FunctionTree", "让电机反向转动。"), {kMotorPort}, "reverse_motor(A)"},
    {"off_motor", QT_TRANSLATE_NOOP("FunctionTree", "关闭电机。"), {{QT_TRANSLATE_NOOP("FunctionTree", "电机端口号(MotorAll/A/B/C/D)")}}, "off_motor(MotorAll)"},
    {"omni_wheel_ctrl", QT_TRANSLATE_NOOP("FunctionTree", "全向轮移动。"), {kPower, {QT_TRANSLATE_NOOP("FunctionTree", "角度"), "(0~360)"}}, "omni_wheel_ctrl(40,0)", nullptr, H::Type2},
    {"omni_wheel_turn", QT_TRANSLATE_NOOP("FunctionTree", "全向轮转弯。"), {{QT_TRANSLATE_NOOP("FunctionTree", "方向"), "(omni_turnleft/omni_turnright)"}, kPower},
     "omni_wheel_turn(omni_turnleft,40)", nullptr, H::Type2},
    {"omni_wheel_stop", QT_TRANSLATE_NOOP("FunctionTree", "停止全向轮移动。"), {}, "omni_wheel_stop()", nullptr, H::Type2},
    {"set_servo_angle", QT_TRANSLATE_NOOP("FunctionTree", "转动舵机到某角度。"), {kServoId, kServoPower, kTargetAngle}, "set_servo_angle(S1,40,0)", nullptr,
     H::Types4And14},
    {"set_servo_rotation", QT_TRANSLATE_NOOP("FunctionTree", "以动力n持续转动舵机。"), {kServoId, kServoPower}, "set_servo_rotation(S1,40)", nullptr,
     H::Types4And14},
    {"Servo_IDscan", QT_TRANSLATE_NOOP("FunctionTree", "读取舵机ID。"), {}, "Servo_IDscan()", nullptr, H::Types4And14},
    {"servo_id_change", QT_TRANSLATE_NOOP("FunctionTree", "修改舵机ID。"), {{QT_TRANSLATE_NOOP("FunctionTree", "原"), nullptr, QT_TRANSLATE_NOOP("FunctionTree", "舵机ID号(1~18)")}, {QT_TRANSLATE_NOOP("FunctionTree", "新"), nullptr, QT_TRANSLATE_NOOP("FunctionTree", "舵机ID号(1~18)")}},
     "servo_id_change(1,2)", nullptr, H::Types4And14},
    {"play_page", QT_TRANSLATE_NOOP("FunctionTree", "播放动作"), {{QT_TRANSLATE_NOOP("FunctionTree", "页号"), "(1~128)"}}, "play_page(1)", nullptr, H::Types4And14},
    {"quit_page", QT_TRANSLATE_NOOP("FunctionTree", "等待动作结束"), {}, "quit_page()", nullptr, H::Types4And14},
    {"stop_page", QT_TRANSLATE_NOOP("FunctionTree", "停止动作"), {}, "stop_page()", nullptr, H::Types4And14},
    {"set_servo_angle_r3", QT_TRANSLATE_NOOP("FunctionTree", "转动舵机到某角度。"), {kServoId, kServoPower, kTargetAngle}, "set_servo_angle_r3(S1,40,0)",
     nullptr, H::Type2},
    {"set_servo_rotation_r3", QT_TRANSLATE_NOOP("FunctionTree", "以动力n持续转动舵机。"), {kServoId, kServoPower}, "set_servo_rotation_r3(S1,40)", nullptr,
     H::Type2},
};

// The calls here end in _k7 and offer motor ports A and B only, so the port texts are written in
// place and not taken from kMotorPort, which lists A to D. set_dual_motor_k7(40,40) names no port
// at all: the first number is for motor A, the second for motor B. The external motor likewise
// takes just a power. Mode, power and seconds are the shared constants, in the same order as in
// kMotion.
const std::vector<HelpRow> kMotion7 = {
    {"move_k7", QT_TRANSLATE_NOOP("FunctionTree", "小车移动模块。"), {kMode, kPower}, "move_k7(move_forward,40)"},
    {"move_time_k7", QT_TRANSLATE_NOOP("FunctionTree", "移动小车n秒。"), {kMode, kPower, kSeconds}, "move_time_k7(move_forward,40,1)"},
    {"move_angle_k7", QT_TRANSLATE_NOOP("FunctionTree", "移动小车距离。"), {kMode, kPower, {QT_TRANSLATE_NOOP("FunctionTree", "轮子转动角度")}}, "move_angle_k7(move_forward,30,360)"},
    {"move_stop_k7", QT_TRANSLATE_NOOP("FunctionTree", "停止移动小车"), {}, "move_stop_k7()"},
    {"set_motor_k7", QT_TRANSLATE_NOOP("FunctionTree", "控制电机转动。"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口号(A/B)")}, {QT_TRANSLATE_NOOP("FunctionTree", "动力(-100~100)")}}, "set_motor_k7(A,40)"},
    {"set_dual_motor_k7", QT_TRANSLATE_NOOP("FunctionTree", "同时控制两个电机转动。"), {{QT_TRANSLATE_NOOP("FunctionTree", "电机A动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机B动力(-100~100)")}},
     "set_dual_motor_k7(40,40)"},
    {"off_motor_k7", QT_TRANSLATE_NOOP("FunctionTree", "关闭电机。"), {{QT_TRANSLATE_NOOP("FunctionTree", "电机端口号(A/B)")}}, "off_motor_k7(A)"},
    {"set_external_motor_k7", QT_TRANSLATE_NOOP("FunctionTree", "控制外接电机转动。"), {{QT_TRANSLATE_NOOP("FunctionTree", "动力(-100~100)")}}, "set_external_motor_k7(40)"},
    {"off_external_motor_k7", QT_TRANSLATE_NOOP("FunctionTree", "关闭外接电机。"), {}, "off_external_motor_k7()"},
};

// The first place, meant for text to translate, is null because "ID(1/2)" reads the same in each
// language; the second place holds text that is not marked for translation.
const P kMotorId16{nullptr, "ID(1/2)"};
// Label and choices are split: the label is marked for translation, the port names are not. A port
// can thus be added without touching the translations, unlike in kMotorPort, where both are one
// text.
const P kMotorPort16{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(M1/M2/M3/M4)"};
// Used by the smart servo rows and by set_servo. In set_servo(D1,40,90) the speed is the 40,
// between the port and the angle.
const P kSpeed16{QT_TRANSLATE_NOOP("FunctionTree", "速度"), "(-100~100)"};
// Separate from kServoId, which ends at 18. set_smart_servo_id writes the same limits again for
// the new ID, so a change of range has to be made in both places.
const P kSmartId{nullptr, "ID(1~30)"};

// The two motor rows take the same three values: set_dc_motor(1,M1,30) is ID 1, port M1, power 30.
// set_servo and set_servo_fast differ by the speed, so set_servo(D1,40,90) becomes
// set_servo_fast(D1,90). Number ranges and port names stand in the untranslated second place,
// while choices made of words, such as those of the electromagnet state, stay inside the marked
// label because they need translating too.
const std::vector<HelpRow> kMotion16 = {
    {"set_encoder_motor", QT_TRANSLATE_NOOP("FunctionTree", "设置编码电机动力。"), {kMotorId16, kMotorPort16, {QT_TRANSLATE_NOOP("FunctionTree", "动力"), "(-100~100)"}},
     "set_encoder_motor(1,M1,30)"},
    {"set_dc_motor", QT_TRANSLATE_NOOP("FunctionTree", "设置直流电机动力。"), {kMotorId16, kMotorPort16, {QT_TRANSLATE_NOOP("FunctionTree", "动力"), "(-100~100)"}}, "set_dc_motor(1,M1,30)"},
    {"set_smart_servo_angle", QT_TRANSLATE_NOOP("FunctionTree", "设置智能舵机角度"), {kSmartId, kSpeed16, {QT_TRANSLATE_NOOP("FunctionTree", "角度"), "(-150~150)"}},
     "set_smart_servo_angle(1,40,0)"},
    {"set_smart_servo", QT_TRANSLATE_NOOP("FunctionTree", "设置智能舵机速度"), {kSmartId, kSpeed16}, "set_smart_servo(1,40)"},
    {"set_smart_servo_id", QT_TRANSLATE_NOOP("FunctionTree", "设置智能舵机ID"), {kSmartId, {QT_TRANSLATE_NOOP("FunctionTree", "新ID"), "(1~30)"}}, "set_smart_servo_id(1,1)"},
    {"set_servo", QT_TRANSLATE_NOOP("FunctionTree", "设置舵机"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(D1~D6)"}, kSpeed16, {QT_TRANSLATE_NOOP("FunctionTree", "角度"), "(0~180)"}}, "set_servo(D1,40,90)"},
    {"set_servo_fast", QT_TRANSLATE_NOOP("FunctionTree", "快速设置舵机"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(D1~D6)"}, {QT_TRANSLATE_NOOP("FunctionTree", "角度"), "(0~180)"}}, "set_servo_fast(D1,90)"},
    {"set_electromagnet", QT_TRANSLATE_NOOP("FunctionTree", "设置电磁铁"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(1/2/3/4/5/6)"}, {QT_TRANSLATE_NOOP("FunctionTree", "状态(吸附/断开)")}}, "set_electromagnet(1,1)"},
    {"set_digital_output", QT_TRANSLATE_NOOP("FunctionTree", "设置数字输出"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(D5~D12)"}, {QT_TRANSLATE_NOOP("FunctionTree", "状态(开/关)")}}, "set_digital_output(D5,1)"},
};

// Offers the same ports as kMotorPort under a shorter label. The set_motor row of kMotion writes
// this very text in place, and since text and context are equal, both are found under one
// translation.
const P kPortAD{QT_TRANSLATE_NOOP("FunctionTree", "端口号(A/B/C/D)")};
// The limit 0~30 is repeated in the two parameters of move_double_cycles, which also carry the
// motor number, so a new limit means editing three texts. In move_cycles(move_forward,40,1) the
// last value asks for one turn.
const P kCycles{QT_TRANSLATE_NOOP("FunctionTree", "转动圈数(0~30)")};

// The move, move_time and stop_move rows read the same as in kMotion but are separate copies, so a
// correction has to be made in both tables. The power range follows the other parameters:
// set_motor(A,40) uses -100~100, while set_motor_direction(A,40,Motor_CW) uses kPower from 0,
// because its third value gives the direction. The servo rows list S1~S8 themselves in place of
// kServoId.
const std::vector<HelpRow> kMotion19 = {
    {"move", QT_TRANSLATE_NOOP("FunctionTree", "小车移动模块。"), {kMode, kPower}, "move(move_forward,40)"},
    {"move_time", QT_TRANSLATE_NOOP("FunctionTree", "移动小车n秒。"), {kMode, kPower, kSeconds}, "move_time(move_forward,40,1)"},
    {"move_cycles", QT_TRANSLATE_NOOP("FunctionTree", "移动小车n圈。"), {kMode, kPower, kCycles}, "move_cycles(move_forward,40,1)"},
    {"move_double_cycles", QT_TRANSLATE_NOOP("FunctionTree", "移动小车1电机n圈,2电机m圈。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "电机1转动圈数(0~30)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机2转动圈数(0~30)")}, {QT_TRANSLATE_NOOP("FunctionTree", "动力(-100~100)")}}, "move_double_cycles(A,B,40)"},
    {"stop_move", QT_TRANSLATE_NOOP("FunctionTree", "停止移动小车"), {}, "stop_move()"},
    {"set_motor", QT_TRANSLATE_NOOP("FunctionTree", "控制电机转动。"), {kPortAD, {QT_TRANSLATE_NOOP("FunctionTree", "动力(-100~100)")}}, "set_motor(A,40)"},
    {"set_motor_direction", QT_TRANSLATE_NOOP("FunctionTree", "设置电机转动方向。"), {kPortAD, kPower, {QT_TRANSLATE_NOOP("FunctionTree", "方向(顺序时针/逆序时针)")}},
     "set_motor_direction(A,40,Motor_CW)"},
    {"set_motor_cycles", QT_TRANSLATE_NOOP("FunctionTree", "设置电机圈数。"), {kPortAD, {QT_TRANSLATE_NOOP("FunctionTree", "动力(-100~100)")}, kCycles}, "set_motor_cycles(A,40,1)"},
    {"set_double_motor", QT_TRANSLATE_NOOP("FunctionTree", "同时控制两个电机转动。"), {kMotor1Port, kMotor1Power, kMotor2Port, kMotor2Power},
     "set_double_motor(A,40,B,40)"},
    {"set_double_motor_time", QT_TRANSLATE_NOOP("FunctionTree", "同时控制两个电机转动n秒。"),
     {kMotor1Port, kMotor1Power, kMotor2Port, kMotor2Power, {QT_TRANSLATE_NOOP("FunctionTree", "运动秒数(0~60s)")}}, "set_double_motor_time(A,40,B,40,1)"},
    {"off_motor", QT_TRANSLATE_NOOP("FunctionTree", "关闭电机。"), {{QT_TRANSLATE_NOOP("FunctionTree", "电机端口号(MotorAll/A/B/C/D)")}}, "off_motor(MotorAll)"},
    {"set_servo_angle", QT_TRANSLATE_NOOP("FunctionTree", "转动舵机到某角度。"), {{QT_TRANSLATE_NOOP("FunctionTree", "舵机ID号"), "(S1~S8)"}, kServoPower, kTargetAngle},
     "set_servo_angle(S1,40,0)"},
    {"set_servo_rotation", QT_TRANSLATE_NOOP("FunctionTree", "以动力n持续转动舵机。"), {{QT_TRANSLATE_NOOP("FunctionTree", "舵机ID号"), "(S1~S8)"}, kServoPower}, "set_servo_rotation(S1,40)"},
    {"restore_torque", QT_TRANSLATE_NOOP("FunctionTree", "恢复舵机力矩。"), {}, "restore_torque()"},
};

// These five rows match rows of kMotion in name, text, parameters and example. There they are
// tagged Types4And14; here they carry no presence value. Keep the two sets in step when a text
// changes.
const std::vector<HelpRow> kMotion20 = {
    {"set_servo_angle", QT_TRANSLATE_NOOP("FunctionTree", "转动舵机到某角度。"), {kServoId, kServoPower, kTargetAngle}, "set_servo_angle(S1,40,0)"},
    {"set_servo_rotation", QT_TRANSLATE_NOOP("FunctionTree", "以动力n持续转动舵机。"), {kServoId, kServoPower}, "set_servo_rotation(S1,40)"},
    {"play_page", QT_TRANSLATE_NOOP("FunctionTree", "播放动作"), {{QT_TRANSLATE_NOOP("FunctionTree", "页号"), "(1~128)"}}, "play_page(1)"},
    {"quit_page", QT_TRANSLATE_NOOP("FunctionTree", "等待动作结束"), {}, "quit_page()"},
    {"stop_page", QT_TRANSLATE_NOOP("FunctionTree", "停止动作"), {}, "stop_page()"},
};

// --- Sound and light --------------------------------------------------------------------------

const P kSensorPortW{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "@W"};
// Has the label of kSensorPortW but the marker "@N" in place of a written range. Rows for several
// controller types that use it carry two examples, such as off_LED(P2) and off_LED(P1), while the
// Type2 rows show P1 alone. Rows with kSensorPortW manage with one example, on P1. A row moved
// from one constant to the other may therefore need its examples changed as well.
const P kSensorPortN{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "@N"};
// Names no choices; the reader learns a value from the example, as in set_magnet(P1,switch_on).
const P kStatus{QT_TRANSLATE_NOOP("FunctionTree", "状态")};
// The emotion calls take one port for each eye, left first. In
// display_emotion(P2,P3,LED_emoji_eye) the left eye is on P2 and the right on P3; the second
// example shifts both down to P1 and P2.
const P kLeftEyeN{QT_TRANSLATE_NOOP("FunctionTree", "左眼端口"), "@N"};
// Carries the same "@N" marker as the left eye. Parameters are listed in call order, so it has to
// stay directly behind kLeftEyeN.
const P kRightEyeN{QT_TRANSLATE_NOOP("FunctionTree", "右眼端口"), "@N"};
// The colour letters need no translation, so the first place is null. No range is given here;
// kSoundLight16 uses kR255 and its siblings, which spell out 0~255.
const P kPlainR{nullptr, "R"};
// Shared, like the other two letters, by the set_RGB rows of three tables: kSoundLight,
// kSoundLight19 and kSoundLight20.
const P kPlainG{nullptr, "G"};
// Last of the three in the call: set_RGB(P2,255,255,255) is the port, then red, green and blue.
const P kPlainB{nullptr, "B"};
// Writes P2~P11 out and needs no marker, because the three rows that use it are all tagged
// Types4And14. For the same reason they get by with one example, on P2.
const P kTubePort{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口(P2~P11)")};

// Rows may go on after the presence value with a second C example and a second Python example.
// off_LED gives off_LED(P2) and then off_LED(P1); display_custom fills all four places because its
// Python form differs. To reach the second example the row must write nullptr and H::All, even if
// those alone would add nothing. The last parameter of show has "3~n" in its fourth place: it
// stands for the third argument and those after it, and being optional it does not appear in
// show(1,"").
const std::vector<HelpRow> kSoundLight = {
    {"show", QT_TRANSLATE_NOOP("FunctionTree", "显示字符串到第n行。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "显示的目标行号(1~8)")}, {QT_TRANSLATE_NOOP("FunctionTree", "字符串显示格式字符")}, {QT_TRANSLATE_NOOP("FunctionTree", "显示的内容(可选参数)"), nullptr, nullptr, "3~n"}},
     "show(1,\"\")", nullptr, H::Types4And14},
    {"set_light", QT_TRANSLATE_NOOP("FunctionTree", "设置指示灯(开/关)。"), {{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "(P1~P12)"}, kStatus}, "set_light(P1,switch_on)", nullptr,
     H::Types4And14},
    {"set_magnet", QT_TRANSLATE_NOOP("FunctionTree", "设置电磁铁。"), {kSensorPortW, kStatus}, "set_magnet(P1,switch_on)"},
    {"play_sound", QT_TRANSLATE_NOOP("FunctionTree", "播放声音。"), {{QT_TRANSLATE_NOOP("FunctionTree", "声音ID")}}, "play_sound(sound_hi)"},
    {"display_emotion", QT_TRANSLATE_NOOP("FunctionTree", "在情感屏上显示表情。"), {kLeftEyeN, kRightEyeN, {QT_TRANSLATE_NOOP("FunctionTree", "表情ID")}}, "display_emotion(P2,P3,LED_emoji_eye)",
     nullptr, H::All, "display_emotion(P1,P2,LED_emoji_eye)"},
    {"off_emotion", QT_TRANSLATE_NOOP("FunctionTree", "关闭表情。"), {kLeftEyeN, kRightEyeN}, "off_emotion(P2,P3)", nullptr, H::All, "off_emotion(P1,P2)"},
    {"display_symbol", QT_TRANSLATE_NOOP("FunctionTree", "在情感屏上显示一个符号。"), {kSensorPortN, {QT_TRANSLATE_NOOP("FunctionTree", "符号ID")}}, "display_symbol(P2,LED_symbol_question_mark)",
     nullptr, H::All, "display_symbol(P1,LED_symbol_question_mark)"},
    {"display_custom", QT_TRANSLATE_NOOP("FunctionTree", "自定义情感屏显示。"), {kSensorPortN, {QT_TRANSLATE_NOOP("FunctionTree", "情感屏显示信息")}}, kLedC4, kLedPy4, H::All, kLedC, kLedPy},
    {"off_LED", QT_TRANSLATE_NOOP("FunctionTree", "关闭情感屏显示。"), {kSensorPortN}, "off_LED(P2)", nullptr, H::All, "off_LED(P1)"},
    {"display_digital_tube", QT_TRANSLATE_NOOP("FunctionTree", "在数码管上显示数据。"), {kTubePort, {QT_TRANSLATE_NOOP("FunctionTree", "显示数据(0~9999)")}}, "display_digital_tube(P2,0)",
     nullptr, H::Types4And14},
    {"display_digital_tube_score", QT_TRANSLATE_NOOP("FunctionTree", "以比分模式在数码管上显示数据。"), {kTubePort, {QT_TRANSLATE_NOOP("FunctionTree", "比分1(0~99)")}, {QT_TRANSLATE_NOOP("FunctionTree", "比分2(0~99)")}},
     "display_digital_tube_score(P2,0,0)", nullptr, H::Types4And14},
    {"off_digital_tube", QT_TRANSLATE_NOOP("FunctionTree", "关闭数码管。"), {kTubePort}, "off_digital_tube(P2)", nullptr, H::Types4And14},
    {"read_number", QT_TRANSLATE_NOOP("FunctionTree", "以语音形式读出数据。"), {{QT_TRANSLATE_NOOP("FunctionTree", "待读数据")}}, "read_number(1)", nullptr, H::NotTypes4And14},
    {"set_RGB", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯RGB颜色。"), {kSensorPortN, kPlainR, kPlainG, kPlainB}, "set_RGB(P2,255,255,255)", nullptr, H::All,
     "set_RGB(P1,255,255,255)"},
    {"set_RGB_color", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯颜色。"), {kSensorPortN, {QT_TRANSLATE_NOOP("FunctionTree", "颜色ID")}}, "set_RGB_color(P2,color_white)", nullptr, H::All,
     "set_RGB_color(P1,color_white)"},
    {"off_RGB_color", QT_TRANSLATE_NOOP("FunctionTree", "关闭LED灯。"), {kSensorPortN}, "off_RGB_color(P2)", nullptr, H::All, "off_RGB_color(P1)"},
    {"recorder", QT_TRANSLATE_NOOP("FunctionTree", "录音。"), {{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口(P1~P12)")}}, "recorder(P1)", nullptr, H::Types4And14},
    {"play_record", QT_TRANSLATE_NOOP("FunctionTree", "播放录音"), {}, "play_record()", nullptr, H::Types4And14},
    {"display_digital_tube_r3", QT_TRANSLATE_NOOP("FunctionTree", "在数码管上显示数据"), {kSensorPortN, {QT_TRANSLATE_NOOP("FunctionTree", "待显示数据")}}, "display_digital_tube_r3(P1,0)",
     nullptr, H::Type2},
    {"clear_digital_tube_r3", QT_TRANSLATE_NOOP("FunctionTree", "关闭数码管"), {kSensorPortN}, "clear_digital_tube_r3(P1)", nullptr, H::Type2},
    {"display_screen", QT_TRANSLATE_NOOP("FunctionTree", "在屏幕上显示数据"), {{QT_TRANSLATE_NOOP("FunctionTree", "待显示数据")}}, "display_screen(0)", nullptr, H::Type2},
    {"clear_screen", QT_TRANSLATE_NOOP("FunctionTree", "关闭屏幕"), {}, "clear_screen()", nullptr, H::Type2},
};

// None of these rows has a port parameter; the value to set is the whole argument list. The
// ultrasonic light spells out switch_on/switch_off in its label, where kStatus would name no
// choices. The sound and number rows repeat the wording of kSoundLight under names ending in _k7.
const std::vector<HelpRow> kSoundLight7 = {
    {"set_control_light_k7", QT_TRANSLATE_NOOP("FunctionTree", "设置主控灯光。"), {{QT_TRANSLATE_NOOP("FunctionTree", "灯光颜色ID")}}, "set_control_light_k7(color_white)"},
    {"play_sound_k7", QT_TRANSLATE_NOOP("FunctionTree", "播放声音。"), {{QT_TRANSLATE_NOOP("FunctionTree", "声音ID")}}, "play_sound_k7(sound_hi)"},
    {"set_ultrasonic_light_k7", QT_TRANSLATE_NOOP("FunctionTree", "设置超声传感器灯光。"), {{QT_TRANSLATE_NOOP("FunctionTree", "状态(switch_on/switch_off)")}},
     "set_ultrasonic_light_k7(switch_on)"},
    {"read_number_k7", QT_TRANSLATE_NOOP("FunctionTree", "以语音形式读出数据。"), {{QT_TRANSLATE_NOOP("FunctionTree", "待读数据")}}, "read_number_k7(1)"},
};

// Ports are bare digits in this table, so an example such as set_digital_tube(1,0) has to be read
// by position: port 1, value 0.
const P kPort16{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(1/2/3/4)"};
// Comes second in set_emotion, after the emotion ID: set_emotion(1,1,2) is emotion 1, left eye on
// port 1, right eye on port 2. display_emotion in kSoundLight has the ports first, so the lists
// cannot be copied across.
const P kLeftEye16{QT_TRANSLATE_NOOP("FunctionTree", "左眼端口"), "(1/2/3/4)"};
// In off_emotion there is no ID in front, so off_emotion(1,2) is left port 1 and right port 2.
const P kRightEye16{QT_TRANSLATE_NOOP("FunctionTree", "右眼端口"), "(1/2/3/4)"};
// Null label as in kPlainR, but with the limits written out. Letter and range form one
// untranslated text.
const P kR255{nullptr, "R(0~255)"};
// Listed between red and blue in the LED rows of kSoundLight16; the order is that of the call.
const P kG255{nullptr, "G(0~255)"};
// Closes the colour group. In set_led_light_rgb(1,255,255,255) the 1 is the port and each colour
// is at the top of its range.
const P kB255{nullptr, "B(0~255)"};

// The place of the port varies. The symbol rows have it last, so set_symbol(1,1) is symbol and
// then port, while the tube and LED rows have it first. set_symbol_cust lists a single parameter
// for the display data although the call takes eight separate values, with the port as the ninth
// argument. Check the parameter order against the example when adding a row, since digits alone do
// not show a mix-up.
const std::vector<HelpRow> kSoundLight16 = {
    {"set_emotion", QT_TRANSLATE_NOOP("FunctionTree", "设置情感屏显示表情"), {{QT_TRANSLATE_NOOP("FunctionTree", "表情ID")}, kLeftEye16, kRightEye16}, "set_emotion(1,1,2)"},
    {"off_emotion", QT_TRANSLATE_NOOP("FunctionTree", "关闭情感屏表情"), {kLeftEye16, kRightEye16}, "off_emotion(1,2)"},
    {"set_symbol", QT_TRANSLATE_NOOP("FunctionTree", "设置情感屏 符号"), {{QT_TRANSLATE_NOOP("FunctionTree", "符号ID")}, kPort16}, "set_symbol(1,1)"},
    {"set_symbol_cust", QT_TRANSLATE_NOOP("FunctionTree", "自定义情感屏显示。"), {{QT_TRANSLATE_NOOP("FunctionTree", "情感屏显示信息")}, kPort16},
     "set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)", "set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)"},
    {"off_led_matrix", QT_TRANSLATE_NOOP("FunctionTree", "关闭情感屏显示。"), {kPort16}, "off_led_matrix(1)"},
    {"set_digital_tube", QT_TRANSLATE_NOOP("FunctionTree", "设置数码管"), {kPort16, {QT_TRANSLATE_NOOP("FunctionTree", "显示值")}}, "set_digital_tube(1,0)"},
    {"clear_digital_tube", QT_TRANSLATE_NOOP("FunctionTree", "清空数码管"), {kPort16}, "clear_digital_tube(4)"},
    {"set_led_light_rgb", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯RBG颜色"), {kPort16, kR255, kG255, kB255}, "set_led_light_rgb(1,255,255,255)"},
    {"set_led_light_color", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯颜色"), {kPort16, {QT_TRANSLATE_NOOP("FunctionTree", "颜色"), "(1~8)"}}, "set_led_light_color(1,1)"},
    {"off_led_light", QT_TRANSLATE_NOOP("FunctionTree", "关闭LED灯"), {kPort16}, "off_led_light(1)"},
    {"set_rgb_led_module", QT_TRANSLATE_NOOP("FunctionTree", "设置集成LED"), {{QT_TRANSLATE_NOOP("FunctionTree", "灯珠编号"), "(0/1/2/3/4)"}, kR255, kG255, kB255},
     "set_rgb_led_module(1,0,255,255,255)"},
    {"set_rgb_led_strip", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯带"), {{QT_TRANSLATE_NOOP("FunctionTree", "灯珠编号"), "(0~60)"}, kR255, kG255, kB255},
     "set_rgb_led_strip(1,1,255,255,255)"},
    {"beep_play", QT_TRANSLATE_NOOP("FunctionTree", "设置蜂鸣器"), {{QT_TRANSLATE_NOOP("FunctionTree", "音高")}, {QT_TRANSLATE_NOOP("FunctionTree", "音长")}}, "beep_play(C5,3)"},
};

// Ports are letters here. The sensor table of the same suffix does not use this constant but
// kPortE and kPortD, whose label is shorter and whose lists differ in length.
const P kPort19{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "(A/B/C/D)"};

// display_custom brings its own pair of examples, because kLedC and kLedPy name port P1 and the
// ports here are A to D. display_text takes no line number, unlike show in kSoundLight, so its
// optional values begin one argument earlier: "2~n" here against "3~n" there. The buzzer row takes
// pitch and then length, as in buzzer_note(C5,1).
const std::vector<HelpRow> kSoundLight19 = {
    {"buzzer_note", QT_TRANSLATE_NOOP("FunctionTree", "设置音符。"), {{QT_TRANSLATE_NOOP("FunctionTree", "音高")}, {QT_TRANSLATE_NOOP("FunctionTree", "音长")}}, "buzzer_note(C5,1)"},
    {"display_symbol", QT_TRANSLATE_NOOP("FunctionTree", "在情感屏上显示一个符号。"), {kPort19, {QT_TRANSLATE_NOOP("FunctionTree", "符号ID")}}, "display_symbol(A,LED_symbol_question_mark)"},
    {"display_custom", QT_TRANSLATE_NOOP("FunctionTree", "自定义情感屏显示。"), {kPort19, {QT_TRANSLATE_NOOP("FunctionTree", "情感屏显示信息")}},
     "display_custom(A,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})", "display_custom(A,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))"},
    {"off_LED", QT_TRANSLATE_NOOP("FunctionTree", "关闭情感屏显示。"), {kPort19}, "off_LED(A)"},
    {"set_RGB", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯RGB颜色。"), {kPort19, kPlainR, kPlainG, kPlainB}, "set_RGB(A,255,255,255)"},
    {"set_RGB_color", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯颜色。"), {kPort19, {QT_TRANSLATE_NOOP("FunctionTree", "颜色ID")}}, "set_RGB_color(A,color_white)"},
    {"off_RGB_color", QT_TRANSLATE_NOOP("FunctionTree", "关闭LED灯。"), {kPort19}, "off_RGB_color(A)"},
    {"display_text", QT_TRANSLATE_NOOP("FunctionTree", "显示字符串。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "字符串显示格式字符")}, {QT_TRANSLATE_NOOP("FunctionTree", "显示的内容(可选参数)"), nullptr, nullptr, "2~n"}}, "display_text(\"\")"},
};

// Equal in content to kP4, which serves kSensor20 further down. The two eye parameters in
// kSoundLight20 repeat the range once more, so a change to the ports touches all of these.
const P kPort20{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "(P1~P4)"};

// Where a row here has a namesake with two examples in kSoundLight, its example is the second one,
// on P1: off_LED(P1), set_RGB(P1,255,255,255). Since the port range is written out and no presence
// value is given, one example is enough. kLedC and kLedPy stand in the first example pair for that
// reason.
const std::vector<HelpRow> kSoundLight20 = {
    {"play_sound", QT_TRANSLATE_NOOP("FunctionTree", "播放声音。"), {{QT_TRANSLATE_NOOP("FunctionTree", "声音ID")}}, "play_sound(sound_hi)"},
    {"display_emotion", QT_TRANSLATE_NOOP("FunctionTree", "在情感屏上显示表情。"), {{QT_TRANSLATE_NOOP("FunctionTree", "左眼端口"), "(P1~P4)"}, {QT_TRANSLATE_NOOP("FunctionTree", "右眼端口"), "(P1~P4)"}, {QT_TRANSLATE_NOOP("FunctionTree", "表情ID")}},
     "display_emotion(P1,P2,LED_emoji_eye)"},
    {"off_emotion", QT_TRANSLATE_NOOP("FunctionTree", "关闭表情。"), {{QT_TRANSLATE_NOOP("FunctionTree", "左眼端口"), "(P1~P4)"}, {QT_TRANSLATE_NOOP("FunctionTree", "右眼端口"), "(P1~P4)"}}, "off_emotion(P1,P2)"},
    {"display_symbol", QT_TRANSLATE_NOOP("FunctionTree", "在情感屏上显示一个符号。"), {kPort20, {QT_TRANSLATE_NOOP("FunctionTree", "符号ID")}}, "display_symbol(P1,LED_symbol_question_mark)"},
    {"display_custom", QT_TRANSLATE_NOOP("FunctionTree", "自定义情感屏显示。"), {kPort20, {QT_TRANSLATE_NOOP("FunctionTree", "情感屏显示信息")}}, kLedC, kLedPy},
    {"off_LED", QT_TRANSLATE_NOOP("FunctionTree", "关闭情感屏显示。"), {kPort20}, "off_LED(P1)"},
    {"read_number", QT_TRANSLATE_NOOP("FunctionTree", "以语音形式读出数据。"), {{QT_TRANSLATE_NOOP("FunctionTree", "待读数据")}}, "read_number(1)"},
    {"set_RGB", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯RGB颜色。"), {kPort20, kPlainR, kPlainG, kPlainB}, "set_RGB(P1,255,255,255)"},
    {"set_RGB_color", QT_TRANSLATE_NOOP("FunctionTree", "设置LED灯颜色。"), {kPort20, {QT_TRANSLATE_NOOP("FunctionTree", "颜色ID")}}, "set_RGB_color(P1,color_white)"},
    {"off_RGB_color", QT_TRANSLATE_NOOP("FunctionTree", "关闭LED灯。"), {kPort20}, "off_RGB_color(P1)"},
};

// --- Sensors -------------------------------------------------------------------------------------

const P kLine{QT_TRANSLATE_NOOP("FunctionTree", "(黑线/白线)")};
// Used where a reading is picked by channel and not by port:
// integrated_grayscale_detected(1,black_line) asks channel 1. The range is inside the translated
// text, while kChannel19 keeps the same five channels outside it.
const P kChannel{QT_TRANSLATE_NOOP("FunctionTree", "通道(1~5)")};

// The port constant goes with the examples: kSensorPortW rows have one, kSensorPortN rows have
// two, as get_humidity shows with P2 and then P1. The colour rows are limited to Types2And4And14
// and still need both examples. The grayscale calls come in pairs, one that tests for a line and
// takes kLine as well, and one that returns the value and takes just the port or channel. The
// timer rows and the remote control row have no parameters, so their examples end in empty
// brackets.
const std::vector<HelpRow> kSensor = {
    {"touch_switch_pressed", QT_TRANSLATE_NOOP("FunctionTree", "获取触碰开关是否按下。"), {kSensorPortW}, "touch_switch_pressed(P1)"},
    {"obstacle_infrared_detected", QT_TRANSLATE_NOOP("FunctionTree", "判断红外是否检测到障碍物。"), {kSensorPortW}, "obstacle_infrared_detected(P1)"},
    {"get_infrared_distance", QT_TRANSLATE_NOOP("FunctionTree", "获取红外探测到的距离。"), {kSensorPortW}, "get_infrared_distance(P1)"},
    {"single_grayscale_detected", QT_TRANSLATE_NOOP("FunctionTree", "判断单灰度传感器是否检测到线段(黑线/白线)。"), {kSensorPortW, kLine},
     "single_grayscale_detected(P1,black_line)"},
    {"get_single_grayscale", QT_TRANSLATE_NOOP("FunctionTree", "获取单灰度数值。"), {kSensorPortW}, "get_single_grayscale(P1)"},
    {"integrated_grayscale_detected", QT_TRANSLATE_NOOP("FunctionTree", "判断集成灰度是否检测到线段(黑线/白线)。"), {kChannel, kLine},
     "integrated_grayscale_detected(1,black_line)"},
    {"get_integrated_grayscale", QT_TRANSLATE_NOOP("FunctionTree", "获取集成灰度数值。"), {kChannel}, "get_integrated_grayscale(1)"},
    {"get_ultrasonic_distance", QT_TRANSLATE_NOOP("FunctionTree", "获取超声探测到的距离(单位cm)。"), {kSensorPortN}, "get_ultrasonic_distance(P2)", nullptr,
     H::All, "get_ultrasonic_distance(P1)"},
    {"get_ambient_light", QT_TRANSLATE_NOOP("FunctionTree", "获取环境光数值。"), {kSensorPortW}, "get_ambient_light(P1)"},
    {"get_temperature", QT_TRANSLATE_NOOP("FunctionTree", "获取温度值。"), {kSensorPortN}, "get_temperature(P2)", nullptr, H::All, "get_temperature(P1)"},
    {"get_humidity", QT_TRANSLATE_NOOP("FunctionTree", "获取湿度值。"), {kSensorPortN}, "get_humidity(P2)", nullptr, H::All, "get_humidity(P1)"},
    {"get_flame", QT_TRANSLATE_NOOP("FunctionTree", "获取火焰传感器值。"), {kSensorPortW}, "get_flame(P1)"},
    {"get_sound_volume", QT_TRANSLATE_NOOP("FunctionTree", "获取音量。"), {kSensorPortW}, "get_sound_volume(P1)"},
    {"magnetic_detected", QT_TRANSLATE_NOOP("FunctionTree", "检测是否有磁场。"), {kSensorPortW}, "magnetic_detected(P1)"},
    {"button_pressed", QT_TRANSLATE_NOOP("FunctionTree", "检测是否按下按键。"), {{QT_TRANSLATE_NOOP("FunctionTree", "按键ID")}}, "button_state(key_enter)", nullptr, H::Types4And14},
    {"motor_encoder", QT_TRANSLATE_NOOP("FunctionTree", "获取电机编码器值"), {kMotorPort}, "motor_encoder(A)"},
    {"reset_motor_encoder", QT_TRANSLATE_NOOP("FunctionTree", "重置电机编码器"), {kMotorPort}, "reset_motor_encoder(A)"},
    {"timer", QT_TRANSLATE_NOOP("FunctionTree", "获取定时器值"), {}, "timer()"},
    {"reset_timer", QT_TRANSLATE_NOOP("FunctionTree", "重置定时器"), {}, "reset_timer()"},
    {"get_bt_remote_control", QT_TRANSLATE_NOOP("FunctionTree", "获取遥控器按键。"), {}, "get_bt_remote_control()", nullptr, H::Types2And4And14},
    {"color_value", QT_TRANSLATE_NOOP("FunctionTree", "获取颜色传感器值。"), {kSensorPortN}, "color_value(P2)", nullptr, H::Types2And4And14, "color_value(P1)"},
    {"color_detected", QT_TRANSLATE_NOOP("FunctionTree", "检测是否识别到指定颜色。"), {kSensorPortN, {QT_TRANSLATE_NOOP("FunctionTree", "颜色值")}}, "color_detected(P2,0)", nullptr,
     H::Types2And4And14, "color_detected(P1,0)"},
};

// Neither call takes a port, so both parameter lists are empty. One returns the distance, the
// other answers whether there is an obstacle.
const std::vector<HelpRow> kSensor7 = {
    {"get_ultrasonic_distance_k7", QT_TRANSLATE_NOOP("FunctionTree", "获取超声探测到的距离(单位cm)。"), {}, "get_ultrasonic_distance_k7()"},
    {"obstacle_ultrasonic_detected_k7", QT_TRANSLATE_NOOP("FunctionTree", "超声是否探测到障碍物。"), {}, "obstacle_ultrasonic_detected_k7()"},
};

// Five ports, for the rows of kSensor19 that also accept E. It differs from kPortD in that one
// letter, which is easy to miss when copying a row.
const P kPortE{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(A/B/C/D/E)"};
// Four ports, without E. In kSensor19 it serves the two ultrasonic rows and get_analog_input.
const P kPortD{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(A/B/C/D)"};
// The channels are listed one by one outside the translated label. They are digits although the
// ports of the same table are letters, as in integrated_grayscale_detected(1,black_line).
const P kChannel19{QT_TRANSLATE_NOOP("FunctionTree", "通道"), "(1/2/3/4/5)"};

// The examples use port A, which is valid for kPortE and kPortD alike, so an example does not
// reveal which of the two a row needs. Many names also occur in kSensor, but the port lists
// differ, so the rows are written out again. get_analog_input stands here among the sensors,
// whereas the row for P1 to P12 is in kAdvanced.
const std::vector<HelpRow> kSensor19 = {
    {"touch_switch_pressed", QT_TRANSLATE_NOOP("FunctionTree", "获取触碰开关是否按下。"), {kPortE}, "touch_switch_pressed(A)"},
    {"obstacle_infrared_detected", QT_TRANSLATE_NOOP("FunctionTree", "判断红外是否检测到障碍物。"), {kPortE}, "obstacle_infrared_detected(A)"},
    {"get_infrared_distance", QT_TRANSLATE_NOOP("FunctionTree", "获取红外探测到的距离。"), {kPortE}, "get_infrared_distance(A)"},
    {"integrated_grayscale_detected", QT_TRANSLATE_NOOP("FunctionTree", "判断集成灰度传感器是否检测到线段(黑线/白线)。"), {kChannel19, kLine},
     "integrated_grayscale_detected(1,black_line)"},
    {"get_integrated_grayscale", QT_TRANSLATE_NOOP("FunctionTree", "获取集成灰度数值。"), {kChannel19}, "get_integrated_grayscale(1)"},
    {"single_grayscale_detected", QT_TRANSLATE_NOOP("FunctionTree", "判断单灰度传感器是否检测到线段(黑线/白线)。"), {kPortE, kLine},
     "single_grayscale_detected(A,black_line)"},
    {"get_single_grayscale", QT_TRANSLATE_NOOP("FunctionTree", "获取单灰度数值。"), {kPortE}, "get_single_grayscale(A)"},
    {"get_ultrasonic_distance", QT_TRANSLATE_NOOP("FunctionTree", "获取超声探测到的距离(单位cm)。"), {kPortD}, "get_ultrasonic_distance(A)"},
    {"obstacle_ultrasonic_detected", QT_TRANSLATE_NOOP("FunctionTree", "超声探测到障碍物。"), {kPortD}, "obstacle_ultrasonic_detected(A)"},
    {"get_ambient_light", QT_TRANSLATE_NOOP("FunctionTree", "获取环境光数值。"), {kPortE}, "get_ambient_light(A)"},
    {"get_flame", QT_TRANSLATE_NOOP("FunctionTree", "获取火焰传感器值。"), {kPortE}, "get_flame(A)"},
    {"magnetic_detected", QT_TRANSLATE_NOOP("FunctionTree", "检测是否有磁场。"), {kPortE}, "magnetic_detected(A)"},
    {"get_sound_volume", QT_TRANSLATE_NOOP("FunctionTree", "获取音量。"), {kPortE}, "get_sound_volume(A)"},
    {"get_analog_input", QT_TRANSLATE_NOOP("FunctionTree", "获取模拟值输入"), {kPortD}, "get_analog_input(A)"},
    {"timer", QT_TRANSLATE_NOOP("FunctionTree", "获取定时器值"), {}, "timer()"},
    {"reset_timer", QT_TRANSLATE_NOOP("FunctionTree", "重置定时器"), {}, "reset_timer()"},
};

// Five ports, for the rows of kSensor20 whose namesakes in kSensor use kSensorPortW, such as
// touch_switch_pressed and get_flame.
const P kP5{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "(P1~P5)"};
// Four ports, for the ultrasonic, temperature and humidity rows, whose namesakes in kSensor use
// kSensorPortN. Putting kP5 there by mistake would offer P5 as well.
const P kP4{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口"), "(P1~P4)"};

// The port ranges are written out and no presence values are set, so each row has a single
// example, on P1, which both kP5 and kP4 allow. get_laser_value takes no port and is shown with
// empty brackets. The timer rows repeat those of kSensor.
const std::vector<HelpRow> kSensor20 = {
    {"touch_switch_pressed", QT_TRANSLATE_NOOP("FunctionTree", "获取触碰开关是否按下。"), {kP5}, "touch_switch_pressed(P1)"},
    {"get_single_grayscale", QT_TRANSLATE_NOOP("FunctionTree", "获取单灰度数值。"), {kP5}, "get_single_grayscale(P1)"},
    {"get_ultrasonic_distance", QT_TRANSLATE_NOOP("FunctionTree", "获取超声探测到的距离(单位cm)。"), {kP4}, "get_ultrasonic_distance(P1)"},
    {"get_ambient_light", QT_TRANSLATE_NOOP("FunctionTree", "获取环境光数值。"), {kP5}, "get_ambient_light(P1)"},
    {"get_temperature", QT_TRANSLATE_NOOP("FunctionTree", "获取温度值。"), {kP4}, "get_temperature(P1)"},
    {"get_humidity", QT_TRANSLATE_NOOP("FunctionTree", "获取湿度值。"), {kP4}, "get_humidity(P1)"},
    {"get_flame", QT_TRANSLATE_NOOP("FunctionTree", "获取火焰传感器值。"), {kP5}, "get_flame(P1)"},
    {"get_sound_volume", QT_TRANSLATE_NOOP("FunctionTree", "获取音量。"), {kP5}, "get_sound_volume(P1)"},
    {"get_laser_value", QT_TRANSLATE_NOOP("FunctionTree", "激光检测距离"), {}, "get_laser_value()"},
    {"get_gyroscope_value", QT_TRANSLATE_NOOP("FunctionTree", "陀螺仪获取姿态角度"), {{QT_TRANSLATE_NOOP("FunctionTree", "轴向"), "(P1~P5)"}}, "get_gyroscope_value(1)"},
    {"timer", QT_TRANSLATE_NOOP("FunctionTree", "获取定时器值"), {}, "timer()"},
    {"reset_timer", QT_TRANSLATE_NOOP("FunctionTree", "重置定时器"), {}, "reset_timer()"},
};

// Six ports, for the rows that also accept 5 and 6. The choices are outside the label, so kPort6
// and kPort4 share one translated word.
const P kPort6{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(1/2/3/4/5/6)"};
// Has the same label and choices as kPort16 of the sound and light table but is a separate
// constant, so the sensors can change without the lights.
const P kPort4{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(1/2/3/4)"};

// The calls have names of their own, gray_value where other tables have get_single_grayscale, so
// rows cannot be shared with them even where the description is nearly equal. The line colour is
// given as a number: gray_detected_line(1,1) is port 1 and line value 1, whereas kSensor shows
// black_line. get_AI_image is listed here among the sensors, with digit ports, apart from the two
// rows in kAi. Colour values run from 0 to 8, so color_detected(1,0) asks port 1 for the lowest
// one.
const std::vector<HelpRow> kSensor16 = {
    {"gray_detected_line", QT_TRANSLATE_NOOP("FunctionTree", "单灰度传感器是否检测到线段"), {kPort6, kLine}, "gray_detected_line(1,1)"},
    {"gray_value", QT_TRANSLATE_NOOP("FunctionTree", "获取单灰度数值"), {kPort6}, "gray_value(1)"},
    {"integrated_gray_value", QT_TRANSLATE_NOOP("FunctionTree", "获取集成灰度数值"), {{QT_TRANSLATE_NOOP("FunctionTree", "通道"), "(1/2/3/4/5)"}}, "integrated_gray_value(1)"},
    {"flame_value", QT_TRANSLATE_NOOP("FunctionTree", "获取火焰传感器值"), {kPort6}, "flame_value(1)"},
    {"temperature_value", QT_TRANSLATE_NOOP("FunctionTree", "获取温度传感器值"), {kPort4}, "temperature_value(1)"},
    {"humidity_value", QT_TRANSLATE_NOOP("FunctionTree", "获取湿度传感器值"), {kPort4}, "humidity_value(1)"},
    {"volume_value", QT_TRANSLATE_NOOP("FunctionTree", "获取音量检测值"), {kPort6}, "volume_value(1)"},
    {"ambient_light_value", QT_TRANSLATE_NOOP("FunctionTree", "获取环境光检测值"), {kPort6}, "ambient_light_value(1)"},
    {"ultrasonic_detection_distance", QT_TRANSLATE_NOOP("FunctionTree", "获取探测值"), {kPort4}, "ultrasonic_detection_distance(1)"},
    {"gas_pressure", QT_TRANSLATE_NOOP("FunctionTree", "获取气体传感器值"), {kPort6}, "gas_pressure(1)"},
    {"infrared_value", QT_TRANSLATE_NOOP("FunctionTree", "获取红外传感器值"), {kPort6}, "infrared_value(1)"},
    {"infrared_receiver", QT_TRANSLATE_NOOP("FunctionTree", "获取红外接收器值"), {kPort4}, "infrared_receiver(1)"},
    {"human_infrared_value", QT_TRANSLATE_NOOP("FunctionTree", "获取人体红外传感器值"), {kPort6}, "human_infrared_value(1)"},
    {"potentiometer", QT_TRANSLATE_NOOP("FunctionTree", "获取电位器值"), {kPort6}, "potentiometer(1)"},
    {"bluetooth_receiver", QT_TRANSLATE_NOOP("FunctionTree", "获取蓝牙接收器值"), {kPort6}, "bluetooth_receiver()"},
    {"bluetooth_stick", QT_TRANSLATE_NOOP("FunctionTree", "获取蓝牙手柄按键值"), {{QT_TRANSLATE_NOOP("FunctionTree", "按键"), "(LX,LY,RX,RY)"}}, "bluetooth_stick(LX)"},
    {"jointed_arm", QT_TRANSLATE_NOOP("FunctionTree", "获取遥杆传感器值"), {kPort4, {QT_TRANSLATE_NOOP("FunctionTree", "轴(X轴/Y轴)")}}, "jointed_arm(1,1)"},
    {"touch_button", QT_TRANSLATE_NOOP("FunctionTree", "检测触碰开关是否按下"), {kPort6}, "touch_button(1)"},
    {"key_button", QT_TRANSLATE_NOOP("FunctionTree", "检测按键开关是否按下"), {kPort6, {QT_TRANSLATE_NOOP("FunctionTree", "按键"), "(1/2/3/4)"}}, "key_button(1,1)"},
    {"gyroscope", QT_TRANSLATE_NOOP("FunctionTree", "获取陀螺仪传感器值"), {kPort4, {QT_TRANSLATE_NOOP("FunctionTree", "轴"), "(X/Y/Z)"}}, "gyroscope(1,1)"},
    {"limit_switch", QT_TRANSLATE_NOOP("FunctionTree", "检测限位开关是否按下"), {kPort6}, "limit_switch(1)"},
    {"water_temperature", QT_TRANSLATE_NOOP("FunctionTree", "获取水温仪传感器值"), {kPort4}, "water_temperature(1)"},
    {"analog_input", QT_TRANSLATE_NOOP("FunctionTree", "获取模拟输入值"), {{QT_TRANSLATE_NOOP("FunctionTree", "端口"), "(A1/A2)"}}, "analog_input(A1)"},
    {"time_value", QT_TRANSLATE_NOOP("FunctionTree", "获取定时器值"), {}, "time_value()"},
    {"reset_time_value", QT_TRANSLATE_NOOP("FunctionTree", "重置定时器"), {}, "reset_time_value()"},
    {"color_value", QT_TRANSLATE_NOOP("FunctionTree", "获取颜色传感器值"), {kPort4}, "color_value(1)"},
    {"color_detected", QT_TRANSLATE_NOOP("FunctionTree", "颜色传感器检测是否识别到某颜色"), {kPort4, {QT_TRANSLATE_NOOP("FunctionTree", "颜色值(0~8)")}}, "color_detected(1,0)"},
    {"get_AI_image", QT_TRANSLATE_NOOP("FunctionTree", "获取图像传感器值"), {kPort4}, "get_AI_image(1)"},
};

// --- Patrol ----------------------------------------------------------------------------------------

const P kPatrolPower{QT_TRANSLATE_NOOP("FunctionTree", "巡线动力(0~100)")};
// Signed, while kPatrolPower starts at 0: the two wheels get separate values and may differ in
// sign. patrol_integrated_initialization(A,100,B,-100) gives the left motor 100 and the right one
// -100.
const P kLeftPower{QT_TRANSLATE_NOOP("FunctionTree", "左电机动力(-100~100)")};
// Comes after the left power in each row that has both, with the right motor's port between them
// where ports are listed. In start_motor_time(20,20,0.5) it is the second 20.
const P kRightPower{QT_TRANSLATE_NOOP("FunctionTree", "右电机动力(-100~100)")};
// One entry that stands for several arguments. The fourth place, "5~9", tells which: in
// patrol_single_initialization(A,100,B,-100,P1,P2,P3,P4,P5) the first four are the motors and
// arguments 5 to 9 are the sensor ports. It fits the omni wheel row too, because four motor powers
// come first there as well. A parameter added in front would make the numbers wrong.
const P kSinglePorts{QT_TRANSLATE_NOOP("FunctionTree", "单灰度传感器端口"), "@W", nullptr, "5~9"};

// A whole row kept as a constant so that several tables can list it; each table holds its own
// copy. kPatrol and kPatrol16 use this one, while kPatrol19 writes its own patrol_speed row with
// another description.
const HelpRow kPatrolSpeed{"patrol_speed", QT_TRANSLATE_NOOP("FunctionTree", "以一定动力一直巡线。"), {kPatrolPower}, "patrol_speed(30)"};
// Used by kPatrol, kPatrol16 and kPatrol19. In patrol_road(intersection_T,30,0) the line is
// followed at power 30 through a junction of the given type, and the final 0 means no extra
// running time after it.
const HelpRow kPatrolRoad{"patrol_road", QT_TRANSLATE_NOOP("FunctionTree", "以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。"),
                          {{QT_TRANSLATE_NOOP("FunctionTree", "路口类型ID")}, kPatrolPower, {QT_TRANSLATE_NOOP("FunctionTree", "冲出路口后运行时间(0~60s)")}},
                          "patrol_road(intersection_T,30,0)"};
// The example uses a fraction, so patrol_time(30,0.5) is half a second at power 30, within the
// stated 0~60s.
const HelpRow kPatrolTime{"patrol_time", QT_TRANSLATE_NOOP("FunctionTree", "以一定动力巡线一定时间后停止。"), {kPatrolPower, {QT_TRANSLATE_NOOP("FunctionTree", "时间(0~60s)")}},
                          "patrol_time(30,0.5)"};
// Has no time or angle parameter because the turn ends when the grayscale sensor meets the black
// line, as the description says.
const HelpRow kPatrolTurn{"patrol_turn", QT_TRANSLATE_NOOP("FunctionTree", "小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。"),
                          {{QT_TRANSLATE_NOOP("FunctionTree", "转弯类型")}, kLeftPower, kRightPower}, "patrol_turn(turn_center,0,0)"};
// Takes the same two powers as patrol_turn but ends by time, so the duration comes third:
// start_motor_time(20,20,0.5) runs both motors at 20 for half a second.
const HelpRow kMotorTime{"start_motor_time", QT_TRANSLATE_NOOP("FunctionTree", "以时间来控制电机运转使小车产生位移。"),
                         {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "运行时间(0~60s)")}}, "start_motor_time(20,20,0.5)"};
// Only the description is shared. The start_motor_sensor rows of the three tables differ in port
// range or example, so a common row such as kMotorTime is not possible. With the text in one place
// translators see it once.
const char *const kMotorSensorText = QT_TRANSLATE_NOOP("FunctionTree", "以传感器来控制电机运转使小车产生位移。");

// The initialisation rows stand first, then the constants shared with the other tables, then the
// rows found in this form only here. The omni wheel rows are tagged Type2 and name no ports: their
// four powers belong to motors A, B, C and D in that order. The others take a port before each
// power. start_motor_sensor lists its compared port with the "@W" marker, then the comparison and
// the value to compare with.
const std::vector<HelpRow> kPatrol = {
    {"patrol_integrated_initialization", QT_TRANSLATE_NOOP("FunctionTree", "巡线初始化 集成灰度。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "左电机端口(A/B/C/D)")}, kLeftPower, {QT_TRANSLATE_NOOP("FunctionTree", "右电机端口(A/B/C/D)")}, kRightPower},
     "patrol_integrated_initialization(A,100,B,-100)"},
    {"patrol_single_initialization", QT_TRANSLATE_NOOP("FunctionTree", "巡线初始化 单灰度。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "左电机端口(A/B/C/D)")}, kLeftPower, {QT_TRANSLATE_NOOP("FunctionTree", "右电机端口(A/B/C/D)")}, kRightPower, kSinglePorts},
     "patrol_single_initialization(A,100,B,-100,P1,P2,P3,P4,P5)"},
    {"patrol_omni_wheel_integrated_init", QT_TRANSLATE_NOOP("FunctionTree", "巡线初始化 全向轮 集成灰度。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "电机A动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机B动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机C动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机D动力(-100~100)")}},
     "patrol_omni_wheel_integrated_init(100,100,100,100)", nullptr, H::Type2},
    {"patrol_omni_wheel_single_init", QT_TRANSLATE_NOOP("FunctionTree", "巡线初始化 全向轮 单灰度。"),
     {{QT_TRANSLATE_NOOP("FunctionTree", "电机A动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机B动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机C动力(-100~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "电机D动力(-100~100)")},
      kSinglePorts},
     "patrol_omni_wheel_single_init(100,100,100,100,P1,P2,P3,P4,P5)", nullptr, H::Type2},
    {"patrol_ambient_detection", QT_TRANSLATE_NOOP("FunctionTree", "标定场地上的黑线和白底"), {}, "patrol_ambient_detection()"},
    kPatrolSpeed,
    kPatrolRoad,
    kPatrolTime,
    kPatrolTurn,
    kMotorTime,
    {"start_motor_angle", QT_TRANSLATE_NOOP("FunctionTree", "以角度来控制电机运转使小车产生位移。"), {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "运行角度")}},
     "start_motor_angle(20,20,360)"},
    {"start_motor_sensor", kMotorSensorText,
     {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "比较传感器端口"), "@W"}, {QT_TRANSLATE_NOOP("FunctionTree", "比较方式")}, {QT_TRANSLATE_NOOP("FunctionTree", "比较数值")}},
     "start_motor_sensor(20,20,1,compare_less_than,1000)"},
    {"patrol_button", QT_TRANSLATE_NOOP("FunctionTree", "程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。"), {},
     "patrol_button()"},
};

// Shares no rows with the other tables because the names end in _k7 and some calls are shorter:
// patrol_road_k7(30,0) has no junction type, just power and the time after the junction.
// patrol_turn_k7 takes two signed powers, whereas the left and right turns take a single kPower
// from 0 to 100, their direction being in the name. Time and angle have a row each, as with
// start_motor_time and start_motor_angle.
const std::vector<HelpRow> kPatrol7 = {
    {"patrol_road_k7", QT_TRANSLATE_NOOP("FunctionTree", "以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。"),
     {kPatrolPower, {QT_TRANSLATE_NOOP("FunctionTree", "冲出路口后运行时间(0~60s)")}}, "patrol_road_k7(30,0)"},
    {"patrol_time_k7", QT_TRANSLATE_NOOP("FunctionTree", "以一定动力巡线一定时间后停止。"), {kPatrolPower, {QT_TRANSLATE_NOOP("FunctionTree", "时间(0~60s)")}}, "patrol_time_k7(30,0.5)"},
    {"patrol_turn_k7", QT_TRANSLATE_NOOP("FunctionTree", "小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。"), {kLeftPower, kRightPower},
     "patrol_turn_k7(0,0)"},
    {"patrol_turnleft_k7", QT_TRANSLATE_NOOP("FunctionTree", "小车左转弯，直到灰度传感器检测到黑线时，小车停止。"), {kPower}, "patrol_turnleft_k7(0)"},
    {"patrol_turnright_k7", QT_TRANSLATE_NOOP("FunctionTree", "小车右转弯，直到灰度传感器检测到黑线时，小车停止。"), {kPower}, "patrol_turnright_k7(0)"},
    {"patrol_move_time_k7", QT_TRANSLATE_NOOP("FunctionTree", "小车两轮子分别以一定的动力,运行指定时间。"), {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "时间(0~60s)")}},
     "patrol_move_time_k7(20,20,0.5)"},
    {"patrol_move_angle_k7", QT_TRANSLATE_NOOP("FunctionTree", "小车两轮子分别以一定的动力,运行指定角度。"), {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "角度")}},
     "patrol_move_angle_k7(20,20,360)"},
};

const std::vector<HelpRow> kPatrol16 = {
    {"patrol_integrated_init_r4", QT_TRANSLATE_NOOP("FunctionTree", "巡线初始化 集成灰度。"),
     {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "线路灰度值(0~100)")}, {QT_TRANSLATE_NOOP("FunctionTree", "背景灰度值(0~100)")}}, "patrol_integrated_init_r4(100,-100,100,30)"},
    kPatrolSpeed,
    kPatrolRoad,
    kPatrolTime,
    kPatrolTurn,
    kMotorTime,
    {"start_motor_sensor", kMotorSensorText,
     {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "比较传感器端口"), "(1~5)"}, {QT_TRANSLATE_NOOP("FunctionTree", "比较方式")}, {QT_TRANSLATE_NOOP("FunctionTree", "比较数值")}},
     "start_motor_sensor(20,20,P1,compare_less_than,1000)"},
};

// Has the same four initialisation parameters as kPatrol16 but keeps the grey ranges in the
// untranslated place, so the two tables need different edits when a limit changes. patrol_speed is
// written out here with a shorter description, and the remaining four shared constants are reused;
// an edit to kPatrolSpeed therefore does not reach this table.
const std::vector<HelpRow> kPatrol19 = {
    {"patrol_integrated_initialization", QT_TRANSLATE_NOOP("FunctionTree", "巡线初始化"),
     {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "线路灰度"), "(0~100)"}, {QT_TRANSLATE_NOOP("FunctionTree", "背景灰度"), "(0~100)"}},
     "patrol_integrated_initialization(100,-100,100,5)"},
    {"patrol_speed", QT_TRANSLATE_NOOP("FunctionTree", "巡线前进"), {kPatrolPower, {nullptr, "1"}}, "patrol_speed(30)"},
    kPatrolRoad,
    kPatrolTime,
    kPatrolTurn,
    kMotorTime,
    {"start_motor_sensor", kMotorSensorText,
     {kLeftPower, kRightPower, {QT_TRANSLATE_NOOP("FunctionTree", "比较传感器端口"), "(1~5)"}, {QT_TRANSLATE_NOOP("FunctionTree", "比较方式")}, {QT_TRANSLATE_NOOP("FunctionTree", "比较数值")}},
     "start_motor_sensor(20,20,1,compare_less_than,1000)"},
};

// --- Maths, AI and advanced -------------------------------------------------------------------------

const std::vector<HelpRow> kMath = {
    {"random_number", QT_TRANSLATE_NOOP("FunctionTree", "生成一个随机数"), {}, "random_number(0,10)"},
    {"math_modulus", QT_TRANSLATE_NOOP("FunctionTree", "取余数"), {}, "math_modulus(0,0)"},
    {"math_round", QT_TRANSLATE_NOOP("FunctionTree", "对一个数四舍五入"), {}, "math_round(0)"},
    {"math_abs", QT_TRANSLATE_NOOP("FunctionTree", "绝对值"), {}, "math_abs(0)"},
    {"math_floor", QT_TRANSLATE_NOOP("FunctionTree", "向下取整"), {}, "math_floor(0)"},
    {"math_ceiling", QT_TRANSLATE_NOOP("FunctionTree", "向上取整"), {}, "math_ceiling(0)"},
    {"math_sqrt", QT_TRANSLATE_NOOP("FunctionTree", "平方根"), {}, "math_sqrt(0)"},
    {"math_sin", QT_TRANSLATE_NOOP("FunctionTree", "三角函数sin"), {}, "math_sin(0)"},
    {"math_cos", QT_TRANSLATE_NOOP("FunctionTree", "三角函数cos"), {}, "math_cos(0)"},
    {"math_tan", QT_TRANSLATE_NOOP("FunctionTree", "三角函数tan"), {}, "math_tan(0)"},
    {"math_acos", QT_TRANSLATE_NOOP("FunctionTree", "三角函数acos"), {}, "math_acos(0)"},
    {"math_atan", QT_TRANSLATE_NOOP("FunctionTree", "三角函数atan"), {}, "math_atan(0)"},
    {"math_ln", QT_TRANSLATE_NOOP("FunctionTree", "对数函数ln"), {}, "math_ln(0)"},
    {"math_log", QT_TRANSLATE_NOOP("FunctionTree", "对数函数log"), {}, "math_log(0)"},
    {"math_exp", QT_TRANSLATE_NOOP("FunctionTree", "指数函数exp"), {}, "math_exp(0)"},
    {"math_pow10", QT_TRANSLATE_NOOP("FunctionTree", "指数函数pow10"), {}, "math_pow10(0)"},
};

// Belongs to the four pi_ rows that begin a registration or recognition, where it is the last
// argument. The calls that fetch a result take no parameters. In pi_face_reco_strat(3) the 3 lies
// within the stated 1~10.
const P kDelay{QT_TRANSLATE_NOOP("FunctionTree", "延时时间(1~10)")};

// get_AI_image is listed twice on purpose: P2~P11 for Types4And14 and P1~P4 for Type2. The port
// range is part of the parameter text, so one row with two examples could not show both ranges.
// The face, gesture and emotion calls come in pairs, one to begin and one to fetch the result, and
// all pi_ rows are tagged Type2; a new call of that group needs the same tag.
const std::vector<HelpRow> kAi = {
    {"get_AI_image", QT_TRANSLATE_NOOP("FunctionTree", "获取AI识别到的图像。"), {{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口(P2~P11)")}}, "get_AI_image(P2)", nullptr, H::Types4And14},
    {"get_AI_image", QT_TRANSLATE_NOOP("FunctionTree", "获取AI识别到的图像。"), {{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口(P1~P4)")}}, "get_AI_image(P1)", nullptr, H::Type2},
    {"get_AI_voice", QT_TRANSLATE_NOOP("FunctionTree", "获取AI识别到的语音"), {}, "get_AI_voice()"},
    {"pi_face_reg_strat", QT_TRANSLATE_NOOP("FunctionTree", "人脸注册开始"), {{QT_TRANSLATE_NOOP("FunctionTree", "人脸ID(1~255)")}, {QT_TRANSLATE_NOOP("FunctionTree", "名称")}, kDelay}, "pi_face_reg_strat(1, \"\",3)",
     nullptr, H::Type2},
    {"pi_face_reco_strat", QT_TRANSLATE_NOOP("FunctionTree", "人脸识别开始"), {kDelay}, "pi_face_reco_strat(3)", nullptr, H::Type2},
    {"pi_face_reco_result", QT_TRANSLATE_NOOP("FunctionTree", "获取人脸识别结果"), {}, "pi_face_reco_result()", nullptr, H::Type2},
    {"pi_gesture_reco_strat", QT_TRANSLATE_NOOP("FunctionTree", "手势识别开始"), {kDelay}, "pi_gesture_reco_strat(3)", nullptr, H::Type2},
    {"pi_gesture_reco_result", QT_TRANSLATE_NOOP("FunctionTree", "获取手势识别结果"), {}, "pi_gesture_reco_result()", nullptr, H::Type2},
    {"pi_emotion_reco_strat", QT_TRANSLATE_NOOP("FunctionTree", "表情识别开始"), {kDelay}, "pi_emotion_reco_strat(3)", nullptr, H::Type2},
    {"pi_emotion_reco_result", QT_TRANSLATE_NOOP("FunctionTree", "获取表情识别结果"), {}, "pi_emotion_reco_result()", nullptr, H::Type2},
    {"pi_close_window", QT_TRANSLATE_NOOP("FunctionTree", "关闭窗口"), {}, "pi_close_window()", nullptr, H::Type2},
};

// Lists all twelve ports for the digital and analog rows. The recorder row in kSoundLight contains
// the same text written in place, so the two share a translation but not this constant.
const P kPort12{QT_TRANSLATE_NOOP("FunctionTree", "传感器端口(P1~P12)")};
// The limits 0~99 give a hundred addresses. Both EEPROM descriptions state them too, so a change
// of range concerns three texts.
const P kAddress{QT_TRANSLATE_NOOP("FunctionTree", "地址(0~99)")};

// Some names also occur in other tables with other ports: get_analog_input in kSensor19 takes a
// letter, set_digital_output in kMotion16 takes D5 to D12. The rows are therefore kept apart and
// must not be merged by name. write_EEPROM(0,0) is address first and data second.
const std::vector<HelpRow> kAdvanced = {
    {"get_digital_input", QT_TRANSLATE_NOOP("FunctionTree", "检测对应端口上传感器的值(0/1)。"), {kPort12}, "get_digital_input(P1)"},
    {"set_digital_output", QT_TRANSLATE_NOOP("FunctionTree", "控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代。"),
     {kPort12, {QT_TRANSLATE_NOOP("FunctionTree", "输出数据")}}, "set_digital_output(P1,switch_on)"},
    {"get_analog_input", QT_TRANSLATE_NOOP("FunctionTree", "以模拟值的形式获取传感器值。"), {kPort12}, "get_analog_input(P1)"},
    {"read_EEPROM", QT_TRANSLATE_NOOP("FunctionTree", "读取控制器中EEPROM的某一地址（0~99）的数值并赋值给EEPROM变量。"), {kAddress}, "read_EEPROM(0)"},
    {"write_EEPROM", QT_TRANSLATE_NOOP("FunctionTree", "将需要的参数或者引用的变量写入控制器EEPROM里的某一个地址下（0~99）。"), {kAddress, {QT_TRANSLATE_NOOP("FunctionTree", "数据")}},
     "write_EEPROM(0,0)"},
};

} // namespace

// These members are the way out of the file: the tables are in an unnamed namespace, so code
// elsewhere cannot name them. Each passes one table to appendRows along with the category to add
// to, and the number at the end of a name picks the table of the same number.
void FunctionTree::addMotionEntries(FunctionHelpCategory &c) { appendRows(c, kMotion); }
// A member without a number stands for the default table, whose rows may carry presence values.
// The tables with a number have none, so the choice between controller types is made there by
// which member is called.
void FunctionTree::addMotionEntries7(FunctionHelpCategory &c) { appendRows(c, kMotion7); }
void FunctionTree::addMotionEntries16(FunctionHelpCategory &c) { appendRows(c, kMotion16); }
void FunctionTree::addMotionEntries19(FunctionHelpCategory &c) { appendRows(c, kMotion19); }
void FunctionTree::addMotionEntries20(FunctionHelpCategory &c) { appendRows(c, kMotion20); }
// The sound and light tables come in the same five variants as the motion tables.
void FunctionTree::addSoundLightEntries(FunctionHelpCategory &c) { appendRows(c, kSoundLight); }
void FunctionTree::addSoundLightEntries7(FunctionHelpCategory &c) { appendRows(c, kSoundLight7); }
void FunctionTree::addSoundLightEntries16(FunctionHelpCategory &c) { appendRows(c, kSoundLight16); }
void FunctionTree::addSoundLightEntries19(FunctionHelpCategory &c) { appendRows(c, kSoundLight19); }
void FunctionTree::addSoundLightEntries20(FunctionHelpCategory &c) { appendRows(c, kSoundLight20); }
// Five variants again. The port constants used by these tables belong to one variant each, so rows
// should not be moved between them without checking the port list.
void FunctionTree::addSensorEntries(FunctionHelpCategory &c) { appendRows(c, kSensor); }
void FunctionTree::addSensorEntries7(FunctionHelpCategory &c) { appendRows(c, kSensor7); }
void FunctionTree::addSensorEntries16(FunctionHelpCategory &c) { appendRows(c, kSensor16); }
void FunctionTree::addSensorEntries19(FunctionHelpCategory &c) { appendRows(c, kSensor19); }
void FunctionTree::addSensorEntries20(FunctionHelpCategory &c) { appendRows(c, kSensor20); }
// Patrol has four variants and none for 20. Three of the tables share row constants, so an edit to
// kPatrolRoad, for example, shows through this member and through those for 16 and 19.
void FunctionTree::addPatrolEntries(FunctionHelpCategory &c) { appendRows(c, kPatrol); }
void FunctionTree::addPatrolEntries7(FunctionHelpCategory &c) { appendRows(c, kPatrol7); }
void FunctionTree::addPatrolEntries16(FunctionHelpCategory &c) { appendRows(c, kPatrol16); }
void FunctionTree::addPatrolEntries19(FunctionHelpCategory &c) { appendRows(c, kPatrol19); }
// One table serves for maths; its rows have no port parameters that would differ between
// controllers.
void FunctionTree::addMathEntries(FunctionHelpCategory &c) { appendRows(c, kMath); }
// Has no numbered variant; the differences between controllers are expressed by the presence
// values inside kAi.
void FunctionTree::addAiEntries(FunctionHelpCategory &c) { appendRows(c, kAi); }
// One table without presence values, so its P1 to P12 port text is the same wherever the category
// is filled from here.
void FunctionTree::addAdvancedEntries(FunctionHelpCategory &c) { appendRows(c, kAdvanced); }
