// Which channel and transporter the configuration chooses, that each kind is one object for
// the life of the process, the serial kinds on a pty pair against the robot peer and against
// a far end that streams without pause, and the Bluetooth kinds against a stand-in facade.
#include "FakeBluetooth.h"
#include "LogCapture.h"
#include "PtyPair.h"
#include "RobotPeer.h"
#include "app/core/CommonHelper.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "common/Setting.h"
#include "device/BluetoothBase.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"
#include "device/Transporter.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {
const auto never = [] { return false; };

QByteArray exchange(const QByteArray &frame, unsigned timeout, bool motor = false)
{
    Transporter *t = Transporter::instance();
    t->sendRequest(frame, never);
    return motor ? t->getMotorResponse(timeout, never) : t->getResponse(timeout, never);
}

QByteArray replyWithSequence(quint8 command, quint8 sequence, quint8 byte3 = 1)
{
    QByteArray reply = newControllerFrame(command);
    reply[3] = char(byte3);
    reply[kFrameSequenceByte] = char(sequence);
    finalizeFrame(reply, false);
    return reply;
}
} // namespace

class TestCommChannels : public QObject
{
    Q_OBJECT
private:
    FakeBluetooth *bluetooth = nullptr;
    std::unique_ptr<PtyPair> pty;

    void configure(bool tcp, int type)
    {
        Setting::instance()->commTcp = tcp;
        CommonHelper::instance()->type = type;
    }

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        // The facade must be in place before the first Bluetooth channel or transporter.
        bluetooth = new FakeBluetooth;
        setBluetoothFacade(bluetooth);
        // A port nobody listens on: the TCP form is built but never links.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        CommChannelTCP::setPort(closed.serverPort());
        closed.close();
        CommChannelTCP::setHostAddress(QStringLiteral("127.0.0.1"));
        pty.reset(new PtyPair);
        QVERIFY2(pty->isReady(), qPrintable(pty->error()));
    }

    void cleanup() { configure(false, 4); }

    void choice_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("transporter");
        QTest::newRow("type 4") << false << 4 << 1 << 1;
        QTest::newRow("type 10") << false << 10 << 1 << 2;
        QTest::newRow("type 13") << false << 13 << 1 << 2;
        QTest::newRow("type 14") << false << 14 << 1 << 1;
        QTest::newRow("type 16") << false << 16 << 2 << 3;
        QTest::newRow("type 19") << false << 19 << 2 << 3;
        QTest::newRow("type 20") << false << 20 << 1 << 1;
        QTest::newRow("tcp, type 16") << true << 16 << 3 << 4;
        QTest::newRow("tcp, type 10") << true << 10 << 3 << 4;
    }
    void choice()
    {
        QFETCH(bool, tcp);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, transporter);
        configure(tcp, type);
        QCOMPARE(CommChannelInstance::instance()->channelType(), channel);
        QCOMPARE(Transporter::instance()->kind(), transporter);
    }

    // Switching away and back finds the same objects: nothing another thread may still
    // hold is ever deleted.
    void oneObjectPerKind()
    {
        configure(false, 16);
        CommChannel *serial = CommChannelInstance::instance()->current();
        QPointer<Transporter> port = Transporter::instance();
        configure(false, 4);
        CommChannel *bt = CommChannelInstance::instance()->current();
        QVERIFY(bt != serial);
        QCOMPARE(Transporter::instance()->kind(), int(Transporter::AI));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        QVERIFY(!port.isNull());
        configure(false, 16);
        QCOMPARE(CommChannelInstance::instance()->current(), serial);
        QCOMPARE(Transporter::instance(), port.data());
    }

    // A transporter taken before the configuration changed still answers its own caller.
    void heldTransporterSurvivesASwitch()
    {
        configure(false, 4);
        bluetooth->answer = [](const QByteArray &f) { return f; };
        Transporter *held = Transporter::instance();
        held->sendRequest(buildFirmwareInfoRequest(), never);
        configure(false, 16);
        QVERIFY(Transporter::instance() != held);
        QCOMPARE(quint8(held->getResponse(600, never).at(2)), quint8(0xF9));
        bluetooth->answer = nullptr;
    }

    void serialChannelAndTransporterOnAPty()
    {
        RobotPeer robot;
        QVERIFY(robot.openPty(pty->endB()));
        PeerRule split;
        split.kind = PeerRule::Split;
        split.delayMs = 5;
        split.body = "split";
        robot.setRule(0x65, split);
        configure(false, 16);
        CommChannelInstance *channel = CommChannelInstance::instance();
        QSignalSpy state(channel, &CommChannel::connectStateChanged);
        QVERIFY(SerialPort::instance()->openPort(pty->endA(), 380400, 1000));
        // An open port is no controller: the link shows once the robot answered its probe.
        QVERIFY(channel->isLinked());
        QVERIFY(!channel->isAnswered());
        QCOMPARE(state.size(), 0);
        channel->link();
        QVERIFY(channel->isAnswered());
        QTRY_COMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), true);
        QVERIFY(robot.waitForFrames(1));

        // A reply in two chunks 5 ms apart comes back whole.
        const QByteArray frame = buildReadServeValuesCommand();
        const QByteArray reply = exchange(frame, 600);
        QVERIFY(robot.waitForFrames(2));
        QCOMPARE(reply.toHex(), RobotPeer::replyTo(robot.frames().at(1), split).toHex());

        // The channel sends straight through the port.
        channel->send(buildPlaySoundCommand(1, 2));
        QVERIFY(robot.waitForFrames(3));
        QCOMPARE(robot.frames().at(2).command, quint8(0x1F));

        SerialPort::instance()->closePort();
        QVERIFY(!channel->isLinked());
        QVERIFY(!channel->isAnswered());
        QTRY_COMPARE(state.size(), 2);
        QCOMPARE(state.last().first().toBool(), false);
    }

    // A controller that streams without the pause that ends a reply: the serial assembly
    // keeps no more than the longest reply, which the waiting request gets once the pause
    // comes, says what it dropped, and logs the reply once; the next exchange is answered as
    // usual.
    void streamWithoutPauseIsCapped()
    {
        configure(false, 16);
        QVERIFY(SerialPort::instance()->openPort(pty->endA(), 115200, 1000));
        LogCapture log;
        const int fd = ::open(pty->endB().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        termios raw;
        ::tcgetattr(fd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
        Transporter *t = Transporter::instance();
        t->sendRequest(buildReadServeValuesCommand(), never);
        // Blocking writes keep the line full: the stream has no pause at all.
        constexpr qint64 kStream = 300 * 1024;
        std::atomic<qint64> streamed{0};
        std::thread streamer([fd, &streamed] {
            const QByteArray chunk(4096, '\x55');
            while (streamed.load() < kStream) {
                const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
                if (n <= 0)
                    break;
                streamed += n;
            }
        });
        streamer.join();
        const QByteArray reply = t->getResponse(3000, never);
        QCOMPARE(streamed.load(), kStream);
        QCOMPARE(reply, QByteArray(kPayloadFrameMaxSize, '\x55'));
        // The rest of the stream still on its way ends as dropped bytes too.
        QTest::qWait(300);
        // The request the stream stood for is no business of the robot below.
        ::tcflush(fd, TCIFLUSH);
        ::close(fd);

        // A line per complete reply, each at most the longest reply (a loaded machine may
        // stall the stream now and then, and each stall ends one).
        const QStringList replies = log.startingWith(QStringLiteral("TransporterPort::receive "));
        QVERIFY(!replies.isEmpty());
        QVERIFY2(replies.size() < 20, qPrintable(QString::number(replies.size())));
        for (const QString &line : replies) {
            const QString hex =
                QRegularExpression(QStringLiteral("\"([0-9a-f]*)\"")).match(line).captured(1);
            QVERIFY2(hex.size() <= 2 * kPayloadFrameMaxSize, qPrintable(line.left(80)));
        }
        QVERIFY(!log.lines().filter(QStringLiteral("bytes beyond the longest reply dropped")).isEmpty());
        qint64 logged = 0;
        for (const QString &line : log.lines())
            logged += line.size();
        QVERIFY2(logged < 30000, qPrintable(QString::number(logged)));

        RobotPeer robot;
        QVERIFY(robot.openPty(pty->endB()));
        const QByteArray answer = exchange(buildFirmwareInfoRequest(), 600);
        QVERIFY(robot.waitForFrames(1));
        QCOMPARE(answer.toHex(), RobotPeer::replyTo(robot.frames().first(), PeerRule()).toHex());
        SerialPort::instance()->closePort();
    }

    void bluetoothChannelFollowsTheFacade()
    {
        configure(false, 4);
        CommChannelInstance *channel = CommChannelInstance::instance();
        QSignalSpy state(channel, &CommChannel::connectStateChanged);
        QSignalSpy received(channel, &CommChannel::received);
        const int sentBefore = bluetooth->sent().size();
        bluetooth->setConnected(true);
        QVERIFY(channel->isLinked());
        QTRY_COMPARE(state.size(), 1);
        channel->send("abc");
        QTRY_COMPARE(bluetooth->sent().size(), sentBefore + 1);
        QCOMPARE(bluetooth->sent().last(), QByteArray("abc"));
        emit bluetooth->received("xyz");
        QTRY_COMPARE(received.size(), 1);
        // Link and unlink leave the facade alone.
        channel->unlink();
        QVERIFY(channel->isLinked());
        bluetooth->setConnected(false);
        QVERIFY(!channel->isLinked());
    }

    // The serial form stays silent while the Bluetooth form is current.
    void onlyTheCurrentFormSpeaks()
    {
        configure(false, 16);
        CommChannelInstance *channel = CommChannelInstance::instance();
        configure(false, 4);
        QCOMPARE(CommChannelInstance::instance()->channelType(), int(CommChannelInstance::Bluetooth));
        QSignalSpy state(channel, &CommChannel::connectStateChanged);
        SerialPort::instance()->closePort();
        QTest::qWait(50);
        QCOMPARE(state.size(), 0);
    }

    void bluetoothRequestsAreSpaced300Ms()
    {
        configure(false, 4);
        bluetooth->answer = [](const QByteArray &f) { return f; };
        Transporter *t = Transporter::instance();
        QCOMPARE(t->interval(), 300);
        exchange(buildPlaySoundCommand(1, 1), 0);
        const qint64 first = t->lastSendTime();
        QVERIFY(!exchange(buildPlaySoundCommand(1, 2), 600).isEmpty());
        QVERIFY(t->lastSendTime() - first >= 300);
        bluetooth->answer = nullptr;
    }

    // Vanta replies are matched by sequence byte: a stale one is skipped and the matching
    // one that follows is taken; motion replies also need byte 3 set.
    void vantaMatchesTheSequence_data()
    {
        QTest::addColumn<bool>("motor");
        QTest::addColumn<QList<int>>("byte3s");
        QTest::addColumn<bool>("staleFirst");
        QTest::addColumn<bool>("answered");
        QTest::newRow("matching") << false << QList<int>{1} << false << true;
        QTest::newRow("stale, then matching") << false << QList<int>{1, 1} << true << true;
        QTest::newRow("only stale") << false << QList<int>{1} << true << false;
        QTest::newRow("motor, byte 3 zero then set") << true << QList<int>{0, 5} << false << true;
        QTest::newRow("motor, byte 3 zero only") << true << QList<int>{0} << false << false;
        QTest::newRow("plain reply with byte 3 zero") << false << QList<int>{0} << false << true;
    }
    void vantaMatchesTheSequence()
    {
        QFETCH(bool, motor);
        QFETCH(QList<int>, byte3s);
        QFETCH(bool, staleFirst);
        QFETCH(bool, answered);
        configure(false, 11);
        QCOMPARE(Transporter::instance()->kind(), int(Transporter::Vanta));
        const QByteArray frame = buildServeTorqueCommand(2, true);
        const quint8 seq = quint8(frame.at(kFrameSequenceByte));
        QList<QByteArray> replies;
        for (int i = 0; i < byte3s.size(); ++i) {
            const bool stale = staleFirst && i == 0;
            replies << replyWithSequence(0x66, stale ? quint8(seq - 1) : seq, quint8(byte3s.at(i)));
        }
        bluetooth->queueReads(replies);
        const QByteArray reply = exchange(frame, 300, motor);
        if (answered) {
            QCOMPARE(quint8(reply.at(kFrameSequenceByte)), seq);
            QCOMPARE(reply.toHex(), replies.last().toHex());
        } else {
            QVERIFY(reply.isEmpty());
        }
        bluetooth->queueReads({});
    }

    void vantaStoppedRequestGivesEmpty()
    {
        configure(false, 12);
        Transporter *t = Transporter::instance();
        const int sentBefore = bluetooth->sent().size();
        t->sendRequest(buildFirmwareInfoRequest(), [] { return true; });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(t->getResponse(600, [] { return true; }).isEmpty());
        QVERIFY(clock.elapsed() < 100);
        QCOMPARE(bluetooth->sent().size(), sentBefore);
    }
};

QTEST_GUILESS_MAIN(TestCommChannels)
#include "test_commchannels.moc"
