/*
 * Turns action pages into the fixed-size image and reads such an image back. encode starts from an
 * image of empty pages, overwrites the slots of the pages given, then places surplus steps in free
 * slots, listing values it had to clamp or drop. Single-step records go through the same
 * fillRecord, but without that list. decode checks the size and marker bytes before it reads a
 * field, and programTail pads a program so that the image lands at its fixed offset.
 */
#include "actionimage/ActionImage.h"

#include "actionimage/ActionLimits.h"

#include <QVector>
#include <cstring>

namespace actionimage {

namespace {

// Record layout.
constexpr int kPositions = 4;
constexpr int kMask = 44;
constexpr int kUsed = 48;
constexpr int kRecordEnd = 49;

// An empty record waits 1 s in a page of its own, 0.5 s in a continuation page.
constexpr int kEmptyDuration = 100;
constexpr int kEmptyContinuationDuration = 50;
constexpr int kEmptyRepeat = 1;
constexpr int kEmptyRate = 100;

const char kTrailerMagic[8] = {char(0x55), char(0xAA), 0x5A, 0x5A, char(0x55), char(0xAA), 0x5A, 0x5A};
const char kEdition[] = " Korvanite Stride Release";

void put16(char *at, quint16 v)
{
    at[0] = char(v & 0xFF);
    at[1] = char(v >> 8);
}

void put32(char *at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

// Each byte goes through quint8 first: where char is signed, a byte of 0x80 or more would
// otherwise extend its sign into the high bits. Bytes 00 02 give 512.
quint16 get16(const char *at)
{
    return quint16(quint8(at[0]) | quint8(at[1]) << 8);
}

quint32 get32(const char *at)
{
    return quint32(get16(at)) | quint32(get16(at + 2)) << 16;
}

// Writes a complete record, whatever the memory held before: no wait, twenty centred positions,
// all mask bits set and the used byte 0. The last three bytes, 49 to 51, are FF.
void emptyRecord(char *record, int duration)
{
    std::memset(record, 0, kRecordSize);
    put16(record, quint16(duration));
    for (int slot = 0; slot < kServeSlots; ++slot)
        put16(record + kPositions + 2 * slot, quint16(limits::kCentre));
    put32(record + kMask, 0xFFFFFFFFu);
    std::memset(record + kRecordEnd, 0xFF, 3);
}

// The eight records end at 6 + 8 x 52 = 422, just where the name field begins. Both links stay 0,
// which means stop.
void emptyPage(char *page, int recordDuration)
{
    std::memset(page, 0, kPageSize);
    page[2] = char(kEmptyRepeat);
    put16(page + 4, quint16(kEmptyRate));
    for (int k = 0; k < kRecordsPerPage; ++k)
        emptyRecord(page + kFirstRecord + kRecordSize * k, recordDuration);
}

// The first 20 bytes of the name in UTF-8, cut before a character that would not fit whole,
// so that a reader never meets half a character.
void putName(char *page, const QString &name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kNameSize) {
        int cut = kNameSize;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a lead byte.
        // Seven 3-byte characters take 21 bytes: bytes 20 and 19 are continuations, 18 is a lead
        // byte, and six whole characters remain.
        while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    std::memset(page + kNameOffset, 0, kNameSize);
    std::memcpy(page + kNameOffset, utf8.constData(), size_t(utf8.size()));
}

// Where a cut is told: the page index and the step (1-based); no list: nothing is told.
struct StepPlace {
    QList<Cut> *cuts = nullptr;
    int page = 0;
    int step = 0;
};

// Starts from the empty record so that slots no servo names stay centred, then builds the mask
// from 0, which leaves their bits clear. Cuts are listed in the order servos, duration, wait.
void fillRecord(const Step &step, char *record, const StepPlace &at)
{
    emptyRecord(record, kEmptyDuration);
    record[kUsed] = 1;
    put16(record, limits::timeUnits(step.duration));
    put16(record + 2, limits::timeUnits(step.waittime));
    quint32 mask = 0;
    for (const Serve &serve : step.serves) {
        if (!limits::serveIdFits(serve.id)) {
            if (at.cuts)
                *at.cuts << Cut{CutKind::ServeIdOutside, at.page, at.step, serve.id};
            continue;
        }
        if (at.cuts && !limits::degreesFit(serve.degrees))
            *at.cuts << Cut{CutKind::AngleClamped, at.page, at.step, serve.id, serve.degrees,
                            limits::clampDegrees(serve.degrees)};
        const int slot = serve.id - 1;
        // Angles are clamped to 150 degrees either way, so positions run from 68 to 956; 90
        // degrees give 512 - 266.4 = 245.6, stored as 245.
        put16(record + kPositions + 2 * slot, limits::imagePosition(serve.degrees));
        // Clearing the bit matters when an id occurs twice: the last entry decides both position
        // and mask.
        if (serve.enabled)
            mask |= 1u << slot;
        else
            mask &= ~(1u << slot);
    }
    put32(record + kMask, mask);
    if (at.cuts) {
        // Truncation to 10 ms alone is not a cut: 1234 ms becomes 123 units unreported, while
        // 700000 ms is 70000 units, stored as 65535 and listed as 655350 ms.
        for (int ms : {step.duration, step.waittime})
            if (!limits::timeFits(ms))
                *at.cuts << Cut{CutKind::TimeClamped, at.page, at.step, 0, double(ms),
                                double(limits::timeUnits(ms) * 10)};
    }
}

// A page link as the image stores it: to a page that is in the image, or stop.
int linkOf(int link, int lastPage, CutKind kind, int page, QList<Cut> &cuts)
{
    // Links of 0 or less mean stop and are not reported; in an image of five pages a link to 9 is
    // stored as 0 and listed with bound 5.
    const int stored = limits::pageLink(link, lastPage);
    if (stored != link && link > 0)
        cuts << Cut{kind, page, 0, 0, double(link), double(stored), lastPage};
    return stored;
}

// The closing FF bytes start at 57469, one past the second marker, which therefore stays zero.
void fillEmpty(char *data)
{
    // Header: FF FF FF, 01 01, five zeros, thirty FF.
    std::memset(data, 0, kImageSize);
    std::memset(data, 0xFF, 3);
    data[3] = 1;
    data[4] = 1;
    std::memset(data + 10, 0xFF, 30);
    for (int slot = 0; slot < kPageCount; ++slot)
        emptyPage(data + kHeaderSize + kPageSize * slot, kEmptyDuration);
    // Tail: zeros (the second marker among them) and FF FF FF.
    std::memset(data + kImageSize - 3, 0xFF, 3);
}

} // namespace

void fillStepRecord(const Step &step, char *record)
{
    fillRecord(step, record, StepPlace());
}

QByteArray stepRecord(const Step &step)
{
    QByteArray record(kRecordSize, 0);
    fillStepRecord(step, record.data());
    return record;
}

QByteArray emptyImage()
{
    QByteArray image(kImageSize, 0);
    fillEmpty(image.data());
    return image;
}

QByteArray trailer()
{
    QByteArray bytes(kTrailerMagic, sizeof kTrailerMagic);
    bytes.append(kEdition, sizeof kEdition);   // with its 00
    bytes.append(kTrailerSize - bytes.size(), char(0xFF));
    return bytes;
}

Encoded encode(const QList<Page> &pages)
{
    Encoded out;
    out.image = emptyImage();
    char *data = out.image.data();
    QList<Cut> &cuts = out.cuts;

    const int written = qMin(pages.size(), kPageCount);
    // Continuation pages of each page, built on the side.
    QVector<QList<QByteArray>> continuations(written);
    bool anyContinuation = false;

    for (int i = 0; i < written; ++i) {
        const Page &page = pages.at(i);
        char *at = data + pageOffset(i + 1);
        putName(at, page.name);
        at[0] = char(linkOf(page.next, written, CutKind::NextPageOutside, i, cuts));
        at[1] = char(linkOf(page.exit, written, CutKind::ExitPageOutside, i, cuts));
        const int repeat = limits::clampRepeat(page.repeat);
        at[2] = char(repeat);
        if (repeat != page.repeat)
            cuts << Cut{CutKind::RepeatClamped, i, 0, 0, double(page.repeat), double(repeat)};
        const int rate = limits::clampRate(page.rate);
        put16(at + 4, quint16(rate));
        if (rate != page.rate)
            cuts << Cut{CutKind::RateClamped, i, 0, 0, double(page.rate), double(rate)};

        for (int s = 0; s < page.steps.size(); ++s) {
            const StepPlace place{&cuts, i, s + 1};
            const int k = s % kRecordsPerPage;
            // Steps 1 to 8 go straight into the page; step 9 has s = 8, so k = 0 opens the first
            // continuation page, whose name gets the suffix -1.
            if (s < kRecordsPerPage) {
                fillRecord(page.steps.at(s), at + kFirstRecord + kRecordSize * k, place);
                continue;
            }
            if (k == 0) {
                QByteArray more(kPageSize, 0);
                emptyPage(more.data(), kEmptyContinuationDuration);
                putName(more.data(), page.name + QLatin1Char('-') + QString::number(s / kRecordsPerPage));
                continuations[i] << more;
                anyContinuation = true;
            }
            fillRecord(page.steps.at(s), continuations[i].last().data() + kFirstRecord + kRecordSize * k, place);
        }
    }
    for (int i = written; i < pages.size(); ++i)
        cuts << Cut{CutKind::PageBeyondImage, i};

    // Continuation pages go into the slots after the given pages; a page with more than
    // eight steps links to its first one, each to the next, the last one stops.
    int free = pages.size();
    // free is the 0-based index of the next unused slot, so its page number is free + 1. With
    // three pages and 20 steps in the first, the two continuations become pages 4 and 5: page 1
    // links to 4, 4 to 5, and 5 stores 0.
    for (int i = 0; anyContinuation && i < written; ++i) {
        const QList<QByteArray> &chain = continuations.at(i);
        int placed = 0;
        if (!chain.isEmpty() && free < kPageCount) {
            // Replaces the page's own next link, which is kept if no slot was free.
            data[pageOffset(i + 1)] = char(free + 1);
            for (; placed < chain.size() && free < kPageCount; ++placed, ++free) {
                char *at = data + pageOffset(free + 1);
                std::memcpy(at, chain.at(placed).constData(), kPageSize);
                const bool last = placed + 1 == chain.size() || free + 1 == kPageCount;
                at[0] = char(last ? 0 : free + 2);
            }
        }
        // The first step lost follows the page's own eight and those placed: with one continuation
        // placed, it is step 17.
        if (placed < chain.size())
            cuts << Cut{CutKind::StepsWithoutSlot, i, kRecordsPerPage * (placed + 1) + 1, 0, 0.0, 0.0,
                        int(pages.at(i).steps.size())};
    }
    return out;
}

const char *imageResultName(ImageResult result)
{
    switch (result) {
    case ImageResult::Ok:
        return "Ok";
    case ImageResult::WrongSize:
        return "WrongSize";
    case ImageResult::BadMarker:
        return "BadMarker";
    }
    return "?";
}

ImageResult decode(const QByteArray &image, QList<StoredPage> &pages)
{
    if (image.size() != kImageSize)
        return ImageResult::WrongSize;
    const char *data = image.constData();
    if (data[kFirstMarker] != 0 || data[kSecondMarker] != 0)
        return ImageResult::BadMarker;
    QList<StoredPage> read;
    for (int number = 1; number <= kPageCount; ++number) {
        const char *at = data + pageOffset(number);
        StoredPage page;
        // Without quint8 a link to page 128 would read as -128 where char is signed.
        page.next = quint8(at[0]);
        page.exit = quint8(at[1]);
        page.repeat = quint8(at[2]);
        page.rate = get16(at + 4);
        const char *name = at + kNameOffset;
        page.name = QString::fromUtf8(name, int(qstrnlen(name, kNameFieldSize)));
        for (int k = 0; k < kRecordsPerPage; ++k) {
            const char *r = at + kFirstRecord + kRecordSize * k;
            StoredRecord &record = page.records[k];
            record.duration = get16(r);
            record.waittime = get16(r + 2);
            for (int slot = 0; slot < kServeSlots; ++slot)
                record.positions[slot] = get16(r + kPositions + 2 * slot);
            record.mask = get32(r + kMask);
            record.used = r[kUsed] != 0;
        }
        read << page;
    }
    pages = read;
    return ImageResult::Ok;
}

PlaceResult programTail(qint64 programSize, const QByteArray &imageAndTrailer, QByteArray &tail)
{
    if (imageAndTrailer.size() != kImageSize + kTrailerSize)
        return PlaceResult::WrongImageSize;
    if (programSize > kProgramOffset)
        return PlaceResult::ProgramTooLong;
    // A negative size counts as 0. A program of 100000 bytes gets 31072 FF bytes, one of exactly
    // 131072 gets none.
    tail = QByteArray(int(kProgramOffset - qMax<qint64>(programSize, 0)), char(0xFF)) + imageAndTrailer;
    return PlaceResult::Ok;
}

} // namespace actionimage
