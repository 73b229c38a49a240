// Request and reply over the TCP link (the tcp setting) against the robot peer on
// loopback, and the asynchronous transporter on top of it.
#include "LogCapture.h"
#include "RobotPeer.h"
#include "app/core/CommonHelper.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "common/Setting.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/Transporter.h"
#include "device/TransporterAsync.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTest>

namespace {
// Default stop predicate: a request that passes it can end only with a reply or a time-out.
const auto never = [] { return false; };

// Runs one whole request on the calling thread: send, then collect. The same stop predicate goes
// to both calls, so one that turns true ends whichever step is running. An empty array means that
// no reply was taken, through a time-out or a stop. The tests below call it from several threads
// at once.
QByteArray exchange(const QByteArray &frame, unsigned timeout, const Transporter::Stop &stop = never)
{
    Transporter *t = Transporter::instance();
    t->sendRequest(frame, stop);
    return t->getResponse(timeout, stop);
}

PeerRule rule(PeerRule::Kind kind, int delayMs = 0, const QByteArray &body = QByteArray())
{
    PeerRule r;
    r.kind = kind;
    r.delayMs = delayMs;
    r.body = body;
    return r;
}
} // namespace

class TestTransporters : public QObject
{
    Q_OBJECT
private:
    // One peer serves the whole class, so its rules and its record of frames outlast a test;
    // init() resets both.
    RobotPeer peer;

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        // Port 0 lets the system pick a free port, so tcpPort() has a usable value only after this
        // call has succeeded.
        QVERIFY(peer.listenTcp(0));
        CommChannelTCP::setPort(peer.tcpPort());
        CommChannelTCP::setHostAddress(QStringLiteral("127.0.0.1"));
        Setting::instance()->commTcp = true;
        CommonHelper::instance()->type = 4;
        QCOMPARE(Transporter::instance()->kind(), int(Transporter::TCP));
        QCOMPARE(Transporter::instance()->interval(), 10);
        QCOMPARE(Transporter::instance()->thread(), CommonHelper::instance()->workerThread);
        // The link comes up some time after the settings are made. The tests start from a raised
        // link, so the wait belongs here.
        QTRY_VERIFY(CommChannelInstance::instance()->isLinked());
    }

    // Qt Test runs this before each test function and each data row.
    void init()
    {
        peer.setDefaultRule(PeerRule());
        // Rules set for single commands stay until replaced. Without this loop a Silent rule for
        // 0x1F from one test would leave a later one without its reply.
        for (int c : {0x1F, 0x65, 0x66, 0xF9})
            peer.setRule(quint8(c), PeerRule());
        // Tests count frames and replies from zero, as in waitForFrames(1) or the total of 30, so
        // earlier traffic must be forgotten.
        peer.clear();
    }

    // The tcp setting wins over every controller type.
    void tcpSettingChoosesTcpWhateverTheType_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {4, 10, 16, 19, 20})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void tcpSettingChoosesTcpWhateverTheType()
    {
        QFETCH(int, type);
        CommonHelper::instance()->type = type;
        // instance() is asked again after the type has changed, so a choice that depended on the
        // type would show here.
        QCOMPARE(Transporter::instance()->kind(), int(Transporter::TCP));
        QCOMPARE(CommChannelInstance::instance()->channelType(), int(CommChannelInstance::Tcp));
        // The other tests run with type 4, as set in initTestCase().
        CommonHelper::instance()->type = 4;
    }

    void requestReply_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("firmware info") << buildFirmwareInfoRequest() << 0xF9
                                       << (QByteArray::fromHex("070201000000") + "TN7757");
        QTest::newRow("servo values") << buildReadServeValuesCommand() << 0x65 << QByteArray::fromHex("2c01ac00");
        QTest::newRow("payload frame") << buildPayloadFrame(1, 0x65, QByteArray(), 0) << 0x65 << QByteArray("ok");
    }
    void requestReply()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, command);
        QFETCH(QByteArray, body);
        PeerRule r;
        r.body = body;
        peer.setRule(quint8(command), r);
        const QByteArray reply = exchange(frame, 600);
        // Checked before first() is used, so a request that never reached the peer fails here and
        // not on an empty list.
        QVERIFY(peer.waitForFrames(1));
        const PeerFrame got = peer.frames().first();
        QCOMPARE(got.bytes.toHex(), frame.toHex());
        // The expected reply is built from the frame the peer received, so it has to match that
        // very request byte for byte.
        QCOMPARE(reply.toHex(), RobotPeer::replyTo(got, r).toHex());
    }

    void firmwareReplyReadsThroughTheParser()
    {
        // The version is read from the first three bytes, last to first: 07 02 01 becomes V1.2.7.
        // The id is the text after the six leading bytes.
        peer.setRule(0xF9, rule(PeerRule::Answer, 0, QByteArray::fromHex("070201000000") + "TN7757"));
        QString id, version;
        QCOMPARE(int(parseFirmwareInfoReply(exchange(buildFirmwareInfoRequest(), 600), id, version)),
                 int(FrameResult::Ok));
        QCOMPARE(version, QStringLiteral("V1.2.7"));
        QCOMPARE(id, QStringLiteral("TN7757"));
    }

    void garbageIsRefusedByTheParser()
    {
        peer.setRule(0xF9, rule(PeerRule::Garbage));
        QString id, version;
        QCOMPARE(int(parseFirmwareInfoReply(exchange(buildFirmwareInfoRequest(), 600), id, version)),
                 int(FrameResult::TooShort));
        QVERIFY(version.isEmpty());
    }

    void silentPeerTimesOut()
    {
        peer.setRule(0xF9, rule(PeerRule::Silent));
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(exchange(buildFirmwareInfoRequest(), 300).isEmpty());
        // The 5 ms below the time-out allow for coarse timers.
        QVERIFY(clock.elapsed() >= 295);
        const QStringList lines = log.startingWith(QStringLiteral("TransporterTCP not Response "));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral(" 300")), qPrintable(lines.first()));
    }

    // A reply that comes after its time-out answers nobody: not the next request, and not a
    // request that was stopped before it was sent.
    void lateReplyIsNotTakenByTheNext()
    {
        // The request gives up after 100 ms and its reply is due at 250 ms, so that reply lands
        // about 150 ms into the time of later requests.
        peer.setRule(0xF9, rule(PeerRule::Late, 250));
        peer.setRule(0x65, rule(PeerRule::Answer, 0, "B"));
        QVERIFY(exchange(buildFirmwareInfoRequest(), 100).isEmpty());

        const QByteArray b = exchange(buildReadServeValuesCommand(), 600);
        QCOMPARE(quint8(b.at(2)), quint8(0x65));
        QVERIFY(peer.waitForReplies(2));
        QTest::qWait(60); // the late reply is in and assembled

        // The stop is true from the start, so this call comes back empty although a stale reply
        // has already arrived.
        QVERIFY(exchange(buildPlaySoundCommand(1, 1), 600, [] { return true; }).isEmpty());
        // With 0x1F silent there is no rightful reply, so anything but an empty result would be
        // the stale one.
        peer.setRule(0x1F, rule(PeerRule::Silent));
        QVERIFY(exchange(buildPlaySoundCommand(1, 1), 100).isEmpty());
        const QByteArray d = exchange(buildReadServeValuesCommand(), 600);
        QCOMPARE(quint8(d.at(2)), quint8(0x65));
        // The command byte alone cannot tell this reply from the earlier 0x65 one. The sequence
        // number can: it must be that of the frame built last.
        QCOMPARE(quint8(d.at(kFrameSequenceByte)), lastFrameSequence());
    }

    // The second copy of a reply is not taken by the request after it.
    void replyTwice()
    {
        peer.setRule(0xF9, rule(PeerRule::Twice, 80));
        peer.setRule(0x65, rule(PeerRule::Silent));
        const QByteArray first = exchange(buildFirmwareInfoRequest(), 600);
        QCOMPARE(quint8(first.at(2)), quint8(0xF9));
        // Exactly one frame long: the two copies are not joined into one reply.
        QCOMPARE(first.size(), kFrameSize);
        QVERIFY(peer.waitForReplies(2));
        QTest::qWait(60);
        // 0x65 is silent here, so a non-empty result could only be the second copy.
        QVERIFY(exchange(buildReadServeValuesCommand(), 150).isEmpty());
    }

    void timeOutZeroFreesTheTransporter()
    {
        QElapsedTimer clock;
        clock.start();
        // A zero time-out returns without waiting for the reply. The exchange after it must still
        // get its own 0xF9 reply, which shows that the transporter was released.
        QVERIFY(exchange(buildPlaySoundCommand(2, 3), 0).isEmpty());
        QVERIFY(clock.elapsed() < 100);
        const QByteArray next = exchange(buildFirmwareInfoRequest(), 600);
        QCOMPARE(quint8(next.at(2)), quint8(0xF9));
    }

    void requestsAreSpacedByTheInterval()
    {
        Transporter *t = Transporter::instance();
        // With zero time-outs the second request follows at once, so the gap comes from the
        // transporter's spacing and not from waiting for a reply.
        exchange(buildPlaySoundCommand(1, 1), 0);
        const qint64 first = t->lastSendTime();
        exchange(buildPlaySoundCommand(1, 2), 0);
        QVERIFY(t->lastSendTime() - first >= t->interval());
    }

    // Each thread's reply is its own, although the peer answers a little late every time.
    void twoThreadsGetTheirOwnReplies()
    {
        peer.setRule(0xF9, rule(PeerRule::Late, 15, "F"));
        peer.setRule(0x65, rule(PeerRule::Late, 15, "S"));
        // Both threads write these counters, hence atomics. The comparison waits until both
        // threads have ended and is made on the test thread.
        QAtomicInt wrong, empty;
        auto worker = [&](QByteArray (*build)(), quint8 command) {
            for (int i = 0; i < 15; ++i) {
                const QByteArray frame = build();
                const QByteArray reply = exchange(frame, 600);
                if (reply.isEmpty())
                    empty.ref();
                else if (quint8(reply.at(2)) != command || reply.at(kFrameSequenceByte) != frame.at(kFrameSequenceByte))
                    wrong.ref();
            }
        };
        QThread *a = QThread::create([&] { worker(&buildFirmwareInfoRequest, 0xF9); });
        QThread *b = QThread::create([&] { worker(&buildReadServeValuesCommand, 0x65); });
        a->start();
        b->start();
        // Even if all 30 exchanges timed out one after another, 30 times 600 ms is 18 s, which is
        // within this limit.
        QVERIFY(a->wait(30000));
        QVERIFY(b->wait(30000));
        delete a;
        delete b;
        QCOMPARE(wrong.loadRelaxed(), 0);
        QCOMPARE(empty.loadRelaxed(), 0);
        int asked = 0;
        for (const PeerFrame &f : peer.frames())
            asked += f.command == 0xF9 || f.command == 0x65;
        // Two threads with 15 requests each: none was lost or sent twice.
        QCOMPARE(asked, 30);
    }

    // A stop while waiting ends the wait at once with an empty reply.
    void stopWhileWaiting()
    {
        peer.setRule(0xF9, rule(PeerRule::Silent));
        QElapsedTimer clock;
        clock.start();
        // False for the first 50 ms, so the request can go out and the stop falls into the wait.
        // The 500 ms bound below is far from the 2000 ms time-out.
        const auto stopAfter50 = [&clock] { return clock.elapsed() >= 50; };
        QVERIFY(exchange(buildFirmwareInfoRequest(), 2000, stopAfter50).isEmpty());
        QVERIFY(clock.elapsed() < 500);
    }

    // An asynchronous request waits while another thread holds the transporter, and goes
    // out only after that thread has taken its reply.
    void asyncWaitsForTheHolder()
    {
        peer.setRule(0x65, rule(PeerRule::Late, 200));
        TransporterAsync async;
        QSignalSpy received(&async, &TransporterAsync::received);
        QThread *holder = QThread::create([] { exchange(buildReadServeValuesCommand(), 600); });
        holder->start();
        // The peer has seen the holder's frame, so the holder is surely waiting for its reply when
        // the asynchronous request is queued. Without this the order would be up to the scheduler.
        QVERIFY(peer.waitForFrames(1));
        async.request(buildFirmwareInfoRequest(), 600);
        QTRY_COMPARE(received.size(), 1);
        QVERIFY(holder->wait(5000));
        delete holder;
        const QList<PeerFrame> frames = peer.frames();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0).command, quint8(0x65));
        QCOMPARE(frames.at(1).command, quint8(0xF9));
        // The holder's reply came 200 ms after its request; the async one was sent after it.
        QVERIFY(frames.at(1).atMs - frames.at(0).atMs >= 195);
        QCOMPARE(quint8(received.first().first().toByteArray().at(2)), quint8(0xF9));
    }

    // One received per request, in the order queued, from two users of the shared thread.
    void asyncGivesOneReplyPerRequestInOrder()
    {
        peer.setRule(0x1F, rule(PeerRule::Silent));
        TransporterAsync first, second;
        QCOMPARE(first.thread(), second.thread());
        QList<QByteArray> firstReplies, secondReplies;
        // With this as the context object the lambdas run on the test thread, so the lists need no
        // lock.
        connect(&first, &TransporterAsync::received, this, [&](const QByteArray &d) { firstReplies << d; });
        connect(&second, &TransporterAsync::received, this, [&](const QByteArray &d) { secondReplies << d; });
        QList<QByteArray> sent;
        // The two users alternate, so sent holds the frames of first at even places and those of
        // second at odd ones: for i = 1 they are 2 and 3.
        for (int i = 0; i < 4; ++i) {
            sent << buildFirmwareInfoRequest();
            first.request(sent.last(), 600);
            sent << buildReadServeValuesCommand();
            second.request(sent.last(), 600);
        }
        second.request(buildPlaySoundCommand(1, 1), 0);
        QTRY_COMPARE(firstReplies.size(), 4);
        QTRY_COMPARE(secondReplies.size(), 5);
        // Leaves time for a surplus signal to arrive before the counts are checked again.
        QTest::qWait(100);
        QCOMPARE(firstReplies.size(), 4);
        QCOMPARE(secondReplies.size(), 5);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(firstReplies.at(i).at(kFrameSequenceByte), sent.at(2 * i).at(kFrameSequenceByte));
            QCOMPARE(secondReplies.at(i).at(kFrameSequenceByte), sent.at(2 * i + 1).at(kFrameSequenceByte));
        }
        // A request with a zero time-out still gets its one received signal, with an empty array.
        QVERIFY(secondReplies.last().isEmpty());
        // Sent in queue order.
        const QList<PeerFrame> frames = peer.frames();
        // Eight frames from the loop and the sound frame, which is not kept in sent and so is left
        // out of the comparison below.
        QCOMPARE(frames.size(), 9);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(frames.at(i).bytes.toHex(), sent.at(i).toHex());
    }

    // With the link down the request still goes to the channel, and the reply call ends
    // with the time-out line.
    void linkDownStillTimesOut()
    {
        CommChannelInstance *channel = CommChannelInstance::instance();
        channel->unlink();
        QTRY_VERIFY(!channel->isLinked());
        LogCapture log;
        QVERIFY(exchange(buildFirmwareInfoRequest(), 100).isEmpty());
        QVERIFY(!log.startingWith(QStringLiteral("TransporterTCP not Response ")).isEmpty());
        // The write's log line may come after the exchange has returned, so it is waited for; the
        // time-out line must already be there.
        QTRY_VERIFY(!log.startingWith(QStringLiteral("TransporterTCP::threadwrite")).isEmpty());
        channel->link();
        QVERIFY(channel->isLinked());
        // A request that failed on a lowered link must not block the transporter once the link is
        // back.
        QCOMPARE(quint8(exchange(buildFirmwareInfoRequest(), 600).at(2)), quint8(0xF9));
    }

    // Shut-down as the program does it: the link goes down and the worker thread stops while
    // the application and the peer still exist. Left running, the thread's socket saw the
    // peer close during the process's exit and logged into a torn-down Qt.
    void cleanupTestCase()
    {
        // The order matters: release() comes only once the link is seen to be down.
        CommChannelInstance *channel = CommChannelInstance::instance();
        channel->unlink();
        QTRY_VERIFY(!channel->isLinked());
        CommonHelper::release();
    }
};

// The guiless main makes a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestTransporters)
#include "test_transporters.moc"
