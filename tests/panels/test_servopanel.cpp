// The servo panel of controller type 19 at its peers: a Python robot behind a socat pty pair
// answering the read-all-values frame 0x65 with the servos that answer (servo 8 in the bytes
// where requests carry their sequence number) and taking the torque frame 0x66, and the
// loopback TCP robot under the tcp setting.
#include "LogCapture.h"
#include "PtyPair.h"
#include "RobotPeer.h"
#include "actions/ActionChannel.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "common/NotificationCenter.h"
#include "common/Setting.h"
#include "app/core/TRText.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"
#include "panels/ServeInfoItem.h"
#include "panels/ServeInfoView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QScrollArea>
#include <QTimer>
#include <QTest>
#include <memory>

namespace {
// The Python robot on the far end of the pty pair.
class ServoRobot
{
public:
    bool start(const QString &pty)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"), {QStringLiteral(KT_PANELS_TESTS "/servo_robot.py"), pty});
        return m_process.waitForStarted(5000) && nextLine(5000) == QLatin1String("ready");
    }
    ~ServoRobot()
    {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    void say(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        m_process.waitForBytesWritten(1000);
        // Wait for the acknowledgement, keeping the frames that came before it.
        for (QString line = nextLine(); !line.isEmpty() && !line.startsWith(QLatin1String("ok ")); line = nextLine())
            m_frames << line;
    }
    // The next frame the robot received (hex), empty when none came in time; the event loop
    // runs meanwhile, so the panel's replies are handled.
    QByteArray nextFrame(int ms = 3000)
    {
        if (m_frames.isEmpty()) {
            const QString line = nextLine(ms);
            if (line.isEmpty())
                return QByteArray();
            m_frames << line;
        }
        const QString line = m_frames.takeFirst();
        return line.startsWith(QLatin1String("device ")) ? QByteArray::fromHex(line.mid(7).toLatin1()) : QByteArray();
    }
    // Frames received within ms.
    int framesWithin(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        int n = m_frames.size();
        m_frames.clear();
        while (clock.elapsed() < ms)
            if (!nextLine(int(ms - clock.elapsed())).isEmpty())
                ++n;
        return n;
    }
    // Drops every frame received so far.
    void forget()
    {
        m_frames.clear();
        while (!nextLine(300).isEmpty()) {
        }
    }

private:
    QString nextLine(int ms = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_process.waitForReadyRead(10);
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    QStringList m_frames;
};

// The rows' ids in the order the panel lists them.
QList<int> shownIds(ServeInfoView *view)
{
    QList<int> ids;
    QLayout *layout = view->findChild<QScrollArea *>()->widget()->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<ServeInfoItem *>(layout->itemAt(i)->widget()))
            ids << row->key().toInt();
    return ids;
}

QString valueOf(ServeInfoView *view, int id)
{
    ServeInfoItem *row = view->itemOf(id);
    return row ? row->valueLabel()->text() : QStringLiteral("(no row)");
}
} // namespace

class ServoPanelTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<ServoRobot> robot;
    std::unique_ptr<QWidget> canvas;
    ServeInfoView *view = nullptr;

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        pty.reset(new PtyPair);
        QVERIFY2(pty->isReady(), qPrintable(pty->error()));
        robot.reset(new ServoRobot);
        QVERIFY(robot->start(pty->endB()));
        Setting::instance()->commTcp = false;
        CommonHelper::instance()->type = 19;
        QVERIFY(SerialPort::instance()->openPort(pty->endA(), 380400, 1000));
        QVERIFY(actions::ActionChannel::instance()->isConnected());
    }

    void init()
    {
        canvas.reset(new QWidget);
        canvas->resize(1200, 800);
        canvas->show();
        view = new ServeInfoView(canvas.get());
        view->hide();
        robot->forget();
    }

    void cleanup()
    {
        canvas.reset();
        view = nullptr;
        // The last poll's reply goes before the next test looks at the frames.
        QTest::qWait(300);
    }

    void rowsFollowTheServosThatAnswer()
    {
        robot->say(QStringLiteral("values 1=100 3=-20 7=5"));
        view->show();
        const QByteArray request = robot->nextFrame();
        QCOMPARE(request.size(), 20);
        QCOMPARE(quint8(request.at(2)), quint8(0x65));
        QTRY_COMPARE(shownIds(view), (QList<int>{1, 3, 7}));
        QCOMPARE(valueOf(view, 3), QStringLiteral("-20"));
        QCOMPARE(view->itemOf(7)->keyLabel()->text(), QStringLiteral("%1%2:").arg(TRText::instance()->text(QStringLiteral("k_serve")), QStringLiteral("7")));

        // The next poll a second after the reply: servo 3 has gone, 7 moved.
        robot->say(QStringLiteral("values 1=100 7=6"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), (QList<int>{1, 7}), 4000);
        QCOMPARE(valueOf(view, 7), QStringLiteral("6"));

        // A newly answering servo takes its place in id order.
        robot->say(QStringLiteral("values 1=100 2=-1 7=6"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), (QList<int>{1, 2, 7}), 4000);

        // Servo 8 comes in bytes 17 and 18, which are data in this reply: 0x7F2C puts 127 in
        // byte 18, a number no request's sequence ever takes.
        robot->say(QStringLiteral("values 8=32556"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), QList<int>{8}, 4000);
        QCOMPARE(valueOf(view, 8), QStringLiteral("32556"));

        // No servo answers: every row goes.
        robot->say(QStringLiteral("values"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), QList<int>{}, 4000);
        QCOMPARE(view->height(), view->rowHeight() + 10 + 40);

        // No reply within 2000 ms: as an empty reply, and the polling goes on.
        robot->say(QStringLiteral("values 4=9"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), QList<int>{4}, 4000);
        robot->say(QStringLiteral("silent"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), QList<int>{}, 6000);
        robot->say(QStringLiteral("values 5=1"));
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), QList<int>{5}, 6000);
    }

    void pollsOneSecondApart()
    {
        robot->say(QStringLiteral("values 1=1"));
        view->show();
        QVERIFY(!robot->nextFrame().isEmpty());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!robot->nextFrame().isEmpty());
        QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
    }

    // The reply in flight still updates the rows; then nothing more until shown again.
    void hidingStopsThePolling()
    {
        robot->say(QStringLiteral("values 2=10"));
        view->show();
        QVERIFY(!robot->nextFrame().isEmpty());
        QTRY_COMPARE(shownIds(view), QList<int>{2});
        robot->say(QStringLiteral("values 2=11"));
        robot->say(QStringLiteral("delay 500"));
        QVERIFY(!robot->nextFrame().isEmpty()); // the next poll, answered half a second later
        view->hide();
        QCOMPARE(valueOf(view, 2), QStringLiteral("10"));
        QTRY_COMPARE(valueOf(view, 2), QStringLiteral("11"));
        QCOMPARE(robot->framesWithin(2500), 0);
        robot->say(QStringLiteral("delay 0"));
        QVERIFY(!view->pollTimer()->isActive());
        view->show();
        QVERIFY(!robot->nextFrame(1000).isEmpty());
    }

    void torqueButtons()
    {
        robot->say(QStringLiteral("values 1=0 3=0"));
        view->show();
        QTRY_COMPARE(shownIds(view), (QList<int>{1, 3}));
        view->hide();
        QTest::qWait(300);
        robot->forget();
        QTest::mouseClick(view->itemOf(3)->releaseButton(), Qt::LeftButton);
        QByteArray frame = robot->nextFrame();
        QCOMPARE(frame.mid(2, 3).toHex(), QByteArray("660300"));
        QCOMPARE(quint8(frame.at(kFrameChecksumByte)), frameChecksum(frame));
        QTest::mouseClick(view->itemOf(3)->restoreButton(), Qt::LeftButton);
        QCOMPARE(robot->nextFrame().mid(2, 3).toHex(), QByteArray("660301"));
        QCOMPARE(view->itemOf(1)->releaseButton()->toolTip(), QStringLiteral("释放力矩"));
        QCOMPARE(view->itemOf(1)->restoreButton()->toolTip(), QStringLiteral("恢复力矩"));
    }

    void downloadHidesThePanelAtOnce()
    {
        view->show();
        notification::NotificationCenter::instance()->post(notification::Event(sServeInfoViewHideEventId));
        QVERIFY(view->isHidden());
        QVERIFY(!view->isAnimating());
    }

    // Shown while the link is down: no poll, the channel is asked to link (no port dialog is
    // installed here, so it stays down).
    void unlinkedAsksTheChannelAndDoesNotPoll()
    {
        SerialPort::instance()->closePort();
        QTRY_VERIFY(!actions::ActionChannel::instance()->isConnected());
        LogCapture log;
        view->show();
        const auto linkAttempts = [&log] {
            int n = 0;
            for (const QString &line : log.lines())
                n += line.contains(QLatin1String("no port dialog installed"));
            return n;
        };
        QCOMPARE(linkAttempts(), 1);
        QCOMPARE(robot->framesWithin(1500), 0);
        QVERIFY(!view->pollTimer()->isActive());
        // The torque buttons do nothing either.
        view->setServeValue(3, QStringLiteral("1"));
        QTest::mouseClick(view->itemOf(3)->releaseButton(), Qt::LeftButton);
        QCOMPARE(robot->framesWithin(500), 0);
        QVERIFY(SerialPort::instance()->openPort(pty->endA(), 380400, 1000));
    }

    void overTcp()
    {
        RobotPeer peer;
        QVERIFY(peer.listenTcp(0));
        PeerRule answer;
        // Servos 1, 3 and 7; 8 does not answer (172 in bytes 17 and 18).
        const qint16 values[8] = {40, 172, -7, 172, 172, 172, 900, 172};
        for (qint16 v : values)
            answer.body.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        peer.setRule(0x65, answer);
        CommChannelTCP::setPort(peer.tcpPort());
        CommChannelTCP::setHostAddress(QStringLiteral("127.0.0.1"));
        Setting::instance()->commTcp = true;
        QTRY_VERIFY(actions::ActionChannel::instance()->isConnected());
        // The link is up once the robot answered the link's own probe; the panel's reads follow.
        peer.clear();
        view->show();
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(view), (QList<int>{1, 3, 7}), 4000);
        QCOMPARE(valueOf(view, 7), QStringLiteral("900"));
        QCOMPARE(peer.frames().first().command, quint8(0x65));
        view->hide();
        Setting::instance()->commTcp = false;
    }

    void cleanupTestCase()
    {
        SerialPort::instance()->closePort();
    }
};

QTEST_MAIN(ServoPanelTest)
#include "test_servopanel.moc"
