// The frame builders against hand-computed bytes, and the readers against good and
// malformed replies.
#include "device/DeviceFrames.h"

#include <QBuffer>
#include <QThread>
#include <QTest>
#include <functional>

using Builder = std::function<QByteArray()>;
// Data columns and QFETCH pass values by metatype, so the function type is declared as one before
// it serves as a column.
Q_DECLARE_METATYPE(Builder)

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 20-byte controller frame from its bytes 2..18, with a correct checksum.
QByteArray reply(const QByteArray &body)
{
    // The body starts with the command byte, so it must not be empty. At most 17 bytes fit, since
    // byte 19 is for the checksum.
    QByteArray frame = newControllerFrame(quint8(body.at(0)));
    frame.replace(2, body.size(), body);
    frame.resize(kFrameSize);
    // Passing false keeps a sequence number out of byte 18, where the value of servo 8 ends in a
    // servo reply.
    finalizeFrame(frame, false);
    return frame;
}

// Gives 1, 2, up to n, so that each value in a group frame shows its own place.
QList<quint16> counting(int n)
{
    QList<quint16> values;
    for (int i = 1; i <= n; ++i)
        values << quint16(i);
    return values;
}
} // namespace

// Each slot with a _data twin runs once per row, and a row pairs an input with the exact bytes or
// result expected. The builders share one sequence counter, so tests that depend on it set it
// first. The reader tests give their outputs known contents beforehand, which shows that a failed
// parse leaves them alone.
class TestDeviceFrames : public QObject
{
    Q_OBJECT
private slots:
    void builders_data()
    {
        QTest::addColumn<int>("sequenceBefore");
        // A row holds a function rather than finished bytes because building may advance the
        // counter: it must run only after builders() has set the starting number.
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("sequenceAfter");

        // A controller frame has 71 7a, the command, its data, the sequence in byte 18 and the sum
        // in byte 19. The sum is the inverted low byte of bytes 2 to 18 added up: 0x65 + 0x01 =
        // 0x66, inverted 0x99.
        QTest::newRow("read servo values, sequence 1, checksum 0x99")
            << 0 << Builder([] { return buildReadServeValuesCommand(); })
            << hex("717a65 000000000000000000000000000000 01 99") << 1;
        QTest::newRow("sequence wraps from 125 to 1")
            << 125 << Builder([] { return buildReadServeValuesCommand(); })
            << hex("717a65 000000000000000000000000000000 01 99") << 1;
        // 125 is still a valid number, so 124 must step up and not wrap. The sum is 0x65 + 0x7d =
        // 0xe2, inverted 0x1d.
        QTest::newRow("sequence 124 gives 125")
            << 124 << Builder([] { return buildReadServeValuesCommand(); })
            << hex("717a65 000000000000000000000000000000 7d 1d") << 125;
        QTest::newRow("play sound")
            << 0 << Builder([] { return buildPlaySoundCommand(2, 5); })
            << hex("717a1f 0205 00000000000000000000000000 01 d8") << 1;
        QTest::newRow("reset OTA")
            << 0 << Builder([] { return buildResetOtaCommand(); })
            << hex("717a02 01 0000000000000000000000000000 01 fb") << 1;
        QTest::newRow("servo torque on")
            << 0 << Builder([] { return buildServeTorqueCommand(3, true); })
            << hex("717a66 0301 00000000000000000000000000 01 94") << 1;
        QTest::newRow("servo torque off")
            << 0 << Builder([] { return buildServeTorqueCommand(3, false); })
            << hex("717a66 0300 00000000000000000000000000 01 95") << 1;
        QTest::newRow("firmware info request")
            << 0 << Builder([] { return buildFirmwareInfoRequest(); })
            << hex("717af9 000000000000000000000000000000 01 05") << 1;
        // The 32-bit argument goes out low byte first. Bytes 2 to 18 add up to 0x1ae, whose low
        // byte 0xae inverts to 0x51.
        QTest::newRow("YMODEM start leaves byte 18 at 0 and the counter alone")
            << 7 << Builder([] { return buildYmodemStartCommand(1, 0x01020304, 0xAB, 2); })
            << hex("717af6 01 04030201 ab 02 0000000000000000 00 51") << 7;
        // Payload frames vary in length, end in 0a and take no number from the counter. Byte 2
        // counts the three bytes after it plus the payload, so an empty payload gives 3.
        QTest::newRow("payload frame, empty payload")
            << 0 << Builder([] { return buildPayloadFrame(1, 0x65, QByteArray(), 0); })
            << hex("717a 03 00 01 65 0a") << 0;
        QTest::newRow("payload frame with payload")
            << 0 << Builder([] { return buildPayloadFrame(2, 0x10, "AB", 5); })
            << hex("717a 05 05 02 10 4142 0a") << 0;
        // 252 payload bytes plus 3 make 255, the most one byte can hold.
        QTest::newRow("payload frame, longest payload")
            << 0 << Builder([] { return buildPayloadFrame(1, 2, QByteArray(252, 'x'), 0); })
            << hex("717a ff 00 01 02") + QByteArray(252, 'x') + "\n" << 0;
        // 253 + 3 = 256 does not fit in the length byte, so the builder returns an empty array
        // instead of a frame.
        QTest::newRow("payload frame, payload too long for the length byte: refused")
            << 0 << Builder([] { return buildPayloadFrame(1, 2, QByteArray(253, 'x'), 0); })
            << QByteArray() << 0;
        // The ids become a 32-bit mask, low byte first, with id n on bit n - 1: 1 and 3 give 0x05,
        // and 4 is false and adds nothing. 10 and 20 follow at bytes 9 and 11, the values from
        // byte 13, and zeros fill the frame to 58 bytes.
        QTest::newRow("servo group frame")
            << 0 << Builder([] { return buildServeGroupFrame({{1, true}, {3, true}, {4, false}}, {0x1234, 1}, 10, 20); })
            << hex("020050 05000000 0000 0a00 1400 3412 0100") + QByteArray(58 - 17, '\0') << 0;
        // Id 32 sets the top bit, 80 in the last mask byte. 0, 33 and -1 have no bit in the mask
        // and must not disturb it.
        QTest::newRow("servo group frame, ids outside 1..32 left out")
            << 0 << Builder([] { return buildServeGroupFrame({{0, true}, {32, true}, {33, true}, {-1, true}}, {}, 0, 0); })
            << hex("020050 00000080") + QByteArray(58 - 7, '\0') << 0;
        // 13 bytes in front plus 22 values of 2 bytes make 57 of the 58 bytes, so the zero left at
        // the end has no room for a 23rd value.
        QByteArray full = hex("020050 ffffffff 0000 0100 0200");
        for (int i = 1; i <= 22; ++i)
            full += char(i) + QByteArray(1, '\0');
        full += QByteArray(1, '\0');
        QMap<int, bool> all;
        for (int id = 1; id <= 32; ++id)
            all.insert(id, true);
        // The map is captured by value because the lambda runs in builders(), after the locals of
        // this function are gone.
        QTest::newRow("servo group frame, 22 values fill it")
            << 0 << Builder([all] { return buildServeGroupFrame(all, counting(22), 1, 2); }) << full << 0;
        QTest::newRow("servo group frame, a 23rd value is cut")
            << 0 << Builder([all] { return buildServeGroupFrame(all, counting(23), 1, 2); }) << full << 0;
        QTest::newRow("servo read request")
            << 0 << Builder([] { return buildServeReadFrame(5); }) << hex("020000 05 01 000000000000") << 0;
        QTest::newRow("servo bus mode") << 0 << Builder([] { return buildServeBusModeFrame(1); }) << hex("050001") << 0;
        QTest::newRow("servo torque frame")
            << 0 << Builder([] { return buildServeTorqueFrame(4, 1); }) << hex("020001 04 02 01 0000") << 0;
        // The expected positions follow 512 - angle * 2.96, sent low byte first, so 512 (0x0200)
        // becomes 00 02.
        QTest::newRow("servo angle 0 is position 512")
            << 0 << Builder([] { return buildServeAngleFrame(7, 0); }) << hex("020001 07 01 0002 ff0300") << 0;
        QTest::newRow("servo angle 150 is position 68")
            << 0 << Builder([] { return buildServeAngleFrame(7, 150); }) << hex("020001 07 01 4400 ff0300") << 0;
        // A negative angle raises the position: 512 + 444 = 956, which is 0x03bc.
        QTest::newRow("servo angle -150 is position 956")
            << 0 << Builder([] { return buildServeAngleFrame(7, -150); }) << hex("020001 07 01 bc03 ff0300") << 0;
        QTest::newRow("servo angle 45.5 truncates 377.32 to 377")
            << 0 << Builder([] { return buildServeAngleFrame(7, 45.5f); }) << hex("020001 07 01 7901 ff0300") << 0;
    }
    void builders()
    {
        QFETCH(int, sequenceBefore);
        QFETCH(Builder, build);
        QFETCH(QByteArray, expected);
        QFETCH(int, sequenceAfter);
        // The row before left the counter wherever its build ended, so it is set again for each
        // row.
        setFrameSequence(quint8(sequenceBefore));
        QCOMPARE(build().toHex(' '), expected.toHex(' '));
        // Checked apart from the bytes, because builders whose frames carry no sequence number
        // must leave the counter as it was.
        QCOMPARE(int(lastFrameSequence()), sequenceAfter);
    }

    // The counter runs 1..125 and starts again at 1: 125 values, not 126.
    void sequenceRunsThrough125Values()
    {
        setFrameSequence(0);
        QList<int> seen;
        for (int i = 0; i < 251; ++i)
            seen << quint8(buildFirmwareInfoRequest().at(kFrameSequenceByte));
        QCOMPARE(seen.first(), 1);
        QCOMPARE(seen.at(124), 125);
        // Index 125 is the 126th build, so a cycle one value too long would not be back at 1 here.
        // Index 250 shows the same after a second round.
        QCOMPARE(seen.at(125), 1);
        QCOMPARE(seen.at(250), 1);
    }

    // Frames built in several threads at once all carry a number in range and a valid sum.
    void sequenceSharedByThreads()
    {
        setFrameSequence(0);
        QList<QThread *> threads;
        // Atomic because all four workers add to it. It outlives them, as each one is waited for
        // below.
        QAtomicInt bad;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&bad] {
                for (int i = 0; i < 2000; ++i) {
                    const QByteArray f = buildPlaySoundCommand(1, 2);
                    const int seq = quint8(f.at(kFrameSequenceByte));
                    // Summing the finished frame must give the value already in its checksum byte,
                    // so a number changed after the sum was taken would be counted as bad.
                    if (seq < 1 || seq > 125 || quint8(f.at(kFrameChecksumByte)) != frameChecksum(f))
                        bad.ref();
                }
            });
            threads.last()->start();
        }
        for (QThread *t : threads) {
            // The caller owns a thread made by QThread::create, and it must not be deleted while
            // it still runs, so the wait comes first.
            t->wait();
            delete t;
        }
        QCOMPARE(bad.loadRelaxed(), 0);
    }

    void fileSum_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("shorter than a chunk") << 999;
        QTest::newRow("exactly two chunks") << 2000;
        QTest::newRow("two and a half chunks") << 2500;
    }
    void fileSum()
    {
        QFETCH(int, size);
        QByteArray data;
        int expected = 0;
        // The bytes vary with their index: 0 gives 3, and 37 gives 262, stored as 6. The expected
        // sum keeps only its low 8 bits.
        for (int i = 0; i < size; ++i) {
            data += char(i * 7 + 3);
            expected = (expected + quint8(char(i * 7 + 3))) & 0xFF;
        }
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        // Starting halfway shows that fileByteSum covers the whole data wherever the device stood,
        // and leaves it at 0 for the next reader.
        buffer.seek(size / 2);
        QCOMPARE(int(fileByteSum(buffer)), expected);
        QCOMPARE(buffer.pos(), qint64(0));
    }

    void serveValues_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("values");
        // Servo 1 = 300, servo 2 = -2, servo 3 = 172 (none), servo 8 = 0x1234 (bytes 17-18).
        const QByteArray good = reply(hex("65 2c01 feff ac00 0000 0000 0000 0000 3412"));
        // Only byte 19 is off, so nothing but the checksum test can reject this frame.
        QByteArray badSum = good;
        badSum[19] = char(badSum.at(19) + 1);
        // The sum leaves out bytes 0 and 1 and still holds here, so the header test has to catch
        // this one.
        QByteArray badHeader = good;
        badHeader[1] = 'x';
        // The map as serveValues() seeds it, written as text; the failing rows expect it back
        // unchanged.
        const QString before = QStringLiteral("3=99 9=1");
        // Servo n sits in bytes 2n + 1 and 2n + 2, signed and low byte first, so fe ff is -2.
        // Servo 3 keeps its old 99 because 172 is skipped, and servo 9 is not in the reply and
        // keeps 1.
        QTest::newRow("good, 172 skipped") << good << int(FrameResult::Ok)
                                           << QStringLiteral("1=300 2=-2 3=99 4=0 5=0 6=0 7=0 8=4660 9=1");
        QTest::newRow("19 bytes") << good.left(19) << int(FrameResult::TooShort) << before;
        QTest::newRow("empty") << QByteArray() << int(FrameResult::TooShort) << before;
        QTest::newRow("wrong header") << badHeader << int(FrameResult::BadHeader) << before;
        QTest::newRow("bad sum") << badSum << int(FrameResult::BadChecksum) << before;
    }
    void serveValues()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        QFETCH(QString, values);
        QMap<int, int> map{{3, 99}, {9, 1}};
        QCOMPARE(int(parseServeValues(reply, map)), result);
        QStringList text;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            text << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        QCOMPARE(text.join(' '), values);
    }

    void firmwareInfo_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("payload");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("projectId");
        QTest::addColumn<QString>("version");
        // The version is stored last part first in bytes 3 to 5, and the six characters of the
        // project id start at byte 9.
        const QByteArray good = reply(hex("f9 070201 000000") + "TN7757");
        QByteArray badSum = good;
        // Alters one character of the id without redoing the sum; the id must then stay empty and
        // not come back as TN7X57.
        badSum[12] = 'X';
        QTest::newRow("bytes 7, 2, 1 read V1.2.7") << good << false << int(FrameResult::Ok) << "TN7757" << "V1.2.7";
        // Version bytes are signed: ff reads -1, while 0a reads 10.
        QTest::newRow("signed bytes") << reply(hex("f9 0a00ff 000000") + "ABCDEF") << false << int(FrameResult::Ok)
                                      << "ABCDEF" << "V-1.0.10";
        QTest::newRow("short") << good.left(12) << false << int(FrameResult::TooShort) << "" << "";
        QTest::newRow("wrong header") << QByteArray("xz") + good.mid(2) << false << int(FrameResult::BadHeader) << ""
                                      << "";
        QTest::newRow("bad sum") << badSum << false << int(FrameResult::BadChecksum) << "" << "";
        // Here the id follows the version directly, in bytes 6 to 11, and a closing 0a makes 13
        // bytes in all.
        const QByteArray payload = hex("717a 0f 030201") + "TN7758" + "\n";
        QTest::newRow("payload reply") << payload << true << int(FrameResult::Ok) << "TN7758" << "V1.2.3";
        // 11 bytes end one character short of the full project id.
        QTest::newRow("payload reply, short") << payload.left(11) << true << int(FrameResult::TooShort) << "" << "";
        QTest::newRow("payload reply, wrong header")
            << QByteArray("q?") + payload.mid(2) << true << int(FrameResult::BadHeader) << "" << "";
    }
    void firmwareInfo()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, payload);
        QFETCH(int, result);
        QFETCH(QString, projectId);
        QFETCH(QString, version);
        QString id, v;
        const FrameResult r =
            payload ? parsePayloadFirmwareInfoReply(reply, id, v) : parseFirmwareInfoReply(reply, id, v);
        QCOMPARE(int(r), result);
        QCOMPARE(id, projectId);
        QCOMPARE(v, version);
    }

    void serveValuesHid_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("count");
        // Value i, counted from 0, takes bytes 15 + 2i and 16 + 2i, low byte first. Bytes 17 and
        // 18 are therefore value 1, and byte 55 starts value 20, the last of 21.
        QByteArray good(64, '\0');
        good[3] = ':';
        good[17] = char(0xFF);
        good[18] = char(0xFF); // -1
        good[55] = 5;
        QByteArray noMarker = good;
        noMarker[3] = ';';
        QTest::newRow("good") << good << int(FrameResult::Ok) << 21;
        QTest::newRow("65 bytes") << good + '\0' << int(FrameResult::WrongSize) << 1;
        QTest::newRow("63 bytes") << good.left(63) << int(FrameResult::WrongSize) << 1;
        QTest::newRow("no marker") << noMarker << int(FrameResult::BadHeader) << 1;
    }
    void serveValuesHid()
    {
        QFETCH(QByteArray, report);
        QFETCH(int, result);
        QFETCH(int, count);
        // The 42 must be gone after a good report, which gives 21 values and not 22, and must
        // remain after a failure, which gives the count of 1.
        QList<int> values{42};
        QCOMPARE(int(parseServeValuesHid(report, values)), result);
        QCOMPARE(values.size(), count);
        if (count > 1) {
            QCOMPARE(values.at(1), -1);
            QCOMPARE(values.last(), 5);
        }
    }

    void serveAngle_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("id");
        QTest::addColumn<float>("angle");
        // Byte 4 is the signed id, and bytes 5 to 8 are a float, low byte first: 00 00 48 41 is
        // 0x41480000, or 12.5.
        QTest::newRow("id -2, 12.5 degrees") << hex("0200010a fe 00004841") << int(FrameResult::Ok) << -2 << 12.5f;
        // The last byte of the float is missing, so both outputs must keep the 0 they started
        // with.
        QTest::newRow("8 bytes") << hex("0200010a fe 000048") << int(FrameResult::TooShort) << 0 << 0.0f;
    }
    void serveAngle()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        QFETCH(int, id);
        QFETCH(float, angle);
        int gotId = 0;
        float gotAngle = 0;
        QCOMPARE(int(parseServeAngleReply(reply, gotId, gotAngle)), result);
        QCOMPARE(gotId, id);
        QCOMPARE(gotAngle, angle);
    }
};

QTEST_GUILESS_MAIN(TestDeviceFrames)
#include "test_deviceframes.moc"
