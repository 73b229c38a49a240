/*
 * Holds the process-wide sound player and its release function, both obtained through entry points
 * looked up by name in a separate module.
 */
#include "liverun/SoundPlayer.h"
#include "common/RuntimeModule.h"
#include "liverun/SoundModule.h"

namespace liverun {

namespace {
SoundPlayer *sPlayer = nullptr;
FreeSoundPlayerFn sFree = nullptr;
} // namespace

SoundPlayer *soundPlayer()
{
    return sPlayer;
}

bool loadSoundPlayer(QString *errorText)
{
    if (sPlayer)
        return true;
    auto make = reinterpret_cast<MakeSoundPlayerFn>(resolveModuleEntry(kSoundModuleName, kMakeSoundPlayerSymbol, errorText));
    auto free = reinterpret_cast<FreeSoundPlayerFn>(resolveModuleEntry(kSoundModuleName, kFreeSoundPlayerSymbol, errorText));
    // Both entries must resolve before the player is made, so that a player never exists without
    // its release function.
    if (!make || !free)
        return false;
    sPlayer = make();
    sFree = free;
    return true;
}

void releaseSoundPlayer()
{
    if (sFree)
        sFree();
    sPlayer = nullptr;
    sFree = nullptr;
}

} // namespace liverun
