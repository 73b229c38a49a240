/*
 * Plays one sound at a time through a QMediaPlayer and lets another thread wait for its end.
 * play() and stop() only queue a slot, which runs in the thread the object lives in; the slots
 * work the Qt player and report through atomic flags that waitFinished polls. A waiter must
 * therefore not be on that thread, or the queued start could not run while it waits.
 */
#include "liverun/MediaPlayer.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

namespace {
QMutex s_instanceMutex;
MediaPlayer *s_instance = nullptr;
constexpr int kPollMs = 10;
} // namespace

MediaPlayer::MediaPlayer() = default;

QMediaPlayer *MediaPlayer::player()
{
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this);
    connect(m_player, &QMediaPlayer::stateChanged, this, &MediaPlayer::onStateChanged);
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error e) { m_error = e != QMediaPlayer::NoError; });
    return m_player;
}

void MediaPlayer::create()
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance)
        s_instance = new MediaPlayer;
}

void MediaPlayer::release()
{
    QMutexLocker lock(&s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

MediaPlayer *MediaPlayer::instance()
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance;
}

QUrl MediaPlayer::soundUrl(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/audio_%1.wav").arg(name));
}

void MediaPlayer::playSound(const QString &name, const std::function<bool()> &stop)
{
    play(soundUrl(name));
    waitFinished(0, stop);
    this->stop();
}

void MediaPlayer::play(const QUrl &url)
{
    m_finished = false;
    // While this is set, neither m_finished nor m_error ends a wait, so flags left from the sound
    // before do no harm until playInternal runs.
    m_pending = true;
    QMetaObject::invokeMethod(this, "playInternal", Qt::QueuedConnection, Q_ARG(QUrl, url));
}

void MediaPlayer::stop()
{
    QMetaObject::invokeMethod(this, "stopInternal", Qt::QueuedConnection);
}

bool MediaPlayer::failed() const
{
    return !m_pending.load() && m_error.load();
}

void MediaPlayer::waitFinished(int timeoutMs, const std::function<bool()> &stop)
{
    m_timer.restart();
    if (failed())
        return;
    for (;;) {
        if (m_finished.load() && !m_pending.load())
            return;
        if (timeoutMs != 0 && m_timer.elapsed() >= timeoutMs)
            return;
        if (stop && stop())
            return;
        QThread::msleep(kPollMs);
        if (failed())
            return;
    }
}

void MediaPlayer::playInternal(QUrl url)
{
    m_error = false;
    QMediaPlayer *sound = player();
    sound->setMedia(url);
    sound->play();
    // Setting the medium stops the previous sound, whose end must not count for this one;
    // a medium that fails at once never leaves the stopped state.
    m_finished = sound->state() == QMediaPlayer::StoppedState;
    // Cleared last: a wait trusts the other two flags from here on, and setMedia may have set
    // m_finished on the way.
    m_pending = false;
}

void MediaPlayer::stopInternal()
{
    // Without a player nothing can be sounding, and none is made just to stop it.
    if (m_player)
        m_player->stop();
}

void MediaPlayer::onStateChanged(QMediaPlayer::State newState)
{
    if (newState == QMediaPlayer::StoppedState)
        m_finished = true;
}
