// The bridge library as the block IDE binds it: the real libAirbridge.so loaded by file name,
// its ten exports resolved, driven against a mock bluetoothd (python-dbusmock) on a private bus.
#include "BluezMock.h"
#include "blebridge/AirbridgeApi.h"

#include <QLibrary>
#include <QMutex>
#include <QThread>
#include <QTest>
#include <stdexcept>

namespace {

// Loads the bridge library, calls its exports and checks what comes back through plain C callbacks
// as well as what the mock saw on the bus. Each callback copies its arguments, and for everything
// but log text the thread it ran on, into one shared record behind a mutex. The tests read that
// record as copies: at once where the result must be there when the export returns, by polling
// where it comes from another thread. The mock and the record are reset before each test, while
// the library stays loaded and initialised for the whole run.
struct Advert {
    QByteArray address;
    QString name;
    int rssi = 0;
    QThread *thread = nullptr;
};

struct Received {
    QByteArray data;
    QThread *thread = nullptr;
};

struct State {
    int state = -1;
    QThread *thread = nullptr;
};

// What the callbacks saw; they run on the library's threads and the test's own.
struct Record {
    // Guards every list below. It is not recursive, so a test must not hold it while calling an
    // export: connecting, for one, runs onState on the same thread, which would then wait for
    // itself.
    QMutex lock;
    QList<Advert> adverts;
    // Filled by onSecondAdvert alone, so a test can tell which of two registered callbacks was
    // called.
    QList<Advert> secondAdverts;
    QList<Received> received;
    QList<State> states;
    QStringList logs;

    void clear()
    {
        QMutexLocker locker(&lock);
        adverts.clear();
        secondAdverts.clear();
        received.clear();
        states.clear();
        logs.clear();
    }
} sRecord;

// Copies both strings by their given lengths, so no terminator is needed and the result outlives
// the library's buffers. A name length of 0 gives an empty name. It has to run inside the
// callback, because currentThread() is what records who made the call.
Advert makeAdvert(const char *address, uint16_t addressLength, const uint16_t *name, uint16_t nameLength, int32_t rssi)
{
    return {QByteArray(address, addressLength), QString::fromUtf16(name, nameLength), rssi, QThread::currentThread()};
}

void AIRBRIDGE_CALL onAdvert(const char *address, uint16_t addressLength, const uint16_t *name, uint16_t nameLength,
                             int32_t rssi)
{
    QMutexLocker locker(&sRecord.lock);
    sRecord.adverts << makeAdvert(address, addressLength, name, nameLength, rssi);
}

void AIRBRIDGE_CALL onSecondAdvert(const char *address, uint16_t addressLength, const uint16_t *name,
                                   uint16_t nameLength, int32_t rssi)
{
    QMutexLocker locker(&sRecord.lock);
    sRecord.secondAdverts << makeAdvert(address, addressLength, name, nameLength, rssi);
}

// Appends rather than overwrites, so tests can count reports: a connection followed by a
// disconnect has to leave exactly 1, 0.
void AIRBRIDGE_CALL onState(int32_t state)
{
    QMutexLocker locker(&sRecord.lock);
    sRecord.states << State{state, QThread::currentThread()};
}

// The length alone bounds the copy, so zero bytes in the payload are kept and a length of 0 is
// stored as an empty entry.
void AIRBRIDGE_CALL onReceive(const uint8_t *data, uint16_t length)
{
    QMutexLocker locker(&sRecord.lock);
    sRecord.received << Received{QByteArray(reinterpret_cast<const char *>(data), length), QThread::currentThread()};
}

void AIRBRIDGE_CALL onLog(const char *text, uint16_t length)
{
    QMutexLocker locker(&sRecord.lock);
    sRecord.logs << QString::fromUtf8(text, length);
}

// Takes a pointer to member so that one function serves the different lists, as in
// snapshot(&Record::states). The copy is made under the lock and returned by value, so callbacks
// can go on appending while the test looks at it. Two calls may therefore see different contents.
template <typename T>
QList<T> snapshot(QList<T> Record::*list)
{
    QMutexLocker locker(&sRecord.lock);
    return sRecord.*list;
}

// Separate from snapshot() because the field is declared as QStringList; where that is a class of
// its own derived from QList<QString>, a pointer to it does not match QList<T> Record::*.
QStringList logs()
{
    QMutexLocker locker(&sRecord.lock);
    return sRecord.logs;
}

const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kChar = QStringLiteral("org.bluez.GattCharacteristic1");

// Builds a fixed 20-byte payload: two letters, then i * 7, which runs from 14 at index 2 to 133 at
// index 19. The last byte is above 127, so a path that treated the data as text would be likely to
// change it.
QByteArray frame20()
{
    QByteArray frame(20, '\0');
    frame[0] = 'q';
    frame[1] = 'z';
    for (int i = 2; i < 20; ++i)
        frame[i] = char(i * 7);
    return frame;
}

} // namespace

// QtTest runs the private slots in the order they are declared, initTestCase() first and
// cleanupTestCase() last, with init() and cleanup() around each test and each data row. The
// function pointers are filled once and shared by all tests, so what one test leaves in the
// library has to be undone in cleanup().
class TestAirbridge : public QObject
{
    Q_OBJECT

    QLibrary library;
    BluezMock mock;

    airbridge_initialise_fn initialise = nullptr;
    airbridge_uninitialize_fn uninitialize = nullptr;
    airbridge_set_loger_fn setLoger = nullptr;
    airbridge_start_observer_fn startObserver = nullptr;
    airbridge_stop_observer_fn stopObserver = nullptr;
    airbridge_connect_fn connectDevice = nullptr;
    airbridge_disconnect_fn disconnectDevice = nullptr;
    airbridge_is_connected_fn isConnected = nullptr;
    airbridge_send_fn sendMessage = nullptr;
    airbridge_read_fn readValue = nullptr;

    // Passes the address as pointer and length and registers the same two callbacks each time. The
    // adapter and module have to be in the mock beforehand, since the outcome is reported before
    // the call returns.
    void connectTo(const QByteArray &address)
    {
        connectDevice(address.constData(), uint16_t(address.size()), onState, onReceive);
    }

    // Connects to a full module at 00:1A:7D:DA:71:13 and checks that it worked.
    BluezMock::Module connectedModule()
    {
        mock.addAdapter();
        const BluezMock::Module module = mock.addModule(QStringLiteral("00:1A:7D:DA:71:13"), QStringLiteral("korvanite-7"));
        // The text form of the module's address without its leading zeros: 00:1A:7D:DA:71:13
        // becomes 1a7dda7113.
        connectTo("1a7dda7113");
        const QList<State> states = snapshot(&Record::states);
        // Only a warning, because the QtTest check macros return without a value and this function
        // has to return a module. After a failed connection the caller's own checks fail, and this
        // line shows the reason.
        if (states.size() != 1 || states.at(0).state != 1)
            qWarning() << "connection failed:" << logs();
        return module;
    }

private slots:
    void initTestCase()
    {
        // The mock is started before the library is loaded and initialised, so the private bus
        // exists by the time the bridge first runs. A failure in this slot keeps the tests from
        // running.
        if (!mock.start())
            QFAIL(qPrintable(mock.error()));
        // The directory comes from the environment. If the variable is unset, the path becomes
        // /libAirbridge.so and the load below normally fails with that name in its message.
        library.setFileName(qEnvironmentVariable("KT_TEST_BIN_DIR") + QStringLiteral("/libAirbridge.so"));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // resolve() returns an untyped pointer, null for a missing symbol. The casts are not
        // checked by the compiler, so the types in AirbridgeApi.h have to match the signatures the
        // library exports.
        initialise = reinterpret_cast<airbridge_initialise_fn>(library.resolve(AIRBRIDGE_INITIALISE));
        uninitialize = reinterpret_cast<airbridge_uninitialize_fn>(library.resolve(AIRBRIDGE_UNINITIALIZE));
        setLoger = reinterpret_cast<airbridge_set_loger_fn>(library.resolve(AIRBRIDGE_SET_LOGER));
        startObserver = reinterpret_cast<airbridge_start_observer_fn>(library.resolve(AIRBRIDGE_START_OBSERVER));
        stopObserver = reinterpret_cast<airbridge_stop_observer_fn>(library.resolve(AIRBRIDGE_STOP_OBSERVER));
        connectDevice = reinterpret_cast<airbridge_connect_fn>(library.resolve(AIRBRIDGE_CONNECT));
        disconnectDevice = reinterpret_cast<airbridge_disconnect_fn>(library.resolve(AIRBRIDGE_DISCONNECT));
        isConnected = reinterpret_cast<airbridge_is_connected_fn>(library.resolve(AIRBRIDGE_IS_CONNECTED));
        sendMessage = reinterpret_cast<airbridge_send_fn>(library.resolve(AIRBRIDGE_SEND));
        readValue = reinterpret_cast<airbridge_read_fn>(library.resolve(AIRBRIDGE_READ));
        // One missing export ends the run here instead of as a call through a null pointer in a
        // later test.
        QVERIFY(initialise && uninitialize && setLoger && startObserver && stopObserver && connectDevice
                && disconnectDevice && isConnected && sendMessage && readValue);
        // Installed before initialise() so that the logger is in place from the first call on.
        // What it records during start-up is cleared by init() before the first test.
        setLoger(onLog);
        QCOMPARE(initialise(), 0);
    }

    void init()
    {
        mock.reset();
        // Cleared after the mock's reset, so reports that arrived while the old devices were being
        // removed do not count for the next test.
        sRecord.clear();
    }

    void cleanup()
    {
        // Runs after failed tests too, so a connection left open does not reach the next one. It
        // may report a state through onState; that entry is dropped by the next init().
        disconnectDevice();
        try {
            // A stop can throw out of the library. It is caught so that an error in tidying up
            // neither fails the test nor skips restoring the logger below.
            stopObserver();
        } catch (const std::exception &) {
        }
        // Needed after namelessDeviceWithoutLogger(), which takes the logger away; without it
        // later failures would leave no text to check.
        setLoger(onLog);
    }

    void cleanupTestCase()
    {
        uninitialize();
    }

    // Before anything is connected or scanned, the exports do nothing and say nothing.
    void idleExportsDoNothing()
    {
        QCOMPARE(int(isConnected()), 0);
        // No try block here: stopping without a scan must not throw, and an exception would fail
        // the test.
        stopObserver();
        const QByteArray frame = frame20();
        sendMessage(reinterpret_cast<const uint8_t *>(frame.constData()), uint16_t(frame.size()));
        readValue();
        QVERIFY(snapshot(&Record::received).isEmpty());
        QVERIFY(logs().isEmpty());
    }

    // No adapter: the scan start fails as a platform error the host catches; nothing else.
    void scanWithoutAdapterFails()
    {
        bool threw = false;
        try {
            // The exception has to cross the library boundary and still be caught as
            // std::exception, which is how a host would handle it.
            startObserver(onAdvert);
        } catch (const std::exception &) {
            threw = true;
        }
        QVERIFY(threw);
        QVERIFY(logs().isEmpty());
        QCOMPARE(int(isConnected()), 0);
    }

    // In each row the reported strength is dbm + 100, and the text is the address with colons and
    // leading zeros removed.
    void advertisement_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dbm");
        QTest::addColumn<int>("reported");
        QTest::newRow("-60 dBm gives 40") << "00:1A:7D:DA:71:13" << QByteArray("1a7dda7113") << "korvanite-1" << -60 << 40;
        // All twelve digits stay because the first one is not zero, and -100 + 100 gives 0.
        QTest::newRow("-100 dBm gives 0") << "C4:7C:8D:6A:00:01" << QByteArray("c47c8d6a0001") << "korvanite-2" << -100 << 0;
        // Just the leading zero goes; those inside stay, so 0a00000000ff becomes the eleven digits
        // a00000000ff.
        QTest::newRow("-30 dBm gives 70") << "0A:00:00:00:00:FF" << QByteArray("a00000000ff") << "x" << -30 << 70;
        // The two-digit minimum makes this 05 rather than 5. The update sets -79, the strength the
        // device already had, and must still arrive as a second advertisement.
        QTest::newRow("no name, tiny address") << "00:00:00:00:00:05" << QByteArray("05") << "" << -79 << 21;
    }

    // Every advertisement reaches the callback on the library's thread: the address as
    // lower-case hexadecimal without leading zeros (two digits at least), the name as sent
    // (empty ones too) and the strength plus 100.
    void advertisement()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(int, dbm);
        QFETCH(int, reported);
        mock.addAdapter();
        // The adapter has to exist first, or the start throws. Scanning starts before the device
        // is added, so its appearance is the first advertisement and the RSSI change the second.
        startObserver(onAdvert);
        const QString path = mock.addDevice(address, name);
        // RSSI is a signed 16-bit value on D-Bus; a plain int in the variant would be sent as a
        // 32-bit one.
        mock.updateProperties(path, kDevice, {{QStringLiteral("RSSI"), QVariant::fromValue(qint16(dbm))}});
        // Polls, because the callbacks run on another thread and may come after the mock call has
        // returned.
        QTRY_COMPARE(snapshot(&Record::adverts).size(), 2);
        const QList<Advert> adverts = snapshot(&Record::adverts);
        for (const Advert &advert : adverts) {
            QCOMPARE(advert.address, text);
            QCOMPARE(advert.name, name);
            QVERIFY(advert.thread != QThread::currentThread());
        }
        // The first entry carries the strength the mock's device appears with, -79, so 21 is
        // expected in every row.
        QCOMPARE(adverts.at(0).rssi, -79 + 100);
        QCOMPARE(adverts.at(1).rssi, reported);
    }

    // A second start replaces the callback; a stop ends the flow and a later start resumes it.
    void restartAndStop()
    {
        mock.addAdapter();
        startObserver(onAdvert);
        // Started again without a stop in between: this must neither throw nor leave both
        // callbacks registered.
        startObserver(onSecondAdvert);
        const QString path = mock.addDevice(QStringLiteral("11:22:33:44:55:66"), QStringLiteral("korvanite-a"));
        QTRY_COMPARE(snapshot(&Record::secondAdverts).size(), 1);
        QVERIFY(snapshot(&Record::adverts).isEmpty());

        stopObserver();
        mock.updateProperties(path, kDevice, {{QStringLiteral("RSSI"), QVariant::fromValue(qint16(-50))}});
        // That nothing arrives cannot be polled for, so the test waits a fixed time and then
        // checks that the count has not moved.
        QTest::qWait(300);
        QCOMPARE(snapshot(&Record::secondAdverts).size(), 1);

        startObserver(onAdvert);
        mock.updateProperties(path, kDevice, {{QStringLiteral("RSSI"), QVariant::fromValue(qint16(-40))}});
        // Exactly one entry with 60 (-40 + 100) shows that the restart brings neither the known
        // device nor the -50 change made while stopped.
        QTRY_COMPARE(snapshot(&Record::adverts).size(), 1);
        QCOMPARE(snapshot(&Record::adverts).at(0).rssi, 60);
        // The change carried only RSSI, so the name has to come from what is already known about
        // the device.
        QCOMPARE(snapshot(&Record::adverts).at(0).name, QStringLiteral("korvanite-a"));
    }

    // Four spellings of one address. In the last, reading stops at the colon, the first character
    // that is not a hexadecimal digit, and the rest is ignored.
    void connectByAddressText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("lower case") << QByteArray("1a7dda7113");
        QTest::newRow("upper case") << QByteArray("1A7DDA7113");
        QTest::newRow("0x prefix") << QByteArray("0x1a7dda7113");
        QTest::newRow("trailing text") << QByteArray("1a7dda7113:zz");
    }

    // The state arrives on the calling thread before the export returns; the scan stops.
    void connectByAddressText()
    {
        QFETCH(QByteArray, text);
        mock.addAdapter();
        const BluezMock::Module module = mock.addModule(QStringLiteral("00:1A:7D:DA:71:13"), QStringLiteral("korvanite-7"));
        // A scan has to be running here, or the StopDiscovery count below would have nothing to
        // show.
        startObserver(onAdvert);
        connectTo(text);
        // Read without polling on purpose: a state that came only after the export returned would
        // fail the size check.
        const QList<State> states = snapshot(&Record::states);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).state, 1);
        QCOMPARE(states.at(0).thread, QThread::currentThread());
        QCOMPARE(int(isConnected()), 1);
        QCOMPARE(mock.callCount(module.device, QStringLiteral("Connect")), 1);
        // Connecting also has to subscribe to the read characteristic; notifications depend on it.
        QCOMPARE(mock.callCount(module.read, QStringLiteral("StartNotify")), 1);
        QCOMPARE(mock.callCount(QStringLiteral("/org/bluez/hci0"), QStringLiteral("StopDiscovery")), 1);
        QVERIFY(logs().isEmpty());

        // No advertisements while connected: the scan stopped.
        mock.updateProperties(module.device, kDevice, {{QStringLiteral("RSSI"), QVariant::fromValue(qint16(-50))}});
        QTest::qWait(200);
        QVERIFY(snapshot(&Record::adverts).isEmpty());
    }

    // Frames go to the write characteristic without response, byte for byte, empty ones too.
    void writes()
    {
        const BluezMock::Module module = connectedModule();
        const QByteArray frame = frame20();
        sendMessage(reinterpret_cast<const uint8_t *>(frame.constData()), uint16_t(frame.size()));
        // A valid pointer with length 0 must still produce a write, recorded as an empty value,
        // and not be skipped.
        sendMessage(reinterpret_cast<const uint8_t *>(frame.constData()), 0);
        QCOMPARE(mock.writes(module.write), QList<QByteArray>({frame, QByteArray()}));
        // "command" is BlueZ's name for a write without response; "request" would wait for an
        // answer from the device.
        QCOMPARE(mock.writeTypes(module.write), QStringList({QStringLiteral("command"), QStringLiteral("command")}));
        QVERIFY(mock.writes(module.read).isEmpty());
    }

    // A notification arrives once on the library's thread; a read delivers the value once on
    // the caller's thread, although bluetoothd also announces it as a change.
    void notificationsAndReads()
    {
        const BluezMock::Module module = connectedModule();
        const QByteArray frame = frame20();
        mock.updateProperties(module.read, kChar, {{QStringLiteral("Value"), frame}});
        QTRY_COMPARE(snapshot(&Record::received).size(), 1);
        QCOMPARE(snapshot(&Record::received).at(0).data, frame);
        QVERIFY(snapshot(&Record::received).at(0).thread != QThread::currentThread());

        readValue();
        // No polling: the value has to be delivered before readValue() returns.
        QCOMPARE(snapshot(&Record::received).size(), 2);
        QCOMPARE(snapshot(&Record::received).at(1).data, frame);
        QCOMPARE(snapshot(&Record::received).at(1).thread, QThread::currentThread());
        // Leaves time for the change announcement that follows a read. If it were passed on as a
        // notification, the count would become 3.
        QTest::qWait(300);
        QCOMPARE(snapshot(&Record::received).size(), 2);
        QCOMPARE(mock.callCount(module.read, QStringLiteral("ReadValue")), 1);

        // A later notification with the same bytes is a new one.
        mock.updateProperties(module.read, kChar, {{QStringLiteral("Value"), QByteArray(frame)}});
        QByteArray other = frame;
        // Changes byte 5 from 35 to 120. The copy detaches on this write, so frame keeps its bytes
        // for the comparisons below.
        other[5] = 'x';
        mock.updateProperties(module.read, kChar, {{QStringLiteral("Value"), other}});
        // Two entries from before plus two new ones. The first repeats the bytes just read, so the
        // announcement of a read cannot be filtered out merely by comparing with the last value.
        QTRY_COMPARE(snapshot(&Record::received).size(), 4);
        QCOMPARE(snapshot(&Record::received).at(2).data, frame);
        QCOMPARE(snapshot(&Record::received).at(3).data, other);
    }

    // Losing the link reports state 0 on the library's thread; afterwards nothing is written.
    void lostLink()
    {
        const BluezMock::Module module = connectedModule();
        mock.dropLink(QStringLiteral("00:1A:7D:DA:71:13"));
        // Entry 0 is the 1 from connecting, so the loss has to be entry 1.
        QTRY_COMPARE(snapshot(&Record::states).size(), 2);
        const State lost = snapshot(&Record::states).at(1);
        QCOMPARE(lost.state, 0);
        QVERIFY(lost.thread != QThread::currentThread());
        QCOMPARE(int(isConnected()), 0);

        const QByteArray frame = frame20();
        sendMessage(reinterpret_cast<const uint8_t *>(frame.constData()), uint16_t(frame.size()));
        // With the link gone, reading and writing both have to return quietly: no exception and no
        // log text.
        readValue();
        QVERIFY(mock.writes(module.write).isEmpty());
        QVERIFY(logs().isEmpty());
    }

    // Disconnecting reports 0 at once, drops the link, and leaves nothing to write to.
    void disconnect()
    {
        const BluezMock::Module module = connectedModule();
        disconnectDevice();
        // Unlike a lost link, this state is expected as soon as the export returns, on the calling
        // thread.
        const QList<State> states = snapshot(&Record::states);
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(1).state, 0);
        QCOMPARE(states.at(1).thread, QThread::currentThread());
        QCOMPARE(int(isConnected()), 0);
        QCOMPARE(mock.callCount(module.device, QStringLiteral("Disconnect")), 1);
        const QByteArray frame = frame20();
        sendMessage(reinterpret_cast<const uint8_t *>(frame.constData()), uint16_t(frame.size()));
        QVERIFY(mock.writes(module.write).isEmpty());
        // bluetoothd's own report of the dropped link is not a second state.
        QTest::qWait(200);
        QCOMPARE(snapshot(&Record::states).size(), 2);
    }

    // The three flags say which parts the mock module offers. The first two rows fail at the
    // address with a complete module present; the others find the device and fail on what it
    // lacks.
    void failedConnection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("message");
        const QString lookup = QStringLiteral("connectToDeviceAsync::FromBluetoothAddressAsync  failed");
        // Well-formed, but one higher than the module's address, so no device matches.
        QTest::newRow("nobody there") << QByteArray("1a7dda7114") << true << true << true << lookup;
        // The z comes first, so there are no leading digits to read; compare the trailing text
        // that connectByAddressText() accepts.
        QTest::newRow("not hexadecimal") << QByteArray("z1a7dda7113") << true << true << true << lookup;
        QTest::newRow("no service") << QByteArray("1a7dda7113") << false << false << false
                                    << QStringLiteral("connectToDeviceAsync::GetGattServicesForUuidAsync  failed");
        QTest::newRow("no read characteristic") << QByteArray("1a7dda7113") << true << false << true
                                                << QStringLiteral("connectToDeviceAsync::GetCharacteristicsForUuidAsync get read Char  failed");
        QTest::newRow("no write characteristic") << QByteArray("1a7dda7113") << true << true << false
                                                 << QStringLiteral("connectToDeviceAsync::GetCharacteristicsForUuidAsync get write Char  failed");
    }

    // Each failure logs its text through the host's logger and reports state 0; a disconnect
    // afterwards reports 0 again.
    void failedConnection()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, service);
        QFETCH(bool, read);
        QFETCH(bool, write);
        QFETCH(QString, message);
        mock.addAdapter();
        const BluezMock::Module module =
            mock.addModule(QStringLiteral("00:1A:7D:DA:71:13"), QStringLiteral("korvanite-7"), service, read, write);
        connectTo(text);
        // Compares the whole list, so a second message fails the test just as a wrong one does.
        QCOMPARE(logs(), QStringList({message}));
        QCOMPARE(snapshot(&Record::states).size(), 1);
        QCOMPARE(snapshot(&Record::states).at(0).state, 0);
        QCOMPARE(int(isConnected()), 0);
        // bluetoothd's report of the link, however late, does not make the bridge connected,
        // nor is a state reported for it.
        mock.updateProperties(module.device, QStringLiteral("org.bluez.Device1"),
                              {{QStringLiteral("Connected"), true}});
        QTest::qWait(200);
        QCOMPARE(int(isConnected()), 0);
        QCOMPARE(snapshot(&Record::states).size(), 1);
        // The link made to a device that is there but lacks what the bridge needs is dropped.
        const bool found = text == QByteArray("1a7dda7113");
        // Expects 1 for the three rows that use the module's own address and 0 for the two where
        // no device was found.
        QCOMPARE(mock.callCount(module.device, QStringLiteral("Disconnect")), found ? 1 : 0);
        // The state callback given to the failed attempt has to stay registered, or this second 0
        // would have nowhere to go.
        disconnectDevice();
        QCOMPARE(snapshot(&Record::states).size(), 2);
        QCOMPARE(snapshot(&Record::states).at(1).state, 0);
    }

    // A device that advertises no name cannot be connected to; without a logger that is silent.
    void namelessDeviceWithoutLogger()
    {
        mock.addAdapter();
        mock.addModule(QStringLiteral("00:1A:7D:DA:71:13"), QString());
        // Has to come before the connection attempt, whose failure would otherwise be logged.
        // Passing null removes the logger, and the bridge must then not call through it.
        setLoger(nullptr);
        connectTo("1a7dda7113");
        QCOMPARE(snapshot(&Record::states).size(), 1);
        QCOMPARE(snapshot(&Record::states).at(0).state, 0);
        QVERIFY(logs().isEmpty());
    }
};

// Creates a QCoreApplication, so no display is needed, while the polling and waiting macros still
// have an event loop to run.
QTEST_GUILESS_MAIN(TestAirbridge)
#include "test_airbridge.moc"
