// The flowchart IDE's HID link and the project's action image. The link runs against the
// test peers' fake HID device (FakeHid): no real peer exists for a controller's HID side, so
// the fake records every report, answers from a script and can be pulled out.
#include "../peers/FakeHid.h"

#include "SdkBuild.h"
#include "../window/ModalDriver.h"

#include "flow/actions/ActionImage.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/dialogs/playPageDialog.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/project/ProgramText.h"
#include "flow/steps/ActionPageSteps.h"
#include "flow/window/MainWindow.h"

#include <cmath>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

using namespace flow;

namespace {

QByteArray report(const char *hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(hidCommuncation::kReportSize - bytes.size(), '\0');
    return bytes;
}

QByteArray angleCommand(int servo, int position)
{
    QByteArray payload = QByteArray::fromHex("020001");
    payload.append(char(servo)).append(char(0x01));
    payload.append(char(position & 0xFF)).append(char(position >> 8));
    return payload + QByteArray::fromHex("FF0300");
}

QByteArray torqueOff(int servo)
{
    return QByteArray::fromHex("020001") + char(servo) + QByteArray::fromHex("02000000");
}

QByteArray answer(char tag)
{
    QByteArray bytes(hidCommuncation::kReportSize, '\0');
    bytes[0] = 0x01;
    bytes[1] = tag;
    return bytes;
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

QByteArray record(const ActionImage &image, int page, int slot)
{
    return image.bytes().mid(actionimage::recordOffset(page, slot), actionimage::kRecordSize);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A step from its element, as the project reader makes it.
supermodule *stepFromElement(int typeId, const QString &attributes)
{
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("module"));
    element.setAttribute(QStringLiteral("id"), typeId);
    for (const QString &pair : attributes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        element.setAttribute(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    supermodule *step = createModuleById(typeId);
    if (step)
        step->loadElement(element);
    return step;
}

QStringList savedAttributes(supermodule *step)
{
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    step->saveElement(parent, doc);
    QStringList names;
    const QDomNamedNodeMap attributes = parent.firstChildElement().attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names << attributes.item(i).nodeName() + QLatin1Char('=') + attributes.item(i).nodeValue();
    names.sort();
    return names;
}

// Appends steps to the main program of the window's canvas.
void appendToMain(MainWindow &window, const QList<supermodule *> &steps)
{
    supermodule *last = window.programView()->mainStep();
    while (last->m_pNext)
        last = last->m_pNext;
    for (supermodule *step : steps) {
        window.programView()->programScene()->addItem(step);
        last->m_pNext = step;
        step->m_pParent = last;
        last = step;
    }
}

// A page that plays one step over and over.
ActionImage loopingImage(int duration, int wait)
{
    ActionImage image;
    image.setUsed(1, 0, true);
    image.setDuration(1, 0, duration);
    image.setWaitTime(1, 0, wait);
    image.setNextPage(1, 1);
    return image;
}

} // namespace

class TestFlowActions : public QObject
{
    Q_OBJECT
    std::shared_ptr<FakeHidState> m_hid;
    QTemporaryDir m_dir;
    int m_ends = 0;
    int m_gone = 0;
    int m_received = 0;
    QList<QPair<int, int>> m_shown;

    hidCommuncation *link() { return hidCommuncation::instance(); }

    // The link as start-up makes it, over a fresh fake device; the signals reach this object on
    // the GUI thread, as they reach the editor.
    void makeLink()
    {
        m_hid = std::make_shared<FakeHidState>();
        m_hid->answerCount.clear();
        hidCommuncation::create(makeFakeHidBackend(m_hid));
        connect(link(), &hidCommuncation::playEndSignal, this, [this] { ++m_ends; });
        connect(link(), &hidCommuncation::hidnotconnectSignal, this, [this] { ++m_gone; });
        connect(link(), &hidCommuncation::recvDataSignal, this, [this] { ++m_received; });
        connect(link(), &hidCommuncation::runOnlineStateSignal, this,
                [this](int page, int step) { m_shown << qMakePair(page, step); });
    }
    void pullOut()
    {
        m_hid->present = false;
        m_hid->unplugged = true;
    }
    // Opens the link and forgets what the opening wrote.
    void open()
    {
        QVERIFY(link()->openDevice());
        QVERIFY(waitFor([this] { return m_hid->written().size() == 1; }, 1000));
        m_hid->clearWritten();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        buildModuleTypeTables();
    }
    void init()
    {
        hidCommuncation::release();
        makeLink();
        hidCommuncation::setNextSequences(1, 1);
        m_ends = m_gone = m_received = 0;
        m_shown.clear();
    }
    void cleanupTestCase() { hidCommuncation::release(); }

    // The reports as they reach the device: the opening frame, a posted angle command, a
    // command list numbered by the link's own counter, the largest payload and one too large.
    void framesAtTheDevice()
    {
        m_hid->replies[FakeHidState::kAny] = answer('r');
        QVERIFY(link()->openDevice());
        QVERIFY(link()->postCommand(angleCommand(1, ActionImage::positionOfAngle(0))));
        QVERIFY(waitFor([this] { return m_hid->written().size() == 2; }, 2000));
        QVERIFY(link()->postCommandList({torqueOff(1)}, false));
        QVERIFY(link()->postCommand(hidCommuncation::kDownloadNote));
        QVERIFY(link()->postCommand(QByteArray(59, char(0x11))));
        QVERIFY(!link()->postCommand(QByteArray(60, char(0x11))));
        QVERIFY(waitFor([this] { return m_hid->written().size() == 5; }, 3000));
        QTest::qWait(300);
        const QList<QByteArray> written = m_hid->written();
        QCOMPARE(written.size(), 5);
        QCOMPARE(written.at(0), report("0001010003050001F4"));
        QCOMPARE(written.at(1), report("000101000A02000101010002FF0300EA"));
        // The list's frame is the link's second, the next posted command the second posted.
        QCOMPARE(written.at(2).mid(0, 5), QByteArray::fromHex("0001020008"));
        QCOMPARE(written.at(3).mid(0, 7), QByteArray::fromHex("00010200020600"));
        const QByteArray largest = written.at(4);
        QCOMPARE(largest.size(), 65);
        QCOMPARE(largest.mid(0, 5), QByteArray::fromHex("000103003B"));
        quint8 sum = 0;
        for (int i = 1; i < 64; ++i)
            sum = quint8(sum + quint8(largest.at(i)));
        QCOMPARE(quint8(largest.at(64)), quint8(~sum));
    }

    // Closed, the link takes no jobs: nothing would run them.
    void postsWhileClosed()
    {
        QVERIFY(!link()->postCommand(hidCommuncation::kDownloadNote));
        QVERIFY(!link()->postCommandList({torqueOff(1)}, true));
        QVERIFY(!link()->startPlay(ActionImage().bytes(), 0));
        QVERIFY(!link()->isPlaying());
        m_hid->present = false;
        QVERIFY(!link()->openDevice());
        QVERIFY(!link()->hasDevice());
        m_hid->present = true;
        QVERIFY(link()->openDevice());
        link()->closeDevice();
        QVERIFY(!link()->hasDevice());
        QVERIFY(!link()->postCommand(hidCommuncation::kDownloadNote));
        QTest::qWait(200);
        QCOMPARE(m_hid->payloads(), QList<QByteArray>{hidCommuncation::kOnlineOn});
    }

    void sequencesWrap()
    {
        m_hid->replies[FakeHidState::kAny] = answer('r');
        hidCommuncation::setNextSequences(0xFFFF, 0xFFFF);
        QVERIFY(link()->openDevice());
        link()->postCommand(hidCommuncation::kDownloadNote);
        link()->postCommandList({torqueOff(2)}, false);
        link()->postCommand(hidCommuncation::kDownloadNote);
        QVERIFY(waitFor([this] { return m_hid->written().size() == 4; }, 3000));
        QList<QByteArray> numbers;
        for (const QByteArray &sent : m_hid->written())
            numbers << sent.mid(2, 2).toHex();
        // Own frames: the opening and the list; posted: the two commands.
        QCOMPARE(numbers, (QList<QByteArray>{"ffff", "ffff", "0000", "0000"}));
    }

    // A silent device is read eleven times, 100 ms each, and then left alone.
    void readsPerReply()
    {
        open();
        m_hid->script({QByteArray()});
        link()->postCommand(hidCommuncation::kDownloadNote);
        QVERIFY(waitFor([this] { return m_hid->reads() >= 11; }, 3000));
        QTest::qWait(400);
        QCOMPARE(m_hid->reads(), 11);
    }

    void commandLists_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<bool>("emitWhenDone");
        QTest::addColumn<QList<QByteArray>>("kept");
        QTest::addColumn<int>("received");
        const QByteArray a = answer('a'), b = answer('b'), c = answer('c');
        QTest::newRow("all answered, told") << QList<QByteArray>{a, b, c} << true << QList<QByteArray>{a, b, c} << 1;
        QTest::newRow("all answered, not told") << QList<QByteArray>{a, b, c} << false << QList<QByteArray>{a, b, c} << 0;
        QTest::newRow("second silent") << QList<QByteArray>{a, QByteArray(), c} << true << QList<QByteArray>{a} << 0;
        // A read of fewer bytes than a reply's header, id and angle is no reply; nothing of
        // the first reply is taken for the rest of the second.
        for (int length : {1, 8})
            QTest::newRow(qPrintable(QStringLiteral("second read %1 bytes").arg(length)))
                << QList<QByteArray>{a, answer('x').left(length), c} << true << QList<QByteArray>{a} << 0;
        QTest::newRow("second read 9 bytes")
            << QList<QByteArray>{a, answer('x').left(9), c} << true
            << QList<QByteArray>{a, answer('x').left(9) + QByteArray(hidCommuncation::kReportSize - 9, '\0'), c} << 1;
    }
    void commandLists()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(bool, emitWhenDone);
        QFETCH(QList<QByteArray>, kept);
        QFETCH(int, received);
        open();
        m_hid->script(answers);
        const QVector<QByteArray> reads{QByteArray::fromHex("02000001010000000000"),
                                        QByteArray::fromHex("02000002010000000000"),
                                        QByteArray::fromHex("02000003010000000000")};
        QVERIFY(link()->postCommandList(reads, emitWhenDone));
        QVERIFY(!link()->postCommandList({QByteArray(49, char(0x02))}, true));
        // The list is done once the device is asked nothing more.
        QVERIFY(waitFor([&] { return m_hid->reads() >= (kept.size() == 3 ? 3 : 1 + 11); }, 4000));
        QTest::qWait(300);
        QCOMPARE(QList<QByteArray>::fromVector(link()->replies()), kept);
        QCOMPARE(m_received, received);
        QCOMPARE(m_hid->payloads().size(), kept.size() == 3 ? 3 : 2);
    }

    // Jobs run in the order posted: a torque-off list or the download announcement is never
    // lost behind another job; only a newer angle for the same servo replaces a waiting one.
    void jobsInPostedOrder_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("worker idle") << false;
        QTest::newRow("worker busy with a silent command") << true;
    }
    void jobsInPostedOrder()
    {
        QFETCH(bool, busy);
        m_hid->replies[FakeHidState::kAny] = answer('r');
        open();
        if (busy) {
            m_hid->script({QByteArray()});
            link()->postCommand(QByteArray::fromHex("0A00"));
            QVERIFY(waitFor([this] { return m_hid->written().size() == 1; }, 1000));
        }
        link()->postCommand(angleCommand(1, 400));
        link()->postCommandList({torqueOff(1), torqueOff(2), torqueOff(3)}, false);
        link()->postCommand(angleCommand(2, 300));
        link()->postCommand(angleCommand(1, 600));
        link()->postCommand(hidCommuncation::kDownloadNote);
        QList<QByteArray> expected;
        if (busy)
            expected << QByteArray::fromHex("0A00");
        else
            expected << angleCommand(1, 400);
        expected << torqueOff(1) << torqueOff(2) << torqueOff(3) << angleCommand(2, 300) << angleCommand(1, 600)
                 << hidCommuncation::kDownloadNote;
        QVERIFY(waitFor([&] { return m_hid->payloads().size() >= expected.size() - (busy ? 0 : 1); }, 5000));
        QTest::qWait(300);
        if (!busy && m_hid->payloads() != expected) {
            // The worker may take the first angle before the newer one for servo 1 is posted,
            // or not: either it is sent first, or the newer one took its place.
            expected.removeFirst();
        }
        QCOMPARE(m_hid->payloads(), expected);
    }

    // A chain of pages: repeat 0 plays nothing and goes on, an unused first record plays
    // nothing, two steps of 30 + 20 units go 500 ms apart, next page 0 ends the play.
    void playOnlineChain()
    {
        m_hid->replies[FakeHidState::kAny] = answer('r');
        ActionImage image;
        image.setRepeatTimes(1, 0);
        image.setUsed(1, 0, true);
        image.setNextPage(1, 2);
        image.setRepeatTimes(2, 5);
        image.setUsed(2, 1, true);
        image.setNextPage(2, 3);
        for (int slot : {0, 1}) {
            image.setUsed(3, slot, true);
            image.setDuration(3, slot, 30);
            image.setWaitTime(3, slot, 20);
            image.setPosition(3, slot, 4, ActionImage::positionOfAngle(4500 * (slot + 1)));
        }
        image.setNextPage(3, 0);
        const QByteArray step1 = hidCommuncation::kPlayStep + record(image, 3, 0);
        const QByteArray step2 = hidCommuncation::kPlayStep + record(image, 3, 1);
        open();
        QVERIFY(!link()->startPlay(image.bytes(), 128));
        QVERIFY(!link()->startPlay(image.bytes().left(100), 0));
        QVERIFY(link()->startPlay(image.bytes(), 0));
        QVERIFY(link()->isPlaying());
        // The play's own copy: an edit now does not reach the robot.
        image.setPosition(3, 1, 4, 100);
        QVERIFY(waitFor([this] { return m_ends == 1; }, 5000));
        QCOMPARE(m_hid->payloads(), (QList<QByteArray>{hidCommuncation::kOnlineOn, step1, step2,
                                                      hidCommuncation::kOnlineOff}));
        QCOMPARE(m_shown, (QList<QPair<int, int>>{{2, 0}, {2, 1}}));
        const QList<qint64> at = m_hid->writtenAt();
        QVERIFY2(at.at(1) - at.at(0) >= 1950, qPrintable(QString::number(at.at(1) - at.at(0))));
        const qint64 apart = at.at(2) - at.at(1);
        QVERIFY2(apart >= 490 && apart < 800, qPrintable(QString::number(apart)));
        QVERIFY(!link()->isPlaying());
        QTest::qWait(200);
        QCOMPARE(m_ends, 1);
        QCOMPARE(m_gone, 0);
    }

    // stopPlay during a step's wait: the wait runs out, then 05 00 00 and the end.
    void stopDuringAWait()
    {
        m_hid->replies[FakeHidState::kAny] = answer('r');
        open();
        QVERIFY(link()->startPlay(loopingImage(100, 50).bytes(), 0));
        QVERIFY(waitFor([this] { return m_hid->payloads().size() == 2; }, 4000));
        const qint64 stepAt = m_hid->writtenAt().last();
        QTest::qWait(200);
        link()->stopPlay();
        QVERIFY(waitFor([this] { return m_ends == 1; }, 3000));
        const QList<QByteArray> sent = m_hid->payloads();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.last(), hidCommuncation::kOnlineOff);
        const qint64 after = m_hid->writtenAt().last() - stepAt;
        QVERIFY2(after >= 1450 && after < 1800, qPrintable(QString::number(after)));
        QVERIFY(!link()->isPlaying());
    }

    // Pulled out during play: play ends with its flag cleared and the device reported gone,
    // once; the worker ends.
    void unpluggedDuringPlay()
    {
        m_hid->replies[FakeHidState::kAny] = answer('r');
        open();
        QVERIFY(link()->startPlay(loopingImage(10, 0).bytes(), 0));
        QVERIFY(waitFor([this] { return m_hid->payloads().size() >= 2; }, 4000));
        pullOut();
        QVERIFY(waitFor([this] { return m_gone == 1; }, 2000));
        QVERIFY(!link()->isPlaying());
        QVERIFY(waitFor([this] { return link()->isFinished(); }, 1000));
        QTest::qWait(300);
        QCOMPARE(m_gone, 1);
        QCOMPARE(m_ends, 0);
        // Back in: the next opening starts the worker again.
        m_hid->unplugged = false;
        m_hid->present = true;
        QVERIFY(link()->openDevice());
        QVERIFY(link()->isRunning());
    }

    void unpluggedWhileIdle()
    {
        open();
        QTest::qWait(250);
        QElapsedTimer clock;
        clock.start();
        pullOut();
        QVERIFY(waitFor([this] { return m_gone == 1; }, 300));
        QTest::qWait(400);
        QCOMPARE(m_gone, 1);
        QVERIFY(link()->isFinished());
    }

    // Quitting during play, as the program's exit does: within a second, and nothing is
    // written once the worker has closed the device.
    void quitDuringPlay()
    {
        m_hid->replies[FakeHidState::kAny] = answer('r');
        open();
        QVERIFY(link()->startPlay(loopingImage(300, 300).bytes(), 0));
        QVERIFY(waitFor([this] { return m_hid->payloads().size() >= 2; }, 4000));
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        hidCommuncation::release();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!m_hid->closedAt().isEmpty());
        const qint64 closed = m_hid->closedAt().last();
        for (qint64 at : m_hid->writtenAt())
            QVERIFY(at <= closed);
        const int written = m_hid->written().size();
        QTest::qWait(200);
        QCOMPARE(m_hid->written().size(), written);
    }

    // The fillings and where a page lies.
    void imageLayoutAndFillings()
    {
        ActionImage image;
        QCOMPARE(image.bytes().size(), 57472);
        QCOMPARE(actionimage::pageOffset(128), 56936);
        image.setName(128, QStringLiteral("end"));
        image.setNextPage(128, 7);
        QCOMPARE(image.bytes().mid(56936, 1), QByteArray("\x07"));
        QCOMPARE(image.bytes().mid(56936 + 422, 4), QByteArray("end\0", 4));
        // Fresh: 0.50 s records; reset: 1.00 s; both unused, centred, all enabled.
        QCOMPARE(image.duration(5, 3), 50);
        QCOMPARE(ActionImage::resetFilling().mid(actionimage::recordOffset(5, 3), 52),
                 ActionImage::freshFilling().mid(actionimage::recordOffset(5, 3), 52).replace(0, 1, "\x64"));
        const QByteArray reset = ActionImage::resetFilling();
        QCOMPARE(reset.left(40), QByteArray::fromHex("FFFFFF01010000000000") + QByteArray(30, char(0xFF)));
        QCOMPARE(reset.mid(57384), QByteArray(85, '\0') + QByteArray(3, char(0xFF)));
        QCOMPARE(reset.mid(actionimage::pageOffset(1), 6), QByteArray::fromHex("000001006400"));
        // A freed slot: duration 1, used 0, wait 0, positions 512, mask set; its last three
        // bytes as they were.
        const int at = actionimage::recordOffset(2, 4);
        QByteArray bytes = image.bytes();
        image.setUsed(2, 4, true);
        image.setDuration(2, 4, 250);
        image.setWaitTime(2, 4, 30);
        image.setPosition(2, 4, 7, 100);
        image.setEnableMask(2, 4, 0x5);
        image.freeSlot(2, 4);
        QCOMPARE(image.duration(2, 4), 1);
        QCOMPARE(image.waitTime(2, 4), 0);
        QVERIFY(!image.used(2, 4));
        QCOMPARE(image.position(2, 4, 7), 512);
        QCOMPARE(image.enableMask(2, 4), 0xFFFFFFFFu);
        QCOMPARE(image.bytes().mid(at + 49, 3), QByteArray(3, char(0xFF)));
        bytes.replace(at, 2, QByteArray::fromHex("0100"));
        QCOMPARE(image.bytes(), bytes);
    }

    // An angle is stored to the nearest unit and read back as the roundest angle of its unit.
    void angleConversions_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shownAgain");
        QTest::newRow("centre") << 0 << 512 << 0;
        QTest::newRow("150.00") << 15000 << 68 << 15000;
        QTest::newRow("-150.00") << -15000 << 956 << -15000;
        QTest::newRow("1.00") << 100 << 509 << 100;
        QTest::newRow("-1.00") << -100 << 515 << -100;
        // 133.2 units: truncated it read back as 44.93.
        QTest::newRow("45.00") << 4500 << 379 << 4500;
        QTest::newRow("-45.00") << -4500 << 645 << -4500;
        QTest::newRow("22.50") << 2250 << 445 << 2250;
        QTest::newRow("0.50") << 50 << 511 << 50;
        // 36.53 units: the unit also holds 12.50, which reads back.
        QTest::newRow("12.34, no unit of its own") << 1234 << 475 << 1250;
        QTest::newRow("past the end") << 20000 << 68 << 15000;
    }
    void angleConversions()
    {
        QFETCH(int, hundredths);
        QFETCH(int, position);
        QFETCH(int, shownAgain);
        QCOMPARE(ActionImage::positionOfAngle(hundredths), position);
        QCOMPARE(ActionImage::angleOfPosition(position), shownAgain);
    }

    // Over the whole travel: every half degree reads back as typed, and every position read
    // back as an angle stores as itself again, so showing and storing never drift.
    void anglesRoundTripOverTheTravel()
    {
        for (int hundredths = -15000; hundredths <= 15000; hundredths += 50)
            QCOMPARE(ActionImage::angleOfPosition(ActionImage::positionOfAngle(hundredths)), hundredths);
        for (int position = 68; position <= 956; ++position)
            QCOMPARE(ActionImage::positionOfAngle(ActionImage::angleOfPosition(position)), position);
        // The robot is posed where the step stores the angle.
        for (float degrees : {45.0f, -45.0f, 22.5f, 12.34f, 149.99f})
            QCOMPARE(ActionImage::commandPosition(degrees), ActionImage::positionOfAngle(int(std::lround(degrees * 100))));
    }

    void timeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.50") << "0.50" << 50 << "0.50";
        // Single precision would make these one unit less.
        QTest::newRow("2.10") << "2.10" << 210 << "2.10";
        QTest::newRow("0.53") << "0.53" << 53 << "0.53";
        QTest::newRow("20") << "20" << 2000 << "20.00";
        QTest::newRow("no number") << "abc" << 0 << "0.00";
        QTest::newRow("negative") << "-1" << 0 << "0.00";
    }
    void timeTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, units);
        QFETCH(QString, shown);
        QCOMPARE(ActionImage::timeUnitsOfText(text), units);
        QCOMPARE(ActionImage::timeText(units), shown);
    }

    void names()
    {
        ActionImage image;
        QByteArray bytes = image.bytes();
        const int field = actionimage::pageOffset(3) + 422;
        bytes.replace(field, 6, QByteArray("ab\0cd\0", 6));
        bytes.replace(actionimage::pageOffset(4) + 422, 26, QByteArray(26, 'x'));
        image.takeFileBytes(bytes);
        QCOMPARE(image.name(3), QStringLiteral("ab"));
        QCOMPARE(image.name(4), QString(26, 'x'));
        // Twenty bytes at most, never half a character; zeros to the field's end.
        image.setName(4, QString::fromUtf8("一二三四五六七"));
        QCOMPARE(image.name(4), QString::fromUtf8("一二三四五六"));
        QCOMPARE(image.bytes().mid(actionimage::pageOffset(4) + 422 + 18, 8), QByteArray(8, '\0'));
    }

    // Loading takes the file's last 57,472 bytes when both markers are clear; anything else
    // gives the reset filling, never the actions loaded before.
    void loading_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("taken");
        QTest::newRow("xml then block") << 57472 + 300 << -1 << true;
        QTest::newRow("exactly one block") << 57472 << -1 << true;
        QTest::newRow("one byte short") << 57471 << -1 << false;
        QTest::newRow("xml only") << 300 << -1 << false;
        QTest::newRow("byte 5 set") << 57472 + 300 << 5 << false;
        QTest::newRow("byte 57468 set") << 57472 + 300 << 57468 << false;
        QTest::newRow("no file") << -1 << -1 << false;
    }
    void loading()
    {
        QFETCH(int, size);
        QFETCH(int, marker);
        QFETCH(bool, taken);
        ActionImage block;
        block.setName(1, QStringLiteral("wave"));
        block.setUsed(1, 0, true);
        QByteArray blockBytes = block.bytes();
        if (marker >= 0)
            blockBytes[marker] = 1;
        const QString path = m_dir.filePath(QStringLiteral("load.kqf"));
        QFile::remove(path);
        if (size >= 0)
            QVERIFY(writeAll(path, (QByteArray(qMax(0, size - 57472), '<') + blockBytes).right(size)));
        ActionImage image;
        image.setName(9, QStringLiteral("previous"));
        image.setModified(true);
        const ActionImage::Loaded loaded = image.loadActionBlock(path);
        const ActionImage::Loaded refused = marker >= 0 ? ActionImage::Loaded::Unread : ActionImage::Loaded::Reset;
        QCOMPARE(loaded, taken ? ActionImage::Loaded::FromFile : refused);
        QCOMPARE(image.bytes(), taken ? blockBytes : ActionImage::resetFilling());
        // A block that could not be read is what a save writes back until an action is edited.
        QCOMPARE(image.fileBytes(), loaded == ActionImage::Loaded::Unread ? blockBytes : image.bytes());
        QVERIFY(!image.modified());
    }

    void appending()
    {
        const QString path = m_dir.filePath(QStringLiteral("twice.kqf"));
        QVERIFY(writeAll(path, "<volturn/>"));
        ActionImage first;
        first.setName(1, QStringLiteral("first"));
        first.setModified(true);
        QVERIFY(first.appendActionBlock(path));
        QVERIFY(!first.modified());
        ActionImage second;
        second.setName(1, QStringLiteral("second"));
        QVERIFY(second.appendActionBlock(path));
        QCOMPARE(QFileInfo(path).size(), 10 + 2 * 57472);
        ActionImage read;
        read.loadActionBlock(path);
        QCOMPARE(read.name(1), QStringLiteral("second"));

    }

    // A file it may not write, or a disk too full for the whole block: false, and the edits
    // count as unsaved.
    void appendingFails_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only file") << false;
        QTest::newRow("disk full after a few bytes") << true;
    }
    void appendingFails()
    {
        QFETCH(bool, full);
        const QString folder = m_dir.filePath(full ? QStringLiteral("full") : QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(folder));
        const bool root = ::geteuid() == 0;
        // Root writes through file modes: a small or read-only file system stops it too.
        if (root || full) {
            if (!root)
                QSKIP("a full disk needs a mount");
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder}), 0);
        }
        const QString file = folder + QStringLiteral("/image.bin");
        QVERIFY(writeAll(file, "code"));
        if (!full) {
            if (root)
                QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", folder}), 0);
            else
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        }
        ActionImage image;
        image.setModified(true);
        const bool appended = image.appendActionBlock(file);
        const QByteArray after = readAll(file);
        if (root)
            QProcess::execute(QStringLiteral("umount"), {folder});
        QVERIFY(!appended);
        QVERIFY(image.modified());
        if (!full)
            QCOMPARE(after, QByteArray("code"));
    }

    // The play step's texts from a new step and from elements; the quit and stop steps'
    // fixed lines, whatever their element holds.
    void stepTexts_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QStringList>("saved");
        auto with = [](int id, const QStringList &more) {
            QStringList all = more;
            all << QStringLiteral("id=%1").arg(id) << "moduleKey=0" << "ownid=0" << "x=0" << "y=0";
            all.sort();
            return all;
        };
        QTest::newRow("new play step") << 114 << QString() << "play_page(1);\n" << "Volturn.play_page(1)\n"
                                       << with(114, {"value=1"});
        QTest::newRow("page 128") << 114 << "value=128" << "play_page(128);\n" << "Volturn.play_page(128)\n"
                                  << with(114, {"value=128"});
        QTest::newRow("no value attribute") << 114 << "ownid=0" << "play_page(0);\n" << "Volturn.play_page(0)\n"
                                            << with(114, {"value=0"});
        QTest::newRow("quit") << 115 << "value=7 colour=red" << "quit_page();\n" << "Volturn.quit_page()\n"
                              << with(115, {});
        QTest::newRow("stop") << 116 << "value=7" << "stop_page();\n" << "Volturn.stop_page()\n" << with(116, {});
    }
    void stepTexts()
    {
        QFETCH(int, typeId);
        QFETCH(QString, attributes);
        QFETCH(QString, c);
        QFETCH(QString, python);
        QFETCH(QStringList, saved);
        std::unique_ptr<supermodule> step(attributes.isNull() ? createModuleById(typeId)
                                                              : stepFromElement(typeId, attributes));
        QVERIFY(step);
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        QCOMPARE(savedAttributes(step.get()), saved);
        if (auto *play = dynamic_cast<playPageModule *>(step.get()))
            QCOMPARE(play->parameterText(), QString::number(play->value));
    }

    // In the program text at the head, between and at the end of a chain; opening the quit
    // and stop steps shows nothing.
    void fixedStepsInAnyPosition()
    {
        MainWindow window;
        supermodule *quit = createModuleById(115);
        supermodule *stop = createModuleById(116);
        supermodule *play = stepFromElement(114, QStringLiteral("value=3"));
        supermodule *quitAgain = createModuleById(115);
        appendToMain(window, {quit, play, stop, quitAgain});
        const QString text = buildProgramText();
        QVERIFY2(QRegularExpression(QStringLiteral(
                     "user_main\\(\\)\\s*\\{\\s*quit_page\\(\\);\\s*play_page\\(3\\);\\s*stop_page\\(\\);\\s*quit_page\\(\\);"))
                     .match(text).hasMatch(),
                 qPrintable(text));
        ModalDriver driver;
        quit->openDialog();
        stop->openDialog();
        QTest::qWait(100);
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(quit->getCCode(), QStringLiteral("quit_page();\n"));
    }

    // The page dialog through the step that owns it: typed text, then OK or Return; a page it
    // refuses keeps the dialog open (then Cancel), and the step keeps its page.
    void pageDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("viaReturn");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("page");
        QTest::newRow("128") << "128" << false << true << 128;
        QTest::newRow("1 by Return") << "1" << true << true << 1;
        QTest::newRow("1000 cannot be typed") << "1000" << false << true << 100;
        QTest::newRow("129 cannot be typed") << "129" << false << true << 12;
        QTest::newRow("empty refused") << "" << false << false << 7;
        QTest::newRow("0 by Return refused") << "0" << true << false << 7;
    }
    void pageDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, viaReturn);
        QFETCH(bool, accepted);
        QFETCH(int, page);
        std::unique_ptr<playPageModule> step(static_cast<playPageModule *>(stepFromElement(114, QStringLiteral("value=7"))));
        ModalDriver driver;
        QString shown, title;
        bool stayedOpen = false;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<playPageDialog *>(modal);
            if (!dialog)
                return false;
            title = dialog->windowTitle();
            QLineEdit *field = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            shown = field->text();
            field->clear();
            QTest::keyClicks(field, typed);
            if (viaReturn)
                QTest::keyClick(dialog, Qt::Key_Return);
            else
                dialog->okButton()->click();
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->cancelButton()->click();
            return true;
        });
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(shown, QStringLiteral("7"));
        QCOMPARE(title, QString::fromUtf8("播放动作"));
        QCOMPARE(stayedOpen, !accepted);
        QCOMPARE(step->value, page);
        QCOMPARE(step->getCCode(), QStringLiteral("play_page(%1);\n").arg(page));
        auto *kept = dynamic_cast<playPageDialog *>(step->keptDialog());
        QVERIFY(kept);
        QCOMPARE(kept->typeId(), 114);
        QCOMPARE(kept->size(), QSize(480, 286));
    }

    // The three steps in a program the SDK's make builds against the board library.
    void actionStepsBuildWithTheRuntime()
    {
        QString whyMissing;
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &whyMissing);
        if (example.isEmpty())
            QSKIP(qPrintable(whyMissing));
        MainWindow window;
        appendToMain(window, {stepFromElement(114, QStringLiteral("value=128")), createModuleById(115),
                              createModuleById(116)});
        const QString source = buildProgramText();
        QVERIFY(source.contains(QLatin1String("play_page(128);")));
        QTemporaryDir dir;
        const sdk_build::ToolRun made =
            sdk_build::makeProgram(example, dir.filePath(QStringLiteral("example")), source, programTaskCount());
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors + made.output));
    }
};

QObject *makeFlowActionsTest()
{
    return new TestFlowActions;
}

#include "test_flowactions.moc"
