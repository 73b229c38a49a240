// The USB HID link through a fake device behind its backend interface: report framing, the
// command record limits, request and reply, the file transfer records, and the helpers that
// open the device and wait for an answer.
#include "FakeHid.h"
#include "device/HidJobs.h"
#include "device/hidCommuncation.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using device::hidCommuncation;

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The meaningful head of a 65-byte output report: report id, record and check byte.
QByteArray head(const QByteArray &report, int recordLength)
{
    return report.left(recordLength + 2);
}
} // namespace

class TestHidLink : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<FakeHidState> hid;

    hidCommuncation *link() const { return hidCommuncation::instance(); }

private slots:
    void init()
    {
        hid = std::make_shared<FakeHidState>();
        hid->replies[FakeHidState::kAny] = hex("02 00 00 02 0b 00");
        hidCommuncation::setNextSequence(1);
        hidCommuncation::create(makeFakeHidBackend(hid));
    }
    void cleanup() { hidCommuncation::release(); }

    // The first command of the process frames as 01 01 00 03 AA BB CC and goes out as a full
    // 65-byte report: report id 0, the record, the NOT of its sum, zeros to the end.
    void firstCommandReport()
    {
        QVERIFY(link()->openDevice());
        QVERIFY(link()->isConnected());
        QSignalSpy replies(link(), &hidCommuncation::recvDataSignal);
        link()->sendCommand(hex("AA BB CC"), true);
        QTRY_COMPARE(replies.count(), 1);
        const QList<QByteArray> written = hid->written();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).size(), 65);
        QCOMPARE(head(written.at(0), 7), hex("00 01 01 00 03 AA BB CC C9"));
        QCOMPARE(written.at(0).mid(9), QByteArray(56, '\0'));
        quint8 report[65];
        link()->readReport(report);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(report), 6), hex("02 00 00 02 0b 00"));
    }

    void payloadLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sent");
        QTest::newRow("59 bytes") << 59 << true;
        QTest::newRow("60 bytes") << 60 << false;
    }
    // Up to 59 payload bytes go out; a longer payload is dropped with its callback.
    void payloadLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, sent);
        QVERIFY(link()->openDevice());
        int calls = 0;
        link()->sendCommand(QByteArray(size, 'x'), false, [&](QByteArray, int) { ++calls; }, 7);
        link()->sendCommand(hex("01"), false);  // a marker: when it is written the first is done
        QTRY_VERIFY(!hid->written().isEmpty() && head(hid->written().last(), 5).mid(4, 2) == hex("01 01"));
        QCOMPARE(hid->written().size(), sent ? 2 : 1);
        QCOMPARE(calls, sent ? 1 : 0);
        if (sent)
            QCOMPARE(hid->written().at(0).mid(4, 1), QByteArray(1, char(59)));
    }

    // The sequence number is 16 bits on the wire: the 65536th command carries 00 00.
    void sequenceWraps()
    {
        QVERIFY(link()->openDevice());
        hidCommuncation::setNextSequence(65536);
        QCOMPARE(link()->request(hex("05"), 2000).isEmpty(), false);
        QCOMPARE(hid->written().last().mid(1, 3), hex("01 00 00"));
    }

    // A request returns its own reply; one that times out returns nothing, not the reply of
    // an earlier exchange.
    void requestTimesOutEmpty()
    {
        QVERIFY(link()->openDevice());
        QCOMPARE(link()->request(hex("0B 00"), 2000), hex("02 00 00 02 0b 00"));
        hid->replies.clear();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link()->request(hex("0B 00"), 300), QByteArray());
        QVERIFY(clock.elapsed() >= 250);
        // Without a device nothing is written and nothing comes back.
        hid->present = false;
        QCOMPARE(link()->request(hex("0B 00"), 200), QByteArray());
    }

    // Without a device, opening fails and file jobs end without a signal.
    void noDevice()
    {
        hid->present = false;
        QVERIFY(!link()->isPresent());
        QVERIFY(!link()->openDevice());
        QSignalSpy done(link(), &hidCommuncation::sendFileCompleted);
        link()->startSendFile(QStringLiteral("/nonexistent"), 2, 0);
        QTest::qWait(200);
        QCOMPARE(done.count(), 0);
    }

    // A 100-byte a.bin: start record with kind, size, slot and name, data records 2, 3 and 4
    // of 48, 48 and 4 bytes, and the end record numbered 6.
    void fileTransferRecords()
    {
        QTemporaryDir dir;
        QByteArray content(100, '\0');
        for (int i = 0; i < 100; ++i)
            content[i] = char(i);
        QFile file(dir.filePath(QStringLiteral("a.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QVERIFY(link()->openDevice());
        QSignalSpy done(link(), &hidCommuncation::sendFileCompleted);
        link()->startSendFile(file.fileName(), 2, 0);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QCOMPARE(done.at(0).at(0).toBool(), true);

        const QList<QByteArray> written = hid->written();
        QCOMPARE(written.size(), 5);
        QCOMPARE(written.at(0).mid(1, 15), hex("0B 01 00 0B 02 64 00 00 00 00 61 2E 62 69 6E"));
        const int sizes[] = {48, 48, 4};
        for (int i = 0; i < 3; ++i) {
            const QByteArray record = written.at(1 + i).mid(1);
            QCOMPARE(quint8(record.at(0)), quint8(0x0E));
            QCOMPARE(int(quint8(record.at(1))), 2 + i);
            QCOMPARE(int(quint8(record.at(2))), 0);
            QCOMPARE(int(quint8(record.at(3))), sizes[i]);
            QCOMPARE(record.mid(4, sizes[i]), content.mid(48 * i, sizes[i]));
        }
        QCOMPARE(written.at(4).mid(1, 10), hex("11 06 00 06 02") + QByteArray("a.bin"));
    }

    // A device that stops answering fails the transfer.
    void fileTransferFailsWithoutAnswers()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("p.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(10, 'p'));
        file.close();
        hid->replies.clear();
        QVERIFY(link()->openDevice());
        QSignalSpy done(link(), &hidCommuncation::sendFileCompleted);
        link()->startSendFile(file.fileName(), 2, 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(hid->written().size(), 1);
    }

    // The connect helper closes an open device first, then opens it again on its first tick.
    void connectingReopens()
    {
        QVERIFY(link()->openDevice());
        QCOMPARE(hid->opens(), 1);
        device::HidConnecting connecting(nullptr, 50, 3);
        QSignalSpy connected(&connecting, &device::HidConnecting::connectCompleted);
        connecting.start();
        QVERIFY(!link()->isConnected());
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(hid->opens(), 2);

        hid->openable = false;
        connecting.start();
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 10000);
        QCOMPARE(connected.at(1).at(0).toBool(), false);
    }

    // One answer before the time-out gives one 0; silence gives 1.
    void commandAnswerOrTimeout()
    {
        QVERIFY(link()->openDevice());
        device::SendCommand query;
        QSignalSpy completed(&query, &device::SendCommand::sendCompleted);
        query.send(hex("0B 00"), 2000);
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).toInt(), 0);
        QTest::qWait(2200);
        QCOMPARE(completed.count(), 1);

        hid->replies.clear();
        device::SendCommand silent;
        QSignalSpy timedOut(&silent, &device::SendCommand::sendCompleted);
        silent.send(hex("0B 00"), 300);
        QTRY_COMPARE_WITH_TIMEOUT(timedOut.count(), 1, 3000);
        QCOMPARE(timedOut.at(0).at(0).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHidLink)
#include "test_hidlink.moc"
