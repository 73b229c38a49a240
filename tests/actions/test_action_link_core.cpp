// The action channel's link and unlink through the program's own start-up wiring: for type 19
// the port dialog installed at start-up opens the one listed port (a pty pair with the Python
// robot of type 19 at the far end), commands and reads then reach the robot; without a port,
// or for the HID types without a device, the link stays down.
#include "PtyPair.h"
#include "Robot19Peer.h"
#include "actions/ActionChannel.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "common/Setting.h"
#include "app/core/TRText.h"
#include "common/USBListener.h"
#include "app/window/Startup.h"
#include "device/SerialPort.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using actions::ActionChannel;

class TestActionLinkCore : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PtyPair> pty;
    QProcess robot;
    QList<SerialPortDetails> ports;

    // A loaded machine can take seconds to start the interpreter: the wait ends at the line.
    QString robotLine(int ms = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!robot.canReadLine() && clock.elapsed() < ms)
            robot.waitForReadyRead(50);
        return QString::fromUtf8(robot.readLine()).trimmed();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        TRText::instance()->init();
        startBlockModel();
        USBListener::setPortLister([] { return QStringList(); });
        pty.reset(new PtyPair);
        QVERIFY2(pty->isReady(), qPrintable(pty->error()));
        robot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        robot.start(QStringLiteral("python3"), {Robot19Peer::script(), pty->endB(),
                                                QStringLiteral(R"({"angles": {"3": 20.5}})")});
        QVERIFY(robot.waitForStarted());
        QCOMPARE(robotLine(), QStringLiteral("ready"));
        // Pseudo-terminals are not listed by the system: the program's list gets the one end,
        // as the USB serial device of the controller it stands in for.
        SerialPort::setPortLister([this] { return ports; });
        Setting::instance()->commTcp = false;
    }

    void cleanupTestCase()
    {
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
        robot.kill();
        robot.waitForFinished();
    }

    void serialLinkThroughThePortDialog()
    {
        CommonHelper::instance()->type = 19;
        ports = {PtyPair::asUsbDevice(pty->endA())};
        ActionChannel *channel = ActionChannel::instance();
        QVERIFY(!channel->isConnected());
        channel->link();
        QVERIFY(channel->isConnected());
        QCOMPARE(SerialPort::s_portName, pty->endA());

        const quint32 sequence = channel->nextSequence();
        channel->setOnlineMode(1);
        QByteArray frame;
        frame.append(char(0x01)).append(char(sequence & 0xFF)).append(char((sequence >> 8) & 0xFF));
        frame.append(QByteArray::fromHex("07050001"));
        QCOMPARE(robotLine(), QStringLiteral("link %1 %2").arg(sequence).arg(QString::fromLatin1(frame.toHex())));
        float degrees = 0;
        QVERIFY(channel->readServeDegrees(3, &degrees));
        QCOMPARE(degrees, 20.5f);

        channel->unlink();
        QVERIFY(!channel->isConnected());
    }

    void serialLinkWithoutAPortStaysDown()
    {
        CommonHelper::instance()->type = 19;
        ports.clear();
        ActionChannel::instance()->link();
        QVERIFY(!ActionChannel::instance()->isConnected());
    }

    // The HID worker made at start-up finds no controller on this machine.
    void hidLinkWithoutADeviceStaysDown()
    {
        CommonHelper::instance()->type = 4;
        ActionChannel::instance()->link();
        QVERIFY(!ActionChannel::instance()->isConnected());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(ActionChannel::instance()->readServeAngle(1, 1000).isEmpty());
        QVERIFY(clock.elapsed() < 3000);
    }
};

QTEST_MAIN(TestActionLinkCore)
#include "test_action_link_core.moc"
