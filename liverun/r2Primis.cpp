/*
 * Connects the r2 blocks to the live run, mostly through tables. An action row pairs an opcode
 * with a shared behaviour and its pace, and a sensor row pairs one with the way its reading is
 * requested and converted; ActionPrimis and SensorPrimis do the work behind them. Steering,
 * steering rotation and torque restore build their own parameters or frames, and the sensor hats
 * hand a query function to EventPrimis. The registered lambdas refer back to rows of these tables,
 * so the tables have to live as long as the registry uses them.
 */
#include "liverun/r2Primis.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "device/DeviceFrames.h"
#include "liverun/EventPrimis.h"
#include "liverun/bleCommThread.h"

#include <QDebug>

namespace primitives {

namespace {
using A = ActionPrimis::Behaviour;
using C = SensorPrimis::Conversion;
using S = SensorPrimis::Source;
using B = const LiveBlock *;
using T = bleCommThread *;

constexpr quint8 kSteering = 0x25;
constexpr quint8 kSteeringRotate = 0x26;
constexpr quint8 kRestoreTorque = 0x64;
constexpr int kSteeringLimit = 120;
// The first number is the pause in milliseconds, the second the time-out for an answer; with 0
// there the command does not wait for one.
constexpr ActionPrimis::Pace kPaused{5, 0};
constexpr ActionPrimis::Pace kPlain{0, 0};
// The stop-all frame of the motor stop waits for the controller's answer.
constexpr ActionPrimis::Pace kStopAllAnswered{0, 30000};
} // namespace

// Each row stands on its own and is found by its opcode, so the order is free. A block that fits
// an existing behaviour needs just a new row, no code.
const r2Primis::Row r2Primis::kActionRows[] = {
    {op::action_move_r2, A::Move, kPaused},
    {op::action_move_time_r2, A::MoveTime, kPaused},
    {op::action_move_cycles_r2, A::MoveCycles, kPaused},
    {op::action_move_double_cycles_r2, A::MoveDoubleCycles, kPaused},
    {op::action_move_stop_r2, A::StopMoving, kPaused},
    {op::action_motor_r2, A::SetMotor, kPaused},
    {op::action_motor_direction_r2, A::MotorDirection, kPaused},
    {op::action_motor_cycles_r2, A::MotorCycles, kPaused},
    {op::action_motor_two_r2, A::TwoMotors, kPaused},
    {op::action_d_motor_time_r2, A::TwoMotorsTime, kPaused},
    {op::action_stopmoto_r2, A::StopMotor, kStopAllAnswered},
    {op::action_buzzer_note_r2, A::BuzzerNote, kPlain},
    {op::action_led_symbol_r2, A::LedSymbolTable, kPlain},
    {op::action_led_custom_r2, A::LedCustom, kPlain},
    {op::action_led_close_r2, A::LedOff, kPlain},
    {op::action_light_RGB_r2, A::RgbLight, kPlain},
    {op::action_light_9_color_r2, A::ColourLight, kPlain},
    {op::action_light_shutoff_r2, A::LightOff, kPlain},
};
// Computed here, where the initializer is visible: the header declares the array without a size,
// so sizeof would not compile in other sources.
const int r2Primis::kActionRowCount = int(sizeof(kActionRows) / sizeof(kActionRows[0]));

// Opcodes may share a device code and differ in the conversion: 0x01 is judged against 500 for the
// detection block and scaled for the value block. Only the Line rows name a further argument (1 or
// 2, elsewhere -1) and use both numbers at the end, 1000 and 400 or 1500 and 500.
const SensorPrimis::Row r2Primis::kSensorRows[] = {
    {op::sensor_touch_r2, 0x04, 0, S::Port, -1, C::Above, 1000, 0},
    {op::sensor_infrared_detect_r2, 0x01, 0, S::Port, -1, C::Below, 500, 0},
    {op::sensor_infraRed_r2, 0x01, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_single_gray_detect_r2, 0x14, 0, S::Port, 1, C::Line, 1000, 400},
    {op::sensor_gray_r2, 0x14, 0, S::Port, -1, C::Ratio, 3200, 0},
    {op::sensor_integ_gray_detect_r2, 0x03, 0, S::Channel, 2, C::Line, 1500, 500},
    {op::sensor_integ_gray_r2, 0x03, 0, S::Channel, -1, C::Ratio, 2500, 0},
    {op::sensor_ultrasonic_r2, 0x0F, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_ultrasonic_detect_r2, 0x0F, 0, S::Port, -1, C::Obstacle, 0, 0},
    {op::sensor_light_r2, 0x05, 0, S::Port, -1, C::Ratio, 3200, 0},
    {op::sensor_flame_r2, 0x08, 0, S::Port, -1, C::Ratio, 3200, 0},
    {op::sensor_magnetic_r2, 0x0C, 0, S::Port, -1, C::Above, 1000, 0},
    {op::sensor_volume_r2, 0x07, 0, S::Port, -1, C::Ratio, 3200, 0},
    {op::sensor_analogInput_r2, 0x14, 0, S::Port, -1, C::Ratio, 3200, 0},
};
const int r2Primis::kSensorRowCount = int(sizeof(kSensorRows) / sizeof(kSensorRows[0]));

// An id that gets a real primitive has to leave this list, or it would be registered twice.
const int r2Primis::kInertIds[] = {
    op::action_play_page,
    op::action_wait_page_quit,
    op::action_stop_page,
    op::patrolline_init_integrated_gray_r2,
    op::patrolline_environment_r2,
    op::patrolline_goline_r2,
    op::patrolline_interroad_r2,
    op::patrolline_time_r2,
    op::patrolline_turn_r2,
    op::patrolline_startmotor_time_r2,
    op::patrolline_startmotor_distance_r2,
    op::patrolline_startmotor_sensor_r2,
    op::patrolline_button_r2,
};
const int r2Primis::kInertIdCount = int(sizeof(kInertIds) / sizeof(kInertIds[0]));

void r2Primis::registerPrimitives()
{
    for (int i = 0; i < kActionRowCount; ++i) {
        const Row &row = kActionRows[i];
        // The capture binds to the table element, not to the loop's local name, so it stays valid
        // after this function returns.
        registerPrimitive(row.id, [&row](B b, T t) {
            if (row.id == op::action_move_r2)
                qDebug() << "primiMove";
            return ActionPrimis::perform(row.behaviour, b, t, row.pace);
        });
    }
    SensorPrimis::registerRows(kSensorRows, kSensorRowCount);
    registerPrimitive(op::action_steering_r2, &r2Primis::steering);
    registerPrimitive(op::action_steering_rotate_r2, [](B b, T t) {
        const int port = t->argMenuIndex(b, 0) + 1;
        const int speed = CommonHelper::clampSpeed(bleCommThread::toInt(t->argNumber(b, 1)));
        QByteArray params;
        params.append(char(port));
        // The low byte alone is sent, so a negative speed appears in two's complement: -30 becomes
        // 0xE2.
        params.append(char(speed));
        sendCommand(t, kSteeringRotate, params);
        return 0.0;
    });
    registerPrimitive(op::action_restore_torque_r2, [](B, T t) {
        QByteArray frame = newControllerFrame(kRestoreTorque);
        finalizeFrame(frame, true);
        t->send(frame);
        // Nothing is waited for, but the call is still needed: it closes the exchange that send
        // opened.
        const QByteArray reply = t->getResponse(0);
        qDebug() << "primiRestoreTorque" << frame.toHex() << reply.toHex();
        return 0.0;
    });
    struct HatRow {
        int id;
        EventPrimis::Query query;
        bool log;
    };
    // Must stay static: the lambdas registered below keep references to these rows and run long
    // after registration has ended.
    static const HatRow hats[] = {
        {op::event_sensor_touch_r2, &Primitives::touchPressed, false},
        {op::event_sensor_infrared_r2, &Primitives::infraredDetected, false},
        {op::event_sensor_ultrasonic_r2, &Primitives::ultrasonicObstacle, true},
    };
    for (const HatRow &row : hats)
        registerPrimitive(row.id, [&row](B b, T t) { return EventPrimis::sensorPoll(b, t, row.query, 1, row.log); });
    for (int i = 0; i < kInertIdCount; ++i)
        registerPrimitive(kInertIds[i], [](B, T) { return 0.0; });
}

double r2Primis::steering(B b, T t)
{
    const int port = t->argMenuIndex(b, 0) + 1;
    const int speed = CommonHelper::clampPercent(bleCommThread::toInt(t->argNumber(b, 1)));
    const qint16 raw = qint16(quint16(bleCommThread::toInt(t->argNumber(b, 2)) & 0xFFFF));
    // Values beyond the limit are held at it rather than refused: 200 is sent as 120, -130 as
    // -120.
    const int angle = qBound(-kSteeringLimit, int(raw), kSteeringLimit);
    QByteArray frame = newControllerFrame(kSteering);
    frame[3] = char(port);
    frame[4] = char(speed);
    // The angle takes two bytes, low one first, with the sign in the high one: -90 is 0xFFA6 and
    // goes out as A6 FF.
    frame[5] = char(angle & 0xFF);
    frame[6] = char((angle >> 8) & 0xFF);
    // Finished once: the five copies carry one sequence number, so the controller can tell a
    // repeat from a new command.
    finalizeFrame(frame, true);
    // The stop flag is tested before each send, so a run that is already stopped sends nothing.
    // The replies are ignored: an answer does not shorten the series.
    for (int i = 0; i < kSteeringSends && !t->isStopped(); ++i) {
        t->send(frame);
        t->getResponse(0);
    }
    return 0;
}

} // namespace primitives
