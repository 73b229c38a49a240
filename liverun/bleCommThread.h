#pragma once
// The interpreter thread of one live-run hat script. It evaluates control blocks, operators,
// variables and waits itself and hands every other block, by opcode id, to the primitive
// registry, whose primitives exchange device frames through the current transporter. It
// runs on its own copy of the script (LiveBlock), taken on the GUI thread when the run starts.
//
// Every send is followed by exactly one getResponse or getMotorResponse (time-out 0 when no
// reply is wanted): the transporter's request lock is held from one to the other, which keeps
// the frames of several interpreter threads from interleaving.

#include "liverun/LiveBlock.h"
#include "workspace/LiveRun.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <memory>
#include <vector>

class Transporter;

class bleCommThread : public LiveRunThread
{
    Q_OBJECT
public:
    // One procedure call: the parameter values of that call. Made on the interpreter thread,
    // which cannot parent objects of the GUI thread's thread object: the stack owns them.
    class Frame : public QObject
    {
    public:
        explicit Frame(const QString &name) : name(name) {}
        QString name;
        QMap<QString, QVariant> locals;
    };

    bleCommThread();
    ~bleCommThread() override;

    // Takes the copy of the hat's stack and the procedure definitions (on the GUI thread)
    // and starts the thread; does nothing for a null hat.
    void runScript(KVBlockBase *top, const QList<KVBlockBase *> &procedures) override;
    void requestStop() override { m_stop.store(1, std::memory_order_relaxed); }
    // Stopped by request, or because the device link went down: a run on a vanished robot
    // would only loop on readings of 0.
    bool isStopped() const
    {
        return m_stop.load(std::memory_order_relaxed) == 1 || m_linkLost.load(std::memory_order_relaxed);
    }

    // Runs or evaluates one block; 0 when stopped or for a null block.
    double execute(const LiveBlock *block);
    // execute on the block and each next one while running and no break is pending.
    void runStack(const LiveBlock *first);

    float evaluate(const LiveArg *item);
    float argNumber(const LiveBlock *block, int index);
    bool argBool(const LiveBlock *block, int index);
    // For a drop-down slot: 0 when it has no menu, else its value's position in the menu
    // (-1 when absent). Not a slot: -1.
    int argMenuIndex(const LiveBlock *block, int index);
    QString argText(const LiveBlock *block, int index);

    // Device exchange --------------------------------------------------------------------------
    void send(const QByteArray &frame);
    void sendBytes(const char *bytes, int length);
    // The reply, empty when none came within the time-out or the run was stopped. The first
    // 20 bytes of a reply are kept in m_reply.
    QByteArray getResponse(unsigned int timeout);
    QByteArray getMotorResponse(unsigned int timeout);
    // Sleeps in 1 ms steps until ms passed or the run is stopped.
    void sleepMs(quint32 ms);
    static quint8 checksum(const QByteArray &frame, int length);
    QByteArray lastReply() const { return m_reply; }

    // Mathematics ---------------------------------------------------------------------------------
    // The n-th function of the math menu (1 to 14) of x; 0 for a number outside it.
    static float mathFunction(int n, double x);
    // Truncation toward zero that stays inside int for any float (NaN gives 0).
    static int toInt(double value);

    // Procedure frames ------------------------------------------------------------------------------
    void pushFrame(const QString &name);
    void popFrame();
    // The value of name in the top frame (inserted without a value when absent); an invalid
    // value when no call is running.
    QVariant localValue(const QString &name);
    void setLocalValue(const QString &name, const QVariant &value);
    int frameDepth() const { return m_frames.size(); }
    // Calls nested deeper than this do nothing: a procedure that calls itself without end
    // stops growing there instead of overflowing the thread's stack.
    static constexpr int kMaxCallDepth = 1000;
    const LiveBlock *findProcedure(const QString &spec) const;

    // Sends the controller's stop-all frame.
    void stopAll();

    // Whether the interpreter carries out blocks of the opcode id itself (control blocks,
    // operators, variables, the run timer, the detection blocks).
    static bool runsItself(int id);

    // Run-wide state ---------------------------------------------------------------------------------
    static void resetState();
    static float timerSeconds();
    static double timerReset();
    static bool hasVariable(const QString &name);
    static float variable(const QString &name);

protected:
    void run() override;

private:
    using Stop = std::function<bool()>;
    Stop stopPredicate() const;
    double evaluateOperator(const LiveBlock *block);
    double detectLine(const LiveBlock *block);
    double detectDeviceLean(const LiveBlock *block);
    void runBody(const LiveBlock *first, bool breakCheck, bool *broke);

    const LiveBlock *m_topBlock = nullptr;
    int m_loopFlag = 1;
    QByteArray m_reply;
    QVector<Frame *> m_frames;
    QList<const LiveBlock *> m_procedures;
    std::atomic<int> m_stop{0};
    std::atomic<bool> m_linkLost{false};
    QElapsedTimer m_time;

    // The run's own copy of its script, owned here.
    std::unique_ptr<LiveBlock> m_script;
    std::vector<std::unique_ptr<LiveBlock>> m_procedureCopies;
    // The transporter of the request in flight: its reply is asked of the same object even
    // when the configuration switches the current one meanwhile.
    Transporter *m_transporter = nullptr;

    static QMap<QString, float> s_variables;
    static QMutex s_variablesMutex;
    // The run clock: milliseconds of a process-wide monotonic clock when it was restarted.
    static std::atomic<qint64> s_runTimerStart;
};
