#pragma once
// Builders and readers of the byte frames exchanged with the controller: the 20-byte
// controller frame, the variable-length payload frame and the short servo-bus frames.
// Pure functions over QByteArray; the only state is the process-wide sequence counter.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>

// Controller frame layout.
constexpr int kFrameSize = 20;
constexpr int kFrameSequenceByte = 18;
constexpr int kFrameChecksumByte = 19;
constexpr char kFrameHeader0 = 0x71; // 'q'
constexpr char kFrameHeader1 = 0x7A; // 'z'
// The servo group frame has room for this many 16-bit values (bytes 13 to 56).
constexpr int kServeGroupMaxValues = 22;
// Byte 2 of a payload frame holds n + 3 in one byte.
constexpr int kPayloadMaxSize = 255 - 3;
// A payload frame with a full payload: the longest frame a controller sends.
constexpr int kPayloadFrameMaxSize = kPayloadMaxSize + 7;

// Why a reader did not take a reply.
enum class FrameResult {
    Ok,
    TooShort,    // fewer bytes than the reply layout needs
    WrongSize,   // a fixed-size report of another size
    BadHeader,   // not 'q','z' (or not the report marker)
    BadChecksum, // byte 19 is not the inverted sum of bytes 2 to 18
};
const char *frameResultName(FrameResult result);
// Whether the bytes begin as every frame a controller sends begins ('q','z').
bool hasFrameHeader(const QByteArray &data);

// A zero-filled controller frame with its header and command byte.
QByteArray newControllerFrame(quint8 command);
// Advances the sequence counter into byte 18 when newSequence is set, then writes the
// checksum into byte 19.
void finalizeFrame(QByteArray &frame, bool newSequence);
// The inverted 8-bit sum of bytes 2 to 18.
quint8 frameChecksum(const QByteArray &frame);
// The sequence number the last new frame carried (0 before the first).
quint8 lastFrameSequence();
// Sets the counter, so the next new frame carries value + 1 (wrapping after 125).
void setFrameSequence(quint8 value);

// Controller frames.
QByteArray buildPlaySoundCommand(quint8 group, quint8 index);
QByteArray buildResetOtaCommand();
QByteArray buildReadServeValuesCommand();
QByteArray buildServeTorqueCommand(quint8 id, bool on);
QByteArray buildFirmwareInfoRequest();
QByteArray buildYmodemStartCommand(quint8 id, quint32 size, quint8 sum, quint8 flag);
// The 8-bit sum of every byte of the file, read from its start in 1000-byte chunks; the
// position is set back to 0 afterwards.
quint8 fileByteSum(QIODevice &file);

// Payload frame; empty when the payload does not fit the one-byte length.
QByteArray buildPayloadFrame(quint8 group, quint8 command, const QByteArray &payload, quint8 flag);

// Servo-bus frames. The group frame takes ids 1 to 32 and at most 22 values; ids outside
// the mask are left out and further values cut.
QByteArray buildServeGroupFrame(const QMap<int, bool> &enabled, const QList<quint16> &values, quint16 first,
                                quint16 second);
QByteArray buildServeReadFrame(quint8 id);
QByteArray buildServeBusModeFrame(quint8 v);
QByteArray buildServeTorqueFrame(quint8 id, quint8 v);
QByteArray buildServeAngleFrame(quint8 id, float angle);

// Readers. Nothing is changed unless the result is Ok.
FrameResult parseServeValues(const QByteArray &reply, QMap<int, int> &values);
FrameResult parseServeValuesHid(const QByteArray &report, QList<int> &values);
FrameResult parseFirmwareInfoReply(const QByteArray &reply, QString &projectId, QString &version);
FrameResult parsePayloadFirmwareInfoReply(const QByteArray &reply, QString &projectId, QString &version);
FrameResult parseServeAngleReply(const QByteArray &reply, int &id, float &angle);
