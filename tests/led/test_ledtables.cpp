// The LED symbol and emoticon tables.
#include "blocks/led/LedEmotion.h"
#include "blocks/led/LedSymbol.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "app/core/TRText.h"

#include <QTest>

// The tables are global and start empty, so order matters: the first slot checks them empty and
// then fills them for all the later ones. Slots run in declaration order, so a new test that needs
// the tables goes after the first slot, and running one alone by name leaves them unfilled.
class TestLedTables : public QObject
{
    Q_OBJECT
private slots:
    void lookupsBeforeInitAreEmpty();
    void symbolTable();
    void symbolRows_data();
    void symbolRows();
    void symbolLookupMisses_data();
    void symbolLookupMisses();
    void emoticonTable();
    void emoticonRows_data();
    void emoticonRows();
    void emoticonLookupMisses_data();
    void emoticonLookupMisses();
    void everyPictureReadsBack();
    void initTwiceKeepsOneCopy();
};

void TestLedTables::lookupsBeforeInitAreEmpty()
{
    // Runs first: nothing has filled the tables, and the lookups do not fill them.
    QVERIFY(ledSymbols().isEmpty());
    QVERIFY(ledEmotions().isEmpty());
    // A miss returns a record with empty fields rather than failing, so callers recognise it by
    // the empty id, key or frame list.
    QVERIFY(ledSymbolFrames("1").id.isEmpty());
    QVERIFY(ledEmotionByKey("k_emoticon_eye").frames.isEmpty());
    // Checked again after the lookups, to show that asking for a row did not fill the tables
    // behind the caller's back.
    QVERIFY(ledSymbols().isEmpty());
    QVERIFY(ledEmotions().isEmpty());
    initLedSymbols();
    initLedEmotions();
}

// Ids are the row position plus one, as text: index 0 holds "1" and index 52 holds "53". Inserting
// a row in the middle would shift the ids after it.
void TestLedTables::symbolTable()
{
    const QList<LedSymbol> &rows = ledSymbols();
    QCOMPARE(rows.size(), 53);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].id, QString::number(i + 1));
}

void TestLedTables::symbolRows_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hex");
    QTest::newRow("question mark") << "1" << "?" << "0x3C,0x7E,0x66,0x66,0xC,0x18,0x0,0x18";
    // The label is given by its code point, U+FFE5, which is a different character from the
    // ordinary yen sign U+00A5.
    QTest::newRow("full-width yen") << "4" << QString(QChar(0xFFE5)) << "0x44,0x28,0x7C,0x10,0x7C,0x10,0x10,0x0";
    QTest::newRow("division sign") << "9" << QString(QChar(0x00F7)) << "0x0,0x10,0x0,0x7C,0x0,0x10,0x0,0x0";
    QTest::newRow("digit 0") << "10" << "0" << "0x38,0x44,0x4C,0x54,0x64,0x44,0x38,0x0";
    // The top bit is the leftmost column, so 0x10 lights column 3, the tip of the A, and 0x7C
    // lights columns 1 to 5, its crossbar.
    QTest::newRow("letter A") << "20" << "A" << "0x10,0x28,0x44,0x44,0x7C,0x44,0x44,0x0";
    QTest::newRow("letter Z") << "45" << "Z" << "0x7C,0x4,0x8,0x10,0x20,0x40,0x7C,0x0";
    // The expected label goes through the same text lookup as the program's own texts, so this row
    // does not depend on one fixed wording.
    QTest::newRow("big heart") << "46" << TRText::instance()->text(QString::fromUtf8("大心"))
                               << "0x0,0x6C,0x92,0x82,0x44,0x28,0x10,0x0";
    QTest::newRow("turn right") << "51" << TRText::instance()->text(QString::fromUtf8("右转"))
                                << "0x8,0x4,0x7E,0x44,0x48,0x40,0x40,0x0";
    QTest::newRow("GO") << "52" << "GO" << "0x0,0x62,0x95,0x85,0xB5,0x95,0x62,0x0";
    QTest::newRow("stop") << "53" << "stop" << "0x3C,0x42,0x81,0xFF,0xFF,0x81,0x42,0x3C";
}

void TestLedTables::symbolRows()
{
    QFETCH(QString, id);
    QFETCH(QString, label);
    QFETCH(QString, hex);
    const LedSymbol s = ledSymbolFrames(id);
    QCOMPARE(s.id, id);
    QCOMPARE(s.label, label);
    QCOMPARE(s.hex, hex);
}

// Ids are compared as text, not as numbers, so "01" does not find row "1", and a label such as "A"
// is not accepted in place of its id "20".
void TestLedTables::symbolLookupMisses_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("leading zero") << "01";
    QTest::newRow("zero") << "0";
    QTest::newRow("past the end") << "54";
    QTest::newRow("label instead of id") << "A";
    QTest::newRow("empty") << "";
}

void TestLedTables::symbolLookupMisses()
{
    QFETCH(QString, id);
    const LedSymbol s = ledSymbolFrames(id);
    QVERIFY(s.id.isEmpty() && s.label.isEmpty() && s.hex.isEmpty());
}

// Checks the order as well as the content, since row i must hold key i. The name must equal the
// text looked up for that key now, so the loaded texts must not change between filling the tables
// and this check.
void TestLedTables::emoticonTable()
{
    const QStringList keys{"k_emoticon_eye",      "k_emoticon_smile",     "k_emoticon_sad",
                           "k_emoticon_naughty",  "k_emoticon_surprised", "k_emoticon_flare",
                           "k_emoticon_tears",    "k_emoticon_avarice",   "k_emoticon_beckoning",
                           "k_emoticon_anger",    "k_emoticon_dizzy",     "k_emoticon_grim"};
    const QList<LedEmotion> &rows = ledEmotions();
    QCOMPARE(rows.size(), 12);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].key, keys[i]);
        QCOMPARE(rows[i].name, TRText::instance()->text(keys[i]));
    }
}

// A frame is a pair of pictures, one for each panel. Just the frame count and the last frame are
// compared, so an error in an earlier frame of a longer emoticon would not show up here.
void TestLedTables::emoticonRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("lastLeft");
    QTest::addColumn<QString>("lastRight");
    QTest::newRow("eye") << "k_emoticon_eye" << 1 << "0x0,0x18,0x3C,0x3C,0x24,0x18,0x0,0x0"
                         << "0x0,0x18,0x3C,0x3C,0x24,0x18,0x0,0x0";
    QTest::newRow("smile") << "k_emoticon_smile" << 2 << "0x0,0x0,0x0,0x0,0x3C,0x7E,0xC3,0x0"
                           << "0x0,0x0,0x0,0x0,0x3C,0x7E,0xC3,0x0";
    // The second picture is the first one mirrored: 0xE is 00001110, which reversed is 01110000,
    // or 0x70.
    QTest::newRow("sad differs per panel") << "k_emoticon_sad" << 1 << "0x0,0x0,0xE,0x3C,0x7C,0x38,0x0,0x0"
                                           << "0x0,0x0,0x70,0x3C,0x3E,0x1C,0x0,0x0";
    QTest::newRow("beckoning ends in full hearts")
        << "k_emoticon_beckoning" << 3 << "0x0,0x6C,0xFE,0xFE,0x7C,0x38,0x10,0x0"
        << "0x0,0x36,0x7F,0x7F,0x3E,0x1C,0x8,0x0";
    QTest::newRow("dizzy") << "k_emoticon_dizzy" << 4 << "0x0,0x38,0x44,0x42,0x4A,0x32,0x4,0x18"
                           << "0x0,0x1C,0x22,0x42,0x52,0x4C,0x20,0x18";
    QTest::newRow("grim") << "k_emoticon_grim" << 1 << "0x0,0x0,0x0,0xFF,0xFF,0x0,0x0,0x0"
                          << "0x0,0x0,0x0,0xFF,0xFF,0x0,0x0,0x0";
}

void TestLedTables::emoticonRows()
{
    QFETCH(QString, key);
    QFETCH(int, frames);
    QFETCH(QString, lastLeft);
    QFETCH(QString, lastRight);
    const LedEmotion e = ledEmotionByKey(key);
    QCOMPARE(e.key, key);
    // The count is compared first, and a mismatch ends the test, so last() is not called on the
    // empty list that a missed lookup returns.
    QCOMPARE(e.frames.size(), frames);
    QCOMPARE(e.frames.last().first, lastLeft);
    QCOMPARE(e.frames.last().second, lastRight);
}

// Keys must match in full and in case; neither a different case nor the part after the prefix
// finds a row.
void TestLedTables::emoticonLookupMisses_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("other case") << "K_EMOTICON_EYE";
    QTest::newRow("unknown") << "k_emoticon_wink";
    QTest::newRow("name part") << "eye";
    QTest::newRow("empty") << "";
}

void TestLedTables::emoticonLookupMisses()
{
    QFETCH(QString, key);
    const LedEmotion e = ledEmotionByKey(key);
    QVERIFY(e.key.isEmpty() && e.name.isEmpty() && e.frames.isEmpty());
}

void TestLedTables::everyPictureReadsBack()
{
    // Every stored picture is a well-formed picture text: reading and writing it again only
    // changes the case of its digits.
    QStringList pictures;
    for (const LedSymbol &s : ledSymbols())
        pictures << s.hex;
    for (const LedEmotion &e : ledEmotions())
        for (const auto &f : e.frames)
            pictures << f.first << f.second;
    // 53 symbols have one picture each, and the twelve emoticons have 20 frames in total with two
    // pictures each, which makes 93. Adding a frame means changing the 20.
    QCOMPARE(pictures.size(), 53 + 2 * 20);
    LedMatrixDrawer d;
    for (const QString &p : pictures) {
        d.setHexText(p);
        // Besides the eight parts, this also fixes how a byte is spelled: a stored 0x0C would come
        // back as 0xc and fail.
        QCOMPARE(d.toHexText(), p.toLower());
    }
}

// The first slot has already filled the tables, so this is the second call. If it appended instead
// of keeping the rows, the sizes would be 106 and 24.
void TestLedTables::initTwiceKeepsOneCopy()
{
    initLedSymbols();
    initLedEmotions();
    QCOMPARE(ledSymbols().size(), 53);
    QCOMPARE(ledEmotions().size(), 12);
}

// main() runs this suite before the others, because its first slot needs the tables untouched.
int runLedTableTests(int argc, char **argv)
{
    TestLedTables t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_ledtables.moc"
