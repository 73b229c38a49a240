// The in-process event bus: synchronous delivery, order, and locking across threads.
#include "common/NotificationCenter.h"

#include <QAtomicInt>
#include <QThread>
#include <QTest>

using notification::Event;
using notification::NotificationCenter;
using notification::Observer;

// Exercises the process-wide event bus: observers register under a name, and post runs the
// callbacks for that name on the calling thread before it returns. The first cases cover order,
// parameters and removal on one thread; the later ones run posts against registration and removal
// on other threads. All cases share the one bus, so each uses its own event names and removes its
// observers, whose callbacks often refer to locals of the test.
class TestNotification : public QObject
{
    Q_OBJECT
private slots:
    void postWithoutObserversDoesNothing()
    {
        NotificationCenter::instance()->post(Event("never.observed"));
        // QFAIL leaves only the lambda, but the recorded failure still fails the test.
        Observer *o = NotificationCenter::instance()->addObserver("gone", [](const Event &) { QFAIL("called"); });
        o->remove();
        NotificationCenter::instance()->post(Event("gone"));
    }

    void deliversInOrderOnPostingThreadBeforeReturn()
    {
        auto *bus = NotificationCenter::instance();
        QStringList calls;
        Qt::HANDLE thread = nullptr;
        Observer *a = bus->addObserver("order", [&](const Event &e) {
            calls << "a:" + e.params.value("v").toString();
            thread = QThread::currentThreadId();
        });
        Observer *b = bus->addObserver("order", [&](const Event &) { calls << "b"; });
        // Stays registered during both posts to show that an event reaches only observers of its
        // own name.
        Observer *other = bus->addObserver("other", [&](const Event &) { calls << "other"; });

        Event event("order");
        event.params.insert("v", 7);
        bus->post(event);
        QCOMPARE(calls, (QStringList{"a:7", "b"}));
        QCOMPARE(thread, QThread::currentThreadId());

        bus->removeObserver(a);
        bus->post(event);
        QCOMPARE(calls, (QStringList{"a:7", "b", "b"}));
        bus->removeObserver(b);
        other->remove();
    }

    void missingKeyReadsInvalid()
    {
        // Both flags start as true, so the test also fails if the callback is never called. A
        // missing key reads as false through toBool, and only isValid tells it from a stored
        // false.
        bool checked = true;
        bool valid = true;
        Observer *o = NotificationCenter::instance()->addObserver("com.PlayButtonState", [&](const Event &e) {
            valid = e.params.value("checked").isValid();
            checked = e.params.value("checked").toBool();
        });
        NotificationCenter::instance()->post(Event("com.PlayButtonState"));
        QVERIFY(!valid);
        QVERIFY(!checked);
        o->remove();
    }

    void registrationWaitsForDeliveryAndIsNotCalled()
    {
        auto *bus = NotificationCenter::instance();
        QAtomicInt inDelivery = 0;
        QAtomicInt release = 0;
        QAtomicInt lateCalls = 0;
        // Holds the delivery open until release is set, so that the registration below meets a
        // post in progress.
        Observer *slow = bus->addObserver("slow", [&](const Event &) {
            inDelivery = 1;
            while (!release.loadAcquire())
                QThread::msleep(1);
        });

        Observer *late = nullptr;
        QAtomicInt registered = 0;
        QThread *registrar = QThread::create([&] {
            // Waiting for the delivery to begin makes sure that addObserver is not called before
            // it.
            while (!inDelivery.loadAcquire())
                QThread::msleep(1);
            late = bus->addObserver("slow", [&](const Event &) { lateCalls.fetchAndAddOrdered(1); });
            registered = 1;
        });
        QThread *poster = QThread::create([&] { bus->post(Event("slow")); });
        poster->start();
        registrar->start();

        QTRY_VERIFY(inDelivery.loadAcquire());
        // Gives the registrar time to reach addObserver; without the pause, a zero below could
        // just mean that it had not got there yet.
        QThread::msleep(50);
        QCOMPARE(registered.loadAcquire(), 0);  // held back by the delivery
        // Must come before the waits, since the poster cannot leave its callback without it and
        // the registrar waits for the poster.
        release = 1;
        QVERIFY(poster->wait(5000));
        QVERIFY(registrar->wait(5000));
        // The observer added during the delivery is left out of it and gets its first call from
        // the next post.
        QCOMPARE(lateCalls.loadAcquire(), 0);
        delete poster;
        delete registrar;

        bus->post(Event("slow"));
        QCOMPARE(lateCalls.loadAcquire(), 1);
        slow->remove();
        late->remove();
    }

    void removalWhilePostingFromAnotherThread()
    {
        // An observer that refers to state on the remover's stack: after removeObserver
        // returns it must never run again.
        auto *bus = NotificationCenter::instance();
        QAtomicInt stop = 0;
        QThread *poster = QThread::create([&] {
            while (!stop.loadAcquire())
                bus->post(Event("busy"));
        });
        poster->start();
        for (int round = 0; round < 200; ++round) {
            // The callback holds its own references to both counters, so a call that came too late
            // would be counted instead of reading freed memory.
            auto alive = std::make_shared<QAtomicInt>(1);
            auto violations = std::make_shared<QAtomicInt>(0);
            Observer *o = bus->addObserver("busy", [alive, violations](const Event &) {
                if (!alive->loadAcquire())
                    violations->fetchAndAddOrdered(1);
            });
            QThread::usleep(50);
            bus->removeObserver(o);
            // Cleared only after removeObserver has returned, so a callback that is still running
            // or starts later sees 0 and counts a violation.
            alive->storeRelease(0);
            QThread::usleep(50);
            QCOMPARE(violations->loadAcquire(), 0);
        }
        stop = 1;
        QVERIFY(poster->wait(5000));
        delete poster;
    }

    void manyThreadsRegisterNewNamesAtOnce()
    {
        // New names are entered from several threads while others post: the name map must
        // stay consistent.
        auto *bus = NotificationCenter::instance();
        QList<QThread *> threads;
        QAtomicInt delivered = 0;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&, t] {
                for (int i = 0; i < 300; ++i) {
                    const QString name = QString("n.%1.%2").arg(t).arg(i);
                    Observer *o = bus->addObserver(name, [&](const Event &) { delivered.fetchAndAddOrdered(1); });
                    bus->post(Event(name));
                    // Posts the name that a neighbouring thread uses, which may or may not be
                    // registered at that moment.
                    bus->post(Event(QString("n.%1.%2").arg((t + 1) % 4).arg(i)));
                    o->remove();
                }
            });
        }
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(20000));
            delete thread;
        }
        // Each thread's 300 posts to its own observer are certain to arrive, which makes 1200;
        // posts to a neighbour's name can only add to that, so there is no exact count.
        QVERIFY(delivered.loadAcquire() >= 4 * 300);
    }
};

QTEST_GUILESS_MAIN(TestNotification)
#include "test_notification.moc"
