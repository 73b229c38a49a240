/*
 * Drives the robot's line patrols. The registered functions read their block's arguments, build
 * frames with patrolFrame and pass them to exchange, which sends a frame and holds the script
 * thread until a reply or the time-out. The reply is only logged, so a script goes on in the same
 * way whether or not the robot answered.
 */
#include "liverun/PatrolPrimis.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "device/DeviceFrames.h"
#include "liverun/bleCommThread.h"

#include <QDebug>
#include <cmath>

namespace primitives {

namespace {
constexpr quint8 kPatrolCommand = 0x24;
constexpr quint8 kToCrossing = 1;
constexpr quint8 kForTime = 2;
constexpr quint8 kTurnLeft = 3;
constexpr quint8 kTurnRight = 4;
// In milliseconds this is 60000, which still fits the frame's 16-bit duration; from 65.536 seconds
// on the value would not.
constexpr float kMaxSeconds = 60;

void exchange(bleCommThread *thread, const QByteArray &frame, const char *sendText, const char *replyText)
{
    thread->send(frame);
    qDebug() << sendText << frame.toHex();
    const QByteArray reply = thread->getMotorResponse(PatrolPrimis::kMotionTimeoutMs);
    qDebug() << replyText << reply.toHex();
}

int speedArg(const LiveBlock *block, bleCommThread *thread)
{
    return bleCommThread::toInt(thread->argNumber(block, 0));
}
} // namespace

void PatrolPrimis::registerPrimitives()
{
    registerPrimitive(op::patrolline_interroad_vanta, [](const LiveBlock *b, bleCommThread *t) {
        patrolInterroad_vanta(speedArg(b, t), t);
        return 0.0;
    });
    registerPrimitive(op::patrolline_time_vanta, [](const LiveBlock *b, bleCommThread *t) {
        // Both arguments are read before the first frame goes out, so no reading falls between
        // ending the old patrol and starting the new one.
        const int speed = speedArg(b, t);
        const float seconds = t->argNumber(b, 1);
        // The robot first ends any timed patrol still running, then takes the new one.
        patrolTime_vanta(0, 0, t);
        patrolTime_vanta(speed, seconds, t);
        return 0.0;
    });
    registerPrimitive(op::patrolline_turnleft_vanta, [](const LiveBlock *b, bleCommThread *t) {
        patrolTurnleft_vanta(speedArg(b, t), t);
        return 0.0;
    });
    registerPrimitive(op::patrolline_turnright_vanta, [](const LiveBlock *b, bleCommThread *t) {
        patrolTurnright_vanta(speedArg(b, t), t);
        return 0.0;
    });
}

QByteArray PatrolPrimis::patrolFrame(quint8 subCommand, int speed, quint16 durationMs)
{
    QByteArray frame = newControllerFrame(kPatrolCommand);
    frame[3] = char(subCommand);
    frame[4] = char(CommonHelper::clampPercent(speed));
    // The duration goes low byte first: 2.5 seconds is 2500, or 0x09C4, giving C4 in byte 5 and 09
    // in byte 6.
    frame[5] = char(durationMs & 0xFF);
    frame[6] = char(durationMs >> 8);
    finalizeFrame(frame, true);
    return frame;
}

void PatrolPrimis::patrolInterroad_vanta(int speed, bleCommThread *thread)
{
    exchange(thread, patrolFrame(kToCrossing, speed, 0), "patrolInterroad_vanta send :",
             "patrolInterroad_vanta response :");
}

void PatrolPrimis::patrolTime_vanta(int speed, float seconds, bleCommThread *thread)
{
    // NaN is turned into 0 first, as qBound cannot order it and converting it to quint16 is
    // undefined; negative times also become 0.
    const float s = qBound(0.0f, std::isnan(seconds) ? 0.0f : seconds, kMaxSeconds);
    exchange(thread, patrolFrame(kForTime, speed, quint16(s * 1000)), "patrolTime_vanta send :",
             "patrolTime_vanta response :");
}

void PatrolPrimis::patrolTurnleft_vanta(int speed, bleCommThread *thread)
{
    exchange(thread, patrolFrame(kTurnLeft, speed, 0), "patrolTurnleft_vanta send :",
             "patrolTurnleft_vanta response :");
}

void PatrolPrimis::patrolTurnright_vanta(int speed, bleCommThread *thread)
{
    exchange(thread, patrolFrame(kTurnRight, speed, 0), "patrolTurnright_vanta send :",
             "patrolTurnright_vanta response :");
}

} // namespace primitives
