// The action image library on its own: what the encoder writes reads back through the decoder
// at the offsets the robot uses, the decoder refuses what a reader must throw away, and an
// image goes into a program image at the place the controller reads it from.
#include "actionimage/ActionImage.h"

#include <QTest>

using namespace actionimage;

Q_DECLARE_METATYPE(QList<actionimage::Page>)
Q_DECLARE_METATYPE(actionimage::ImageResult)
Q_DECLARE_METATYPE(actionimage::PlaceResult)

namespace actionimage {
char *toString(ImageResult result)
{
    return qstrdup(imageResultName(result));
}
} // namespace actionimage

namespace {

Serve serve(int id, double degrees, bool enabled = true)
{
    return Serve{id, degrees, enabled};
}

Step step(int duration, int wait, QList<Serve> serves)
{
    Step s;
    s.duration = duration;
    s.waittime = wait;
    s.serves = serves;
    return s;
}

Page page(const QString &name, QList<Step> steps = {}, int next = 0, int exit = 0, int repeat = 1, int rate = 100)
{
    Page p;
    p.name = name;
    p.next = next;
    p.exit = exit;
    p.repeat = repeat;
    p.rate = rate;
    p.steps = steps;
    return p;
}

int u16(const QByteArray &b, int at) { return quint8(b.at(at)) | quint8(b.at(at + 1)) << 8; }

// A record as the robot reads it for a step of up to eight, written out by hand from the
// field rules: times in 10 ms units, 512 - degrees x 2.96 toward zero, the mask bit per servo.
StoredRecord expectedRecord(const Step &s)
{
    StoredRecord r;
    r.duration = quint16(s.duration / 10);
    r.waittime = quint16(s.waittime / 10);
    for (quint16 &p : r.positions)
        p = 512;
    for (const Serve &v : s.serves) {
        r.positions[v.id - 1] = quint16(int(512 - v.degrees * 888.0 / 300.0));
        if (v.enabled)
            r.mask |= 1u << (v.id - 1);
    }
    r.used = true;
    return r;
}

void compareRecord(const StoredRecord &got, const StoredRecord &want)
{
    QCOMPARE(got.used, want.used);
    QCOMPARE(got.duration, want.duration);
    QCOMPARE(got.waittime, want.waittime);
    QCOMPARE(got.mask, want.mask);
    for (int slot = 0; slot < kServeSlots; ++slot)
        QCOMPARE(got.positions[slot], want.positions[slot]);
}

} // namespace

class TestActionImage : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void pagesSitAtTheirOffsets_data();
    void pagesSitAtTheirOffsets();
    void emptyImageAndTrailer();
    void continuationReadsBack();
    void cutsInTheOrderMet();
    void decodeRefuses_data();
    void decodeRefuses();
    void programTail_data();
    void programTail();
};

void TestActionImage::roundTrip_data()
{
    QTest::addColumn<QList<Page>>("pages");
    QTest::newRow("no pages") << QList<Page>();
    QTest::newRow("one step") << QList<Page>{
        page(QStringLiteral("wave"), {step(1000, 250, {serve(3, 20.0, false), serve(5, 10.5)})}, 0, 0, 2, 150)};
    QTest::newRow("travel ends, all twenty") << QList<Page>{page(QStringLiteral("ends"), {step(500, 0, [] {
        QList<Serve> all;
        for (int id = 1; id <= 20; ++id)
            all << serve(id, id % 2 ? 150.0 : -150.0);
        return all;
    }())})};
    QList<Step> eight;
    for (int i = 0; i < 8; ++i)
        eight << step(100 * (i + 1), 10 * i, {serve(i + 1, -i * 7.5)});
    QTest::newRow("eight steps and links") << QList<Page>{page(QStringLiteral("a"), eight, 2, 3, 99, 65535),
                                                          page(QStringLiteral("b"), {}, 1, 0, 0, 0),
                                                          page(QStringLiteral("跳舞"), eight.mid(0, 3), 0, 1)};
}

// Every field the encoder writes reads back as written; the pages it was not given stay empty.
void TestActionImage::roundTrip()
{
    QFETCH(QList<Page>, pages);
    const Encoded encoded = encode(pages);
    QVERIFY(encoded.cuts.isEmpty());
    QCOMPARE(encoded.image.size(), kImageSize);
    QList<StoredPage> read;
    QCOMPARE(decode(encoded.image, read), ImageResult::Ok);
    QCOMPARE(read.size(), kPageCount);
    for (int i = 0; i < kPageCount; ++i) {
        const Page given = i < pages.size() ? pages.at(i) : page(QString());
        const StoredPage &got = read.at(i);
        QCOMPARE(got.name, given.name);
        QCOMPARE(got.next, given.next);
        QCOMPARE(got.exit, given.exit);
        QCOMPARE(got.repeat, given.repeat);
        QCOMPARE(got.rate, given.rate);
        for (int k = 0; k < kRecordsPerPage; ++k) {
            if (k < given.steps.size()) {
                compareRecord(got.records[k], expectedRecord(given.steps.at(k)));
            } else {
                QVERIFY(!got.records[k].used);
                QCOMPARE(got.records[k].duration, quint16(100));
            }
            if (QTest::currentTestFailed()) {
                qWarning("page %d, record %d", i + 1, k);
                return;
            }
        }
    }
}

void TestActionImage::pagesSitAtTheirOffsets_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("offset");
    QTest::newRow("first page, first record") << 1 << 0 << 46;
    QTest::newRow("second page, third record") << 2 << 2 << 40 + 448 + 6 + 104;
    QTest::newRow("last page, last record") << 128 << 7 << 57306;
}

// Page n at 40 + (n - 1) x 448, record k 6 + 52k into it: 128 pages named by number, each with
// eight steps whose times say where they are, are found there.
void TestActionImage::pagesSitAtTheirOffsets()
{
    QFETCH(int, number);
    QFETCH(int, slot);
    QFETCH(int, offset);
    QCOMPARE(recordOffset(number, slot), offset);
    QList<Page> pages;
    for (int n = 1; n <= kPageCount; ++n) {
        QList<Step> steps;
        for (int k = 0; k < kRecordsPerPage; ++k)
            steps << step(10 * n, 10 * k, {});
        pages << page(QStringLiteral("p%1").arg(n), steps);
    }
    const QByteArray image = encode(pages).image;
    QCOMPARE(image.mid(pageOffset(number) + kNameOffset, 5),
             QStringLiteral("p%1").arg(number).toLatin1().leftJustified(5, '\0'));
    QCOMPARE(u16(image, offset), number);
    QCOMPARE(u16(image, offset + 2), slot);
    QCOMPARE(quint8(image.at(offset + 48)), quint8(1));
    QCOMPARE(pageOffset(kPageCount) + kPageSize, kTailOffset);
}

// The image of no pages is what the encoder starts from, it passes the readers' marker test,
// and the trailer is the one the controller looks for after it.
void TestActionImage::emptyImageAndTrailer()
{
    const QByteArray empty = emptyImage();
    QCOMPARE(encode({}).image, empty);
    QCOMPARE(empty.left(10).toHex(), QByteArray("ffffff01010000000000"));
    QCOMPARE(empty.mid(kTailOffset, 85), QByteArray(85, '\0'));
    QCOMPARE(empty.right(3).toHex(), QByteArray("ffffff"));
    QList<StoredPage> read;
    QCOMPARE(decode(empty, read), ImageResult::Ok);
    for (const StoredPage &p : read) {
        QCOMPARE(p.next, 0);
        QCOMPARE(p.repeat, 1);
        QCOMPARE(p.rate, 100);
        QVERIFY(p.name.isEmpty());
        QVERIFY(!p.records[7].used);
        QCOMPARE(p.records[7].mask, 0xFFFFFFFFu);
    }
    const QByteArray t = trailer();
    QCOMPARE(t.size(), kTrailerSize);
    QCOMPARE(t.left(8).toHex(), QByteArray("55aa5a5a55aa5a5a"));
    QCOMPARE(t.mid(8, 26), QByteArray(" Korvanite Stride Release", 26));
    QCOMPARE(t.mid(34), QByteArray(30, char(0xFF)));
}

// Twenty steps: the page plays eight, then links to two continuation pages after the pages
// given, named after it, the last of which stops; their empty records wait 0.5 s.
void TestActionImage::continuationReadsBack()
{
    QList<Step> twenty;
    for (int i = 0; i < 20; ++i)
        twenty << step(100 * (i + 1), 0, {serve(1, i)});
    QList<StoredPage> read;
    QCOMPARE(decode(encode({page(QStringLiteral("long"), twenty, 2), page(QStringLiteral("short"))}).image, read),
             ImageResult::Ok);
    QCOMPARE(read.at(0).next, 3);
    QCOMPARE(read.at(2).name, QStringLiteral("long-1"));
    QCOMPARE(read.at(2).next, 4);
    QCOMPARE(read.at(3).name, QStringLiteral("long-2"));
    QCOMPARE(read.at(3).next, 0);
    compareRecord(read.at(2).records[0], expectedRecord(twenty.at(8)));
    compareRecord(read.at(3).records[3], expectedRecord(twenty.at(19)));
    QVERIFY(!read.at(3).records[4].used);
    QCOMPARE(read.at(3).records[4].duration, quint16(50));
    QCOMPARE(read.at(1).name, QStringLiteral("short"));
    QCOMPARE(read.at(1).next, 0);
}

// What does not fit a field is cut and told, page fields first, then each step's servos and
// times, then pages past the 128th.
void TestActionImage::cutsInTheOrderMet()
{
    QList<Page> pages{page(QStringLiteral("far"), {step(-20, 700000, {serve(0, 1), serve(2, 200.0)})}, 257, 3, 300, 70000)};
    for (int i = 1; i < 129; ++i)
        pages << page(QStringLiteral("p%1").arg(i));
    const Encoded encoded = encode(pages);
    QList<CutKind> kinds;
    for (const Cut &c : encoded.cuts)
        kinds << c.kind;
    QCOMPARE(kinds, (QList<CutKind>{CutKind::NextPageOutside, CutKind::RepeatClamped, CutKind::RateClamped,
                                    CutKind::ServeIdOutside, CutKind::AngleClamped, CutKind::TimeClamped,
                                    CutKind::TimeClamped, CutKind::PageBeyondImage}));
    const QList<Cut> &c = encoded.cuts;
    QCOMPARE(c.at(0).value, 257.0);
    QCOMPARE(c.at(0).bound, 128);
    QCOMPARE(c.at(1).written, 255.0);
    QCOMPARE(c.at(3).serve, 0);
    QCOMPARE(c.at(3).step, 1);
    QCOMPARE(c.at(4).written, 150.0);
    QCOMPARE(c.at(5).written, 0.0);
    QCOMPARE(c.at(6).written, 655350.0);
    QCOMPARE(c.at(7).page, 128);
    QList<StoredPage> read;
    QCOMPARE(decode(encoded.image, read), ImageResult::Ok);
    QCOMPARE(read.at(0).next, 0);
    QCOMPARE(read.at(0).exit, 3);
    QCOMPARE(read.at(0).repeat, 255);
    QCOMPARE(read.at(0).rate, 65535);
    QCOMPARE(read.at(0).records[0].positions[1], quint16(68));
}

void TestActionImage::decodeRefuses_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<ImageResult>("result");
    const QByteArray good = emptyImage();
    QByteArray first = good;
    first[kFirstMarker] = 1;
    QByteArray second = good;
    second[kSecondMarker] = char(0xFF);
    QTest::newRow("one byte short") << good.left(kImageSize - 1) << ImageResult::WrongSize;
    QTest::newRow("with its trailer") << good + trailer() << ImageResult::WrongSize;
    QTest::newRow("nothing") << QByteArray() << ImageResult::WrongSize;
    QTest::newRow("byte 5 set") << first << ImageResult::BadMarker;
    QTest::newRow("byte 57468 set") << second << ImageResult::BadMarker;
}

// A refused image leaves what the caller held.
void TestActionImage::decodeRefuses()
{
    QFETCH(QByteArray, image);
    QFETCH(ImageResult, result);
    QList<StoredPage> pages{StoredPage()};
    pages[0].name = QStringLiteral("kept");
    QCOMPARE(decode(image, pages), result);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).name, QStringLiteral("kept"));
}

void TestActionImage::programTail_data()
{
    QTest::addColumn<qint64>("programSize");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<PlaceResult>("result");
    QTest::newRow("empty program") << qint64(0) << kImageSize + kTrailerSize << PlaceResult::Ok;
    QTest::newRow("1000-byte program") << qint64(1000) << kImageSize + kTrailerSize << PlaceResult::Ok;
    QTest::newRow("program up to the offset") << qint64(131072) << kImageSize + kTrailerSize << PlaceResult::Ok;
    QTest::newRow("one byte too long") << qint64(131073) << kImageSize + kTrailerSize << PlaceResult::ProgramTooLong;
    QTest::newRow("image without trailer") << qint64(1000) << kImageSize << PlaceResult::WrongImageSize;
}

// Appended to the program, the tail puts the image at 131072 behind erased flash.
void TestActionImage::programTail()
{
    QFETCH(qint64, programSize);
    QFETCH(int, imageSize);
    QFETCH(PlaceResult, result);
    const QByteArray image = (emptyImage() + trailer()).left(imageSize);
    QByteArray tail("untouched");
    QCOMPARE(actionimage::programTail(programSize, image, tail), result);
    if (result != PlaceResult::Ok) {
        QCOMPARE(tail, QByteArray("untouched"));
        return;
    }
    const QByteArray program = QByteArray(int(programSize), '\xA5') + tail;
    QCOMPARE(kProgramOffset, qint64(131072));
    QCOMPARE(program.size(), 131072 + kImageSize + kTrailerSize);
    QCOMPARE(program.mid(int(programSize), int(131072 - programSize)), QByteArray(int(131072 - programSize), '\xFF'));
    QCOMPARE(program.mid(131072), image);
}

QTEST_GUILESS_MAIN(TestActionImage)
#include "test_actionimage.moc"
