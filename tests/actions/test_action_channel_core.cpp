// The action channel's bytes on the wire, for each controller type and call: at a Python
// robot of type 19 behind a socat pty pair (it unwraps the link frames, checks their counter
// and answers angle reads), at the loopback TCP robot under the tcp setting, and at the fake
// HID device for every other type; and what a read hands back when the answer is late,
// short, about another servo or missing.
#include "FakeHid.h"
#include "PtyPair.h"
#include "Robot19Peer.h"
#include "RobotPeer.h"
#include "actions/ActionChannel.h"
#include "actions/ActionWriter.h"
#include "app/core/CommonHelper.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "common/Setting.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"
#include "device/hidCommuncation.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstring>

using actions::ActionChannel;
using actions::ActionStep_t;
using actions::Serve_t;
using device::hidCommuncation;

namespace {
// Lets the expected bytes below be written in spaced pairs, so "05 00 01" becomes the three bytes
// 05, 00 and 01.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

Serve_t serve(int id, double value, bool enabled)
{
    Serve_t s;
    s.Id = id;
    s.Value = value;
    s.enabled = enabled;
    return s;
}

// The times are in milliseconds, as the channel takes them; the frames carry units of 10 ms.
ActionStep_t step(int duration, int wait, QList<Serve_t> serves)
{
    ActionStep_t s;
    s.duration = duration;
    s.waittime = wait;
    s.serves = serves;
    return s;
}

// The calls of the table rows.
enum Call { Angle, Torque, Online, Step, Read };

// A step with two disabled servos in the order 2, 1 (1,005 ms: 100 units).
ActionStep_t twoServeStep()
{
    return step(1005, 200, {serve(2, 10.0, false), serve(1, -20.0, false)});
}
// Goes past the limits at both ends: 800000 ms would be 80000 units and does not fit 16 bits, the
// wait is negative, and both angles lie beyond 150 degrees.
ActionStep_t farStep()
{
    return step(800000, -30, {serve(1, 200.0, true), serve(2, -200.0, true)});
}

// Turns one table row into one channel call. The single double column serves as angle, torque
// switch or online mode, and what a read returns is dropped because these rows check what was
// sent.
void perform(Call call, int id, double value, int stepKind)
{
    ActionChannel *channel = ActionChannel::instance();
    switch (call) {
    case Angle: channel->setServeAngle(id, float(value)); break;
    case Torque: channel->setServeTorque(id, value != 0); break;
    case Online: channel->setOnlineMode(int(value)); break;
    // Step kind 0 is the ordinary step; another value picks the one beyond the limits.
    case Step: channel->sendStep(stepKind == 0 ? twoServeStep() : farStep()); break;
    case Read: channel->readServeAngle(id, 1000); break;
    }
}

// Builds the expected link frame independently of the channel: 01, the low 16 bits of the counter
// with the low byte first, a length byte, then the payload. The length counts the four header
// bytes too, so a payload of 10 bytes gives 0E.
QByteArray linkFrame(quint32 sequence, const QByteArray &payload)
{
    QByteArray f;
    f.append(char(0x01)).append(char(sequence & 0xFF)).append(char((sequence >> 8) & 0xFF));
    f.append(char(payload.size() + 4));
    return f + payload;
}

// An angle answer as the robot sends it: four fixed bytes, the servo id and the degrees as a
// 32-bit float with the low byte first, 9 bytes in all. A smaller size cuts the end off, so 8
// loses the float's highest byte.
QByteArray floatReply(int id, float degrees, int size = 9)
{
    QByteArray r = hex("02 00 00 00");
    r.append(char(id));
    quint32 bits;
    std::memcpy(&bits, &degrees, 4);
    for (int i = 0; i < 4; ++i)
        r.append(char((bits >> (8 * i)) & 0xFF));
    return r.left(size);
}

} // namespace

// Qt Test runs the private slots in the order declared, and the order matters here. The link
// counter belongs to the process, so the check that it starts at 1 must come before any other
// framed command; the test that closes the serial port for good comes after those that need it.
// The tests share the two links opened in initTestCase and choose between them through the
// controller type.
class TestActionChannelCore : public QObject
{
    Q_OBJECT
private:
    // Declared before the robot that is attached to its far end, so it is destroyed after it.
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<Robot19Peer> robot;
    // Shared with the fake backend: a test sets the replies here and reads back what the channel
    // wrote.
    std::shared_ptr<FakeHidState> hid;
    ActionChannel *channel() const { return ActionChannel::instance(); }

    // Not a slot, since Qt Test would otherwise run it as a test of its own.
    void commandRows();

private slots:
    void initTestCase();
    void firstFramedCommandOfTheProcess();
    void serialCommands_data();
    void serialCommands();
    void serialTorqueGoesUnwrapped();
    void serialReads_data();
    void serialReads();
    void counterGoesOnAcrossUnlink();
    void tcpCommandsAndSilentRead();
    void hidCommands_data();
    void hidCommands();
    void hidReads_data();
    void hidReads();
    void hidEarlierReplyIsNotHandedToTheNextRead();
    void hidLinkFollowsTheDevice();
    void cleanupTestCase();
};

void TestActionChannelCore::initTestCase()
{
    BlockIdeDeviceHost::install();
    pty.reset(new PtyPair);
    QVERIFY2(pty->isReady(), qPrintable(pty->error()));
    robot.reset(new Robot19Peer);
    // Each servo id stands for one behaviour that the serialReads rows rely on: 3 and 4 answer
    // with an angle, 5 answers about another servo, 6 answers a byte short and 7 stays silent.
    QVERIFY(robot->start(pty->endB(), R"({"angles": {"3": 20.5, "4": -45.25}, "foreign": [5], "short": [6], "silent": [7]})"));
    Setting::instance()->commTcp = false;
    // The type must be set before the connection is asked for, because isConnected looks at the
    // link that belongs to the current type.
    CommonHelper::instance()->type = 19;
    QVERIFY(SerialPort::instance()->openPort(pty->endA(), 380400, 1000));
    QVERIFY(channel()->isConnected());
    hid = std::make_shared<FakeHidState>();
    // The HID device is opened beside the serial port, so later tests change links by setting the
    // type alone.
    hidCommuncation::create(makeFakeHidBackend(hid));
    QVERIFY(hidCommuncation::instance()->openDevice());
}

// Nothing else framed before: the counter starts at 1 for the process.
void TestActionChannelCore::firstFramedCommandOfTheProcess()
{
    // Asking for the next number does not use it up; a framed command does.
    QCOMPARE(channel()->nextSequence(), 1u);
    channel()->setServeAngle(3, 90.0f);
    // The frame is 01, counter 01 00, length 0E (10 payload bytes and 4 of header), then the
    // payload. In it 90 degrees is 512 - 90 x 2.96 = 245.6, cut to 245, sent as F5 00.
    QCOMPARE(robot->nextLine(), QStringLiteral("link 1 0101000e0200010301f500ff0300"));
    QCOMPARE(channel()->nextSequence(), 2u);
}

// Rows shared by the serial and HID tables: call, id, value, step kind, payload.
void TestActionChannelCore::commandRows()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stepKind");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("angle 90") << int(Angle) << 3 << 90.0 << 0 << hex("02 00 01 03 01 F5 00 FF 03 00");
    // A negative angle counts upward from 512: 512 + 150 x 2.96 = 956, which is 03BC, low byte
    // first.
    QTest::newRow("angle -150") << int(Angle) << 3 << -150.0 << 0 << hex("02 00 01 03 01 BC 03 FF 03 00");
    // Held at +150 the value is 512 - 444 = 68, or 44 00; without the limit 200 degrees would give
    // a negative number.
    QTest::newRow("angle +200 held at +150") << int(Angle) << 3 << 200.0 << 0 << hex("02 00 01 03 01 44 00 FF 03 00");
    QTest::newRow("angle -200 held at -150") << int(Angle) << 9 << -200.0 << 0 << hex("02 00 01 09 01 BC 03 FF 03 00");
    QTest::newRow("online on") << int(Online) << 0 << 1.0 << 0 << hex("05 00 01");
    QTest::newRow("online off") << int(Online) << 0 << 0.0 << 0 << hex("05 00 00");
    // The robot has an angle for servo 3, so this row is answered and does not sit out the
    // time-out.
    QTest::newRow("read") << int(Read) << 3 << 0.0 << 0 << hex("02 00 00 03 01 00 00 00 00 00 00");
}

void TestActionChannelCore::serialCommands_data()
{
    commandRows();
    // The record comes from ActionWriter itself, so this row checks the 04 00 in front and the
    // framing, not the layout of the record.
    QTest::newRow("step record") << int(Step) << 0 << 0.0 << 0
                                 << hex("04 00") + actions::ActionWriter::stepRecord(twoServeStep());
}

void TestActionChannelCore::serialCommands()
{
    QFETCH(int, call);
    QFETCH(int, id);
    QFETCH(double, value);
    QFETCH(int, stepKind);
    QFETCH(QByteArray, payload);
    CommonHelper::instance()->type = 19;
    // Taken from the channel and not written as a number, because it depends on how many framed
    // commands the earlier rows sent.
    const quint32 sequence = channel()->nextSequence();
    perform(Call(call), id, value, stepKind);
    QCOMPARE(robot->nextLine(), QStringLiteral("link %1 %2").arg(sequence).arg(QString::fromLatin1(linkFrame(sequence, payload).toHex())));
    QCOMPARE(channel()->nextSequence(), sequence + 1);
    QVERIFY2(robot->sequenceErrors().isEmpty(), qPrintable(robot->sequenceErrors().join(QLatin1Char(' '))));
}

// The torque switch is the 20-byte device frame 0x66, sent as it is; the angle command of the
// same servo right after it is framed and the counter did not move for the torque.
void TestActionChannelCore::serialTorqueGoesUnwrapped()
{
    CommonHelper::instance()->type = 19;
    const quint32 sequence = channel()->nextSequence();
    channel()->setServeTorque(4, true);
    const QString line = robot->nextLine();
    QVERIFY2(line.startsWith(QLatin1String("device ")), qPrintable(line));
    // Drops the seven characters of "device " and keeps the frame's hex digits.
    const QByteArray frame = QByteArray::fromHex(line.mid(7).toLatin1());
    QCOMPARE(frame.size(), 20);
    // After the two leading bytes come the command 66, the servo 04 and 01 for on; the second call
    // below differs in that last byte, 00 for off.
    QCOMPARE(frame.left(5).toHex(), QByteArray("717a660401"));
    QCOMPARE(quint8(frame.at(kFrameChecksumByte)), frameChecksum(frame));
    channel()->setServeTorque(4, false);
    QCOMPARE(QByteArray::fromHex(robot->nextLine().mid(7).toLatin1()).mid(2, 3).toHex(), QByteArray("660400"));
    QCOMPARE(channel()->nextSequence(), sequence);
    channel()->setServeAngle(4, 0);
    QVERIFY(robot->nextLine().startsWith(QStringLiteral("link %1 ").arg(sequence)));
}

void TestActionChannelCore::serialReads_data()
{
    // The size is what the raw read hands back, whereas taken says whether readServeDegrees
    // accepts it. An answer about another servo is therefore 9 bytes long and still refused.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<float>("degrees");
    QTest::addColumn<int>("replySize");
    QTest::newRow("answer") << 3 << true << 20.5f << 9;
    QTest::newRow("negative") << 4 << true << -45.25f << 9;
    QTest::newRow("about another servo") << 5 << false << 0.0f << 9;
    QTest::newRow("one byte short") << 6 << false << 0.0f << 8;
    QTest::newRow("no answer") << 7 << false << 0.0f << 0;
}

// Every row reads twice, first the raw bytes and then the degrees. Each request leaves a line at
// the robot that has to be fetched, or the next row would compare against an old one.
void TestActionChannelCore::serialReads()
{
    QFETCH(int, id);
    QFETCH(bool, taken);
    QFETCH(float, degrees);
    QFETCH(int, replySize);
    CommonHelper::instance()->type = 19;
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = channel()->readServeAngle(id, 1000);
    const qint64 took = clock.elapsed();
    QCOMPARE(reply.size(), replySize);
    QVERIFY(robot->nextLine().startsWith(QLatin1String("link ")));
    // Silence must last about the whole 1000 ms; 50 ms are allowed below for timer rounding and
    // two seconds above for a busy machine.
    if (replySize == 0)
        QVERIFY2(took >= 950 && took < 3000, qPrintable(QString::number(took)));
    // 99 is an angle no servo here reports, so finding it afterwards shows that a refused read
    // left the caller's variable alone.
    float got = 99.0f;
    QCOMPARE(channel()->readServeDegrees(id, &got), taken);
    QVERIFY(robot->nextLine().startsWith(QLatin1String("link ")));
    QCOMPARE(got, taken ? degrees : 99.0f);
}

// Unlinking closes the connection but does not restart the count. The robot checks the order of
// the numbers, and the first command after reopening must carry the one that was next before.
void TestActionChannelCore::counterGoesOnAcrossUnlink()
{
    CommonHelper::instance()->type = 19;
    const quint32 sequence = channel()->nextSequence();
    channel()->unlink();
    QVERIFY(!channel()->isConnected());
    QVERIFY(SerialPort::instance()->openPort(pty->endA(), 380400, 1000));
    QVERIFY(channel()->isConnected());
    channel()->setOnlineMode(1);
    QCOMPARE(robot->nextLine(), QStringLiteral("link %1 %2").arg(sequence).arg(QString::fromLatin1(linkFrame(sequence, hex("05 00 01")).toHex())));
    QVERIFY(robot->sequenceErrors().isEmpty());
}

// Under the tcp setting type 19 goes to the TCP robot, framed the same way; a read it does
// not answer comes back empty after the time-out.
void TestActionChannelCore::tcpCommandsAndSilentRead()
{
    RobotPeer peer;
    // Port 0 lets the system choose a free port, which the channel is then told.
    QVERIFY(peer.listenTcp(0));
    CommChannelTCP::setPort(peer.tcpPort());
    CommChannelTCP::setHostAddress(QStringLiteral("127.0.0.1"));
    Setting::instance()->commTcp = true;
    CommonHelper::instance()->type = 19;
    // The connection comes up through the event loop, so both ends are polled for it.
    QTRY_VERIFY(channel()->isConnected());
    QTRY_VERIFY(peer.hasClient());
    // The link is up once the robot answered the link's own probe; the commands follow it.
    peer.clear();
    // Joins the bytes of all frames received, so the comparison does not depend on how the peer
    // divides the stream.
    const auto stream = [&peer] {
        QByteArray all;
        for (const PeerFrame &f : peer.frames())
            all += f.bytes;
        return all;
    };

    const quint32 sequence = channel()->nextSequence();
    channel()->setServeAngle(3, 90.0f);
    QTRY_COMPARE(stream().toHex(), linkFrame(sequence, hex("02 00 01 03 01 F5 00 FF 03 00")).toHex());

    peer.clear();
    channel()->setServeTorque(2, true);
    QVERIFY(peer.waitForFrames(1));
    // Torque arrives as a plain controller frame here too. That it took no number shows in the
    // read below, which carries sequence + 1 right after the angle command.
    QCOMPARE(peer.frames().first().kind, PeerFrame::Controller);
    QCOMPARE(peer.frames().first().command, quint8(0x66));

    PeerRule silent;
    silent.kind = PeerRule::Silent;
    peer.setDefaultRule(silent);
    peer.clear();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(channel()->readServeAngle(3, 1000).isEmpty());
    QVERIFY2(clock.elapsed() >= 950 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(stream().toHex(), linkFrame(sequence + 1, hex("02 00 00 03 01 00 00 00 00 00 00")).toHex());
    // The tests that follow need the serial link for type 19 again.
    Setting::instance()->commTcp = false;
}

void TestActionChannelCore::hidCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stepKind");
    QTest::addColumn<QByteArray>("payload");
    // Group frame: every mask bit of ids 1 ... 20, 100 and 20 units, values in list order
    // (servo 2 at +10 degrees, then servo 1 at -20) counted as 512 + degrees x 2.96.
    QByteArray group = hex("02 00 50 FF FF 0F 00 00 00 64 00 14 00 1D 02 C4 01");
    // The group frame has a fixed length of 58 bytes; the 17 written above are followed by 41
    // zeros.
    group.append(QByteArray(58 - group.size(), '\0'));
    // The limits seen in bytes: 80000 units become FFFF, the wait of -30 becomes 0, +200 degrees
    // is held at 150 and gives 512 + 444 = 956 (BC 03), and -200 gives 68 (44 00). The sign runs
    // opposite to the single angle command, where -150 gives BC 03.
    QByteArray farGroup = hex("02 00 50 FF FF 0F 00 00 00 FF FF 00 00 BC 03 44 00");
    farGroup.append(QByteArray(58 - farGroup.size(), '\0'));
    const QByteArray step = hex("04 00");
    QTest::newRow("type 20 angle") << 20 << int(Angle) << 3 << 90.0 << 0 << hex("02 00 01 03 01 F5 00 FF 03 00");
    QTest::newRow("type 20 angle held") << 20 << int(Angle) << 3 << -300.0 << 0 << hex("02 00 01 03 01 BC 03 FF 03 00");
    // On HID the torque switch is an ordinary payload, the byte after the id being 02 where an
    // angle has 01, and not the 0x66 device frame of the serial link.
    QTest::newRow("type 20 torque on") << 20 << int(Torque) << 3 << 1.0 << 0 << hex("02 00 01 03 02 01 00 00");
    QTest::newRow("type 14 torque off") << 14 << int(Torque) << 16 << 0.0 << 0 << hex("02 00 01 10 02 00 00 00");
    QTest::newRow("type 20 online") << 20 << int(Online) << 0 << 1.0 << 0 << hex("05 00 01");
    QTest::newRow("type 20 group frame") << 20 << int(Step) << 0 << 0.0 << 0 << group;
    QTest::newRow("type 20 group frame held") << 20 << int(Step) << 0 << 0.0 << 1 << farGroup;
    // The same step as in the group frame row, but type 4 gets it as a step record.
    QTest::newRow("type 4 step record") << 4 << int(Step) << 0 << 0.0 << 0
                                        << step + actions::ActionWriter::stepRecord(twoServeStep());
    QTest::newRow("type 4 step record held") << 4 << int(Step) << 0 << 0.0 << 1
                                             << step + actions::ActionWriter::stepRecord(farStep());
    // The prepared answer is about servo 3; the raw read does not compare ids and so returns
    // without waiting.
    QTest::newRow("type 16 read") << 16 << int(Read) << 7 << 0.0 << 0 << hex("02 00 00 07 01 00 00 00 00 00 00");
}

// Other types send the bare command in one HID command record: 01, sequence, n, payload.
void TestActionChannelCore::hidCommands()
{
    QFETCH(int, type);
    QFETCH(int, call);
    QFETCH(int, id);
    QFETCH(double, value);
    QFETCH(int, stepKind);
    QFETCH(QByteArray, payload);
    CommonHelper::instance()->type = type;
    // Gives the read row something to receive, so that it does not run into its time-out.
    hid->replies[FakeHidState::kAny] = floatReply(3, 1.0f);
    hid->clearWritten();
    const quint32 sequence = channel()->nextSequence();
    perform(Call(call), id, value, stepKind);
    const QList<QByteArray> written = hid->written();
    // One call must make exactly one HID write; the list was emptied just before.
    QCOMPARE(written.size(), 1);
    QCOMPARE(quint8(written.first().at(1)), quint8(1));
    QCOMPARE(int(quint8(written.first().at(4))), payload.size());
    QCOMPARE(written.first().mid(5, payload.size()).toHex(), payload.toHex());
    // HID records do not use up a number of the link counter, which belongs to the framed links.
    QCOMPARE(channel()->nextSequence(), sequence);
}

void TestActionChannelCore::hidReads_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("replySize");
    QTest::newRow("answer") << floatReply(3, -12.75f) << true << 9;
    // Bytes after the ninth are ignored: a full 65-byte report gives the same angle as the bare
    // answer.
    QTest::newRow("whole report") << floatReply(3, -12.75f) + QByteArray(56, '\0') << true << 65;
    QTest::newRow("about another servo") << floatReply(4, -12.75f) << false << 9;
    QTest::newRow("one byte short") << floatReply(3, -12.75f, 8) << false << 8;
    QTest::newRow("no answer") << QByteArray() << false << 0;
}

void TestActionChannelCore::hidReads()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, taken);
    QFETCH(int, replySize);
    CommonHelper::instance()->type = 20;
    // The reply stays in place for both reads below, the raw one and the one in degrees.
    hid->replies[FakeHidState::kAny] = reply;
    hid->clearWritten();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(channel()->readServeAngle(3, 1000).size(), replySize);
    if (replySize == 0)
        QVERIFY2(clock.elapsed() >= 950 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    float got = 99.0f;
    QCOMPARE(channel()->readServeDegrees(3, &got), taken);
    QCOMPARE(got, taken ? -12.75f : 99.0f);
}

// A read the device does not answer gives nothing, not the answer of the read before it
// that the worker still holds; nor does an answer that comes after the time-out.
void TestActionChannelCore::hidEarlierReplyIsNotHandedToTheNextRead()
{
    CommonHelper::instance()->type = 20;
    hid->replies[FakeHidState::kAny] = floatReply(3, 33.0f);
    float got = 99.0f;
    QVERIFY(channel()->readServeDegrees(3, &got));
    QCOMPARE(got, 33.0f);
    // From here the device is silent, so an angle of 33 could come only from the earlier answer.
    hid->replies.clear();
    got = 99.0f;
    QVERIFY(channel()->readServeAngle(3, 1000).isEmpty());
    QVERIFY(!channel()->readServeDegrees(3, &got, 1000));
    QCOMPARE(got, 99.0f);

    hid->replies[FakeHidState::kAny] = floatReply(3, 44.0f);
    // Ten empty reads use up the whole 1000 ms, which makes the answer arrive just after the
    // caller has given up.
    hid->silentReads = 10;   // ten empty reads of 100 ms before the answer
    QVERIFY(channel()->readServeAngle(3, 1000).isEmpty());
    hid->silentReads = 0;
    QTest::qWait(300);       // the late answer has come in meanwhile
    // With no reply left to give, the next read could succeed only by picking up the late 44
    // degrees.
    hid->replies.clear();
    QVERIFY(!channel()->readServeDegrees(3, &got, 1000));
    QCOMPARE(got, 99.0f);
}

// isConnected is judged anew at each call by the current type, so changing the type is enough to
// see the other link's state.
void TestActionChannelCore::hidLinkFollowsTheDevice()
{
    CommonHelper::instance()->type = 4;
    channel()->unlink();
    QVERIFY(!channel()->isConnected());
    channel()->link();
    QVERIFY(channel()->isConnected());
    // The serial link of type 19 knows nothing of the HID device.
    CommonHelper::instance()->type = 19;
    SerialPort::instance()->closePort();
    QVERIFY(!channel()->isConnected());
    CommonHelper::instance()->type = 4;
    // Closing the serial port left the HID device open, so no new link call is needed.
    QVERIFY(channel()->isConnected());
}

void TestActionChannelCore::cleanupTestCase()
{
    SerialPort::instance()->closePort();
    hidCommuncation::release();
    // The worker thread stops while the application still exists, as at the program's exit.
    CommonHelper::release();
}

// Creates the application object that the polling and waiting tests need for their event loop.
QTEST_MAIN(TestActionChannelCore)
#include "test_action_channel_core.moc"
