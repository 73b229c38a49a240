// The table editor's robot link against the fake HID device behind the link's backend: frames
// as the editor hands them to the link (expected bytes made with Python's struct), the scripted
// 64-byte read-backs, silence and a device that goes away.
#include "FakeHid.h"
#include "actions/ActionModel.h"
#include "actions/ActionPlayer.h"
#include "actions/ActionWriter.h"
#include "actions/HumanEditor.h"
#include "actions/ServeGroupBase.h"
#include "actions/TableRobotLink.h"
#include "actions/ServeEnableWidget.h"
#include "actions/editactionstoolbar.h"
#include "app/core/CommonHelper.h"
#include "device/hidCommuncation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>
#include <QTest>

#include <memory>

using actions::Command_t;
using actions::HumanEditor;
using actions::TableRobotLink;
using device::hidCommuncation;

namespace {
std::shared_ptr<FakeHidState> g_hid;

QByteArray python(const QString &expression)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import struct, sys\n"
                            "def f32(x): return struct.unpack('<f', struct.pack('<f', x))[0]\n"
                            "def deg(p): return 0.0 if p == 0 or p > 4096 else f32((p - 512) * 300 / 888)\n"
                            "def pos(d): return int(d * 888 / 300 + 512)\n"
                            "def group(mask, dur, wait, values):\n"
                            "    return (struct.pack('<3BIHHH', 2, 0, 0x50, mask, 0, dur, wait)"
                            " + struct.pack('<%dH' % len(values), *[v & 0xFFFF for v in values])).ljust(58, b'\\0')\n"
                            "def readback(positions):\n"
                            "    b = bytearray(64); b[3] = ord(':'); struct.pack_into('<20h', b, 17, *positions); return bytes(b)\n"
                            "sys.stdout.buffer.write(%1)\n").arg(expression)});
    p.waitForFinished(20000);
    if (p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return p.readAllStandardOutput();
}

// The payloads the device got, in order, with when each came.
struct Sent {
    QByteArray payload;
    qint64 at;
};
QList<Sent> sent()
{
    QList<Sent> out;
    const QList<QByteArray> reports = g_hid->written();
    const QList<qint64> times = g_hid->writtenAt();
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray &r = reports.at(i);
        if (r.size() > 5 && r.at(1) == 0x01)
            out << Sent{r.mid(5, quint8(r.at(4))), times.at(i)};
    }
    return out;
}

QList<Sent> sentOfSize(int size)
{
    QList<Sent> out;
    for (const Sent &s : sent())
        if (s.payload.size() == size)
            out << s;
    return out;
}

QByteArray actionFile(int steps)
{
    QJsonArray list;
    for (int s = 0; s < steps; ++s) {
        QJsonArray serves;
        for (int id = 1; id <= 20; ++id)
            serves.append(QJsonObject{{"Id", id}, {"Value", 10.0 * s + id}, {"enabled", true}});
        list.append(QJsonObject{{"duration", 300 + 100 * s}, {"waittime", 50}, {"serves", serves}});
    }
    return QJsonDocument(QJsonObject{{"version", 1}, {"actions", QJsonArray{QJsonObject{{"name", "p"}, {"steps", list}}}}})
        .toJson();
}

std::unique_ptr<HumanEditor> makeEditor(int type)
{
    CommonHelper::instance()->setControllerType(type, false);
    auto editor = std::make_unique<HumanEditor>();
    editor->resize(1376, 860);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("editor not exposed");
    return editor;
}

void connectLink(HumanEditor *e)
{
    e->toolbar()->OnConncet();
    QVERIFY(hidCommuncation::instance()->isConnected());
    QVERIFY(e->robotLink()->syncRunning());
}
} // namespace

class TestTableRobotLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstTickReadsThenHolds();
    void firstReadOfTheSamePoseIsItsOwnUndoEntry();
    void handOversAreSpaced();
    void poseOnStepSelection();
    void playingDisablesTablesAndSendsNoPose();
    void downloadSendsPreDownloadFirst();
    void solveFaultReleasesAndRestores();
    void noFaultSendsNothing();
    void staleReplyChangesNothing();
    void unsendableCommandEndsAsTimeout();
    void silentAndGoneDeviceKeepsQueueShort();
    void commandLostByTheWorkerEndsAfterItsTimeout();
};

void TestTableRobotLink::initTestCase()
{
    g_hid = std::make_shared<FakeHidState>();
    hidCommuncation::create(makeFakeHidBackend(g_hid));
}

void TestTableRobotLink::cleanupTestCase()
{
    hidCommuncation::release();
}

void TestTableRobotLink::init()
{
    g_hid->present = true;
    g_hid->replies.clear();
    g_hid->script({});
    g_hid->clearWritten();
}

void TestTableRobotLink::cleanup()
{
    hidCommuncation::instance()->closeDevice();
}

void TestTableRobotLink::firstTickReadsThenHolds()
{
    auto e = makeEditor(20);
    QTest::mouseClick(e->findChild<QPushButton *>("btn_add"), Qt::LeftButton);   // link down: its read times out
    QTRY_VERIFY(!e->robotLink()->inFlight() && e->robotLink()->pendingCount() == 0);
    QCOMPARE(e->model()->pages.at(0).pageFlag, 0);
    QCOMPARE(e->undoStack()->count(), 1);

    const QByteArray reply = python("readback([0, 512, 778, 5000] + [512] * 14 + [778, 778])");
    g_hid->script({reply, python("readback([600] * 20)")});
    g_hid->clearWritten();
    connectLink(e.get());
    QTRY_VERIFY_WITH_TIMEOUT(e->model()->pages.at(0).pageFlag == 1, 5000);
    // The first frame asks for the pose: the new step's positions with every hold bit off.
    const QList<Sent> first = sent();
    QVERIFY(!first.isEmpty());
    QCOMPARE(first.at(0).payload, python("group(0, 50, 0, [pos(0)] * 16 + [pos(90)] * 2 + [pos(0)] * 2)"));
    QCOMPARE(e->undoStack()->count(), 2);
    const actions::ActionStep_t &step = e->model()->pages.at(0).steps.at(0);
    const QByteArray angles = python("' '.join('%.4f' % deg(p) for p in [0, 512, 778, 5000] + [512] * 14 + [778, 778]).encode()");
    QStringList got;
    for (const actions::Serve_t &s : step.serves)
        got << QString::number(s.Value, 'f', 4);
    QCOMPARE(got.join(' ').toLatin1(), angles);
    // Later ticks hold every servo and send the step as read.
    QTRY_VERIFY_WITH_TIMEOUT(sent().size() >= 2, 3000);
    QCOMPARE(sent().at(1).payload,
             python("group(0xFFFFF, 50, 0, [pos(deg(p)) for p in [0, 512, 778, 5000] + [512] * 14 + [778, 778]])"));
    QTRY_COMPARE_WITH_TIMEOUT(e->robotLink()->readPositions, QList<int>(QVector<int>(20, 600).toList()), 3000);
    QCOMPARE(e->undoStack()->count(), 2);   // read-backs only show
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(16).Value, 90.0);

    // Switching a servo's box off and on takes its last read-back into the step, directly.
    e->robotLink()->stopSync();
    QTRY_VERIFY(!e->robotLink()->inFlight());
    const int entries = e->undoStack()->count();
    emit e->enableWidget()->motorEnableChange(5, false);
    QVERIFY(!e->robotLink()->holdMap.value(5));
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 0.0);
    emit e->enableWidget()->motorEnableChange(5, true);
    QVERIFY(e->robotLink()->holdMap.value(5));
    QCOMPARE(QString::number(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 'f', 4).toLatin1(),
             python("('%.4f' % deg(600)).encode()"));
    QCOMPARE(e->undoStack()->count(), entries);
}

// A robot that already stands in the new step's pose still gives the capture its own undo
// entry: the first Undo takes back the capture and leaves the step, the second removes it.
void TestTableRobotLink::firstReadOfTheSamePoseIsItsOwnUndoEntry()
{
    auto e = makeEditor(4);
    QTest::mouseClick(e->findChild<QPushButton *>("btn_add"), Qt::LeftButton);   // link down: its read times out
    QTRY_VERIFY(!e->robotLink()->inFlight() && e->robotLink()->pendingCount() == 0);
    QCOMPARE(e->undoStack()->count(), 1);
    const actions::ActionStep_t added = e->model()->pages.at(0).steps.at(0);

    // Every servo of the new step is at 0 degrees, which is position 512.
    g_hid->replies[FakeHidState::kAny] = python("readback([pos(0)] * 20)");
    connectLink(e.get());
    QTRY_VERIFY_WITH_TIMEOUT(e->model()->pages.at(0).pageFlag == 1, 5000);
    e->robotLink()->stopSync();
    QTRY_VERIFY(!e->robotLink()->inFlight());
    QVERIFY(e->model()->pages.at(0).steps.at(0) == added);
    QCOMPARE(e->undoStack()->count(), 2);

    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.size(), 1);
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.size(), 0);
}

void TestTableRobotLink::handOversAreSpaced()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile(2));
    g_hid->replies[FakeHidState::kAny] = python("readback([512] * 20)");
    connectLink(e.get());
    for (int i = 0; i < 4; ++i)
        e->OngetmotorSignal();   // one more than the sync tick would send
    QTRY_VERIFY_WITH_TIMEOUT(sentOfSize(58).size() >= 5, 5000);
    const QList<Sent> frames = sentOfSize(58);
    for (int i = 1; i < frames.size(); ++i)
        QVERIFY2(frames.at(i).at - frames.at(i - 1).at >= 90,
                 qPrintable(QStringLiteral("%1 ms").arg(frames.at(i).at - frames.at(i - 1).at)));
}

void TestTableRobotLink::poseOnStepSelection()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile(3));
    connectLink(e.get());
    e->robotLink()->stopSync();
    QTest::qWait(200);
    g_hid->clearWritten();
    QTableWidget *steps = e->stepTable();
    QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualItemRect(steps->item(2, 0)).center());
    QCOMPARE(steps->currentRow(), 2);
    QTRY_COMPARE(sent().size(), 1);
    QTest::qWait(300);
    const QList<Sent> all = sent();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).payload.size(), 54);
    QCOMPARE(all.at(0).payload.left(2), QByteArray("\x0A\x00", 2));
    QCOMPARE(all.at(0).payload.mid(2), actions::ActionWriter::stepRecord(e->model()->pages.at(0).steps.at(2)));
    // Type 20 sends no pose on selection; neither does a playing editor.
}

void TestTableRobotLink::playingDisablesTablesAndSendsNoPose()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile(3));
    connectLink(e.get());
    e->toolbar()->OnOline();   // play
    QVERIFY(e->isPlaying());
    QVERIFY(!e->robotLink()->syncRunning());
    QVERIFY(!e->stepTable()->isEnabled());
    QVERIFY(!e->pageTable()->isEnabled());
    QTest::qWait(200);
    g_hid->clearWritten();
    auto *player = e->findChild<actions::ActionPlayer *>();
    QVERIFY(player);
    emit player->stepChanged(0, 2);   // the player reached a step: shown, not sent
    QCOMPARE(e->stepTable()->currentRow(), 2);
    QTest::qWait(300);
    // The player sends its own step frames meanwhile (another command, 54 bytes); what must not
    // go is a pose frame of the table's.
    QCOMPARE(sentOfSize(58).size(), 0);
    e->toolbar()->OnOline();   // stop
    QVERIFY(!e->isPlaying());
    QVERIFY(e->robotLink()->syncRunning());
    QVERIFY(e->stepTable()->isEnabled());
    emit player->stoped();
    QVERIFY(e->pageTable()->isEnabled());
}

void TestTableRobotLink::downloadSendsPreDownloadFirst()
{
    auto e = makeEditor(20);
    connectLink(e.get());
    e->robotLink()->stopSync();
    QTest::qWait(200);
    g_hid->clearWritten();
    int downloads = 0;
    connect(e.get(), &actions::EditorBase::download, [&] {
        ++downloads;
        hidCommuncation::instance()->sendCommand(QByteArray("\xEE", 1), false);   // what the download sends next
    });
    e->OndownloadSignal();
    QCOMPARE(downloads, 1);
    QTRY_COMPARE(sent().size(), 2);
    QCOMPARE(sent().at(0).payload, QByteArray("\x06\x00", 2));
    QCOMPARE(sent().at(1).payload, QByteArray("\xEE", 1));
}

void TestTableRobotLink::solveFaultReleasesAndRestores()
{
    auto e = makeEditor(20);
    e->loadActions(actionFile(1));
    g_hid->replies[FakeHidState::kAny] = python("readback([5000, 700] + [512] * 18)");
    connectLink(e.get());
    QTRY_VERIFY_WITH_TIMEOUT(e->robotLink()->readPositions.size() == 20, 5000);
    e->robotLink()->stopSync();
    QTRY_VERIFY(!e->robotLink()->inFlight());
    g_hid->clearWritten();
    QTest::mouseClick(e->findChild<QPushButton *>("solveFaultButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(sent().size(), 2, 3000);
    QCOMPARE(sent().at(0).payload, python("group(0xFFFFE, 0, 0, [5000, 700] + [512] * 18)"));
    QCOMPARE(sent().at(1).payload, python("group(0xFFFFF, 0, 0, [5000, 700] + [512] * 18)"));
    QVERIFY(sent().at(1).at - sent().at(0).at >= 90);
    QTRY_VERIFY(!e->robotLink()->inFlight());
    QCOMPARE(e->undoStack()->count(), 0);
}

void TestTableRobotLink::noFaultSendsNothing()
{
    auto e = makeEditor(20);
    e->loadActions(actionFile(1));
    g_hid->replies[FakeHidState::kAny] = python("readback([4095, 700] + [512] * 18)");
    connectLink(e.get());
    QTRY_VERIFY_WITH_TIMEOUT(e->robotLink()->readPositions.size() == 20, 5000);
    e->robotLink()->stopSync();
    QTRY_VERIFY(!e->robotLink()->inFlight());
    g_hid->clearWritten();
    QTest::mouseClick(e->findChild<QPushButton *>("solveFaultButton"), Qt::LeftButton);
    QTest::qWait(300);
    QCOMPARE(sent().size(), 0);
}

void TestTableRobotLink::staleReplyChangesNothing()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile(2));
    e->stepTable()->setCurrentCell(1, 0);
    const QByteArray reply = python("readback([700] * 20)");
    e->OnRecvDataSignal(reply, 0, 0);   // a reply for step 0, which is no longer selected
    QCOMPARE(e->robotLink()->readPage, -1);
    e->onReadServeResponse(reply, 0, 0);
    QCOMPARE(e->undoStack()->count(), 0);
    e->OnRecvDataSignal(reply, 0, 1);
    QCOMPARE(e->robotLink()->readStep, 1);
    QCOMPARE(e->robotLink()->readPositions.size(), 20);
}

void TestTableRobotLink::unsendableCommandEndsAsTimeout()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile(1));
    QVERIFY(!hidCommuncation::instance()->isConnected());
    e->OngetmotorSignal();
    e->OngetmotorSignal();   // dropped: one waits already
    e->OngetmotorSignal();
    QVERIFY(e->robotLink()->pendingCount() + (e->robotLink()->inFlight() ? 1 : 0) <= 2);
    QTRY_VERIFY(!e->robotLink()->inFlight() && e->robotLink()->pendingCount() == 0);
    QCOMPARE(sent().size(), 0);
    // The queue goes on afterwards.
    g_hid->replies[FakeHidState::kAny] = python("readback([700] * 20)");
    hidCommuncation::instance()->openDevice();
    e->OngetmotorSignal();
    QTRY_COMPARE(e->robotLink()->readPositions.size(), 20);
}

void TestTableRobotLink::silentAndGoneDeviceKeepsQueueShort()
{
    auto e = makeEditor(20);
    e->loadActions(actionFile(1));
    connectLink(e.get());   // the device answers nothing: each command takes the link's read time-out
    QElapsedTimer clock;
    clock.start();
    int mostPending = 0;
    while (clock.elapsed() < 3000) {
        QTest::qWait(50);
        mostPending = qMax(mostPending, e->robotLink()->pendingCount());
        QVERIFY(!e->robotLink()->hasPending(Command_t::kSyncServe) || e->robotLink()->pendingCount() <= 1);
    }
    QVERIFY(mostPending <= 1);
    QVERIFY(sentOfSize(58).size() >= 2);   // the queue moved on after each silent reply
    g_hid->present = false;   // unplugged while a command is out
    QTRY_VERIFY_WITH_TIMEOUT(!e->robotLink()->syncRunning(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!e->robotLink()->inFlight() && e->robotLink()->pendingCount() == 0,
                             TableRobotLink::kReplyTimeoutMs + 3000);
}

void TestTableRobotLink::commandLostByTheWorkerEndsAfterItsTimeout()
{
    auto e = makeEditor(20);
    e->loadActions(actionFile(1));
    connectLink(e.get());
    e->robotLink()->stopSync();
    QTRY_VERIFY_WITH_TIMEOUT(!e->robotLink()->inFlight(), 3000);
    // The worker is busy with a command the silent device does not answer; ours waits behind
    // it, and the device is gone before its turn: the worker drops it without a reply.
    QElapsedTimer clock;
    TableRobotLink::sendDirect(QByteArray("\x0A\x00", 2));
    e->OngetmotorSignal();
    QTRY_VERIFY(sent().size() >= 1);
    clock.start();
    QTest::qWait(150);   // handed over
    QVERIFY(e->robotLink()->inFlight());
    // Asking whether the link is up does not wait for the worker's read.
    QVERIFY(clock.elapsed() < 600);
    g_hid->present = false;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!e->robotLink()->inFlight(), TableRobotLink::kReplyTimeoutMs + 2000);
    QVERIFY(clock.elapsed() >= TableRobotLink::kReplyTimeoutMs - 500);
    QCOMPARE(sentOfSize(58).size(), 0);
}

QTEST_MAIN(TestTableRobotLink)
#include "test_tablerobotlink.moc"
