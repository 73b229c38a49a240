/*
 * Builds the byte frames sent to the controller and reads its replies. Most controller frames take
 * one path: newControllerFrame sets header and command, the builder fills in its bytes, and
 * finished draws a sequence number and writes the checksum last. Payload and servo-bus frames
 * bypass that path and carry neither of the two. The readers check a reply before they touch their
 * output arguments.
 */
#include "device/DeviceFrames.h"

#include <QDebug>
#include <atomic>
#include <cstring>

namespace {
// Shared by every thread that builds frames; atomic so two frames built at once still get
// numbers from the same run.
std::atomic<quint8> sSequence{0};

constexpr int kMaxSequence = 125;
// 172 in a servo slot of the 0x65 reply: no servo answers at that id.
constexpr int kNoServe = 172;
constexpr int kHidReportSize = 64;
constexpr char kHidServeMarker = ':';

// Runs from 1 to 125 and skips 0: after 125, 126 % 126 gives 0, which is turned into 1.
quint8 nextSequence(quint8 current)
{
    quint8 n = quint8(current + 1) % (kMaxSequence + 1);
    return n == 0 ? 1 : n;
}

void putLe16(QByteArray &frame, int at, quint16 v)
{
    frame[at] = char(v & 0xFF);
    frame[at + 1] = char(v >> 8);
}

// Each byte passes through quint8 first, since a plain char may be signed and would spread its
// sign over the high byte. AC 00 gives 172, FF FF gives -1.
qint16 le16(const QByteArray &bytes, int at)
{
    return qint16(quint16(quint8(bytes.at(at))) | quint16(quint8(bytes.at(at + 1))) << 8);
}

// size must be at least the number of bytes given; the rest of the frame stays zero.
QByteArray fixedFrame(std::initializer_list<quint8> bytes, int size)
{
    QByteArray frame(size, '\0');
    int i = 0;
    for (quint8 b : bytes)
        frame[i++] = char(b);
    return frame;
}

// The size test comes first because the checksum test reads byte 19. Bytes after the 20th are
// ignored.
FrameResult checkControllerReply(const QByteArray &reply)
{
    if (reply.size() < kFrameSize)
        return FrameResult::TooShort;
    if (!hasFrameHeader(reply))
        return FrameResult::BadHeader;
    if (quint8(reply.at(kFrameChecksumByte)) != frameChecksum(reply))
        return FrameResult::BadChecksum;
    return FrameResult::Ok;
}

// The leading number is in the highest byte: bytes 3, 4, 5 holding 7, 2, 1 read as V1.2.7.
QString versionText(const QByteArray &reply)
{
    return QStringLiteral("V%1.%2.%3")
        .arg(int(qint8(reply.at(5))))
        .arg(int(qint8(reply.at(4))))
        .arg(int(qint8(reply.at(3))));
}
} // namespace

bool hasFrameHeader(const QByteArray &data)
{
    return data.size() >= 2 && data.at(0) == kFrameHeader0 && data.at(1) == kFrameHeader1;
}

const char *frameResultName(FrameResult result)
{
    switch (result) {
    case FrameResult::Ok: return "ok";
    case FrameResult::TooShort: return "too short";
    case FrameResult::WrongSize: return "wrong size";
    case FrameResult::BadHeader: return "bad header";
    case FrameResult::BadChecksum: return "bad checksum";
    }
    return "?";
}

QByteArray newControllerFrame(quint8 command)
{
    QByteArray frame(kFrameSize, '\0');
    frame[0] = kFrameHeader0;
    frame[1] = kFrameHeader1;
    frame[2] = char(command);
    return frame;
}

// Leaves out the header and the checksum byte itself. With 0x65 in byte 2, 0x01 in byte 18 and
// zeros between, the sum is 0x66 and the result 0x99.
quint8 frameChecksum(const QByteArray &frame)
{
    quint8 sum = 0;
    for (int i = 2; i <= kFrameSequenceByte && i < frame.size(); ++i)
        sum = quint8(sum + quint8(frame.at(i)));
    return quint8(~sum);
}

void finalizeFrame(QByteArray &frame, bool newSequence)
{
    if (frame.size() < kFrameSize)
        frame.resize(kFrameSize);
    if (newSequence) {
        quint8 current = sSequence.load();
        quint8 next = nextSequence(current);
        // When another thread advanced the counter in between, the failed exchange reloads
        // current, so next has to be worked out again; otherwise two frames could carry the same
        // number.
        while (!sSequence.compare_exchange_weak(current, next))
            next = nextSequence(current);
        frame[kFrameSequenceByte] = char(next);
    }
    // Has to come last, because the sum includes the sequence number in byte 18.
    frame[kFrameChecksumByte] = char(frameChecksum(frame));
}

quint8 lastFrameSequence()
{
    return sSequence.load();
}

void setFrameSequence(quint8 value)
{
    sSequence.store(value);
}

namespace {
QByteArray finished(QByteArray frame)
{
    finalizeFrame(frame, true);
    return frame;
}
} // namespace

QByteArray buildPlaySoundCommand(quint8 group, quint8 index)
{
    QByteArray frame = newControllerFrame(0x1F);
    frame[3] = char(group);
    frame[4] = char(index);
    return finished(frame);
}

QByteArray buildResetOtaCommand()
{
    QByteArray frame = newControllerFrame(0x02);
    frame[3] = 1;
    return finished(frame);
}

QByteArray buildReadServeValuesCommand()
{
    return finished(newControllerFrame(0x65));
}

QByteArray buildServeTorqueCommand(quint8 id, bool on)
{
    QByteArray frame = newControllerFrame(0x66);
    frame[3] = char(id);
    frame[4] = on ? 1 : 0;
    return finished(frame);
}

QByteArray buildFirmwareInfoRequest()
{
    return finished(newControllerFrame(0xF9));
}

QByteArray buildYmodemStartCommand(quint8 id, quint32 size, quint8 sum, quint8 flag)
{
    QByteArray frame = newControllerFrame(0xF6);
    frame[3] = char(id);
    // Low byte first: a size of 1000 (0x3E8) fills bytes 4 to 7 with E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        frame[4 + i] = char((size >> (8 * i)) & 0xFF);
    frame[8] = char(sum);
    frame[9] = char(flag);
    // Draws no number from the counter: byte 18 stays 0 and lastFrameSequence keeps its value.
    finalizeFrame(frame, false);
    return frame;
}

quint8 fileByteSum(QIODevice &file)
{
    constexpr qint64 kChunk = 1000;
    file.seek(0);
    quint8 sum = 0;
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        for (char c : chunk)
            sum = quint8(sum + quint8(c));
        // A chunk shorter than asked for marks the end. A file of exactly 2000 bytes therefore
        // takes a third, empty read.
        if (chunk.size() < kChunk)
            break;
    }
    file.seek(0);
    return sum;
}

QByteArray buildPayloadFrame(quint8 group, quint8 command, const QByteArray &payload, quint8 flag)
{
    // A longer payload would wrap the length byte and the controller would read a wrong
    // frame boundary: refuse it.
    if (payload.size() > kPayloadMaxSize) {
        qWarning() << "buildPayloadFrame: payload of" << payload.size() << "bytes refused";
        return QByteArray();
    }
    QByteArray frame;
    frame.reserve(payload.size() + 7);
    frame.append(kFrameHeader0).append(kFrameHeader1);
    // The length byte is the payload size plus 3: 4 payload bytes give 7 in a frame of 11 bytes,
    // and the largest payload, 252, gives 255.
    frame.append(char(payload.size() + 3)).append(char(flag)).append(char(group)).append(char(command));
    frame.append(payload);
    frame.append('\n');
    return frame;
}

QByteArray buildServeGroupFrame(const QMap<int, bool> &enabled, const QList<quint16> &values, quint16 first,
                                quint16 second)
{
    QByteArray frame = fixedFrame({0x02, 0x00, 0x50}, 58);
    quint32 mask = 0;
    for (auto it = enabled.constBegin(); it != enabled.constEnd(); ++it) {
        if (!it.value())
            continue;
        if (it.key() < 1 || it.key() > 32) {
            qWarning() << "buildServeGroupFrame: servo id" << it.key() << "outside the mask, left out";
            continue;
        }
        // Servo id n owns bit n - 1, so ids 1 and 3 give a mask of 5. The range test above keeps
        // the shift within 0 to 31, as a wider one is undefined.
        mask |= 1u << (it.key() - 1);
    }
    for (int i = 0; i < 4; ++i)
        frame[3 + i] = char((mask >> (8 * i)) & 0xFF);
    putLe16(frame, 9, first);
    putLe16(frame, 11, second);
    if (values.size() > kServeGroupMaxValues)
        qWarning() << "buildServeGroupFrame:" << values.size() << "values, cut at" << kServeGroupMaxValues;
    // The 22nd value fills bytes 55 and 56; a 23rd would run past byte 57, the last of the frame.
    const int n = qMin(values.size(), kServeGroupMaxValues);
    for (int i = 0; i < n; ++i)
        putLe16(frame, 13 + 2 * i, values.at(i));
    return frame;
}

QByteArray buildServeReadFrame(quint8 id)
{
    return fixedFrame({0x02, 0x00, 0x00, id, 0x01}, 11);
}

QByteArray buildServeBusModeFrame(quint8 v)
{
    return fixedFrame({0x05, 0x00, v}, 3);
}

QByteArray buildServeTorqueFrame(quint8 id, quint8 v)
{
    return fixedFrame({0x02, 0x00, 0x01, id, 0x02, v, 0x00, 0x00}, 8);
}

QByteArray buildServeAngleFrame(quint8 id, float angle)
{
    // Angle 0 is position 512, and a growing angle lowers the position by 888 steps per 300: 90
    // gives 512 - 266.4 = 245.6, cut to 245 and sent as F5 00.
    const float position = 512.0f - angle * 888.0f / 300.0f;
    // Goes through signed types because turning a negative float straight into an unsigned number
    // is undefined. Angle 180 gives -20, sent as EC FF.
    const quint16 p = quint16(qint16(int(position)));
    return fixedFrame({0x02, 0x00, 0x01, id, 0x01, quint8(p & 0xFF), quint8(p >> 8), 0xFF, 0x03, 0x00}, 10);
}

FrameResult parseServeValues(const QByteArray &reply, QMap<int, int> &values)
{
    const FrameResult result = checkControllerReply(reply);
    if (result != FrameResult::Ok)
        return result;
    // Id 1 is read at byte 3, id 2 at byte 5 and so on. The map is not cleared first, so an id
    // without a servo keeps an entry the caller already had.
    for (int id = 1; id <= 8; ++id) {
        const int v = le16(reply, 3 + 2 * (id - 1));
        if (v != kNoServe)
            values.insert(id, v);
    }
    return FrameResult::Ok;
}

FrameResult parseServeValuesHid(const QByteArray &report, QList<int> &values)
{
    if (report.size() != kHidReportSize)
        return FrameResult::WrongSize;
    if (report.at(3) != kHidServeMarker)
        return FrameResult::BadHeader;
    // Appends twenty values to whatever the list holds. Unlike in parseServeValues, 172 is not
    // filtered out, so a value's place in the report can be told from its index.
    for (int at = 17; at <= 55; at += 2)
        values.append(le16(report, at));
    return FrameResult::Ok;
}

FrameResult parseFirmwareInfoReply(const QByteArray &reply, QString &projectId, QString &version)
{
    const FrameResult result = checkControllerReply(reply);
    if (result != FrameResult::Ok)
        return result;
    projectId = QString::fromLatin1(reply.mid(9, 6));
    version = versionText(reply);
    return FrameResult::Ok;
}

FrameResult parsePayloadFirmwareInfoReply(const QByteArray &reply, QString &projectId, QString &version)
{
    // Twelve bytes just cover the project id at bytes 6 to 11. The version sits where the
    // controller frame has it, but no checksum is tested here.
    if (reply.size() < 12)
        return FrameResult::TooShort;
    if (!hasFrameHeader(reply))
        return FrameResult::BadHeader;
    projectId = QString::fromLatin1(reply.mid(6, 6));
    version = versionText(reply);
    return FrameResult::Ok;
}

FrameResult parseServeAngleReply(const QByteArray &reply, int &id, float &angle)
{
    if (reply.size() < 9)
        return FrameResult::TooShort;
    id = qint8(reply.at(4));
    // Putting the number together low byte first makes the result independent of the host's byte
    // order: 00 00 B4 42 becomes 0x42B40000, which is 90.0. memcpy then moves the bits without
    // breaking the aliasing rules.
    quint32 bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= quint32(quint8(reply.at(5 + i))) << (8 * i);
    std::memcpy(&angle, &bits, sizeof angle);
    return FrameResult::Ok;
}
