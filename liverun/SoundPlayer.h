#pragma once
// The sound blocks' player on the PC. Its media back end pulls in the audio libraries, so it
// lives in a module of its own that start-up opens once the window is on screen.

#include <QString>
#include <functional>

namespace liverun {

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Plays the named sound and returns at its end, when it fails or once stop() is true.
    virtual void playSound(const QString &name, const std::function<bool()> &stop) = 0;
    virtual void stop() = 0;
};

// The player, or nullptr until loadSoundPlayer() succeeded.
SoundPlayer *soundPlayer();
// Opens the sound module and makes its player with the media back end; false with the reason
// in errorText when the module cannot be opened.
bool loadSoundPlayer(QString *errorText);
// Frees the player; the module stays loaded until the process ends.
void releaseSoundPlayer();

} // namespace liverun
