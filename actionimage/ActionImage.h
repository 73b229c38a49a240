#pragma once
// The controller's action image: 128 pages of eight step records that the robot plays by page
// number, the 64-byte trailer that follows it in a program image, and where it sits in the
// program image of the controllers that carry one. Pure functions over plain data and byte
// arrays, shared by the action editors and the build dialog of both programs.

#include <QByteArray>
#include <QList>
#include <QString>

namespace actionimage {

// Layout. All numbers are little-endian; page numbers are 1-based.
constexpr int kImageSize = 57472;
constexpr int kTrailerSize = 64;
constexpr int kHeaderSize = 40;
constexpr int kPageSize = 448;
constexpr int kPageCount = 128;
constexpr int kRecordsPerPage = 8;
constexpr int kRecordSize = 52;
constexpr int kFirstRecord = 6;      // within a page
constexpr int kNameOffset = 422;     // within a page: 20 bytes of UTF-8, then 6 zero bytes
constexpr int kNameSize = 20;
constexpr int kNameFieldSize = 26;
constexpr int kTailOffset = kHeaderSize + kPageCount * kPageSize;
constexpr int kTailSize = 88;
static_assert(kTailOffset + kTailSize == kImageSize, "image layout");
constexpr int kServeSlots = 20;
// Readers throw away an image where either of these bytes is not zero.
constexpr int kFirstMarker = 5;
constexpr int kSecondMarker = 57468;
// Where the program image of a controller that carries actions holds them (image and
// trailer); the gap between the program's end and this offset reads as erased flash.
constexpr qint64 kProgramOffset = 131072;

constexpr int pageOffset(int number) { return kHeaderSize + (number - 1) * kPageSize; }
constexpr int recordOffset(int number, int slot) { return pageOffset(number) + kFirstRecord + kRecordSize * slot; }

// What the encoder is given: one servo of a step, a step, a page.
struct Serve {
    int id = 0;             // 1 ... 20; others are left out
    double degrees = 0.0;   // 0 = centre
    bool enabled = false;
};
struct Step {
    int duration = 0;       // ms
    int waittime = 0;       // ms
    QList<Serve> serves;
};
struct Page {
    QString name;
    int next = 0;           // 1-based page number; anything outside the image stops
    int exit = 0;
    int repeat = 0;
    int rate = 0;
    QList<Step> steps;
};

// What the encoder cut or dropped to fit a field, in the order it met it. `page` is the
// index into the pages given, `step` 1-based (0: a page field).
enum class CutKind {
    NextPageOutside,    // value: the link; bound: the last page written
    ExitPageOutside,    // same
    RepeatClamped,      // value, written
    RateClamped,        // value, written
    ServeIdOutside,     // serve: the id
    AngleClamped,       // serve; value and written in degrees
    TimeClamped,        // value and written in ms
    PageBeyondImage,    // a page past the 128th
    StepsWithoutSlot,   // steps `step` ... `bound` found no free continuation page
};
struct Cut {
    CutKind kind;
    int page = 0;
    int step = 0;
    int serve = 0;
    double value = 0.0;
    double written = 0.0;
    int bound = 0;
};

struct Encoded {
    QByteArray image;   // kImageSize bytes, without the trailer
    QList<Cut> cuts;
};

// The image of the pages. Pages past the 128th are dropped; a page of more than eight steps
// plays the rest from continuation pages placed after the given pages, linked in a chain.
Encoded encode(const QList<Page> &pages);
// The image of no pages: every page empty, repeat 1, rate 100, records of 1 s.
QByteArray emptyImage();
// The 64 bytes after the image: 55 AA 5A 5A twice, the edition text and its 00, thirty FF.
QByteArray trailer();

// One step as a 52-byte record (the whole record is written); `record` must hold
// kRecordSize bytes. Angles and times are brought into the fields' range.
void fillStepRecord(const Step &step, char *record);
QByteArray stepRecord(const Step &step);

// Why a reader did not take an image.
enum class ImageResult {
    Ok,
    WrongSize,      // not kImageSize bytes
    BadMarker,      // byte 5 or 57468 is not zero
};
const char *imageResultName(ImageResult result);

// A record and a page as the image stores them.
struct StoredRecord {
    quint16 duration = 0;   // 10 ms units
    quint16 waittime = 0;
    quint16 positions[kServeSlots] = {};
    quint32 mask = 0;
    bool used = false;
};
struct StoredPage {
    int next = 0;
    int exit = 0;
    int repeat = 0;         // low byte only, as the robot reads it
    int rate = 0;
    QString name;           // the name field up to its first zero byte
    StoredRecord records[kRecordsPerPage];
};

// Reads the 128 pages of an image. Nothing is changed unless the result is Ok.
ImageResult decode(const QByteArray &image, QList<StoredPage> &pages);

// Why an action image cannot go into a program image.
enum class PlaceResult {
    Ok,
    ProgramTooLong,     // the program reaches past kProgramOffset
    WrongImageSize,     // not an image followed by its trailer
};
// What to append to a program of `programSize` bytes so that `imageAndTrailer` starts at
// kProgramOffset: FF bytes up to it, then the image. Nothing is changed unless Ok.
PlaceResult programTail(qint64 programSize, const QByteArray &imageAndTrailer, QByteArray &tail);

} // namespace actionimage
