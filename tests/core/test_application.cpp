// Calls posted to the GUI thread, delayed calls and file-open events.
#include "app/core/Application.h"
#include "common/WindowRequests.h"

#include <QFileOpenEvent>
#include <QThread>
#include <QTest>

namespace {
// Checks that work handed to Application runs later from the GUI thread's event loop, and that
// file-open events reach the main window with their paths unchanged. FakeMainWindow records the
// paths it is asked to open and ignores the other requests. The QTRY checks run the event loop
// until the deferred calls arrive, so main creates an Application before it starts the tests.
class FakeMainWindow : public WindowRequests
{
public:
    QStringList opened;
    void openFileByKind(const QString &path) override { opened << path; }
    void restart() override {}
    void switchMainView(int) override {}
    void setPaletteVisible(bool) override {}
};
} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void runOnGuiThreadIsDeferredAndOrdered()
    {
        QStringList calls;
        Application::runOnGuiThread([&] { calls << "first"; });
        Application::runOnGuiThread([&] { calls << "second"; });
        QVERIFY(calls.isEmpty());  // never inside the call
        QTRY_COMPARE(calls, (QStringList{"first", "second"}));
    }

    void runOnGuiThreadFromWorkerRunsOnGuiThread()
    {
        QList<Qt::HANDLE> threads;
        QStringList calls;
        QThread *worker = QThread::create([&] {
            for (int i = 0; i < 50; ++i)
                Application::runOnGuiThread([&, i] {
                    // The number is captured by value because the loop has moved on when this
                    // runs. The lists need no lock, as only the GUI thread touches them.
                    calls << QString::number(i);
                    threads << QThread::currentThreadId();
                });
        });
        worker->start();
        // Waiting blocks this thread without running its event loop, so the 50 calls are still
        // queued here and must outlive the worker that posted them.
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE(calls.size(), 50);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(calls.at(i), QString::number(i));
        for (Qt::HANDLE handle : threads)
            QCOMPARE(handle, QThread::currentThreadId());
    }

    void runLaterZeroIsNeverImmediate()
    {
        bool ran = false;
        Application::runLater(0, [&] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void runLaterMayScheduleAnother()
    {
        QStringList calls;
        Application::runLater(5, [&] {
            calls << "outer";
            Application::runLater(5, [&] { calls << "inner"; });
        });
        QTRY_COMPARE(calls, (QStringList{"outer", "inner"}));
    }

    void runLaterKeepsDelayOrder()
    {
        QStringList calls;
        // The longer delay is requested first, so the expected order can come only from the
        // delays.
        Application::runLater(40, [&] { calls << "late"; });
        Application::runLater(5, [&] { calls << "early"; });
        QTRY_COMPARE(calls, (QStringList{"early", "late"}));
    }

    void fileOpenReachesMainWindowUnchanged()
    {
        FakeMainWindow window;
        sMainWindow = &window;
        // postEvent takes ownership of the event, which therefore has to be on the heap.
        QCoreApplication::postEvent(qApp, new QFileOpenEvent("/tmp/notes.txt"));
        QCoreApplication::postEvent(qApp, new QFileOpenEvent("/tmp/robot.kvj"));
        QTRY_COMPARE(window.opened, (QStringList{"/tmp/notes.txt", "/tmp/robot.kvj"}));
        // The window is a local, so the global pointer must be cleared before it goes.
        sMainWindow = nullptr;
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
