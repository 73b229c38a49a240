// The YMODEM sender over the real serial port worker against a scripted receiver on a socat
// pty pair (every end state) and against lrzsz's rb as it is (byte-exact files, also through a
// line at a UART's pace); the type-16 download with its start handshake.
#include "LineRelay.h"
#include "LogCapture.h"
#include "PtyPair.h"
#include "YmodemReceiver.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/DeviceFrames.h"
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

#include <signal.h>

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
                port.waitForBytesWritten(500);
                finished = true;
            });
        });
    }
    bool isOpen() const { return port.isOpen(); }
    // The whole answer is on the line.
    bool done() const { return finished; }

private:
    QSerialPort port;
    bool answered = false;
    bool finished = false;
};

// QProcess::waitForFinished is false for a process that already ended.
bool ended(QProcess &process, int ms)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}

// The pause between the controller's answer and the transfer that the downloads against rb
// take: the controller's side starts rb in it, and a second of it per run adds nothing.
constexpr int kRbHandOverMs = 300;

// A sender with the shorter pause before the transfer, which ymodem_peer.py is told of.
void shortenHandOver(YModemSender &sender)
{
    sender.setTimings(1000, kRbHandOverMs, 3000);
}

// Starts ymodem_peer.py with rb on the far end of a line, and waits until rb listens.
bool startRbPeer(QProcess &peer, const QString &far, const QTemporaryDir &inbox)
{
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(KT_PYTHON),
               {QStringLiteral(KT_PEER_SCRIPTS "/ymodem_peer.py"), far, inbox.path(), QStringLiteral("0.2"),
                QString::number(kRbHandOverMs / 1000.0)});
    if (!peer.waitForStarted())
        return false;
    return QTest::qWaitFor([&] { return QFileInfo::exists(inbox.filePath(QStringLiteral("ready"))); }, 10000);
}

// Ends the peer of ymodem_peer.py, killing its rb if it still waits for more.
bool endPeer(QProcess &peer, const QTemporaryDir &inbox, int graceMs)
{
    if (ended(peer, graceMs))
        return true;
    QFile pid(inbox.filePath(QStringLiteral("rb.pid")));
    if (pid.open(QIODevice::ReadOnly))
        ::kill(pid.readAll().trimmed().toInt(), SIGKILL);
    return ended(peer, 5000);
}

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

    // The transfers run over the process's one port worker, opened on the near end.
    SerialPort *openWorker(const QString &end)
    {
        SerialPort *worker = SerialPort::instance();
        if (!worker->isOpen())
            worker->openPort(end, 115200, 1000);
        return worker;
    }

    // Sends the file to the scripted receiver and returns the final status.
    YmodemFileTransmit::Status sendTo(YmodemReceiver &receiver, const QString &path, YmodemFileTransmit &tx,
                                      int timeoutMs = 20000)
    {
        QSignalSpy status(&tx, &YmodemFileTransmit::transmitStatus);
        tx.setFileName(path);
        tx.setPort(openWorker(pair->endA()));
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
        // A transfer gives the worker's port back 100 ms after its end.
        QTest::qWait(250);
        QVERIFY(!SerialPort::instance()->isHeld());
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
        QTest::newRow("end never acknowledged") << "eotquiet" << int(Ymodem::StatusError) << true;
        QTest::newRow("closing block unanswered") << "closequiet" << int(Ymodem::StatusFinish) << false;
    }
    // The ways a transfer ends, with shortened limits: a cancel from the peer (no CAN back), a
    // peer silent after its C (time-out, no packet repeated), a peer silent in a later stage,
    // answering NAK forever or falling silent at the end of the file (error, five CANs). A
    // peer that took the end of the file but never answers the closing block has the file:
    // success, and no CAN that could make it throw the file away.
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
            if (peer == QLatin1String("eotquiet") && p.start == Ymodem::CodeEot)
                return receiver.count(Ymodem::CodeEot) == 1 ? QByteArray(1, Ymodem::CodeNak) : QByteArray();
            if (peer == QLatin1String("closequiet") && p.block == 0 && p.data.at(0) == 0)
                return QByteArray();
            if (peer == QLatin1String("eotquiet") || peer == QLatin1String("closequiet"))
                return YmodemReceiver::standardAnswer(p, receiver.count(Ymodem::CodeEot));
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
            tx.setPort(openWorker(pair->endA()));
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
        if (peer == QLatin1String("closequiet")) {
            QCOMPARE(receiver.receivedFile(), pattern(500));
            QVERIFY(tx.closeUnanswered());
        }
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
        tx.setPort(openWorker(pair->endA()));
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

    // The answer comes in chunks of 12 and 8 bytes and after a frame of another command; a
    // moment later the file goes over the same port of the worker, which stays open all along
    // and refuses the live link's frames while the transfer holds it.
    void handshakeThenTransfer()
    {
        SerialPort *worker = SerialPort::instance();
        QVERIFY(worker->openPort(pair->endA(), 115200, 1000));
        QSerialPort *const line = worker->port();
        QSignalSpy states(worker, &SerialPort::connectStateChanged);
        const QByteArray content = pattern(20000);
        const QString path = writeFile(temp, QStringLiteral("prog.bin"), content);
        std::unique_ptr<StartAnswerer> robot(new StartAnswerer(pair->endB()));
        QVERIFY(robot->isOpen());
        YModemSender sender;
        sender.setTimings(1000, 300, 3000);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        QSignalSpy progress(&sender, &BaseFileSender::progress);
        sender.start(path, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(robot->done(), 3000);
        QCOMPARE(quint8(robot->frame.at(2)), quint8(0xF6));
        robot.reset();
        // The far end now acts as the receiver.
        std::unique_ptr<YmodemReceiver> receiver(new YmodemReceiver(pair->endB()));
        receiver->keepStarting();
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 5000);
        QVERIFY(worker->isHeld());
        QVERIFY(!worker->write(buildPlaySoundCommand(1, 2), 500));
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 15000);
        QCOMPARE(completed.at(0).at(0).toBool(), false);
        QCOMPARE(completed.at(0).at(1).toString(), QString());
        QCOMPARE(receiver->receivedFile(), content);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        // The live link goes on over the same port.
        QTRY_VERIFY(!worker->isHeld());
        QVERIFY(states.isEmpty());
        QVERIFY(worker->isOpen());
        QCOMPARE(worker->port(), line);
        QVERIFY(worker->write(buildPlaySoundCommand(1, 2), 500));
    }

    // A receiver that falls silent mid-transfer ends it as a lost link, never as the user's
    // cancellation; a missing file ends at once.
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
        QTRY_VERIFY_WITH_TIMEOUT(answerer->done(), 3000);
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
        QCOMPARE(completed.at(0).at(1).toString(), QStringLiteral("与设备的连接中断"));
        // The cancel bytes cross the pty when the machine gets to them; then no more follow.
        QTRY_COMPARE_WITH_TIMEOUT(robot->count(Ymodem::CodeCan), 5, 3000);
        QTest::qWait(200);
        QCOMPARE(robot->count(Ymodem::CodeCan), 5);
    }

    void rbThroughALine_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("size");
        QTest::newRow("115200 baud") << 115200 << 10 << 3000;
        QTest::newRow("1500000 baud") << 1500000 << 3 << 40000;
    }
    // The whole download against rb as it is, through a line at a UART's pace, again and
    // again: rb often leaves before its ACK of the closing block is on the line; every run is
    // reported delivered and every file arrives byte for byte.
    void rbThroughALine()
    {
        QFETCH(int, baud);
        QFETCH(int, runs);
        QFETCH(int, size);
        if (QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
            QSKIP("lrzsz is not installed");
        LineRelay line(baud);
        QVERIFY2(line.isReady(), qPrintable(line.error()));
        SerialPort *worker = SerialPort::instance();
        QVERIFY(worker->openPort(line.near(), baud, 1000));
        LogCapture log;
        for (int run = 0; run < runs; ++run) {
            const QByteArray content = pattern(size + run);
            const QString path = writeFile(temp, QStringLiteral("line%1.bin").arg(run), content);
            QTemporaryDir inbox;
            QProcess peer;
            QVERIFY(startRbPeer(peer, line.far(), inbox));
            YModemSender sender;
            shortenHandOver(sender);
            QSignalSpy completed(&sender, &BaseFileSender::completed);
            sender.start(path, 1, 0);
            QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 20000);
            const QString what = QStringLiteral("run %1: %2").arg(run).arg(completed.at(0).at(1).toString());
            QVERIFY2(!completed.at(0).at(0).toBool(), qPrintable(what));
            QCOMPARE(completed.count(), 1);
            // rb closed the file at the end of transmission. It may still wait for a closing
            // block whose start its own input flush threw away; the next run needs a quiet line.
            QFile got(inbox.filePath(QFileInfo(path).fileName()));
            QVERIFY2(got.open(QIODevice::ReadOnly), qPrintable(what));
            QCOMPARE(got.readAll(), content);
            QVERIFY(endPeer(peer, inbox, 2000));
            QVERIFY(worker->isOpen());
            QTRY_VERIFY(!worker->isHeld());
        }
        qInfo() << "closing block unanswered in"
                << log.lines().filter(QStringLiteral("the closing block was not answered")).size() << "of" << runs
                << "runs";
    }

    void receiverGone_data()
    {
        QTest::addColumn<bool>("lineGoes");
        QTest::newRow("receiver killed") << false;
        QTest::newRow("line goes away") << true;
    }
    // rb killed in the middle of the file leaves a silent line; a line that goes away takes
    // the port with it, which is seen at once. Either is a lost link, never a cancellation.
    void receiverGone()
    {
        QFETCH(bool, lineGoes);
        if (QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
            QSKIP("lrzsz is not installed");
        LineRelay line(115200);
        QVERIFY2(line.isReady(), qPrintable(line.error()));
        SerialPort *worker = SerialPort::instance();
        QVERIFY(worker->openPort(line.near(), 115200, 1000));
        const QString path = writeFile(temp, QStringLiteral("gone.bin"), pattern(40000));
        QTemporaryDir inbox;
        QProcess peer;
        QVERIFY(startRbPeer(peer, line.far(), inbox));
        YModemSender sender;
        shortenHandOver(sender);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        QSignalSpy progress(&sender, &BaseFileSender::progress);
        sender.start(path, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() >= 20, 10000);
        QVERIFY(completed.isEmpty());
        QElapsedTimer clock;
        clock.start();
        if (lineGoes) {
            line.cutNear();
        } else {
            QFile pidFile(inbox.filePath(QStringLiteral("rb.pid")));
            QVERIFY(pidFile.open(QIODevice::ReadOnly));
            const int pid = pidFile.readAll().trimmed().toInt();
            QVERIFY(pid > 0);
            QCOMPARE(::kill(pid, SIGKILL), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 8000);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QCOMPARE(completed.at(0).at(1).toString(), QStringLiteral("与设备的连接中断"));
        if (lineGoes) {
            QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!worker->isOpen());
        }
        QVERIFY(endPeer(peer, inbox, 2000));
    }
};

QTEST_MAIN(TestYmodem)
#include "test_ymodem.moc"
