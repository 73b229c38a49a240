/*
 * Builds small stacks of blocks and checks the links between them: the next pointer, the mouths of
 * C-shaped blocks, reporters in argument slots, and the parent items and positions that go with
 * them. A linked block becomes a child item of the block it hangs on, so deleting the root deletes
 * the rest. For that reason a test holds just the root in a unique_ptr, or puts it under an item
 * that a scene owns. Later tests take links apart again, and there the ownership changes with
 * them.
 */
#include "blocks/BlockArgBase.h"
#include "blocks/BlockMetrics.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShape.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {
// A row gives spec, shape letter, a third field and opcode. The name is both label and opcode
// here, so the order tests can tell blocks apart by opcode.
KVBlock *cmd(const QString &name) { return blockFromRow({name, " ", "0", name}); }
KVBlock *cblock(const QString &name) { return blockFromRow({name, "c", "0", name}); }
KVBlock *reporter(const QString &spec, const QString &name) { return blockFromRow({spec, "r", "0", name}); }
} // namespace

class TestBlockLinks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row.
    void init() { resetBlockServices(); }

    void setNextBlockInsertsBetween()
    {
        std::unique_ptr<KVBlock> a(cmd("a"));
        KVBlock *c = cmd("c");
        a->setNextBlock(c);
        KVBlock *b1 = cmd("b1");
        KVBlock *b2 = cmd("b2");
        b1->setNextBlock(b2);
        // The old follower c has to end up below the last block of the inserted chain, not below
        // b1, or b2 would be lost. The result reads a, b1, b2, c.
        a->setNextBlock(b1);
        QCOMPARE(a->next, b1);
        QCOMPARE(b1->next, b2);
        QCOMPARE(b2->next, c);
        QCOMPARE(c->parentItem(), b2);
        // Each follower sits at the outline's next-block offset: 5 units of overlap.
        QCOMPARE(b1->pos(), QPointF(0, a->outline->nextBlockY()));
        QCOMPARE(int(b1->pos().y()), a->boundingRect().toRect().height() - kShapeNotchDepth);
        QCOMPARE(a->bottomBlock(), c);
    }

    void setNextBlockWithEmptyCBlockFillsItsMouth()
    {
        std::unique_ptr<KVBlock> a(cmd("a"));
        KVBlock *old = cmd("old");
        a->setNextBlock(old);
        KVBlock *loop = cblock("loop");
        // An empty C block takes the displaced follower into its mouth instead of pushing it
        // below, which is why loop's own next stays null.
        a->setNextBlock(loop);
        QCOMPARE(a->next, loop);
        QCOMPARE(loop->subStack1, old);
        QCOMPARE(loop->next, nullptr);
        QCOMPARE(old->pos(), QPointF(kShapeMouthInset, loop->outline->shapeHeight()));
    }

    void appendBlockOnFullMouthAppendsBelow()
    {
        std::unique_ptr<KVBlock> loop(cblock("loop"));
        KVBlock *inside = cmd("inside");
        loop->setSubStack1(inside);
        KVBlock *after = cmd("after");
        // The mouth is already taken, so the block goes to the loop's next link. It does not join
        // the end of the stack inside the mouth either.
        loop->appendBlock(after);
        QCOMPARE(loop->subStack1, inside);
        QCOMPARE(inside->next, nullptr);
        QCOMPARE(loop->next, after);
    }

    void visitOrder()
    {
        // C block with a reporter in its first argument, a two-block mouth (the first with
        // a reporter of its own) and a next block.
        std::unique_ptr<KVBlock> loop(blockFromRow({"repeat %n", "c", "0", "loop"}));
        KVBlock *r = reporter("x %n", "r");
        KVBlock *rr = reporter("y", "rr");
        // The reporters are nested two deep, so the visit has to go down into an argument of an
        // argument before it reaches the mouth.
        r->putReporterAt(0, rr);
        loop->putReporterAt(0, r);
        KVBlock *m1 = blockFromRow({"say %n", " ", "0", "m1"});
        KVBlock *m1r = reporter("z", "m1r");
        m1->putReporterAt(0, m1r);
        KVBlock *m2 = cmd("m2");
        m1->setNextBlock(m2);
        loop->setSubStack1(m1);
        KVBlock *n = cmd("n");
        loop->setNextBlock(n);

        QStringList order;
        KVBlockBase::visit(loop.get(), [&order](KVBlockBase *b) { order << b->opcode; });
        // A block comes before its arguments, these before its mouth, and its next block comes
        // last. So rr follows r, m1r comes before m2, and n waits until the whole mouth is done.
        QCOMPARE(order, QStringList({"loop", "r", "rr", "m1", "m1r", "m2", "n"}));
        QStringList collected;
        for (KVBlockBase *b : KVBlockBase::collectBlocks({loop.get()}))
            collected << b->opcode;
        QCOMPARE(collected, order);
    }

    void visitWithEmptyCallableThrows()
    {
        std::unique_ptr<KVBlock> a(cmd("a"));
        // Calling an empty std::function throws. The test therefore needs a real block to visit,
        // and visit must let the exception through.
        QVERIFY_EXCEPTION_THROWN(KVBlockBase::visit(a.get(), std::function<void(KVBlockBase *)>()),
                                 std::bad_function_call);
    }

    void topBlockAndEnclosingStatement()
    {
        std::unique_ptr<KVBlock> top(cmd("top"));
        KVBlock *stmt = blockFromRow({"say %n", " ", "0", "stmt"});
        top->setNextBlock(stmt);
        KVBlock *outer = reporter("x %n", "outer");
        KVBlock *inner = reporter("y", "inner");
        outer->putReporterAt(0, inner);
        stmt->putReporterAt(0, outer);
        QCOMPARE(inner->topBlock(), top.get());
        // The climb starts at the parent and passes over reporters: from inner it skips outer and
        // stops at stmt. From a statement it gives the block above, and a top block with no parent
        // gives itself.
        QCOMPARE(inner->enclosingStatement(), stmt);
        QCOMPARE(stmt->enclosingStatement(), top.get());
        QCOMPARE(top->enclosingStatement(), top.get());
    }

    void rememberPlace_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("argIndex");
        // The first column picks the link made in the switch below, the second is the expected
        // placeKind. An argument index other than -1 is expected just for the block in a slot.
        QTest::newRow("no parent") << 0 << 0 << -1;
        QTest::newRow("canvas root") << 1 << 1 << -1;
        QTest::newRow("third argument") << 2 << 2 << 2;
        QTest::newRow("next") << 3 << 3 << -1;
        QTest::newRow("first mouth") << 4 << 4 << -1;
        QTest::newRow("second mouth") << 5 << 5 << -1;
    }
    void rememberPlace()
    {
        QFETCH(int, where);
        QFETCH(int, kind);
        QFETCH(int, argIndex);
        QGraphicsScene scene;
        auto *root = new QGraphicsRectItem;
        scene.addItem(root);
        // Shape e gives the host two mouths and the spec gives it three slots, so one host serves
        // all the linked cases. It sits away from the origin so that scene and local positions
        // differ.
        KVBlock *host = blockFromRow({"if %n %n %n", "e", "0", "host"}, root);
        host->setPos(10, 20);
        KVBlock *b = where == 2 ? reporter("r", "r") : cmd("b");
        switch (where) {
        case 0: break;
        case 1: b->setParentItem(root); break;
        case 2: host->putReporterAt(2, b); break;
        case 3: host->setNextBlock(b); break;
        case 4: host->setSubStack1(b); break;
        case 5: host->setSubStack2(b); break;
        }
        b->rememberPlace();
        QCOMPARE(b->placeKind, kind);
        QCOMPARE(b->savedArgIndex, argIndex);
        QCOMPARE(b->savedScenePos, where == 0 ? QPointF(0, 0) : b->scenePos());
        // In the other cases b hangs below root and goes with the scene. Here nothing else owns
        // it.
        if (where == 0)
            delete b;
    }

    void insertAboveAndWrapWith()
    {
        QGraphicsScene scene;
        auto *root = new QGraphicsRectItem;
        scene.addItem(root);
        KVBlock *stack = cmd("stack");
        stack->setParentItem(root);
        stack->setPos(100, 200);
        KVBlock *above = cmd("above");
        // The new block takes over the parent and is placed so that the old stack stays where it
        // was. With a height of 30 and a notch of 5 it goes to y 200 - 30 + 5 = 175, and its
        // follower, 25 lower, is at 200 again.
        stack->insertAbove(above);
        QCOMPARE(above->parentItem(), root);
        QCOMPARE(above->next, stack);
        QCOMPARE(above->pos().x(), 100.0);
        QCOMPARE(above->pos().y(), 200 - above->boundingRect().height() + kShapeNotchDepth);

        KVBlock *loop = cblock("loop");
        // The loop moves left by the mouth inset, so the wrapped blocks keep their x of 100 in the
        // scene. The block below above stays linked to it and goes into the mouth as well.
        above->wrapWith(loop);
        QCOMPARE(loop->parentItem(), root);
        QCOMPARE(loop->subStack1, above);
        QCOMPARE(above->parentItem(), loop);
        QCOMPARE(loop->pos().x(), 100.0 - kShapeMouthInset);
        // The wrapped stack now sits in the mouth at the arm.
        QCOMPARE(above->pos(), QPointF(kShapeMouthInset, loop->outline->firstMouthY()));
    }

    void stackRectCoversMouthAndNext()
    {
        std::unique_ptr<KVBlock> loop(cblock("loop"));
        loop->setPos(7, 9);
        KVBlock *inside = blockFromRow({"a very long block label to stick out", " ", "0", "in"});
        loop->setSubStack1(inside);
        KVBlock *n = cmd("n");
        loop->setNextBlock(n);
        // The rect is in the coordinates of the loop's parent, so it starts at the loop's own
        // position and not at (0, 0).
        const QRectF r = loop->stackRect();
        QCOMPARE(r.topLeft(), QPointF(7, 9));
        QVERIFY(r.width() >= kShapeMouthInset + inside->boundingRect().width());
        QVERIFY(r.height() >= n->pos().y() + n->boundingRect().height());
        QGraphicsScene scene;
        scene.addItem(loop.get());
        const QRectF sr = loop->stackSceneRect();
        QVERIFY(sr.contains(inside->sceneBoundingRect()));
        QVERIFY(sr.contains(n->sceneBoundingRect()));
        // A scene deletes the items it still holds. The loop belongs to the unique_ptr, so it must
        // leave before the scene is destroyed or it would be deleted twice.
        scene.removeItem(loop.get());
    }

    void removeChildDetachesNextAndMouth()
    {
        std::unique_ptr<KVBlock> loop(cblock("loop"));
        // Once detached, these blocks have no parent to delete them, so each has its own owner.
        std::unique_ptr<KVBlock> inside(cmd("inside"));
        std::unique_ptr<KVBlock> n(cmd("n"));
        loop->setSubStack1(inside.get());
        loop->setNextBlock(n.get());
        loop->removeChild(inside.get());
        loop->removeChild(n.get());
        QCOMPARE(loop->subStack1, nullptr);
        QCOMPARE(loop->next, nullptr);
        QCOMPARE(inside->parentItem(), nullptr);
        QCOMPARE(n->parentItem(), nullptr);
        // Taking the stack out must also lay the loop out again, so that the mouth shrinks back to
        // its empty height.
        QCOMPARE(loop->outline->firstMouthHeight, kShapeEmptyMouth);
    }

    void declarationQueriesAndDragSource()
    {
        auto *d = blockFromRow({"proc %n", "p", "3", "procDef"});
        // The names must be set before setSpec builds the row again, since the parameter block
        // takes its spec from them.
        d->argNames = QStringList{"speed"};
        d->setSpec("proc %n", {});
        KVBlockBase *decl = KVBlockBase::asBlock(d->items.at(1));
        QVERIFY(decl);
        QCOMPARE(decl->opcode, QString("proc_declaration"));
        QVERIFY(decl->isDeclarationInProcDef());
        // A declaration can't be dragged out of its hat: the drag moves the whole definition.
        QCOMPARE(decl->dragSource(nullptr), d);
        KVBlockBase *param = KVBlockBase::asBlock(decl->args().value(0));
        QVERIFY(param);
        QVERIFY(param->isParamOfDeclaration());
        // A parameter stays in its declaration and the drag gets a new block, which the caller
        // owns.
        std::unique_ptr<KVBlockBase> copy(param->dragSource(nullptr));
        QVERIFY(copy.get() != param);
        QVERIFY(copy->isNewDrag);
        QCOMPARE(copy->opcode, QString("getParam"));
        QCOMPARE(copy->spec, QString("speed"));
        // A declaration without a block parent has nothing to drag.
        decl->setParentItem(nullptr);
        QCOMPARE(decl->dragSource(nullptr), nullptr);
        // The parent is put back so that deleting d deletes the declaration too.
        decl->setParentItem(d);
        delete d;
    }
};

QObject *makeBlockLinksTest() { return new TestBlockLinks; }
#include "test_blocklinks.moc"
