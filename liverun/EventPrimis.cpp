/*
 * Runs the hat blocks, which start the stack below them. The start hats run it once. The lean,
 * shake and volume hats observe a notification: the observer stores the values in a Watch under
 * its mutex, and the hat's loop picks them up and runs the stack on its own thread. The sensor
 * hats have no observer and query the controller in a loop instead. The watching and polling hats
 * return at once when nothing hangs below them, and otherwise stay in their loop until the thread
 * is stopped.
 */
#include "liverun/EventPrimis.h"

#include "common/NotificationCenter.h"
#include "app/core/OpcodeIds.h"
#include "liverun/bleCommThread.h"

#include <QDebug>
#include <QMutex>
#include <QThread>

namespace primitives {

// Observers are registered under these names, so whoever posts an event must use exactly the same
// text.
const QString EventPrimis::kLeanEvent = QStringLiteral("com.DeviceEvent.DeviceLean");
const QString EventPrimis::kShakeEvent = QStringLiteral("com.DeviceEvent.DeviceShake");
const QString EventPrimis::kVolumeEvent = QStringLiteral("com.DeviceEvent.DeviceVolume");

namespace {
// Compared inclusively and in both directions: a lean of exactly 3 or -3 already counts.
constexpr float kLeanThreshold = 3;
// The Volturn sensor ports are numbered from 1, the zl7 ones from 3.
constexpr int kPortBase = 1;
constexpr int kZl7PortBase = 3;

// A parameter that is missing or not a number reads as 0, which is no lean in any direction.
float param(const notification::Event &e, const char *name)
{
    return e.params.value(QLatin1String(name)).toFloat();
}

// What a watching hat shares with its bus observer, which runs on the posting thread.
struct Watch {
    // Guards all the fields below, as the observer writes them while the hat's loop reads them.
    QMutex mutex;
    // Only the latest values are kept. Of several events between two looks of the loop, the last
    // one wins.
    float x = 0, y = 0, value = 0;
    // Tells a new event from values already handled, which the numbers alone cannot show.
    bool fresh = false;
};

// The observer lives exactly as long as the hat's watch.
class ObserverScope
{
public:
    // The function usually captures a Watch by reference, so the Watch must be declared before the
    // scope. Locals are destroyed in reverse order, and the observer is then removed before the
    // Watch goes away, on every way out of the hat.
    ObserverScope(const QString &name, notification::Observer::Function fn)
        : m_observer(notification::NotificationCenter::instance()->addObserver(name, std::move(fn)))
    {
    }
    ~ObserverScope() { notification::NotificationCenter::instance()->removeObserver(m_observer); }

private:
    notification::Observer *m_observer;
};
} // namespace

void EventPrimis::registerPrimitives()
{
    registerPrimitive(op::main, &EventPrimis::runOnce);
    registerPrimitive(op::event_press_start, &EventPrimis::runOnce);
    registerPrimitive(op::event_device_lean, [](const LiveBlock *b, bleCommThread *t) { return leanWatch(b, t, false); });
    registerPrimitive(op::event_device_lean_ex, [](const LiveBlock *b, bleCommThread *t) { return leanWatch(b, t, true); });
    registerPrimitive(op::event_device_shake, &EventPrimis::shakeWatch);
    registerPrimitive(op::event_device_volume, &EventPrimis::volumeWatch);
    struct PollRow {
        int id;
        Query query;
        int portBase;
        bool log;
    };
    // Opcodes that share a query differ only in their first port. Logging is on for the ultrasonic
    // rows alone.
    static const PollRow polls[] = {
        {op::event_sensor_touch_vanta, &Primitives::touchPressed, kPortBase, false},
        {op::event_sensor_infrared_vanta, &Primitives::infraredDetected, kPortBase, false},
        {op::event_sensor_ultrasonic_vanta, &Primitives::ultrasonicObstacle, kPortBase, true},
        {op::event_sensor_touch_vanta8, &Primitives::touchPressed, kPortBase, false},
        {op::event_sensor_infrared_vanta8, &Primitives::infraredDetected, kPortBase, false},
        {op::event_sensor_ultrasonic_vanta8, &Primitives::ultrasonicObstacle, kPortBase, true},
        {op::event_sensor_touch_zl7, &Primitives::touchPressed, kZl7PortBase, false},
        {op::event_sensor_infrared_zl7, &Primitives::infraredDetected, kZl7PortBase, false},
        {op::event_sensor_ultrasonic_zl7, &Primitives::ultrasonicObstacle, kZl7PortBase, true},
    };
    for (const PollRow &row : polls)
        registerPrimitive(row.id, [row](const LiveBlock *b, bleCommThread *t) {
            // The handler holds a copy of its row, so it does not depend on the loop's reference.
            return sensorPoll(b, t, row.query, row.portBase, row.log);
        });
}

double EventPrimis::runOnce(const LiveBlock *block, bleCommThread *thread)
{
    thread->runStack(block->next.get());
    return 0;
}

// Index 0 and 1 test y, and 2 and 3 test x, the latter only with withX. For example, y = -3.5 runs
// the stack for index 0 and does nothing for index 1.
double EventPrimis::leanWatch(const LiveBlock *block, bleCommThread *thread, bool withX)
{
    if (!block->next)
        return 0;
    Watch watch;
    ObserverScope scope(kLeanEvent, [&watch](const notification::Event &e) {
        qDebug() << "NotificationCenter sDeviceLeanEventId 1" << e.name << e.params;
        QMutexLocker lock(&watch.mutex);
        watch.x = param(e, "x");
        watch.y = param(e, "y");
        watch.fresh = true;
    });
    while (!thread->isStopped()) {
        float x, y;
        bool fresh;
        {
            // The values are copied and the lock is released before the stack runs. Held any
            // longer, it would block the posting thread for the length of the stack.
            QMutexLocker lock(&watch.mutex);
            x = watch.x;
            y = watch.y;
            fresh = watch.fresh;
            // Cleared before the stack runs, so an event arriving meanwhile is still judged
            // afterwards, with its latest values.
            watch.fresh = false;
        }
        if (!fresh) {
            // Gives up the processor between looks; without it the loop would spin at full load
            // while no event comes.
            thread->sleepMs(1);
            continue;
        }
        // Read anew for each event, not once at the start.
        const int index = thread->argMenuIndex(block, 0);
        const bool hit = (index == 0 && y <= -kLeanThreshold) || (index == 1 && y >= kLeanThreshold)
                         || (withX && index == 2 && x <= -kLeanThreshold)
                         || (withX && index == 3 && x >= kLeanThreshold);
        if (hit)
            thread->runStack(block->next.get());
    }
    return 0;
}

double EventPrimis::shakeWatch(const LiveBlock *block, bleCommThread *thread)
{
    if (!block->next)
        return 0;
    Watch watch;
    ObserverScope scope(kShakeEvent, [&watch](const notification::Event &) {
        qDebug() << "primiDeviceShake NotificationCenter " << QThread::currentThreadId();
        QMutexLocker lock(&watch.mutex);
        watch.fresh = true;
    });
    while (!thread->isStopped()) {
        bool fresh;
        {
            QMutexLocker lock(&watch.mutex);
            // Unlike in leanWatch, the flag stays set until the stack has run. Three more shakes
            // during the run therefore cause no second one.
            fresh = watch.fresh;
        }
        if (!fresh) {
            thread->sleepMs(1);
            continue;
        }
        qDebug() << "primiDeviceShake " << QThread::currentThreadId();
        thread->runStack(block->next.get());
        // Shakes that came while the stack ran are absorbed.
        QMutexLocker lock(&watch.mutex);
        watch.fresh = false;
    }
    return 0;
}

// Works like leanWatch, but against a threshold from the block. Both comparisons are strict: with
// a threshold of 50, a volume of exactly 50 runs the stack for neither menu item.
double EventPrimis::volumeWatch(const LiveBlock *block, bleCommThread *thread)
{
    if (!block->next)
        return 0;
    Watch watch;
    ObserverScope scope(kVolumeEvent, [&watch](const notification::Event &e) {
        QMutexLocker lock(&watch.mutex);
        watch.value = param(e, "value");
        watch.fresh = true;
    });
    while (!thread->isStopped()) {
        float volume;
        bool fresh;
        {
            QMutexLocker lock(&watch.mutex);
            volume = watch.value;
            fresh = watch.fresh;
            watch.fresh = false;
        }
        if (!fresh) {
            thread->sleepMs(1);
            continue;
        }
        const int index = thread->argMenuIndex(block, 0);
        // Evaluated per event, so a threshold that changes while the program runs takes effect
        // with the next volume.
        const float threshold = thread->argNumber(block, 1);
        const bool hit = (index == 0 && volume < threshold) || (index == 1 && volume > threshold);
        if (hit) {
            qDebug() << "DoVolumChangSignal " << volume << threshold << index;
            thread->runStack(block->next.get());
        }
    }
    return 0;
}

namespace {
// The port comes from a callable that is asked in every round, which lets one loop serve both a
// port from the menu and a fixed one.
template <typename PortOf>
double poll(const LiveBlock *block, bleCommThread *thread, EventPrimis::Query query, PortOf portOf, bool log)
{
    if (!block->next)
        return 0;
    while (!thread->isStopped()) {
        const double result = query(thread, portOf());
        if (log)
            qDebug() << "checkUltrasonicObstacle " << result;
        // The query answers yes or no as a number, and 0.5 splits the two without comparing
        // floating-point values for equality. The stack runs again in each round for as long as
        // the answer stays yes, not just when it changes.
        if (result > 0.5)
            thread->runStack(block->next.get());
    }
    return 0;
}
} // namespace

double EventPrimis::sensorPoll(const LiveBlock *block, bleCommThread *thread, Query query, int portBase, bool log)
{
    // With base 3 the first menu item is port 3, with base 1 it is port 1.
    return poll(block, thread, query, [=] { return thread->argMenuIndex(block, 0) + portBase; }, log);
}

// For callers that already know the port: the block's menu is not read.
double EventPrimis::sensorPollPort(const LiveBlock *block, bleCommThread *thread, Query query, int port, bool log)
{
    return poll(block, thread, query, [port] { return port; }, log);
}

} // namespace primitives
