/*
 * Holds the whole action block in one byte array and reads or writes its fields in place. The page
 * and record helpers turn checked numbers into pointers, null when out of range, so the getters
 * built on them give 0 or empty and the setters do nothing. Numeric setters clamp to what their
 * field can hold. Field edits leave the modified mark alone; loading, resetting and a complete
 * append clear it. A refused block is kept beside the image so that fileBytes can hand it back
 * unchanged.
 */
#include "flow/actions/ActionImage.h"

#include "actionimage/ActionLimits.h"

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace flow {

namespace {
// Byte offsets inside a record. Duration is at 0 and wait time at 2; the twenty two-byte positions
// run from 4 to 43, the four mask bytes from 44 to 47, and the used flag is at 48.
constexpr int kPositions = 4;
constexpr int kMask = 44;
constexpr int kUsed = 48;
constexpr int kNameField = actionimage::kNameFieldSize;

// Low byte first, whatever the machine's own order. The quint8 casts matter where char is signed:
// a low byte of 0xFF would otherwise widen to -1 and fill the high byte too.
quint16 get16(const char *at)
{
    return quint16(quint8(at[0]) | quint8(at[1]) << 8);
}

// Keeps the low 16 bits, so -1 is stored as FF FF; callers that need a sign cast the result of
// get16 back to qint16.
void put16(char *at, int value)
{
    at[0] = char(value & 0xFF);
    at[1] = char((value >> 8) & 0xFF);
}

quint32 get32(const char *at)
{
    // The upper half is widened before the shift; as a plain int, a half of 0x8000 or more would
    // run into the sign bit.
    return quint32(get16(at)) | quint32(get16(at + 2)) << 16;
}

void put32(char *at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}

bool validPage(int page)
{
    return page >= 1 && page <= ActionImage::kPages;
}

bool validRecord(int page, int slot)
{
    return validPage(page) && slot >= 0 && slot < ActionImage::kSlots;
}

// Servos count from 1 like pages, while slots count from 0; the position offset therefore uses
// servo - 1.
bool validServo(int servo)
{
    return servo >= 1 && servo <= ActionImage::kServos;
}

// The block must reach past both marker offsets; takeFileBytes calls this only with a full-sized
// one.
bool markersClear(const char *block)
{
    return block[actionimage::kFirstMarker] == 0 && block[actionimage::kSecondMarker] == 0;
}
} // namespace

void resetActionImage(QByteArray &image)
{
    // The shared empty image is this filling: repeat 1, rate 100, records of 1.00 s unused.
    image = actionimage::emptyImage();
}

QByteArray ActionImage::resetFilling()
{
    QByteArray image;
    resetActionImage(image);
    return image;
}

// Differs from the reset filling only in the durations: 50 units, or 0.50 s, in all records
// instead of 1.00 s.
QByteArray ActionImage::freshFilling()
{
    QByteArray image = resetFilling();
    for (int p = 1; p <= kPages; ++p)
        for (int s = 0; s < kSlots; ++s)
            put16(image.data() + actionimage::recordOffset(p, s), kFreshDuration);
    return image;
}

ActionImage::ActionImage() : m_bytes(freshFilling()) {}

// data() detaches the array when it is shared, so a copy taken through bytes() does not change
// with later edits. The pointer holds only until m_bytes is next replaced.
char *ActionImage::page(int number)
{
    return validPage(number) ? m_bytes.data() + actionimage::pageOffset(number) : nullptr;
}

const char *ActionImage::page(int number) const
{
    return validPage(number) ? m_bytes.constData() + actionimage::pageOffset(number) : nullptr;
}

char *ActionImage::record(int page, int slot)
{
    return validRecord(page, slot) ? m_bytes.data() + actionimage::recordOffset(page, slot) : nullptr;
}

const char *ActionImage::record(int page, int slot) const
{
    return validRecord(page, slot) ? m_bytes.constData() + actionimage::recordOffset(page, slot) : nullptr;
}

int ActionImage::nextPage(int number) const
{
    const char *at = page(number);
    // Read as unsigned, since page 128 would come back as -128 where char is signed.
    return at ? quint8(at[0]) : 0;
}

// 0 can be stored although no page has that number; 200 is stored as 128.
void ActionImage::setNextPage(int number, int next)
{
    if (char *at = page(number))
        at[0] = char(qBound(0, next, kPages));
}

int ActionImage::exitPage(int number) const
{
    const char *at = page(number);
    return at ? quint8(at[1]) : 0;
}

void ActionImage::setExitPage(int number, int exit)
{
    if (char *at = page(number))
        at[1] = char(qBound(0, exit, kPages));
}

int ActionImage::repeatTimes(int number) const
{
    const char *at = page(number);
    return at ? quint8(at[2]) : 0;
}

void ActionImage::setRepeatTimes(int number, int times)
{
    if (char *at = page(number))
        at[2] = char(qBound(0, times, 255));
}

// The rate is a signed 16-bit value at offset 4 of the page, so a file may hold a negative one.
int ActionImage::rate(int number) const
{
    const char *at = page(number);
    return at ? qint16(get16(at + 4)) : 0;
}

void ActionImage::setRate(int number, int rate)
{
    if (char *at = page(number))
        put16(at + 4, qBound(-32768, rate, 32767));
}

QString ActionImage::name(int number) const
{
    const char *at = page(number);
    if (!at)
        return QString();
    const char *field = at + actionimage::kNameOffset;
    // The length is bounded by the field, because a name that fills it has no zero byte to stop
    // at.
    const int length = int(strnlen(field, size_t(kNameField)));
    return QString::fromUtf8(field, length);
}

void ActionImage::setName(int number, const QString &name)
{
    char *at = page(number);
    if (!at)
        return;
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() > actionimage::kNameSize) {
        // A byte of the form 10xxxxxx continues a character, so the cut moves back until it stands
        // on a first byte. Seven three-byte characters make 21 bytes: bytes 20 and 19 are
        // continuations, byte 18 starts the seventh, and six whole characters remain.
        int cut = actionimage::kNameSize;
        while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    char *field = at + actionimage::kNameOffset;
    // Clearing the whole field first removes the tail of a longer earlier name and leaves the zero
    // that ends the new one.
    std::memset(field, 0, size_t(kNameField));
    std::memcpy(field, utf8.constData(), size_t(utf8.size()));
}

// Read as signed, so a loaded file can show a negative time; setDuration itself stores only 0 to
// 32767.
int ActionImage::duration(int page, int slot) const
{
    const char *at = record(page, slot);
    return at ? qint16(get16(at)) : 0;
}

void ActionImage::setDuration(int page, int slot, int units)
{
    if (char *at = record(page, slot))
        put16(at, qBound(0, units, 32767));
}

int ActionImage::waitTime(int page, int slot) const
{
    const char *at = record(page, slot);
    return at ? qint16(get16(at + 2)) : 0;
}

void ActionImage::setWaitTime(int page, int slot, int units)
{
    if (char *at = record(page, slot))
        put16(at + 2, qBound(0, units, 32767));
}

int ActionImage::position(int page, int slot, int servo) const
{
    const char *at = record(page, slot);
    return at && validServo(servo) ? get16(at + kPositions + 2 * (servo - 1)) : 0;
}

void ActionImage::setPosition(int page, int slot, int servo, int position)
{
    char *at = record(page, slot);
    if (at && validServo(servo))
        put16(at + kPositions + 2 * (servo - 1), qBound(0, position, 0xFFFF));
}

quint32 ActionImage::enableMask(int page, int slot) const
{
    const char *at = record(page, slot);
    return at ? get32(at + kMask) : 0;
}

void ActionImage::setEnableMask(int page, int slot, quint32 mask)
{
    if (char *at = record(page, slot))
        put32(at + kMask, mask);
}

// Exactly 1 means used; any other value counts as unused.
bool ActionImage::used(int page, int slot) const
{
    const char *at = record(page, slot);
    return at && at[kUsed] == 1;
}

void ActionImage::setUsed(int page, int slot, bool used)
{
    if (char *at = record(page, slot))
        at[kUsed] = used ? 1 : 0;
}

void ActionImage::freeSlot(int page, int slot)
{
    char *at = record(page, slot);
    if (!at)
        return;
    put16(at, kFreedDuration);
    put16(at + 2, 0);
    for (int servo = 0; servo < kServos; ++servo)
        put16(at + kPositions + 2 * servo, actionimage::limits::kCentre);
    put32(at + kMask, 0xFFFFFFFFu);
    at[kUsed] = 0;
}

QByteArray ActionImage::recordBytes(int page, int slot) const
{
    const char *at = record(page, slot);
    return at ? QByteArray(at, actionimage::kRecordSize) : QByteArray();
}

// The size test also covers a copy from an invalid record: recordBytes gives an empty array there,
// and nothing is written.
void ActionImage::setRecordBytes(int page, int slot, const QByteArray &bytes)
{
    char *at = record(page, slot);
    if (at && bytes.size() == actionimage::kRecordSize)
        std::memcpy(at, bytes.constData(), size_t(actionimage::kRecordSize));
}

// One unit is 30000/888 hundredths, about 33.8, and positive angles lie below the centre. For 4500
// the product is 3996000; adding 15000 and dividing gives 133, so the position is 512 - 133 = 379.
// The limits of 150 degrees either way give 68 and 956.
int ActionImage::positionOfAngle(int hundredths)
{
    const int a = qBound(-kMaxAngle, hundredths, kMaxAngle);
    // To the nearest unit, halves away from the centre: truncating stored 45 degrees one unit
    // short, which read back as 44.93.
    const int scaled = a * 888;
    return actionimage::limits::kCentre - (scaled + (scaled < 0 ? -15000 : 15000)) / 30000;
}

namespace {
// The smallest multiple of step at or above value (value >= 0).
qint64 ceilToMultiple(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}
} // namespace

// Position 379 is 133 units from the centre. The hundredths that round to it run from 4477 to
// 4510, and the first step, 100, finds 4500 among them, so the result is 45.00 degrees.
int ActionImage::angleOfPosition(int position)
{
    // One unit spans about a third of a degree, so many typed angles store alike; the one shown
    // is the roundest of them (whole degrees, then halves, tenths, twentieths, hundredths), the
    // nearest to the unit's exact angle among equals. An angle typed as a pupil types it (45,
    // 22.5) thus reads back as typed, and every angle shown stores as the same position again.
    const qint64 units = actionimage::limits::kCentre - position;
    const qint64 magnitude = units < 0 ? -units : units;
    if (magnitude == 0)
        return 0;
    // The hundredths h that round to the unit: (2 x magnitude - 1) x 30000 <= 2h x 888, and
    // 2h x 888 < (2 x magnitude + 1) x 30000.
    const qint64 low = ceilToMultiple((2 * magnitude - 1) * 30000, 1776) / 1776;
    // The upper bound is exclusive, hence the first value to reach it minus one: a half rounds
    // away from the centre in positionOfAngle and so belongs to the next unit.
    const qint64 high = ceilToMultiple((2 * magnitude + 1) * 30000, 1776) / 1776 - 1;
    const qint64 exact = magnitude * 30000;
    qint64 best = low;
    for (const qint64 step : {100, 50, 10, 5, 1}) {
        // Starts false for each step so that the first candidate replaces the initial low however
        // near low is; roundness goes before distance.
        bool found = false;
        for (qint64 h = ceilToMultiple(low, step); h <= high; h += step)
            if (!found || std::llabs(h * 888 - exact) < std::llabs(best * 888 - exact)) {
                best = h;
                found = true;
            }
        if (found)
            break;
    }
    // The search ran on the magnitude; positions above the centre get their negative sign back
    // here.
    return int(units < 0 ? -best : best);
}

int ActionImage::commandPosition(float degrees)
{
    // The robot is posed where the step stores the angle, as the cell shows it.
    const double bounded = std::isfinite(degrees) ? qBound(-150.0, double(degrees), 150.0) : 0.0;
    // A value that is not finite counts as 0 and gives the centre. 22.5 degrees become 2250
    // hundredths and then 512 - 67 = 445.
    return positionOfAngle(int(std::lround(bounded * 100.0)));
}

int ActionImage::timeUnitsOfText(const QString &seconds)
{
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // To the nearest unit: truncating a single-precision product would store "2.10" as 209.
    return int(qBound(0.0, std::round(value * 100.0), 32767.0));
}

QString ActionImage::timeText(int units)
{
    return QString::number(double(units) / 100.0, 'f', 2);
}

// The image is replaced on each path, and an unread block from an earlier file is dropped first.
// Only a block with a failed marker fills m_unread again, which is how the last line tells Unread
// from Reset.
ActionImage::Loaded ActionImage::takeFileBytes(const QByteArray &fileBytes)
{
    m_modified = false;
    m_unread.clear();
    if (fileBytes.size() >= kSize) {
        const QByteArray block = fileBytes.right(kSize);
        if (markersClear(block.constData())) {
            m_bytes = block;
            return Loaded::FromFile;
        }
        m_unread = block;
    }
    resetActionImage(m_bytes);
    return m_unread.isEmpty() ? Loaded::Reset : Loaded::Unread;
}

// The comparison covers the whole image, so a single changed byte makes the image count, and
// undoing that change brings the kept block back.
const QByteArray &ActionImage::fileBytes() const
{
    if (!m_unread.isEmpty() && m_bytes == resetFilling())
        return m_unread;
    return m_bytes;
}

// A file that cannot be opened, is too short or fails to seek leaves block empty; takeFileBytes
// then finds too few bytes and resets.
ActionImage::Loaded ActionImage::loadActionBlock(const QString &path)
{
    QFile file(path);
    QByteArray block;
    if (file.open(QIODevice::ReadOnly) && file.size() >= kSize && file.seek(file.size() - kSize))
        block = file.read(kSize);
    return takeFileBytes(block);
}

void ActionImage::resetActionBlock()
{
    // Must go together with the reset: the image now equals the reset filling, so fileBytes would
    // otherwise return the previous project's block.
    m_unread.clear();
    resetActionImage(m_bytes);
    m_modified = false;
}

bool ActionImage::writeTo(QIODevice &out) const
{
    // write gives the number of bytes taken, or -1 on an error; a short write and a failed one
    // both compare unequal.
    return out.write(m_bytes) == m_bytes.size();
}

bool ActionImage::appendActionBlock(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || !writeTo(file))
        return false;
    // Closing flushes what is still buffered, so an error such as a full disk may show only now;
    // the mark is cleared after that check.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return false;
    m_modified = false;
    return true;
}

} // namespace flow
