// Placement checks of loop breaks and parameter reporters.
#include "workspace/BlockAnimetion.h"
#include "workspace/BlockStatusChecker.h"
#include "WorkspaceTestUtil.h"

#include <QTest>

namespace {
// A block without a zoom animation, or with one of another class, counts as still: qobject_cast
// gives null in both cases.
bool pulsing(KVBlockBase *b)
{
    auto *a = qobject_cast<BlockAnimetion *>(b->zoomAnimation);
    return a && a->isRunning();
}
} // namespace

// Both tests build stacks by hand, run a BlockStatusChecker over the canvas's scripts and compare
// two results that must agree: the returned verdict and the pulse on the misplaced block.
class PlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void breaks_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("ok");
        QTest::newRow("forever mouth") << "forever" << true;
        QTest::newRow("if inside repeat") << "ifInRepeat" << true;
        QTest::newRow("if-else first mouth inside loop") << "ifElseInLoop" << true;
        QTest::newRow("below a loop") << "belowLoop" << false;
        QTest::newRow("top level") << "top" << false;
        QTest::newRow("else mouth without loop") << "elseMouth" << false;
    }

    void breaks()
    {
        QFETCH(QString, place);
        QFETCH(bool, ok);
        Canvas c;
        KVBlockBase *brk = makeBlock(304);
        if (place == "forever") {
            c.add(makeBlock(303))->setSubStack1(brk);
        } else if (place == "ifInRepeat" || place == "ifElseInLoop") {
            // The break sits two levels down: the loop holds a wait, block 306 follows the wait,
            // and that holds the break. The check has to look past the nearest enclosing block to
            // find the loop.
            KVBlockBase *loop = c.add(makeBlock(301));
            KVBlockBase *cond = makeBlock(306);
            loop->setSubStack1(makeWait());
            loop->subStack1->setNextBlock(cond);
            cond->setSubStack1(brk);
        } else if (place == "belowLoop") {
            c.add(makeBlock(301))->setNextBlock(brk);
        } else if (place == "top") {
            c.add(brk);
        } else {
            c.add(makeBlock(306))->setSubStack2(brk);
        }
        BlockStatusChecker checker;
        QCOMPARE(checker.checkBreakBlocks(c->scripts()), ok);
        QCOMPARE(pulsing(brk), !ok);

        // Moving it into a loop and checking again ends the pulse.
        if (!ok) {
            // At top level the break has no parent to leave; in the other failing rows it is
            // detached before it is linked into the new loop.
            if (KVBlockBase *p = brk->parentBlock())
                p->removeChild(brk);
            c.add(makeBlock(303))->setSubStack1(brk);
            QVERIFY(checker.checkAll(c->scripts()));
            QVERIFY(!pulsing(brk));
            QCOMPARE(brk->scale(), 1.0);
        }
    }

    void params()
    {
        Canvas c;
        c->createProcedure("jump %n", {"n"}, {"1"}, false);
        KVBlockBase *def = c->procedureDefinitions().value(0);
        QVERIFY(def);
        KVBlockBase *w = makeWait();
        def->setNextBlock(w);
        KVBlockBase *good = KVBlock::create("n", "r", QColor(Qt::blue), "getParam", {});
        w->replaceArg(w->args().first(), good, nullptr);

        KVBlockBase *w2 = makeWait();
        // This reporter has the same name as the good one but hangs below the main hat, where no
        // procedure gives it a parameter "n", so a matching name alone must not pass.
        c->mainHat()->setNextBlock(w2);
        KVBlockBase *bad = KVBlock::create("n", "r", QColor(Qt::blue), "getParam", {});
        w2->replaceArg(w2->args().first(), bad, nullptr);

        BlockStatusChecker checker;
        QVERIFY(!checker.checkParamBlocks(c->scripts()));
        QVERIFY(!pulsing(good));
        QVERIFY(pulsing(bad));
        QVERIFY(!checker.checkAll(c->scripts()));

        // Only the good reporter is left after this, so the whole canvas has to pass.
        w2->removeChild(bad);
        delete bad;
        QVERIFY(checker.checkAll(c->scripts()));
        QCOMPARE(c->procedureNames(), QStringList{"jump"});
        QCOMPARE(c->findProcDef("jump %n"), def);
    }
};

QObject *makePlacementTest() { return new PlacementTest; }
#include "test_placement.moc"
