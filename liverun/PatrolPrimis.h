#pragma once
// Line-patrol motions of the _vanta family: one 0x24 frame each, then the wait for the
// robot's report that the motion is done.

#include "liverun/Primitives.h"

namespace primitives {

class PatrolPrimis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    static void patrolInterroad_vanta(int speed, bleCommThread *thread);
    static void patrolTime_vanta(int speed, float seconds, bleCommThread *thread);
    static void patrolTurnleft_vanta(int speed, bleCommThread *thread);
    static void patrolTurnright_vanta(int speed, bleCommThread *thread);

    // The frame of a patrol sub-command (1 to the crossing, 2 for a time, 3 left, 4 right).
    static QByteArray patrolFrame(quint8 subCommand, int speed, quint16 durationMs);
    static constexpr unsigned kMotionTimeoutMs = 30000;
};

} // namespace primitives
