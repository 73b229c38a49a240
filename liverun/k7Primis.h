#pragma once
// The _k7 controller blocks: driving with the two drive motors, single motors, the extension
// motor, the main light, sounds, the ultrasonic sensor's light and its distance readings.
// Every command paces itself with a fixed sleep after sending, so that consecutive blocks do
// not flood the robot.

#include "liverun/Primitives.h"

namespace primitives {

class k7Primis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    // The colour number of a main-light colour text (exact, case-sensitive); 0 for others.
    static int mainLightColour(const QString &text);
    // The ultrasonic distance of port 0, unchecked sub-command; 0 without a reply.
    static double ultrasonicDistance(bleCommThread *thread);

    static double move(const LiveBlock *block, bleCommThread *thread);
    static double moveTime(const LiveBlock *block, bleCommThread *thread);
    static double moveDistance(const LiveBlock *block, bleCommThread *thread);
    static double mainLight(const LiveBlock *block, bleCommThread *thread);
    static double sound(const LiveBlock *block, bleCommThread *thread);
};

} // namespace primitives
