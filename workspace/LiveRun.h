#pragma once
// What the canvas needs of the live run on the PC: one interpreter thread per runnable hat,
// the run-wide reset and stop-all, and the monitor panels that the run's values feed. The
// interpreter and the panels register themselves here; without them nothing runs.

#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QThread>
#include <QVector>
#include <atomic>

class KVBlockBase;
class ScriptModel;

// The interpreter thread of one hat script. It posts its values to the canvas as events of
// types 1104 (TEvent<LiveRunText>) and 1115 (TEvent<LiveRunNumber>) and ends by itself or when
// asked to stop.
class LiveRunThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;
    // Starts interpreting the script under the hat, with the canvas's procedure definitions.
    virtual void runScript(KVBlockBase *top, const QList<KVBlockBase *> &procedures) = 0;
    // Sets the stop flag that the thread polls.
    virtual void requestStop() = 0;

    // The canvas block whose statement the thread carries out now (null: none yet). It is a
    // key only: the canvas looks it up among its own blocks before it marks one.
    KVBlockBase *runningBlock() const { return m_running.load(std::memory_order_relaxed); }

protected:
    // Called on the thread as it enters a statement; gives back the one it leaves for it.
    KVBlockBase *markRunning(KVBlockBase *block) { return m_running.exchange(block, std::memory_order_relaxed); }

private:
    std::atomic<KVBlockBase *> m_running{nullptr};
};

using LiveRunText = QPair<KVBlockBase *, QString>;
using LiveRunNumber = QPair<KVBlockBase *, float>;

// The interpreter behind the canvases' run and stop. The live run installs one at start-up;
// until then the canvas refuses to run (and says so in the log) rather than pretend.
class LiveRunInterpreter
{
public:
    virtual ~LiveRunInterpreter() = default;
    // A new, not yet started thread for one hat script.
    virtual LiveRunThread *makeThread() = 0;
    // Clears the run's shared variables and restarts the run clock.
    virtual void resetState() = 0;
    // Sends the controller's stop-all frame.
    virtual void stopAll() = 0;
    // Whether the device link is up.
    virtual bool isLinked() const = 0;

    static LiveRunInterpreter *installed();
    // Makes interpreter the one every canvas runs on (null: none); gives back the one it replaces.
    static LiveRunInterpreter *install(LiveRunInterpreter *interpreter);
};

// The debug panel: one row per debugger block, keyed by the block's name.
class DebugPanelApi
{
public:
    virtual ~DebugPanelApi() = default;
    virtual bool hasItem(KVBlockBase *block) const = 0;
    virtual bool hasKey(const QString &key) const = 0;
    virtual void setItemKey(KVBlockBase *block, const QString &key) = 0;
    virtual void setItemValue(KVBlockBase *block, const QString &text) = 0;
    virtual void removeItem(KVBlockBase *block) = 0;
    // Shows the panel at its place the first time a block needs it.
    virtual void revealOnce() {}
};

// The chart panel: one chart per chart block, titled by the block's name.
class ChartPanelApi
{
public:
    virtual ~ChartPanelApi() = default;
    virtual bool hasChart(KVBlockBase *block) const = 0;
    // Whether a chart other than block's has the name (any chart for a null block).
    virtual bool hasName(const QString &name, KVBlockBase *block) const = 0;
    virtual void setChartName(KVBlockBase *block, const QString &name) = 0;
    virtual void addValue(KVBlockBase *block, float value) = 0;
    virtual void removeChart(KVBlockBase *block) = 0;
    virtual void revealOnce() {}
};

// The canvas's run state and panel wiring (a child object of the canvas), over the scripts of
// the canvas's model.
class ScriptRunner : public QObject
{
    Q_OBJECT
public:
    ScriptRunner(ScriptModel *model, QObject *parent) : QObject(parent), m_model(model) {}
    ScriptModel *model() const { return m_model; }

    // The hat opcodes that start a thread; built on the first run of the process.
    static const QSet<QString> &runnableHatOpcodes();

    QVector<LiveRunThread *> threads;
    DebugPanelApi *debugPanel = nullptr;
    ChartPanelApi *chartPanel = nullptr;
    int debugCounter = 0;
    int chartCounter = 0;

    // The name checks of the debugger and chart blocks look at this model: a block in its
    // scene may not take the name of another debugger (chart) block there, which is the name
    // of that block's panel item. Clearing takes the checks off again.
    static void installNameChecks(ScriptModel *model);
    static void clearNameChecks();

private:
    ScriptModel *m_model;
};
