/*
 * Carries out the k7 blocks of a live run. Registration ties each opcode to a function or a small
 * lambda, which reads its arguments from the LiveBlock through the interpreter thread, reduces
 * them to bytes and passes them to the shared frame helpers. The commands end in a sleep that sets
 * the rhythm of the script, while the ultrasonic query waits for a reply and turns it into the
 * block's value. No run state is kept here: what a call needs comes in with the block and the
 * thread.
 */
#include "liverun/k7Primis.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "codegen/CodeGen.h"
#include "device/DeviceFrames.h"
#include "liverun/ActionPrimis.h"
#include "liverun/bleCommThread.h"

#include <QDebug>
#include <QHash>

namespace primitives {

namespace {
constexpr quint32 kPaceMs = 200;
constexpr quint32 kSoundMs = 1000;
constexpr quint8 kStopDrive = 0x0C;
constexpr quint8 kSoundCommand = 0x10;
constexpr quint8 kDistance = 0x1B;
constexpr quint8 kLight = 0x20;
constexpr quint8 kUltrasonic = 0x0F;
constexpr quint8 kExtensionMotor = 3;
// These two numbers travel in the same one-byte kLight command as the main light's colours, which
// use 0 to 4 and 6 to 10, so a new colour must not take 11 or 12.
constexpr quint8 kUltrasonicLightOn = 11;
constexpr quint8 kUltrasonicLightOff = 12;
constexpr int kObstacleCm = 30;
// Distance units of the k7 drive per unit of the block's distance.
constexpr double kDistanceScale = 3.0555555555555554;

int speedArg(bleCommThread *t, const LiveBlock *b, int index)
{
    // The fraction is dropped before the clamp: 49.9 gives 49, and NaN gives 0.
    return CommonHelper::clampSpeed(bleCommThread::toInt(t->argNumber(b, index)));
}

void command(bleCommThread *t, quint8 cmd, const QByteArray &params)
{
    Primitives::sendCommand(t, cmd, params);
    t->sleepMs(kPaceMs);
}

void motor(bleCommThread *t, int port, int speed)
{
    // A negative speed goes out as its two's complement byte: -50 becomes 0xCE.
    Primitives::setMotor(t, quint8(port), quint8(speed));
    t->sleepMs(kPaceMs);
}

// Adds no pause of its own, because in moveTime the running time, not the pace, has to follow the
// first send.
void drive(bleCommThread *t, int m1, int m2)
{
    Primitives::setTwoMotors(t, 1, quint8(m1), 2, quint8(m2));
}

QByteArray pair(int a, int b)
{
    QByteArray out;
    out.append(char(a & 0xFF));
    out.append(char(b & 0xFF));
    return out;
}
} // namespace

void k7Primis::registerPrimitives()
{
    using B = const LiveBlock *;
    using T = bleCommThread *;
    registerPrimitive(op::action_move_k7, &k7Primis::move);
    registerPrimitive(op::action_move_time_k7, &k7Primis::moveTime);
    registerPrimitive(op::action_move_distance_k7, &k7Primis::moveDistance);
    registerPrimitive(op::action_stop_k7, [](B, T t) {
        command(t, kStopDrive, pair(1, 2));
        return 0.0;
    });
    registerPrimitive(op::action_motor_k7, [](B b, T t) {
        // The frame counts ports from 1, the menu from 0: the second entry gives port 2.
        const int port = t->argMenuIndex(b, 0) + 1;
        motor(t, port, speedArg(t, b, 1));
        return 0.0;
    });
    registerPrimitive(op::action_motor_two_k7, [](B b, T t) {
        // The block's motor slots are fixed (no menu): the frame names the drive motors 1
        // and 2, not the menu positions, which would name motor 1 twice.
        const int speedA = speedArg(t, b, 1);
        const int speedB = speedArg(t, b, 3);
        // The second motor is mounted the other way round.
        setTwoMotors(t, 1, quint8(speedA), 2, quint8(-speedB));
        t->sleepMs(kPaceMs);
        return 0.0;
    });
    registerPrimitive(op::action_stopmoto_k7, [](B b, T t) {
        motor(t, t->argMenuIndex(b, 0) + 1, 0);
        return 0.0;
    });
    registerPrimitive(op::action_ext_motor_k7, [](B b, T t) {
        motor(t, kExtensionMotor, speedArg(t, b, 0));
        return 0.0;
    });
    registerPrimitive(op::action_stop_ext_motor_k7, [](B, T t) {
        motor(t, kExtensionMotor, 0);
        return 0.0;
    });
    registerPrimitive(op::action_main_light_k7, &k7Primis::mainLight);
    registerPrimitive(op::action_sound_k7, &k7Primis::sound);
    registerPrimitive(op::action_ultrasonic_light_k7, [](B b, T t) {
        // Only the first menu entry switches the light on; any other position, -1 included,
        // switches it off.
        const quint8 state = t->argMenuIndex(b, 0) == 0 ? kUltrasonicLightOn : kUltrasonicLightOff;
        command(t, kLight, QByteArray(1, char(state)));
        return 0.0;
    });
    registerPrimitive(op::sensor_ultrasonic_ditance_k7, [](B, T t) { return ultrasonicDistance(t); });
    registerPrimitive(op::sensor_ultrasonic_obstacle_k7,
                      [](B, T t) { return ultrasonicDistance(t) < kObstacleCm ? 1.0 : 0.0; });
}

// Returns after the pace without sending a stop, so the speeds set here stay in force for the
// blocks that follow.
double k7Primis::move(const LiveBlock *b, bleCommThread *t)
{
    const int direction = t->argMenuIndex(b, 0);
    const ActionPrimis::SpeedPair s = ActionPrimis::speedPair(direction, speedArg(t, b, 1));
    drive(t, s.motor1, s.motor2);
    t->sleepMs(kPaceMs);
    return 0;
}

double k7Primis::moveTime(const LiveBlock *b, bleCommThread *t)
{
    const int direction = t->argMenuIndex(b, 0);
    const ActionPrimis::SpeedPair s = ActionPrimis::speedPair(direction, speedArg(t, b, 1));
    // Whole seconds only: a time below one second moves nothing.
    const int seconds = bleCommThread::toInt(double(qBound(0.0f, t->argNumber(b, 2), 60.0f)));
    // Example: 2.7 s is cut to 2 and gives 2000 ms; 90 s is first limited to 60.
    const quint32 ms = quint32(seconds) * 1000;
    // ms is a multiple of 1000, so this catches just 0, before any frame is sent.
    if (ms < 5)
        return 0;
    drive(t, s.motor1, s.motor2);
    t->sleepMs(ms);
    // sleepMs returns early when the run is stopped, so the zero speeds then follow at once
    // instead of after the full time.
    drive(t, 0, 0);
    t->sleepMs(kPaceMs);
    return 0;
}

double k7Primis::moveDistance(const LiveBlock *b, bleCommThread *t)
{
    const int direction = t->argMenuIndex(b, 0);
    const ActionPrimis::SpeedPair s = ActionPrimis::speedPair(direction, speedArg(t, b, 1));
    const qint16 distance = qint16(quint16(bleCommThread::toInt(t->argNumber(b, 2)) & 0xFFFF));
    // The argument was already cut to an integer, and the scaled value is cut again: 10.8 becomes
    // 10, then 30.55 and finally 30.
    const int d = bleCommThread::toInt(double(distance) * kDistanceScale);
    QByteArray params = pair(1, s.motor1) + pair(2, s.motor2) + le16(d);
    // The move is not waited for: the next block follows after the pace.
    command(t, kDistance, params);
    return 0;
}

int k7Primis::mainLightColour(const QString &text)
{
    // Built once, on the first call; C++ guards the initialization of a local static, so several
    // interpreter threads may arrive here together.
    static const QHash<QString, int> kColours{
        {QStringLiteral("#FF0000"), 1}, {QStringLiteral("#00FF00"), 2}, {QStringLiteral("#0000FF"), 3},
        {QStringLiteral("#FFFFFF"), 4}, {QStringLiteral("#FFFF00"), 6}, {QStringLiteral("#FF00FF"), 7},
        {QStringLiteral("#00FFFF"), 8}, {QStringLiteral("#FFA500"), 9}, {QStringLiteral("#000000"), 10},
    };
    return kColours.value(text, 0);
}

double k7Primis::mainLight(const LiveBlock *b, bleCommThread *t)
{
    const int colour = mainLightColour(t->argText(b, 0));
    qDebug() << "primiMainLightk7" << colour;
    command(t, kLight, QByteArray(1, char(colour)));
    return 0;
}

double k7Primis::sound(const LiveBlock *b, bleCommThread *t)
{
    const int number = CodeGen::soundIndexPiano7(t->argText(b, 0), t->argText(b, 1));
    // Calls sendCommand directly, because command would add its 200 ms pace to the longer sleep
    // below.
    sendCommand(t, kSoundCommand, QByteArray(1, char(number & 0xFF)));
    t->sleepMs(kSoundMs);
    return 0;
}

double k7Primis::ultrasonicDistance(bleCommThread *t)
{
    QByteArray frame = newControllerFrame(kSensorQuery);
    frame[3] = char(kUltrasonic);
    frame[4] = 0;
    // The sensor and port bytes have to be in place before the frame is finished here.
    finalizeFrame(frame, true);
    t->send(frame);
    const QByteArray reply = t->getResponse(kQueryTimeoutMs);
    const Reading r = signed16At(reply, 5);
    if (!r.valid) {
        qDebug() << "ultrasonic_distance empty";
        return 0;
    }
    qDebug() << "ultrasonic_distance " << r.value;
    CommonHelper::dumpBytes(reply);
    return r.value;
}

} // namespace primitives
