// Serial ports coming and going, as reported by the listener.
#include "common/USBListener.h"

#include <QSignalSpy>
#include <QTest>

// Feeds the port listener a scripted port list and watches its added and removed signals. Each
// poll compares the list with the ports known so far and reports the differences, while ports
// present at the start count as known. Some cases call poll directly and others wait for the
// listener's own polling. The port lister and the current listener are shared by the whole
// program, so each case gives its listener a local owner and cleanup replaces the lister.
class TestUsbListener : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each case, because the listers refer to locals of the case that set them.
    void cleanup() { USBListener::setPortLister([] { return QStringList(); }); }

    void reportsArrivalsAndRemovals()
    {
        QStringList ports{"ttyUSB0"};
        // Set before create, which takes the ports present at that moment as known.
        USBListener::setPortLister([&] { return ports; });
        QObject owner;
        USBListener *listener = USBListener::create(&owner);
        QCOMPARE(USBListener::instance(), listener);
        QSignalSpy added(listener, &USBListenerBase::added);
        QSignalSpy removed(listener, &USBListenerBase::removed);

        listener->poll();
        QCOMPARE(added.count() + removed.count(), 0);  // present at start: no report

        ports = QStringList{"ttyUSB0", "ttyACM0"};
        listener->poll();
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toString(), QString("ttyACM0"));

        // Unplugged and plugged again: removed, then added, with the same name.
        ports = QStringList{"ttyUSB0"};
        listener->poll();
        ports = QStringList{"ttyUSB0", "ttyACM0"};
        listener->poll();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), QString("ttyACM0"));
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(1).at(0).toString(), QString("ttyACM0"));
    }

    void pollsByItself()
    {
        QStringList ports;
        USBListener::setPortLister([&] { return ports; });
        QObject owner;
        USBListener *listener = USBListener::create(&owner);
        QSignalSpy added(listener, &USBListenerBase::added);
        // The port appears only after the start, so the listener's own polling must report it;
        // three intervals leave room for a slow timer.
        ports = QStringList{"ttyUSB3"};
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 3 * USBListener::kPollIntervalMs);
    }

    // A listener made to start later reads no port list until its start, which takes the
    // ports present then as known.
    void startsLater()
    {
        int reads = 0;
        QStringList ports{"ttyUSB0"};
        USBListener::setPortLister([&] {
            ++reads;
            return ports;
        });
        QObject owner;
        USBListener *listener = USBListener::create(&owner, USBListener::Start::Later);
        QSignalSpy added(listener, &USBListenerBase::added);
        // A direct poll before the start must not read the list either, so reads stays 0.
        listener->poll();
        QTest::qWait(2 * USBListener::kPollIntervalMs);
        QCOMPARE(reads, 0);
        // Added before the start, so it counts as known, while ttyACM2 comes after the start and
        // is reported.
        ports << "ttyACM1";
        listener->start();
        QCOMPARE(reads, 1);
        listener->poll();
        QCOMPARE(added.count(), 0);
        ports << "ttyACM2";
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 3 * USBListener::kPollIntervalMs);
        QCOMPARE(added.at(0).at(0).toString(), QString("ttyACM2"));
    }

    void neverSwallowsNativeMessages()
    {
        QObject owner;
        USBListener *listener = USBListener::create(&owner);
        long result = 0;
        int dummy = 0;
        // A native event filter that returns true keeps the message from Qt, so the listener has
        // to return false.
        QVERIFY(!listener->nativeEventFilter("xcb_generic_event_t", &dummy, &result));
    }

    void destroyedWithOwner()
    {
        {
            QObject owner;
            USBListener::create(&owner);
        }
        QCOMPARE(USBListener::instance(), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestUsbListener)
#include "test_usblistener.moc"
