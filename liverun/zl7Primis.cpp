/*
 * Registers the block handlers of two controller families, zl7 and zl3. A command handler reads
 * its block's arguments through the thread, limits or shifts them as the block needs, sends a
 * frame with a Primitives helper or the local command(), and returns 0. Sensor blocks are rows of
 * a table handed to SensorPrimis, and the hats poll through EventPrimis. The light and matrix
 * methods take the port as a parameter, so both families share them: zl7 works the port out from a
 * menu, while zl3 passes its fixed one.
 */
#include "liverun/zl7Primis.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "blocks/led/LedSymbol.h"
#include "liverun/ActionPrimis.h"
#include "liverun/EventPrimis.h"
#include "liverun/bleCommThread.h"

#include <QColor>
#include <QDebug>
#include <QHash>

namespace primitives {

namespace {
using C = SensorPrimis::Conversion;
using S = SensorPrimis::Source;
using B = const LiveBlock *;
using T = bleCommThread *;

constexpr int kZl7PortBase = 3;
constexpr quint8 kLedClose = 0x0F;
constexpr quint8 kTune = 0x1E;
constexpr quint8 kDoubleDistance = 0x20;
constexpr quint8 kMotorDistance = 0x21;
constexpr quint8 kDistance = 0x1B;
constexpr quint8 kElectromagnet = 0x12;
// Passed to sendMotion by the moves measured in revolutions. The timed two-motor block does not
// use it and sleeps for its own duration.
constexpr unsigned kMotionWaitMs = 30000;
// At this limit the degrees are 10800 and the amount is 17733, so both still fit in a signed
// 16-bit number.
constexpr float kMaxRevolutions = 30;
// One revolution is 360 degrees, which gives an amount of 591.
constexpr double kAmountPerDegree = 1.6419753086419777;

// Keeps the low byte of each value, so a negative speed travels as two's complement: -50 becomes
// 0xCE. A 16-bit amount does not fit here and is appended with le16() instead.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

int integer(T t, B b, int index)
{
    return bleCommThread::toInt(t->argNumber(b, index));
}

int speed(T t, B b, int index)
{
    return CommonHelper::clampSpeed(integer(t, b, index));
}

// For the blocks that take the direction from a separate menu, so that this argument gives only
// the strength.
int percent(T t, B b, int index)
{
    return CommonHelper::clampPercent(integer(t, b, index));
}

// Keeps fractions but limits the count: 2.5 stays 2.5, -1 becomes 0 and 45 becomes 30. A move that
// uses it therefore cannot be reversed by a negative count, only through its speeds.
float revolutions(T t, B b, int index)
{
    return qBound(0.0f, t->argNumber(b, index), kMaxRevolutions);
}

int zl7Port(T t, B b, int index)
{
    return t->argMenuIndex(b, index) + kZl7PortBase;
}

// The 0 is the block's result, so a handler can end with "return command(...)". It says nothing
// about whether the controller replied.
double command(T t, quint8 cmd, const QByteArray &params)
{
    Primitives::sendCommand(t, cmd, params);
    return 0;
}
} // namespace

// The values are positional and must follow the field order of SensorPrimis::Row. Rows with the
// same code in the second column differ in the conversion, as with 0x0F, which gives a value in
// one row and an obstacle test in the next. Temperature and humidity also share a code, and there
// the third column tells them apart.
const SensorPrimis::Row zl7Primis::kSensorRows[] = {
    {op::sensor_touch_zl7, 0x04, 0, S::Port, -1, C::Above, 1000, 0, kZl7PortBase},
    {op::sensor_infrared_detect_zl7, 0x01, 0, S::Port, -1, C::Below, 500, 0, kZl7PortBase},
    {op::sensor_infraRed_zl7, 0x01, 0, S::Port, -1, C::Per2048, 0, 0, kZl7PortBase, "primiInfraRed "},
    {op::sensor_single_gray_detect_zl7, 0x14, 0, S::Port, 1, C::Line, 1000, 400, kZl7PortBase},
    {op::sensor_gray_zl7, 0x14, 0, S::Port, -1, C::Ratio, 2500, 0, kZl7PortBase},
    {op::sensor_ultrasonic_zl7, 0x0F, 0, S::Port, -1, C::Value, 0, 0, kZl7PortBase},
    {op::sensor_ultrasonic_detect_zl7, 0x0F, 0, S::Port, -1, C::Obstacle, 0, 0, kZl7PortBase},
    {op::sensor_light_zl7, 0x05, 0, S::Port, -1, C::Per2048, 0, 0, kZl7PortBase},
    {op::sensor_temperature_zl7, 0x0D, 1, S::Port, -1, C::Value, 0, 0, kZl7PortBase},
    {op::sensor_humidity_zl7, 0x0D, 0, S::Port, -1, C::Value, 0, 0, kZl7PortBase},
    {op::sensor_flame_zl7, 0x08, 0, S::Port, -1, C::Ratio, 2000, 0, kZl7PortBase},
    {op::sensor_magnetic_zl7, 0x0C, 0, S::Port, -1, C::Above, 1000, 0, kZl7PortBase},
    {op::sensor_volume_zl7, 0x07, 0, S::Port, -1, C::Per2048, 0, 0, kZl7PortBase},
    {op::sensor_analogInput_zl7, 0x14, 0, S::Port, -1, C::Per2048, 0, 0, kZl7PortBase, "primiAnalogInputVanta: "},
};
// Counted from the table, so a new row is registered without further changes. The header declares
// the array without a size, so other files need this number.
const int zl7Primis::kSensorRowCount = int(sizeof(kSensorRows) / sizeof(kSensorRows[0]));

// These rows use S::Fixed, so the last column is the port itself and not a base added to a menu
// index.
const SensorPrimis::Row zl3Primis::kSensorRows[] = {
    {op::sensor_touch_zl3, 0x04, 0, S::Fixed, -1, C::Above, 1000, 0, zl3Primis::kPort},
    {op::sensor_ultrasonic_zl3, 0x0F, 0, S::Fixed, -1, C::Value, 0, 0, zl3Primis::kPort},
    {op::sensor_ultrasonic_detect_zl3, 0x0F, 0, S::Fixed, -1, C::Obstacle, 0, 0, zl3Primis::kPort},
};
const int zl3Primis::kSensorRowCount = int(sizeof(kSensorRows) / sizeof(kSensorRows[0]));

// Turns revolutions into degrees and then into the motor amount: 2 revolutions are 720 degrees and
// give 1182. The degrees are held as a signed 16-bit number, which has room for about 91
// revolutions either way, and a negative count keeps its sign.
int zl7Primis::revolutionAmount(double revs)
{
    const qint16 degrees = qint16(quint16(bleCommThread::toInt(double(float(revs) * 360.0f)) & 0xFFFF));
    return bleCommThread::toInt(double(degrees) * kAmountPerDegree);
}

int zl7Primis::musicNumber(const QString &key)
{
    return ActionPrimis::tuneNumber(key);
}

// Argument 0 names the symbol, which is looked up to get its rows as hex text. A symbol without
// rows sends nothing, so the matrix is left as it was.
void zl7Primis::ledSymbol(B b, T t, int port)
{
    const QString rows = ledSymbolFrames(t->argText(b, 0)).hex;
    if (!rows.isEmpty())
        showLedPattern(t, quint8(port), ActionPrimis::matrixRows(rows));
}

// Argument 0 already holds the text that matrixRows() reads, so no symbol lookup is needed.
void zl7Primis::ledCustom(B b, T t, int port)
{
    showLedPattern(t, quint8(port), ActionPrimis::matrixRows(t->argText(b, 0)));
}

void zl7Primis::ledClose(T t, int port)
{
    command(t, kLedClose, bytes({port}));
}

// The channels are arguments 1 to 3 in both families. The zl3 block passes a fixed port, but its
// colours must still start at argument 1.
void zl7Primis::rgbLight(B b, T t, int port)
{
    const int red = integer(t, b, 1), green = integer(t, b, 2), blue = integer(t, b, 3);
    setRgbLight(t, quint8(port), quint8(red), quint8(green), quint8(blue));
}

// The colour is hex text in argument 1, split here into the three channels that the light frame
// carries.
void zl7Primis::colourLight(B b, T t, int port)
{
    const QColor c = CommonHelper::colorFromHex(t->argText(b, 1));
    setRgbLight(t, quint8(port), quint8(c.red()), quint8(c.green()), quint8(c.blue()));
}

void zl7Primis::registerPrimitives()
{
    // speedPair() turns the direction and one percentage into a speed for each motor. The frame
    // holds motor 1 and its speed, motor 2 and its speed, then a single amount that both motors
    // share.
    registerPrimitive(op::action_move_cycles_slate_zl7, [](B b, T t) {
        const int direction = t->argMenuIndex(b, 2);
        const ActionPrimis::SpeedPair s = ActionPrimis::speedPair(direction, percent(t, b, 3));
        const int amount = revolutionAmount(revolutions(t, b, 4));
        sendMotion(t, kDistance, bytes({1, s.motor1, 2, s.motor2}) + le16(amount), kMotionWaitMs);
        return 0.0;
    });
    // Each motor has its own count and so its own amount in the frame, placed right after its
    // speed. Both speeds come from the one speed argument together with the two counts. Arguments
    // 0 and 2 are not read, as the motor numbers are fixed at 1 and 2.
    registerPrimitive(op::action_move_double_cycles_zl7, [](B b, T t) {
        const float g = revolutions(t, b, 1);
        const float h = revolutions(t, b, 3);
        const ActionPrimis::SpeedPair s = ActionPrimis::doubleCycleSpeeds(g, h, speed(t, b, 4));
        const QByteArray params = bytes({1, s.motor1}) + le16(revolutionAmount(g)) + bytes({2, s.motor2})
                                  + le16(revolutionAmount(h));
        sendMotion(t, kDoubleDistance, params, kMotionWaitMs);
        return 0.0;
    });
    // The count does not go through revolutions(), so the limits of 0 and 30 do not apply and a
    // count of -1 gives an amount of -591.
    registerPrimitive(op::action_motor_cycles_zl7, [](B b, T t) {
        const int port = t->argMenuIndex(b, 0) + 1;
        const int s = speed(t, b, 1);
        const int amount = revolutionAmount(t->argNumber(b, 2));
        sendMotion(t, kMotorDistance, bytes({port, s}) + le16(amount), kMotionWaitMs);
        return 0.0;
    });
    registerPrimitive(op::action_motor_two_zl7, [](B b, T t) {
        const int s1 = speed(t, b, 1), s2 = speed(t, b, 3);
        setTwoMotors(t, 1, quint8(s1), 2, quint8(s2));
        return 0.0;
    });
    // The frame carries no time, so the handler starts the motors, sleeps on the thread and then
    // sends speed 0 to stop them. A duration of 4 ms or less returns before anything is sent, so
    // the motors never start.
    registerPrimitive(op::action_d_motor_time_zl7, [](B b, T t) {
        qDebug() << " zl7Primis::primiDoubleMotorTime ";
        const int s1 = speed(t, b, 1), s2 = speed(t, b, 3);
        const quint32 ms = ActionPrimis::durationMs(t->argNumber(b, 4));
        if (ms <= 4)
            return 0.0;
        qDebug() << " zl7Primis::primiDoubleMotorTime 2 " << 1 << s1 << 2 << s2;
        setTwoMotors(t, 1, quint8(s1), 2, quint8(s2));
        t->sleepMs(ms);
        setTwoMotors(t, 1, 0, 2, 0);
        return 0.0;
    });
    // A key that is not in the music table still sends the frame, with music number 0.
    registerPrimitive(op::action_buzzer_zl7, [](B b, T t) {
        const int bank = ActionPrimis::tuneBank(t->argMenuIndex(b, 0));
        return command(t, kTune, bytes({bank, musicNumber(t->argText(b, 1))}));
    });
    registerPrimitive(op::action_buzzer_note_zl7, [](B b, T t) {
        const int pitch = t->argMenuIndex(b, 0) + 1;
        const int duration = t->argMenuIndex(b, 1) + 1;
        playNote(t, quint8(pitch), quint8(duration));
        return 0.0;
    });
    // Switched with the sensor query command, where the first byte selects the electromagnet. The
    // first menu entry sends state 1 and any other sends 0.
    registerPrimitive(op::action_electromagnet_zl7, [](B b, T t) {
        const int port = zl7Port(t, b, 0);
        const int state = t->argMenuIndex(b, 1) == 0 ? 1 : 0;
        return command(t, kSensorQuery, bytes({kElectromagnet, port, state}));
    });
    // Numbers start at 1 because 0 is what the close block below sends to the same two ports.
    registerPrimitive(op::action_led_emoticon_zl7, [](B b, T t) {
        const int emoticon = t->argMenuIndex(b, 0) + 1;
        const int first = zl7Port(t, b, 1), second = zl7Port(t, b, 2);
        showEmoticon(t, quint8(first), quint8(second), quint8(emoticon));
        return 0.0;
    });
    registerPrimitive(op::action_led_close_emo_zl7, [](B b, T t) {
        const int first = zl7Port(t, b, 0), second = zl7Port(t, b, 1);
        showEmoticon(t, quint8(first), quint8(second), 0);
        return 0.0;
    });
    registerPrimitive(op::action_led_symbol_zl7, [](B b, T t) {
        ledSymbol(b, t, zl7Port(t, b, 1));
        return 0.0;
    });
    registerPrimitive(op::action_led_custom_zl7, [](B b, T t) {
        ledCustom(b, t, zl7Port(t, b, 1));
        return 0.0;
    });
    registerPrimitive(op::action_led_close_zl7, [](B b, T t) {
        ledClose(t, zl7Port(t, b, 0));
        return 0.0;
    });
    registerPrimitive(op::action_light_RGB_zl7, [](B b, T t) {
        rgbLight(b, t, zl7Port(t, b, 0));
        return 0.0;
    });
    registerPrimitive(op::action_light_9_color_zl7, [](B b, T t) {
        colourLight(b, t, zl7Port(t, b, 0));
        return 0.0;
    });
    // Switches the light off by sending 0 for all three channels, with the same frame that sets a
    // colour.
    registerPrimitive(op::action_light_shutoff_zl7, [](B b, T t) {
        setRgbLight(t, quint8(zl7Port(t, b, 0)), 0, 0, 0);
        return 0.0;
    });
    SensorPrimis::registerRows(kSensorRows, kSensorRowCount);
    struct HatRow {
        int id;
        EventPrimis::Query query;
        bool log;
    };
    static const HatRow hats[] = {
        {op::event_sensor_touch_zl7, &Primitives::touchPressed, false},
        {op::event_sensor_infrared_zl7, &Primitives::infraredDetected, false},
        {op::event_sensor_ultrasonic_zl7, &Primitives::ultrasonicObstacle, true},
    };
    // Each lambda captures its own copy of the row, so it stays usable after this loop has ended.
    for (const HatRow &row : hats)
        registerPrimitive(row.id, [row](B b, T t) {
            return EventPrimis::sensorPoll(b, t, row.query, kZl7PortBase, row.log);
        });
}

void zl3Primis::registerPrimitives()
{
    registerPrimitive(op::action_motor_zl3, [](B b, T t) {
        const int port = t->argMenuIndex(b, 0) + 1;
        setMotor(t, quint8(port), quint8(speed(t, b, 1)));
        return 0.0;
    });
    // The percentage has no direction of its own; the first menu entry makes it negative. An
    // argument of 60 with that entry is sent as -60, which is the byte 196.
    registerPrimitive(op::action_motor_direction_zl3, [](B b, T t) {
        const int port = t->argMenuIndex(b, 0) + 1;
        const int p = percent(t, b, 1);
        const int rotation = t->argMenuIndex(b, 2);
        setMotor(t, quint8(port), quint8(rotation == 0 ? -p : p));
        return 0.0;
    });
    // Here the menu's first entry goes to stopMotors(). From the second entry on, the index
    // already equals the port, so nothing is added as in the motor blocks above.
    registerPrimitive(op::action_stopmoto_zl3, [](B b, T t) {
        const int index = t->argMenuIndex(b, 0);
        if (index == 0)
            stopMotors(t, 0);
        else
            setMotor(t, quint8(index), 0);
        return 0.0;
    });
    registerPrimitive(op::action_led_symbol_zl3, [](B b, T t) {
        zl7Primis::ledSymbol(b, t, kPort);
        return 0.0;
    });
    registerPrimitive(op::action_led_custom_zl3, [](B b, T t) {
        zl7Primis::ledCustom(b, t, kPort);
        return 0.0;
    });
    registerPrimitive(op::action_led_close_zl3, [](B, T t) {
        zl7Primis::ledClose(t, kPort);
        return 0.0;
    });
    registerPrimitive(op::action_light_RGB_zl3, [](B b, T t) {
        zl7Primis::rgbLight(b, t, kPort);
        return 0.0;
    });
    registerPrimitive(op::action_light_9_color_zl3, [](B b, T t) {
        zl7Primis::colourLight(b, t, kPort);
        return 0.0;
    });
    registerPrimitive(op::action_light_shutoff_zl3, [](B, T t) {
        setRgbLight(t, kPort, 0, 0, 0);
        return 0.0;
    });
    SensorPrimis::registerRows(kSensorRows, kSensorRowCount);
    // The hats poll a known port, so they use sensorPollPort() and not the variant that adds a
    // base to a menu index.
    registerPrimitive(op::event_sensor_touch_zl3, [](B b, T t) {
        return EventPrimis::sensorPollPort(b, t, &Primitives::touchPressed, kPort, false);
    });
    registerPrimitive(op::event_sensor_ultrasonic_zl3, [](B b, T t) {
        return EventPrimis::sensorPollPort(b, t, &Primitives::ultrasonicObstacle, kPort, true);
    });
}

} // namespace primitives
