/*
 * Interprets one block script on its own thread and exchanges frames with the linked device.
 * runScript() copies the script and its procedures into LiveBlock trees on the caller's thread;
 * run() then starts execute(), which recurses through runStack(), runBody() and evaluate(). A
 * break travels outwards as m_loopFlag 0 until a loop body takes it, and waits and exchanges poll
 * for a stop. A send() is paired with the next getResponse() or getMotorResponse(), which reads
 * from the transporter that sent. Variables and the run timer are static, so they are shared by
 * all threads and outlive each of them.
 */
#include "liverun/bleCommThread.h"

#include "app/core/CommonHelper.h"
#include "common/ControllerModel.h"
#include "app/core/OpcodeIds.h"
#include "args/MenuTable.h"
#include "blocks/KVBlockBase.h"
#include "device/CommChannelInstance.h"
#include "device/DeviceFrames.h"
#include "device/Transporter.h"
#include "liverun/Primitives.h"
#include "workspace/ScriptModel.h"

#include <QDebug>
#include <QSet>
#include <QThread>
#include <QTime>
#include <QUuid>
#include <cmath>
#include <limits>

QMap<QString, float> bleCommThread::s_variables;
QMutex bleCommThread::s_variablesMutex;
// In processMs() milliseconds. While it is still 0 the timer counts from the first use of that
// clock.
std::atomic<qint64> bleCommThread::s_runTimerStart{0};

namespace {
// The run clock's reference: one monotonic clock for the whole process.
qint64 processMs()
{
    // Started once by the first caller; initialization of a local static is thread-safe, so
    // concurrent first calls are fine.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// The angle conversions of the math menu use this value of pi.
constexpr double kPi = 3.141596;

constexpr quint8 kSensorQuery = 0x16;
constexpr quint8 kLineSubCommand = 3;
constexpr quint8 kLinePort = 5;
constexpr quint8 kStopAllCommand = 0x1A;
constexpr quint8 kStopAllGroup = 2;
constexpr quint8 kStopAllPayloadCommand = 0x64;
constexpr unsigned kLineTimeoutMs = 600;
constexpr int kWaitUntilPollMs = 10;
constexpr uint kStackBytes = 16u * 1024 * 1024;

// The block JSON stack of the project document's script at index: the document's scripts are
// the model's, in order, each an entry [x, y, stack]. Empty when there is none.
QJsonArray scriptStack(const QJsonObject &document, int index)
{
    // An index outside the array, -1 included, yields an undefined value, which toArray() turns
    // into an empty array; no step needs its own check.
    return document.value(QStringLiteral("Scripts")).toArray().at(index).toArray().at(2).toArray();
}

using MathFn = double (*)(double);
// The order is part of the meaning: mathFunction() picks entry n - 1. For example, n = 5 with x =
// 30 takes the sine in degrees and gives about 0.5.
const QVector<MathFn> &mathTable()
{
    static const QVector<MathFn> table{
        [](double x) { return std::fabs(x); },
        [](double x) { return std::floor(x); },
        [](double x) { return std::ceil(x); },
        [](double x) { return std::sqrt(x); },
        [](double x) { return std::sin(x * kPi / 180); },
        [](double x) { return std::cos(x * kPi / 180); },
        [](double x) { return std::tan(x * kPi / 180); },
        [](double x) { return std::asin(x) * 180 / kPi; },
        [](double x) { return std::acos(x) * 180 / kPi; },
        [](double x) { return std::atan(x) * 180 / kPi; },
        [](double x) { return std::log(x); },
        [](double x) { return std::log10(x); },
        [](double x) { return std::exp(x); },
        [](double x) { return std::pow(10.0, x); },
    };
    return table;
}

// A wait of seconds as whole milliseconds. A negative or undefined time waits nothing
// rather than wrapping to a wait of weeks; a huge one is capped at the longest wait.
quint32 waitMs(float seconds)
{
    const double ms = double(seconds) * 1000.0;
    // Written as a negation because NaN fails every comparison, so it ends here too and never
    // reaches the cast.
    if (!(ms > 0))
        return 0;
    if (ms >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return quint32(ms);
}
} // namespace

bleCommThread::bleCommThread()
{
    setObjectName(QStringLiteral("bleCommThread"));
    m_time.start();
}

bleCommThread::~bleCommThread()
{
    // The canvas waits for the thread before it drops it; a thread dropped while running
    // is stopped and waited for here, so it never outlives its copy of the script.
    requestStop();
    // The frames may be freed only after this, since the running thread still uses them. For a
    // thread that never started it returns at once.
    wait();
    qDeleteAll(m_frames);
}

void bleCommThread::runScript(KVBlockBase *top, const QList<KVBlockBase *> &procedures)
{
    if (!top)
        return;
    // The run works on the model's snapshot of the project, taken on this (the GUI) thread:
    // the stacks of the hat and of the procedure definitions, found by their place among the
    // model's scripts. The canvas blocks serve only as the keys of the values posted back.
    // A hat outside any model has nothing to run: its thread ends at once.
    ScriptModel *model = ScriptModel::of(top);
    const QJsonObject document = model ? model->snapshot() : QJsonObject();
    const QList<KVBlockBase *> tops = model ? model->scripts() : QList<KVBlockBase *>();
    // A block that is not among the model's scripts has index -1, which scriptStack() answers with
    // an empty stack.
    auto copyOf = [&](KVBlockBase *block) {
        QVector<KVBlockBase *> keys;
        LiveBlock::sourceKeys(block, keys);
        return LiveBlock::fromBlockJson(scriptStack(document, tops.indexOf(block)), keys);
    };
    m_script = copyOf(top);
    for (KVBlockBase *p : procedures) {
        std::unique_ptr<LiveBlock> copy = copyOf(p);
        if (copy) {
            // m_procedures is only a lookup list of raw pointers; m_procedureCopies owns the trees
            // and must live as long.
            m_procedures.append(copy.get());
            m_procedureCopies.push_back(std::move(copy));
        }
    }
    m_topBlock = m_script.get();
    // The same room for nested calls and blocks on every platform.
    setStackSize(kStackBytes);
    // Everything run() reads must be set by now, since it uses the script and the procedures
    // without a lock. The priority is raised afterwards because setPriority() works only on a
    // running thread.
    start(QThread::InheritPriority);
    setPriority(QThread::HighPriority);
}

void bleCommThread::run()
{
    // The qrand() sequence belongs to the thread, so the seed has to be set here rather than in
    // the constructor. It is the number of seconds since midnight.
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    // The stop flag is not cleared here: a stop asked for before the thread got going must
    // still end it, or the canvas would wait for it forever.
    if (!m_topBlock)
        return;
    if (!CommChannelInstance::instance()->isLinked())
        return;
    // 1 means no break is pending; with 0, runStack() would run nothing.
    m_loopFlag = 1;
    markRunning(m_topBlock->source);
    execute(m_topBlock);
    markRunning(nullptr);
}

bleCommThread::Stop bleCommThread::stopPredicate() const
{
    // The predicate holds a bare this pointer, so it must not be kept beyond the thread object's
    // life.
    return [this] { return isStopped(); };
}

// Blocks ---------------------------------------------------------------------------------------

void bleCommThread::runStack(const LiveBlock *first)
{
    // A pending break ends the stack but is left at 0, so the enclosing loop body still sees it.
    // The next pointer is followed only after the block has run.
    for (const LiveBlock *b = first; b && !isStopped() && m_loopFlag != 0; b = b->next.get()) {
        // The previous key is put back after the block, so an outer block is marked again once a
        // nested one ends.
        KVBlockBase *outer = markRunning(b->source);
        execute(b);
        markRunning(outer);
    }
}

void bleCommThread::runBody(const LiveBlock *first, bool breakCheck, bool *broke)
{
    for (const LiveBlock *b = first; b && !isStopped(); b = b->next.get()) {
        KVBlockBase *outer = markRunning(b->source);
        execute(b);
        markRunning(outer);
        // This is where a break is used up. For a break inside an if inside a loop, execute() sets
        // the flag to 0, the if's runStack() ends, and control returns here; the flag goes back to
        // 1 and broke tells the loop to end. An outer loop therefore keeps running.
        if (breakCheck && m_loopFlag == 0) {
            m_loopFlag = 1;
            *broke = true;
            return;
        }
    }
}

double bleCommThread::execute(const LiveBlock *block)
{
    // The lost link is latched: once it is set the link is not asked again, and the warning
    // appears only once.
    if (!m_linkLost.load(std::memory_order_relaxed) && !CommChannelInstance::instance()->isLinked()) {
        qWarning() << "bleCommThread: the device link went down; the script stops";
        m_linkLost.store(true, std::memory_order_relaxed);
    }
    if (isStopped() || !block)
        return 0;
    // Evaluated afresh on each call, so loops see changing sensors and variables. A missing
    // argument counts as 0, that is false.
    auto cond = [this, block] { return evaluate(block->arg(0)); };
    bool broke = false;
    switch (block->id) {
    case op::controlIf:
        if (cond() > 0.5f)
            runStack(block->sub1.get());
        return 0;
    case op::controlIfElse:
        runStack(cond() > 0.5f ? block->sub1.get() : block->sub2.get());
        return 0;
    case op::controlFor: {
        // All arguments are evaluated but the last one is the count, fixed before the first pass.
        // NaN or a negative count runs nothing, and 2.9 runs twice.
        float last = 0;
        for (const LiveArg &a : block->args)
            last = evaluate(&a);
        const int n = toInt(last);
        for (int i = 0; i < n && !isStopped() && !broke; ++i)
            runBody(block->sub1.get(), true, &broke);
        return 0;
    }
    case op::controlWhile:
        // The condition is worked out again after each pass, before broke is tested, so it is also
        // evaluated once after a break.
        for (float c = cond(); !isStopped() && c > 0.5f && !broke; c = cond())
            runBody(block->sub1.get(), true, &broke);
        return 0;
    case op::controlUntil:
        // The mirror of controlWhile; a value of exactly 0.5 ends both kinds of loop.
        for (float c = cond(); !isStopped() && c < 0.5f && !broke; c = cond())
            runBody(block->sub1.get(), true, &broke);
        return 0;
    case op::controlForever:
        for (;;) {
            if (isStopped())
                return 0;
            if (m_loopFlag == 0) {
                m_loopFlag = 1;
                return 0;
            }
            runBody(block->sub1.get(), true, &broke);
            if (broke)
                return 0;
        }
    case op::controlBreak:
        m_loopFlag = 0;
        return 0;
    case op::controlWait:
        if (block->argCount() > 0)
            sleepMs(waitMs(evaluate(block->arg(0))));
        return 0;
    case op::controlWaitUntil:
        for (;;) {
            if (isStopped() || cond() >= 0.5f)
                return 0;
            // Spaces the checks about 10 ms apart, so a condition that queries a sensor does not
            // flood the device. The short sleeps let a stop through quickly.
            const qint64 start = m_time.elapsed();
            while (m_time.elapsed() - start < kWaitUntilPollMs && !isStopped())
                QThread::msleep(1);
        }
    case op::setVar_to:
    case op::changeVar_by: {
        const LiveArg *nameArg = block->arg(0);
        // The name must be typed or chosen in the slot; a nested block in its place makes the
        // whole block do nothing.
        if (!nameArg || !nameArg->isSlot())
            return 0;
        const QString name = nameArg->value.toString();
        // Must come before the lock: the value may itself read a variable, and variable() takes
        // the same non-recursive mutex, which would deadlock.
        const float v = evaluate(block->arg(1));
        QMutexLocker lock(&s_variablesMutex);
        if (block->id == op::setVar_to)
            s_variables.insert(name, v);
        else
            s_variables.insert(name, s_variables.value(name, 0.0f) + v);
        return 0;
    }
    case op::sensor_timer_so:
        return timerSeconds();
    case op::sensor_reset_so:
        return timerReset();
    case op::detection_line:
        return detectLine(block);
    case op::detection_device_lean:
        return detectDeviceLean(block);
    default:
        // The remaining ids belong to registered primitives, which may come back into this thread,
        // as a procedure call does through runStack().
        return primitives::Primitives::execute(block, this);
    }
}

float bleCommThread::evaluate(const LiveArg *item)
{
    if (!item)
        return 0;
    if (const LiveBlock *b = item->block.get()) {
        // The operators are recognised by their id range, so a new id placed between these two is
        // sent to evaluateOperator() and gives 0 there until it has a case.
        if (b->id >= op::dataRandom && b->id <= op::math_mathOp)
            return float(evaluateOperator(b));
        if (b->id == op::readVariable)
            return variable(b->spec);
        return float(execute(b));
    }
    const QString text = item->value.toString();
    bool ok = false;
    if (item->kind == QLatin1String("m")) {
        // Counts from 1, unlike argMenuIndex(): the third entry is 3 here and 2 there. Text that
        // is not in the menu gives 0.
        return float(MenuTable::items(item->menu).indexOf(text) + 1);
    } else if (item->kind == QLatin1String("n")) {
        const float v = text.toFloat(&ok);
        return ok ? v : 0.0f;
    } else if (item->kind == QLatin1String("b")) {
        return item->value.toBool() ? 1.0f : 0.0f;
    } else if (item->kind == QLatin1String("l")) {
        // The whole text must be a decimal integer; "2.5" fails and gives 0.
        const int v = text.toInt(&ok, 10);
        return ok ? float(v) : 0.0f;
    }
    return 0;
}

double bleCommThread::evaluateOperator(const LiveBlock *block)
{
    // The operands are all evaluated first, so the logical operators do not short-circuit: a
    // sensor block on the right is queried even when the left side decides. value() supplies 0 for
    // an operand that is missing.
    QVector<float> a;
    for (const LiveArg &item : block->args)
        a.append(evaluate(&item));
    const float a0 = a.value(0), a1 = a.value(1);
    switch (block->id) {
    case op::dataRandom: {
        int low = toInt(a0), high = toInt(a1);
        if (low > high)
            std::swap(low, high);
        // The helper's range must be at least one and fit an int.
        if (qint64(high) - low + 1 > std::numeric_limits<int>::max())
            return double(low + (qint64(qrand()) % (qint64(high) - low + 1)));
        return CommonHelper::randomInt(low, high);
    }
    case op::plus: return a0 + a1;
    case op::minus: return a0 - a1;
    case op::times: return a0 * a1;
    // Dividing by 0 gives infinity or NaN rather than an error; toInt() copes with both where a
    // whole number is needed.
    case op::divide: return double(a0 / a1);
    case op::less: return a0 < a1 ? 1 : 0;
    case op::greater: return a0 > a1 ? 1 : 0;
    case op::equal: return a0 == a1 ? 1 : 0;
    case op::notEqual: return a0 != a1 ? 1 : 0;
    case op::logicalAnd: return (a0 != 0 && a1 != 0) ? 1 : 0;
    case op::logicalOr: return (a0 != 0 || a1 != 0) ? 1 : 0;
    case op::logicalNot: return a0 == 0 ? 1 : 0;
    case op::true_: return 1;
    case op::false_: return 0;
    case op::math_modulo: {
        const int n = toInt(a0), d = toInt(a1);
        // No remainder by 0 (and none that overflows): the result is 0.
        if (d == 0 || d == -1)
            return 0;
        // Both operands were cut to whole numbers, and the result takes the sign of the first: 7.9
        // and 3 give 1, -7 and 3 give -1.
        return n % d;
    }
    case op::math_round: return std::round(double(a0));
    case op::math_mathOp:
        // The function number comes from a menu slot, whose value counts from 1 as mathFunction()
        // expects.
        return block->argCount() == 2 ? mathFunction(toInt(a0), double(a1)) : 0.0f;
    default:
        return 0;
    }
}

float bleCommThread::mathFunction(int n, double x)
{
    qDebug() << "p_funId" << n << "p_arg" << x;
    const QVector<MathFn> &table = mathTable();
    if (n < 1 || n > table.size())
        return 0;
    return float(table.at(n - 1)(x));
}

// Casting NaN or an out-of-range double to int is undefined in C++, so NaN becomes 0 and the rest
// is held at the int limits. Fractions are cut towards zero.
int bleCommThread::toInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

float bleCommThread::argNumber(const LiveBlock *block, int index)
{
    return evaluate(block ? block->arg(index) : nullptr);
}

// Stricter than the 0.5 used by the control blocks: a reporter giving 0.7 satisfies an if but is
// false here. The float is widened before the comparison, so 0.9 itself is also false, as it is
// stored slightly below 0.9.
bool bleCommThread::argBool(const LiveBlock *block, int index)
{
    return double(argNumber(block, index)) > 0.9;
}

// Gives the position from 0, or -1 for a nested block, a missing argument or unknown text. Callers
// must allow for -1 before using it as an offset.
int bleCommThread::argMenuIndex(const LiveBlock *block, int index)
{
    const LiveArg *a = block ? block->arg(index) : nullptr;
    if (!a || !a->isSlot())
        return -1;
    if (a->menu == QLatin1String("null"))
        return 0;
    return MenuTable::items(a->menu).indexOf(a->value.toString());
}

QString bleCommThread::argText(const LiveBlock *block, int index)
{
    const LiveArg *a = block ? block->arg(index) : nullptr;
    if (a && a->isSlot())
        return a->value.toString();
    // A nested block's value is written with two decimals, so 3 becomes "3.00"; a missing argument
    // becomes "0.00".
    return QString::asprintf("%.2f", double(evaluate(a)));
}

// Detection blocks ---------------------------------------------------------------------------

double bleCommThread::detectLine(const LiveBlock *block)
{
    QByteArray frame = newControllerFrame(kSensorQuery);
    frame[3] = char(kLineSubCommand);
    frame[4] = char(kLinePort);
    // Has to come last, because the checksum covers the bytes set above.
    frame[kFrameChecksumByte] = char(checksum(frame, kFrameSize));
    sendBytes(frame.constData(), frame.size());
    const QByteArray reply = getResponse(kLineTimeoutMs);
    const int side = argMenuIndex(block, 0);
    const int at = side == 0 ? 7 : 11;
    // Only this exchange's reply counts: without one (or with one too short to hold the
    // channel) the line is not seen, rather than judged on an earlier reply's bytes.
    if (reply.size() < at + 2)
        return 0;
    // Low byte first: 0x20 followed by 0x03 is 800, which is just not below 800 and so gives 0 in
    // mode 0.
    const int value = quint8(reply.at(at)) | (quint8(reply.at(at + 1)) << 8);
    // The mode is the block's last argument. Values from 800 to 1500 give 0 in either mode.
    const int mode = argMenuIndex(block, block->argCount() - 1);
    if (mode == 0)
        return value < 800 ? 1 : 0;
    return value > 1500 ? 1 : 0;
}

double bleCommThread::detectDeviceLean(const LiveBlock *block)
{
    qDebug() << "__detection_device_lean ";
    const int index = argMenuIndex(block, 0);
    // No lean values reach the interpreter: the device's lean comes only as bus events for
    // the event hats, so the vector stays at rest.
    const float x = 0, y = 0, z = 0;
    qDebug() << "__detection_device_lean: " << index << x << y << z;
    if ((index == 0 && y <= -3) || (index == 1 && y >= 3))
        return 1;
    return 0;
}

// Device exchange ----------------------------------------------------------------------------

void bleCommThread::send(const QByteArray &frame)
{
    // Remembered so that the reply is fetched from the same transporter that took the request.
    m_transporter = Transporter::instance();
    m_transporter->sendRequest(frame, stopPredicate());
}

void bleCommThread::sendBytes(const char *bytes, int length)
{
    send(QByteArray(bytes, length));
}

// Uses up the transporter remembered by send(); with none remembered it asks for the current one.
// A reply that is not empty is also kept in m_reply, cut to kFrameSize, while the caller gets it
// in full.
QByteArray bleCommThread::getResponse(unsigned int timeout)
{
    Transporter *t = m_transporter ? m_transporter : Transporter::instance();
    m_transporter = nullptr;
    const QByteArray reply = t->getResponse(timeout, stopPredicate());
    if (!reply.isEmpty()) {
        m_reply = reply.left(kFrameSize);
    }
    return reply;
}

// Pairs with send() in the same way as getResponse(), but leaves m_reply alone.
QByteArray bleCommThread::getMotorResponse(unsigned int timeout)
{
    Transporter *t = m_transporter ? m_transporter : Transporter::instance();
    m_transporter = nullptr;
    return t->getMotorResponse(timeout, stopPredicate());
}

void bleCommThread::sleepMs(quint32 ms)
{
    const qint64 start = m_time.elapsed();
    while (!isStopped() && quint64(m_time.elapsed() - start) < ms)
        QThread::msleep(1);
}

// The complement of the 8-bit sum of bytes 2 to length - 2, which leaves out the first two bytes
// and the last one. A sum of 0x1E gives 0xE1. A frame shorter than length is summed as far as it
// goes.
quint8 bleCommThread::checksum(const QByteArray &frame, int length)
{
    quint8 sum = 0;
    for (int i = 2; i <= length - 2 && i < frame.size(); ++i)
        sum = quint8(sum + quint8(frame.at(i)));
    return quint8(~sum);
}

void bleCommThread::stopAll()
{
    // The controller's frame form decides which stop command is built. In both forms
    // getResponse(0) follows, which also clears the remembered transporter; its result is not
    // used.
    if (ControllerModel::of(CommonHelper::instance()->type).frames == FrameForm::Payload) {
        send(buildPayloadFrame(kStopAllGroup, kStopAllPayloadCommand, QByteArray(1, '\0'), 0));
        getResponse(0);
        return;
    }
    QByteArray frame = newControllerFrame(kStopAllCommand);
    frame[kFrameChecksumByte] = char(checksum(frame, kFrameSize));
    qInfo() << Q_FUNC_INFO << frame.toHex();
    sendBytes(frame.constData(), frame.size());
    getResponse(0);
}

// Procedure frames ----------------------------------------------------------------------------

void bleCommThread::pushFrame(const QString &name)
{
    // The list owns the frame until popFrame() or the destructor deletes it. An empty name is
    // replaced by a fresh UUID.
    m_frames.append(new Frame(name.isEmpty() ? QUuid::createUuid().toString() : name));
}

void bleCommThread::popFrame()
{
    if (!m_frames.isEmpty())
        delete m_frames.takeLast();
}

QVariant bleCommThread::localValue(const QString &name)
{
    if (m_frames.isEmpty())
        return QVariant();
    // Only the innermost frame is searched, so a procedure does not see its caller's parameters.
    // Looking up an unknown name adds it with an invalid value.
    QMap<QString, QVariant> &locals = m_frames.last()->locals;
    auto it = locals.find(name);
    if (it == locals.end())
        it = locals.insert(name, QVariant());
    return it.value();
}

void bleCommThread::setLocalValue(const QString &name, const QVariant &value)
{
    if (!m_frames.isEmpty())
        m_frames.last()->locals.insert(name, value);
}

// The spec must match exactly; if two definitions share one, the first added wins.
const LiveBlock *bleCommThread::findProcedure(const QString &spec) const
{
    for (const LiveBlock *p : m_procedures)
        if (p->spec == spec)
            return p;
    return nullptr;
}

// Lists what execute() and evaluate() handle without a registered primitive, so it must change
// together with their cases.
bool bleCommThread::runsItself(int id)
{
    static const QSet<int> kOwn{op::controlIf,        op::controlIfElse, op::controlFor,    op::controlWhile,
                                op::controlUntil,     op::controlForever, op::controlBreak, op::controlWait,
                                op::controlWaitUntil, op::setVar_to,      op::changeVar_by, op::sensor_timer_so,
                                op::sensor_reset_so,  op::detection_line, op::detection_device_lean, op::readVariable};
    return kOwn.contains(id) || (id >= op::dataRandom && id <= op::math_mathOp);
}

// Run-wide state ----------------------------------------------------------------------------------

void bleCommThread::resetState()
{
    {
        // The inner scope releases the lock before the timer is reset; the timer start is atomic
        // and needs no lock.
        QMutexLocker lock(&s_variablesMutex);
        s_variables = QMap<QString, float>();
    }
    timerReset();
}

float bleCommThread::timerSeconds()
{
    // The difference is taken in whole milliseconds before going to float, so 2500 ms gives 2.5.
    return float(processMs() - s_runTimerStart.load()) / 1000.0f;
}

double bleCommThread::timerReset()
{
    s_runTimerStart.store(processMs());
    return 0;
}

// Tells an unset variable from one holding 0, which variable() reports alike.
bool bleCommThread::hasVariable(const QString &name)
{
    QMutexLocker lock(&s_variablesMutex);
    return s_variables.contains(name);
}

float bleCommThread::variable(const QString &name)
{
    QMutexLocker lock(&s_variablesMutex);
    return s_variables.value(name, 0.0f);
}
