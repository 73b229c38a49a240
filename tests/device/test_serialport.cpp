// The serial port worker on a socat pty pair: the test holds the far end.
#include "PtyPair.h"
#include "app/core/CommonHelper.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QThread>
#include <QTest>
#include <atomic>

namespace {
// Reads from the far end until n bytes came or the time is up.
QByteArray readFar(QSerialPort &far, int n, int ms = 2000)
{
    // Returns early with fewer than n bytes once the time is up, so a lost byte shows up in the
    // caller's comparison and not as a hang. It can also return more than n, since each round
    // takes whatever has arrived.
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (data.size() < n && clock.elapsed() < ms) {
        // Waiting in slices of 50 ms lets the loop check its clock between them, so it overruns ms
        // by about one slice at most.
        if (far.waitForReadyRead(50))
            data += far.readAll();
    }
    return data;
}
} // namespace

// The tests share one pty pair and the one SerialPort instance, so each must be able to start from
// a closed port; cleanup() sees to that. Calls come from the test's thread while the port object
// lives on the worker thread.
class TestSerialPort : public QObject
{
    Q_OBJECT
private:
    // Created in initTestCase() and not with the class, so that a pair that can't be set up fails
    // there with its own error text.
    std::unique_ptr<PtyPair> pty;
    SerialPort *port = nullptr;

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        pty.reset(new PtyPair);
        QVERIFY2(pty->isReady(), qPrintable(pty->error()));
        port = SerialPort::instance();
        // The port's thread matters to the tests below: whatever is queued to the port object runs
        // on this worker, in the order it was posted.
        QCOMPARE(port->thread(), CommonHelper::instance()->workerThread);
    }

    void cleanup()
    {
        // Runs after a failed test too, so an early return from a QVERIFY doesn't leave the device
        // open for the next test.
        port->closePort();
        QVERIFY(!port->isOpen());
    }

    void openWriteReceiveClose_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("115200") << 115200;
        QTest::newRow("380400") << 380400;
        QTest::newRow("1500000") << 1500000;
    }
    void openWriteReceiveClose()
    {
        QFETCH(int, baud);
        QSignalSpy state(port, &SerialPort::connectStateChanged);
        QVERIFY(port->openPort(pty->endA(), baud, 2000));
        QVERIFY(port->isOpen());
        QCOMPARE(SerialPort::s_portName, pty->endA());
        QCOMPARE(SerialPort::s_baudRate, baud);
        // Exactly one report for each open: a second signal would fail here even if it carried the
        // same state.
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), true);

        QSerialPort far(pty->endB());
        QVERIFY(far.open(QIODevice::ReadWrite));
        const QByteArray frame = buildFirmwareInfoRequest();
        QVERIFY(port->write(frame, 500));
        // Compared as hex so that a mismatch prints readable bytes.
        QCOMPARE(readFar(far, frame.size()).toHex(), frame.toHex());

        QByteArray got;
        // With this as context, the lambda runs on the test's thread when the worker emits, so got
        // needs no lock. It is filled while QTRY_COMPARE runs the event loop, and may grow in
        // several pieces.
        QMetaObject::Connection c = connect(port, &SerialPort::received, this, [&got](const QByteArray &d) { got += d; });
        far.write("reply bytes");
        QVERIFY(far.waitForBytesWritten(1000));
        QTRY_COMPARE(got, QByteArray("reply bytes"));
        // The lambda holds a reference to the local got, so it must be gone before the function
        // returns.
        disconnect(c);

        state.clear();
        port->closePort();
        QVERIFY(!port->isOpen());
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);
    }

    // The worker's failure is seen at once; the name tried stays remembered.
    void missingPortFailsBeforeItsTimeOut()
    {
        QSignalSpy state(port, &SerialPort::connectStateChanged);
        const QString missing = pty->endA() + QStringLiteral("-missing");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!port->openPort(missing, 380400, 3000));
        // Well below the 3000 ms allowed, which shows that the failure itself ended the wait.
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(SerialPort::s_portName, missing);
        QCOMPARE(SerialPort::s_baudRate, 380400);
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);
        QVERIFY(!port->isOpen());
    }

    // The worker may not have opened within one step; if not, the name is forgotten.
    void openWithTimeOutZero()
    {
        QElapsedTimer clock;
        clock.start();
        // Either result is accepted; what is checked is that the remembered name and baud rate
        // agree with it.
        const bool opened = port->openPort(pty->endA(), 115200, 0);
        QVERIFY(clock.elapsed() < 500);
        if (opened) {
            QCOMPARE(SerialPort::s_portName, pty->endA());
        } else {
            QCOMPARE(SerialPort::s_portName, QString());
            QCOMPARE(SerialPort::s_baudRate, 0);
        }
    }

    // A caller whose open ran out of time was told it failed: the worker, opening late, must
    // not leave the device held open behind it, and the next open must find it free.
    void openAfterItsCallerGaveUpIsClosedAgain()
    {
        QSignalSpy state(port, &SerialPort::connectStateChanged);
        // Keeps the worker busy for 600 ms, so the open below, allowed 100 ms, gives up before the
        // worker can get to it.
        QMetaObject::invokeMethod(port, [] { QThread::msleep(600); }, Qt::QueuedConnection);
        QVERIFY(!port->openPort(pty->endA(), 380400, 100));
        QCOMPARE(SerialPort::s_portName, QString());
        std::atomic<bool> workerPassed{false};
        // A marker queued behind the sleep and the abandoned open: once it has run, the worker is
        // past both and the state can be checked.
        QMetaObject::invokeMethod(port, [&workerPassed] { workerPassed = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(workerPassed.load(), 5000);
        QVERIFY(!port->isOpen());
        // Just the one failure report; a late open must not announce itself as connected.
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);

        QVERIFY(port->openPort(pty->endA(), 380400, 2000));
        QVERIFY(port->isOpen());
        QVERIFY(port->write(buildFirmwareInfoRequest(), 500));
    }

    // Opening again without a close must not leave the first port holding the device.
    void reopenWithoutClose()
    {
        QVERIFY(port->openPort(pty->endA(), 380400, 2000));
        QVERIFY(port->openPort(pty->endA(), 115200, 2000));
        QVERIFY(port->isOpen());
        QVERIFY(port->write(buildFirmwareInfoRequest(), 500));
    }

    // A line whose far side goes away (an unplugged adapter) reads as down, reported once.
    void vanishedLineReadsAsDown()
    {
        // A pair of its own, since cutting the shared one would break the tests that follow.
        PtyPair line;
        QVERIFY2(line.isReady(), qPrintable(line.error()));
        QVERIFY(port->openPort(line.endA(), 115200, 1000));
        QSignalSpy state(port, &SerialPort::connectStateChanged);
        line.cut();
        QTRY_VERIFY(!port->isOpen());
        QTRY_COMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);
        // Leaves time for a second, unwanted report to arrive before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(state.size(), 1);
        QVERIFY(!port->write(buildPlaySoundCommand(1, 1), 500));
    }

    void writeWithoutPort()
    {
        port->closePort();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!port->write(buildFirmwareInfoRequest(), 500));
        // With 500 ms allowed, returning within 10 ms means the write was refused without waiting
        // for the worker.
        QVERIFY(clock.elapsed() < 10);
    }

    void closeWithoutPortStillReports()
    {
        // Closed once before the spy exists, so the single report counted below belongs to the
        // second close.
        port->closePort();
        QSignalSpy state(port, &SerialPort::connectStateChanged);
        QElapsedTimer clock;
        clock.start();
        port->closePort();
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);
    }

    void portListerSeam()
    {
        SerialPort::setPortLister([this] { return QStringList{pty->endA(), pty->endB()}; });
        QCOMPARE(SerialPort::availablePorts(), (QStringList{pty->endA(), pty->endB()}));
        SerialPort::setPortLister(nullptr);
    }

    // Open, write and close from three threads at once: every call returns and the port
    // ends in a consistent state.
    void threeThreadsAtOnce()
    {
        // Atomic because the other threads count while this one holds the variables; they are read
        // after all three threads have ended.
        QAtomicInt opens, writes, closes;
        const QString name = pty->endA();
        QThread *opener = QThread::create([&] {
            for (int i = 0; i < 15; ++i)
                if (port->openPort(name, 380400, 1000))
                    opens.ref();
        });
        QThread *writer = QThread::create([&] {
            for (int i = 0; i < 40; ++i)
                if (port->write(buildPlaySoundCommand(1, 1), 500))
                    writes.ref();
        });
        QThread *closer = QThread::create([&] {
            for (int i = 0; i < 15; ++i) {
                port->closePort();
                closes.ref();
                QThread::msleep(5);
            }
        });
        for (QThread *t : {opener, writer, closer})
            t->start();
        for (QThread *t : {opener, writer, closer}) {
            // A call that never returns shows up here as a failed wait. Even if all 40 writes used
            // their full 500 ms, that would be 20 s, well within the limit.
            QVERIFY(t->wait(60000));
            delete t;
        }
        // How many opens and writes succeed depends on how the threads interleave, so one open is
        // enough and writes are not checked; closes must all have returned.
        QVERIFY(opens.loadRelaxed() > 0);
        QCOMPARE(closes.loadRelaxed(), 15);
        port->closePort();
        QVERIFY(!port->isOpen());
        // After the contention the port must still be usable: a plain open and write have to
        // succeed.
        QVERIFY(port->openPort(name, 380400, 1000));
        QVERIFY(port->write(buildPlaySoundCommand(1, 1), 500));
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "test_serialport.moc"
