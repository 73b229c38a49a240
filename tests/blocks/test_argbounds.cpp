// Argument values given by index: indices outside the slot list and defaults beyond the
// last slot are ignored, and the slots that exist keep or take their values. Every catalogue
// block lays its arguments inside its outline.
#include "blocks/BlockArgBase.h"
#include "catalogue/BlockCatalogue.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShapeBase.h"

#include <QTest>
#include <climits>
#include <memory>

namespace {
QStringList slotValues(const KVBlockBase *b)
{
    QStringList out;
    for (int i = 0; i < b->args().size(); ++i)
        out << (b->argAt(i) ? b->argAt(i)->value.toString() : QStringLiteral("<block>"));
    return out;
}

QStringList sevens(int n) { return QVector<QString>(n, QStringLiteral("7")).toList(); }

int slotTokenCount(const QString &spec)
{
    int n = 0;
    for (const QString &t : spec.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (t.size() >= 2 && t.at(0) == QLatin1Char('%') && QStringLiteral("nsbdmcl").contains(t.at(1)))
            ++n;
    return n;
}
} // namespace

class TestArgBounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (BlockCatalogue::rows().isEmpty())
            BlockCatalogue::init();
    }
    void init() { resetBlockServices(); }

    void setArgValueIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        const QStringList untouched{"5", "fast"};
        QTest::newRow("first") << 0 << QStringList{"9", "fast"};
        QTest::newRow("last") << 1 << QStringList{"5", "9"};
        QTest::newRow("minus one") << -1 << untouched;
        QTest::newRow("minus two") << -2 << untouched;
        QTest::newRow("most negative") << INT_MIN << untouched;
        QTest::newRow("slot count") << 2 << untouched;
        QTest::newRow("far beyond") << 1000 << untouched;
        QTest::newRow("largest") << INT_MAX << untouched;
    }

    void setArgValueIndex()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        std::unique_ptr<KVBlock> b(blockFromRow({"move %n steps %s", " ", "0", "move", "5", "fast"}));
        QCOMPARE(b->args().size(), 2);
        b->setArgValue(index, QStringLiteral("9"));
        QCOMPARE(slotValues(b.get()), expected);
        QCOMPARE(b->args().size(), 2);
    }

    void surplusDefaults_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("one slot, three defaults")
            << QStringList{"wait %n s", " ", "0", "wait", "1", "2", "3"} << QStringList{"1"};
        QTest::newRow("no slot, one default") << QStringList{"stop", " ", "0", "stop", "x"} << QStringList{};
        QTest::newRow("reporter, two slots, four defaults")
            << QStringList{"%n + %n", "r", "0", "add", "1", "2", "3", "4"} << QStringList{"1", "2"};
        QTest::newRow("boolean, surplus empty defaults")
            << QStringList{"%n < %n", "b", "0", "lt", "", "", "", ""} << QStringList{"", ""};
        QTest::newRow("C block") << QStringList{"repeat %n", "c", "0", "rep", "10", "20"} << QStringList{"10"};
    }

    void surplusDefaults()
    {
        QFETCH(QStringList, row);
        QFETCH(QStringList, values);
        std::unique_ptr<KVBlock> b(blockFromRow(row));
        QCOMPARE(slotValues(b.get()), values);
        // Later lists are bounded the same way, shorter ones leave the rest alone.
        b->setArgValues(sevens(values.size() + 3));
        QCOMPARE(slotValues(b.get()), sevens(values.size()));
        b->setArgValues({});
        QCOMPARE(slotValues(b.get()), sevens(values.size()));
    }

    // A reporter in an argument has no value of its own; an index that names it is skipped.
    void reporterAtIndexKeepsReporter()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"say %s for %n", " ", "0", "say", "hi", "2"}));
        KVBlock *r = blockFromRow({"%n + %n", "r", "0", "add", "1", "2"});
        b->putReporterAt(0, r);
        b->setArgValues({"a", "3", "surplus"});
        QCOMPARE(b->args().value(0), static_cast<QGraphicsItem *>(r));
        QCOMPARE(slotValues(b.get()), (QStringList{"<block>", "3"}));
        QCOMPARE(slotValues(r), (QStringList{"1", "2"}));
    }

    // The catalogue itself has rows with more defaults than slots: each builds with one
    // argument per slot token, and every plain number or text slot shows its own default.
    void catalogueRowsWithSurplusDefaults()
    {
        int surplusRows = 0;
        for (const QStringList &row : qAsConst(BlockCatalogue::rows())) {
            if (row.size() < 4 || row.at(0) == QLatin1String("--"))
                continue;
            const int slotCount = slotTokenCount(row.at(0));
            const QStringList defaults = row.mid(4);
            if (defaults.size() <= slotCount)
                continue;
            ++surplusRows;
            std::unique_ptr<KVBlockBase> b(KVBlock::create(row.at(0), row.at(1),
                                                           BlockCatalogue::categoryColor(row.at(2)), row.at(3), defaults));
            QVERIFY2(b, qPrintable(row.at(3)));
            QCOMPARE(b->args().size(), slotCount);
            for (int i = 0; i < slotCount; ++i) {
                BlockArgBase *slot = b->argAt(i);
                QVERIFY2(slot, qPrintable(row.at(3)));
                if (slot->kind == QLatin1String("n") || slot->kind == QLatin1String("s"))
                    QCOMPARE(slot->value.toString(), defaults.at(i));
            }
        }
        QVERIFY2(surplusRows > 0, "no catalogue row has surplus defaults any more");
    }

    // The layout lays a block's slots and reporters inside its outline, so a stack's outlines
    // alone give its whole scene rectangle: the measure the canvas holds at each step of the
    // history. Each block's slots once with long values and once with reporters holding
    // reporters; a C block with a wide block in its mouth.
    void outlinesHoldTheirArguments_data()
    {
        QTest::addColumn<QStringList>("row");
        for (const QStringList &row : qAsConst(BlockCatalogue::rows()))
            if (row.size() >= 4 && row.at(0) != QLatin1String("--"))
                QTest::newRow(qPrintable(row.at(3))) << row;
    }
    void outlinesHoldTheirArguments()
    {
        QFETCH(QStringList, row);
        for (const bool reporters : {false, true}) {
            std::unique_ptr<KVBlockBase> b(KVBlock::create(row.at(0), row.at(1),
                                                           BlockCatalogue::categoryColor(row.at(2)), row.at(3), row.mid(4)));
            QVERIFY(b);
            b->setPos(7, 9);
            for (int i = 0; i < b->args().size(); ++i) {
                const BlockArgBase *slot = b->argAt(i);
                if (!slot)
                    continue;
                if (!reporters) {
                    b->setArgValue(i, QStringLiteral("a long value typed into the slot"));
                    continue;
                }
                const bool boolean = slot->kind == QLatin1String("b");
                KVBlock *r = boolean ? blockFromRow({"not %b", "b", "0", "not"})
                                     : blockFromRow({"%n + %n", "r", "0", "add", "123456", "7"});
                r->putReporterAt(0, boolean ? blockFromRow({"%n < %n", "b", "0", "lt", "1", "2"})
                                            : blockFromRow({"round %n", "r", "0", "round", "3.14159"}));
                r->fixArgLayout(true);
                b->putReporterAt(i, r);
            }
            b->fixArgLayout(true);
            if (b->outline && b->outline->hasFirstMouth())
                b->setSubStack1(blockFromRow({"a very long block label to stick out %n", " ", "0", "in", "1"}));
            QCOMPARE(b->stackOutlineSceneRect(), b->stackSceneRect());
        }
    }
};

QObject *makeArgBoundsTest() { return new TestArgBounds; }
#include "test_argbounds.moc"
