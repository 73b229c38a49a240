#include "liverun/LiveRunSetup.h"

#include "device/CommChannelInstance.h"
#include "liverun/Primitives.h"
#include "liverun/SoundPlayer.h"
#include "liverun/bleCommThread.h"
#include "workspace/LiveRun.h"

namespace liverun {

namespace {

// Scripts run on the PC, one bleCommThread per hat, over the device link.
class PcInterpreter final : public LiveRunInterpreter
{
public:
    LiveRunThread *makeThread() override { return new bleCommThread; }
    void resetState() override { bleCommThread::resetState(); }
    void stopAll() override
    {
        // A thread object that is never started sends the frame from the calling thread.
        bleCommThread sender;
        sender.stopAll();
    }
    bool isLinked() const override { return CommChannelInstance::instance()->isLinked(); }
};

PcInterpreter sPcInterpreter;

} // namespace

LiveRunInterpreter *interpreter()
{
    return &sPcInterpreter;
}

void install()
{
    primitives::Primitives::initRegistry();
    LiveRunInterpreter::install(&sPcInterpreter);
}

void release()
{
    LiveRunInterpreter::install(nullptr);
    releaseSoundPlayer();
    primitives::Primitives::releaseRegistry();
}

} // namespace liverun
