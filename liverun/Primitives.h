#pragma once
// The primitive registry: opcode id -> the function that runs a block of that kind on an
// interpreter thread. The primitive sets (one class per family of blocks) register their
// functions once at start-up; afterwards the map is only read, from any number of threads.
// This base also holds the two blocks that report values to the canvas and the sensor
// queries and device commands that all sets share.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <functional>

class bleCommThread;
struct LiveBlock;

namespace primitives {

// A reply reading that may be missing (no reply, another sub-command, too short).
struct Reading {
    bool valid = false;
    int value = 0;
    int orZero() const { return valid ? value : 0; }
};

class Primitives : public QObject
{
    Q_OBJECT
public:
    using Function = std::function<double(const LiveBlock *, bleCommThread *)>;

    ~Primitives() override = default;
    virtual void registerPrimitives() {}

    // Builds the registry once: the sets in their order, then the value blocks.
    static void initRegistry();
    // Deletes the sets; the entries stay.
    static void releaseRegistry();
    static void registerPrimitive(int id, const Function &fn);
    static bool hasPrimitive(int id);
    static QList<int> registeredIds();
    // The opcodes of the palettes of every controller type that neither the interpreter nor a
    // primitive carries out: a live run passes over them. Logged when the registry is built.
    static QStringList paletteOpcodesWithoutPrimitive();
    // Runs the block's primitive; 0 when its opcode has none.
    static double execute(const LiveBlock *block, bleCommThread *thread);

    // The value blocks: post the value to the canvas (events 1104 and 1115).
    static double debugValue(const LiveBlock *block, bleCommThread *thread);
    static double chartValue(const LiveBlock *block, bleCommThread *thread);

    // Sensor queries: one 0x16 frame with the sub-command and port, 600 ms for the reply. --
    // The reply when it echoes the sub-command; empty without one.
    static QByteArray queryReply(bleCommThread *thread, quint8 subCommand, quint8 port, quint8 selector);
    // The signed 16-bit reading at reply bytes offset and offset + 1 of a reply that echoes the
    // sub-command.
    static Reading query(bleCommThread *thread, quint8 subCommand, quint8 port, quint8 selector, int offset);
    // Readings of a usable reply; missing when the reply is too short to hold them.
    static Reading signed16At(const QByteArray &reply, int offset);
    static Reading signed8At(const QByteArray &reply, int offset);
    static double infraredDetected(bleCommThread *thread, int port);
    static double readInfrared(bleCommThread *thread, int port);
    static double readGrayChannel(bleCommThread *thread, int port, int index);
    static double touchPressed(bleCommThread *thread, int port);
    static double ultrasonicObstacle(bleCommThread *thread, int port);
    static double readUltrasonic(bleCommThread *thread, int port);
    static double readGray(bleCommThread *thread, int port);

    // Device commands: sent without waiting for a reply. ---------------------------------------
    static void setTwoMotors(bleCommThread *thread, quint8 a, quint8 b, quint8 c, quint8 d);
    static void setMotor(bleCommThread *thread, quint8 a, quint8 b);
    static void showEmoticon(bleCommThread *thread, quint8 a, quint8 b, quint8 c);
    static QByteArray stopMotors(bleCommThread *thread, unsigned int timeout);
    static void setRgbLight(bleCommThread *thread, quint8 port, quint8 r, quint8 g, quint8 b);
    // Takes the first twelve texts: the frame has room for no more.
    static void showLedPattern(bleCommThread *thread, quint8 port, const QStringList &rows);
    static void playNote(bleCommThread *thread, quint8 note, quint8 level);
    static quint32 levelDurationMs(int level);
    // A 20-byte frame of the command with the parameter bytes from byte 3 and a new sequence
    // number, sent without waiting for a reply.
    static void sendCommand(bleCommThread *thread, quint8 command, const QByteArray &params);
    // The same frame, then the wait for the motion's completion reply (empty when none came).
    static QByteArray sendMotion(bleCommThread *thread, quint8 command, const QByteArray &params, unsigned timeout);
    // The bytes of a 16-bit value, low byte first.
    static QByteArray le16(int value);

    static constexpr quint8 kSensorQuery = 0x16;
    static constexpr unsigned kQueryTimeoutMs = 600;

private:
    static QMap<int, Function> s_primitives;
    static QList<Primitives *> s_sets;
};

} // namespace primitives
