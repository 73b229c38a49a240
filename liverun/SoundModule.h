#pragma once
// The entry points of the sound module, found by name once it is opened.

namespace liverun {
class SoundPlayer;
}

extern "C" {
// Makes the module's one player with its media back end.
using MakeSoundPlayerFn = liverun::SoundPlayer *(*)();
using FreeSoundPlayerFn = void (*)();
}

namespace liverun {
constexpr char kMakeSoundPlayerSymbol[] = "kt_make_sound_player";
constexpr char kFreeSoundPlayerSymbol[] = "kt_free_sound_player";
constexpr char kSoundModuleName[] = "kt_sound";
} // namespace liverun
