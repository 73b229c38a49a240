// The block catalogue: row builders, build order, lookups by opcode and by category, the
// category and icon tables, and the palette composition of each controller type.
//
// Texts go through a translator that wraps every source text of the text-key table in
// brackets, so a spec shows exactly which of its pieces were taken from that table.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/ColorNameMap.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "app/core/Language.h"
#include "app/core/OpcodeMap.h"
#include "catalogue/ReporterRangeTable.h"
#include "catalogue/SpecIconMap.h"
#include "app/core/TRText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>
#include <QTest>

namespace {
// Stands in for a real translation file. Because a translated piece comes back in brackets and an
// untranslated one does not, a plain string comparison can tell a looked-up text from a literal
// that happens to read the same.
class BracketTranslator : public QTranslator
{
public:
    // The disambiguation and the plural count are ignored, so one source text gives one result
    // wherever it is used. For example, the source text of k_main, 主程序, comes back as [主程序].
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so the lookup goes on to the
        // other installed translators and finally to the source text. Without this test, strings
        // of other contexts would be bracketed too and could no longer be compared as plain text.
        if (qstrcmp(context, "TRText") != 0)
            return QString();
        // The table's source texts hold Chinese characters as UTF-8 bytes, so they are decoded
        // with fromUtf8; a Latin-1 conversion would garble them.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // The base class answers from loaded message data, and this subclass loads none, so it would
    // count as empty. QCoreApplication::installTranslator reports failure for an empty translator
    // and sends no language change event, hence the fixed false.
    bool isEmpty() const override { return false; }
};

// What the text-key table gives for a key under the bracket translator: the bracketed
// source text, a literal entry as it stands, or the key itself when the table lacks it.
QString keyText(const QString &key)
{
    // entries() returns the start of the array and writes its length through the pointer. The scan
    // is linear and the first matching key wins, which is fast enough for a test. Keys need not
    // start with k_: "!=" is looked up the same way and gives [不等于].
    int count = 0;
    const TRText::Entry *entries = TRText::entries(&count);
    for (int i = 0; i < count; ++i) {
        if (QString::fromUtf8(entries[i].key) == key) {
            const QString source = QString::fromUtf8(entries[i].source);
            return entries[i].literal ? source : QLatin1Char('[') + source + QLatin1Char(']');
        }
    }
    // A missing key comes back without brackets. Expected strings built from it therefore hold the
    // bare key, and a comparison can still match if the builder falls back in the same way. Tests
    // that need a real entry ask tableHolds in addition.
    return key;
}

// Answers what keyText cannot: keyText returns the same string for a missing key and for a literal
// entry whose text equals its key. Here just the presence of the key counts, whatever its text or
// literal flag.
bool tableHolds(const QString &key)
{
    // Same count-through-pointer call as in keyText. An empty table leaves the loop without a
    // pass, so the answer is false.
    int count = 0;
    const TRText::Entry *entries = TRText::entries(&count);
    for (int i = 0; i < count; ++i)
        if (QString::fromUtf8(entries[i].key) == key)
            return true;
    return false;
}

// The expected spec of a template written as in the row tables: "{key}" is a translated key,
// the rest literal.
QString expand(const QString &tmpl)
{
    // Walks the template from brace to brace. With "{k_wait} %n {k_second}" the first pass finds
    // braces at 0 and 7, adds the text of k_wait and sets pos to 8. The second finds the brace at
    // 12, copies " %n " unchanged, adds the text of k_second and sets pos to 22, the length, which
    // ends the loop.
    QString out;
    int pos = 0;
    while (pos < tmpl.size()) {
        const int open = tmpl.indexOf(QLatin1Char('{'), pos);
        // No further key: the tail is copied as it stands. A template without braces, such as "%n
        // = %n", takes this way at once and comes back unchanged.
        if (open < 0) {
            out += tmpl.mid(pos);
            break;
        }
        // A template must close the braces it opens. The loop moves forward because close lies
        // behind open; indexOf would give -1 for a missing brace and pos would not advance.
        const int close = tmpl.indexOf(QLatin1Char('}'), open);
        // The literal stretch before the brace goes in first, blanks included, so the spacing of
        // the expected spec is exactly that of the template. The stretch is empty when two keys
        // touch, as in "{k_bluetooth_receiver}{k_a_values}".
        out += tmpl.mid(pos, open - pos);
        out += keyText(tmpl.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return out;
}

// Gives the bare keys of a template in the order they stand, repeated ones included. sampleRows
// uses it to check the entries behind a spec after the texts themselves have been compared.
QStringList keysOf(const QString &tmpl)
{
    QStringList keys;
    // The group takes whatever lies between an opening brace and the next closing one, so a key
    // such as != is found as well as one made of letters.
    QRegularExpression re(QStringLiteral("\\{([^}]*)\\}"));
    auto it = re.globalMatch(tmpl);
    while (it.hasNext())
        keys << it.next().captured(1);
    return keys;
}

using Builder = void (BlockCatalogue::*)();

// Ties a method's name to its member pointer. The data functions can then name a builder as a
// string, which QTest stores and prints without further registration, while the array order
// doubles as the expected order of the whole catalogue in buildOrder.
struct BuilderInfo {
    const char *name;
    Builder builder;
};

// The builders of this core in catalogue order, with the two rows the build adds itself.
const BuilderInfo kBuildOrder[] = {
    {"addSensorBlocks", &BlockCatalogue::addSensorBlocks},
    {"addTouchEventRow", &BlockCatalogue::addTouchEventRow},
    {"addAdvancedIoBlocks", &BlockCatalogue::addAdvancedIoBlocks},
    {"addSensorBlocks_so", &BlockCatalogue::addSensorBlocks_so},
    {"addEventBlocks", &BlockCatalogue::addEventBlocks},
    {"addAdvancedIoBlocks_so", &BlockCatalogue::addAdvancedIoBlocks_so},
    {"addSensorBlocks_slate", &BlockCatalogue::addSensorBlocks_slate},
    {"addSensorBlocks_r5", &BlockCatalogue::addSensorBlocks_r5},
    {"addSensorBlocks_vanta", &BlockCatalogue::addSensorBlocks_vanta},
    {"addPatrolBlocks_vanta", &BlockCatalogue::addPatrolBlocks_vanta},
    {"addSensorBlocks_vanta8", &BlockCatalogue::addSensorBlocks_vanta8},
    {"addSensorBlocks_zl7", &BlockCatalogue::addSensorBlocks_zl7},
    {"addSensorBlocks_zl3", &BlockCatalogue::addSensorBlocks_zl3},
    {"addSensorBlocks_k7", &BlockCatalogue::addSensorBlocks_k7},
    {"addDebugBlocks", &BlockCatalogue::addDebugBlocks},
    {"addPatrolBlocks_k7", &BlockCatalogue::addPatrolBlocks_k7},
    {"addLooksBlocks_r4", &BlockCatalogue::addLooksBlocks_r4},
    {"addSensorBlocks_r4", &BlockCatalogue::addSensorBlocks_r4},
    {"addPatrolBlocks_r4", &BlockCatalogue::addPatrolBlocks_r4},
    {"addSensorBlocks_r2", &BlockCatalogue::addSensorBlocks_r2},
    {"addEventBlocks_r2", &BlockCatalogue::addEventBlocks_r2},
    {"addPatrolBlocks_r2", &BlockCatalogue::addPatrolBlocks_r2},
    {"addSensorBlocks_f7", &BlockCatalogue::addSensorBlocks_f7},
    {"addControlBlocks", &BlockCatalogue::addControlBlocks},
    {"addLogicBlocks", &BlockCatalogue::addLogicBlocks},
    {"addMathBlocks", &BlockCatalogue::addMathBlocks},
    {"addPatrolBlocks", &BlockCatalogue::addPatrolBlocks},
    {"addSubTaskBlocks", &BlockCatalogue::addSubTaskBlocks},
    {"addVariableBlocks", &BlockCatalogue::addVariableBlocks},
    {"addMainRow", &BlockCatalogue::addMainRow},
};

// Exact, case-sensitive search through kBuildOrder. An unknown name gives nullptr, which
// runBuilder has to check before it calls through the pointer.
Builder builderNamed(const QString &name)
{
    for (const BuilderInfo &info : kBuildOrder)
        if (name == QLatin1String(info.name))
            return info.builder;
    return nullptr;
}

// Runs one builder on a table of its own, so the row count and positions belong to that builder
// alone and the process-wide catalogue is left untouched. A test can call it repeatedly, as
// vantaFamiliesDifferOnlyInPort and buildOrder do.
CatalogueTable runBuilder(const QString &name)
{
    CatalogueTable table;
    BlockCatalogue builder(table);
    Builder method = builderNamed(name);
    // Calling through a null member pointer is undefined behaviour. A mistyped builder name yields
    // an empty table instead, which then fails the caller's size or index check.
    if (method)
        (builder.*method)();
    return table;
}

// Counts the places in a spec that can take a default: tokens of at least two characters that
// begin with a percent sign. The length test keeps out a percent sign used as a unit, so
// "@humidity [..] %m.ports-2-11 [..] %" has one slot, and "%s : %n" has two.
int slotCount(const QString &spec)
{
    int count = 0;
    // Splitting on runs of blanks copes with a translated text that contains or ends in a blank.
    // Such a text may fall into several tokens, but none of those pieces begins with a percent
    // sign unless the text itself does.
    for (const QString &token : spec.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (token.size() >= 2 && token.startsWith(QLatin1Char('%')))
            ++count;
    return count;
}

// The rows kept as saved projects know them although their defaults do not match their slots
// (the block model ignores a default without a slot).
const QStringList kMismatchedDefaults{QStringLiteral("ml_save_image"), QStringLiteral("ml_recognize_qrcode")};

// Page list shorthand: "sep" and "sep4" are the spacing entries of 2 and 4 units.
QStringList pageList(const QStringList &names)
{
    // The shorthand keeps the expected page lists readable and leaves the form of a spacing entry
    // to CommonHelper, which also recognises it again through isSeparator in
    // paletteEntriesFindRows. Names other than the two shorthands pass through unchanged.
    QStringList out;
    for (const QString &name : names) {
        if (name == QLatin1String("sep"))
            out << CommonHelper::separatorItem(2);
        else if (name == QLatin1String("sep4"))
            out << CommonHelper::separatorItem(4);
        else
            out << name;
    }
    return out;
}

// Lets the expected colours be written as one hexadecimal number, as in rgb(0x3170f0).
// categoryColor compares such values with colours whose alpha it has just checked to be 255, so
// the result has to be opaque.
QColor rgb(int value)
{
    return CommonHelper::colorFromRgb(value);
}
} // namespace

// QTest runs the private slots in the order they are declared, after initTestCase. They share
// process-wide state: the built catalogue, the current language and the palette held by
// CommandList. A test that needs a palette therefore loads it itself, and one that switches the
// language or empties a table puts it back before its first comparison that could end the function
// early.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this slot by name once before the others. If a comparison in it fails, the
    // remaining tests are not run, which suits a setup the rest depends on.
    void initTestCase();

    // A slot ending in _data is not a test of its own: QTest runs it before the slot of the same
    // name without the ending, then runs that slot once for each row it has added. The two names
    // must be kept in step.
    void builderRows_data();
    void builderRows();
    void sampleRows_data();
    void sampleRows();
    void separatorRows_data();
    void separatorRows();
    void vantaFamiliesDifferOnlyInPort_data();
    void vantaFamiliesDifferOnlyInPort();
    void specTexts_data();
    void specTexts();
    void everyKeyPieceIsTranslated();
    void literalPiecesAreNeverTranslated();
    void labelKeysAreInTextTable();
    void logicNotFollowsLanguage();

    void buildOrder();
    void findRow_data();
    void findRow();
    void argSpecJson();

    void categoryTabs();
    void specIcons_data();
    void specIcons();
    void reporterRanges_data();
    void reporterRanges();
    void colorNames_data();
    void colorNames();

    void paletteCategories_data();
    void paletteCategories();
    void paletteLists_data();
    void paletteLists();
    void paletteLabels();
    void paletteEntriesFindRows_data();
    void paletteEntriesFindRows();
    void paletteMissingCategory();
    void paletteReload();

    void categoryColor_data();
    void categoryColor();
    void categoryColorWithoutTabs();
    void categoryOf_data();
    void categoryOf();
    void categoryOfFirstListWins();

private:
    // installTranslator does not take ownership, so the translator must live as long as it is
    // installed. As a member it lasts through the whole run and removes itself from the
    // application when it is destroyed.
    BracketTranslator m_translator;
};

void TestCatalogue::initTestCase()
{
    // The translator has to be in place before the text table and the catalogue are set up. The
    // stored specs are compared in bracketed form, so a catalogue built earlier would not carry
    // the brackets that sampleRows and specTexts expect.
    QCoreApplication::installTranslator(&m_translator);
    TRText::instance()->init();
    // Later expectations depend on the language: the "!" row has its word before the slot in
    // English, and the palette label of category 12 is a fixed English text. Checking the language
    // here makes a wrong starting point show up before many rows fail for the same cause.
    QCOMPARE(Language::instance()->current(), int(Language::English));
    // Fills the process-wide table that findRow and rows answer from. The tables made by
    // runBuilder are independent of it, which is why the two can be compared in sampleRows and
    // buildOrder.
    BlockCatalogue::init();
}

// --- Row builders -------------------------------------------------------------------------

void TestCatalogue::builderRows_data()
{
    // The count includes the separators: addLogicBlocks has 13 rows, of which 2 are separators and
    // 11 are blocks. Adding or removing a row in a builder means changing its count here, the
    // total in buildOrder and possibly positions in sampleRows_data.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("separators");
    QTest::addColumn<QString>("category");

    QTest::newRow("events") << "addEventBlocks" << 18 << 0 << "21";
    QTest::newRow("events r2") << "addEventBlocks_r2" << 3 << 0 << "21";
    QTest::newRow("control") << "addControlBlocks" << 8 << 1 << "15";
    QTest::newRow("logic") << "addLogicBlocks" << 13 << 2 << "14";
    QTest::newRow("maths") << "addMathBlocks" << 11 << 3 << "4";
    QTest::newRow("looks r4") << "addLooksBlocks_r4" << 13 << 0 << "12";
    QTest::newRow("debug") << "addDebugBlocks" << 2 << 0 << "13";
    QTest::newRow("sub-tasks") << "addSubTaskBlocks" << 16 << 0 << "11";
    QTest::newRow("variables") << "addVariableBlocks" << 2 << 0 << "7";
    QTest::newRow("patrol") << "addPatrolBlocks" << 13 << 0 << "6";
    QTest::newRow("patrol k7") << "addPatrolBlocks_k7" << 7 << 0 << "6";
    QTest::newRow("patrol r4") << "addPatrolBlocks_r4" << 7 << 0 << "6";
    QTest::newRow("patrol r2") << "addPatrolBlocks_r2" << 10 << 0 << "6";
    QTest::newRow("patrol vanta") << "addPatrolBlocks_vanta" << 4 << 0 << "6";
    // The two advanced builders have equally many rows but different categories, 19 and 20, so
    // their rows can be told apart by the category field as well as by opcode.
    QTest::newRow("advanced io") << "addAdvancedIoBlocks" << 5 << 0 << "19";
    QTest::newRow("advanced io so") << "addAdvancedIoBlocks_so" << 5 << 0 << "20";
    QTest::newRow("sensors") << "addSensorBlocks" << 21 << 0 << "1";
    QTest::newRow("sensors k7") << "addSensorBlocks_k7" << 2 << 0 << "9";
    QTest::newRow("sensors f7") << "addSensorBlocks_f7" << 10 << 0 << "9";
    QTest::newRow("sensors r5") << "addSensorBlocks_r5" << 13 << 0 << "9";
    // The r4 sensor rows carry category 1 like the base sensors, whereas the other device
    // families' sensor rows here carry 9.
    QTest::newRow("sensors r4") << "addSensorBlocks_r4" << 30 << 0 << "1";
    QTest::newRow("sensors vanta") << "addSensorBlocks_vanta" << 15 << 0 << "9";
    QTest::newRow("sensors vanta8") << "addSensorBlocks_vanta8" << 15 << 0 << "9";
    QTest::newRow("sensors zl7") << "addSensorBlocks_zl7" << 15 << 0 << "9";
    QTest::newRow("sensors zl3") << "addSensorBlocks_zl3" << 3 << 0 << "9";
    QTest::newRow("sensors r2") << "addSensorBlocks_r2" << 14 << 0 << "9";
    QTest::newRow("sensors tablet") << "addSensorBlocks_slate" << 2 << 0 << "9";
    QTest::newRow("sensors so std") << "addSensorBlocks_so" << 21 << 0 << "9";
    QTest::newRow("touch event row") << "addTouchEventRow" << 1 << 0 << "21";
    // The main row shares category 21 with the event builders although it comes from a method of
    // its own, because it must stand last in the whole catalogue.
    QTest::newRow("main row") << "addMainRow" << 1 << 0 << "21";
}

// Every row of a builder: its category, a known opcode, a shape the blocks draw, no more
// defaults than slots but for the listed rows; separators are exactly ["--", "", category].
void TestCatalogue::builderRows()
{
    QFETCH(QString, builder);
    QFETCH(int, count);
    QFETCH(int, separators);
    QFETCH(QString, category);

    // The size is compared first: an unknown builder name gives an empty table, and the loop below
    // would then pass without checking anything.
    const CatalogueTable table = runBuilder(builder);
    QCOMPARE(table.size(), count);
    int seen = 0;
    for (const QStringList &row : table) {
        // Length tells the two kinds of row apart. A separator has exactly three fields, and a
        // block row has at least four: spec, shape, category and opcode, followed by its defaults.
        // A row of three fields must match the separator pattern as a whole.
        if (row.size() == 3) {
            QCOMPARE(row, (QStringList{"--", "", category}));
            ++seen;
            continue;
        }
        // This must come before the checks that read field 3, since QStringList::at does not allow
        // an index past the end.
        QVERIFY2(row.size() >= 4, qPrintable(row.join('|')));
        QCOMPARE(row.at(2), category);
        QVERIFY2(!row.at(3).isEmpty(), qPrintable(row.at(0)));
        // The opcode map answers with a negative number for a name it does not hold, so zero is
        // accepted as an id.
        QVERIFY2(OpcodeMap::idOf(row.at(3)) >= 0, qPrintable(row.at(3)));
        // The allowed shapes as the sample rows use them: a blank for plain commands such as
        // controlWait, h for hats such as main, r for values, b for conditions, c for loops such
        // as controlForever and e for controlIfElse.
        QVERIFY2(QStringList({" ", "h", "r", "b", "c", "e"}).contains(row.at(1)), qPrintable(row.at(3)));
        // The four fixed fields are subtracted to get the number of defaults. controlWait has 5
        // fields, so 1 default for its 1 slot. Fewer defaults than slots are accepted: the "*" row
        // has two slots and no default.
        QVERIFY2(row.size() - 4 <= slotCount(row.at(0)) || kMismatchedDefaults.contains(row.at(3)),
                 qPrintable(row.at(3)));
    }
    // Checked after the loop, so a separator that has become a block row, or the reverse, is
    // noticed even when the total count stays the same.
    QCOMPARE(seen, separators);
}

void TestCatalogue::sampleRows_data()
{
    // The index is the place within the builder's own table and counts separators: controlWait is
    // number 6 because the separator stands at 5. The spec is a template for expand, while the
    // defaults are compared as stored, so a default such as k_slope_left is expected as the bare
    // key.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QStringList>("defaults");

    // Events
    QTest::newRow("event_press_start") << "addEventBlocks" << 0 << "event_press_start" << "h"
                                       << "{k_when} @start {k_pressed}" << QStringList();
    QTest::newRow("event_device_lean_ex") << "addEventBlocks" << 2 << "event_device_lean_ex" << "h"
                                          << "@lean {k_when_pad} %m.phone_pose_ex" << QStringList{"k_slope_left"};
    QTest::newRow("event_device_shake") << "addEventBlocks" << 3 << "event_device_shake" << "h"
                                        << "@shake {k_when_pad_shakes}" << QStringList();
    // Defaults belong to slots by position, from left to right: ">" goes to %m.operator-2 and "10"
    // to %n. The leading icon token and the translated words take no default.
    QTest::newRow("event_device_volume") << "addEventBlocks" << 4 << "event_device_volume" << "h"
                                         << "@volume {k_when_volume} %m.operator-2 %n" << QStringList{">", "10"};
    QTest::newRow("event_sensor_touch_r5") << "addEventBlocks" << 6 << "event_sensor_touch_r5" << "h"
                                           << "{k_touch_event_port} %m.ports-2" << QStringList{"1"};
    QTest::newRow("event_sensor_infrared_zl7") << "addEventBlocks" << 14 << "event_sensor_infrared_zl7" << "h"
                                               << "{k_infrared_event_port} %m.motor-CD" << QStringList{"C"};
    QTest::newRow("event_sensor_ultrasonic_zl3") << "addEventBlocks" << 17 << "event_sensor_ultrasonic_zl3" << "h"
                                                 << "{k_ultrasonic_event_port} %m.null" << QStringList{"C/D"};
    QTest::newRow("event_sensor_ultrasonic_r2") << "addEventBlocks_r2" << 2 << "event_sensor_ultrasonic_r2" << "h"
                                                << "{k_ultrasonic_event_port} %m.motor" << QStringList{"A"};
    QTest::newRow("event_sensor_touch_pro") << "addTouchEventRow" << 0 << "event_sensor_touch_pro" << "h"
                                            << "{k_touch_event_port} %m.ports" << QStringList{"1"};
    QTest::newRow("main") << "addMainRow" << 0 << "main" << "h" << "{k_main}" << QStringList();

    // Control and logic
    QTest::newRow("controlForever") << "addControlBlocks" << 0 << "controlForever" << "c"
                                    << "{k_repeat_forever}" << QStringList();
    QTest::newRow("controlWhile") << "addControlBlocks" << 2 << "controlWhile" << "c"
                                  << "{k_if_true} %b {k_repeat_ex}" << QStringList();
    // The condition slot %b has no default, so the row ends with its opcode and has four fields.
    QTest::newRow("controlBreak") << "addControlBlocks" << 4 << "controlBreak" << " "
                                  << "{k_interruption_cycle}" << QStringList();
    QTest::newRow("controlWait") << "addControlBlocks" << 6 << "controlWait" << " "
                                 << "{k_wait} %n {k_second}" << QStringList{"2"};
    QTest::newRow("controlIfElse") << "addLogicBlocks" << 1 << "controlIfElse" << "e"
                                   << "{k_if} %b {k_then}" << QStringList();
    // The two empty strings are real defaults that occupy fields 4 and 5, so this row has six
    // fields. Leaving them out would give a row of four fields that no longer matches.
    QTest::newRow("==") << "addLogicBlocks" << 5 << "==" << "b" << "%n = %n" << QStringList{"", ""};
    // Here the operator sign is itself a key of the text table, so the block shows a word between
    // its slots. In the "==" row the sign stands outside braces and remains a literal.
    QTest::newRow("!=") << "addLogicBlocks" << 6 << "!=" << "b" << "%n {!=} %n" << QStringList{"", ""};
    QTest::newRow("||") << "addLogicBlocks" << 9 << "||" << "b" << "%b {k_logic_or} %b" << QStringList();
    // Valid for the English word order in which the catalogue was built. logicNotFollowsLanguage
    // covers the order in Chinese.
    QTest::newRow("!") << "addLogicBlocks" << 10 << "!" << "b" << "{k_logic_not} %b" << QStringList();
    // The word is literal text, not a key, so no brackets are expected. It also equals the opcode,
    // which makes fields 0 and 3 of the row identical.
    QTest::newRow("false") << "addLogicBlocks" << 12 << "false" << "b" << "false" << QStringList();

    // Mathematics
    QTest::newRow("*") << "addMathBlocks" << 2 << "*" << "r" << "%n x %n" << QStringList();
    QTest::newRow("dataRandom") << "addMathBlocks" << 5 << "dataRandom" << "r"
                                << "{k_between} %n {k_and} %n {k_random_num}" << QStringList{"0", "10"};
    QTest::newRow("math_modulo") << "addMathBlocks" << 7 << "math_modulo" << "r"
                                 << "%n {k_divided} %n {k_modulo}" << QStringList{"", ""};
    // Two slots of different kinds: the menu takes the key k_abs as its default and the number
    // slot starts empty. The empty string holds the second place.
    QTest::newRow("math_mathOp") << "addMathBlocks" << 10 << "math_mathOp" << "r" << "%m.mathOp %n"
                                 << QStringList{"k_abs", ""};

    // Looks of the r4 family
    QTest::newRow("looks_set_emotion_r4") << "addLooksBlocks_r4" << 0 << "looks_set_emotion_r4" << " "
                                          << "{k_set_emotion} %m.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4"
                                          << QStringList{"k_emoticon_eye", "1", "2"};
    QTest::newRow("looks_set_symbol_r4") << "addLooksBlocks_r4" << 2 << "looks_set_symbol_r4" << " "
                                         << "{k_set_emotion} {k_symble} %l.symbol {k_port} %m.ports-4"
                                         << QStringList{"1", "1"};
    // The eight comma-separated values are one default for the single slot %l.custom; the "1"
    // belongs to the port menu. Splitting that text into several fields would give more defaults
    // than the two slots can take and fail the check in builderRows.
    QTest::newRow("looks_custom_led_matrix_r4") << "addLooksBlocks_r4" << 3 << "looks_custom_led_matrix_r4" << " "
                                                << "{k_custom_led_matrix} %l.custom {k_port} %m.ports-4"
                                                << QStringList{"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"};
    QTest::newRow("looks_clear_digital_tube_r4") << "addLooksBlocks_r4" << 6 << "looks_clear_digital_tube_r4" << " "
                                                 << "{k_clear_digital_tube} {k_port} %m.ports-4" << QStringList{"4"};
    QTest::newRow("looks_set_led_light_rgb_r4") << "addLooksBlocks_r4" << 7 << "looks_set_led_light_rgb_r4" << " "
                                                << "{k_set_led_light} {k_port} %m.ports-4 R %n G %n B %n"
                                                << QStringList{"1", "255", "255", "255"};
    // The default of the colour slot is a name, not a colour value. color_white is one of the
    // names that ColorNameMap resolves, as colorNames checks.
    QTest::newRow("looks_set_led_light_color_r4") << "addLooksBlocks_r4" << 8 << "looks_set_led_light_color_r4" << " "
                                                  << "{k_set_led_light} {k_port} %m.ports-4 {k_color} %c.led_color"
                                                  << QStringList{"1", "color_white"};
    QTest::newRow("looks_integrated_led_r4")
        << "addLooksBlocks_r4" << 10 << "looks_integrated_led_r4" << " "
        << "{k_integrated_led} {k_port} %m.digital_port {k_led_light_index} %m.led_light_options R %n G %n B %n"
        << QStringList{"D1", "k_all", "255", "255", "255"};
    QTest::newRow("looks_beep_r4") << "addLooksBlocks_r4" << 12 << "looks_beep_r4" << " "
                                   << "{k_beep} {k_pitch} %m.pitch {k_music_duration} %m.music_duration"
                                   << QStringList{"C5", "1/2"};

    // Debugging, sub-tasks and variables
    QTest::newRow("debugger") << "addDebugBlocks" << 0 << "debugger" << " " << "{k_debug}: {k_data} %s : %n"
                              << QStringList{"1", ""};
    QTest::newRow("chart") << "addDebugBlocks" << 1 << "chart" << " " << "{k_debug}: {k_chart} %s : %n"
                           << QStringList{"1", ""};
    // The first of the sixteen rows has no number in its opcode, and the last one, at place 15, is
    // sub_task_15. Both show the same text, so the opcode is what tells them apart.
    QTest::newRow("sub_task") << "addSubTaskBlocks" << 0 << "sub_task" << "h" << "{k_subtask}" << QStringList();
    QTest::newRow("sub_task_15") << "addSubTaskBlocks" << 15 << "sub_task_15" << "h" << "{k_subtask}" << QStringList();
    // The colons are part of the opcode and must survive unchanged, since findRow compares the
    // whole name. The variable menu has an empty default that keeps the "0" in second place, at
    // the %n slot.
    QTest::newRow("setVar:to:") << "addVariableBlocks" << 0 << "setVar:to:" << " " << "{k_set_var} %m.var {k_to} %n"
                                << QStringList{"", "0"};
    QTest::newRow("changeVar:by:") << "addVariableBlocks" << 1 << "changeVar:by:" << " "
                                   << "{k_var} %m.var {k_increase} %n" << QStringList{"", "1"};

    // Line patrol
    QTest::newRow("patrolline_init_integ_gray_pro")
        << "addPatrolBlocks" << 0 << "patrolline_init_integ_gray_pro" << " "
        << "{k_init_motor} {k_left_motor} %m.motor %n {k_right_motor} %m.motor %n {k_integ_gray_port} %m.null"
        << QStringList{"A", "100", "B", "-100", "1"};
    // Nine slots and nine defaults: menu and number for the left motor, the same for the right
    // one, then five ports. The signs of the two numbers differ here, 100 and -100, while the omni
    // rows that follow use 100 throughout.
    QTest::newRow("patrollineInit")
        << "addPatrolBlocks" << 1 << "patrollineInit" << " "
        << "{k_init_motor} {k_left_motor} %m.motor %n {k_right_motor} %m.motor %n {k_gray} %m.ports %m.ports %m.ports %m.ports %m.ports"
        << QStringList{"A", "100", "B", "-100", "1", "2", "3", "4", "5"};
    QTest::newRow("patrolline_omni_integrated_init_std")
        << "addPatrolBlocks" << 2 << "patrolline_omni_integrated_init_std" << " "
        << "{k_init_motor} {k_omni_wheel} %m.null %n %m.null %n %m.null %n %m.null %n {k_integ_gray_port} %m.null"
        << QStringList{"A", "100", "B", "100", "C", "100", "D", "100", "5"};
    // Thirteen defaults: four pairs for the wheels, then the five ports. The integrated variant
    // before it has the same four pairs but a single port, so nine.
    QTest::newRow("patrolline_omni_single_init_std")
        << "addPatrolBlocks" << 3 << "patrolline_omni_single_init_std" << " "
        << "{k_init_motor} {k_omni_wheel} %m.null %n %m.null %n %m.null %n %m.null %n {k_single_gray_port} %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5"
        << QStringList{"A", "100", "B", "100", "C", "100", "D", "100", "1", "2", "3", "4", "5"};
    QTest::newRow("patrollineEnvironment") << "addPatrolBlocks" << 4 << "patrollineEnvironment" << " "
                                           << "{k_BW_detection}" << QStringList();
    QTest::newRow("patrollineInterroad")
        << "addPatrolBlocks" << 6 << "patrollineInterroad" << " "
        << "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n"
        << QStringList{"k_T_intersection", "30", "0"};
    QTest::newRow("patrollineStartmotorSensor")
        << "addPatrolBlocks" << 11 << "patrollineStartmotorSensor" << " "
        << "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports %m.operator %n"
        << QStringList{"20", "20", "1", "<", "1000"};
    QTest::newRow("patrolline_turn_k7") << "addPatrolBlocks_k7" << 2 << "patrolline_turn_k7" << " "
                                        << "{k_turn} {k_left_motor_speed} %n {k_right_motor_speed} %n"
                                        << QStringList{"0", "0"};
    QTest::newRow("patrolline_turnleft_k7") << "addPatrolBlocks_k7" << 5 << "patrolline_turnleft_k7" << " "
                                            << "{k_patrol_turnleft} {k_patrol_speed} %n" << QStringList{"15"};
    // Each motor takes three fields here, two menus and a number, instead of the two of the base
    // row. With the sensor port and the two grey values that makes nine defaults.
    QTest::newRow("patrolline_init_integ_gray_r4")
        << "addPatrolBlocks_r4" << 0 << "patrolline_init_integ_gray_r4" << " "
        << "{k_init_motor} {k_left_motor} %m.null %m.null %n {k_right_motor} %m.null %m.null %n {k_integ_gray_port} %m.null {k_line_gray_value} %n {k_background_gray_value} %n"
        << QStringList{"1", "M1", "100", "1", "M2", "-100", "5/6", "100", "30"};
    QTest::newRow("patrolline_startmotor_sensor_r4")
        << "addPatrolBlocks_r4" << 6 << "patrolline_startmotor_sensor_r4" << " "
        << "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports-5 %m.operator %n"
        << QStringList{"20", "20", "1", "<", "1000"};
    // Seven defaults: two for each motor, one port and the two grey values. Note that the values
    // differ from the r4 row, where they are 100 and 30 instead of 100 and 5.
    QTest::newRow("patrolline_init_integrated_gray_r2")
        << "addPatrolBlocks_r2" << 0 << "patrolline_init_integrated_gray_r2" << " "
        << "{k_init_motor} {k_left_motor} %m.null %n {k_right_motor} %m.null %n {k_integ_gray_port} %m.null {k_line_gray_value} %n {k_background_gray_value} %n"
        << QStringList{"A", "100", "B", "-100", "E", "100", "5"};
    QTest::newRow("patrolline_button_r2") << "addPatrolBlocks_r2" << 9 << "patrolline_button_r2" << " "
                                          << "{k_button_start}" << QStringList();
    QTest::newRow("patrolline_interroad_vanta") << "addPatrolBlocks_vanta" << 0 << "patrolline_interroad_vanta" << " "
                                                << "{k_intersection_patrolline} {k_patrolline_speed} %n"
                                                << QStringList{"40"};

    // Advanced I/O
    QTest::newRow("advanceMathInput") << "addAdvancedIoBlocks" << 0 << "advanceMathInput" << "b"
                                      << "{k_digitinput_port} %m.ports {k_a_values}" << QStringList{"1"};
    QTest::newRow("advanceMathOutput") << "addAdvancedIoBlocks" << 1 << "advanceMathOutput" << " "
                                       << "{k_digitoutput_port} %m.ports {k_light_status} %m.switch"
                                       << QStringList{"1", "k_on"};
    QTest::newRow("advanceAnalogInput") << "addAdvancedIoBlocks" << 2 << "advanceAnalogInput" << "r"
                                        << "{k_analoginput_port} %m.ports {k_a_values}" << QStringList{"1"};
    QTest::newRow("advance_writeEeprom_so") << "addAdvancedIoBlocks_so" << 4 << "advance_writeEeprom_so" << " "
                                            << "{k_write_eeprom_addrs} %n {k_write_data} %n" << QStringList{"0", "0"};
    QTest::newRow("advance_mathOutput_so") << "addAdvancedIoBlocks_so" << 1 << "advance_mathOutput_so" << " "
                                           << "{k_digitoutput_port} %m.ports-5 {k_light_status} %m.switch"
                                           << QStringList{"1", "k_on"};

    // Sensors of the base and pro families
    QTest::newRow("sensorLight") << "addSensorBlocks" << 0 << "sensorLight" << "r"
                                 << "@light {k_ambient_light_port} %m.ports {k_a_values}" << QStringList{"1"};
    QTest::newRow("sensor_integration_gray") << "addSensorBlocks" << 2 << "sensor_integration_gray" << "r"
                                             << "@5_gray {k_integration_gray} {k_port} %m.null {k_channel} %m.channel"
                                             << QStringList{"1", "1"};
    QTest::newRow("sensorTemperature") << "addSensorBlocks" << 3 << "sensorTemperature" << "r"
                                       << "@temperature {k_temperature_port} %m.ports-2-11 ℃" << QStringList{"2"};
    // The percent sign at the end is a unit and not a slot, so one default is right for this row.
    // slotCount leaves it out because it is a single character.
    QTest::newRow("sensor_humidity") << "addSensorBlocks" << 4 << "sensor_humidity" << "r"
                                     << "@humidity {k_humidity_port} %m.ports-2-11 {k_a_values} %" << QStringList{"2"};
    QTest::newRow("sensorMicrophone") << "addSensorBlocks" << 6 << "sensorMicrophone" << "r"
                                      << "{k_mic_port} %m.ports {k_a_values}" << QStringList{"1"};
    QTest::newRow("sensor_ultrasonic") << "addSensorBlocks" << 10 << "sensor_ultrasonic" << "r"
                                       << "@ultrasonic {k_ultrasonic_port} %m.ports-2-11 {k_detection_distance} cm"
                                       << QStringList{"2"};
    QTest::newRow("sensorButton") << "addSensorBlocks" << 11 << "sensorButton" << "b"
                                  << "{k_control_button} %m.buttons {k_switch_down}" << QStringList{"k_enter_button"};
    QTest::newRow("sensorTimer") << "addSensorBlocks" << 12 << "sensorTimer" << "r" << "@timer {k_cur_timer_value}"
                                 << QStringList();
    QTest::newRow("sensorReset") << "addSensorBlocks" << 13 << "sensorReset" << " " << "{k_reset}" << QStringList();
    QTest::newRow("sensor_volume") << "addSensorBlocks" << 14 << "sensor_volume" << "r" << "{k_volume_port} %m.ports"
                                   << QStringList{"1"};
    QTest::newRow("sensor_integ_gray_detect_pro")
        << "addSensorBlocks" << 15 << "sensor_integ_gray_detect_pro" << "b"
        << "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel {k_detected} %m.line_type"
        << QStringList{"1", "1", "k_black_line"};
    QTest::newRow("sensor_color_detected_pro")
        << "addSensorBlocks" << 20 << "sensor_color_detected_pro" << "b"
        << "{k_sensor_color} {k_port} %m.ports-2-11 {k_detected} %m.sensor_color" << QStringList{"2", "k_color_red"};

    // Sensors of the k7, f7 and r5 families
    QTest::newRow("sensor_ultrasonic_ditance_k7") << "addSensorBlocks_k7" << 0 << "sensor_ultrasonic_ditance_k7" << "r"
                                                  << "@ultrasonic {k_ultrasonic_detection_distance} cm" << QStringList();
    QTest::newRow("sensor_ultrasonic_obstacle_k7") << "addSensorBlocks_k7" << 1 << "sensor_ultrasonic_obstacle_k7" << "b"
                                                   << "@ultrasonic {k_obstacles_detected_ultrasound}" << QStringList();
    QTest::newRow("sensor_ultrasonic_f7") << "addSensorBlocks_f7" << 2 << "sensor_ultrasonic_f7" << "r"
                                          << "@ultrasonic {k_ultrasonic_port} %m.ports-4 {k_detection_distance} cm"
                                          << QStringList{"1"};
    QTest::newRow("sensor_laser_f7") << "addSensorBlocks_f7" << 7 << "sensor_laser_f7" << "r" << "{k_laser_distance}"
                                     << QStringList();
    QTest::newRow("sensor_gyroscope_f7") << "addSensorBlocks_f7" << 8 << "sensor_gyroscope_f7" << "r"
                                         << "{k_gyroscope_angle} %m.XYZ_axis_options {k_axis}" << QStringList{"X"};
    QTest::newRow("sensor_volume_f7") << "addSensorBlocks_f7" << 9 << "sensor_volume_f7" << "r" << "{k_volume_value}"
                                      << QStringList();
    QTest::newRow("sensor_infrared_detect_r5") << "addSensorBlocks_r5" << 1 << "sensor_infrared_detect_r5" << "b"
                                               << "{k_infrared_port_text} %m.ports-2 {k_detected_obstacle}"
                                               << QStringList{"1"};
    QTest::newRow("detection_line_r5") << "addSensorBlocks_r5" << 3 << "detection_line_r5" << "b"
                                       << "%m.patrol_side {k_detected} %m.detection_line"
                                       << QStringList{"k_patr_left", "k_detection_white"};
    QTest::newRow("sensor_temperature_r5") << "addSensorBlocks_r5" << 8 << "sensor_temperature_r5" << "r"
                                           << "@temperature {k_temperature_port} %m.ports-2 ℃" << QStringList{"1"};
    QTest::newRow("sensor_volume_r5") << "addSensorBlocks_r5" << 12 << "sensor_volume_r5" << "r"
                                      << "{k_volume_port} %m.ports-2" << QStringList{"1"};

    // Sensing of the r4 family
    QTest::newRow("sensing_gray_detected_line_r4")
        << "addSensorBlocks_r4" << 0 << "sensing_gray_detected_line_r4" << "b"
        << "{k_single_gray} {k_port} %m.ports-6 {k_detected} %m.line_type" << QStringList{"1", "k_black_line"};
    QTest::newRow("sensing_integrated_gray_value_r4")
        << "addSensorBlocks_r4" << 2 << "sensing_integrated_gray_value_r4" << "r"
        << "{k_integration_gray} {k_port} %m.null {k_channel} %m.ports-5 {k_detection_values}" << QStringList{"6", "1"};
    QTest::newRow("sensing_volume_value_r4") << "addSensorBlocks_r4" << 6 << "sensing_volume_value_r4" << "r"
                                             << "{k_volume_port} %m.ports-6" << QStringList{"1"};
    QTest::newRow("sensing_ultrasonic_detection_distance_r4")
        << "addSensorBlocks_r4" << 8 << "sensing_ultrasonic_detection_distance_r4" << "r"
        << "{k_ultrasonic_port} %m.ports-4 {k_detection_distance}" << QStringList{"1"};
    // No blank between the two keys, and the expected spec must not gain one: the result is two
    // bracketed pieces that touch.
    QTest::newRow("sensing_bluetooth_receiver_r4") << "addSensorBlocks_r4" << 14 << "sensing_bluetooth_receiver_r4" << "r"
                                                   << "{k_bluetooth_receiver}{k_a_values}" << QStringList();
    QTest::newRow("sensing_jointed_arm_r4")
        << "addSensorBlocks_r4" << 16 << "sensing_jointed_arm_r4" << "r"
        << "{k_jointed_arm} {k_port} %m.ports-4 {k_axis} %m.XY_axis_options {k_a_values}" << QStringList{"1", "k_Xaxis"};
    QTest::newRow("sensing_key_button_r4")
        << "addSensorBlocks_r4" << 19 << "sensing_key_button_r4" << "b"
        << "{k_key_button} {k_port} %m.ports-6 {k_button} %m.ports-4 {k_switch_down}" << QStringList{"1", "1"};
    QTest::newRow("sensing_analog_input_r4")
        << "addSensorBlocks_r4" << 23 << "sensing_analog_input_r4" << "r"
        << "{k_analog_input} {k_port} %m.analog_ports_options {k_a_values}" << QStringList{"A1"};
    QTest::newRow("sensing_timer_value_r4") << "addSensorBlocks_r4" << 24 << "sensing_timer_value_r4" << "r"
                                            << "@timer {k_cur_timer_value}" << QStringList();
    // The last menu name begins with k_ behind the dot but is part of a slot token, so it stays as
    // written. The default k_images_number belongs to the second slot; the first default is empty
    // and the last is "0".
    QTest::newRow("sensing_image_reco_item_r4")
        << "addSensorBlocks_r4" << 29 << "sensing_image_reco_item_r4" << "b"
        << "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number"
        << QStringList{"", "k_images_number", "0"};

    // Sensors of the letter-port and tablet families
    QTest::newRow("sensor_touch_vanta") << "addSensorBlocks_vanta" << 0 << "sensor_touch_vanta" << "b"
                                        << "@touch {k_touch_port} %m.motor {k_switch_down}" << QStringList{"A"};
    // Place 14 is the last of the fifteen vanta rows. The vanta8 and zl7 rows at the same places
    // are derived from these in vantaFamiliesDifferOnlyInPort.
    QTest::newRow("sensor_analogInput_vanta") << "addSensorBlocks_vanta" << 14 << "sensor_analogInput_vanta" << "r"
                                              << "{k_analoginput_port} %m.motor {k_a_values}" << QStringList{"A"};
    QTest::newRow("sensor_touch_vanta8") << "addSensorBlocks_vanta8" << 0 << "sensor_touch_vanta8" << "b"
                                         << "@touch {k_touch_port} %m.motor-2 {k_switch_down}" << QStringList{"A"};
    QTest::newRow("detection_line_vanta8") << "addSensorBlocks_vanta8" << 3 << "detection_line_vanta8" << "b"
                                           << "%m.patrol_side {k_detected} %m.detection_line"
                                           << QStringList{"k_patr_left", "k_detection_white"};
    QTest::newRow("sensor_temperature_zl7") << "addSensorBlocks_zl7" << 9 << "sensor_temperature_zl7" << "r"
                                            << "@temperature {k_temperature_port} %m.motor-CD ℃" << QStringList{"C"};
    QTest::newRow("sensor_volume_zl7") << "addSensorBlocks_zl7" << 13 << "sensor_volume_zl7" << "r"
                                       << "{k_volume_port} %m.motor-CD" << QStringList{"C"};
    QTest::newRow("sensor_touch_zl3") << "addSensorBlocks_zl3" << 0 << "sensor_touch_zl3" << "b"
                                      << "@touch {k_touch_port} %m.null {k_switch_down}" << QStringList{"C/D"};
    QTest::newRow("sensor_ultrasonic_detect_zl3")
        << "addSensorBlocks_zl3" << 2 << "sensor_ultrasonic_detect_zl3" << "b"
        << "@ultrasonic {k_ultrasonic_port} %m.null {k_detected_obstacle}" << QStringList{"C/D"};
    // The channel menu here is %m.ports-5, while the next row, which returns the value, uses
    // %m.channel. Both start with port E and channel 1.
    QTest::newRow("sensor_integ_gray_detect_r2")
        << "addSensorBlocks_r2" << 5 << "sensor_integ_gray_detect_r2" << "b"
        << "{k_integrated_grayscale} {k_port} %m.null {k_channel} %m.ports-5 {k_detected} %m.line_type"
        << QStringList{"E", "1", "k_black_line"};
    QTest::newRow("sensor_integ_gray_r2") << "addSensorBlocks_r2" << 6 << "sensor_integ_gray_r2" << "r"
                                          << "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel"
                                          << QStringList{"E", "1"};
    QTest::newRow("sensor_ultrasonic_r2") << "addSensorBlocks_r2" << 7 << "sensor_ultrasonic_r2" << "r"
                                          << "@ultrasonic {k_ultrasonic_port} %m.motor {k_detection_distance} cm"
                                          << QStringList{"A"};
    QTest::newRow("sensor_volume_r2") << "addSensorBlocks_r2" << 12 << "sensor_volume_r2" << "r"
                                      << "{k_volume_port} %m.motor-5" << QStringList{"A"};
    QTest::newRow("sensor_analogInput_r2") << "addSensorBlocks_r2" << 13 << "sensor_analogInput_r2" << "r"
                                           << "{k_analoginput_port} %m.motor {k_a_values}" << QStringList{"A"};
    QTest::newRow("detection_line") << "addSensorBlocks_slate" << 0 << "detection_line" << "b"
                                    << "%m.patrol_side {k_detected} %m.detection_line"
                                    << QStringList{"k_patr_left", "k_detection_white"};
    QTest::newRow("detection_device_lean") << "addSensorBlocks_slate" << 1 << "detection_device_lean" << "b"
                                           << "{k_pad} %m.phone_pose" << QStringList{"k_slope_left"};

    // Sensors of the so and std families
    QTest::newRow("sensor_integration_gray_so")
        << "addSensorBlocks_so" << 0 << "sensor_integration_gray_so" << "r"
        << "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel" << QStringList{"5", "1"};
    QTest::newRow("sensor_gray_so") << "addSensorBlocks_so" << 4 << "sensor_gray_so" << "r"
                                    << "@gray {k_single_gray} {k_port} %m.ports-5 {k_detection_values}"
                                    << QStringList{"1"};
    QTest::newRow("sensor_temperature_so") << "addSensorBlocks_so" << 5 << "sensor_temperature_so" << "r"
                                           << "@temperature {k_temperature_port} %m.ports-4 ℃" << QStringList{"1"};
    QTest::newRow("sensor_timer_so") << "addSensorBlocks_so" << 10 << "sensor_timer_so" << "r"
                                     << "@timer {k_cur_timer_value}" << QStringList();
    QTest::newRow("sensor_reset_so") << "addSensorBlocks_so" << 11 << "sensor_reset_so" << " " << "{k_reset}"
                                     << QStringList();
    // Rows of the std family follow those of the so family in the same builder, which is why the
    // index goes on counting instead of starting again at zero.
    QTest::newRow("sensor_motor_encoder_std") << "addSensorBlocks_so" << 13 << "sensor_motor_encoder_std" << "r"
                                              << "{k_motor_encoder_port} %m.motor" << QStringList{"A"};
    QTest::newRow("sensor_reset_motor_encoder_std")
        << "addSensorBlocks_so" << 14 << "sensor_reset_motor_encoder_std" << " "
        << "{k_reset_motor_encoder_port} %m.motor" << QStringList{"A"};
    QTest::newRow("sensor_integ_gray_detect_std")
        << "addSensorBlocks_so" << 15 << "sensor_integ_gray_detect_std" << "b"
        << "{k_integrated_grayscale} {k_port} %m.null {k_channel} %m.ports-5 {k_detected} %m.line_type"
        << QStringList{"5", "1", "k_black_line"};
    QTest::newRow("sensor_color_detected_std")
        << "addSensorBlocks_so" << 20 << "sensor_color_detected_std" << "b"
        << "{k_sensor_color} {k_port} %m.ports-4 {k_detected} %m.sensor_color" << QStringList{"1", "k_color_red"};
}

// The whole row at its place in its builder: spec (with the pieces of the text-key table
// bracketed), shape, category, opcode, defaults.
void TestCatalogue::sampleRows()
{
    QFETCH(QString, builder);
    QFETCH(int, index);
    QFETCH(QString, opcode);
    QFETCH(QString, shape);
    QFETCH(QString, spec);
    QFETCH(QStringList, defaults);

    // A fresh table from the named builder alone, so the index does not depend on how many rows
    // other builders add before it.
    const CatalogueTable table = runBuilder(builder);
    // Has to come before at(index), which requires a valid index. An unknown builder name also
    // ends here, since its table is empty.
    QVERIFY(index < table.size());
    const QStringList row = table.at(index);
    QVERIFY(row.size() >= 4);
    // The expected row puts the four fixed fields in order and appends the defaults. The category
    // is taken from the row itself, so this comparison does not test it; builderRows does, against
    // its own table.
    const QStringList expected = QStringList{expand(spec), shape, row.at(2), opcode} + defaults;
    QCOMPARE(row, expected);
    // The process-wide catalogue answers with the same row.
    QCOMPARE(BlockCatalogue::findRow(opcode), expected);
    // Once the text-key table is filled, each key of the row has its entry there.
    if (TRText::instance()->size() >= 100) {
        // Needed although the spec has already matched: expand gives the bare key for a missing
        // entry, so both sides could agree on an untranslated spec. The size test around it leaves
        // the check out while the table holds fewer than 100 entries.
        for (const QString &key : keysOf(spec))
            QVERIFY2(tableHolds(key), qPrintable(key));
    }
}

void TestCatalogue::separatorRows_data()
{
    // The positions are zero-based and agree with the separator counts in builderRows_data: one
    // for control, two for logic and three for maths. That test checks how many there are, this
    // one where they stand.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("category");
    QTest::newRow("control") << "addControlBlocks" << QList<int>{5} << "15";
    QTest::newRow("logic") << "addLogicBlocks" << QList<int>{2, 7} << "14";
    QTest::newRow("maths") << "addMathBlocks" << QList<int>{4, 6, 9} << "4";
}

void TestCatalogue::separatorRows()
{
    QFETCH(QString, builder);
    QFETCH(QList<int>, positions);
    QFETCH(QString, category);
    const CatalogueTable table = runBuilder(builder);
    for (int position : positions)
        QCOMPARE(table.at(position), (QStringList{"--", "", category}));
}

void TestCatalogue::vantaFamiliesDifferOnlyInPort_data()
{
    // idOffset is the distance between the opcode ids of a row and its vanta counterpart. With
    // fifteen rows to a family, the ids of vanta8 lie 15 and those of zl7 lie 30 above.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("idOffset");
    QTest::newRow("vanta8") << "addSensorBlocks_vanta8" << "_vanta8" << "%m.motor-2" << "A" << 15;
    QTest::newRow("zl7") << "addSensorBlocks_zl7" << "_zl7" << "%m.motor-CD" << "C" << 30;
}

// vanta8 and zl7 repeat the fifteen vanta rows with their own menu, port, opcodes and ids.
void TestCatalogue::vantaFamiliesDifferOnlyInPort()
{
    QFETCH(QString, builder);
    QFETCH(QString, suffix);
    QFETCH(QString, menu);
    QFETCH(QString, port);
    QFETCH(int, idOffset);

    // Both tables are built afresh, so row i of one can be compared with row i of the other
    // without searching.
    const CatalogueTable vanta = runBuilder(QStringLiteral("addSensorBlocks_vanta"));
    const CatalogueTable other = runBuilder(builder);
    // Equal sizes are a precondition of the loop, which uses one index for both tables.
    QCOMPARE(other.size(), vanta.size());
    for (int i = 0; i < vanta.size(); ++i) {
        // A copy of the vanta row is rewritten step by step into the row expected of the other
        // family. For zl7 the touch row's %m.motor becomes %m.motor-CD, sensor_touch_vanta becomes
        // sensor_touch_zl7 and the default A becomes C.
        QStringList expected = vanta.at(i);
        // Split and join use the same single blank and keep empty parts, so doubled blanks in a
        // spec survive. Whole tokens are compared, which leaves menus such as %m.patrol_side
        // alone.
        QStringList tokens = expected[0].split(QLatin1Char(' '));
        for (QString &token : tokens)
            if (token == QLatin1String("%m.motor"))
                token = menu;
        expected[0] = tokens.join(QLatin1Char(' '));
        // The ending is checked first because the next step cuts six characters, the length of
        // "_vanta", without looking at them.
        QVERIFY(expected[3].endsWith(QLatin1String("_vanta")));
        expected[3].chop(6);
        expected[3] += suffix;
        // The ids are looked up from the two rows' actual opcodes. A swapped pair of rows or an id
        // out of sequence shows up here even where the texts look alike.
        QCOMPARE(OpcodeMap::idOf(other.at(i).at(3)), OpcodeMap::idOf(vanta.at(i).at(3)) + idOffset);
        // Defaults start at field 4. Just a value of exactly "A" is a port to be replaced; the
        // defaults of the detection line row, k_patr_left and k_detection_white, stay as they are.
        for (int d = 4; d < expected.size(); ++d)
            if (expected[d] == QLatin1String("A"))
                expected[d] = port;
        QCOMPARE(other.at(i), expected);
    }
}

void TestCatalogue::specTexts_data()
{
    // These specs are written out in full instead of going through expand. sampleRows reads its
    // expected texts from the same table as the catalogue, so a changed source text or an error in
    // the helper would go unnoticed there but not here.
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QString>("spec");
    QTest::newRow("blanks around the icon") << "event_press_start" << "[当] @start [被点击]";
    QTest::newRow("two colons") << "debugger" << "[调试]: [数据] %s : %n";
    // The text of k_var is the key itself. Just the brackets show that it was looked up, which is
    // also why everyKeyPieceIsTranslated does not trip over it.
    QTest::newRow("key whose text is the key") << "changeVar:by:" << "[k_var] %m.var [增加] %n";
    QTest::newRow("operator word from the key !=") << "!=" << "%n [不等于] %n";
    // The source text ends in a blank inside the brackets and the template adds its own after
    // them. Without the brackets the two blanks would stand side by side, and neither may be
    // trimmed.
    QTest::newRow("two blanks after a text ending in a blank")
        << "sensor_integration_gray" << "@5_gray [集成灰度 ] [端口] %m.null [通道] %m.channel";
    QTest::newRow("two keys without a blank") << "sensing_bluetooth_receiver_r4" << "[蓝牙接收器][的值]";
    QTest::newRow("unit sign") << "sensorTemperature" << "@temperature [温度传感器端口] %m.ports-2-11 ℃";
    QTest::newRow("percent literal") << "sensor_humidity" << "@humidity [湿度传感器端口] %m.ports-2-11 [的值] %";
    QTest::newRow("not, English order") << "!" << "[不成立] %b";
    QTest::newRow("main hat") << "main" << "[主程序]";
}

// Specs as the user sees them, translated pieces in brackets.
void TestCatalogue::specTexts()
{
    QFETCH(QString, opcode);
    QFETCH(QString, spec);
    // The fixed texts can match only once the table is filled, and the presence of one key stands
    // for that. QSKIP ends this data row without a failure.
    if (!tableHolds(QStringLiteral("k_main")))
        QSKIP("the text-key table is not filled yet");
    // value(0) gives an empty string when findRow finds nothing, so an unknown opcode ends as a
    // readable mismatch and not as an index error.
    QCOMPARE(BlockCatalogue::findRow(opcode).value(0), spec);
}

// No spec of the catalogue keeps a key untranslated.
void TestCatalogue::everyKeyPieceIsTranslated()
{
    // With a partly filled table, bare keys in the specs are to be expected, so the test is
    // skipped below 100 entries.
    if (TRText::instance()->size() < 100)
        QSKIP("the text-key table is not filled yet");
    // Covers the whole process-wide table, device rows included, and not just the rows of the
    // builders listed in kBuildOrder. Separators pass too, since their first field is "--".
    for (const QStringList &row : qAsConst(BlockCatalogue::rows())) {
        // A key that was looked up starts with a bracket, so a token starting with k_ was not. A
        // menu such as %m.k_images_number starts with a percent sign and is rightly accepted.
        for (const QString &token : row.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(!token.startsWith(QLatin1String("k_")), qPrintable(row.join('|')));
    }
}

// Slot tokens, icons, units and the letters R, G, B stay as they are in every language.
void TestCatalogue::literalPiecesAreNeverTranslated()
{
    // Separators are passed over by their length of three; they have no slots or icons to check.
    for (const QStringList &row : qAsConst(BlockCatalogue::rows())) {
        if (row.size() < 4)
            continue;
        // A bracket inside a token that starts with a percent or at sign would mean that the slot
        // or icon name had been sent through the translator, and it could then no longer be
        // matched by its plain name.
        for (const QString &token : row.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token.startsWith(QLatin1Char('%')) || token.startsWith(QLatin1Char('@')))
                QVERIFY2(!token.contains(QLatin1Char('[')), qPrintable(row.at(0)));
        }
    }
    // The blank at the start of the expected ending is deliberate: it makes sure that the port
    // slot is a token of its own and does not touch the translated word before it.
    const QString rgbSpec = BlockCatalogue::findRow(QStringLiteral("looks_set_led_light_rgb_r4")).at(0);
    QVERIFY2(rgbSpec.endsWith(QLatin1String(" %m.ports-4 R %n G %n B %n")), qPrintable(rgbSpec));
    // The counterpart of the false row in sampleRows_data: a whole spec made of one literal word,
    // returned without brackets.
    QCOMPARE(BlockCatalogue::findRow(QStringLiteral("true")).at(0), QStringLiteral("true"));
}

void TestCatalogue::labelKeysAreInTextTable()
{
    if (TRText::instance()->size() < 100)
        QSKIP("the text-key table is not filled yet");
    // Labels are compared with expand in tests such as categoryTabs and paletteLabels, and expand
    // gives a missing key back unchanged. A label showing its bare key could therefore pass there;
    // asking for the entries themselves closes that gap. A new label key belongs in this list too.
    const QStringList keys{"k_logic_not", "k_motion", "k_AV", "k_sensor", "k_event", "k_loop", "k_logic",
                           "k_math", "k_variable", "k_AI", "k_patrolline", "k_program", "k_senior", "k_ccode",
                           "k_control", "k_operate", "k_subtask", "k_serial"};
    for (const QString &key : keys)
        QVERIFY2(tableHolds(key), qPrintable(key));
}

void TestCatalogue::logicNotFollowsLanguage()
{
    // The English order first: the word, then the slot. It also shows that the language is the
    // expected one before it is switched.
    QCOMPARE(BlockCatalogue::logicNotSpec(), expand(QStringLiteral("{k_logic_not} %b")));
    // Both values are taken while Chinese is active, one straight from the function and one
    // through the builder, to show that the builder uses the order of the moment it runs.
    Language::instance()->loadTranslator(Language::ChineseSimplified);
    const QString chinese = BlockCatalogue::logicNotSpec();
    const CatalogueTable logic = runBuilder(QStringLiteral("addLogicBlocks"));
    // The language goes back before the comparisons. A failing QCOMPARE returns from the function
    // at once, and the tests after it would otherwise run in Chinese.
    Language::instance()->loadTranslator(Language::English);
    QCOMPARE(chinese, expand(QStringLiteral("%b {k_logic_not}")));
    // Place 10 of the logic rows is the "!" row, as in sampleRows_data. The next line confirms the
    // opcode, so a shifted row is not mistaken for a wrong text.
    QCOMPARE(logic.at(10).at(0), chinese);
    QCOMPARE(logic.at(10).at(3), QStringLiteral("!"));
}

// --- Build and lookups by opcode ----------------------------------------------------------

// The process-wide table holds the rows of every builder, each builder's rows together, in
// catalogue order; the device rows are appended at their own places.
void TestCatalogue::buildOrder()
{
    // The expected order is put together from separate runs of the builders, so the test depends
    // on the order of kBuildOrder and not on what the process-wide build does.
    CatalogueTable expected;
    for (const BuilderInfo &info : kBuildOrder)
        expected += runBuilder(QString::fromLatin1(info.name));
    // The sum of the counts in builderRows_data, six separators included. A row added to a builder
    // changes this number as well as its count there.
    QCOMPARE(expected.size(), 300);

    // Filters the process-wide table down to rows that the listed builders also produce, keeping
    // their order. Device rows drop out, so they may stand between the builders' blocks without
    // disturbing the comparison, which covers both order and completeness.
    CatalogueTable own;
    for (const QStringList &row : qAsConst(BlockCatalogue::rows()))
        if (expected.contains(row))
            own << row;
    QCOMPARE(own, expected);
    // The main hat has to close the table, behind the device rows too. The shape, category and
    // opcode are written out; the text follows the text table.
    QCOMPARE(BlockCatalogue::rows().last(), (QStringList{expand("{k_main}"), "h", "21", "main"}));

    // The touch-event hat follows the base sensor rows directly.
    const CatalogueTable &rows = BlockCatalogue::rows();
    // Found by the whole row, so its place is known without counting the device rows that may come
    // before it.
    const int touch = rows.indexOf(BlockCatalogue::findRow(QStringLiteral("event_sensor_touch_pro")));
    // Rules out both a missing row, for which indexOf gives -1, and a first place, where there
    // would be no row before it to read.
    QVERIFY(touch > 0);
    QCOMPARE(rows.at(touch - 1).at(3), QStringLiteral("sensor_color_detected_pro"));
    // The base sensor builder has 21 rows, so its first one, sensorLight, stands 21 places before
    // the touch hat. Together with the line above, this shows that the block was not split by
    // other rows.
    QCOMPARE(rows.at(touch - 21).at(3), QStringLiteral("sensorLight"));

    // Adds the truth of the comparison as 0 or 1. The total over the whole table equals the 1, 2
    // and 3 of the control, logic and maths builders, so the device rows bring no separators of
    // their own.
    int separators = 0;
    for (const QStringList &row : rows)
        separators += row.size() == 3;
    QCOMPARE(separators, 6);
}

void TestCatalogue::findRow_data()
{
    // The number of fields is four plus the defaults: 4 for main, 5 for the touch event with its
    // port, 6 for the variable row with its empty name and "0". Zero stands for an empty answer.
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("fields");
    QTest::newRow("main hat") << "main" << 4;
    QTest::newRow("touch event of the pro family") << "event_sensor_touch_pro" << 5;
    QTest::newRow("on no palette") << "sensorMicrophone" << 5;
    QTest::newRow("colons") << "setVar:to:" << 6;
    QTest::newRow("four-field row") << "sensor_remote_control_std" << 4;
    QTest::newRow("misspelt name as stored") << "sensor_ultrasonic_ditance_k7" << 4;
    QTest::newRow("correct spelling is unknown") << "sensor_ultrasonic_distance_k7" << 0;
    // Having an id in the opcode map does not imply having a row. The two lists are separate, and
    // the lookup must answer from the rows.
    QTest::newRow("in the map, no row") << "patrollineInit_so" << 0;
    QTest::newRow("in the map, no row (so)") << "sensor_microphone_so" << 0;
    QTest::newRow("case matters") << "Main" << 0;
    // Separators have no opcode field. Neither their text nor their category number may be taken
    // for one, so both searches must find nothing.
    QTest::newRow("separator text") << "--" << 0;
    QTest::newRow("separator category") << "4" << 0;
}

void TestCatalogue::findRow()
{
    QFETCH(QString, opcode);
    QFETCH(int, fields);
    // An opcode without a row gives an empty list and no error, so callers have to look at the
    // size before they read a field, as the condition below does.
    const QStringList row = BlockCatalogue::findRow(opcode);
    QCOMPARE(row.size(), fields);
    if (fields)
        QCOMPARE(row.at(3), opcode);
}

void TestCatalogue::argSpecJson()
{
    // With a menu name, the one object in body carries a type and a menuId. The text is parsed
    // again and compared as JSON, so neither key order nor spacing matters.
    const QString withMenu = BlockCatalogue::argSpecJson(QStringLiteral("m"), QStringLiteral("ports"));
    // The line break shows that the indented form is written; the compact form of QJsonDocument
    // has none.
    QVERIFY(withMenu.contains(QLatin1Char('\n')));
    const QJsonObject spec = QJsonDocument::fromJson(withMenu.toUtf8()).object();
    QCOMPARE(spec.keys(), QStringList{"body"});
    const QJsonArray body = spec.value("body").toArray();
    QCOMPARE(body.size(), 1);
    // The whole object is compared, so an extra member would fail as well as a missing one.
    QCOMPARE(body.at(0).toObject(), (QJsonObject{{"type", "m"}, {"menuId", "ports"}}));

    // An empty menu name leaves menuId out altogether. An empty menuId member would not equal the
    // expected object, which has just the type.
    const QJsonObject plain =
        QJsonDocument::fromJson(BlockCatalogue::argSpecJson(QStringLiteral("n"), QString()).toUtf8()).object();
    QCOMPARE(plain.value("body").toArray().at(0).toObject(), (QJsonObject{{"type", "n"}}));
}

// --- Category, icon, range and colour tables ----------------------------------------------

void TestCatalogue::categoryTabs()
{
    // The table covers the numbers 0 to 21, each once, in an order of its own. Numbers above that,
    // such as 22 and 24, have no tab, which is what the default colour cases in categoryColor_data
    // rely on.
    const QVector<CategoryTab> &tabs = BlockCatalogue::categoryTabs();
    QCOMPARE(tabs.size(), 22);
    QList<int> numbers;
    for (const CategoryTab &tab : tabs)
        numbers << tab.category;
    // The order is part of the expectation: 8 and 9 stand before 4, and 21 directly behind 15.
    // Code that uses a position must not mistake it for a category number.
    QCOMPARE(numbers, (QList<int>{0, 1, 2, 3, 8, 9, 4, 7, 13, 14, 15, 21, 5, 6, 10, 11, 12, 16, 17, 18, 19, 20}));
    // The index is a position, not a category: position 6 holds category 4, 11 holds 21, 14 holds
    // 10 and 15 holds 11. The label of category 4 is k_operate here, while the palette uses k_math
    // for the same number.
    QCOMPARE(tabs.at(6).label, expand("{k_operate}"));
    QCOMPARE(tabs.at(6).pressedIcon, QStringLiteral(":/math_pre_std.png"));
    QCOMPARE(tabs.at(14).normalIcon, QStringLiteral(":/advance_nol_2.png"));
    QCOMPARE(tabs.at(11).colour, QColor(18, 230, 222));
    QCOMPARE(tabs.at(15).label, expand("{k_subtask}"));
    QCOMPARE(tabs.at(15).colour, rgb(0x00d7cf));
}

void TestCatalogue::specIcons_data()
{
    // Keys are the icon names of a spec without the at sign: "@start" is looked up as start.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::newRow("start") << "start" << ":/event_start_icon.svg";
    QTest::newRow("volume") << "volume" << ":/event_volume_icon.svg";
    // The key is all lower case but the file name is not. Qt resource paths are case sensitive, so
    // the capital letter has to be kept.
    QTest::newRow("infrared, capital R") << "infrared" << ":/block_icon_infraRed.svg";
    QTest::newRow("5_gray") << "5_gray" << ":/block_icon_5_gray.svg";
    QTest::newRow("patrol_lane") << "patrol_lane" << ":/block_icon_lane.svg";
    QTest::newRow("patrol_line") << "patrol_line" << ":/block_icon_line.svg";
    // A name the map does not hold gives an empty path.
    QTest::newRow("unknown token of a file") << "no_such_icon_of_a_file" << "";
}

void TestCatalogue::specIcons()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    // The size is taken before the lookup and compared after it. An unknown key must not leave an
    // entry behind, as operator[] on a non-const QMap or QHash would.
    const int known = SpecIconMap::entries().size();
    QCOMPARE(SpecIconMap::path(key), path);
    QCOMPARE(SpecIconMap::entries().size(), known);
}

void TestCatalogue::reporterRanges_data()
{
    // Two notations occur: square brackets for a span, as in [-20,60], and braces for a set of
    // single values, as in {0,1} for readings that are on or off. The text is compared exactly,
    // without blanks.
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QString>("range");
    QTest::newRow("temperature") << "sensorTemperature" << "[-20,60]";
    QTest::newRow("touch") << "sensorTouch" << "{0,1}";
    QTest::newRow("integrated grey") << "sensor_integration_gray" << "[0,2500]";
    QTest::newRow("so humidity") << "sensor_humidity_so" << "[5,95]";
    QTest::newRow("k7 obstacle") << "sensor_ultrasonic_obstacle_k7" << "{0,1}";
    QTest::newRow("r5 volume") << "sensor_volume_r5" << "[0,100]";
    // An opcode that is not in the table has no range, which is given as an empty string.
    QTest::newRow("no range") << "sensorButton" << "";
}

void TestCatalogue::reporterRanges()
{
    QFETCH(QString, opcode);
    QFETCH(QString, range);
    QCOMPARE(ReporterRangeTable::range(opcode), range);
    // The fixed size is checked with each data row, after the lookup, so an unknown opcode such as
    // sensorButton must not have added an entry.
    QCOMPARE(ReporterRangeTable::entries().size(), 24);
}

void TestCatalogue::colorNames_data()
{
    // Names are looked up with their color_ prefix, the form in which they appear as block
    // defaults.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white") << "color_white" << QColor(255, 255, 255);
    QTest::newRow("purple") << "color_purple" << QColor(255, 0, 255);
    QTest::newRow("cyan") << "color_cyan" << QColor(0, 255, 255);
    QTest::newRow("black") << "color_black" << QColor(0, 0, 0);
    // A default-made QColor is invalid and does not equal black, so an unknown name can be told
    // from color_black.
    QTest::newRow("orange is not a colour name") << "color_orange" << QColor();
}

void TestCatalogue::colorNames()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QCOMPARE(ColorNameMap::color(name), colour);
    // Checked after the lookup, so asking for color_orange must not have made a ninth entry.
    QCOMPARE(ColorNameMap::entries().size(), 8);
}

// --- Palette composition ------------------------------------------------------------------

void TestCatalogue::paletteCategories_data()
{
    // The numbers are compared in order, since it is the order of the categories in the palette.
    // It differs from the tab order: here 12 comes second.
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("numbers");
    // Thirteen categories shared by types 4 and 14. Type 16 has the same order without 21 and 19,
    // which leaves eleven.
    const QList<int> pro{0, 12, 1, 21, 15, 14, 4, 7, 16, 6, 3, 19, 24};
    QTest::newRow("4") << 4 << pro;
    QTest::newRow("14") << 14 << pro;
    QTest::newRow("16") << 16 << QList<int>{0, 12, 1, 15, 14, 4, 7, 16, 6, 3, 24};
    // A type that is not supported still gets the eleven categories. paletteLists_data shows that
    // at least its motion, sensor and patrol pages are then empty.
    QTest::newRow("unsupported") << 1 << QList<int>{0, 12, 1, 15, 14, 4, 7, 16, 6, 3, 24};
}

void TestCatalogue::paletteCategories()
{
    QFETCH(int, type);
    QFETCH(QList<int>, numbers);
    // CommandList is one shared object, so its state carries over from the test before. Loading
    // the type at the start makes each data row independent of the order of the tests.
    CommandList *list = CommandList::instance();
    list->load(type);
    QCOMPARE(list->controllerType, type);
    QList<int> got;
    for (const PaletteCategory &category : qAsConst(list->categories))
        got << category.category;
    QCOMPARE(got, numbers);

    // The AI colour comes from the palette and differs from that of the tab with the same number,
    // which is 0xffb036. categoryColor_data checks which of the two is used in each case.
    const PaletteCategory &ai = list->category(16);
    QCOMPARE(ai.colour, QColor(100, 121, 255));
    QCOMPARE(ai.pressedIcon, QStringLiteral(":/ai_pre_std.png"));
    QCOMPARE(list->category(4).label, expand("{k_math}"));
    QCOMPARE(list->category(3).colour, rgb(0x3170f0));
    QCOMPARE(list->category(3).normalIcon, QStringLiteral(":/func_nol_std.png"));
    // Categories 3 and 24 exist in each of the tested palettes but list no blocks. An empty page
    // is thus no sign of a missing category.
    QVERIFY(list->category(3).opcodes.isEmpty());
    QVERIFY(list->category(24).opcodes.isEmpty());
    QCOMPARE(list->category(24).colour, rgb(0xf7931e));
    // Categories 21 and 19 are absent from type 16, where category() would answer with the shared
    // empty entry and these comparisons would fail.
    if (type == 4) {
        QCOMPARE(list->category(21).normalIcon, QStringLiteral(":/event_nol.png"));
        QCOMPARE(list->category(21).colour, QColor(18, 230, 222));
        QCOMPARE(list->category(19).colour, rgb(0xff683b));
        QCOMPARE(list->category(19).label, expand("{k_senior}"));
    }
}

void TestCatalogue::paletteLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("entries");

    // The expected pages are written in the shorthand of pageList, so "sep" is no opcode here but
    // becomes a spacing entry in paletteLists.
    const QStringList motion{"action_move", "action_move_time", "action_stop_move", "sep", "actionMotor",
                             "action_motor_time", "action_motor_time_std", "action_motor_distance",
                             "action_motor_distance_std", "actionReverseMoto", "actionStopMotor", "sep",
                             "actionSteeringengine", "actionSteeringRotate", "action_read_steering_id",
                             "action_change_steering_id_pro", "sep", "action_play_page", "action_wait_page_quit",
                             "action_stop_page", "sep", "action_mecanum_wheel_move", "action_mecanum_wheel_rotate"};
    // One entry is taken from the opcode map by its id, so the expected list follows the map's
    // spelling of that name.
    const QStringList av{"actionDisplay", "actionLight", "actionElectromagnet", "actionSound", "sep",
                         "action_led_emoticon_pro", "action_led_close_emo_pro", "action_led_symbol_pro",
                         "action_led_custom_pro", "action_led_close_pro", "sep", "action_digitron",
                         "action_digitron_score", OpcodeMap::nameOf(120), "sep", "action_light_RGB_pro",
                         "action_light_9_color_pro", "action_light_shutoff_pro", "sep", "action_recorder",
                         "action_play_record"};
    // The page mixes families: the two encoder blocks are built by addSensorBlocks_so, whose rows
    // carry category 9, yet they are listed in palette category 1. The category field of a row
    // does not decide its page.
    const QStringList sensor{"sensorTouch", "sep", "sensor_infrared_detect_pro", "sensorInfraRed", "sep",
                             "sensor_single_gray_detect_pro", "sensorGray", "sensor_integ_gray_detect_pro",
                             "sensor_integration_gray", "sep", "sensor_ultrasonic", "sensorLight",
                             "sensorTemperature", "sensor_humidity", "sensorFlame", "sensor_volume",
                             "sensorMagnetic", "sensorButton", "sep", "sensor_motor_encoder_std",
                             "sensor_reset_motor_encoder_std", "sep", "sensorTimer", "sensorReset", "sep",
                             "sensor_remote_control_pro", "sensor_color_pro", "sensor_color_detected_pro"};
    // The first gap on this page is the wider one of 4 units; the later ones are of 2.
    const QStringList ai{"advance_image_reco", "advance_image_reco_item", "advance_voice_reco",
                         "advance_voice_reco_bool", "sep4", "ai_patrol_init_lane", "ai_patrol_road1",
                         "ai_patrol_time1", "ai_patrol_turn1", "ai_patrol_XL", "sep", "ai_patrol_road2",
                         "ai_patrol_time2", "ai_patrol_turn2", "ai_patrol_XX", "sep", "ai_face_recognition",
                         "ai_learning_recognition", "ai_card_recognition", "ai_light"};
    // Eleven of the thirteen rows of addPatrolBlocks. The two omni wheel rows, at places 2 and 3
    // of the builder, are not on this page.
    const QStringList patrol{"patrolline_init_integ_gray_pro", "patrollineInit", "patrollineEnvironment",
                             "patrolline_goline", "patrollineInterroad", "patrollineTime", "patrollineTurn",
                             "patrollineStartmotorTime", "patrollineStartmotorDistance",
                             "patrollineStartmotorSensor", "patrollineButton"};
    const QStringList advanced{"advanceMathInput", "advanceMathOutput", "advanceAnalogInput", "advanceReadEEPROM",
                               "advanceWriteEEPROM"};
    // sub_task has category 11 in its row but is offered on the event page, so categoryOf answers
    // 21 for it.
    const QStringList event{"sub_task", "event_sensor_touch_pro"};
    // Types 4 and 14 must agree on these pages, so one set of lists serves both. The type goes
    // into the row name to tell the runs apart in the output.
    for (int type : {4, 14}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " motion") << type << 0 << motion;
        QTest::newRow(t + " av") << type << 12 << av;
        QTest::newRow(t + " sensor") << type << 1 << sensor;
        QTest::newRow(t + " event") << type << 21 << event;
        QTest::newRow(t + " ai") << type << 16 << ai;
        QTest::newRow(t + " patrol") << type << 6 << patrol;
        QTest::newRow(t + " advanced") << type << 19 << advanced;
    }

    QTest::newRow("16 motion") << 16 << 0
                               << QStringList{"motion_set_encoder_motor_r4", "motion_set_dc_motor_r4",
                                              "motion_smart_servo_angle_r4", "motion_smart_servo_r4",
                                              "motion_set_smart_servo_id_r4", "motion_servo_r4",
                                              "motion_set_servo_fast_r4", "motion_set_electromagnet_r4",
                                              "motion_set_digital_output_r4", "sep", "action_mecanum_wheel_move",
                                              "action_mecanum_wheel_rotate"};
    // debugger and chart stand at the end of this page although their rows carry category 13, for
    // which type 16 has no page of its own.
    QTest::newRow("16 av") << 16 << 12
                           << QStringList{"looks_set_emotion_r4", "looks_off_emotion_r4", "looks_set_symbol_r4",
                                          "looks_custom_led_matrix_r4", "looks_off_led_matrix_r4", "sep",
                                          "looks_set_digital_tube_r4", "looks_clear_digital_tube_r4", "sep",
                                          "looks_set_led_light_rgb_r4", "looks_set_led_light_color_r4",
                                          "looks_off_led_light_r4", "looks_integrated_led_r4", "looks_led_strip_r4",
                                          "sep", "looks_beep_r4", "sep", "debugger", "chart"};
    // Thirty entries apart from the spacing, as many as addSensorBlocks_r4 has rows and in the
    // order of that builder. The spacing exists just in the page, since the builder has no
    // separators.
    QTest::newRow("16 sensor")
        << 16 << 1
        << QStringList{"sensing_gray_detected_line_r4", "sensing_gray_value_r4", "sensing_integrated_gray_value_r4",
                       "sep", "sensing_flame_value_r4", "sensing_temperature_value_r4", "sensing_humidity_value_r4",
                       "sensing_volume_value_r4", "sensing_ambient_light_value_r4",
                       "sensing_ultrasonic_detection_distance_r4", "sensing_gas_pressure_r4", "sep",
                       "sensing_infrared_r4", "sensing_infrared_receiver_r4", "sensing_infrared_human_r4", "sep",
                       "sensing_potentiometer_r4", "sensing_bluetooth_receiver_r4", "sensing_bluetooth_stick_r4",
                       "sensing_jointed_arm_r4", "sensing_touch_button_r4", "sensing_touch_switch_r4",
                       "sensing_key_button_r4", "sensing_gyroscope_r4", "sensing_limit_switch_r4",
                       "sensing_water_temperature_r4", "sensing_analog_input_r4", "sep", "sensing_timer_value_r4",
                       "sensing_reset_timer_r4", "sep", "sensing_color_r4", "sensing_color_detected_r4", "sep",
                       "sensing_image_reco_r4", "sensing_image_reco_item_r4"};
    QTest::newRow("16 ai") << 16 << 16
                           << QStringList{"ai_patrol_init_lane_r4", "ai_patrol_road1", "ai_patrol_time1",
                                          "ai_patrol_turn1", "ai_patrol_XL", "sep", "ai_patrol_road2",
                                          "ai_patrol_time2", "ai_patrol_turn2", "ai_patrol_XX", "sep",
                                          "ai_face_recognition_r4", "ai_learning_recognition_r4",
                                          "ai_card_recognition_r4", "ai_light_r4"};
    QTest::newRow("16 patrol") << 16 << 6
                               << QStringList{"patrolline_init_integ_gray_r4", "patrolline_goline_r4",
                                              "patrolline_interroad_r4", "patrolline_time_r4", "patrolline_turn_r4",
                                              "patrolline_startmotor_time_r4", "patrolline_startmotor_sensor_r4"};

    // The spacing stands where the builders have their separators: place 5 for loops, 2 and 7 for
    // logic, 4, 6 and 9 for maths. A moved separator has to be changed in the builder, here and in
    // separatorRows_data.
    const QStringList loop{"controlForever", "controlFor", "controlWhile", "controlUntil", "controlBreak", "sep",
                           "controlWait", "controlWaitUntil"};
    // The page ends with "!", place 10 of the builder; the rows that follow it there, such as
    // false at place 12, are not offered on it.
    const QStringList logic{"controlIf", "controlIfElse", "sep", "<", ">", "==", "!=", "sep", "&&", "||", "!"};
    const QStringList math{"+", "-", "*", "/", "sep", "dataRandom", "sep", "math_modulo", "math_round", "sep",
                           "math_mathOp"};
    const QStringList variable{"setVar:to:", "changeVar:by:"};
    for (int type : {4, 14, 16}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " loop") << type << 15 << loop;
        QTest::newRow(t + " logic") << type << 14 << logic;
        QTest::newRow(t + " maths") << type << 4 << math;
        QTest::newRow(t + " variables") << type << 7 << variable;
    }

    // The categories are there but their lists are empty. The address check in paletteLists makes
    // sure that this is not mistaken for a category that does not exist.
    QTest::newRow("unsupported motion") << 1 << 0 << QStringList();
    QTest::newRow("unsupported sensor") << 1 << 1 << QStringList();
    QTest::newRow("unsupported patrol") << 1 << 6 << QStringList();
}

void TestCatalogue::paletteLists()
{
    QFETCH(int, type);
    QFETCH(int, category);
    QFETCH(QStringList, entries);
    CommandList::instance()->load(type);
    // A reference into the loaded palette, good until the next load or clear of the categories.
    // Nothing in this function reloads, so no copy is needed.
    const PaletteCategory &found = CommandList::instance()->category(category);
    // The addresses are compared, not the contents. A missing category is answered with the shared
    // empty entry, whose list is empty as well, so the unsupported rows would pass without this
    // check.
    QVERIFY(&found != &CommandList::emptyCategory());
    QCOMPARE(found.opcodes, pageList(entries));
}

void TestCatalogue::paletteLabels()
{
    CommandList *list = CommandList::instance();
    list->load(16);
    // In English this label is a fixed text of two lines without brackets, so it does not come
    // from the text table, unlike the motion label checked after it.
    QCOMPARE(list->category(12).label, QStringLiteral("Light\nSpeaker"));
    QCOMPARE(list->category(0).label, expand("{k_motion}"));

    // The label is settled when the palette is loaded, so the palette is loaded again after the
    // switch. The text is copied out before the language goes back, and the comparison comes last
    // so that a failure cannot leave Chinese active.
    Language::instance()->loadTranslator(Language::ChineseSimplified);
    list->load(16);
    const QString chineseAv = list->category(12).label;
    Language::instance()->loadTranslator(Language::English);
    QCOMPARE(chineseAv, expand("{k_AV}"));
}

void TestCatalogue::paletteEntriesFindRows_data()
{
    // Lists the pages whose entries come from this core's builders. The motion and AI pages, and
    // the category 12 page of type 4, are left out because they list blocks of the device rows.
    // Type 14 is left out too, as paletteLists_data expects the same lists for it as for type 4.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    for (int type : {4, 16}) {
        const QByteArray t = QByteArray::number(type);
        for (int category : {1, 15, 14, 4, 7, 6})
            QTest::newRow(t + " category " + QByteArray::number(category)) << type << category;
    }
    QTest::newRow("4 event") << 4 << 21;
    QTest::newRow("4 advanced") << 4 << 19;
    QTest::newRow("16 av") << 16 << 12;
}

// The pages made of this core's rows find a row for every entry.
void TestCatalogue::paletteEntriesFindRows()
{
    QFETCH(int, type);
    QFETCH(int, category);
    CommandList::instance()->load(type);
    // An empty list would let the loop pass without a single check, hence the test for content
    // directly after it.
    const QStringList entries = CommandList::instance()->category(category).opcodes;
    QVERIFY(!entries.isEmpty());
    for (const QString &entry : entries) {
        // Spacing entries stand in the same list as the opcodes but have no row, so they must be
        // passed over before the lookup.
        if (CommonHelper::isSeparator(entry))
            continue;
        QVERIFY2(!BlockCatalogue::findRow(entry).isEmpty(), qPrintable(entry));
    }
}

void TestCatalogue::paletteMissingCategory()
{
    // Asks for numbers that the loaded palette lacks: 13 for type 4, 21 and 19 for type 16. The
    // answer is a reference to one shared object, so a caller can recognise it by its address.
    CommandList *list = CommandList::instance();
    list->load(4);
    QCOMPARE(&list->category(13), &CommandList::emptyCategory());
    list->load(16);
    QCOMPARE(&list->category(21), &CommandList::emptyCategory());
    QCOMPARE(&list->category(19), &CommandList::emptyCategory());
    const PaletteCategory &empty = CommandList::emptyCategory();
    // The category number of the empty entry is 0, which is also the number of the motion page.
    // The number alone therefore does not show that a category is missing; the address or the
    // invalid colour does.
    QCOMPARE(empty.category, 0);
    QVERIFY(!empty.colour.isValid());
    QVERIFY(empty.label.isEmpty() && empty.opcodes.isEmpty() && empty.pressedIcon.isEmpty());
}

void TestCatalogue::paletteReload()
{
    CommandList *list = CommandList::instance();
    // Loading the same type twice must leave the same palette. If load added to the old
    // categories, the count would double, from 13 to 26.
    list->load(14);
    const int size = list->categories.size();
    // Copied, because the second load replaces the list that the reference from category() points
    // into.
    const QStringList sensor = list->category(1).opcodes;
    list->load(14);
    QCOMPARE(list->categories.size(), size);
    QCOMPARE(list->category(1).opcodes, sensor);
    // Going from thirteen categories to eleven shows that nothing of the former palette is left
    // over.
    list->load(16);
    QCOMPARE(list->categories.size(), 11);
    QCOMPARE(list->controllerType, 16);
}

// --- Category lookups ---------------------------------------------------------------------

void TestCatalogue::categoryColor_data()
{
    // The column picks the source of the colour. With 0 the categories are emptied and the tabs
    // have to answer; with 4 or 16 the palette comes first, then the tabs, then the default.
    QTest::addColumn<int>("type");  // 0: no palette loaded
    QTest::addColumn<QString>("category");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("no palette: 8 motion") << 0 << "8" << rgb(0xff5975);
    QTest::newRow("no palette: 9 sensor") << 0 << "9" << rgb(0x8066f9);
    QTest::newRow("no palette: 13 as 12") << 0 << "13" << rgb(0x5ba6ff);
    QTest::newRow("no palette: 17") << 0 << "17" << rgb(0xffb036);
    QTest::newRow("no palette: 18") << 0 << "18" << rgb(0x5489ff);
    // Read together with the first row for type 16: category 16 has the tab's colour without a
    // palette and QColor(100, 121, 255) with one.
    QTest::newRow("no palette: 16 from the tab") << 0 << "16" << rgb(0xffb036);
    // Categories 22 and 24 have no tab, so without a palette they get the default. With a palette,
    // 24 has an entry and a colour of its own, while 22 still falls through to the default.
    QTest::newRow("no palette: 22 default") << 0 << "22" << QColor(0x80, 0x66, 0xF9);
    QTest::newRow("no palette: 24 default") << 0 << "24" << QColor(0x80, 0x66, 0xF9);
    // The category arrives as text. Text that is not a number, and empty text, read as 0 and so
    // get the colour of category 0, not the default.
    QTest::newRow("no palette: not a number reads 0") << 0 << "abc" << rgb(0xff5975);
    QTest::newRow("no palette: empty reads 0") << 0 << "" << rgb(0xff5975);
    // Numbers outside the tab table, below as well as far above it, must end at the default colour
    // and not be used as an index.
    QTest::newRow("no palette: negative") << 0 << "-3" << QColor(0x80, 0x66, 0xF9);
    QTest::newRow("no palette: far out of range") << 0 << "2147483647" << QColor(0x80, 0x66, 0xF9);

    QTest::newRow("16: palette AI colour") << 16 << "16" << QColor(100, 121, 255);
    QTest::newRow("16: palette programme colour") << 16 << "3" << rgb(0x3170f0);
    QTest::newRow("16: C code") << 16 << "24" << rgb(0xf7931e);
    // Type 16 has no event category, so the search goes on to the tab of number 21.
    QTest::newRow("16: event from the tab") << 16 << "21" << QColor(18, 230, 222);
    QTest::newRow("16: 22 default") << 16 << "22" << QColor(0x80, 0x66, 0xF9);
    QTest::newRow("4: 22 default") << 4 << "22" << QColor(0x80, 0x66, 0xF9);
    QTest::newRow("4: advanced") << 4 << "19" << rgb(0xff683b);
    QTest::newRow("4: so advanced from the tab") << 4 << "20" << rgb(0xff683b);
}

void TestCatalogue::categoryColor()
{
    QFETCH(int, type);
    QFETCH(QString, category);
    QFETCH(QColor, colour);
    // Type 0 is not loaded: it empties the shared palette, which puts CommandList in the state of
    // having no palette at all. The tests that follow load what they need.
    if (type)
        CommandList::instance()->load(type);
    else
        CommandList::instance()->categories.clear();
    const QColor got = BlockCatalogue::categoryColor(category);
    // Whatever the input, the caller gets a valid and opaque colour. The empty palette entry has
    // an invalid one, so handing that through for a missing category would fail here.
    QVERIFY(got.isValid());
    QCOMPARE(got.alpha(), 255);
    QCOMPARE(got, colour);
}

// A category without palette entry and without tab still gets the default colour when the
// tab table is empty, as before the catalogue is built.
void TestCatalogue::categoryColorWithoutTabs()
{
    CommandList::instance()->categories.clear();
    // A full copy is needed, since categoryTabs() returns a reference to the live table, which is
    // emptied on the next line.
    const QVector<CategoryTab> saved = BlockCatalogue::categoryTabs();
    BlockCatalogue::categoryTabs().clear();
    // Category 0 normally has the colour 0xff5975 from its tab. With palette and tabs both empty
    // it must get the default, just like 22, which has no tab in the first place.
    const QColor zero = BlockCatalogue::categoryColor(QStringLiteral("0"));
    const QColor ml = BlockCatalogue::categoryColor(QStringLiteral("22"));
    // The table is restored before the comparisons, because a failing QCOMPARE leaves the function
    // and the later tests would find no tabs.
    BlockCatalogue::categoryTabs() = saved;
    QCOMPARE(zero, QColor(0x80, 0x66, 0xF9));
    QCOMPARE(ml, QColor(0x80, 0x66, 0xF9));

    // Every machine-learning row takes that colour under each palette.
    for (int type : {4, 14, 16}) {
        // The default must hold with a palette loaded as well. Comparing with the constant itself
        // also ties it to the value 0x80, 0x66, 0xF9 written out above.
        CommandList::instance()->load(type);
        QCOMPARE(BlockCatalogue::categoryColor(QStringLiteral("22")), QColor(kDefaultCategoryColor));
    }
}

void TestCatalogue::categoryOf_data()
{
    // categoryOf answers with the palette page that lists an opcode, which may differ from the
    // category field of its row. It gives -1 when no loaded page lists the opcode, even if the
    // catalogue has a row for it.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("category");
    QTest::newRow("no palette") << 0 << "controlIf" << -1;
    QTest::newRow("4 logic") << 4 << "controlIf" << 14;
    // The row says 11, the palette page is 21, and the page is what counts. Under type 16, which
    // has no event page, the same opcode gives -1.
    QTest::newRow("4 sub-task on the event page") << 4 << "sub_task" << 21;
    QTest::newRow("4 encoder of the std family") << 4 << "sensor_motor_encoder_std" << 1;
    QTest::newRow("4 variable") << 4 << "changeVar:by:" << 7;
    QTest::newRow("4 advanced") << 4 << "advanceWriteEEPROM" << 19;
    // findRow knows this opcode, but it is on no page of the palette, so there is no category to
    // report.
    QTest::newRow("4 not listed") << 4 << "sensorMicrophone" << -1;
    // Just the unnumbered sub_task is listed. The names are compared whole, so sub_task_3 does not
    // match it by its beginning.
    QTest::newRow("4 numbered sub-task") << 4 << "sub_task_3" << -1;
    QTest::newRow("4 separator entry is not an opcode") << 4 << "separator" << -1;
    // The counterpart to the row's own category 13: under type 16 the debugger is found on page
    // 12.
    QTest::newRow("16 debugger on the AV page") << 16 << "debugger" << 12;
    QTest::newRow("16 no event page") << 16 << "sub_task" << -1;
    QTest::newRow("16 r4 patrol") << 16 << "patrolline_turn_r4" << 6;
    QTest::newRow("16 base patrol") << 16 << "patrollineTurn" << -1;
}

void TestCatalogue::categoryOf()
{
    QFETCH(int, type);
    QFETCH(QString, opcode);
    QFETCH(int, category);
    // The same convention as in categoryColor: 0 means an emptied palette, in which no opcode can
    // be found.
    if (type)
        CommandList::instance()->load(type);
    else
        CommandList::instance()->categories.clear();
    QCOMPARE(BlockCatalogue::categoryOf(opcode), category);
}

void TestCatalogue::categoryOfFirstListWins()
{
    // The palette is put together by hand, since the case needs an opcode that stands on two
    // pages. The search goes through the categories in list order: "shared" is found on page 5
    // first, and "other", which is just on the second page, gives 6.
    CommandList *list = CommandList::instance();
    list->categories.clear();
    PaletteCategory first;
    first.category = 5;
    first.opcodes = QStringList{"shared"};
    PaletteCategory second;
    second.category = 6;
    second.opcodes = QStringList{"other", "shared"};
    list->categories << first << second;
    QCOMPARE(BlockCatalogue::categoryOf(QStringLiteral("shared")), 5);
    QCOMPARE(BlockCatalogue::categoryOf(QStringLiteral("other")), 6);
    // Replaces the hand-made categories with a real palette, so that the shared CommandList is not
    // left holding them.
    list->load(4);
}

// The macro creates the application object before the test object. That order is needed because
// initTestCase installs a translator, and it also means that the translator member is destroyed
// while the application still exists.
QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
