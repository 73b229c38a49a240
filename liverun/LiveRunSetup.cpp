#include "liverun/LiveRunSetup.h"

#include "device/CommChannelInstance.h"
#include "liverun/MediaPlayer.h"
#include "liverun/Primitives.h"
#include "liverun/bleCommThread.h"
#include "workspace/LiveRun.h"

namespace liverun {

void install()
{
    primitives::Primitives::initRegistry();
    MediaPlayer::create();
    LiveRunInterpreter &live = liveRunInterpreter();
    live.makeThread = []() -> LiveRunThread * { return new bleCommThread; };
    live.resetState = &bleCommThread::resetState;
    live.stopAll = [] {
        // A thread object that is never started sends the frame from the calling thread.
        bleCommThread sender;
        sender.stopAll();
    };
    live.isLinked = [] { return CommChannelInstance::instance()->isLinked(); };
}

void release()
{
    liveRunInterpreter() = LiveRunInterpreter();
    MediaPlayer::release();
    primitives::Primitives::releaseRegistry();
}

} // namespace liverun
