// The variable database: code names with their use counts, display names in both languages,
// C types and the fallback row.
#include "flow/core/VariableDatabase.h"
#include "TranslationScope.h"

#include <QTest>

using namespace flow;

// Checks the variable tables through the free functions that read them. The tables and use counts
// are global, so init() rebuilds the tables before every test function and every data row. The
// tests then form names, read the counts back and look up types inside and outside the table.
class TestVariableDatabase : public QObject
{
    Q_OBJECT
private slots:
    void init() { buildVariableTables(); }

    void tablesHoldEveryType()
    {
        QCOMPARE(kVariableTypes.size(), 27);
        QCOMPARE(kVariableUseCounts.size(), 27);
        int flags = 0;
        for (const VariableTypeInfo &info : qAsConst(kVariableTypes)) {
            QVERIFY2((flags & info.flag) == 0, qPrintable(info.prefix));
            flags |= info.flag;
        }
        // With the overlap check above, this proves that bits 0 to 26 each belong to exactly one
        // row.
        QCOMPARE(flags, (1 << 27) - 1);
        QCOMPARE(kVariableIndexNames.size(), 10);
    }

    void codeNameCountsUses()
    {
        // Indexes start at 0 and names at 1, so index 2 gives ran_3. Forming the name adds a use;
        // reading the count does not, hence 1 and then 2.
        QCOMPARE(variableCodeName(0x8000, 2), QStringLiteral("ran_3"));
        QCOMPARE(variableUseCount(0x8000, 2), 1);
        QCOMPARE(variableCodeName(0x8000, 2), QStringLiteral("ran_3"));
        QCOMPARE(variableUseCount(0x8000, 2), 2);
        QCOMPARE(variableUseCount(0x8000, 1), 0);
        resetVariableUseCounts();
        QCOMPARE(variableUseCount(0x8000, 2), 0);
    }

    void parametersAreNeverCounted()
    {
        QCOMPARE(variableCodeName(0x2000000, 0), QStringLiteral("param_1"));
        // Searches every type's counts, so a parameter use booked under another type fails too.
        for (auto it = kVariableUseCounts.cbegin(); it != kVariableUseCounts.cend(); ++it)
            QVERIFY2(!it.value().contains(1), qPrintable(QString::number(it.key(), 16)));
    }

    // Names outside the tables are still formed, but leave the counts alone.
    void outsideTheTables()
    {
        QCOMPARE(variableCodeName(0, 0), QStringLiteral("gi_1"));
        QCOMPARE(variableCodeName(0x1, 12), QStringLiteral("gi_13"));
        QCOMPARE(variableCodeName(0x1, -1), QStringLiteral("gi_0"));
        // The first call above fell back to the gi_ prefix at index 0; that must not count as a
        // use of type 0x1.
        QCOMPARE(variableUseCount(0x1, 0), 0);
        QCOMPARE(variableTypeInfo(0).flag, 0x1);
        QCOMPARE(variableTypeInfo(0x8000000).prefix, QStringLiteral("gi_"));
        // There are ten index names, 0 to 9, so index 10 yields the type name without a number.
        QCOMPARE(variableDisplayName(0x1, 10), QString::fromUtf8("整型变量"));
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Chinese") << ":/volturn_zh_cn.qm" << QString::fromUtf8("随机数变量三");
        QTest::newRow("English") << ":/volturn_en.qm" << "Random3";
    }
    void displayName()
    {
        QFETCH(QString, translation);
        QFETCH(QString, expected);
        TranslationScope scope(translation);
        QVERIFY(scope.loaded());
        // init() ran before this translation was loaded, so the tables are built again while the
        // scope is alive.
        buildVariableTables();
        QCOMPARE(variableDisplayName(0x8000, 2), expected);
    }

    void cType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cType");
        QTest::newRow("timer") << 0x2000 << "float";
        QTest::newRow("parameter") << 0x2000000 << "float";
        QTest::newRow("float") << 0x2 << "float";
        QTest::newRow("light") << 0x40 << "int";
        QTest::newRow("unknown") << 0 << "int";
    }
    void cType()
    {
        QFETCH(int, type);
        QFETCH(QString, cType);
        QCOMPARE(variableCType(type), cType);
    }
};

QObject *makeVariableDatabaseTest()
{
    return new TestVariableDatabase;
}

#include "test_variabledatabase.moc"
