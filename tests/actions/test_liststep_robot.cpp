// The list-and-step editor with a robot, in the main window built through the program's own
// start-up wiring: a controller of type 19 is a Python robot behind a socat pty pair (it
// unwraps the link frames, checks their counter and answers angle reads). Linking through the
// port dialog, posing by turning a dial, a click on a step, a servo dropped with the robot's
// angle, recording a pose with the robot buttons held off meanwhile, and playing.
#include "PtyPair.h"
#include "Robot19Peer.h"
#include "actions/ActionChannel.h"
#include "actions/ActionEditor.h"
#include "actions/ActionList.h"
#include "actions/ActionModel.h"
#include "actions/ActionWriter.h"
#include "actions/MainWidget.h"
#include "actions/ServePalette.h"
#include "actions/ServeView.h"
#include "actions/StepView.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "common/Setting.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "device/SerialPort.h"
#include "tests/window/ScriptedQuestions.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtMath>
#include <QTest>
#include <memory>

using namespace actions;


namespace {

// The payload of a link line ("link <seq> <frame hex>": 4 bytes of head, then the payload).
QByteArray payloadOf(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    if (parts.size() != 3 || parts.first() != QLatin1String("link"))
        return QByteArray();
    return QByteArray::fromHex(parts.at(2).toLatin1()).mid(4);
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The single-servo angle command: position 512 − degrees × 888 ÷ 300.
QByteArray angleFrame(int id, int degrees)
{
    QByteArray f = hex("02 00 01");
    const int position = int(512 - float(degrees) * 888 / 300);
    f.append(char(id)).append(char(1)).append(char(position & 0xFF)).append(char(position >> 8));
    return f + hex("FF 03 00");
}

ActionModel::ActionStep_t stepOf(const QList<int> &ids, int duration = 500)
{
    ActionModel::ActionStep_t step;
    step.duration = duration;
    for (int id : ids) {
        ActionModel::Serve_t s;
        s.Id = id;
        s.enabled = true;
        step.serves.append(s);
    }
    return step;
}
} // namespace

class TestListStepRobot : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<Robot19Peer> robot;
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;

    MainWidget *editor() const { return qobject_cast<MainWidget *>(window->actionEditorWidget()); }
    ActionEditor *steps() const { return editor()->stepEditor(); }
    QWindow *handle() const { return window->windowHandle(); }
    QPoint inWindow(QWidget *w, const QPoint &p) const { return w->mapTo(window.get(), p); }
    QPushButton *button(const char *name) const
    {
        return editor()->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void showSteps(const QList<ActionModel::ActionStep_t> &list)
    {
        editor()->model()->pages[0].steps = list;
        steps()->loadPage(0);
        settle();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        Setting::instance()->commTcp = false;
        CommonHelper::instance()->setControllerType(19, false);
        startBlockMode();
        startBlockModel();
        pty.reset(new PtyPair);
        QVERIFY2(pty->isReady(), qPrintable(pty->error()));
        robot.reset(new Robot19Peer);
        QVERIFY(robot->start(pty->endB(), R"({"angles": {"1": 10.7, "2": -20.2, "3": 0, "4": 45, "8": 33.5},
            "foreign": [5], "silent": [6, 7, 9, 10, 11, 12, 13, 14, 15, 16]})"));
        // The port dialog finds the one USB serial device (the pty stands in for the
        // controller's) and opens it at once.
        const SerialPortDetails port = PtyPair::asUsbDevice(pty->endA());
        SerialPort::setPortLister([port] { return QList<SerialPortDetails>{port}; });

        window.reset(new MainWindow);
        window->resize(1600, 900);
        window->setQuestions(&user);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(editor());
        window->switchMainView(2);
        settle();
    }

    void cleanupTestCase()
    {
        window.reset();
        SerialPort::setPortLister(nullptr);
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
        QVERIFY2(robot->sequenceErrors().isEmpty(), qPrintable(robot->sequenceErrors().join(' ')));
    }

    // Link opens the port through the port dialog; the robot buttons follow.
    void linkEnablesTheRobotButtons()
    {
        QVERIFY(!ActionChannel::instance()->isConnected());
        QVERIFY(!button("actionToolBar_record")->isEnabled());
        QTest::mouseClick(button("actionToolBar_link"), Qt::LeftButton);
        QTRY_VERIFY(ActionChannel::instance()->isConnected());
        QVERIFY(!button("actionToolBar_link")->isEnabled());
        for (const char *name : {"actionToolBar_unlink", "actionToolBar_record", "actionToolBar_play"})
            QVERIFY2(button(name)->isEnabled(), name);
        robot->drain(200);
    }

    // Turning a dial through 90 values in a short while sends one angle command with the
    // last value, about 200 ms after the last change.
    void posingSendsTheLatestAngle()
    {
        showSteps({stepOf({3})});
        ServeView *dial = steps()->steps().first()->serveViews().first();
        const QPoint centre(dial->width() / 2, 25);
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(dial, centre + QPoint(0, -10)));
        QElapsedTimer turning;
        turning.start();
        // Far from the centre, so that each move is a whole degree further: 1 … 90.
        for (int a = 1; a <= 90; ++a) {
            const double r = qDegreesToRadians(a + 0.5);
            QTest::mouseMove(handle(), inWindow(dial, centre + QPoint(int(90 * std::sin(r)), int(-90 * std::cos(r)))));
        }
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(dial, centre + QPoint(90, 0)));
        const qint64 turned = turning.elapsed();
        QElapsedTimer sinceLast;
        sinceLast.start();
        const QString line = robot->nextLine(2000);
        const qint64 after = sinceLast.elapsed();
        QCOMPARE(payloadOf(line), angleFrame(3, 90));
        QVERIFY2(after >= 100 && after < 1000, qPrintable(QString::number(after)));
        const QStringList rest = robot->drain(500);
        if (turned < 150)
            QVERIFY2(rest.isEmpty(), qPrintable(rest.join('|')));
        QCOMPARE(dial->serve().Value, 90.0);
    }

    // A plain click on a step, beside its servos, sends the step.
    void clickOnAStepSendsIt()
    {
        showSteps({stepOf({1, 2}, 700)});
        StepView *tile = steps()->steps().first();
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(tile, QPoint(8, 150)));
        settle();
        ActionModel::ActionStep_t sent;
        tile->getStep(sent);
        QCOMPARE(payloadOf(robot->nextLine()), hex("04 00") + ActionWriter::stepRecord(sent));
    }

    // A servo dropped on a step takes the robot's angle; an answer about another servo is not
    // taken.
    void droppedServeTakesTheRobotAngle_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("value");
        QTest::newRow("servo 8 answers 33.5") << 8 << 33.5;
        QTest::newRow("servo 5 answers for 6") << 5 << 0.0;
    }
    void droppedServeTakesTheRobotAngle()
    {
        QFETCH(int, id);
        QFETCH(double, value);
        showSteps({stepOf({1})});
        StepView *tile = steps()->steps().first();
        ServeView *source = steps()->palette()->serveViews().at(id - 1);
        const QPoint from = inWindow(source, source->rect().center());
        const QPoint to = inWindow(tile, QPoint(30, 80));
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(handle(), from + QPoint(2, -2));
        for (int i = 1; i <= 6; ++i) {
            QTest::mouseMove(handle(), from + (to - from) * i / 6);
            settle();
        }
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, to);
        settle();
        ServeView *dropped = tile->serveViewById(id);
        QVERIFY(dropped);
        QCOMPARE(dropped->serve().Value, value);
        const QStringList lines = robot->drain(300);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(payloadOf(lines.first()), hex("02 00 00") + QByteArray(1, char(id)) + hex("01 00 00 00 00 00 00"));
    }

    // Record: torque off for servos 1 … 16; record again: the angles read back become a step
    // of 200 ms in whole degrees, then torque on. The robot buttons stay off meanwhile.
    void recordingAPose()
    {
        showSteps({stepOf({9})});
        QList<bool> enabledDuring;
        auto watch = [&] {
            enabledDuring << (button("actionToolBar_record")->isEnabled() || button("actionToolBar_play")->isEnabled()
                              || button("actionToolBar_unlink")->isEnabled());
        };
        // Looks at the buttons whenever the recording lets events through.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, watch);
        watcher.start(0);
        QTest::mouseClick(button("actionToolBar_record"), Qt::LeftButton);
        watcher.stop();
        QVERIFY(button("actionToolBar_record")->isChecked());
        QStringList lines = robot->drain(300);
        QCOMPARE(lines.size(), 16);
        for (int id = 1; id <= 16; ++id) {
            QVERIFY2(lines.at(id - 1).startsWith("device "), qPrintable(lines.at(id - 1)));
            const QByteArray frame = QByteArray::fromHex(lines.at(id - 1).mid(7).toLatin1());
            QCOMPARE(frame.mid(2, 3), QByteArray::fromRawData("\x66", 1) + char(id) + char(0));
        }

        QElapsedTimer clock;
        clock.start();
        watcher.start(0);
        QTest::mouseClick(button("actionToolBar_record"), Qt::LeftButton);
        watcher.stop();
        QVERIFY(!button("actionToolBar_record")->isChecked());
        // Servos 6, 7 and 9 … 16 are silent: each read waits out its time-out. Servo 5 answers
        // for 6 and is left out; 8 answers 33.5, taken as 33.
        QVERIFY(clock.elapsed() >= 9000);
        QVERIFY(!enabledDuring.isEmpty());
        QVERIFY(!enabledDuring.contains(true));
        for (const char *name : {"actionToolBar_unlink", "actionToolBar_record", "actionToolBar_play"})
            QVERIFY2(button(name)->isEnabled(), name);

        lines = robot->drain(300);
        QCOMPARE(lines.size(), 32);
        for (int id = 1; id <= 16; ++id)
            QCOMPARE(payloadOf(lines.at(id - 1)), hex("02 00 00") + QByteArray(1, char(id)) + hex("01 00 00 00 00 00 00"));
        for (int id = 1; id <= 16; ++id)
            QCOMPARE(QByteArray::fromHex(lines.at(15 + id).mid(7).toLatin1()).mid(2, 3),
                     QByteArray::fromRawData("\x66", 1) + char(id) + char(1));

        QCOMPARE(steps()->steps().size(), 2);
        StepView *made = steps()->steps().last();
        ActionModel::ActionStep_t step;
        made->getStep(step);
        QCOMPARE(step.duration, 200);
        QList<QPair<int, double>> servos;
        for (const auto &s : step.serves)
            servos << qMakePair(s.Id, s.Value);
        QCOMPARE(servos, (QList<QPair<int, double>>{{1, 10}, {2, -20}, {3, 0}, {4, 45}, {8, 33}}));
        QTRY_VERIFY(window->isProjectModified());
    }

    // Play sends online mode on and the steps; play again stops with online mode off.
    void playingThePage()
    {
        showSteps({stepOf({1}, 3000)});
        QTest::mouseClick(button("actionToolBar_play"), Qt::LeftButton);
        QTRY_VERIFY(button("actionToolBar_play")->isChecked());
        QCOMPARE(payloadOf(robot->nextLine()), hex("05 00 01"));
        QVERIFY(payloadOf(robot->nextLine()).startsWith(hex("04 00")));
        QTRY_VERIFY(steps()->playingStep() == steps()->steps().first());
        QTest::mouseClick(button("actionToolBar_play"), Qt::LeftButton);
        QTRY_VERIFY(!button("actionToolBar_play")->isChecked());
        QCOMPARE(payloadOf(robot->nextLine()), hex("05 00 00"));
        QVERIFY(!steps()->playingStep());
        QVERIFY(robot->drain(300).isEmpty());
    }

    // Unlink closes the port; only link is offered again.
    void unlink()
    {
        QTest::mouseClick(button("actionToolBar_unlink"), Qt::LeftButton);
        QTRY_VERIFY(!ActionChannel::instance()->isConnected());
        QVERIFY(button("actionToolBar_link")->isEnabled());
        QVERIFY(!button("actionToolBar_record")->isEnabled());
    }
};

QTEST_MAIN(TestListStepRobot)
#include "test_liststep_robot.moc"
