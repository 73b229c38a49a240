#include "actions/ActionWriter.h"

#include "actions/ActionLimits.h"

#include <cstring>

namespace actions {

namespace {

constexpr int kHeaderSize = 40;
constexpr int kPageSize = 448;
constexpr int kPageCount = limits::kMaxPageLink;
constexpr int kRecordsPerPage = 8;
constexpr int kFirstRecord = 6;
constexpr int kNameOffset = 422;
constexpr int kNameSize = 20;
constexpr int kTailOffset = kHeaderSize + kPageCount * kPageSize;   // 57384
constexpr int kTailSize = 88;
static_assert(kTailOffset + kTailSize == ActionWriter::kImageSize, "image layout");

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

void emptyRecord(char *record, int duration)
{
    std::memset(record, 0, ActionWriter::kRecordSize);
    put16(record, quint16(duration));
    for (int slot = 0; slot < limits::kLastServe; ++slot)
        put16(record + kPositions + 2 * slot, quint16(limits::kCentre));
    put32(record + kMask, 0xFFFFFFFFu);
    std::memset(record + kRecordEnd, 0xFF, 3);
}

void emptyPage(char *page, int recordDuration)
{
    std::memset(page, 0, kPageSize);
    page[2] = char(kEmptyRepeat);
    put16(page + 4, quint16(kEmptyRate));
    for (int k = 0; k < kRecordsPerPage; ++k)
        emptyRecord(page + kFirstRecord + ActionWriter::kRecordSize * k, recordDuration);
}

// The first 20 bytes of the name in UTF-8, cut before a character that would not fit whole,
// so that a reader never meets half a character.
void putName(char *page, const QString &name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kNameSize) {
        int cut = kNameSize;
        while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    std::memset(page + kNameOffset, 0, kNameSize);
    std::memcpy(page + kNameOffset, utf8.constData(), size_t(utf8.size()));
}

QString pageLabel(int index, const QString &name)
{
    return ActionWriter::tr("动作 %1（%2）").arg(index + 1).arg(name);
}

// Where a cut is reported: the page and the step (1-based); null report: nothing is told.
struct StepPlace {
    QStringList *report = nullptr;
    QString page;
    int step = 0;
};

void fillRecord(const ActionStep_t &step, char *record, const StepPlace &at)
{
    emptyRecord(record, kEmptyDuration);
    record[kUsed] = 1;
    put16(record, limits::timeUnits(step.duration));
    put16(record + 2, limits::timeUnits(step.waittime));
    quint32 mask = 0;
    for (const Serve_t &serve : step.serves) {
        if (!limits::serveIdFits(serve.Id)) {
            if (at.report)
                *at.report << ActionWriter::tr("%1 第 %2 步：舵机编号 %3 不在 1 … 20 之内，已略去")
                                  .arg(at.page).arg(at.step).arg(serve.Id);
            continue;
        }
        if (at.report && !limits::degreesFit(serve.Value))
            *at.report << ActionWriter::tr("%1 第 %2 步：舵机 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 写入")
                              .arg(at.page).arg(at.step).arg(serve.Id).arg(serve.Value)
                              .arg(limits::clampDegrees(serve.Value));
        const int slot = serve.Id - 1;
        put16(record + kPositions + 2 * slot, limits::imagePosition(serve.Value));
        if (serve.enabled)
            mask |= 1u << slot;
        else
            mask &= ~(1u << slot);
    }
    put32(record + kMask, mask);
    if (at.report) {
        for (int ms : {step.duration, step.waittime})
            if (!limits::timeFits(ms))
                *at.report << ActionWriter::tr("%1 第 %2 步：时间 %3 ms 超出 0 … 655350 ms，已按 %4 ms 写入")
                                  .arg(at.page).arg(at.step).arg(ms).arg(limits::timeUnits(ms) * 10);
    }
}

// A page link of the model as the image stores it: to a page that is in the image, or stop.
int linkOf(int link, int lastPage, const QString &label, const char *what, QStringList &report)
{
    const int stored = limits::pageLink(link, lastPage);
    if (stored != link && link > 0)
        report << ActionWriter::tr(what).arg(label).arg(link).arg(lastPage);
    return stored;
}

} // namespace

ActionWriter::ActionWriter(ActionModel *model, QObject *parent) : QObject(parent), m_model(model) {}

void ActionWriter::fillStepRecord(const ActionStep_t &step, char *record)
{
    fillRecord(step, record, StepPlace());
}

QByteArray ActionWriter::stepRecord(const ActionStep_t &step)
{
    QByteArray record(kRecordSize, 0);
    fillStepRecord(step, record.data());
    return record;
}

QByteArray ActionWriter::build()
{
    m_report.clear();
    QByteArray image(kImageSize, 0);
    char *data = image.data();

    // Header: FF FF FF, 01 01, five zeros, thirty FF.
    std::memset(data, 0xFF, 3);
    data[3] = 1;
    data[4] = 1;
    std::memset(data + 10, 0xFF, 30);
    for (int slot = 0; slot < kPageCount; ++slot)
        emptyPage(data + kHeaderSize + kPageSize * slot, kEmptyDuration);
    // Tail: zeros (byte 57468 among them: readers discard an image where it is not) and FF FF FF.
    std::memset(data + kImageSize - 3, 0xFF, 3);

    const QList<ActionPage_t> pages = m_model ? m_model->pages : QList<ActionPage_t>();
    const int written = qMin(pages.size(), kPageCount);
    // Continuation pages of each model page, built on the side.
    QVector<QList<QByteArray>> continuations(written);
    bool anyContinuation = false;

    for (int i = 0; i < written; ++i) {
        const ActionPage_t &page = pages.at(i);
        const QString label = pageLabel(i, page.name);
        char *out = data + kHeaderSize + kPageSize * i;
        putName(out, page.name);
        out[0] = char(linkOf(page.nextpage, written, label,
                             QT_TR_NOOP("%1：下一个动作 %2 不在 1 … %3 之内，已改为停止"), m_report));
        out[1] = char(linkOf(page.exitpage, written, label,
                             QT_TR_NOOP("%1：退出动作 %2 不在 1 … %3 之内，已改为 0"), m_report));
        out[2] = char(limits::clampRepeat(page.repeattimes));
        if (limits::clampRepeat(page.repeattimes) != page.repeattimes)
            m_report << tr("%1：重复次数 %2 超出 0 … 255，已按 %3 写入")
                            .arg(label).arg(page.repeattimes).arg(limits::clampRepeat(page.repeattimes));
        put16(out + 4, quint16(limits::clampRate(page.rate)));
        if (limits::clampRate(page.rate) != page.rate)
            m_report << tr("%1：速度 %2 超出 0 … 65535，已按 %3 写入")
                            .arg(label).arg(page.rate).arg(limits::clampRate(page.rate));

        for (int s = 0; s < page.steps.size(); ++s) {
            const StepPlace at{&m_report, label, s + 1};
            const int k = s % kRecordsPerPage;
            if (s < kRecordsPerPage) {
                fillRecord(page.steps.at(s), out + kFirstRecord + kRecordSize * k, at);
                continue;
            }
            if (k == 0) {
                QByteArray more(kPageSize, 0);
                emptyPage(more.data(), kEmptyContinuationDuration);
                putName(more.data(), page.name + QLatin1Char('-') + QString::number(s / kRecordsPerPage));
                continuations[i] << more;
                anyContinuation = true;
            }
            fillRecord(page.steps.at(s), continuations[i].last().data() + kFirstRecord + kRecordSize * k, at);
        }
    }
    for (int i = written; i < pages.size(); ++i)
        m_report << tr("%1 超出 128 页，未写入").arg(pageLabel(i, pages.at(i).name));

    // Continuation pages go into the slots after the model's pages; a page with more than
    // eight steps links to its first one, each to the next, the last one stops.
    int free = pages.size();
    for (int i = 0; anyContinuation && i < written; ++i) {
        const QList<QByteArray> &chain = continuations.at(i);
        int placed = 0;
        if (!chain.isEmpty() && free < kPageCount) {
            data[kHeaderSize + kPageSize * i] = char(free + 1);
            for (; placed < chain.size() && free < kPageCount; ++placed, ++free) {
                char *out = data + kHeaderSize + kPageSize * free;
                std::memcpy(out, chain.at(placed).constData(), kPageSize);
                const bool last = placed + 1 == chain.size() || free + 1 == kPageCount;
                out[0] = char(last ? 0 : free + 2);
            }
        }
        if (placed < chain.size())
            m_report << tr("%1 第 %2 至 %3 步没有空闲页，未写入")
                            .arg(pageLabel(i, pages.at(i).name))
                            .arg(kRecordsPerPage * (placed + 1) + 1)
                            .arg(pages.at(i).steps.size());
    }

    QByteArray trailer(kTrailerMagic, sizeof kTrailerMagic);
    trailer.append(kEdition, sizeof kEdition);   // with its 00
    trailer.append(kTrailerSize - trailer.size(), char(0xFF));
    return image + trailer;
}

} // namespace actions
