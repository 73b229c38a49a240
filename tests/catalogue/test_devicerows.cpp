// The device rows: every builder's rows (ids, categories, shapes, sizes), whole sample rows,
// their places in the built catalogue, and the palette pages that name them.
//
// Texts go through a translator that wraps every source text of the text-key table in
// brackets, so a spec shows exactly which of its chunks were taken from that table.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "app/core/Language.h"
#include "app/core/OpcodeMap.h"
#include "app/core/TRText.h"

#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QTest>

namespace {
// Stands in for a real translation so that translated texts can be told from literal ones. It
// answers for the context "TRText" alone; a lookup in another context gets a null string, which Qt
// takes as "no translation here" and so falls back to the next translator or to the source text
// itself.
class BracketTranslator : public QTranslator
{
public:
    // The disambiguation and the plural count are ignored, so the same source text gives the same
    // bracketed result on every call.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "TRText") != 0)
            return QString();
        // The source arrives as UTF-8 bytes, so it has to be decoded as such before the brackets
        // go on; a Latin-1 conversion would garble non-ASCII texts.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator() then returns
    // false and sends no LanguageChange event. Answering false here makes this one count as a real
    // translation although it loads nothing.
    bool isEmpty() const override { return false; }
};

// Scans the text-key table from the start and returns the first entry whose key equals the
// argument exactly, case included. The pointer leads into the table itself, so the caller must not
// free it; nullptr means the key has no entry.
const TRText::Entry *tableEntry(const QString &key)
{
    int count = 0;
    const TRText::Entry *entries = TRText::entries(&count);
    for (int i = 0; i < count; ++i)
        if (QString::fromUtf8(entries[i].key) == key)
            return &entries[i];
    return nullptr;
}

// What the text-key table gives for a key under the bracket translator.
QString keyText(const QString &key)
{
    // A key without an entry comes back unchanged, which is how labels written directly in a spec
    // pass through specOf() without brackets.
    const TRText::Entry *entry = tableEntry(key);
    if (!entry)
        return key;
    const QString source = QString::fromUtf8(entry->source);
    // An entry marked literal is expected as its bare source text, the rest as the source in
    // brackets, the form BracketTranslator gives. A non-literal source X therefore becomes [X],
    // and a literal one stays X.
    return entry->literal ? source : QLatin1Char('[') + source + QLatin1Char(']');
}

// A spec written as its chunks: "`key`" is the text of a key, anything else literal.
QString specOf(const QStringList &chunks)
{
    // Chunks are joined with nothing between them, so each space of the finished spec has to be
    // written in a chunk.
    QString spec;
    for (const QString &chunk : chunks) {
        // The size check keeps a lone backquote, which both starts and ends with one, and an empty
        // pair from being taken for a key. "`k_to`" has six characters, so mid(1, 4) leaves k_to
        // for the lookup.
        if (chunk.size() > 2 && chunk.startsWith(QLatin1Char('`')) && chunk.endsWith(QLatin1Char('`')))
            spec += keyText(chunk.mid(1, chunk.size() - 2));
        else
            spec += chunk;
    }
    return spec;
}

// "100-104,109" -> 100, 101, 102, 103, 104, 109, in the order written.
QList<int> idList(const QString &text)
{
    // Ids keep the written order and duplicates, because callers pair them with rows by position.
    // An empty text does not give an empty list: split() returns one empty part, toInt() makes it
    // 0, and the result is the single id 0. Callers with a possibly empty list must test for that
    // first.
    QList<int> ids;
    for (const QString &part : text.split(QLatin1Char(','))) {
        // A part without a dash splits into one piece, so first() and last() are the same number
        // and the loop below runs once: "109" gives 109 to 109. A run written backwards gives no
        // ids.
        const QStringList bounds = part.split(QLatin1Char('-'));
        const int first = bounds.first().toInt();
        const int last = bounds.last().toInt();
        for (int id = first; id <= last; ++id)
            ids << id;
    }
    return ids;
}

// Counts the input slots of a spec: the words that start with a percent sign and have at least one
// more character. A percent sign standing alone is a unit shown to the user, so "%n %" counts as
// one slot, not two.
int slotCount(const QString &spec)
{
    int count = 0;
    // Some specs hold two spaces in a row or end in a space; splitting on runs of whitespace and
    // dropping empty parts keeps those from producing empty words.
    for (const QString &token : spec.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (token.size() >= 2 && token.startsWith(QLatin1Char('%')))
            ++count;
    return count;
}

// The two rows kept as saved projects know them although their defaults do not match their
// slots: one default for two slots, and one default for no slot.
const QStringList kMismatchedDefaults{QStringLiteral("ml_save_image"), QStringLiteral("ml_recognize_qrcode")};

using Builder = void (BlockCatalogue::*)();

// One step of the catalogue build. The tests run steps singly through runBuilder() and the whole
// sequence through the kBuildOrder array.
struct BuilderInfo {
    // The key runBuilder() searches for, so it must match the strings in the test data exactly and
    // be unique in kBuildOrder.
    const char *name;
    // A pointer to a member function; it needs a BlockCatalogue object to be called on, which
    // runBuilder() creates for each run.
    Builder builder;
    // Decides whether the rows of this step enter deviceRows() and the lookup in paletteRows().
    // Changing it for a step shifts the expected total of 300 device rows.
    bool device;
};

// Every step of the build, in catalogue order; device marks the builders of device rows.
const BuilderInfo kBuildOrder[] = {
    {"addMotionBlocks", &BlockCatalogue::addMotionBlocks, true},
    {"addAvBlocks", &BlockCatalogue::addAvBlocks, true},
    {"addSensorBlocks", &BlockCatalogue::addSensorBlocks, false},
    {"addTouchEventRow", &BlockCatalogue::addTouchEventRow, false},
    {"addAiBlocks", &BlockCatalogue::addAiBlocks, true},
    {"addAdvancedIoBlocks", &BlockCatalogue::addAdvancedIoBlocks, false},
    {"addMotionBlocks_so", &BlockCatalogue::addMotionBlocks_so, true},
    {"addAvBlocks_so", &BlockCatalogue::addAvBlocks_so, true},
    {"addSensorBlocks_so", &BlockCatalogue::addSensorBlocks_so, false},
    {"addEventBlocks", &BlockCatalogue::addEventBlocks, false},
    {"addRecognitionBlocks", &BlockCatalogue::addRecognitionBlocks, true},
    {"addAdvancedIoBlocks_so", &BlockCatalogue::addAdvancedIoBlocks_so, false},
    {"addMotionBlocks_slate", &BlockCatalogue::addMotionBlocks_slate, true},
    {"addSensorBlocks_slate", &BlockCatalogue::addSensorBlocks_slate, false},
    {"addServoBlocks_r3", &BlockCatalogue::addServoBlocks_r3, true},
    {"addAvBlocks_r3", &BlockCatalogue::addAvBlocks_r3, true},
    {"addMotionBlocks_r5", &BlockCatalogue::addMotionBlocks_r5, true},
    {"addAvBlocks_r5", &BlockCatalogue::addAvBlocks_r5, true},
    {"addSensorBlocks_r5", &BlockCatalogue::addSensorBlocks_r5, false},
    {"addMotionBlocks_vanta", &BlockCatalogue::addMotionBlocks_vanta, true},
    {"addAvBlocks_vanta", &BlockCatalogue::addAvBlocks_vanta, true},
    {"addSensorBlocks_vanta", &BlockCatalogue::addSensorBlocks_vanta, false},
    {"addPatrolBlocks_vanta", &BlockCatalogue::addPatrolBlocks_vanta, false},
    {"addMotionBlocks_vanta8", &BlockCatalogue::addMotionBlocks_vanta8, true},
    {"addAvBlocks_vanta8", &BlockCatalogue::addAvBlocks_vanta8, true},
    {"addSensorBlocks_vanta8", &BlockCatalogue::addSensorBlocks_vanta8, false},
    {"addMotionBlocks_zl7", &BlockCatalogue::addMotionBlocks_zl7, true},
    {"addAvBlocks_zl7", &BlockCatalogue::addAvBlocks_zl7, true},
    {"addSensorBlocks_zl7", &BlockCatalogue::addSensorBlocks_zl7, false},
    {"addMotionBlocks_zl3", &BlockCatalogue::addMotionBlocks_zl3, true},
    {"addAvBlocks_zl3", &BlockCatalogue::addAvBlocks_zl3, true},
    {"addSensorBlocks_zl3", &BlockCatalogue::addSensorBlocks_zl3, false},
    {"addMotionBlocks_k7", &BlockCatalogue::addMotionBlocks_k7, true},
    {"addAvBlocks_k7", &BlockCatalogue::addAvBlocks_k7, true},
    {"addSensorBlocks_k7", &BlockCatalogue::addSensorBlocks_k7, false},
    {"addDebugBlocks", &BlockCatalogue::addDebugBlocks, false},
    {"addPatrolBlocks_k7", &BlockCatalogue::addPatrolBlocks_k7, false},
    {"addMotionBlocks_r4", &BlockCatalogue::addMotionBlocks_r4, true},
    {"addLooksBlocks_r4", &BlockCatalogue::addLooksBlocks_r4, false},
    {"addSensorBlocks_r4", &BlockCatalogue::addSensorBlocks_r4, false},
    {"addPatrolBlocks_r4", &BlockCatalogue::addPatrolBlocks_r4, false},
    {"addMotionBlocks_r2", &BlockCatalogue::addMotionBlocks_r2, true},
    {"addAvBlocks_r2", &BlockCatalogue::addAvBlocks_r2, true},
    {"addSensorBlocks_r2", &BlockCatalogue::addSensorBlocks_r2, false},
    {"addEventBlocks_r2", &BlockCatalogue::addEventBlocks_r2, false},
    {"addPatrolBlocks_r2", &BlockCatalogue::addPatrolBlocks_r2, false},
    {"addServoBlocks_f7", &BlockCatalogue::addServoBlocks_f7, true},
    {"addAvBlocks_f7", &BlockCatalogue::addAvBlocks_f7, true},
    {"addSensorBlocks_f7", &BlockCatalogue::addSensorBlocks_f7, false},
    {"addControlBlocks", &BlockCatalogue::addControlBlocks, false},
    {"addLogicBlocks", &BlockCatalogue::addLogicBlocks, false},
    {"addMathBlocks", &BlockCatalogue::addMathBlocks, false},
    {"addPatrolBlocks", &BlockCatalogue::addPatrolBlocks, false},
    {"addSubTaskBlocks", &BlockCatalogue::addSubTaskBlocks, false},
    {"addVariableBlocks", &BlockCatalogue::addVariableBlocks, false},
    {"addMachineLearningBlocks", &BlockCatalogue::addMachineLearningBlocks, true},
    {"addAiPatrolBlocks", &BlockCatalogue::addAiPatrolBlocks, true},
    {"addMainRow", &BlockCatalogue::addMainRow, false},
};

// Runs one build step on a fresh table, so row indexes in the result count from 0 within that
// builder and not within the whole catalogue. An unknown name is not reported here: it gives an
// empty table, which the size or index checks of builderRows() and sampleRows() then catch.
CatalogueTable runBuilder(const QString &name)
{
    CatalogueTable table;
    // The catalogue object fills the local table it is given, so the table is declared first and
    // outlives it.
    BlockCatalogue builder(table);
    for (const BuilderInfo &info : kBuildOrder) {
        // The whole name is compared, not a prefix, since many names extend another one, as
        // addAvBlocks_so extends addAvBlocks.
        if (name == QLatin1String(info.name)) {
            (builder.*info.builder)();
            break;
        }
    }
    return table;
}

// The device rows, builder by builder in build order.
CatalogueTable deviceRows()
{
    // Each device step runs on its own table and the results are appended, so this list keeps
    // build order but leaves out the rows of the other steps. Its indexes are therefore not
    // indexes into BlockCatalogue::rows().
    CatalogueTable rows;
    for (const BuilderInfo &info : kBuildOrder)
        if (info.device)
            rows += runBuilder(QString::fromLatin1(info.name));
    return rows;
}
} // namespace

// Qt Test calls each private slot as a test, except that initTestCase() runs once beforehand and a
// slot ending in _data only supplies the rows for the test of the same name. The tests read the
// process-wide catalogue set up in initTestCase() and compare it with fresh runs of single
// builders.
class TestDeviceRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void builderRows_data();
    void builderRows();
    void sampleRows_data();
    void sampleRows();
    void familiesRepeatRows_data();
    void familiesRepeatRows();
    void digitronClearHasNoName();
    void labelsWithoutTextEntry_data();
    void labelsWithoutTextEntry();
    void keysOfTheTableAreTranslated();

    void buildOrder();
    void opcodesAreUnique();
    void paletteRows_data();
    void paletteRows();

private:
    // installTranslator() does not take ownership, so the translator is a member and lives as long
    // as the tests. QTEST_MAIN creates the application before the test object, so the translator
    // is destroyed, and thereby uninstalled, while the application still exists.
    BracketTranslator m_translator;
};

// The order matters: the translator goes in first, so that texts fetched by the two init() calls
// already pass through it. With the catalogue built earlier, its rows could lack the brackets that
// specOf() expects.
void TestDeviceRows::initTestCase()
{
    QCoreApplication::installTranslator(&m_translator);
    TRText::instance()->init();
    // A failed check in initTestCase() keeps the other tests from running, so a wrong starting
    // language shows up as one clear failure and not as hundreds of differing specs.
    QCOMPARE(Language::instance()->current(), int(Language::English));
    BlockCatalogue::init();
}

// --- Row builders -------------------------------------------------------------------------

void TestDeviceRows::builderRows_data()
{
    // The values of a newRow() are streamed in the order of these columns, and QFETCH finds them
    // again by name and exact type. Renaming a column or changing its type means changing the
    // matching QFETCH in builderRows() too.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("ids");              // opcode ids in row order, runs as "a-b"
    QTest::addColumn<QList<int>>("categories");    // one per row, or a single one for all
    // A blank is a shape of its own, so the spaces inside these strings count as rows. "rb  r rb
    // rb " has twelve characters for twelve rows, the last space included.
    QTest::addColumn<QString>("shapes");           // one letter per row, or a single one for all
    QTest::addColumn<QList<int>>("elements");      // row sizes

    // The ids are in row order, which is not always numeric: 116 stands before 114. Row 4 is id
    // 113 with size 7, that is four fixed fields and three defaults; row 11 is id 120, the one
    // without a name.
    QTest::newRow("AvBlocks") << "addAvBlocks" << "105-108,113,116,114,115,117-126" << QList<int>{12} << " " << QList<int>{6, 6, 6, 6, 7, 6, 6, 6, 5, 6, 7, 5, 6, 8, 6, 5, 5, 4};
    QTest::newRow("AvBlocks_f7") << "addAvBlocks_f7" << "2476,2477,2480,2478,2479,2481-2485" << QList<int>{13} << " " << QList<int>{6, 7, 6, 6, 6, 5, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_so") << "addAvBlocks_so" << "907,909,910,913,911,912,914-918" << QList<int>{13} << " " << QList<int>{6, 6, 7, 6, 6, 6, 5, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_k7") << "addAvBlocks_k7" << "186,185,187,188" << QList<int>{13} << " " << QList<int>{6, 5, 5, 5};
    QTest::newRow("AvBlocks_r5") << "addAvBlocks_r5" << "924-934" << QList<int>{13} << " " << QList<int>{6, 6, 6, 7, 6, 6, 6, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_r2") << "addAvBlocks_r2" << "2432-2440" << QList<int>{13} << " " << QList<int>{6, 6, 6, 5, 8, 6, 5, 5, 6};
    QTest::newRow("AvBlocks_vanta8") << "addAvBlocks_vanta8" << "946-956" << QList<int>{13} << " " << QList<int>{6, 6, 6, 7, 6, 6, 6, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_vanta") << "addAvBlocks_vanta" << "935-945" << QList<int>{13} << " " << QList<int>{6, 6, 6, 7, 6, 6, 6, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_zl7") << "addAvBlocks_zl7" << "957-967" << QList<int>{13} << " " << QList<int>{6, 6, 6, 7, 6, 6, 6, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_zl3") << "addAvBlocks_zl3" << "968-973" << QList<int>{13} << " " << QList<int>{6, 6, 5, 8, 6, 5};
    QTest::newRow("AvBlocks_r3") << "addAvBlocks_r3" << "1902,1903,1900,1901" << QList<int>{13} << " " << QList<int>{5, 4, 6, 5};
    QTest::newRow("AiBlocks") << "addAiBlocks" << "608-612" << QList<int>{16} << "rbbrb" << QList<int>{5, 6, 7, 4, 6};
    QTest::newRow("RecognitionBlocks") << "addRecognitionBlocks" << "1105,1106,2200-2209" << QList<int>{17} << "rb  r rb rb " << QList<int>{5, 7, 7, 5, 4, 5, 4, 6, 5, 4, 6, 4};
    // Forty-seven rows: id 2124 comes ahead of 2122 and 2123, and 2143 is left out. The shape
    // string must have the same length, so adding a row means inserting its letter at the same
    // position here as in the id list and the size list.
    QTest::newRow("MachineLearningBlocks") << "addMachineLearningBlocks" << "2100-2121,2124,2122,2123,2125-2142,2144-2147" << QList<int>{22} << "       r            r r     rrrrrrrrrrrrrrr    " << QList<int>{5, 4, 4, 4, 4, 5, 5, 4, 7, 5, 5, 8, 13, 8, 12, 11, 9, 11, 9, 9, 5, 5, 6, 6, 5, 4, 5, 5, 5, 5, 7, 6, 7, 8, 6, 6, 8, 6, 6, 5, 6, 6, 6, 7, 5, 4, 9};
    QTest::newRow("AiPatrolBlocks") << "addAiPatrolBlocks" << "2496-2513" << QList<int>{16} << "         rrr  rrr " << QList<int>{9, 7, 6, 7, 5, 7, 6, 7, 5, 6, 6, 5, 6, 9, 6, 6, 5, 6};
    QTest::newRow("MotionBlocks") << "addMotionBlocks" << "100-104,109-112" << QList<int>{0} << " " << QList<int>{6, 9, 9, 5, 5, 7, 6, 4, 6};
    QTest::newRow("MotionBlocks_k7") << "addMotionBlocks_k7" << "176-184" << QList<int>{0} << " " << QList<int>{6, 7, 7, 4, 6, 8, 5, 5, 4};
    QTest::newRow("ServoBlocks_f7") << "addServoBlocks_f7" << "2471,2472" << QList<int>{8} << " " << QList<int>{7, 6};
    // Where a builder mixes categories the list has one entry per row: id 140 at row 4 is in
    // category 8, while its neighbour 141 at row 5 is back in category 0.
    QTest::newRow("MotionBlocks_r5") << "addMotionBlocks_r5" << "136-143" << QList<int>{0, 0, 0, 0, 8, 0, 8, 8} << " " << QList<int>{8, 9, 9, 6, 6, 8, 9, 5};
    QTest::newRow("MotionBlocks_r4") << "addMotionBlocks_r4" << "2358-2367" << QList<int>{0} << " " << QList<int>{7, 7, 7, 6, 6, 7, 6, 7, 6, 6};
    QTest::newRow("MotionBlocks_r2") << "addMotionBlocks_r2" << "2418-2431,2441-2443" << QList<int>{0, 0, 0, 0, 0, 8, 8, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8} << " " << QList<int>{8, 9, 9, 9, 6, 6, 7, 7, 8, 9, 5, 7, 6, 4, 5, 4, 4};
    // Id 127 is the last row, after 128-131. The order written here is the builder's order and
    // must not be sorted.
    QTest::newRow("MotionBlocks_slate") << "addMotionBlocks_slate" << "128-131,127" << QList<int>{0} << " " << QList<int>{8, 9, 9, 6, 8};
    QTest::newRow("MotionBlocks_vanta8") << "addMotionBlocks_vanta8" << "156-167" << QList<int>{0, 0, 0, 0, 0, 0, 8, 8, 0, 0, 8, 8} << " " << QList<int>{8, 9, 9, 9, 9, 6, 6, 7, 7, 8, 9, 5};
    QTest::newRow("MotionBlocks_vanta") << "addMotionBlocks_vanta" << "144-155" << QList<int>{0, 0, 0, 0, 0, 0, 8, 8, 0, 0, 8, 8} << " " << QList<int>{8, 9, 9, 9, 9, 6, 6, 7, 7, 8, 9, 5};
    // Sixteen rows from three id ranges: four from 132, seven from 900 in mixed order, five from
    // 919. The categories follow that grouping, 0 for the first four, 8 for the middle seven and 0
    // again for the last five.
    QTest::newRow("MotionBlocks_so") << "addMotionBlocks_so" << "132-135,900,903,901,904,902,905,906,919-923" << QList<int>{0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0} << " " << QList<int>{8, 9, 9, 6, 6, 9, 7, 9, 7, 5, 5, 6, 6, 4, 6, 6};
    QTest::newRow("ServoBlocks_r3") << "addServoBlocks_r3" << "1800-1803" << QList<int>{8} << " " << QList<int>{7, 6, 4, 6};
    QTest::newRow("MotionBlocks_zl7") << "addMotionBlocks_zl7" << "168-172" << QList<int>{0, 0, 0, 0, 8} << " " << QList<int>{9, 9, 7, 8, 9};
    QTest::newRow("MotionBlocks_zl3") << "addMotionBlocks_zl3" << "173-175" << QList<int>{8} << " " << QList<int>{6, 7, 5};
}

// Each builder appends its rows in order: opcode named by its id, category, shape, size, and
// one default per slot (but for the two rows kept as they are stored).
void TestDeviceRows::builderRows()
{
    QFETCH(QString, builder);
    QFETCH(QString, ids);
    QFETCH(QList<int>, categories);
    QFETCH(QString, shapes);
    QFETCH(QList<int>, elements);

    // The ids are expanded once and used by position, so id i belongs to row i.
    const QList<int> idsInOrder = idList(ids);
    const CatalogueTable table = runBuilder(builder);
    // Both sizes are checked before the loop, since at() on a list shorter than the table would
    // abort the program where a failed check only ends this data row.
    QCOMPARE(table.size(), idsInOrder.size());
    QCOMPARE(elements.size(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        const QStringList &row = table.at(i);
        // Names the builder and row in failure messages, because a bare failure inside the loop
        // would not tell which row was wrong.
        const QByteArray where = builder.toLatin1() + " row " + QByteArray::number(i);
        // Fields 0 to 3 are spec, shape, category and opcode; defaults start at field 4. The check
        // has to come before the reads of those fields below.
        QVERIFY2(row.size() >= 4, where);
        QCOMPARE(row.at(3), OpcodeMap::nameOf(idsInOrder.at(i)));
        // An empty name equals an empty opcode, so the comparison above would pass for an id the
        // map has no name for. This line allows that for the digit-tube clear id alone.
        QVERIFY2(!row.at(3).isEmpty() || idsInOrder.at(i) == OpcodeMap::kDigitronClearId, where);
        // Categories are stored as text in the row, hence the conversion. A one-entry list stands
        // for the whole builder; otherwise the entry at the row's index is taken.
        QCOMPARE(row.at(2), QString::number(categories.size() == 1 ? categories.first() : categories.at(i)));
        QCOMPARE(row.at(1), QString(shapes.size() == 1 ? shapes.at(0) : shapes.at(i)));
        QCOMPARE(row.size(), elements.at(i));
        // Fields after the fourth are defaults, one for each slot of the spec. The spec of
        // action_motor_time has the slots %m.motor %n %m.motor %n %n, which makes five, and its
        // row has nine fields; the two bare percent signs in it are not counted.
        if (!kMismatchedDefaults.contains(row.at(3)))
            QVERIFY2(row.size() - 4 == slotCount(row.at(0)), where + " " + row.at(3).toLatin1());
    }
}

// Spells out whole rows, with the texts in backquotes and everything else as it must appear
// character for character. Defaults are compared as raw strings and never go through keyText(), so
// a default such as k_on stays a key in the expected row.
void TestDeviceRows::sampleRows_data()
{
    QTest::addColumn<QString>("builder");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QStringList>("defaults");

    // An empty default still takes a field: two slots and the defaults k_line1 and "" give a row
    // of six fields.
    QTest::newRow("AvBlocks 0 actionDisplay") << "addAvBlocks" << 0
        << QStringList{"`k_show_text`", " %m.lines %n"}
        << " " << "12" << "actionDisplay" << QStringList{"k_line1", ""};
    QTest::newRow("AvBlocks 1 actionLight") << "addAvBlocks" << 1
        << QStringList{"`k_light_port`", " %m.ports %m.switch"}
        << " " << "12" << "actionLight" << QStringList{"1", "k_on"};
    QTest::newRow("AvBlocks 4 action_led_emoticon_pro") << "addAvBlocks" << 4
        << QStringList{"`k_led_emoticon`", " %m.emoticon ", "`k_Leye_port`", " %m.ports-2-11 ", "`k_Reye_port`", " %m.ports-2-11"}
        << " " << "12" << "action_led_emoticon_pro" << QStringList{"k_emoticon_eye", "2", "3"};
    QTest::newRow("AvBlocks 7 action_led_custom_pro") << "addAvBlocks" << 7
        << QStringList{"`k_led_custom`", " %l.custom ", "`k_port`", " %m.ports-2-11"}
        << " " << "12" << "action_led_custom_pro" << QStringList{"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "2"};
    // The colon between the last two slots is plain spec text. It is a word without a percent
    // sign, so the row has three slots and three defaults.
    QTest::newRow("AvBlocks 10 action_digitron_score") << "addAvBlocks" << 10
        << QStringList{"`k_digitron_score`", " ", "`k_port`", " %m.ports-2-11 %n : %n"}
        << " " << "12" << "action_digitron_score" << QStringList{"2", "", ""};
    // The opcode is the empty string here, so the data row is labelled with the id, and the second
    // comparison in sampleRows() looks the block up under the empty name.
    QTest::newRow("AvBlocks 11 (id 120)") << "addAvBlocks" << 11
        << QStringList{"`k_digitron_clear`", " ", "`k_port`", " %m.ports-2-11"}
        << " " << "12" << "" << QStringList{"2"};
    QTest::newRow("AvBlocks 13 action_light_RGB_pro") << "addAvBlocks" << 13
        << QStringList{"`k_set_led_color`", " ", "`k_port`", " %m.ports-2-11 ", "`k_color`", " R %n G %n B %n"}
        << " " << "12" << "action_light_RGB_pro" << QStringList{"2", "255", "255", "255"};
    // A block without slots has no defaults, so its row ends with the opcode and has exactly four
    // fields.
    QTest::newRow("AvBlocks 17 action_play_record") << "addAvBlocks" << 17
        << QStringList{"`k_play_recorder`"}
        << " " << "12" << "action_play_record" << QStringList{};
    QTest::newRow("AvBlocks_f7 1 action_led_emoticon_f7") << "addAvBlocks_f7" << 1
        << QStringList{"`k_led_emoticon`", " %l.emoticon ", "`k_Leye_port`", " %m.ports-4 ", "`k_Reye_port`", " %m.ports-4"}
        << " " << "13" << "action_led_emoticon_f7" << QStringList{"k_emoticon_eye", "1", "2"};
    QTest::newRow("AvBlocks_f7 9 action_light_shutoff_f7") << "addAvBlocks_f7" << 9
        << QStringList{"`k_shutoff_led_color`", " ", "`k_port`", " %m.ports-4"}
        << " " << "13" << "action_light_shutoff_f7" << QStringList{"1"};
    QTest::newRow("AvBlocks_so 1 action_electromagnet_so") << "addAvBlocks_so" << 1
        << QStringList{"`k_electromagnet_port`", " %m.ports-5 %m.magnet"}
        << " " << "13" << "action_electromagnet_so" << QStringList{"1", "k_absorption"};
    QTest::newRow("AvBlocks_so 8 action_light_RGB_std") << "addAvBlocks_so" << 8
        << QStringList{"`k_set_led_color`", " ", "`k_port`", " %m.ports-4 ", "`k_color`", " R %n G %n B %n"}
        << " " << "13" << "action_light_RGB_std" << QStringList{"1", "255", "255", "255"};
    QTest::newRow("AvBlocks_k7 1 action_main_light_k7") << "addAvBlocks_k7" << 1
        << QStringList{"`k_set_master_lights`", " ", "`k_color`", " %c.k7color"}
        << " " << "13" << "action_main_light_k7" << QStringList{"#FFFFFF"};
    QTest::newRow("AvBlocks_k7 3 action_speak_number_k7") << "addAvBlocks_k7" << 3
        << QStringList{"`k_speech_numbel`", " %n"}
        << " " << "13" << "action_speak_number_k7" << QStringList{"1"};
    QTest::newRow("AvBlocks_r5 0 action_buzzer_r5") << "addAvBlocks_r5" << 0
        << QStringList{"`k_buzzer`", " %m.buzzer %m.k_music"}
        << " " << "13" << "action_buzzer_r5" << QStringList{"k_music", "k_castle_sky"};
    QTest::newRow("AvBlocks_r5 1 action_buzzer_note_r5") << "addAvBlocks_r5" << 1
        << QStringList{"`k_buzzer_note`", " ", "`k_pitch`", " %m.pitch ", "`k_music_duration`", " %m.music_duration"}
        << " " << "13" << "action_buzzer_note_r5" << QStringList{"C5", "1/2"};
    QTest::newRow("AvBlocks_r2 1 action_led_symbol_r2") << "addAvBlocks_r2" << 1
        << QStringList{"`k_led_symbol`", " %l.symbol ", "`k_port`", " %m.motor"}
        << " " << "13" << "action_led_symbol_r2" << QStringList{"1", "A"};
    QTest::newRow("AvBlocks_r2 7 action_dispaly_text_r2") << "addAvBlocks_r2" << 7
        << QStringList{"`k_show_text`", " %n"}
        << " " << "13" << "action_dispaly_text_r2" << QStringList{""};
    QTest::newRow("AvBlocks_r2 8 action_display_line_r2") << "addAvBlocks_r2" << 8
        << QStringList{"`k_show_text`", " %m.lines-3 %n"}
        << " " << "13" << "action_display_line_r2" << QStringList{"k_line1", ""};
    QTest::newRow("AvBlocks_vanta8 3 action_led_emoticon_vanta8") << "addAvBlocks_vanta8" << 3
        << QStringList{"`k_led_emoticon`", " %m.emoticon ", "`k_Leye_port`", " %m.motor-2 ", "`k_Reye_port`", " %m.motor-2"}
        << " " << "13" << "action_led_emoticon_vanta8" << QStringList{"k_emoticon_eye", "A", "B"};
    QTest::newRow("AvBlocks_vanta 0 action_buzzer_vanta") << "addAvBlocks_vanta" << 0
        << QStringList{"`k_buzzer`", " %m.buzzer %m.k_music"}
        << " " << "13" << "action_buzzer_vanta" << QStringList{"k_music", "k_castle_sky"};
    QTest::newRow("AvBlocks_zl7 10 action_light_shutoff_zl7") << "addAvBlocks_zl7" << 10
        << QStringList{"`k_shutoff_led_color`", " ", "`k_port`", " %m.motor-CD"}
        << " " << "13" << "action_light_shutoff_zl7" << QStringList{"C"};
    QTest::newRow("AvBlocks_zl3 0 action_led_symbol_zl3") << "addAvBlocks_zl3" << 0
        << QStringList{"`k_led_symbol`", " %l.symbol ", "`k_port`", " %m.null"}
        << " " << "13" << "action_led_symbol_zl3" << QStringList{"1", "C/D"};
    QTest::newRow("AvBlocks_zl3 3 action_light_RGB_zl3") << "addAvBlocks_zl3" << 3
        << QStringList{"`k_set_led_color`", " ", "`k_port`", " %m.null ", "`k_color`", " R %n G %n B %n"}
        << " " << "13" << "action_light_RGB_zl3" << QStringList{"C/D", "255", "255", "255"};
    // Two literal chunks meet here, so the spec really has two spaces before the slot. Merging
    // them into one chunk with a single space would make the comparison fail.
    QTest::newRow("AvBlocks_r3 0 av_display_screen") << "addAvBlocks_r3" << 0
        << QStringList{"`k_display_screen`", " ", " %n"}
        << " " << "13" << "av_display_screen" << QStringList{""};
    QTest::newRow("AvBlocks_r3 1 av_clear_screen") << "addAvBlocks_r3" << 1
        << QStringList{"`k_screen_clear`"}
        << " " << "13" << "av_clear_screen" << QStringList{};
    QTest::newRow("AvBlocks_r3 2 av_digitron_r3") << "addAvBlocks_r3" << 2
        << QStringList{"`k_digitron`", " ", "`k_port`", " %m.ports-4", " %n"}
        << " " << "13" << "av_digitron_r3" << QStringList{"1", ""};
    QTest::newRow("AiBlocks 0 advance_image_reco") << "addAiBlocks" << 0
        << QStringList{"`k_image_reco`", " ", "`k_port`", " %m.ports-2-11"}
        << "r" << "16" << "advance_image_reco" << QStringList{"2"};
    QTest::newRow("AiBlocks 2 advance_image_reco_item") << "addAiBlocks" << 2
        << QStringList{"`k_recognition`", " %n ", "`k_is_image`", " %m.images_type %m.k_images_number"}
        << "b" << "16" << "advance_image_reco_item" << QStringList{"", "k_images_number", "0"};
    QTest::newRow("AiBlocks 3 advance_voice_reco") << "addAiBlocks" << 3
        << QStringList{"`k_voice_reco`"}
        << "r" << "16" << "advance_voice_reco" << QStringList{};
    QTest::newRow("RecognitionBlocks 1 advance_image_reco_item_std") << "addRecognitionBlocks" << 1
        << QStringList{"`k_recognition`", " %n ", "`k_is_image`", " %m.images_type %m.k_images_number"}
        << "b" << "17" << "advance_image_reco_item_std" << QStringList{"", "k_images_number", "0"};
    // These labels are written in backquotes like keys but have no entry in the text-key table, so
    // keyText() returns them as they are and the expected spec has no brackets. Giving one of them
    // an entry would change the expected text along with it.
    QTest::newRow("RecognitionBlocks 2 pi_face_reg_strat") << "addRecognitionBlocks" << 2
        << QStringList{"`人脸注册`", " ", "`ID`", " %n ", "`名称`", " %s ", "`延时`", " %n ", "`秒`"}
        << " " << "17" << "pi_face_reg_strat" << QStringList{"1", "user1", "3"};
    QTest::newRow("RecognitionBlocks 5 pi_gesture_reco_strat") << "addRecognitionBlocks" << 5
        << QStringList{"`手势识别开始`", " ", "`延时`", " %n ", "`秒`"}
        << " " << "17" << "pi_gesture_reco_strat" << QStringList{"3"};
    QTest::newRow("RecognitionBlocks 11 pi_close_window") << "addRecognitionBlocks" << 11
        << QStringList{"`关闭窗口`"}
        << " " << "17" << "pi_close_window" << QStringList{};
    QTest::newRow("MachineLearningBlocks 0 ml_gesture_acquisition") << "addMachineLearningBlocks" << 0
        << QStringList{"`采集手势`", " %m.gesture"}
        << " " << "22" << "ml_gesture_acquisition" << QStringList{"k_gesture_scissors"};
    QTest::newRow("MachineLearningBlocks 12 ml_draw_clipline") << "addMachineLearningBlocks" << 12
        << QStringList{"`分割矩形`", " ", "`图像`", " %n ", "`左上X`", " %n ", "`左上Y`", " %n ", "`宽度`", " %n ", "`高度`", " %n ", "`点1X`", " %n ", "`点1Y`", " %n ", "`点2X`", " %n ", "`点2Y`", " %n"}
        << " " << "22" << "ml_draw_clipline" << QStringList{"", "", "", "", "", "", "", "", ""};
    // Two slots but a single default: the row has five fields where the slot rule would ask for
    // six. builderRows() skips its slot check for this opcode, so this sample is what pins the row
    // down.
    QTest::newRow("MachineLearningBlocks 21 ml_save_image") << "addMachineLearningBlocks" << 21
        << QStringList{"`保存图像`", " %n ", "`文件路径`", " %s"}
        << " " << "22" << "ml_save_image" << QStringList{""};
    QTest::newRow("MachineLearningBlocks 22 ml_read_image_from_video") << "addMachineLearningBlocks" << 22
        << QStringList{"`从视频文件读取图像`", " ", "`文件路径`", " %s ", "`秒数`", " %n"}
        << "r" << "22" << "ml_read_image_from_video" << QStringList{"", ""};
    // The opposite case: no slot in the spec, yet one empty default, so the row has five fields
    // and not four. It is the other opcode exempted through kMismatchedDefaults.
    QTest::newRow("MachineLearningBlocks 26 ml_recognize_qrcode") << "addMachineLearningBlocks" << 26
        << QStringList{"`识别二维码`"}
        << " " << "22" << "ml_recognize_qrcode" << QStringList{""};
    // The channel letter follows its label with no space, because it sits at the start of the
    // literal chunk after the key. The first pair therefore reads 图像R and then the slot.
    QTest::newRow("MachineLearningBlocks 32 ml_img_merge") << "addMachineLearningBlocks" << 32
        << QStringList{"`合并通道`", " ", "`图像`", "R %n ", "`图像`", "G %n ", "`图像`", "B %n"}
        << "r" << "22" << "ml_img_merge" << QStringList{"", "", ""};
    QTest::newRow("MachineLearningBlocks 36 ml_img_add_weighted") << "addMachineLearningBlocks" << 36
        << QStringList{"`图像混合`", " ", "`图像`", "1 %n ", "`权重`", "1 %n ", "`图像`", "2 %n ", "`权重`", "2 %n"}
        << "r" << "22" << "ml_img_add_weighted" << QStringList{"", "0.5", "", "0.5"};
    QTest::newRow("MachineLearningBlocks 46 ml_output_matrix") << "addMachineLearningBlocks" << 46
        << QStringList{"`显示训练过程`", " ", "`训练数量`", " %n ", "`显示步长`", " %n ", "`动态显示`", " %m.yes_no ", "`颜色`", " %m.matrix_color ", "`线宽`", " %n"}
        << " " << "22" << "ml_output_matrix" << QStringList{"3000", "30", "k_yes", "k_color_blue", "5"};
    QTest::newRow("AiPatrolBlocks 0 ai_patrol_init_lane") << "addAiPatrolBlocks" << 0
        << QStringList{"`k_ai_patrol_init`", " ", "`k_port`", " %m.ports-2-11 ", "`k_mode`", " %m.patrol_mode ", "`k_threshold`", " %n ", "`k_road_width`", " %n ", "`k_baseline`", " %m.baseline"}
        << " " << "16" << "ai_patrol_init_lane" << QStringList{"2", "k_patrol_1ane", "190", "280", "1"};
    // The leading "@patrol_lane " is a literal part of the spec. It has no percent sign, so it
    // adds no slot: three slots remain for the three defaults.
    QTest::newRow("AiPatrolBlocks 1 ai_patrol_road1") << "addAiPatrolBlocks" << 1
        << QStringList{"@patrol_lane ", "`k_ai_patrol_lane_to_crosswalk`", " ", "`k_crosswalk`", " %m.crosswalk ", "`k_patrol_speed`", " %n ", "`k_cross_crosswalk_time`", " %n"}
        << " " << "16" << "ai_patrol_road1" << QStringList{"k_crosswalk_2", "45", "0.05"};
    QTest::newRow("AiPatrolBlocks 5 ai_patrol_road2") << "addAiPatrolBlocks" << 5
        << QStringList{"@patrol_line ", "`k_ai_patrol_line_to_intersection`", " %m.intersections ", "`k_patrol_speed`", " %n ", "`k_cross_intersection_time`", " %n"}
        << " " << "16" << "ai_patrol_road2" << QStringList{"k_left", "45", "0.05"};
    QTest::newRow("AiPatrolBlocks 8 ai_patrol_XX") << "addAiPatrolBlocks" << 8
        << QStringList{"@patrol_line ", "`k_ai_patrol_line`", " ", "`k_patrol_speed`", " %n"}
        << " " << "16" << "ai_patrol_XX" << QStringList{"45"};
    // Repeats row 0 of the same builder with another port menu; the default port stays "2". The
    // "ai patrol r4" row of familiesRepeatRows_data() checks the same relation for rows 13 to 17.
    QTest::newRow("AiPatrolBlocks 13 ai_patrol_init_lane_r4") << "addAiPatrolBlocks" << 13
        << QStringList{"`k_ai_patrol_init`", " ", "`k_port`", " %m.ports-4 ", "`k_mode`", " %m.patrol_mode ", "`k_threshold`", " %n ", "`k_road_width`", " %n ", "`k_baseline`", " %m.baseline"}
        << " " << "16" << "ai_patrol_init_lane_r4" << QStringList{"2", "k_patrol_1ane", "190", "280", "1"};
    QTest::newRow("AiPatrolBlocks 17 ai_light_r4") << "addAiPatrolBlocks" << 17
        << QStringList{"`k_ai_vision`", " ", "`k_ai_light`", " ", "`k_port`", " %m.ports-4 ", "`k_status`", " %m.ai_status"}
        << " " << "16" << "ai_light_r4" << QStringList{"2", "k_on"};
    QTest::newRow("MotionBlocks 0 actionMotor") << "addMotionBlocks" << 0
        << QStringList{"`k_action_motor`", " %m.motor ", "`k_speed`", " %n"}
        << " " << "0" << "actionMotor" << QStringList{"A", "40"};
    QTest::newRow("MotionBlocks 1 action_motor_time") << "addMotionBlocks" << 1
        << QStringList{"`k_action_motor`", " %m.motor ", "`k_speed`", " %n % ", "`k_motor`", " %m.motor ", "`k_speed`", " %n % ", "`k_run`", " %n ", "`k_second`"}
        << " " << "0" << "action_motor_time" << QStringList{"A", "40", "B", "40", "1"};
    QTest::newRow("MotionBlocks 7 action_read_steering_id") << "addMotionBlocks" << 7
        << QStringList{"`k_action_read_steering_id`"}
        << " " << "0" << "action_read_steering_id" << QStringList{};
    QTest::newRow("MotionBlocks 8 action_change_steering_id_pro") << "addMotionBlocks" << 8
        << QStringList{"`k_change_steering_id`", " %m.steering-id ", "`k_to`", " %m.steering-id"}
        << " " << "0" << "action_change_steering_id_pro" << QStringList{"1", "2"};
    QTest::newRow("MotionBlocks_k7 0 action_move_k7") << "addMotionBlocks_k7" << 0
        << QStringList{"`k_move`", " %m.move_direction ", "`k_speed`", " %n %"}
        << " " << "0" << "action_move_k7" << QStringList{"k_direction_up", "30"};
    // The spec ends in a space, and there is no percent sign after either speed, unlike
    // action_motor_two_zl7. Both details are part of the stored text and are compared exactly.
    QTest::newRow("MotionBlocks_k7 5 action_motor_two_k7") << "addMotionBlocks_k7" << 5
        << QStringList{"`k_action_motor_two`", " %m.null ", "`k_speed`", " %n ", "`k_motor`", " %m.null ", "`k_speed`", " %n "}
        << " " << "0" << "action_motor_two_k7" << QStringList{"A", "40", "B", "40"};
    QTest::newRow("MotionBlocks_k7 7 action_ext_motor_k7") << "addMotionBlocks_k7" << 7
        << QStringList{"`k_set_external_motor`", " ", "`k_speed`", " %n %"}
        << " " << "0" << "action_ext_motor_k7" << QStringList{"40"};
    QTest::newRow("ServoBlocks_f7 0 action_steering_f7") << "addServoBlocks_f7" << 0
        << QStringList{"`k_action_steeringengine`", " %m.steering-id ", "`k_speedvalue`", " %n ", "`k_anglevalue`", " %n"}
        << " " << "8" << "action_steering_f7" << QStringList{"1", "40", "0"};
    QTest::newRow("MotionBlocks_r5 0 action_move_slate_r5") << "addMotionBlocks_r5" << 0
        << QStringList{"`k_move`", " ", "`k_left_motor`", " %m.null ", "`k_right_motor`", " %m.null %m.move_direction ", "`k_speed`", " %n %"}
        << " " << "0" << "action_move_slate_r5" << QStringList{"A", "B", "k_direction_up", "30"};
    QTest::newRow("MotionBlocks_r5 4 action_motor_r5") << "addMotionBlocks_r5" << 4
        << QStringList{"`k_action_motor`", " %m.motor-2 ", "`k_speed`", " %n %"}
        << " " << "8" << "action_motor_r5" << QStringList{"A", "40"};
    QTest::newRow("MotionBlocks_r5 5 action_motor_two_r5") << "addMotionBlocks_r5" << 5
        << QStringList{"`k_action_motor_two`", " %m.motor-2 ", "`k_speed`", " %n ", "`k_motor`", " %m.motor-2 ", "`k_speed`", " %n "}
        << " " << "0" << "action_motor_two_r5" << QStringList{"A", "40", "B", "40"};
    // The word ID is inside a literal chunk here, so it is expected without a table lookup. In the
    // face registration row it is written as a key, which comes out the same because that key has
    // no entry.
    QTest::newRow("MotionBlocks_r4 0 motion_set_encoder_motor_r4") << "addMotionBlocks_r4" << 0
        << QStringList{"`k_set_encoder_motor`", " ID %m.ports-2 ", "`k_port`", " %m.Mports-4 ", "`k_speed`", " %n"}
        << " " << "0" << "motion_set_encoder_motor_r4" << QStringList{"1", "M1", "30"};
    QTest::newRow("MotionBlocks_r4 2 motion_smart_servo_angle_r4") << "addMotionBlocks_r4" << 2
        << QStringList{"`k_smart_servo`", " ID %n ", "`k_speedd`", " %n ", "`k_angle`", " %n"}
        << " " << "0" << "motion_smart_servo_angle_r4" << QStringList{"1", "40", "0"};
    QTest::newRow("MotionBlocks_r4 7 motion_step_motor_r4") << "addMotionBlocks_r4" << 7
        << QStringList{"`k_step_motor`", " ", "`k_port`", " %m.ports-4 ", "`k_speed`", " %n ", "`k_roll`", " %n ", "`k_step`"}
        << " " << "0" << "motion_step_motor_r4" << QStringList{"1", "30", "1000"};
    QTest::newRow("MotionBlocks_r2 3 action_move_double_cycles_r2") << "addMotionBlocks_r2" << 3
        << QStringList{"`k_move`", " ", "`k_left_motor`", " %m.null ", "`k_roll`", " %n ", "`k_cycles`", " ", "`k_right_motor`", " %m.null ", "`k_roll`", " %n ", "`k_cycles`", " ", "`k_speed`", " %n %"}
        << " " << "0" << "action_move_double_cycles_r2" << QStringList{"A", "1", "B", "1", "30"};
    QTest::newRow("MotionBlocks_r2 6 action_motor_direction_r2") << "addMotionBlocks_r2" << 6
        << QStringList{"`k_action_motor`", " %m.motor ", "`k_speed`", " %n % ", "`k_direction`", " %m.rotation_direction"}
        << " " << "8" << "action_motor_direction_r2" << QStringList{"A", "40", "k_CW"};
    QTest::newRow("MotionBlocks_r2 14 action_play_page") << "addMotionBlocks_r2" << 14
        << QStringList{"`k_play_page`", " %n"}
        << " " << "8" << "action_play_page" << QStringList{"1"};
    QTest::newRow("MotionBlocks_r2 16 action_stop_page") << "addMotionBlocks_r2" << 16
        << QStringList{"`k_stop_page`"}
        << " " << "8" << "action_stop_page" << QStringList{};
    QTest::newRow("MotionBlocks_slate 3 action_stop") << "addMotionBlocks_slate" << 3
        << QStringList{"`k_stop_move`", " ", "`k_left_motor`", " %m.null ", "`k_right_motor`", " %m.null"}
        << " " << "0" << "action_stop" << QStringList{"A", "B"};
    QTest::newRow("MotionBlocks_slate 4 action_motor_two") << "addMotionBlocks_slate" << 4
        << QStringList{"`k_action_motor_two`", " %m.motor ", "`k_speed`", " %n ", "`k_motor`", " %m.motor ", "`k_speed`", " %n "}
        << " " << "0" << "action_motor_two" << QStringList{"A", "40", "B", "40"};
    QTest::newRow("MotionBlocks_vanta8 4 action_move_double_cycles_vanta8") << "addMotionBlocks_vanta8" << 4
        << QStringList{"`k_move`", " ", "`k_left_motor`", " %m.null ", "`k_roll`", " %n ", "`k_cycles`", " ", "`k_right_motor`", " %m.null ", "`k_roll`", " %n ", "`k_cycles`", " ", "`k_speed`", " %n %"}
        << " " << "0" << "action_move_double_cycles_vanta8" << QStringList{"A", "1", "B", "1", "30"};
    QTest::newRow("MotionBlocks_vanta8 11 action_stopmoto_vanta8") << "addMotionBlocks_vanta8" << 11
        << QStringList{"`k_stop_motor`", " %m.motor-2-all"}
        << " " << "8" << "action_stopmoto_vanta8" << QStringList{"k_all"};
    QTest::newRow("MotionBlocks_vanta 6 action_motor_vanta") << "addMotionBlocks_vanta" << 6
        << QStringList{"`k_action_motor`", " %m.motor ", "`k_speed`", " %n %"}
        << " " << "8" << "action_motor_vanta" << QStringList{"A", "40"};
    QTest::newRow("MotionBlocks_vanta 11 action_stopmoto_vanta") << "addMotionBlocks_vanta" << 11
        << QStringList{"`k_stop_motor`", " %m.motor-4-all"}
        << " " << "8" << "action_stopmoto_vanta" << QStringList{"k_all"};
    // The spec equals that of action_move_slate_r5, but the default speed is 40 here and 30 there.
    QTest::newRow("MotionBlocks_so 0 action_move") << "addMotionBlocks_so" << 0
        << QStringList{"`k_move`", " ", "`k_left_motor`", " %m.null ", "`k_right_motor`", " %m.null %m.move_direction ", "`k_speed`", " %n %"}
        << " " << "0" << "action_move" << QStringList{"A", "B", "k_direction_up", "40"};
    QTest::newRow("MotionBlocks_so 11 action_omni_direction_move_std") << "addMotionBlocks_so" << 11
        << QStringList{"`k_omni_move`", " ", "`k_speed`", " %n %", " ", "`k_omni_direction`", " %n ", "`k_omni_degree_move`"}
        << " " << "0" << "action_omni_direction_move_std" << QStringList{"40", "0"};
    QTest::newRow("MotionBlocks_so 13 action_omni_direction_stop_std") << "addMotionBlocks_so" << 13
        << QStringList{"`k_omni_stop`"}
        << " " << "0" << "action_omni_direction_stop_std" << QStringList{};
    QTest::newRow("MotionBlocks_so 15 action_mecanum_wheel_rotate") << "addMotionBlocks_so" << 15
        << QStringList{"`k_mecanum_turn`", " %m.omni_direction ", "`k_speed`", " %n %"}
        << " " << "0" << "action_mecanum_wheel_rotate" << QStringList{"k_direction_left", "40"};
    QTest::newRow("ServoBlocks_r3 2 action_restore_torque_r3") << "addServoBlocks_r3" << 2
        << QStringList{"`k_action_restore_torque`"}
        << " " << "8" << "action_restore_torque_r3" << QStringList{};
    QTest::newRow("ServoBlocks_r3 3 action_change_steering_id_r3") << "addServoBlocks_r3" << 3
        << QStringList{"`k_change_steering_id`", " %m.steering-id ", "`k_to`", " %m.steering-id"}
        << " " << "8" << "action_change_steering_id_r3" << QStringList{"1", "2"};
    QTest::newRow("MotionBlocks_zl7 3 action_motor_two_zl7") << "addMotionBlocks_zl7" << 3
        << QStringList{"`k_action_motor_two`", " %m.null ", "`k_speed`", " %n % ", "`k_motor`", " %m.null ", "`k_speed`", " %n %"}
        << " " << "0" << "action_motor_two_zl7" << QStringList{"A", "40", "B", "40"};
    QTest::newRow("MotionBlocks_zl7 4 action_d_motor_time_zl7") << "addMotionBlocks_zl7" << 4
        << QStringList{"`k_action_motor`", " %m.null ", "`k_speed`", " %n % ", "`k_motor`", " %m.null ", "`k_speed`", " %n % ", "`k_run`", " %n ", "`k_second`"}
        << " " << "8" << "action_d_motor_time_zl7" << QStringList{"A", "40", "B", "40", "1"};
    QTest::newRow("MotionBlocks_zl3 2 action_stopmoto_zl3") << "addMotionBlocks_zl3" << 2
        << QStringList{"`k_stop_motor`", " %m.motor-3-all"}
        << " " << "8" << "action_stopmoto_zl3" << QStringList{"k_all"};
}

// The whole row at its place in its builder, and the same row from the process catalogue.
void TestDeviceRows::sampleRows()
{
    QFETCH(QString, builder);
    QFETCH(int, index);
    QFETCH(QStringList, chunks);
    QFETCH(QString, shape);
    QFETCH(QString, category);
    QFETCH(QString, opcode);
    QFETCH(QStringList, defaults);

    const CatalogueTable table = runBuilder(builder);
    // The bound is checked first, so a shortened or misnamed builder gives a test failure and not
    // an abort in at().
    QVERIFY(index < table.size());
    // A catalogue row is a flat string list: spec, shape, category, opcode, then the defaults.
    // Comparing the whole list also catches a missing or surplus default.
    const QStringList expected = QStringList{specOf(chunks), shape, category, opcode} + defaults;
    QCOMPARE(table.at(index), expected);
    // The same row must be found by its opcode in the process-wide table, which shows that the
    // full build left it as the single builder made it.
    QCOMPARE(BlockCatalogue::findRow(opcode), expected);
}

// "a=>b" pairs: whole spec tokens or whole defaults to replace.
using Renames = QList<QPair<QString, QString>>;

// Splits each pair at its first arrow: for "A=>C/D" the arrow is at 1, so left(1) gives A and
// mid(3) gives C/D. The arrow is not checked for, so every pair in the test data must have one.
Renames renames(const QStringList &pairs)
{
    Renames out;
    for (const QString &pair : pairs) {
        const int arrow = pair.indexOf(QLatin1String("=>"));
        out << qMakePair(pair.left(arrow), pair.mid(arrow + 2));
    }
    return out;
}

// Replaces a value only when it equals a left side as a whole. The pair for %m.motor therefore
// leaves %m.motor-4-all alone, and that token needs its own pair. The first match wins and its
// result is not looked up again, so replacements cannot chain.
QString renamed(const QString &value, const Renames &names)
{
    for (const auto &name : names)
        if (value == name.first)
            return name.second;
    return value;
}

// Each data row names two builders, the rows to compare in each and the differences allowed
// between them. Rows are paired by position in the two index lists, so both lists must expand to
// the same length. An empty list of renames means spec and defaults must be identical.
void TestDeviceRows::familiesRepeatRows_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("fromRows");  // row indexes, runs as "a-b"
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("toRows");
    QTest::addColumn<QStringList>("tokens");    // spec tokens that differ
    QTest::addColumn<QStringList>("defaults");  // defaults that differ

    QTest::newRow("av vanta8") << "addAvBlocks_vanta" << "0-10" << "addAvBlocks_vanta8" << "0-10"
                               << QStringList{"%m.motor=>%m.motor-2"} << QStringList{};
    // Both the port menu and the ports chosen by default differ, so both lists are needed: a slot
    // that starts as A with %m.motor starts as C with %m.motor-CD.
    QTest::newRow("av zl7") << "addAvBlocks_vanta" << "0-10" << "addAvBlocks_zl7" << "0-10"
                            << QStringList{"%m.motor=>%m.motor-CD"} << QStringList{"A=>C", "B=>D"};
    QTest::newRow("av r5") << "addAvBlocks_vanta" << "0-10" << "addAvBlocks_r5" << "0-10"
                           << QStringList{"%m.motor=>%m.ports-2"} << QStringList{"A=>1", "B=>2"};
    // The target has just the last six rows of its model, so source rows 5 to 10 pair with target
    // rows 0 to 5.
    QTest::newRow("av zl3") << "addAvBlocks_vanta" << "5-10" << "addAvBlocks_zl3" << "0-5"
                            << QStringList{"%m.motor=>%m.null"} << QStringList{"A=>C/D"};
    // Row 1 is followed by rows 5 to 10, seven rows in all, to match target rows 0 to 6. Rows 7
    // and 8 of addAvBlocks_r2 have no counterpart and are checked as samples.
    QTest::newRow("av r2") << "addAvBlocks_vanta" << "1,5-10" << "addAvBlocks_r2" << "0-6"
                           << QStringList{} << QStringList{};
    // Source row 1, the electromagnet block, is passed over, so target row 1 pairs with source row
    // 2 and each later row is shifted by one in the same way.
    QTest::newRow("av f7") << "addAvBlocks_so" << "0,2-10" << "addAvBlocks_f7" << "0-9"
                           << QStringList{} << QStringList{};
    QTest::newRow("motion vanta8") << "addMotionBlocks_vanta" << "0-11" << "addMotionBlocks_vanta8" << "0-11"
                                   << QStringList{"%m.motor=>%m.motor-2", "%m.motor-4-all=>%m.motor-2-all"} << QStringList{};
    // Source row 2 has no partner here: rows 0, 1 and 3 to 5 pair with the first five rows of
    // addMotionBlocks_r2.
    QTest::newRow("motion r2") << "addMotionBlocks_vanta" << "0,1,3-5" << "addMotionBlocks_r2" << "0-4"
                               << QStringList{} << QStringList{};
    QTest::newRow("motion zl7") << "addMotionBlocks_vanta" << "3,4,8" << "addMotionBlocks_zl7" << "0-2"
                                << QStringList{} << QStringList{};
    QTest::newRow("motion tablet") << "addMotionBlocks_r5" << "0-3" << "addMotionBlocks_slate" << "0-3"
                                   << QStringList{} << QStringList{};
    // The source rows are in category 0 and the target rows in category 8. The pair still holds
    // because the comparison leaves the category out.
    QTest::newRow("servo f7") << "addMotionBlocks" << "5,6" << "addServoBlocks_f7" << "0,1"
                              << QStringList{} << QStringList{};
    // Target row 2, action_restore_torque_r3, has no model in the base builder and is skipped;
    // source row 8 pairs with target row 3.
    QTest::newRow("servo r3") << "addMotionBlocks" << "5,6,8" << "addServoBlocks_r3" << "0,1,3"
                              << QStringList{} << QStringList{};
    QTest::newRow("servo r2") << "addMotionBlocks" << "5,6" << "addMotionBlocks_r2" << "11,12"
                              << QStringList{"%m.steering-id=>%m.steering-id-8"} << QStringList{};
    // Both sides come from the same builder. Source row 0 pairs with row 13, and rows 9 to 12 pair
    // with rows 14 to 17, differing in the port menu alone.
    QTest::newRow("ai patrol r4") << "addAiPatrolBlocks" << "0,9-12" << "addAiPatrolBlocks" << "13-17"
                                  << QStringList{"%m.ports-2-11=>%m.ports-4"} << QStringList{};
    QTest::newRow("image item std") << "addAiBlocks" << "2" << "addRecognitionBlocks" << "1"
                                    << QStringList{} << QStringList{};
}

// Families that repeat another family's blocks: the same spec, shape and defaults row by row,
// apart from the listed port menus and ports; their opcodes differ.
void TestDeviceRows::familiesRepeatRows()
{
    QFETCH(QString, from);
    QFETCH(QString, fromRows);
    QFETCH(QString, to);
    QFETCH(QString, toRows);
    QFETCH(QStringList, tokens);
    QFETCH(QStringList, defaults);

    const Renames tokenNames = renames(tokens);
    const Renames defaultNames = renames(defaults);
    const CatalogueTable source = runBuilder(from);
    const CatalogueTable target = runBuilder(to);
    const QList<int> sourceRows = idList(fromRows);
    const QList<int> targetRows = idList(toRows);
    QCOMPARE(sourceRows.size(), targetRows.size());
    for (int i = 0; i < sourceRows.size(); ++i) {
        const QStringList &a = source.at(sourceRows.at(i));
        const QStringList &b = target.at(targetRows.at(i));
        // Empty parts are kept, so joining the tokens with a space restores double and trailing
        // spaces exactly. Dropping them would make the expected spec differ from the stored one.
        QStringList specTokens = a.at(0).split(QLatin1Char(' '));
        for (QString &token : specTokens)
            token = renamed(token, tokenNames);
        QStringList expected{specTokens.join(QLatin1Char(' ')), a.at(1)};
        // Starts at field 4 to take the defaults alone; fields 2 and 3, category and opcode, are
        // left out of the expected list.
        for (int d = 4; d < a.size(); ++d)
            expected << renamed(a.at(d), defaultNames);
        // The target row is cut the same way, fields 0 and 1 plus everything from 4 on, so a
        // difference in category is not reported here. builderRows() covers the categories.
        QCOMPARE(QStringList(b.mid(0, 2) + b.mid(4)), expected);
        // Repeated blocks still need their own opcodes, since rows are looked up by opcode and a
        // shared one could lead to the wrong family's row.
        QVERIFY(a.at(3) != b.at(3));
    }
}

// Id 120 never had a name: its row, and the lookup of the empty name, give the digit-tube
// clear block; the map holds the id with the empty name.
void TestDeviceRows::digitronClearHasNoName()
{
    QVERIFY(OpcodeMap::ids().contains(OpcodeMap::kDigitronClearId));
    QVERIFY(OpcodeMap::nameOf(OpcodeMap::kDigitronClearId).isEmpty());
    // A null QString compares equal to an empty one in Qt, so this lookup matches the entry with
    // the empty name.
    QCOMPARE(OpcodeMap::idOf(QString()), OpcodeMap::kDigitronClearId);
    const QStringList row = BlockCatalogue::findRow(QString());
    // Four fixed fields and one default, the port.
    QCOMPARE(row.size(), 5);
    // Only the beginning is compared, because the spec goes on with the port label and its slot.
    QVERIFY(row.at(0).startsWith(keyText(QStringLiteral("k_digitron_clear"))));
    int empty = 0;
    // Adds 1 for each row whose opcode is empty; the size test comes first so that at(3) is not
    // reached on a shorter row. Exactly one such row may exist, or the empty name would no longer
    // identify a single block.
    for (const QStringList &each : qAsConst(BlockCatalogue::rows()))
        empty += each.size() > 3 && each.at(3).isEmpty();
    QCOMPARE(empty, 1);
    // The machine-learning ids skip 2143, which has no name either.
    QVERIFY(OpcodeMap::nameOf(2143).isEmpty());
}

void TestDeviceRows::labelsWithoutTextEntry_data()
{
    QTest::addColumn<QString>("label");
    // The labels are UTF-8 literals that serve twice: as the name of the data row and, decoded, as
    // its value.
    for (const char *label : {"人脸注册", "ID", "名称", "延时", "秒", "人脸识别开始", "人脸识别结果",
                              "手势识别开始", "手势识别结果", "为手势", "表情识别开始", "表情识别结果", "为表情",
                              "关闭窗口", "采集手势", "训练", "图像", "文件路径", "权重", "显示训练过程"})
        QTest::newRow(label) << QString::fromUtf8(label);
}

// Recognition and machine-learning labels have no text-key entry and read as written.
void TestDeviceRows::labelsWithoutTextEntry()
{
    QFETCH(QString, label);
    // Both halves are needed: the first shows that the table has no entry, the second that text()
    // hands such a label back unchanged. The expected specs for these rows rest on that behaviour.
    QVERIFY(!tableEntry(label));
    QCOMPARE(TRText::instance()->text(label), label);
}

// Every "k_" key of a device spec has its entry, so no spec shows a raw key; the specs of
// the machine-learning rows hold no translated chunk at all.
void TestDeviceRows::keysOfTheTableAreTranslated()
{
    const CatalogueTable rows = deviceRows();
    // The 28 device steps add up to 300 rows, the same number as the ids listed in
    // builderRows_data(). A new device row has to be counted here, in that list and in
    // buildOrder().
    QCOMPARE(rows.size(), 300);
    for (const QStringList &row : rows) {
        // Tokens starting with a percent sign are exempt because menu names may themselves contain
        // k_, as in %m.k_music. In any other token k_ means that a key was left in the spec
        // without being replaced by its text.
        for (const QString &token : row.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(token.startsWith(QLatin1Char('%')) || !token.contains(QLatin1String("k_")), qPrintable(row.at(3)));
        // A bracket can come only from the translator, so finding one in a machine-learning spec
        // would mean that one of its labels had gained a table entry.
        if (row.at(3).startsWith(QLatin1String("ml_")))
            QVERIFY2(!row.at(0).contains(QLatin1Char('[')), qPrintable(row.at(3)));
    }
}

// --- The built catalogue ------------------------------------------------------------------

// The process-wide table is every step's rows in catalogue order: 600 rows, 300 of them device
// rows.
void TestDeviceRows::buildOrder()
{
    // The expected table is put together from separate runs of all steps, so it also shows that no
    // step's rows depend on what earlier steps have already added.
    CatalogueTable expected;
    for (const BuilderInfo &info : kBuildOrder)
        expected += runBuilder(QString::fromLatin1(info.name));
    QCOMPARE(expected.size(), 600);
    // The sizes must agree before the loop, which uses the same index in both tables.
    QCOMPARE(BlockCatalogue::rows().size(), 600);
    // Whole rows are compared, and the message gives the index with the expected row joined by
    // bars. If two steps are swapped, the first index reported shows where the order departs from
    // kBuildOrder.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(BlockCatalogue::rows().at(i) == expected.at(i), qPrintable(QString::number(i) + ' ' + expected.at(i).join('|')));
    QCOMPARE(deviceRows().size(), 300);
    // The first rows of the table are the base motion rows.
    QCOMPARE(BlockCatalogue::rows().first().at(3), QStringLiteral("actionMotor"));
}

// Rows are looked up by opcode, so a repeated one would hide a block behind another. The empty
// opcode counts as a name like the others and may occur once.
void TestDeviceRows::opcodesAreUnique()
{
    QSet<QString> seen;
    for (const QStringList &row : qAsConst(BlockCatalogue::rows())) {
        // Rows of three fields or fewer have no opcode field, so there is nothing to compare in
        // them.
        if (row.size() <= 3)
            continue;
        QVERIFY2(!seen.contains(row.at(3)), qPrintable(row.at(3)));
        seen.insert(row.at(3));
    }
}

void TestDeviceRows::paletteRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("ids");  // the device rows the page names, in page order

    // Types 4 and 14 are expected to name the same device rows, so one list serves both. The
    // number in front of the tag keeps the data row names distinct.
    for (int type : {4, 14}) {
        const QByteArray t = QByteArray::number(type) + ' ';
        // A page draws on several builders and on rows whose own category differs from the page's:
        // 901 and 902 are category 8 rows on page 0. The ids are therefore listed in page order,
        // with no attempt to derive them from the row categories.
        QTest::newRow(t + "motion") << type << 0 << "132,133,135,100,101,901,102,902,103,104,109-112,2441-2443,922,923";
        // The run 117-120 takes in id 120, whose name is empty, so the expected list holds an
        // empty string at that place. Id 121 has a row in the catalogue but is not named on this
        // page.
        QTest::newRow(t + "av") << type << 12 << "105-108,113,116,114,115,117-120,122-126";
        QTest::newRow(t + "ai") << type << 16 << "608,610,611,612,2496-2508";
    }
    QTest::newRow("16 motion") << 16 << 0 << "2358-2364,2366,2367,922,923";
    // An empty list means the page exists but names no device row. That differs from a page that
    // does not exist, which paletteRows() rejects separately.
    QTest::newRow("16 av") << 16 << 12 << "";
    // Starts with 2509, the _r4 variant of the lane setup row, where types 4 and 14 start their
    // patrol blocks with 2496. Likewise 2510-2513 take the place of 2505-2508.
    QTest::newRow("16 ai") << 16 << 16 << "2509,2497-2504,2510-2513";
}

// A page names exactly the device rows its type offers, in their order, and each entry finds
// the row its builder made.
void TestDeviceRows::paletteRows()
{
    QFETCH(int, type);
    QFETCH(int, category);
    QFETCH(QString, ids);

    // Each device row's builder and place in it.
    QHash<QString, QPair<int, int>> place;
    // Maps each device opcode to the index of its step in kBuildOrder and its row within that
    // step. Opcodes are unique, so no entry overwrites another; the nameless block is stored under
    // the empty string like the rest.
    for (int b = 0; b < int(sizeof kBuildOrder / sizeof *kBuildOrder); ++b) {
        if (!kBuildOrder[b].device)
            continue;
        const CatalogueTable rows = runBuilder(QString::fromLatin1(kBuildOrder[b].name));
        for (int i = 0; i < rows.size(); ++i)
            place.insert(rows.at(i).at(3), qMakePair(b, i));
    }

    // The palette must be loaded for the type before its category is read. The list is a shared
    // instance, so each data row loads its own type and does not rely on what the previous one
    // left.
    CommandList::instance()->load(type);
    const PaletteCategory &page = CommandList::instance()->category(category);
    // The addresses are compared, not the contents: a page may rightly hold no device rows, and
    // only identity with the shared empty category marks it as absent.
    QVERIFY(&page != &CommandList::emptyCategory());

    QStringList named;
    for (const QString &entry : page.opcodes) {
        // A page mixes separators and blocks of non-device steps with the device rows. Those are
        // passed over, so this test pins the order of the device rows relative to each other and
        // not their exact positions on the page.
        if (CommonHelper::isSeparator(entry) || !place.contains(entry))
            continue;
        named << entry;
        const QPair<int, int> at = place.value(entry);
        const QStringList row = BlockCatalogue::findRow(entry);
        // The builder is run again for each entry and its row compared in full with the one found
        // by opcode, so an entry that leads to another block's row is caught.
        QCOMPARE(row, runBuilder(QString::fromLatin1(kBuildOrder[at.first].name)).at(at.second));
    }
    QStringList expected;
    // Without this test an empty text would expand to the single id 0, and the list would expect
    // one name where the page should have none.
    if (!ids.isEmpty())
        for (int id : idList(ids))
            expected << OpcodeMap::nameOf(id);
    // Compares the whole lists, so a missing, surplus, repeated or reordered device row on the
    // page fails.
    QCOMPARE(named, expected);
}

// Supplies main() with an application object, which installTranslator() needs, and runs the slots.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp and not in
// a header.
QTEST_MAIN(TestDeviceRows)
#include "test_devicerows.moc"
