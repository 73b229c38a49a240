#pragma once
// The _r2 family and the three action-page blocks: the motor, sound and light behaviours of the
// action set with a 5 ms pause after each motor command, the family's sensor scaling, sensor
// hats, the servo (steering) frames and the torque restore frame. The line-patrol and action-
// page blocks have no live action on this family and do nothing.

#include "liverun/ActionPrimis.h"
#include "liverun/SensorPrimis.h"

namespace primitives {

class r2Primis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    struct Row {
        int id;
        ActionPrimis::Behaviour behaviour;
        ActionPrimis::Pace pace;
    };
    static const Row kActionRows[];
    static const int kActionRowCount;
    static const SensorPrimis::Row kSensorRows[];
    static const int kSensorRowCount;
    // Blocks registered to do nothing.
    static const int kInertIds[];
    static const int kInertIdCount;

    // Sends the steering frame five times (one sequence number), fewer when the run stops.
    static double steering(const LiveBlock *block, bleCommThread *thread);
    static constexpr int kSteeringSends = 5;
};

} // namespace primitives
