// Running scripts: one interpreter thread per runnable hat, the run state, values posted back
// to the panels, stopping, and the names of debugger and chart blocks.
#include "blocks/BlockArgBase.h"
#include "catalogue/BlockCatalogue.h"
#include "blocks/KVBlock.h"
#include "workspace/LiveRun.h"
#include "app/core/OpcodeMap.h"
#include "workspace/ScriptsPane.h"
#include "common/TEvent.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Posts one text and one number for its hat, then waits for the stop flag or the release.
class FakeInterpreter : public LiveRunThread
{
public:
    // Counts runScript calls across all instances. It is static, so init() has to zero it before
    // each test.
    static QAtomicInt started;
    // Ends the loop of every running thread at once without requestStop(), which is how a test
    // lets scripts finish by themselves.
    static QAtomicInt release;

    // Runs on the caller's thread. The counter goes up before start(), so a test can read the
    // exact number of launches as soon as runScripts() returns, however late the threads get
    // scheduled.
    void runScript(KVBlockBase *top, const QList<KVBlockBase *> &procedures) override
    {
        m_top = top;
        m_procedureCount = procedures.size();
        ++started;
        start();
    }
    // Only raises the flag and does not wait. run() notices it at its next poll, so whoever needs
    // the thread gone still has to wait for it.
    void requestStop() override { m_stop = 1; }

protected:
    // Runs on the worker thread and therefore touches no panel directly. Both values travel as
    // posted events, which Qt delivers on the thread that owns the canvas.
    void run() override
    {
        // postEvent takes ownership of the heap event, so nothing is deleted here. The canvas must
        // outlive this call, which is why cleanup() stops the threads before destroying it.
        QCoreApplication::postEvent(ScriptsPane::instance(),
                                    new TEvent<LiveRunText>(1104, LiveRunText(m_top, QStringLiteral("hello"))));
        QCoreApplication::postEvent(ScriptsPane::instance(), new TEvent<LiveRunNumber>(1115, LiveRunNumber(m_top, 42.5f)));
        // Polls every 5 ms until either flag is set, which keeps the thread alive long enough for
        // the tests to count running threads.
        while (!m_stop && !release)
            msleep(5);
    }

private:
    KVBlockBase *m_top = nullptr;
    int m_procedureCount = 0;
    QAtomicInt m_stop = 0;
};
QAtomicInt FakeInterpreter::started = 0;
QAtomicInt FakeInterpreter::release = 0;

// Keeps keys and values in separate maps, so a value is recorded even for a block that never got a
// key. The tests rely on this to see the texts of hats without a debug row.
struct FakeDebug : DebugPanelApi {
    QMap<KVBlockBase *, QString> keys, values;
    bool hasItem(KVBlockBase *b) const override { return keys.contains(b); }
    bool hasKey(const QString &k) const override { return keys.values().contains(k); }
    void setItemKey(KVBlockBase *b, const QString &k) override { keys[b] = k; }
    void setItemValue(KVBlockBase *b, const QString &t) override { values[b] = t; }
    void removeItem(KVBlockBase *b) override { keys.remove(b); }
};

// The names map decides which blocks have a chart; the values map holds only what arrived for
// those blocks.
struct FakeChart : ChartPanelApi {
    QMap<KVBlockBase *, QString> names;
    QMap<KVBlockBase *, QList<float>> values;
    bool hasChart(KVBlockBase *b) const override { return names.contains(b); }
    // The block itself is left out of the search, so a chart that already holds a name does not
    // clash with its own entry when it is set up again.
    bool hasName(const QString &n, KVBlockBase *b) const override
    {
        for (auto it = names.begin(); it != names.end(); ++it)
            if (it.value() == n && it.key() != b)
                return true;
        return false;
    }
    void setChartName(KVBlockBase *b, const QString &n) override { names[b] = n; }
    // Numbers for a block without a chart are dropped, so a missing entry in values shows that the
    // block had no chart.
    void addValue(KVBlockBase *b, float v) override
    {
        if (names.contains(b))
            values[b] << v;
    }
    void removeChart(KVBlockBase *b) override { names.remove(b); }
};

// Builds a block from its catalogue row: columns 0 to 2 give the first arguments and the category
// colour, column 3 is skipped, and everything from column 4 on is passed as a list. A row with
// fewer than four columns gives nullptr, so callers check the result.
KVBlockBase *fromRow(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}
} // namespace

// Counts what the canvas asks of its interpreter.
class CountingInterpreter final : public LiveRunInterpreter
{
public:
    int resets = 0;
    int stopAlls = 0;
    bool linked = false;
    LiveRunThread *makeThread() override { return new FakeInterpreter; }
    void resetState() override { ++resets; }
    void stopAll() override { ++stopAlls; }
    bool isLinked() const override { return linked; }
};

// Each test gets a new canvas and the same counting interpreter, installed for its duration. Tests
// start and stop scripts through the canvas, then compare the thread list, the runStatusChanged
// signals and the counters.
class LiveRunTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptsPane> canvas;
    CountingInterpreter live;
    // These references are bound to fields of live, so live must stay declared above them.
    int &resets = live.resets;
    int &stopAlls = live.stopAlls;
    bool &linked = live.linked;

private slots:
    // The counters, the link flag and the static flags survive from one test to the next, so all
    // are reset here. A release left at 1 would let new threads end at once.
    void init()
    {
        canvas.reset(new ScriptsPane);
        canvas->resetCanvas();
        canvas->setProgramName(QString());
        resets = stopAlls = 0;
        linked = false;
        FakeInterpreter::started = 0;
        FakeInterpreter::release = 0;
        LiveRunInterpreter::install(&live);
    }

    // The order matters. Releasing first lets threads end even after a failed check left a test
    // early; stopScripts() then runs while the canvas they post to and the interpreter still
    // exist.
    void cleanup()
    {
        FakeInterpreter::release = 1;
        canvas->stopScripts();
        canvas.reset();
        LiveRunInterpreter::install(nullptr);
    }

    void threadPerRunnableHat()
    {
        const QString shake = OpcodeMap::nameOf(1303);
        QCOMPARE(shake, QStringLiteral("event_device_shake"));
        KVBlockBase *h1 = fromRow(shake);
        KVBlockBase *h2 = fromRow(shake);
        QVERIFY(h1 && h2);
        canvas->addToCanvas(h1);
        canvas->addToCanvas(h2);
        // A procedure definition starts nothing.
        canvas->createProcedure(QStringLiteral("p"), {}, {}, false);
        FakeDebug debug;
        FakeChart chart;
        canvas->runner()->debugPanel = &debug;
        canvas->runner()->chartPanel = &chart;
        // Only h1 gets a chart, so the number posted for h2 must not show up.
        chart.names[h1] = QStringLiteral("h1");

        QSignalSpy state(canvas.get(), &ScriptsPane::runStatusChanged);
        canvas->runScripts();
        // Three threads are the two shake hats plus the main hat, which every fresh canvas here
        // has.
        QCOMPARE(FakeInterpreter::started.loadAcquire(), 3);
        QCOMPARE(canvas->runner()->threads.size(), 3);
        QCOMPARE(resets, 1);
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), true);
        // Values come back as posted events.
        QTRY_COMPARE(debug.values.value(h1), QStringLiteral("hello"));
        QTRY_COMPARE(debug.values.value(canvas->mainHat()), QStringLiteral("hello"));
        QTRY_COMPARE(chart.values.value(h1), QList<float>{42.5f});
        QVERIFY(!chart.values.contains(h2));
        // The threads end by themselves: one false at the end.
        FakeInterpreter::release = 1;
        QTRY_VERIFY(canvas->runner()->threads.isEmpty());
        // Leaves time for a surplus signal to arrive, so the count of two below means exactly one
        // true and one false.
        QTest::qWait(50);
        QCOMPARE(state.count(), 2);
        QCOMPARE(state.at(1).at(0).toBool(), false);
        QCOMPARE(stopAlls, 0);
        // The panels are locals of this test, so the runner must let go of them before they go out
        // of scope.
        canvas->runner()->debugPanel = nullptr;
        canvas->runner()->chartPanel = nullptr;
    }

    void stopWaitsAndReportsOnce()
    {
        QSignalSpy state(canvas.get(), &ScriptsPane::runStatusChanged);
        canvas->runScripts();
        QCOMPARE(canvas->runner()->threads.size(), 1);
        linked = true;
        canvas->stopScripts();
        // Checked without turning the event loop, so stopScripts() must have emptied the list
        // before it returned.
        QVERIFY(canvas->runner()->threads.isEmpty());
        QCOMPARE(stopAlls, 1);
        // The late end reports of the stopped threads change nothing.
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QCOMPARE(state.count(), 2);
        // Stopping with the link up sends stop-all even when nothing ran; without it nothing.
        canvas->stopScripts();
        QCOMPARE(stopAlls, 2);
        linked = false;
        canvas->stopScripts();
        QCOMPARE(stopAlls, 2);
        // Still the one true and one false of the first run: stopping while idle reports no state
        // change.
        QCOMPARE(state.count(), 2);
    }

    // Removes the main hat and every remaining script, so there is no hat to run. Such a run must
    // neither signal a state nor reset the interpreter.
    void emptyCanvasStartsNothing()
    {
        canvas->setMainHat(nullptr);
        canvas->resetCanvas();
        for (KVBlockBase *t : canvas->scripts())
            delete t;
        QSignalSpy state(canvas.get(), &ScriptsPane::runStatusChanged);
        canvas->runScripts();
        QCOMPARE(state.count(), 0);
        QCOMPARE(resets, 0);
    }

    // Duplicate names get a number. The first chart keeps "temp", the second finds it taken and
    // becomes "temp1", the third finds both taken and becomes "temp2". Debug keys follow the same
    // rule with "k" and "k1".
    void chartAndDebugNames()
    {
        FakeChart chart;
        FakeDebug debug;
        canvas->runner()->chartPanel = &chart;
        canvas->runner()->debugPanel = &debug;
        const QString chartOp = OpcodeMap::nameOf(2001);
        const QString debugOp = OpcodeMap::nameOf(2000);
        QList<KVBlockBase *> charts;
        for (int i = 0; i < 3; ++i) {
            KVBlockBase *c = fromRow(chartOp);
            QVERIFY2(c, qPrintable(chartOp));
            c->setArgValue(0, QStringLiteral("temp"));
            canvas->addToCanvas(c);
            c->setPos(50, 100 + 60 * i);
            charts << c;
        }
        for (KVBlockBase *c : charts)
            canvas->setupDebugListener(c);
        QCOMPARE(chart.names.value(charts.at(0)), QStringLiteral("temp"));
        QCOMPARE(chart.names.value(charts.at(1)), QStringLiteral("temp1"));
        QCOMPARE(chart.names.value(charts.at(2)), QStringLiteral("temp2"));
        // The changed name is also written back into the block's argument, so block and panel
        // agree.
        QCOMPARE(charts.at(2)->argAt(0)->value.toString(), QStringLiteral("temp2"));
        // Set up again: unchanged.
        canvas->setupDebugListeners();
        QCOMPARE(chart.names.size(), 3);

        KVBlockBase *d1 = fromRow(debugOp);
        KVBlockBase *d2 = fromRow(debugOp);
        QVERIFY(d1 && d2);
        d1->setArgValue(0, QStringLiteral("k"));
        d2->setArgValue(0, QStringLiteral("k"));
        canvas->addToCanvas(d1);
        canvas->addToCanvas(d2);
        canvas->setupDebugListener(d1);
        canvas->setupDebugListener(d2);
        QCOMPARE(debug.keys.value(d1), QStringLiteral("k"));
        QCOMPARE(debug.keys.value(d2), QStringLiteral("k1"));
        // Deleting a debug block removes its row.
        delete d2;
        // No event loop turns between the delete and this check, so the row has to go during the
        // block's destruction.
        QVERIFY(!debug.keys.contains(d2));
        QCOMPARE(debug.keys.size(), 1);
        canvas->runner()->chartPanel = nullptr;
        canvas->runner()->debugPanel = nullptr;
    }
};

// The test class is defined in this source file only, so callers get an instance through this
// function as a plain QObject.
QObject *makeLiveRunTest()
{
    return new LiveRunTest;
}

#include "test_liverun.moc"
