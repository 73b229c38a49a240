#pragma once
// Plays a sound resource on the PC for a live run. The player lives on the GUI thread; an
// interpreter thread reaches it only through queued calls and a polled flag, and waits for
// the sound's end without ever blocking a stop.

#include "liverun/SoundPlayer.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <atomic>
#include <functional>

class MediaPlayer : public QObject, public liverun::SoundPlayer
{
    Q_OBJECT
public:
    static void create();
    static void release();
    static MediaPlayer *instance();

    // The resource of a sound name.
    static QUrl soundUrl(const QString &name);

    // What the sound blocks do: plays the named sound, waits for its end or the stop, and
    // silences it.
    void playSound(const QString &name, const std::function<bool()> &stop) override;
    void play(const QUrl &url);
    void stop() override;
    // Blocks until the sound ended, the time-out (0: none) passed, the player failed or
    // stop() is true; polls every 10 ms.
    void waitFinished(int timeoutMs, const std::function<bool()> &stop);

    bool isFinished() const { return m_finished.load(); }
    // The Qt player, made on the GUI thread at its first use (loading the media back end
    // takes long): the first sound, or start-up once the window is on screen.
    QMediaPlayer *player();

private slots:
    void playInternal(QUrl url);
    void stopInternal();
    void onStateChanged(QMediaPlayer::State newState);

private:
    MediaPlayer();
    bool failed() const;

    QMediaPlayer *m_player = nullptr;
    QElapsedTimer m_timer;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_error{false};
    // Set from the interpreter thread once play() is asked; the GUI thread clears it when
    // the player has taken the new media, so a wait never sees the previous sound's end.
    std::atomic<bool> m_pending{false};
};
