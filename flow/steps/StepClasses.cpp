#include "flow/steps/StepClasses.h"

#include "flow/canvas/StepKind.h"
#include "flow/canvas/StepKinds.h"
#include "flow/steps/forevermodule.h"
#include "flow/steps/formodule.h"
#include "flow/steps/ifmodule.h"
#include "flow/steps/whilemodule.h"
#include "flow/steps/AiSteps.h"
#include "flow/steps/MecanumSteps.h"
#include "flow/steps/motormodule.h"
#include "flow/steps/subPromodule.h"
#include "flow/steps/SensorStep.h"
#include "flow/steps/ControlSteps.h"
#include "flow/steps/timermodule.h"
#include "flow/steps/waitmodule.h"
#include "flow/steps/ActionPageSteps.h"
#include "flow/steps/OperationSteps.h"
#include "flow/steps/StorageSteps.h"
#include "flow/steps/displaymodule.h"
#include "flow/steps/MotorMaskSteps.h"
#include "flow/steps/OutputSteps.h"
#include "flow/steps/PatrolSteps.h"
#include "flow/steps/ServoEncoderSteps.h"
#include "flow/steps/steeringenginemodule.h"
#include "flow/steps/ConditionFormSteps.h"
#include "flow/steps/DeviceSteps.h"
#include "flow/steps/LedSteps.h"
#include "flow/steps/SoundSteps.h"

#include <QtGlobal>

#include <iterator>

namespace flow {

namespace {

constexpr StepOffer Drag = StepOffer::Drag;
constexpr StepOffer Click = StepOffer::Click;
constexpr StepOffer Slots = StepOffer::Slots;
constexpr StepOffer Hidden = StepOffer::Hidden;
constexpr StepFamily kActionFamily = StepFamily::Action;
constexpr StepFamily kSensorFamily = StepFamily::Sensor;
constexpr StepFamily kControlFamily = StepFamily::Control;
constexpr StepFamily kProgramFamily = StepFamily::Program;
constexpr StepFamily kCallFamily = StepFamily::Call;
constexpr StepFamily kArithmeticFamily = StepFamily::Arithmetic;
constexpr StepFamily kAdvancedFamily = StepFamily::Advanced;
constexpr StepFamily kPatrolFamily = StepFamily::Patrol;
constexpr StepFamily kAiFamily = StepFamily::Ai;

#define N(text) QT_TRANSLATE_NOOP("TQBlockWidget", text)
// Every step kind, one row each, by type id: id, class (nullptr: the plain step of the common
// forms), name, offer, palette category and place, family; glyph, tile and body. The build reads
// the family, glyph, tile and body of each row to compose the pictures (flow/resources/), so a
// row keeps this form: a brace, the id, and the three picture texts in double quotes.
const StepKind kStepKinds[] = {
    {100, makeStep<motormodule>, N("电机"), Drag, kActionCategory, 2, kActionFamily,
     "flow/steps/motor.svg", ":/dianji40x40.png", ":/dianji140x40.png"},
    {101, makeStep<reversemotomodule>, N("反转电机"), Drag, kActionCategory, 1, kActionFamily,
     "flow/steps/motor_reverse.svg", ":/fanzhuandianji40x40.png", ":/fanzhuandianji140x40.png"},
    {102, makeStep<stopmotomodule>, N("电机停止"), Drag, kActionCategory, 3, kActionFamily,
     "flow/steps/motor_stop.svg", ":/dianjitingzhi40x40.png", ":/dianjitingzhi140x40.png"},
    {103, makeStep<displaymodule>, N("显示"), Drag, kActionCategory, 4, kActionFamily,
     "flow/steps/display.svg", ":/xianshi40x40.png", ":/xianshi140x40.png"},
    {104, makeStep<lightmodule>, N("指示灯"), Drag, kActionCategory, 5, kActionFamily,
     "flow/steps/indicator.svg", ":/zhishideng40x40.png", ":/zhishideng140x40.png"},
    {105, makeStep<electromagnetmodule>, N("电磁铁"), Drag, kActionCategory, 6, kActionFamily,
     "flow/steps/electromagnet.svg", ":/diancitie40x40.png", ":/diancitie140x40.png"},
    {106, makeStep<SpeakerModule>, N("声音"), Drag, kActionCategory, 7, kActionFamily,
     "flow/steps/speaker.svg", ":/shengyin40x40.png", ":/shengyin140x40.png"},
    {107, makeStep<steeringenginemodule>, N("舵机"), Drag, kActionCategory, 14, kActionFamily,
     "flow/steps/servo.svg", ":/duoji40x40.png", ":/duoji140x40.png"},
    {108, makeStep<screenmodule>, N("点阵屏图案"), Hidden, kActionCategory, 0, kActionFamily,
     "flow/steps/screen.svg", ":/screen40x40.png", ":/screen140x40.png"},
    {109, makeStep<nixietubemodule>, N("数码管"), Drag, kActionCategory, 8, kActionFamily,
     "flow/steps/digit_tube.svg", ":/NixieTube-40x40-icon.png", ":/NixieTube-140x40.png"},
    {110, makeStep<colorLEDmodule>, N("彩色LED"), Drag, kActionCategory, 9, kActionFamily,
     "flow/steps/color_led.svg", ":/colorLED-40x40-icon.png", ":/colorLED-140x40.png"},
    {111, makeStep<LedEmoticonModule>, N("点阵屏表情"), Drag, kActionCategory, 10, kActionFamily,
     "flow/steps/matrix_face.svg", ":/dotscreen-40x40-icon.png", ":/dotscreen-140x40.png"},
    {112, makeStep<LedSymbolModule>, N("点阵屏符号"), Drag, kActionCategory, 11, kActionFamily,
     "flow/steps/matrix_symbol.svg", ":/dotscreen_symbol-40x40-icon.png", ":/dotscreen_symbol-140x40.png"},
    {113, makeStep<LedCloseModule>, N("关闭点阵屏"), Drag, kActionCategory, 12, kActionFamily,
     "flow/steps/matrix_off.svg", ":/dotscreen_close-40x40-icon.png", ":/dotscreen_close-140x40-icon.png"},
    {114, makeStep<playPageModule>, N("播放动作"), Drag, kActionCategory, 15, kActionFamily,
     "flow/steps/action_play.svg", ":/bofangdongzuo40x40.png", ":/bofangdongzuo140x40.png"},
    {115, makeStep<exitPlayModule>, N("结束动作"), Drag, kActionCategory, 16, kActionFamily,
     "flow/steps/action_finish.svg", ":/tuichudongzuo40x40.png", ":/tuichudongzuo140x40.png"},
    {116, makeStep<stopPlayModule>, N("停止动作"), Drag, kActionCategory, 17, kActionFamily,
     "flow/steps/action_stop.svg", ":/tingzhidongzuo40x40.png", ":/tingzhidongzuo140x40.png"},
    {117, makeStep<talkModule>, N("读数"), Drag, kActionCategory, 13, kActionFamily,
     "flow/steps/speak_value.svg", ":/talk-40x40-icon.png", ":/talk-140x40-icon.png"},
    {118, makeStep<MecanumMoveModule>, N("麦轮全向移动"), Drag, kActionCategory, 18, kActionFamily,
     "flow/steps/mecanum_move.svg", ":/action_mecanum_wheel_move40x40.png", ":/action_mecanum_wheel_move140x40.png"},
    {119, makeStep<MecanumRotateModule>, N("麦轮转动"), Drag, kActionCategory, 19, kActionFamily,
     "flow/steps/mecanum_rotate.svg", ":/action_mecanum_wheel_rotate40x40.png", ":/action_mecanum_wheel_rotate140x40.png"},
    {200, makeStep<SensorStep>, N("亮度"), Drag, kSensorCategory, 1, kSensorFamily,
     "block_icon_light.svg", ":/huanjingguang40x40.png", ":/huanjingguang140x40.png"},
    {201, makeStep<SensorStep>, N("温度"), Drag, kSensorCategory, 9, kSensorFamily,
     "block_icon_temperature.svg", ":/wendu40x40.png", ":/wendu140x40.png"},
    {202, makeStep<SensorStep>, N("地面灰度"), Drag, kSensorCategory, 2, kSensorFamily,
     "block_icon_gray.svg", ":/huidu40x40.png", ":/huidu140x40.png"},
    {203, makeStep<SensorStep>, N("火焰"), Drag, kSensorCategory, 3, kSensorFamily,
     "block_icon_flame.svg", ":/huoyan40x40.png", ":/huoyan140x40.png"},
    {204, makeStep<SensorStep>, N("麦克风"), Drag, kSensorCategory, 4, kSensorFamily,
     "flow/steps/microphone.svg", ":/maikefeng40x40.png", ":/maikefeng140x40.png"},
    {205, makeStep<SensorStep>, N("红外测距"), Drag, kSensorCategory, 5, kSensorFamily,
     "block_icon_infraRed.svg", ":/hongwai40x40.png", ":/hongwai140x40.png"},
    {206, makeStep<SensorStep>, N("触动开关"), Drag, kSensorCategory, 7, kSensorFamily,
     "block_icon_touch.svg", ":/chudong40x40.png", ":/chudong140x40.png"},
    {207, makeStep<SensorStep>, N("磁敏"), Drag, kSensorCategory, 8, kSensorFamily,
     "block_icon_magnetic.svg", ":/cimin40x40.png", ":/cimin140x40.png"},
    {208, makeStep<SensorStep>, N("控制器按钮"), Drag, kSensorCategory, 13, kSensorFamily,
     "flow/steps/controller_button.svg", ":/kongzhiqianniu40x40.png", ":/kongzhiqianniu140x40.png"},
    {209, makeStep<timermodule>, N("计时器"), Drag, kSensorCategory, 14, kSensorFamily,
     "block_icon_timer.svg", ":/jishiqi40x40.png", ":/jishiqi140x40.png"},
    {210, makeStep<resetmodule>, N("时钟复位"), Drag, kSensorCategory, 15, kSensorFamily,
     "flow/steps/clock_reset.svg", ":/shizhongfuwei40x40.png", ":/shizhongfuwei140x40.png"},
    {211, makeStep<gray5module>, N("5灰度"), Drag, kSensorCategory, 12, kSensorFamily,
     "block_icon_5_gray.svg", ":/5gray-40x40-icon.png", ":/5gray-140x40-icon.png"},
    {212, makeStep<SensorStep>, N("电位器"), Drag, kSensorCategory, 6, kSensorFamily,
     "flow/steps/potentiometer.svg", ":/dianweiqi-40x40-icon.png", ":/dianweiqi-140x40.png"},
    {213, makeStep<SensorStep>, N("超声"), Drag, kSensorCategory, 11, kSensorFamily,
     "block_icon_ultrasonic.svg", ":/ultrasonic-40x40-icon.png", ":/ultrasonic-140x40.png"},
    {214, makeStep<SensorStep>, N("湿度"), Drag, kSensorCategory, 10, kSensorFamily,
     "block_icon_humidity.svg", ":/shidu-40x40-icon.png", ":/shidu-140x40.png"},
    {215, makeStep<recordModule>, N("录音机"), Drag, kSensorCategory, 16, kSensorFamily,
     "flow/steps/recorder.svg", ":/recorder-40x40-icon.png", ":/recorder-140x40-icon.png"},
    {300, makeStep<ifmodule>, N("条件判断"), Drag, kControlCategory, 1, kControlFamily,
     "flow/steps/if.svg", ":/if40x40.png", ":/if140x40.png"},
    {301, makeStep<formodule>, N("多次循环"), Drag, kControlCategory, 3, kControlFamily,
     "flow/steps/loop_count.svg", ":/for40x40.png", ":/for140x40.png"},
    {302, makeStep<whilemodule>, N("条件循环"), Drag, kControlCategory, 2, kControlFamily,
     "flow/steps/loop_while.svg", ":/while40x40.png", ":/while140x40.png"},
    {303, makeStep<forevermodule>, N("无限循环"), Drag, kControlCategory, 4, kControlFamily,
     "flow/steps/loop_forever.svg", ":/forever40x40.png", ":/forever140x40.png"},
    {304, makeStep<breakmodule>, N("循环中断"), Drag, kControlCategory, 5, kControlFamily,
     "flow/steps/loop_break.svg", ":/break40x40.png", ":/break140x40.png"},
    {305, makeStep<waitmodule>, N("等待"), Drag, kControlCategory, 6, kControlFamily,
     "flow/steps/wait.svg", ":/dengdai40x40.png", ":/dengdai140x40.png"},
    {400, makeStep<subPromodule>, N("新建子程序"), Click, kProgramCategory, 2, kProgramFamily,
     "flow/steps/subprogram_new.svg", ":/xinjianzichengxu40x40.png", ":/xinjianzichengxu140x40.png"},
    {401, makeStep<newtaskmodule>, N("新建任务"), Drag, kProgramCategory, 1, kProgramFamily,
     "flow/steps/task.svg", ":/xinjianrenwu40x40.png", ":/xinjianrenwu140x40.png"},
    {402, makeStep<subreturnmodule>, N("子程序返回"), Drag, kProgramCategory, 3, kProgramFamily,
     "flow/steps/subprogram_return.svg", ":/zichengxufanhui40x40.png", ":/zichengxufanhui140x40.png"},
    {403, makeStep<endtaskmodule>, N("结束模块"), Drag, kProgramCategory, 4, kProgramFamily,
     "flow/steps/end.svg", ":/jieshumokuai40x40.png", ":/jieshumokuai140x40.png"},
    {404, makeStep<subPromodule>, nullptr, Slots, kProgramCategory, 0, kCallFamily,
     "flow/steps/subprogram_call.svg", ":/zichengxudiaoyong40x40.png", ":/zichengxudiaoyong140x40.png"},
    {500, makeStep<calculationmodule>, N("数学"), Drag, kArithmeticCategory, 1, kArithmeticFamily,
     "flow/steps/math.svg", ":/shuxue40x40.png", ":/shuxue140x40.png"},
    {501, makeStep<randommodule>, N("随机数"), Drag, kArithmeticCategory, 2, kArithmeticFamily,
     "flow/steps/dice.svg", ":/suiji40x40.png", ":/suiji140x40.png"},
    {502, makeStep<comparemodule>, N("比较"), Drag, kArithmeticCategory, 3, kArithmeticFamily,
     "flow/steps/compare.svg", ":/bijiao40x40.png", ":/bijiao140x40.png"},
    {503, makeStep<logicmodule>, N("逻辑"), Drag, kArithmeticCategory, 4, kArithmeticFamily,
     "flow/steps/logic.svg", ":/luoji40x40.png", ":/luoji140x40.png"},
    {600, makeStep<SensorStep>, N("数字输入"), Drag, kAdvancedCategory, 1, kAdvancedFamily,
     "flow/steps/digital_in.svg", ":/shuzishuru40x40.png", ":/shuzishuru140x40.png"},
    {601, makeStep<SensorStep>, N("模拟输入"), Drag, kAdvancedCategory, 2, kAdvancedFamily,
     "flow/steps/analog_in.svg", ":/monishuru40x40.png", ":/monishuru140x40.png"},
    {602, makeStep<mathOutputmodule>, N("数字输出"), Drag, kAdvancedCategory, 3, kAdvancedFamily,
     "flow/steps/digital_out.svg", ":/shuzishuchu40x40.png", ":/shuzishuchu140x40.png"},
    {603, makeStep<readEeprommodule>, N("读EEPROM"), Drag, kAdvancedCategory, 4, kAdvancedFamily,
     "flow/steps/eeprom_read.svg", ":/duEEPROM40x40.png", ":/duEEPROM140x40.png"},
    {604, makeStep<writeEeprommodule>, N("写EEPROM"), Drag, kAdvancedCategory, 5, kAdvancedFamily,
     "flow/steps/eeprom_write.svg", ":/xieEEPROM40x40.png", ":/xieEEPROM140x40.png"},
    {605, makeStep<custommodule>, N("自定义"), Drag, kAdvancedCategory, 14, kAdvancedFamily,
     "flow/steps/custom_code.svg", ":/zidingyi40x40.png", ":/zidingyi140x40.png"},
    {606, makeStep<notesmodule>, N("注释"), Drag, kAdvancedCategory, 13, kAdvancedFamily,
     "flow/steps/note.svg", ":/zhushi40x40.png", ":/zhushi140x40.png"},
    {607, makeStep<newlinemodule>, N("换列"), Drag, kAdvancedCategory, 8, kAdvancedFamily,
     "flow/steps/new_column.svg", ":/newline-40x40.png", ":/newline-140x40.png"},
    {608, makeStep<imageModule>, N("图像识别"), Drag, kAdvancedCategory, 6, kAdvancedFamily,
     "flow/steps/image_recognition.svg", ":/tuxiangshibie40x40.png", ":/tuxiangshibie140x40.png"},
    {609, makeStep<voiceModule>, N("语音识别"), Drag, kAdvancedCategory, 7, kAdvancedFamily,
     "flow/steps/voice_recognition.svg", ":/yuyinshibie40x40.png", ":/yuyinshibie140x40.png"},
    {610, makeStep<motorangleModule>, N("舵机角度"), Drag, kAdvancedCategory, 9, kAdvancedFamily,
     "flow/steps/servo_angle.svg", ":/duojijiaodu40x40.png", ":/duojijiaodu140x40.png"},
    {611, makeStep<setMotorIdModule>, N("修改舵机ID"), Drag, kAdvancedCategory, 10, kAdvancedFamily,
     "flow/steps/servo_id_set.svg", ":/setMotorId-40X40.png", ":/setMotorId-140X40.png"},
    {612, makeStep<telecontrollerModule>, N("遥控器"), Drag, kAdvancedCategory, 11, kAdvancedFamily,
     "flow/steps/remote.svg", ":/control-40x40.png", ":/control-140x40-icon.png"},
    {613, makeStep<encoderModule>, N("编码器"), Drag, kAdvancedCategory, 12, kAdvancedFamily,
     "flow/steps/encoder.svg", ":/bianmaqi40x40.png", ":/bianmaqi140x40.png"},
    {614, makeStep<showMotorIdModule>, N("读取舵机ID"), Drag, kAdvancedCategory, 15, kAdvancedFamily,
     "flow/steps/servo_id_read.svg", ":/showMotorId-40X40.png", ":/showMotorId140X40.png"},
    {615, makeStep<colormodule>, N("颜色"), Drag, kAdvancedCategory, 16, kAdvancedFamily,
     "flow/steps/colour.svg", ":/sensor_color_40x40.png", ":/sensor_color_140x40.png"},
    {700, makeStep<patrolinitmodule>, N("初始化"), Drag, kPatrolCategory, 1, kPatrolFamily,
     "flow/steps/patrol_init.svg", ":/chushihua40x40.png", ":/chushihua140x40.png"},
    {701, makeStep<patrolenvmodule>, N("黑白检测"), Drag, kPatrolCategory, 2, kPatrolFamily,
     "flow/steps/patrol_detect.svg", ":/huanjingcaiji40x40.png", ":/huanjingcaiji140x40.png"},
    {702, makeStep<patrolroadmodule>, N("巡线路口"), Drag, kPatrolCategory, 3, kPatrolFamily,
     "flow/steps/patrol_crossing.svg", ":/lukouxunxian40x40.png", ":/lukouxunxian140x40.png"},
    {703, makeStep<patroltimemodule>, N("巡线计时"), Drag, kPatrolCategory, 4, kPatrolFamily,
     "flow/steps/patrol_time.svg", ":/anshixunxian40x40.png", ":/anshixunxian140x40.png"},
    {704, makeStep<patrolturnmodule>, N("转弯"), Drag, kPatrolCategory, 6, kPatrolFamily,
     "flow/steps/patrol_turn.svg", ":/zhuanwan40x40.png", ":/zhuanwan140x40.png"},
    {705, makeStep<patrolstartmotomodule>, N("启动电机"), Drag, kPatrolCategory, 7, kPatrolFamily,
     "flow/steps/patrol_motors.svg", ":/qidongmada40x40.png", ":/qidongmada140x40.png"},
    {706, makeStep<patrolbuttonmodule>, N("按钮启动"), Drag, kPatrolCategory, 8, kPatrolFamily,
     "flow/steps/patrol_button.svg", ":/anniu40x40.png", ":/anniu140x40.png"},
    {707, makeStep<patrollinemodule>, N("巡线"), Drag, kPatrolCategory, 5, kPatrolFamily,
     "block_icon_line.svg", ":/xunxianmodule40x40.png", ":/xunxianmodule140x40.png"},
    {800, makeStep<AiPatrolInitModule>, N("初始化"), Drag, kAiCategory, 1, kAiFamily,
     "flow/steps/ai_init.svg", ":/ai_patrol_init_lane40x40.png", ":/ai_patrol_init_lane140x40.png", "AI"},
    {801, makeStep<AiPatrolRoad1Module>, N("AI巡路到人行道"), Drag, kAiCategory, 2, kAiFamily,
     "flow/steps/ai_lane_crosswalk.svg", ":/ai_patrol_lane_road1_40x40.png", ":/ai_patrol_lane_road1_140x40.png"},
    {802, makeStep<AiPatrolTime1Module>, N("AI巡路计时"), Drag, kAiCategory, 3, kAiFamily,
     "flow/steps/ai_lane_time.svg", ":/ai_patrol_lane_time40x40.png", ":/ai_patrol_lane_time140x40.png"},
    {803, makeStep<AiPatrolTurn1Module>, N("AI巡路转弯"), Drag, kAiCategory, 4, kAiFamily,
     "flow/steps/ai_lane_turn.svg", ":/ai_patrol_turn40x40.png", ":/ai_patrol_turn140_40.png"},
    {804, makeStep<AiPatrolXLModule>, N("AI巡路"), Drag, kAiCategory, 5, kAiFamily,
     "block_icon_lane.svg", ":/ai_patrol_lane_XL40x40.png", ":/ai_patrol_lane_XL140x40.png"},
    {805, makeStep<AiPatrolRoad2Module>, N("AI巡线到路口"), Drag, kAiCategory, 6, kAiFamily,
     "flow/steps/ai_line_crossing.svg", ":/ai_patrol_line_road40x40.png", ":/ai_patrol_line_road140x40.png"},
    {806, makeStep<AiPatrolTime2Module>, N("AI巡线计时"), Drag, kAiCategory, 7, kAiFamily,
     "flow/steps/ai_line_time.svg", ":/ai_patrol_line_time40x40.png", ":/ai_patrol_line_time140x40.png"},
    {807, makeStep<AiPatrolTurn2Module>, N("AI巡线转弯"), Drag, kAiCategory, 8, kAiFamily,
     "flow/steps/ai_line_turn.svg", ":/ai_patrol_line_turn40_40.png", ":/ai_patrol_line_turn140x40.png"},
    {808, makeStep<AiPatrolXXModule>, N("AI巡线"), Drag, kAiCategory, 9, kAiFamily,
     "flow/steps/ai_line.svg", ":/ai_patrol_line_XX40x40.png", ":/ai_patrol_line_XX140x40.png"},
    {809, makeStep<AiFaceModule>, N("AI视觉 人脸识别"), Drag, kAiCategory, 10, kAiFamily,
     "flow/steps/ai_face.svg", ":/ai_face_recognition40x40.png", ":/ai_face_recognition140x40.png"},
    {810, makeStep<AiLearnModule>, N("AI视觉 学习识别"), Drag, kAiCategory, 11, kAiFamily,
     "flow/steps/ai_learn.svg", ":/ai_learning_recognition40x40.png", ":/ai_learning_recognition140x40.png"},
    {811, makeStep<AiCardModule>, N("AI视觉 卡片识别"), Drag, kAiCategory, 12, kAiFamily,
     "flow/steps/ai_card.svg", ":/ai_card_recognition40x40.png", ":/ai_card_recognition140x40.png"},
    {812, makeStep<AiLightModule>, N("AI视觉 灯光"), Drag, kAiCategory, 13, kAiFamily,
     "flow/steps/ai_light.svg", ":/ai_light40x40.png", ":/ai_light140_40.png"},
};
#undef N

} // namespace

void installStepClasses()
{
    installStepKinds({kStepKinds, std::size(kStepKinds)});
}

} // namespace flow
