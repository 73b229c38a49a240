// The live sound player: which resource a sound name plays, and that a wait for the sound's
// end returns when the medium fails, when the run stops and after a fresh play. The machine
// may have no audio device, so the player's state is tested, not the speaker.
#include "liverun/MediaPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <thread>

class TestSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MediaPlayer::create();
        QVERIFY(MediaPlayer::instance());
    }
    void cleanupTestCase()
    {
        MediaPlayer::release();
        QVERIFY(!MediaPlayer::instance());
    }

    void soundNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::newRow("animal") << "animal_cat" << "qrc:/audio_animal_cat.wav";
        QTest::newRow("vehicle") << "vehicle_tank" << "qrc:/audio_vehicle_tank.wav";
        QTest::newRow("emotion") << "emotion_wow" << "qrc:/audio_emotion_wow.wav";
    }
    void soundNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QCOMPARE(MediaPlayer::soundUrl(name).toString(), url);
    }

    // A sound without a resource: the wait on an interpreter-like thread ends by itself
    // shortly after, and the player has taken that medium.
    void missingSoundEndsTheWait()
    {
        MediaPlayer *player = MediaPlayer::instance();
        std::atomic<bool> done{false};
        QElapsedTimer clock;
        clock.start();
        std::thread waiter([&] {
            player->playSound(QStringLiteral("no_such_sound"), [] { return false; });
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 5000);
        waiter.join();
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(player->player()->media().request().url(), MediaPlayer::soundUrl(QStringLiteral("no_such_sound")));
        QVERIFY(player->isFinished());
        QCOMPARE(player->player()->state(), QMediaPlayer::StoppedState);
    }

    // A stop request ends the wait within a poll or two, whatever the player does.
    void stopEndsTheWait()
    {
        MediaPlayer *player = MediaPlayer::instance();
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        // A fresh play clears the end of the previous sound before its medium is taken.
        player->play(MediaPlayer::soundUrl(QStringLiteral("animal_dog")));
        QVERIFY(!player->isFinished());
        std::thread waiter([&] {
            player->waitFinished(0, [&] { return stop.load(); });
            done = true;
        });
        stop = true;
        QElapsedTimer clock;
        clock.start();
        while (!done.load() && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        waiter.join();
        QVERIFY(clock.elapsed() < 500);
        player->stop();
        QTRY_COMPARE(player->player()->state(), QMediaPlayer::StoppedState);
    }

    // A time-out ends the wait when the end never comes.
    void timeoutEndsTheWait()
    {
        MediaPlayer *player = MediaPlayer::instance();
        player->play(MediaPlayer::soundUrl(QStringLiteral("animal_bird")));
        QElapsedTimer clock;
        clock.start();
        // Nothing runs the queued play: the wait sees neither an end nor an error.
        player->waitFinished(50, nullptr);
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY(clock.elapsed() < 1000);
        QCoreApplication::processEvents();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSoundPlayer test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_soundplayer.moc"
