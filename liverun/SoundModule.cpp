// The sound module: the media player and the audio libraries behind it, opened at run time.
#include "liverun/SoundModule.h"
#include "liverun/MediaPlayer.h"

extern "C" Q_DECL_EXPORT liverun::SoundPlayer *kt_make_sound_player()
{
    MediaPlayer::create();
    MediaPlayer *player = MediaPlayer::instance();
    player->player();
    return player;
}

extern "C" Q_DECL_EXPORT void kt_free_sound_player()
{
    MediaPlayer::release();
}
