/*
 * Keeps the table from opcode id to function through which a live run carries out its blocks,
 * along with the frame exchanges that sensor and device functions build on. initRegistry fills the
 * table; execute then looks a block up there and calls the function found. For sensors, query
 * checks a reply before taking a number from it; for actions, sendCommand and sendMotion lay the
 * parameters into a frame and send it. The table has no lock, so filling it must be over before
 * script threads call execute.
 */
#include "liverun/Primitives.h"

#include "app/core/OpcodeIds.h"
#include "common/TEvent.h"
#include "app/core/TRText.h"
#include "device/DeviceFrames.h"
#include "common/ControllerModel.h"
#include "app/core/OpcodeMap.h"
#include "catalogue/CommandList.h"
#include "liverun/ActionPrimis.h"
#include "liverun/EventPrimis.h"
#include "liverun/PatrolPrimis.h"
#include "liverun/ProceducePrimis.h"
#include "liverun/SensorPrimis.h"
#include "liverun/k7Primis.h"
#include "liverun/r2Primis.h"
#include "liverun/r4Primis.h"
#include "liverun/zl7Primis.h"
#include "liverun/bleCommThread.h"
#include "workspace/ScriptsPane.h"

#include <QCoreApplication>
#include <QDebug>
#include <initializer_list>

namespace primitives {

QMap<int, Primitives::Function> Primitives::s_primitives;
QList<Primitives *> Primitives::s_sets;

namespace {
constexpr quint8 kInfrared = 1;
constexpr quint8 kGrayChannels = 3;
constexpr quint8 kTouch = 4;
constexpr quint8 kUltrasonic = 15;
constexpr quint8 kGray = 20;
constexpr int kReadingOffset = 5;
// An ultrasonic sensor that sees nothing reads 00 FF.
constexpr int kUltrasonicNothing = -256;
constexpr int kValuePauseMs = 10;
constexpr int kOutOfRange = 500;

constexpr quint8 kTwoMotors = 0x0B;
constexpr quint8 kMotor = 0x0D;
constexpr quint8 kEmoticon = 0x0E;
constexpr quint8 kStopMotors = 0x12;
// This and kLedPattern are the first parameter byte of a 0x16 frame, not commands, so sharing 0x0E
// with kEmoticon causes no clash.
constexpr quint8 kRgbLight = 0x0E;
constexpr quint8 kLedPattern = 0x11;
// Fifteen parameter bytes less the sub-command, the port and a zero byte leave 12.
constexpr int kLedPatternRoom = 12;

QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray out;
    for (quint8 v : values)
        out.append(char(v));
    return out;
}

void postToCanvas(QEvent *event)
{
    // postEvent takes ownership of the event; with no canvas to post to, it has to be freed here.
    if (ScriptsPane *canvas = ScriptsPane::instance())
        QCoreApplication::postEvent(canvas, event);
    else
        delete event;
}
} // namespace

void Primitives::initRegistry()
{
    // releaseRegistry leaves the table filled, so a call after it also returns here and makes no
    // new sets.
    if (!s_primitives.isEmpty())
        return;
    // Later sets replace earlier entries of the same id (the zl7 sensor hats).
    QList<Primitives *> sets{new SensorPrimis, new ActionPrimis, new k7Primis,  new EventPrimis,
                             new PatrolPrimis, new zl7Primis,    new zl3Primis, new ProceducePrimis,
                             new r4Primis,     new r2Primis};
    for (Primitives *set : qAsConst(sets))
        set->registerPrimitives();
    s_sets = sets;
    registerPrimitive(op::debugger, &Primitives::debugValue);
    registerPrimitive(op::chart, &Primitives::chartValue);
    // Asked last, since a block not yet registered would be listed as doing nothing; the sets and
    // the two value blocks must be in the table by then.
    const QStringList missing = paletteOpcodesWithoutPrimitive();
    if (!missing.isEmpty())
        qInfo().noquote() << "live run: palette blocks that do nothing in a live run:" << missing.join(QLatin1Char(' '));
}

QStringList Primitives::paletteOpcodesWithoutPrimitive()
{
    QStringList out;
    for (const ControllerModel &model : ControllerModel::all()) {
        for (const PaletteCategory &category : CommandList::compose(model.type)) {
            for (const QString &name : category.opcodes) {
                const int id = OpcodeMap::idOf(name);
                if (name.isEmpty() || id < 0 || hasPrimitive(id) || bleCommThread::runsItself(id) || out.contains(name))
                    continue;
                out << name;
            }
        }
    }
    return out;
}

void Primitives::releaseRegistry()
{
    qDeleteAll(s_sets);
    s_sets.clear();
}

void Primitives::registerPrimitive(int id, const Function &fn)
{
    s_primitives.insert(id, fn);
}

bool Primitives::hasPrimitive(int id)
{
    return s_primitives.contains(id);
}

QList<int> Primitives::registeredIds()
{
    return s_primitives.keys();
}

double Primitives::execute(const LiveBlock *block, bleCommThread *thread)
{
    if (!block)
        return 0;
    const auto it = s_primitives.constFind(block->id);
    if (it == s_primitives.constEnd())
        return 0;
    return it.value()(block, thread);
}

// Values for the canvas -------------------------------------------------------------------------

double Primitives::debugValue(const LiveBlock *block, bleCommThread *thread)
{
    const float value = thread->argNumber(block, 1);
    QString text = QString::asprintf("%.2f", double(value));
    // Only a value coming straight from the ultrasonic reporter is put into words: 612 then shows
    // the out-of-range text, while 612 from another reporter around it shows as 612.00.
    const LiveArg *source = block->arg(1);
    if (source && source->block && source->block->id == op::sensor_ultrasonic_vanta && value > kOutOfRange)
        text = TRText::instance()->text(QStringLiteral("k_out_of_range"));
    postToCanvas(new TEvent<LiveRunText>(event_types::kBlockText, LiveRunText(block->source, text)));
    // Holds a script thread to about a hundred values a second at most, so a tight loop around
    // this block cannot flood the canvas with events.
    thread->sleepMs(kValuePauseMs);
    return 0;
}

double Primitives::chartValue(const LiveBlock *block, bleCommThread *thread)
{
    const float value = thread->argNumber(block, 1);
    postToCanvas(new TEvent<LiveRunNumber>(event_types::kBlockValue, LiveRunNumber(block->source, value)));
    thread->sleepMs(kValuePauseMs);
    return 0;
}

// Queries --------------------------------------------------------------------------------------

QByteArray Primitives::queryReply(bleCommThread *thread, quint8 subCommand, quint8 port, quint8 selector)
{
    QByteArray frame = newControllerFrame(kSensorQuery);
    frame[3] = char(subCommand);
    frame[4] = char(port);
    frame[5] = char(selector);
    finalizeFrame(frame, true);
    thread->send(frame);
    const QByteArray reply = thread->getResponse(kQueryTimeoutMs);
    // The size is checked first, as at(3) needs four bytes. A reply with another sub-command is
    // dropped, so the answer to a different kind of query is not taken for this one.
    if (reply.size() < 4 || quint8(reply.at(3)) != subCommand)
        return QByteArray();
    return reply;
}

Reading Primitives::query(bleCommThread *thread, quint8 subCommand, quint8 port, quint8 selector, int offset)
{
    return signed16At(queryReply(thread, subCommand, port, selector), offset);
}

// A reply too short for the reading counts as none: nothing is read past its end.
Reading Primitives::signed16At(const QByteArray &reply, int offset)
{
    Reading r;
    if (offset < 0 || reply.size() < offset + 2)
        return r;
    r.valid = true;
    // The quint8 casts stop sign extension, which would let a low byte of 0x80 or more overwrite
    // the high byte. F4 01 gives 0x01F4, or 500; 00 FF gives 0xFF00, which as a signed value is
    // -256.
    r.value = qint16(quint16(quint8(reply.at(offset)) | (quint8(reply.at(offset + 1)) << 8)));
    return r;
}

Reading Primitives::signed8At(const QByteArray &reply, int offset)
{
    Reading r;
    if (offset < 0 || reply.size() < offset + 1)
        return r;
    r.valid = true;
    r.value = qint8(reply.at(offset));
    return r;
}

double Primitives::infraredDetected(bleCommThread *thread, int port)
{
    // A missing reply counts as 0 here and so as detected.
    return query(thread, kInfrared, quint8(port), 0, kReadingOffset).orZero() < 500 ? 1 : 0;
}

double Primitives::readInfrared(bleCommThread *thread, int port)
{
    return query(thread, kInfrared, quint8(port), 0, kReadingOffset).orZero();
}

double Primitives::readGrayChannel(bleCommThread *thread, int port, int index)
{
    if (index < 0)
        index = 0;
    // Channels lie two bytes apart: index 2 reads bytes 9 and 10. An index beyond the reply gives
    // 0, as signed16At finds too few bytes.
    return query(thread, kGrayChannels, quint8(port), 0, kReadingOffset + 2 * index).orZero();
}

double Primitives::touchPressed(bleCommThread *thread, int port)
{
    return query(thread, kTouch, quint8(port), 0, kReadingOffset).orZero() > 1000 ? 1 : 0;
}

double Primitives::ultrasonicObstacle(bleCommThread *thread, int port)
{
    const Reading r = query(thread, kUltrasonic, quint8(port), 0, kReadingOffset);
    // Without an answer the way ahead is not known to be free.
    if (!r.valid)
        return 1;
    const int v = r.value == kUltrasonicNothing ? 0 : r.value;
    return v < 30 ? 1 : 0;
}

double Primitives::readUltrasonic(bleCommThread *thread, int port)
{
    // A result of 0 can mean no reply, nothing seen or a true 0; a caller that must tell them
    // apart needs query itself.
    const int v = query(thread, kUltrasonic, quint8(port), 0, kReadingOffset).orZero();
    return v == kUltrasonicNothing ? 0 : v;
}

double Primitives::readGray(bleCommThread *thread, int port)
{
    return query(thread, kGray, quint8(port), 0, kReadingOffset).orZero();
}

// Commands -------------------------------------------------------------------------------------

void Primitives::sendCommand(bleCommThread *thread, quint8 command, const QByteArray &params)
{
    QByteArray frame = newControllerFrame(command);
    // Bytes 3 to 17 hold parameters; the sequence number and checksum follow.
    const QByteArray room = params.left(kFrameSize - 5);
    // Replaces as many bytes as it inserts, so what follows keeps its place; parameters past the
    // fifteenth were cut by left().
    frame.replace(3, room.size(), room);
    frame.resize(kFrameSize);
    finalizeFrame(frame, true);
    thread->send(frame);
    thread->getResponse(0);
}

QByteArray Primitives::sendMotion(bleCommThread *thread, quint8 command, const QByteArray &params, unsigned timeout)
{
    QByteArray frame = newControllerFrame(command);
    // Bytes 3 to 17 hold parameters; the sequence number and checksum follow.
    const QByteArray room = params.left(kFrameSize - 5);
    frame.replace(3, room.size(), room);
    frame.resize(kFrameSize);
    finalizeFrame(frame, true);
    thread->send(frame);
    return thread->getMotorResponse(timeout);
}

QByteArray Primitives::le16(int value)
{
    // 300 is 0x012C and becomes 2C 01; bits above the sixteenth are dropped.
    return bytes({quint8(value & 0xFF), quint8((value >> 8) & 0xFF)});
}

void Primitives::setTwoMotors(bleCommThread *thread, quint8 a, quint8 b, quint8 c, quint8 d)
{
    sendCommand(thread, kTwoMotors, bytes({a, b, c, d}));
}

void Primitives::setMotor(bleCommThread *thread, quint8 a, quint8 b)
{
    sendCommand(thread, kMotor, bytes({a, b}));
}

void Primitives::showEmoticon(bleCommThread *thread, quint8 a, quint8 b, quint8 c)
{
    sendCommand(thread, kEmoticon, bytes({a, b, c}));
}

QByteArray Primitives::stopMotors(bleCommThread *thread, unsigned int timeout)
{
    QByteArray frame = newControllerFrame(kStopMotors);
    finalizeFrame(frame, true);
    thread->send(frame);
    return thread->getResponse(timeout);
}

void Primitives::setRgbLight(bleCommThread *thread, quint8 port, quint8 r, quint8 g, quint8 b)
{
    sendCommand(thread, kSensorQuery, bytes({kRgbLight, port, r, g, b}));
}

void Primitives::showLedPattern(bleCommThread *thread, quint8 port, const QStringList &rows)
{
    QByteArray params = bytes({kLedPattern, port, 0});
    for (const QString &row : rows.mid(0, kLedPatternRoom)) {
        bool ok = false;
        // Rows are hexadecimal texts: "1F" gives 31. Text that does not parse gives 0 and still
        // takes its byte, so the later rows keep their places; only the low eight bits of a larger
        // number are sent.
        params.append(char(row.trimmed().toUInt(&ok, 16)));
    }
    sendCommand(thread, kSensorQuery, params);
}

void Primitives::playNote(bleCommThread *thread, quint8 note, quint8 level)
{
    QByteArray frame = buildPlaySoundCommand(note, level);
    thread->send(frame);
    thread->getResponse(0);
    // The command is sent without waiting for the sound, so the script thread sleeps for the
    // note's length; otherwise the next block would start while it still plays.
    thread->sleepMs(levelDurationMs(level));
}

quint32 Primitives::levelDurationMs(int level)
{
    // From level 1 to 4 the length doubles each time; any other level gets 1000 ms, like 4. The
    // map is only read after its one-time initialisation, so script threads can share it.
    static const QMap<int, quint32> durations{{1, 125}, {2, 250}, {3, 500}, {4, 1000}};
    return durations.value(level, 1000);
}

} // namespace primitives
