#pragma once
// The hats that start a live script: the main and start hats run their stack once; the
// device hats watch the event bus and the sensor hats poll a sensor, running their stack
// each time until the run stops.

#include "liverun/Primitives.h"

namespace primitives {

class EventPrimis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    static double runOnce(const LiveBlock *block, bleCommThread *thread);
    // Lean hats; withX: the hat also offers the two sideways leans.
    static double leanWatch(const LiveBlock *block, bleCommThread *thread, bool withX);
    static double shakeWatch(const LiveBlock *block, bleCommThread *thread);
    static double volumeWatch(const LiveBlock *block, bleCommThread *thread);
    using Query = double (*)(bleCommThread *, int);
    // Runs the stack each time the query of the port (menu index + portBase) is true.
    static double sensorPoll(const LiveBlock *block, bleCommThread *thread, Query query, int portBase, bool log);
    // The same for a hat of a controller with a single sensor port.
    static double sensorPollPort(const LiveBlock *block, bleCommThread *thread, Query query, int port, bool log);

    static const QString kLeanEvent;
    static const QString kShakeEvent;
    static const QString kVolumeEvent;
};

} // namespace primitives
