// The player against the fake HID device: what goes to the robot and when, repeats and page
// chains, and that stop and a new play leave no wait of the old run behind.
#include "FakeHid.h"
#include "actions/ActionModel.h"
#include "actions/ActionPlayer.h"
#include "actions/ActionWriter.h"
#include "app/core/CommonHelper.h"
#include "device/hidCommuncation.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace actions;
using device::hidCommuncation;

namespace {
// Builds a step that holds servo 1 alone, enabled. The expected logs below pair 0 degrees with
// position 512, 10 with 482 and -10 with 541, so the angle tells which step reached the robot.
ActionStep_t step(int duration, int wait, double degrees = 0)
{
    ActionStep_t s;
    s.duration = duration;
    s.waittime = wait;
    Serve_t serve;
    serve.Id = 1;
    serve.Value = degrees;
    serve.enabled = true;
    s.serves << serve;
    return s;
}

// The link is a page number counted from 1, with 0 for no link, while play() and stepChanged count
// pages from 0: next = 2 leads to the page at index 1.
ActionPage_t page(QList<ActionStep_t> steps, int repeat = 1, int next = 0)
{
    ActionPage_t p;
    p.name = QStringLiteral("p");
    p.steps = steps;
    p.repeattimes = repeat;
    p.nextpage = next;
    return p;
}

// What the robot got, as names: "on", "off", or "step <servo 1 position>".
QStringList sent(const FakeHidState &hid)
{
    QStringList out;
    for (const QByteArray &report : hid.written()) {
        // Byte 4 of a report holds the payload's length and the payload starts at byte 5. The
        // quint8 cast keeps a length of 128 or more from turning negative where char is signed.
        const QByteArray payload = report.mid(5, quint8(report.at(4)));
        // The two whole commands are compared first, then the step by its prefix. A position is
        // stored low byte first: E2 01 gives 226 + 256 = 482. Any other payload goes into the list
        // as hex, so an unexpected command makes the comparison fail and shows itself in the
        // message.
        if (payload == QByteArray::fromHex("050001"))
            out << QStringLiteral("on");
        else if (payload == QByteArray::fromHex("050000"))
            out << QStringLiteral("off");
        else if (payload.startsWith(QByteArray::fromHex("0400")))
            out << QStringLiteral("step %1").arg(quint8(payload.at(6)) | quint8(payload.at(7)) << 8);
        else
            out << QString::fromLatin1(payload.toHex());
    }
    return out;
}
} // namespace

class TestActionPlayerCore : public QObject
{
    Q_OBJECT
private:
    // Shared with the fake backend, so the test can read what was written while the HID worker
    // uses the same state.
    std::shared_ptr<FakeHidState> hid;
    ActionModel model;

private slots:
    void initTestCase()
    {
        // One open link serves all tests of the class, so the reply and the backend have to be in
        // place before openDevice().
        hid = std::make_shared<FakeHidState>();
        hid->replies[FakeHidState::kAny] = QByteArray::fromHex("0200000000");
        hidCommuncation::create(makeFakeHidBackend(hid));
        QVERIFY(hidCommuncation::instance()->openDevice());
        CommonHelper::instance()->type = 4;
    }
    void init()
    {
        // Drops the reports of the test before, and for the first test those of opening the
        // device, so sent() starts with the player's own commands.
        hid->clearWritten();
        model.pages.clear();
    }
    void cleanupTestCase() { hidCommuncation::release(); }

    // Steps (500, 0) and (300, 200), twice: a step every 500 ms, then the robot goes offline.
    void repeatTwiceOnTime()
    {
        // Each step takes duration plus wait, 500 + 0 and 300 + 200, so both last 500 ms. Two
        // rounds put the steps at 0, 500, 1000 and 1500 ms and the end at 2000 ms.
        model.pages << page({step(500, 0, 10), step(300, 200, -10)}, 2, 0);
        ActionPlayer player;
        QSignalSpy started(&player, &ActionPlayer::started);
        QList<qint64> at;
        QList<QPair<int, int>> steps;
        QElapsedTimer clock;
        connect(&player, &ActionPlayer::stepChanged, this, [&](int p, int s) {
            at << clock.elapsed();
            steps << qMakePair(p, s);
        });
        qint64 stoppedAt = -1;
        connect(&player, &ActionPlayer::stoped, this, [&] { stoppedAt = clock.elapsed(); });
        // Started before play(), because the slots read the clock and the first step's signal may
        // come from within that call.
        clock.start();
        player.play(&model, 0);
        QCOMPARE(started.count(), 1);
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(stoppedAt >= 0, 5000);
        QVERIFY(!player.isPlaying());
        QCOMPARE(steps, (QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 0}, {0, 1}}));
        // The comparison of steps above has already returned if there were not exactly four, so
        // at.at(i) stays in range. A step may be 5 ms early for timer rounding and up to 400 ms
        // late for a busy machine.
        const QList<qint64> due = {0, 500, 1000, 1500};
        for (int i = 0; i < due.size(); ++i)
            QVERIFY2(at.at(i) >= due.at(i) - 5 && at.at(i) < due.at(i) + 400, qPrintable(QString::number(at.at(i))));
        QVERIFY2(stoppedAt >= 1995 && stoppedAt < 2600, qPrintable(QString::number(stoppedAt)));
        // Longer than one 500 ms step, so a timer still running after the end would add a report
        // to the log.
        QTest::qWait(600);
        QCOMPARE(sent(*hid), (QStringList{"on", "step 482", "step 541", "step 482", "step 541", "off"}));
    }

    // Stop during a wait: one offline command and one stoped, and nothing when the wait
    // would have ended.
    void stopDuringAWait()
    {
        model.pages << page({step(400, 0), step(400, 0)});
        ActionPlayer player;
        QSignalSpy stopped(&player, &ActionPlayer::stoped);
        QSignalSpy changed(&player, &ActionPlayer::stepChanged);
        player.play(&model, 0);
        QTRY_COMPARE(changed.count(), 1);
        // Lands inside the first step's 400 ms, when the player has nothing to do but wait.
        QTest::qWait(100);
        player.stop();
        // Checked with no event loop turn after stop(), so the signal has to be emitted within the
        // call.
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!player.isPlaying());
        player.stop();   // idle: nothing more
        // About 300 ms of the first step and 400 ms of the second were left, so 800 ms outlasts
        // both.
        QTest::qWait(800);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sent(*hid), (QStringList{"on", "step 512", "off"}));
    }

    // A play during the wait of an earlier run ends that run and plays one chain only.
    void playDuringAWaitRunsOneChain()
    {
        model.pages << page({step(300, 0, 10)}) << page({step(300, 0, -10)});
        ActionPlayer player;
        QSignalSpy started(&player, &ActionPlayer::started);
        QSignalSpy stopped(&player, &ActionPlayer::stoped);
        QSignalSpy changed(&player, &ActionPlayer::stepChanged);
        player.play(&model, 0);
        QTRY_COMPARE(changed.count(), 1);
        QTest::qWait(100);
        player.play(&model, 1);
        // Both counts are read right after the second play(): the old run's stoped and the new
        // run's started come from within that call.
        QCOMPARE(started.count(), 2);
        QCOMPARE(stopped.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 2, 3000);
        // Twice a step's length, so a wait left from the first run would show as a third step or
        // stoped.
        QTest::qWait(600);
        QCOMPARE(stopped.count(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 1);
        QCOMPARE(sent(*hid), (QStringList{"on", "step 482", "off", "on", "step 541", "off"}));
    }

    // Pages 1 -> 2 -> 1 play until stopped.
    void chainedPagesPlayUntilStopped()
    {
        // Links count from 1: the first page names 2 and the second names 1, which gives the
        // indexes 0, 1, 0, 1, 0 checked below.
        model.pages << page({step(50, 0, 10)}, 1, 2) << page({step(50, 0, -10)}, 1, 1);
        ActionPlayer player;
        QSignalSpy changed(&player, &ActionPlayer::stepChanged);
        QSignalSpy stopped(&player, &ActionPlayer::stoped);
        player.play(&model, 0);
        // At least five, not exactly five, since further 50 ms steps can pass between two polls.
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 5, 5000);
        player.stop();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(changed.at(i).at(0).toInt(), i % 2);
        QTest::qWait(200);
        QCOMPARE(stopped.count(), 1);
        // Going from page to page sends no offline command; the single one comes from stop().
        QCOMPARE(sent(*hid).count(QStringLiteral("off")), 1);
    }

    // A page without steps, a page index past the end, a link past the end: started, on,
    // off, stoped, and no step.
    void nothingToPlay_data()
    {
        // The last column does two jobs: it decides whether the pages get a step, and it is the
        // number of stepChanged signals expected.
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("steps");
        QTest::newRow("page without steps") << 1 << 0 << 0 << 0;
        QTest::newRow("index equal to the count") << 1 << 1 << 0 << 0;
        QTest::newRow("negative index") << 1 << -1 << 0 << 0;
        QTest::newRow("link past the end") << 1 << 0 << 5 << 1;
    }
    void nothingToPlay()
    {
        QFETCH(int, pages);
        QFETCH(int, start);
        QFETCH(int, next);
        QFETCH(int, steps);
        // The pages have a repeat count of 0. The row with the bad link still expects its step
        // once, so 0 plays like 1.
        for (int i = 0; i < pages; ++i)
            model.pages << page(steps ? QList<ActionStep_t>{step(10, 0)} : QList<ActionStep_t>{}, 0, next);
        ActionPlayer player;
        QSignalSpy started(&player, &ActionPlayer::started);
        QSignalSpy stopped(&player, &ActionPlayer::stoped);
        QSignalSpy changed(&player, &ActionPlayer::stepChanged);
        player.play(&model, start);
        QCOMPARE(started.count(), 1);
        // The end may come on a later turn of the event loop, so this waits, while started is
        // expected at once.
        QTRY_COMPARE(stopped.count(), 1);
        QTest::qWait(100);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(changed.count(), steps);
        QStringList expected{"on"};
        if (steps)
            expected << QStringLiteral("step 512");
        expected << QStringLiteral("off");
        QCOMPARE(sent(*hid), expected);
    }

    // A slot that stops the player on the step's signal: the step is not sent.
    void stopFromAStepSlot()
    {
        model.pages << page({step(100, 0), step(100, 0)});
        ActionPlayer player;
        QSignalSpy stopped(&player, &ActionPlayer::stoped);
        // Sender and receiver live in one thread, so the slot runs inside the emission, before the
        // player goes on to send the step. The player has to notice on return that it was stopped.
        connect(&player, &ActionPlayer::stepChanged, &player, [&player] { player.stop(); });
        player.play(&model, 0);
        QTRY_COMPARE(stopped.count(), 1);
        // Covers both 100 ms steps, in case the run went on after the stop.
        QTest::qWait(300);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(sent(*hid), (QStringList{"on", "off"}));
    }
};

QTEST_MAIN(TestActionPlayerCore)
#include "test_action_player_core.moc"
