// The flowchart IDE's static tables and the recognition labels filled through the translator.
#include "flow/core/CommonHelper.h"
#include "flow/core/RecognitionLabels.h"
#include "flow/core/StaticTables.h"
#include "TranslationScope.h"

#include <QTest>

using namespace flow;

namespace {
QString ledRows(const char *id)
{
    const LedSymbol *symbol = findLedSymbol(QString::fromLatin1(id));
    return symbol ? symbol->rows : QStringLiteral("<none>");
}

QString ledName(const char *id)
{
    const LedSymbol *symbol = findLedSymbol(QString::fromLatin1(id));
    return symbol ? symbol->name : QStringLiteral("<none>");
}

QString bottomRow(const char *id)
{
    return ledRows(id).section(QLatin1Char(','), 7, 7);
}

QString firmwareSuffixOf(int type)
{
    // firmwareSuffix() takes no type, so it has to be set on the shared instance first. It is not
    // put back: after tables_data() the type stays at 25, the last one asked for.
    CommonHelper::instance()->setControllerType(type, false);
    return CommonHelper::firmwareSuffix();
}

// Joins the first id, the last id and the count, as in "404-433/30". The three agree for a run
// without gaps, since 433 - 404 + 1 = 30. The table must not be empty, because first() and last()
// need an element.
QString subProgramRange()
{
    QStringList ids;
    for (const SubProgramEntry &entry : subProgramTable)
        ids << QString::number(entry.id);
    return ids.first() + QLatin1Char('-') + ids.last() + QLatin1Char('/') + QString::number(ids.size());
}
} // namespace

class TestFlowTables : public QObject
{
    Q_OBJECT
private slots:
    // Each row: what the program reads from a table, and what it must find.
    void tables_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LED stop sign") << ledRows("52") << "0x3C,0x42,0x81,0xFF,0xFF,0x81,0x42,0x3C";
        QTest::newRow("LED ? bottom row") << bottomRow("0") << "0x18";
        // Ids run from "0" to "52", which makes 53 entries, so "53" is the first id that finds
        // nothing.
        QTest::newRow("LED past the last id") << ledRows("53") << "<none>";
        QTest::newRow("LED 7 is X") << ledName("7") << "X";
        // Ids 7 and 42 share the name X, so a name does not identify a symbol; only the id does.
        QTest::newRow("LED 42 is X") << ledName("42") << "X";
        QTest::newRow("LED 45 big heart") << ledName("45") << QString::fromUtf8("大心");
        QTest::newRow("LED count") << QString::number(kLedSymbols.size()) << "53";
        QTest::newRow("type of K210_LANE") << QString::number(CommonHelper::controllerType("K210_LANE")) << "25";
        // The lookup is case-sensitive: the lower-case name gets 0, the same answer as an empty
        // name.
        QTest::newRow("type of k210_lane") << QString::number(CommonHelper::controllerType("k210_lane")) << "0";
        QTest::newRow("type of empty name") << QString::number(CommonHelper::controllerType(QString())) << "0";
        QTest::newRow("name of 22") << CommonHelper::controllerName(22) << "";
        QTest::newRow("name of 14") << CommonHelper::controllerName(14) << "RV1753";
        QTest::newRow("firmware of 5") << CommonHelper::firmwarePath(5) << "";
        QTest::newRow("firmware of 14")
            << CommonHelper::firmwarePath(14)
            << QCoreApplication::applicationDirPath() + "/firmwares/Nerivo1753/UPDATE.tq1";
        // Keeps the last three path parts, so the row does not depend on where the program is
        // installed.
        QTest::newRow("firmware of 4")
            << CommonHelper::firmwarePath(4).section('/', -3) << "firmwares/Nerivo1/UPDATE.bin";
        QTest::newRow("suffix of 14") << firmwareSuffixOf(14) << "tq1";
        QTest::newRow("suffix of 4") << firmwareSuffixOf(4) << "bin";
        QTest::newRow("suffix of 25") << firmwareSuffixOf(25) << "bin";
        QTest::newRow("sub-program ids") << subProgramRange() << "404-433/30";
        QTest::newRow("sub-program 1") << subProgramTable.first().name << QString::fromUtf8("子程序一");
        QTest::newRow("sub-program 11") << subProgramTable.at(10).name << QString::fromUtf8("子程序十一");
        QTest::newRow("sub-program 30") << subProgramTable.last().name << QString::fromUtf8("子程序三十");
        // Packs size, smallest key and the count of the last id into one cell. The default of -1
        // tells a missing 433 from one whose count is 0.
        QTest::newRow("sub-program counts")
            << QString::number(subProgramUseCount.size()) + QLatin1Char('/') +
                   QString::number(subProgramUseCount.firstKey()) + QLatin1Char('/') +
                   QString::number(subProgramUseCount.value(433, -1))
            << "30/404/0";
        QTest::newRow("token count") << QString::number(kPythonToCTokens.size()) << "13";
        QTest::newRow("token or") << kPythonToCTokens.value(" or ") << "||";
        QTest::newRow("token two blanks") << kPythonToCTokens.value("  ") << "    ";
        QTest::newRow("token quote") << kPythonToCTokens.value("'") << "\"";
        QTest::newRow("token import") << QString::number(kPythonToCTokens.contains("import Volturn")) << "1";
        QTest::newRow("token elif") << kPythonToCTokens.value("elif") << "else if";
        QTest::newRow("language 3") << kLanguageCodes.value(3) << "zh_tw";
        QTest::newRow("K210 firmware order") << kK210FirmwareNames.join(',') << "K210_FACE,K210_LEARN,K210_CARD,K210_LANE";
    }
    void tables()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Only the stop sign and the question mark light the bottom row.
    void ledBottomRowOnlyForTwoSymbols()
    {
        // Ids are gathered in table order, so the comparison also requires "0" to stand before
        // "52".
        QStringList lit;
        for (const LedSymbol &symbol : kLedSymbols)
            if (symbol.rows.section(',', 7, 7) != QLatin1String("0x0"))
                lit << symbol.id;
        QCOMPARE(lit, QStringList({"0", "52"}));
    }

    // The label keys follow the interface language installed when the window fills them.
    void recognitionLabels_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("cardKey");
        QTest::addColumn<QString>("absentCardKey");
        QTest::addColumn<QString>("voiceKey");
        QTest::newRow("Chinese") << ":/volturn_zh_cn.qm" << QString::fromUtf8("苹果") << "apple"
                                 << QString::fromUtf8("请关灯");
        // The voice key ends in a blank, which belongs to the key. This row runs after the Chinese
        // one in the same process, so Chinese keys left in the maps would fail it.
        QTest::newRow("English") << ":/volturn_en.qm" << "apple" << QString::fromUtf8("苹果")
                                 << "turn off the light ";
    }
    void recognitionLabels()
    {
        QFETCH(QString, translation);
        QFETCH(QString, cardKey);
        QFETCH(QString, absentCardKey);
        QFETCH(QString, voiceKey);
        // The translator must be installed before the labels are filled, since the keys are the
        // translated texts.
        TranslationScope scope(translation);
        QVERIFY(scope.loaded());
        fillRecognitionLabels();
        QCOMPARE(cardLabelIds.size(), 33);
        // The default of -1 keeps a missing key apart from the valid id 0.
        QCOMPARE(cardLabelIds.value(cardKey, -1), 0);
        QVERIFY(!cardLabelIds.contains(absentCardKey));
        // A digit's id is not its value: "8" has 7, and "0" has 32, the highest id if 33 entries
        // count from 0.
        QCOMPARE(cardLabelIds.value("8", -1), 7);
        QCOMPARE(cardLabelIds.value("0", -1), 32);
        QCOMPARE(voiceCommandIds.size(), 12);
        QCOMPARE(voiceCommandIds.value(voiceKey, -1), 12);
    }
};

// The object has no parent, so the caller owns it.
QObject *makeFlowTablesTest()
{
    return new TestFlowTables;
}

#include "test_flowtables.moc"
