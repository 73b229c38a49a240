// The YMODEM sender against a scripted receiver on a socat pty pair (every end state) and
// against lrzsz's rb (byte-exact files); the type-16 download with its start handshake
// through the real serial port worker.
#include "LogCapture.h"
#include "PtyPair.h"
#include "YmodemReceiver.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/SerialPort.h"
#include "device/YModemSender.h"
#include "device/YmodemFileTransmit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(YmodemFileTransmit::Status)

namespace {
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) & 0xFF);
    return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The controller's side of the start handshake on a raw port: after the first 20 bytes it
// answers with a frame of another command and then the 0xF6 frame in chunks of 12 and 8.
class StartAnswerer : public QObject
{
public:
    QByteArray frame;

    explicit StartAnswerer(const QString &pty)
    {
        port.setPortName(pty);
        if (port.open(QIODevice::ReadWrite))
            port.clear();
        connect(&port, &QSerialPort::readyRead, this, [this] {
            frame.append(port.readAll());
            if (frame.size() < 20 || answered)
                return;
            answered = true;
            QByteArray other("qz\x65", 3);
            other.append(QByteArray(17, '\0'));
            QByteArray answer("qz\xF6", 3);
            answer.append(QByteArray(17, '\0'));
            port.write(other + answer.left(12));
            port.flush();
            QTimer::singleShot(50, this, [this, answer] {
                port.write(answer.mid(12));
                port.flush();
            });
        });
    }
    bool isOpen() const { return port.isOpen(); }

private:
    QSerialPort port;
    bool answered = false;
};

// The data blocks sent, as (start byte, block number) pairs.
QList<QPair<int, int>> dataBlocks(const QList<YmodemPacket> &packets)
{
    QList<QPair<int, int>> blocks;
    for (const YmodemPacket &p : packets)
        if (p.block > 0)
            blocks << qMakePair(int(p.start), p.block);
    return blocks;
}
} // namespace

class TestYmodem : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PtyPair> pair;
    QTemporaryDir temp;

    // Sends the file to the scripted receiver and returns the final status.
    YmodemFileTransmit::Status sendTo(YmodemReceiver &receiver, const QString &path, YmodemFileTransmit &tx,
                                      int timeoutMs = 20000)
    {
        QSignalSpy status(&tx, &YmodemFileTransmit::transmitStatus);
        tx.setFileName(path);
        tx.setPort(pair->endA(), 115200);
        if (!tx.startTransmit())
            return Ymodem::StatusError;
        receiver.sendStart();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            for (const QList<QVariant> &s : status) {
                const auto value = s.at(0).value<YmodemFileTransmit::Status>();
                if (value != Ymodem::StatusEstablish && value != Ymodem::StatusTransmit)
                    return value;
            }
            QTest::qWait(10);
        }
        return YmodemFileTransmit::Status(-1);
    }

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        qRegisterMetaType<YmodemFileTransmit::Status>("YmodemFileTransmit::Status");
        pair.reset(new PtyPair);
        QVERIFY2(pair->isReady(), qPrintable(pair->error()));
    }
    void cleanup()
    {
        // A sender that took the worker's port over gives it back 100 ms after it goes.
        QTest::qWait(250);
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
        SerialPort::setPortLister(nullptr);
    }

    void crcCheckValue()
    {
        QCOMPARE(Ymodem::crc16(reinterpret_cast<const quint8 *>("123456789"), 9), quint16(0x31C3));
    }

    void blockLayout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("100 bytes: one SOH block") << 100 << QList<int>{Ymodem::CodeSoh};
        QTest::newRow("1000 bytes: one STX block") << 1000 << QList<int>{Ymodem::CodeStx};
        QTest::newRow("2000 bytes: two STX blocks") << 2000 << QList<int>{Ymodem::CodeStx, Ymodem::CodeStx};
        QTest::newRow("1100 bytes: STX then SOH") << 1100 << QList<int>{Ymodem::CodeStx, Ymodem::CodeSoh};
    }
    // Block 0 names the file and its size; data blocks are numbered from 1, their tails zero;
    // the end is EOT, a NAK answered with EOT again, C with the empty block 0, whose ACK
    // finishes the transfer.
    void blockLayout()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, starts);
        const QByteArray content = pattern(size);
        const QString path = writeFile(temp, QStringLiteral("prog%1.bin").arg(size), content);
        YmodemReceiver receiver(pair->endB());
        QVERIFY(receiver.isOpen());
        YmodemFileTransmit tx;
        QSignalSpy progress(&tx, &YmodemFileTransmit::transmitProgress);
        QCOMPARE(sendTo(receiver, path, tx), Ymodem::StatusFinish);

        const QList<YmodemPacket> packets = receiver.packets();
        QVERIFY(!packets.isEmpty());
        const YmodemPacket &zero = packets.first();
        QCOMPARE(int(zero.start), int(Ymodem::CodeSoh));
        QCOMPARE(zero.block, 0);
        QVERIFY(zero.crcOk);
        QCOMPARE(zero.data.left(zero.data.indexOf('\0')), QFileInfo(path).fileName().toLocal8Bit());
        QVERIFY(zero.data.mid(zero.data.indexOf('\0') + 1).startsWith(QByteArray::number(size) + '\0'));

        QList<QPair<int, int>> expected;
        for (int i = 0; i < starts.size(); ++i)
            expected << qMakePair(starts.at(i), i + 1);
        QCOMPARE(dataBlocks(packets), expected);
        QByteArray sent;
        for (const YmodemPacket &p : packets)
            if (p.block > 0) {
                QVERIFY(p.crcOk);
                sent.append(p.data);
            }
        QCOMPARE(sent.left(size), content);
        QCOMPARE(sent.mid(size), QByteArray(sent.size() - size, '\0'));
        if (size == 2000)
            QCOMPARE(sent.size() - 1024, 976 + 48);

        QCOMPARE(receiver.count(Ymodem::CodeEot), 2);
        QCOMPARE(int(packets.last().start), int(Ymodem::CodeSoh));
        QCOMPARE(packets.last().block, 0);
        QCOMPARE(packets.last().data, QByteArray(128, '\0'));
        QCOMPARE(progress.last().at(0).toInt(), 100);
    }

    // A NAK of a data block brings the same block with the same number again.
    void nakResendsTheBlock()
    {
        const QByteArray content = pattern(3000);
        const QString path = writeFile(temp, QStringLiteral("nak.bin"), content);
        YmodemReceiver receiver(pair->endB());
        bool naked = false;
        receiver.setScript([&](const YmodemPacket &p, int) {
            if (p.block == 2 && !naked) {
                naked = true;
                return QByteArray(1, Ymodem::CodeNak);
            }
            return YmodemReceiver::standardAnswer(p, receiver.count(Ymodem::CodeEot));
        });
        YmodemFileTransmit tx;
        QCOMPARE(sendTo(receiver, path, tx), Ymodem::StatusFinish);
        QList<int> numbers;
        for (const auto &b : dataBlocks(receiver.packets()))
            numbers << b.second;
        QCOMPARE(numbers, (QList<int>{1, 2, 2, 3}));
        QCOMPARE(receiver.receivedFile(), content);
    }

    void endStates_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cancelsBack");
        QTest::newRow("peer cancels") << "cancel" << int(Ymodem::StatusAbort) << false;
        QTest::newRow("peer says a") << "a" << int(Ymodem::StatusAbort) << false;
        QTest::newRow("silent after the start") << "silent" << int(Ymodem::StatusTimeout) << true;
        QTest::newRow("silent after block 0") << "mute" << int(Ymodem::StatusError) << true;
        QTest::newRow("NAKs without end") << "nak" << int(Ymodem::StatusError) << true;
    }
    // The ways a transfer ends short of success, with shortened limits: a cancel from the peer
    // (no CAN back), a peer silent after its C (time-out, no packet repeated), a peer silent
    // in a later stage or answering NAK forever (error); the last two end with five CANs.
    void endStates()
    {
        QFETCH(QString, peer);
        QFETCH(int, status);
        QFETCH(bool, cancelsBack);
        const QString path = writeFile(temp, QStringLiteral("end.bin"), pattern(500));
        YmodemReceiver receiver(pair->endB());
        receiver.setScript([&](const YmodemPacket &p, int index) -> QByteArray {
            if (peer == QLatin1String("cancel"))
                return QByteArray(2, Ymodem::CodeCan);
            if (peer == QLatin1String("a"))
                return QByteArray(1, 'a');
            if (peer == QLatin1String("nak"))
                return QByteArray(1, Ymodem::CodeNak);
            if (peer == QLatin1String("mute") || index > 0)
                return QByteArray();
            return YmodemReceiver::standardAnswer(p, 0);
        });
        YmodemFileTransmit tx;
        tx.setTimeDivide(9);
        tx.setTimeMax(2);
        tx.setErrorMax(4);
        if (peer == QLatin1String("silent")) {
            // Nothing but the start: the sender waits in its first stage.
            QSignalSpy final(&tx, &YmodemFileTransmit::transmitStatus);
            tx.setFileName(path);
            tx.setPort(pair->endA(), 115200);
            QVERIFY(tx.startTransmit());
            QTRY_VERIFY_WITH_TIMEOUT(!final.isEmpty(), 5000);
            QCOMPARE(final.last().at(0).value<YmodemFileTransmit::Status>(), Ymodem::Status(status));
        } else {
            QCOMPARE(sendTo(receiver, path, tx, 10000), Ymodem::Status(status));
        }
        QTest::qWait(100);
        const int cans = receiver.count(Ymodem::CodeCan);
        QCOMPARE(cans, cancelsBack ? 5 : 0);
        if (peer == QLatin1String("silent"))
            QCOMPARE(receiver.count(Ymodem::CodeSoh), 0);
        if (peer == QLatin1String("nak"))
            QCOMPARE(receiver.count(Ymodem::CodeSoh), 5);  // block 0 and four repeats
    }

    // lrzsz's rb receives the file byte for byte (its last ACK may not make it back over a
    // pty, so the end block is checked, not the status).
    void rbReceivesTheFile()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
            QSKIP("lrzsz is not installed");
        QTemporaryDir inbox;
        const QByteArray content = pattern(5000);
        const QString path = writeFile(temp, QStringLiteral("image.bin"), content);
        QProcess rb;
        rb.setWorkingDirectory(inbox.path());
        rb.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                        QStringLiteral("exec rb -b -y < '%1' > '%1'").arg(pair->endB())});
        QVERIFY(rb.waitForStarted());
        YmodemFileTransmit tx;
        QSignalSpy status(&tx, &YmodemFileTransmit::transmitStatus);
        tx.setFileName(path);
        tx.setPort(pair->endA(), 115200);
        QVERIFY(tx.startTransmit());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(inbox.filePath("image.bin")).size() == content.size()
                                     && rb.state() == QProcess::NotRunning,
                                 40000);
        QFile got(inbox.filePath(QStringLiteral("image.bin")));
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), content);
        QCOMPARE(rb.exitCode(), 0);
        tx.stopTransmit();
        QTRY_VERIFY(!status.isEmpty() && status.last().at(0).value<YmodemFileTransmit::Status>() != Ymodem::StatusTransmit);
    }

    // A silent robot: four start frames about a second apart through the worker's port, then
    // "设备无反馈" and the log line of the last attempt.
    void handshakeWithSilentRobot()
    {
        LogCapture log;
        QVERIFY(SerialPort::instance()->openPort(pair->endA(), 115200, 1000));
        QSerialPort robot;
        robot.setPortName(pair->endB());
        QVERIFY(robot.open(QIODevice::ReadWrite));
        robot.clear();
        QList<qint64> frameTimes;
        QByteArray frames;
        QElapsedTimer clock;
        connect(&robot, &QSerialPort::readyRead, this, [&] {
            frames.append(robot.readAll());
            while (frames.size() >= 20 * (frameTimes.size() + 1))
                frameTimes << clock.elapsed();
        });
        const QString path = writeFile(temp, QStringLiteral("silent.bin"), pattern(300));
        YModemSender sender;
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        clock.start();
        sender.start(path, 1, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 8000);
        const qint64 end = clock.elapsed();
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QCOMPARE(completed.at(0).at(1).toString(), QStringLiteral("设备无反馈"));
        QCOMPARE(frameTimes.size(), 4);
        for (int i = 1; i < 4; ++i)
            QVERIFY2(qAbs(frameTimes.at(i) - frameTimes.at(i - 1) - 1000) < 300, qPrintable(QString::number(frameTimes.at(i))));
        QVERIFY(end > 3700 && end < 5000);
        // The frame carries the command, the id and the slot.
        QCOMPARE(quint8(frames.at(2)), quint8(0xF6));
        QCOMPARE(int(frames.at(3)), 1);
        QCOMPARE(int(frames.at(9)), 2);
        bool logged = false;
        for (const QString &line : log.lines())
            logged = logged || line.contains(QStringLiteral("文件传输失败,设备无反馈 4/3"));
        QVERIFY(logged);
    }

    // The answer comes in chunks of 12 and 8 bytes and after a frame of another command: the
    // sender closes the worker's port, takes it over a second later and the file goes through.
    void handshakeThenTransfer()
    {
        QVERIFY(SerialPort::instance()->openPort(pair->endA(), 115200, 1000));
        const QByteArray content = pattern(2500);
        const QString path = writeFile(temp, QStringLiteral("prog.bin"), content);
        std::unique_ptr<StartAnswerer> robot(new StartAnswerer(pair->endB()));
        QVERIFY(robot->isOpen());
        YModemSender sender;
        sender.setTimings(1000, 300, 3000);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        QSignalSpy progress(&sender, &BaseFileSender::progress);
        sender.start(path, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!SerialPort::instance()->isOpen(), 3000);
        QCOMPARE(quint8(robot->frame.at(2)), quint8(0xF6));
        robot.reset();
        // The far end now acts as the receiver.
        std::unique_ptr<YmodemReceiver> receiver(new YmodemReceiver(pair->endB()));
        receiver->keepStarting();
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 15000);
        QCOMPARE(completed.at(0).at(0).toBool(), false);
        QCOMPARE(completed.at(0).at(1).toString(), QString());
        QCOMPARE(receiver->receivedFile(), content);
        QCOMPARE(progress.last().at(0).toInt(), 100);
    }

    // A stall after a progress report stops the transfer as a cancel; a missing file ends at once.
    void stallAndMissingFile()
    {
        YModemSender missing;
        QSignalSpy failed(&missing, &BaseFileSender::completed);
        missing.start(temp.filePath(QStringLiteral("nothing.bin")), 1, 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("打开文件失败"));

        QVERIFY(SerialPort::instance()->openPort(pair->endA(), 115200, 1000));
        const QString path = writeFile(temp, QStringLiteral("stall.bin"), pattern(5000));
        std::unique_ptr<StartAnswerer> answerer(new StartAnswerer(pair->endB()));
        YModemSender sender;
        sender.setTimings(1000, 200, 400);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        sender.start(path, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!SerialPort::instance()->isOpen(), 3000);
        answerer.reset();
        std::unique_ptr<YmodemReceiver> robot(new YmodemReceiver(pair->endB()));
        // Block 0 and the first block are taken, then the receiver falls silent.
        robot->setScript([&](const YmodemPacket &p, int) -> QByteArray {
            if (p.block == 0)
                return QByteArray("\x06" "C");
            return QByteArray();
        });
        robot->keepStarting();
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 5000);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QCOMPARE(completed.at(0).at(1).toString(), QStringLiteral("文件传输被用户取消"));
    }
};

QTEST_MAIN(TestYmodem)
#include "test_ymodem.moc"
