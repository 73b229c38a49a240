// The action image of a table of models, byte for byte against the reference encoder in
// Python (struct), and the fields that matter read back at their offsets; what the build cut
// to fit the controller is in its report.
#include "actions/ActionModel.h"
#include "actions/ActionWriter.h"

#include <QProcess>
#include <QTest>

using namespace actions;

// Small page lists made by hand go through ActionWriter, and the bytes that come out are checked
// in two ways. One test sends a table of models both to build() and, as JSON, to a Python script,
// then compares the two results; the others read single fields back through the offset helpers, so
// a layout mistake shared by both encoders would still show. The report is read after build(),
// which starts it afresh. A writer works on the model it was given by pointer, so changing the
// pages and building again encodes the new pages.
Q_DECLARE_METATYPE(QList<actions::ActionPage_t>)

namespace {
// A page is a 6-byte head, eight step records, a 20-byte name and 6 closing bytes: 6 + 8 * 52 + 20
// + 6 = 448.
constexpr int kPage = 448;
// Two 16-bit times, twenty 16-bit positions, a 32-bit enable mask, a used flag and three filler
// bytes: 4 + 40 + 4 + 1 + 3 = 52.
constexpr int kRecord = 52;

Serve_t serve(int id, double value, bool enabled = true)
{
    Serve_t s;
    s.Id = id;
    s.Value = value;
    s.enabled = enabled;
    return s;
}

ActionStep_t step(int duration, int wait, QList<Serve_t> serves)
{
    ActionStep_t s;
    s.duration = duration;
    s.waittime = wait;
    s.serves = serves;
    return s;
}

// The defaults are values the image can hold, so a page made with only a name adds nothing to the
// report.
ActionPage_t page(const QString &name, QList<ActionStep_t> steps = {}, int next = 0, int repeat = 1, int rate = 100)
{
    ActionPage_t p;
    p.name = name;
    p.nextpage = next;
    p.repeattimes = repeat;
    p.rate = rate;
    p.steps = steps;
    return p;
}

// Every step gets its own duration, so a record found in the image tells which step it came from:
// step 9 lasts 900 ms and is stored as 90.
QList<ActionStep_t> numberedSteps(int n)
{
    QList<ActionStep_t> steps;
    for (int i = 0; i < n; ++i)
        steps << step(100 * (i + 1), 10 * i, {serve(1, i)});
    return steps;
}

// Page numbers count from 1 and record slots from 0. Page 1 starts at 40, behind the image head,
// and page 128 at 40 + 127 * 448 = 56936.
int pageAt(int number) { return 40 + (number - 1) * kPage; }
int recordAt(int number, int slot) { return pageAt(number) + 6 + kRecord * slot; }
// The cast keeps bytes from 0x80 up positive where char is signed; 0xFF would otherwise read as
// -1.
int u8(const QByteArray &b, int at) { return quint8(b.at(at)); }
int u16(const QByteArray &b, int at) { return quint8(b.at(at)) | quint8(b.at(at + 1)) << 8; }
// Both halves are widened to unsigned before the shift, so a set top bit does not land in the sign
// of an int.
quint32 u32(const QByteArray &b, int at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }
QByteArray nameAt(const QByteArray &b, int number) { return b.mid(pageAt(number) + 422, 20); }

// Returns the image made by the script, or an error text in its place when the script does not
// start or exits with a failure. Such a text fails the caller's size check.
QByteArray reference(ActionModel &model)
{
    QByteArray json;
    model.save(json);
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(KT_ACTIONS_TESTS "/action_image_core.py")});
    if (!python.waitForStarted())
        return QByteArray("python3 did not start");
    python.write(json);
    // Closing the channel marks the end of the input; a script reading until then would otherwise
    // keep waiting.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    if (python.exitCode() != 0)
        return python.readAllStandardError();
    return python.readAllStandardOutput();
}
} // namespace

class TestActionImageCore : public QObject
{
    Q_OBJECT
private slots:
    void matchesReference_data();
    void matchesReference();
    void emptyModelLayout();
    void stepRecordFields();
    void continuationChain();
    void reportNamesWhatWasCut();
    void pagesPast128AreDroppedAndReported();
    void stepRecordStartsEmpty();
};

void TestActionImageCore::matchesReference_data()
{
    QTest::addColumn<QList<ActionPage_t>>("pages");
    QTest::addColumn<int>("reportLines");

    QTest::newRow("empty model") << QList<ActionPage_t>() << 0;
    // Servo 21 has no place among the twenty positions, which gives the one report line.
    QTest::newRow("one step, servo 21") << QList<ActionPage_t>{page(QStringLiteral("wave"),
        {step(1000, 250, {serve(3, 20.0, false), serve(5, 10.5), serve(21, 30)})})} << 1;
    // 150 and -150 degrees are still inside the travel, so nothing is reported; 200 would be.
    QTest::newRow("travel ends") << QList<ActionPage_t>{page(QStringLiteral("ends"),
        {step(500, 0, {serve(1, 150.0), serve(2, -150.0), serve(3, 0.0), serve(4, -0.4)})})} << 0;
    QTest::newRow("25-character name") << QList<ActionPage_t>{page(QStringLiteral("abcdefghijklmnopqrstuvwxy"))} << 0;
    // In UTF-8 these eight characters take 24 bytes. Six of them, 18 bytes, are the most that fit
    // into 20 without splitting a character.
    QTest::newRow("Chinese name cut whole") << QList<ActionPage_t>{page(QStringLiteral("挥手挥手挥手挥手"))} << 0;
    QTest::newRow("20 steps beside a page") << QList<ActionPage_t>{page(QStringLiteral("long"), numberedSteps(20), 2),
                                                                   page(QStringLiteral("short"), numberedSteps(2), 1, 3, 50)} << 0;
    QTest::newRow("out of range") << QList<ActionPage_t>{
        page(QStringLiteral("far"), {step(-20, 700000, {serve(1, 200.0), serve(2, -200.0), serve(0, 1)})}, 257, 300, 70000),
        page(QStringLiteral("back"), {}, -1, -4, -1)} << 10;
    QList<ActionPage_t> many;
    // Pages 129 and 130 are dropped, and page 128 links to the dropped 129: three report lines.
    for (int i = 0; i < 130; ++i)
        many << page(QStringLiteral("p%1").arg(i + 1), numberedSteps(i % 3), i + 2);
    QTest::newRow("130 pages") << many << 3;
    QList<ActionPage_t> crowded;
    // Forty steps need five slots, so the first two pages ask for eight extra slots together,
    // while 121 pages leave only seven free. One chain comes up short and is reported.
    for (int i = 0; i < 121; ++i)
        crowded << page(QStringLiteral("c%1").arg(i + 1), numberedSteps(i < 2 ? 40 : 1));
    QTest::newRow("chains run out of slots") << crowded << 1;
}

// Every model encodes exactly as the reference does.
void TestActionImageCore::matchesReference()
{
    QFETCH(QList<ActionPage_t>, pages);
    QFETCH(int, reportLines);
    ActionModel model;
    model.pages = pages;
    ActionWriter writer(&model);
    const QByteArray image = writer.build();
    const QByteArray expected = reference(model);
    // Both sizes are checked before the loop, which indexes the two arrays with the same i.
    QCOMPARE(image.size(), 57536);
    QCOMPARE(expected.size(), 57536);
    // Finding the first difference by hand lets the message name the place: byte 490 is page 2,
    // byte 2. Differences in the 40-byte head print as page 1 with a negative byte.
    for (int i = 0; i < image.size(); ++i)
        if (image.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("first difference at byte %1 (page %2, byte %3): %4 vs %5")
                                 .arg(i).arg((i - 40) / kPage + 1).arg((i - 40) % kPage)
                                 .arg(u8(image, i)).arg(u8(expected, i))));
    QCOMPARE(writer.report().size(), reportLines);
}

void TestActionImageCore::emptyModelLayout()
{
    ActionModel model;
    const QByteArray image = ActionWriter(&model).build();
    QCOMPARE(image.size(), 57536);
    QCOMPARE(image.left(10).toHex(), QByteArray("ffffff01010000000000"));
    QCOMPARE(image.mid(10, 30), QByteArray(30, char(0xFF)));
    // Link 0, repeat count 1 and rate 100, the same as the defaults of page() above.
    QCOMPARE(image.mid(pageAt(1), 6).toHex(), QByteArray("000001006400"));
    // An empty record: 100, 0, twenty 512, FF FF FF FF, 0, FF FF FF.
    QCOMPARE(u16(image, recordAt(1, 0)), 100);
    QCOMPARE(u16(image, recordAt(1, 0) + 2), 0);
    // The last servo of the last record on page 128 shows that the filling reaches the end of the
    // page table.
    QCOMPARE(u16(image, recordAt(128, 7) + 4 + 2 * 19), 512);
    QCOMPARE(image.mid(recordAt(1, 7) + 44, 8).toHex(), QByteArray("ffffffff00ffffff"));
    QCOMPARE(image.mid(pageAt(128) + 422, 26), QByteArray(26, '\0'));
    // 57384 is the end of the page table, 40 + 128 * 448.
    QCOMPARE(image.mid(57384, 85), QByteArray(85, '\0'));
    QCOMPARE(image.mid(57469, 3).toHex(), QByteArray("ffffff"));
    QCOMPARE(image.mid(57472, 8).toHex(), QByteArray("55aa5a5a55aa5a5a"));
    // The text has 25 characters; the length of 26 takes in its terminating zero byte.
    QCOMPARE(image.mid(57480, 26), QByteArray(" Korvanite Stride Release", 26));
    QCOMPARE(image.mid(57506), QByteArray(30, char(0xFF)));
}

void TestActionImageCore::stepRecordFields()
{
    ActionModel model;
    model.pages << page(QStringLiteral("abcdefghijklmnopqrstuvwxy"),
                        {step(1000, 250, {serve(3, 20.0, false), serve(5, 10.5), serve(21, 30)}),
                         step(10, 0, {serve(1, 150.0), serve(2, -150.0), serve(4, 200.0)})});
    const QByteArray image = ActionWriter(&model).build();
    const int r = recordAt(1, 0);
    // Times are stored in units of 10 ms, low byte first: 1000 becomes 100 (0x64) and 250 becomes
    // 25 (0x19).
    QCOMPARE(image.mid(r, 4).toHex(), QByteArray("64001900"));
    // A position is 512 less 2.96 per degree, with the fraction dropped: 20 degrees give 452.8,
    // stored as 452. Servo 3 is disabled and still keeps its position.
    QCOMPARE(u16(image, r + 4 + 2 * 2), 452);   // 512 - 59.2
    QCOMPARE(u16(image, r + 4 + 2 * 4), 480);   // 512 - 31.08
    for (int slot : {0, 1, 3, 5, 19})
        QCOMPARE(u16(image, r + 4 + 2 * slot), 512);
    // Servo n owns bit n - 1, so only the enabled servo 5 is set. The disabled servo 3 and the
    // servo 21 leave no bit.
    QCOMPARE(u32(image, r + 44), quint32(0x10));
    QCOMPARE(u8(image, r + 48), 1);
    const int r2 = recordAt(1, 1);
    QCOMPARE(u16(image, r2 + 4), 68);
    QCOMPARE(u16(image, r2 + 6), 956);
    QCOMPARE(u16(image, r2 + 10), 68);          // +200 degrees stored as +150
    QCOMPARE(nameAt(image, 1), QByteArray("abcdefghijklmnopqrst"));
    // The five characters cut from the name must not run over into the bytes behind it.
    QCOMPARE(image.mid(pageAt(1) + 442, 6), QByteArray(6, '\0'));
}

// Slots 0, 2 and 3 chained 3 -> 4 -> 0, the second model page in slot 1 unchanged.
void TestActionImageCore::continuationChain()
{
    ActionModel model;
    model.pages << page(QStringLiteral("long"), numberedSteps(20), 2) << page(QStringLiteral("short"), numberedSteps(2), 1, 3, 50);
    const QByteArray image = ActionWriter(&model).build();
    // Twenty steps split into 8, 8 and 4. The second model page keeps its own slot, so the chain
    // goes on in the first free ones, and its links take the place of the page's own link to 2.
    QCOMPARE(u8(image, pageAt(1)), 3);
    QCOMPARE(u8(image, pageAt(3)), 4);
    QCOMPARE(u8(image, pageAt(4)), 0);
    QCOMPARE(u8(image, pageAt(2)), 1);
    QCOMPARE(u8(image, pageAt(2) + 2), 3);
    QCOMPARE(u16(image, pageAt(2) + 4), 50);
    QCOMPARE(nameAt(image, 3), QByteArray("long-1").leftJustified(20, '\0'));
    QCOMPARE(nameAt(image, 4), QByteArray("long-2").leftJustified(20, '\0'));
    // Steps 9 and 17 open the continuation pages; their unused records wait 0.5 s.
    QCOMPARE(u16(image, recordAt(3, 0)), 90);
    QCOMPARE(u16(image, recordAt(4, 0)), 170);
    // The last part holds four steps, so record 3 is the last one in use and record 4 is the first
    // unused.
    QCOMPARE(u8(image, recordAt(4, 3) + 48), 1);
    QCOMPARE(u8(image, recordAt(4, 4) + 48), 0);
    QCOMPARE(u16(image, recordAt(4, 4)), 50);
    QCOMPARE(u16(image, recordAt(2, 7)), 100);
    QCOMPARE(u8(image, pageAt(5)), 0);
}

void TestActionImageCore::reportNamesWhatWasCut()
{
    ActionModel model;
    model.pages << page(QStringLiteral("far"), {step(-20, 700000, {serve(1, 200.0), serve(0, 1)})}, 257, 300, 70000);
    ActionWriter writer(&model);
    const QByteArray image = writer.build();
    QCOMPARE(u8(image, pageAt(1)), 0);           // a link to no page of the image stops
    QCOMPARE(u8(image, pageAt(1) + 2), 255);     // not 300 - 256
    QCOMPARE(u16(image, pageAt(1) + 4), 65535);
    QCOMPARE(u16(image, recordAt(1, 0)), 0);
    // 700000 ms would be 70000 units, more than 16 bits hold, so the field stops at 65535.
    QCOMPARE(u16(image, recordAt(1, 0) + 2), 65535);
    QCOMPARE(u16(image, recordAt(1, 0) + 4), 68);
    const QString report = writer.report().join(QLatin1Char('\n'));
    for (const char *part : {"257", "300", "70000", "200", "-20", "700000"})
        QVERIFY2(report.contains(QLatin1String(part)), qPrintable(report));
    // Six lines belong to the values looked for above; the seventh input out of range is servo Id
    // 0.
    QCOMPARE(writer.report().size(), 7);
    // A clean model reports nothing, also on a second build with the same writer.
    model.pages = {page(QStringLiteral("ok"), numberedSteps(3))};
    writer.build();
    QVERIFY(writer.report().isEmpty());
}

void TestActionImageCore::pagesPast128AreDroppedAndReported()
{
    ActionModel model;
    for (int i = 0; i < 130; ++i)
        model.pages << page(QStringLiteral("p%1").arg(i + 1));
    // The ninth step needs a second slot, but the model's own pages already take all 128.
    model.pages[0].steps = numberedSteps(9);
    ActionWriter writer(&model);
    const QByteArray image = writer.build();
    QCOMPARE(nameAt(image, 128), QByteArray("p128").leftJustified(20, '\0'));
    QCOMPARE(writer.report().size(), 3);
    QVERIFY(writer.report().at(0).contains(QLatin1String("p129")));
    QVERIFY(writer.report().at(1).contains(QLatin1String("p130")));
    QVERIFY(writer.report().at(2).contains(QLatin1String("p1")));
    QVERIFY(writer.report().at(2).contains(QLatin1String("9")));
}

// The record the live step and the table editor's pose command send starts empty.
void TestActionImageCore::stepRecordStartsEmpty()
{
    // 1005 ms is cut down to 100 units. Servo 2 is disabled, so its position is written (512 -
    // 266.4 gives 245) while the mask stays 0.
    const QByteArray record = ActionWriter::stepRecord(step(1005, 0, {serve(2, 90.0, false)}));
    QCOMPARE(record.size(), kRecord);
    QCOMPARE(u16(record, 0), 100);
    QCOMPARE(u16(record, 4), 512);
    QCOMPARE(u16(record, 6), 245);
    QCOMPARE(u32(record, 44), quint32(0));
    QCOMPARE(record.mid(48).toHex(), QByteArray("01ffffff"));
    // Filling the buffer with another value first shows that fillStepRecord also writes the
    // positions that no serve names; the offset 40 read below belongs to servo 19.
    QByteArray dirty(kRecord, char(0x33));
    ActionWriter::fillStepRecord(step(0, 0, {}), dirty.data());
    QCOMPARE(u16(dirty, 40), 512);
}

QTEST_GUILESS_MAIN(TestActionImageCore)
#include "test_action_image_core.moc"
