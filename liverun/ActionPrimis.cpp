/*
 * Turns command blocks into frames for the controller. kRows ties opcodes to behaviours,
 * registerPrimitives registers a handler for each row, and the handler calls perform, which reads
 * the block's arguments through the thread, converts them with the small helpers and sends the
 * frame. Speeds travel as signed values in one byte and distances as pulse counts in 16 bits.
 * Timed moves are timed here, by a sleep between a start and a stop frame, while distance and
 * cycle moves hand their pulses over in a single frame. Nothing is kept between calls, so whatever
 * varies by family comes in through the Pace argument.
 */
#include "liverun/ActionPrimis.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "blocks/led/LedSymbol.h"
#include "codegen/CodeGen.h"
#include "liverun/bleCommThread.h"

#include <QColor>
#include <QHash>
#include <initializer_list>

namespace primitives {

namespace {
using B = ActionPrimis::Behaviour;

constexpr quint8 kStopMoving = 0x0C;
constexpr quint8 kLedSymbolCommand = 0x0F;
constexpr quint8 kSoundCommand = 0x10;
constexpr quint8 kReverse = 0x18;
constexpr quint8 kDistance = 0x1B;
constexpr quint8 kTune = 0x1E;
constexpr quint8 kDoubleDistance = 0x20;
constexpr quint8 kMotorDistance = 0x21;
constexpr quint8 kElectromagnet = 0x12;
constexpr unsigned kMotionWaitMs = 30000;
constexpr quint32 kSoundMs = 1000;
// Shorter timed moves are not sent: the stop frame would overtake the start.
constexpr quint32 kShortestTimedMs = 5;
// A full turn is 360 * 2.4 = 864 pulses.
constexpr double kPulsesPerDegree = 2.4;
// At this limit a move is 30 * 360 = 10800 degrees or 25920 pulses, so both numbers still fit a
// signed 16-bit value.
constexpr float kMaxCycles = 30;

// Builds a frame body from plain ints, keeping the low eight bits of each. A negative speed
// therefore goes out in two's complement: -50 becomes 0xCE.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// Menus count from 0 and the frames from 1, so the first item gives 1. Besides ports, the buzzer
// pitch and duration and the emoticon number are read this way.
int menuPort(bleCommThread *t, const LiveBlock *b, int index)
{
    return t->argMenuIndex(b, index) + 1;
}

int integer(bleCommThread *t, const LiveBlock *b, int index)
{
    return bleCommThread::toInt(t->argNumber(b, index));
}

// The limit is applied to the int, before callers narrow the speed to one byte; narrowing first
// could turn a large value into an unrelated speed.
int speedArg(bleCommThread *t, const LiveBlock *b, int index)
{
    return CommonHelper::clampSpeed(integer(t, b, index));
}

int percentArg(bleCommThread *t, const LiveBlock *b, int index)
{
    return CommonHelper::clampPercent(integer(t, b, index));
}

// Negative cycles become 0 and more than 30 become 30, so the direction of a move rests on the
// signs of its speeds alone.
float cyclesArg(bleCommThread *t, const LiveBlock *b, int index)
{
    return qBound(0.0f, t->argNumber(b, index), kMaxCycles);
}

// The casts to quint8 keep the bit pattern of a negative speed, the same form that bytes()
// produces.
void twoMotors(bleCommThread *t, int portA, int speedA, int portB, int speedB)
{
    Primitives::setTwoMotors(t, quint8(portA), quint8(speedA), quint8(portB), quint8(speedB));
}

// Start frame, the wait on the PC, stop frame; nothing for a time too short to tell apart.
void timed(bleCommThread *t, quint32 ms, int portA, int speedA, int portB, int speedB)
{
    if (ms < kShortestTimedMs)
        return;
    twoMotors(t, portA, speedA, portB, speedB);
    // The calling thread is held here for the whole move, so the blocks below start only after the
    // stop frame.
    t->sleepMs(ms);
    twoMotors(t, portA, 0, portB, 0);
}

// One pulse count serves both motors; only their speeds differ. For 90 degrees at speeds 50 and
// -50 the body is 1, 50, 2, -50 and then 216 as 16 bits.
QByteArray distanceParams(const ActionPrimis::SpeedPair &speeds, int pulses)
{
    return bytes({1, speeds.motor1, 2, speeds.motor2}) + Primitives::le16(pulses);
}
} // namespace

// A new opcode with a known behaviour needs only a row here. Families may differ in the behaviour
// behind similar blocks: the _r5 stop block uses StopOneMotor because its menu starts with a port,
// where _vanta uses StopMotor, whose menu starts with the stop-all item. Likewise the _vanta
// symbol blocks look their pattern up in the symbol table, while the others send a symbol number.
const ActionPrimis::Row ActionPrimis::kRows[] = {
    // Plain blocks (controller types 4 and 14).
    {op::actionMotor, B::SetMotor},
    {op::actionReverseMoto, B::ReverseMotor},
    {op::actionStopMotor, B::StopMotor},
    {op::actionElectromagnet, B::Electromagnet},
    {op::actionSound, B::Sound},
    {op::action_led_emoticon_pro, B::LedEmoticon},
    {op::action_led_symbol_pro, B::LedSymbol},
    {op::action_led_custom_pro, B::LedCustom},
    {op::action_led_close_emo_pro, B::LedEmoticonOff},
    {op::action_led_close_pro, B::LedOff},
    {op::action_light_RGB_pro, B::RgbLight},
    {op::action_light_9_color_pro, B::ColourLight},
    {op::action_light_shutoff_pro, B::LightOff},
    // _slate.
    {op::action_motor_two, B::TwoMotors},
    {op::action_move_slate, B::Move},
    {op::action_move_time_slate, B::MoveTime},
    {op::action_move_distance_slate, B::MoveDistance},
    {op::action_stop, B::StopMoving},
    // _r5.
    {op::action_move_slate_r5, B::Move},
    {op::action_move_time_slate_r5, B::MoveTime},
    {op::action_move_distance_slate_r5, B::MoveDistance},
    {op::action_stop_r5, B::StopMoving},
    {op::action_motor_r5, B::SetMotor},
    {op::action_motor_two_r5, B::TwoMotors},
    {op::action_d_motor_time_r5, B::TwoMotorsTime},
    {op::action_stopmoto_r5, B::StopOneMotor},
    // _vanta.
    {op::action_move_slate_vanta, B::Move},
    {op::action_move_time_slate_vanta, B::MoveTime},
    {op::action_move_distance_slate_vanta, B::MoveDistance},
    {op::action_move_cycles_slate_vanta, B::MoveCycles},
    {op::action_move_double_cycles_vanta, B::MoveDoubleCycles},
    {op::action_stop_vanta, B::StopMoving},
    {op::action_motor_vanta, B::SetMotor},
    {op::action_motor_direction_vanta, B::MotorDirection},
    {op::action_motor_cycles_vanta, B::MotorCycles},
    {op::action_motor_two_vanta, B::TwoMotors},
    {op::action_d_motor_time_vanta, B::TwoMotorsTime},
    {op::action_stopmoto_vanta, B::StopMotor},
    // _vanta8.
    {op::action_move_slate_vanta8, B::Move},
    {op::action_move_time_slate_vanta8, B::MoveTime},
    {op::action_move_distance_slate_vanta8, B::MoveDistance},
    {op::action_move_cycles_slate_vanta8, B::MoveCycles},
    {op::action_move_double_cycles_vanta8, B::MoveDoubleCycles},
    {op::action_stop_vanta8, B::StopMoving},
    {op::action_motor_vanta8, B::SetMotor},
    {op::action_motor_direction_vanta8, B::MotorDirection},
    {op::action_motor_cycles_vanta8, B::MotorCycles},
    {op::action_motor_two_vanta8, B::TwoMotors},
    {op::action_d_motor_time_vanta8, B::TwoMotorsTime},
    {op::action_stopmoto_vanta8, B::StopMotor},
    // _so and _std.
    {op::action_motor_so, B::SetMotor},
    {op::action_d_motor_time_std, B::TwoMotorsTime},
    {op::action_reversemoto_so, B::ReverseMotor},
    {op::action_stopmoto_so, B::StopMotor},
    {op::action_sound_so, B::Sound},
    {op::action_electromagnet_so, B::Electromagnet},
    {op::action_led_emoticon_so, B::LedEmoticon},
    {op::action_led_symbol_so, B::LedSymbol},
    {op::action_led_custom_so, B::LedCustom},
    {op::action_led_close_emo_so, B::LedEmoticonOff},
    {op::action_led_close_so, B::LedOff},
    {op::action_light_RGB_std, B::RgbLight},
    {op::action_light_9_color_std, B::ColourLight},
    {op::action_light_shutoff_std, B::LightOff},
    // _r5 sound and light.
    {op::action_buzzer_r5, B::BuzzerTune},
    {op::action_buzzer_note_r5, B::BuzzerNote},
    {op::action_electromagnet_r5, B::Electromagnet},
    {op::action_led_emoticon_r5, B::LedEmoticon},
    {op::action_led_close_emo_r5, B::LedEmoticonOff},
    {op::action_led_symbol_r5, B::LedSymbol},
    {op::action_led_custom_r5, B::LedCustom},
    {op::action_led_close_r5, B::LedOff},
    {op::action_light_RGB_r5, B::RgbLight},
    {op::action_light_9_color_r5, B::ColourLight},
    {op::action_light_shutoff_r5, B::LightOff},
    // _vanta sound and light.
    {op::action_buzzer_vanta, B::BuzzerTune},
    {op::action_buzzer_note_vanta, B::BuzzerNote},
    {op::action_electromagnet_vanta, B::Electromagnet},
    {op::action_led_emoticon_vanta, B::LedEmoticon},
    {op::action_led_close_emo_vanta, B::LedEmoticonOff},
    {op::action_led_symbol_vanta, B::LedSymbolTable},
    {op::action_led_custom_vanta, B::LedCustom},
    {op::action_led_close_vanta, B::LedOff},
    {op::action_light_RGB_vanta, B::RgbLight},
    {op::action_light_9_color_vanta, B::ColourLight},
    {op::action_light_shutoff_vanta, B::LightOff},
    // _vanta8 sound and light.
    {op::action_buzzer_vanta8, B::BuzzerTune},
    {op::action_buzzer_note_vanta8, B::BuzzerNote},
    {op::action_electromagnet_vanta8, B::Electromagnet},
    {op::action_led_emoticon_vanta8, B::LedEmoticon},
    {op::action_led_close_emo_vanta8, B::LedEmoticonOff},
    {op::action_led_symbol_vanta8, B::LedSymbolTable},
    {op::action_led_custom_vanta8, B::LedCustom},
    {op::action_led_close_vanta8, B::LedOff},
    {op::action_light_RGB_vanta8, B::RgbLight},
    {op::action_light_9_color_vanta8, B::ColourLight},
    {op::action_light_shutoff_vanta8, B::LightOff},
};
// The header declares the array without a size, so the count can be taken only here, after the
// full definition.
const int ActionPrimis::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

void ActionPrimis::registerPrimitives()
{
    for (int i = 0; i < kRowCount; ++i) {
        // The handler keeps its own copy of the behaviour, since it is called long after the loop
        // variable is gone. It passes no pace, so the default one without a pause applies.
        const Behaviour behaviour = kRows[i].behaviour;
        registerPrimitive(kRows[i].id, [behaviour](const LiveBlock *block, bleCommThread *thread) {
            return perform(behaviour, block, thread);
        });
    }
}

// 90 degrees give 216 pulses. From 32768 degrees on the value wraps: 40000 is taken as -25536 and
// gives -61286 pulses.
int ActionPrimis::pulsesOfDegrees(double degrees)
{
    const qint16 wrapped = qint16(quint16(bleCommThread::toInt(degrees) & 0xFFFF));
    return bleCommThread::toInt(double(wrapped) * kPulsesPerDegree);
}

// Goes through the degrees, so it shares their 16-bit wrap: 2.5 cycles are 900 degrees or 2160
// pulses, and 91 is the last whole number of cycles before the sign turns.
int ActionPrimis::pulsesOfCycles(double cycles)
{
    return pulsesOfDegrees(double(float(cycles) * 360.0f));
}

// 1.5 gives 1500 and 100 gives 60000. A negative time gives 0, for which timed() sends no frame at
// all.
quint32 ActionPrimis::durationMs(float seconds)
{
    return quint32(bleCommThread::toInt(double(qBound(0.0f, seconds, 60.0f)) * 1000.0));
}

// The table is indexed by direction, so its order must follow the menu's. At speed 50, up gives 50
// and -50 while left gives -50 and -50: driving straight takes opposite signs, turning takes equal
// ones. An unknown direction gives two zero speeds, so a plain move then sends a frame that stops
// both motors.
ActionPrimis::SpeedPair ActionPrimis::speedPair(int direction, int speed)
{
    static const int kSigns[4][2] = {{1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
    if (direction < 0 || direction > 3)
        return {0, 0};
    return {kSigns[direction][0] * speed, kSigns[direction][1] * speed};
}

// Scales the slower motor so that both need the same time for their cycles. With 2 and 4 cycles at
// speed 60 the result is 30 and -60; with 4 and 2 it is 60 and -30. Motor 2 gets the opposite
// sign, as in a straight move of speedPair. Equal cycles take the last branch and give both motors
// the full speed.
ActionPrimis::SpeedPair ActionPrimis::doubleCycleSpeeds(float g, float h, int f)
{
    auto isZero = [](float v) { return v > -0.00001f && v < 0.00001f; };
    // Without this check two zero cycle counts would reach the last line and divide 0 by 0. If
    // only one is zero, the division is by the other, larger count, and the motor without cycles
    // gets speed 0.
    if (isZero(g) && isZero(h))
        return {0, 0};
    if (h > g)
        return {bleCommThread::toInt(double(float(f) * g / h)), bleCommThread::toInt(f * -1.0)};
    return {f, -int(qint8(bleCommThread::toInt(double(float(f) * h / g))))};
}

// Numbers repeat across keys: k_satrt_sound and k_police_car are both 1. Only together with the
// bank from tuneBank do they name one tune. The keys are compared letter by letter, so their
// spelling here must stay equal to the text the blocks carry.
int ActionPrimis::tuneNumber(const QString &key)
{
    static const QHash<QString, int> kTunes{
        {QStringLiteral("k_press_key"), 0},       {QStringLiteral("k_satrt_sound"), 1},
        {QStringLiteral("k_castle_sky"), 2},      {QStringLiteral("k_turkey_march"), 3},
        {QStringLiteral("k_where_dad"), 4},       {QStringLiteral("k_young_pioneer_song"), 5},
        {QStringLiteral("k_happy_new_year"), 6},  {QStringLiteral("k_happy_birthday"), 7},
        {QStringLiteral("k_alarm_clock"), 8},     {QStringLiteral("k_longpress"), 9},
        {QStringLiteral("k_doremi"), 10},         {QStringLiteral("k_police_car"), 1},
        {QStringLiteral("k_ambulance"), 2},       {QStringLiteral("k_fire_engine"), 3},
    };
    // An unknown key cannot be told from k_press_key, which is also 0.
    return kTunes.value(key, 0);
}

// The kind indexes 0, 1 and 2 give the banks 1, 2 and 1.
int ActionPrimis::tuneBank(int kindIndex)
{
    return kindIndex + 1 == 3 ? 1 : kindIndex + 1;
}

// A shorter text gives fewer rows; nothing is padded here. An empty text still gives one row, an
// empty one, because split() keeps empty parts.
QStringList ActionPrimis::matrixRows(const QString &text)
{
    return text.split(QLatin1Char(',')).mid(0, kMatrixRows);
}

// Each case reads its arguments by the positions listed at Behaviour, sends its command and leaves
// the switch, so that the family's pause at the end applies to all of them. The result is 0
// throughout, as these blocks have no value to report.
double ActionPrimis::perform(Behaviour behaviour, const LiveBlock *b, bleCommThread *t, const Pace &pace)
{
    switch (behaviour) {
    case B::SetMotor: {
        const int port = menuPort(t, b, 0);
        setMotor(t, quint8(port), quint8(speedArg(t, b, 1)));
        break;
    }
    case B::StopMotor: {
        // The menu's first item means all motors, so here the index itself is the port: index 1 is
        // port 1. Using menuPort would stop the motor after the chosen one.
        const int index = t->argMenuIndex(b, 0);
        if (index == 0)
            stopMotors(t, pace.stopAllWaitMs);
        else
            setMotor(t, quint8(index), 0);
        break;
    }
    case B::StopOneMotor:
        setMotor(t, quint8(menuPort(t, b, 0)), 0);
        break;
    case B::ReverseMotor:
        sendCommand(t, kReverse, bytes({menuPort(t, b, 0)}));
        break;
    case B::TwoMotors:
    case B::TwoMotorsTime: {
        // Reading the arguments into locals fixes their order. Written directly into the call they
        // could be read in any order, as C++ leaves that open.
        const int portA = menuPort(t, b, 0);
        const int speedA = speedArg(t, b, 1);
        const int portB = menuPort(t, b, 2);
        const int speedB = speedArg(t, b, 3);
        if (behaviour == B::TwoMotors)
            twoMotors(t, portA, speedA, portB, speedB);
        else
            timed(t, durationMs(t->argNumber(b, 4)), portA, speedA, portB, speedB);
        break;
    }
    case B::Move:
    case B::MoveTime:
    case B::MoveDistance:
    case B::MoveCycles: {
        const int direction = t->argMenuIndex(b, 2);
        // The speed is read as a percentage, and speedPair then adds the sign for each motor.
        const SpeedPair speeds = speedPair(direction, percentArg(t, b, 3));
        // A plain move returns at once and leaves the motors running until another block changes
        // them. The timed one stops them itself, and the distance and cycle ones pass a pulse
        // count along with kMotionWaitMs.
        if (behaviour == B::Move)
            twoMotors(t, 1, speeds.motor1, 2, speeds.motor2);
        else if (behaviour == B::MoveTime)
            timed(t, durationMs(t->argNumber(b, 4)), 1, speeds.motor1, 2, speeds.motor2);
        else if (behaviour == B::MoveDistance)
            sendMotion(t, kDistance, distanceParams(speeds, pulsesOfDegrees(t->argNumber(b, 4))), kMotionWaitMs);
        else
            sendMotion(t, kDistance, distanceParams(speeds, pulsesOfCycles(cyclesArg(t, b, 4))), kMotionWaitMs);
        break;
    }
    case B::MoveDoubleCycles: {
        const float g = cyclesArg(t, b, 1);
        const float h = cyclesArg(t, b, 3);
        const SpeedPair speeds = doubleCycleSpeeds(g, h, speedArg(t, b, 4));
        // Each motor gets its own speed and pulse count. For 2 and 4 cycles at speed 60 that is 30
        // with 1728 pulses and -60 with 3456, so both motors finish together.
        const QByteArray params = bytes({1, speeds.motor1}) + le16(pulsesOfCycles(g)) + bytes({2, speeds.motor2})
                                  + le16(pulsesOfCycles(h));
        sendMotion(t, kDoubleDistance, params, kMotionWaitMs);
        break;
    }
    case B::MotorDirection: {
        const int port = menuPort(t, b, 0);
        const int speed = percentArg(t, b, 1);
        const int rotation = t->argMenuIndex(b, 2);
        // The rotation menu alone decides the sign: its first item runs the motor with a negative
        // speed.
        setMotor(t, quint8(port), quint8(rotation == 0 ? -speed : speed));
        break;
    }
    case B::MotorCycles: {
        const int port = menuPort(t, b, 0);
        const int speed = speedArg(t, b, 1);
        const int pulses = pulsesOfCycles(t->argNumber(b, 2));
        sendMotion(t, kMotorDistance, bytes({port, speed}) + le16(pulses), kMotionWaitMs);
        break;
    }
    case B::StopMoving:
        // Names motors 1 and 2, the same fixed pair that the move behaviours drive.
        sendCommand(t, kStopMoving, bytes({1, 2}));
        break;
    case B::Sound: {
        const int number = CodeGen::soundIndex(t->argText(b, 0), t->argText(b, 1));
        sendCommand(t, kSoundCommand, bytes({number}));
        // Holds the stack for a fixed second, whichever sound was chosen, before the next block
        // may send.
        t->sleepMs(kSoundMs);
        break;
    }
    case B::BuzzerTune: {
        const int bank = tuneBank(t->argMenuIndex(b, 0));
        // The bank goes first because the tune number has a meaning only within it.
        sendCommand(t, kTune, bytes({bank, tuneNumber(t->argText(b, 1))}));
        break;
    }
    case B::BuzzerNote: {
        const int pitch = menuPort(t, b, 0);
        const int duration = menuPort(t, b, 1);
        playNote(t, quint8(pitch), quint8(duration));
        break;
    }
    case B::Electromagnet: {
        const int port = menuPort(t, b, 0);
        const int state = t->argMenuIndex(b, 1);
        // The electromagnet is switched through the kSensorQuery command, with kElectromagnet as
        // its first byte. The menu order is the reverse of the value sent: the first item gives 1,
        // any other gives 0.
        sendCommand(t, kSensorQuery, bytes({kElectromagnet, port, state == 0 ? 1 : 0}));
        break;
    }
    case B::LedEmoticon: {
        const int emoticon = menuPort(t, b, 0);
        const int first = menuPort(t, b, 1);
        const int second = menuPort(t, b, 2);
        // The block lists the emoticon first, but showEmoticon takes the two ports first. Emoticon
        // numbers start at 1, as 0 is what LedEmoticonOff sends.
        showEmoticon(t, quint8(first), quint8(second), quint8(emoticon));
        break;
    }
    case B::LedEmoticonOff: {
        const int first = menuPort(t, b, 0);
        const int second = menuPort(t, b, 1);
        showEmoticon(t, quint8(first), quint8(second), 0);
        break;
    }
    case B::LedSymbol: {
        // A text that is not a number converts to 0, the symbol LedOff sends.
        const int symbol = t->argText(b, 0).toInt();
        sendCommand(t, kLedSymbolCommand, bytes({menuPort(t, b, 1), symbol}));
        break;
    }
    case B::LedSymbolTable: {
        const QString rows = ledSymbolFrames(t->argText(b, 0)).hex;
        const int port = menuPort(t, b, 1);
        // A symbol without rows sends nothing. Without the check matrixRows would turn the empty
        // text into one empty row and a pattern would still be sent.
        if (!rows.isEmpty())
            showLedPattern(t, quint8(port), matrixRows(rows));
        break;
    }
    case B::LedCustom: {
        const QString rows = t->argText(b, 0);
        showLedPattern(t, quint8(menuPort(t, b, 1)), matrixRows(rows));
        break;
    }
    case B::LedOff:
        // Uses the symbol command with symbol 0, and does so for custom patterns as well.
        sendCommand(t, kLedSymbolCommand, bytes({menuPort(t, b, 0), 0}));
        break;
    case B::RgbLight: {
        const int port = menuPort(t, b, 0);
        const int red = integer(t, b, 1), green = integer(t, b, 2), blue = integer(t, b, 3);
        setRgbLight(t, quint8(port), quint8(red), quint8(green), quint8(blue));
        break;
    }
    case B::ColourLight: {
        const int port = menuPort(t, b, 0);
        // The components of a QColor lie within 0 to 255, so the casts below lose nothing.
        const QColor c = CommonHelper::colorFromHex(t->argText(b, 1));
        setRgbLight(t, quint8(port), quint8(c.red()), quint8(c.green()), quint8(c.blue()));
        break;
    }
    case B::LightOff:
        setRgbLight(t, quint8(menuPort(t, b, 0)), 0, 0, 0);
        break;
    }
    // Reached also when a case sent nothing, such as a timed move under 5 ms, so the family's
    // pause is kept even then.
    if (pace.pauseMs > 0)
        t->sleepMs(pace.pauseMs);
    return 0;
}

} // namespace primitives
