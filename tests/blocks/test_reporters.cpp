/*
 * Checks how blocks hold reporters in their argument slots, how they are duplicated, and how
 * procedure specs and variable names are changed. Blocks are built from rows or with
 * KVBlock::create, altered through calls such as replaceArg, putReporterAt or updateProcedureSpec,
 * and then inspected through items, args() and savedSlots. The central rule is that a slot covered
 * by a reporter is kept aside and returns when the reporter leaves. Tests that involve the canvas
 * supply a scene, a view or a fake service for it.
 */
#include "blocks/BlockArg.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShape.h"
#include "blocks/KVLedShape.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/QGraphicsLabel.h"
#include "blocks/QGraphicsTextField.h"

#include <QGraphicsView>
#include <QTest>
#include <memory>

class TestReporters : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBlockServices(); }

    void reporterTakesSlotAndGivesItBack()
    {
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        // The items are label, slot, label, slot. The second slot is therefore argument 1 but item
        // 3, and savedSlots below is keyed by the item index.
        KVBlock *b = blockFromRow({"move %n then %n", " ", "0", "move", "1", "2"});
        scene.addItem(b);
        BlockArgBase *slot = b->argAt(1);
        // A typed value that differs from the default shows later that the very same slot comes
        // back with its content.
        slot->field()->setPlainText("77");
        KVBlock *r = blockFromRow({"x position", "r", "0", "xpos"});
        b->replaceArg(slot, r, &view);
        QCOMPARE(b->items.indexOf(r), 3);
        QCOMPARE(b->args().indexOf(r), 1);
        QCOMPARE(r->parentItem(), b);
        QCOMPARE(slot->parentItem(), nullptr);
        QVERIFY(!slot->isVisible());
        QCOMPARE(b->savedSlots.value(3), slot);
        // The token list still describes the spec, so the place reads %n even while a reporter
        // sits there.
        QCOMPARE(b->itemTokens().value(3), QString("%n"));
        // The row widened around the reporter.
        QCOMPARE(b->outline->shapeWidth(), int(r->pos().x() + r->boundingRect().width() + 8) + 4);

        // Taking the reporter out puts the saved slot back at the same argument index, visible and
        // with the block as parent again.
        b->removeChild(r);
        QCOMPARE(r->parentItem(), nullptr);
        QCOMPARE(b->argAt(1), slot);
        QVERIFY(slot->isVisible());
        QCOMPARE(slot->parentItem(), b);
        QCOMPARE(slot->value.toString(), QString("77"));
        // After removeChild the reporter has no parent, so deleting the block would not delete it.
        delete r;
    }

    void reporterOnReporterPushesOldOneOut()
    {
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        auto *root = new QGraphicsRectItem;
        root->setPos(40, 60); // the canvas root need not sit at the origin
        scene.addItem(root);
        // Stands in for the canvas: an item pushed out of a block becomes a child of root.
        fakeServices().addToCanvas = [root](QGraphicsItem *item) { item->setParentItem(root); };
        KVBlock *b = blockFromRow({"say %n", " ", "0", "say"}, root);
        b->setPos(100, 100);
        KVBlock *first = blockFromRow({"first", "r", "0", "r1"});
        b->replaceArg(b->argAt(0), first, &view);
        KVBlock *second = blockFromRow({"second", "r", "0", "r2"});
        // The place is already taken by a reporter, so the old one has to go somewhere: it moves
        // to the canvas beside the block.
        b->replaceArg(first, second, &view);
        QCOMPARE(b->args().value(0), second);
        QCOMPARE(first->parentItem(), root);
        const QRectF br = b->boundingRect();
        // The reporter lands 5 to the right of the block and is centred on its height. With a
        // block 90 x 30 and a reporter 20 high the local point is (95, 5). The block is at (100,
        // 100) inside a root at (40, 60), so the scene point is (235, 165). Comparing scene
        // positions catches a result that ignores the offset of the root.
        const QPointF expected = b->mapToScene(QPointF(br.width() + 5, (br.height() - first->boundingRect().height()) * 0.5));
        QCOMPARE(first->scenePos(), expected);
    }

    void replaceArgOfUnknownItemChangesNothing()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"say %n", " ", "0", "say"}));
        std::unique_ptr<KVBlock> r(blockFromRow({"r", "r", "0", "r"}));
        // This slot belongs to no block, so it cannot be found among the arguments. The reporter
        // must then stay without a parent, and its unique_ptr still owns it.
        BlockArg stranger("n", testColor(), true, "");
        b->replaceArg(&stranger, r.get(), nullptr);
        QCOMPARE(r->parentItem(), nullptr);
        QCOMPARE(b->args().size(), 1);
    }

    void copiedReporterLeavesFreshWiredSlot()
    {
        int steps = 0;
        fakeServices().recordArgTextEdit = [&](const QString &, int index, const QString &, int, const QString &, int) {
            // A mismatch ends only the lambda, before the count goes up.
            QCOMPARE(index, 0);
            ++steps;
        };
        std::unique_ptr<KVBlock> b(blockFromRow({"say %n", " ", "0", "say"}));
        KVBlock *r = blockFromRow({"r", "r", "0", "r"});
        b->putReporterAt(0, r);
        // The first argument of duplicate asks for a copy with data only, as in
        // bareDuplicateHasDataOnly; the second chooses the wording tested in whenClickedVariants.
        std::unique_ptr<KVBlockBase> copy(b->duplicate(false, false));
        KVBlockBase *rc = KVBlockBase::asBlock(copy->args().value(0));
        QVERIFY(rc);
        QVERIFY(rc != r);
        QCOMPARE(rc->parentItem(), copy.get());
        // The copy was made with the reporter in place, so the slot that appears now must belong
        // to the copy and not to the original block.
        copy->removeChild(rc);
        BlockArgBase *fresh = copy->argAt(0);
        QVERIFY(fresh);
        QCOMPARE(fresh->kind, QString("n"));
        QCOMPARE(fresh->parentItem(), copy.get());
        fresh->field()->setPlainText("9");
        // One step shows that the new slot is connected to its block: typing into it reaches the
        // service with argument index 0.
        QCOMPARE(steps, 1);
        delete rc;
    }

    void duplicateCopiesValuesStacksAndIdentity()
    {
        std::unique_ptr<KVBlock> loop(blockFromRow({"repeat %n", "c", "0", "loop", "4"}));
        loop->setPos(11, 12);
        KVBlock *inside = blockFromRow({"move %s", " ", "0", "move", "fast"});
        loop->setSubStack1(inside);
        loop->setNextBlock(blockFromRow({"stop", " ", "0", "stop"}));
        std::unique_ptr<KVBlockBase> copy(loop->duplicate(false, false));
        QVERIFY(copy->id != loop->id);
        QCOMPARE(copy->pos(), QPointF(11, 12));
        QCOMPARE(copy->argAt(0)->value.toString(), QString("4"));
        // The inner stack must be a copy too. Sharing it would leave one block with two owners.
        QVERIFY(copy->subStack1 && copy->subStack1 != inside);
        QCOMPARE(copy->subStack1->parentItem(), copy.get());
        QCOMPARE(copy->subStack1->argAt(0)->text(), QString("fast"));
        QCOMPARE(copy->next->opcode, QString("stop"));
        // The mouth of a loop is sized by the stack inside it, so equal heights show that the copy
        // was laid out around its own inner stack.
        QCOMPARE(copy->outline->firstMouthHeight, loop->outline->firstMouthHeight);
    }

    void duplicateKeepsColourAndPicture()
    {
        const QString pic = "0xff,0x00,0x00,0x00,0x00,0x00,0x00,0x00";
        // Only the symbol named "1" has a picture; other names get an empty string.
        fakeServices().ledSymbolPicture = [pic](const QString &n) { return n == "1" ? pic : QString(); };
        std::unique_ptr<KVBlock> b(blockFromRow({"light %c.fullcolor show %l.symbol", " ", "0", "light", "#FF0000", "1"}));
        std::unique_ptr<KVBlockBase> copy(b->duplicate(false, false));
        // The colour has to arrive in two places: in the outline that is painted and in the value
        // as text.
        QCOMPARE(copy->argAt(0)->outline->color, QColor(255, 0, 0));
        QCOMPARE(copy->argAt(0)->value.toString(), QString("#FF0000"));
        QCOMPARE(copy->argAt(1)->value.toString(), QString("1"));
        auto *led = dynamic_cast<KVLedShape *>(copy->argAt(1)->outline);
        QVERIFY(led && led->matrices.first()->dot(3, 0));
    }

    void bareDuplicateHasDataOnly()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"say %n %m.motor", " ", "0", "say", "3", "A"}));
        b->putReporterAt(0, blockFromRow({"r", "r", "0", "r"}));
        std::unique_ptr<KVBlockBase> bare(b->duplicate(true, false));
        // A bare copy has no outlines at any level, the nested reporter and the menu slot
        // included, but keeps arguments, kinds and values.
        QCOMPARE(bare->outline, nullptr);
        QCOMPARE(bare->args().size(), 2);
        KVBlockBase *r = KVBlockBase::asBlock(bare->args().at(0));
        QVERIFY(r && !r->outline);
        BlockArgBase *m = KVBlockBase::asSlot(bare->args().at(1));
        QCOMPARE(m->kind, QString("m"));
        QCOMPARE(m->value.toString(), QString("A"));
        QCOMPARE(m->outline, nullptr);
        QCOMPARE(m->parentItem(), bare.get());
    }

    void whenClickedVariants_data()
    {
        QTest::addColumn<bool>("variant");
        QTest::addColumn<QString>("spec");
        QTest::newRow("stage") << true << "when Stage clicked";
        QTest::newRow("sprite") << false << "when this sprite clicked";
    }
    void whenClickedVariants()
    {
        QFETCH(bool, variant);
        QFETCH(QString, spec);
        std::unique_ptr<KVBlock> b(blockFromRow({"when clicked", "h", "1", "whenClicked"}));
        std::unique_ptr<KVBlockBase> copy(b->duplicate(false, variant));
        // The row says only "when clicked"; the copy gets the full wording from the flag, true for
        // the stage and false for a sprite.
        QCOMPARE(copy->spec, spec);
    }

    void procedureDefinition()
    {
        auto *def = KVBlock::create("walk %n %b %n", "p", testColor(), "procDef", {});
        // There are four names for three slots. The last one is left over and must not create a
        // parameter.
        def->argNames = QStringList({"steps", "fast", "x", "extra"});
        def->setSpec(def->spec, {});
        // The definition itself has just a label and one nested block of shape "o"; the parameters
        // are arguments of that nested block.
        QCOMPARE(def->items.size(), 2);
        QCOMPARE(def->itemTokens(), QStringList({"label", "label"}));
        KVBlockBase *decl = KVBlockBase::asBlock(def->items.at(1));
        QCOMPARE(decl->shape, QString("o"));
        const QList<QGraphicsItem *> params = decl->args();
        QCOMPARE(params.size(), 3);
        QCOMPARE(KVBlockBase::asBlock(params.at(0))->shape, QString("r"));
        // A %b slot gives a boolean parameter, shape "b", while %n gives shape "r". paramIndex is
        // the position among all parameters, so this one has 1.
        QCOMPARE(KVBlockBase::asBlock(params.at(1))->shape, QString("b"));
        QCOMPARE(KVBlockBase::asBlock(params.at(1))->paramIndex, 1);
        QCOMPARE(KVBlockBase::asBlock(params.at(2))->spec, QString("x"));
        std::unique_ptr<KVBlockBase> copy(def->duplicate(false, false));
        KVBlockBase *copyDecl = KVBlockBase::asBlock(copy->items.at(1));
        QCOMPARE(copyDecl->args().size(), 3);
        delete def;
    }

    void procedureSpecEdit()
    {
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        fakeServices().canvasView = [&view] { return &view; };
        KVBlock *call = blockFromRow({"walk %n %n", " ", "3", "call", "4", "5"});
        scene.addItem(call);
        KVBlock *r = blockFromRow({"r", "r", "0", "r"});
        call->putReporterAt(1, r);
        call->fixArgLayout(true);
        // Cutting two slots to one keeps the typed 4, not the default 0. The reporter in the
        // second slot falls outside the new spec and is pushed out.
        call->updateProcedureSpec("run %n", {"0"});
        QCOMPARE(call->args().size(), 1);
        QCOMPARE(call->argAt(0)->value.toString(), QString("4"));
        QCOMPARE(call->spec, QString("run %n"));
        QCOMPARE(r->parentItem(), nullptr);
        // The reporter stays in the scene as a top-level item, and the scene then deletes it at
        // the end.
        QCOMPARE(r->scene(), &scene);
        QVERIFY(call->savedSlots.isEmpty());
        // Grow back to two: the reporter stays out, the new slot takes the default.
        call->updateProcedureSpec("run %n %n", {"0", "6"});
        // A slot that survives keeps its value, so the default 0 is again ignored; only the added
        // slot takes its default, 6.
        QCOMPARE(call->argAt(0)->value.toString(), QString("4"));
        QCOMPARE(call->argAt(1)->value.toString(), QString("6"));
    }

    void procedureSpecEditKeepsReporterInRange()
    {
        std::unique_ptr<KVBlock> call(blockFromRow({"walk %n %n", " ", "3", "call"}));
        KVBlock *r = blockFromRow({"r", "r", "0", "r"});
        call->putReporterAt(0, r);
        // Argument 0 exists in both specs, so its reporter stays where it is.
        call->updateProcedureSpec("walk %n", {});
        QCOMPARE(call->args().value(0), r);
        call->removeChild(r);
        // The slot beneath the reporter has to survive the change of spec as well, or the block
        // would be left with a gap here.
        QVERIFY(call->argAt(0));
        QCOMPARE(call->argAt(0)->parentItem(), call.get());
        delete r;
    }

    void renameVariable_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("changes");
        QTest::newRow("read") << QStringList({"old", "r", "7", "readVariable"}) << true;
        QTest::newRow("set") << QStringList({"set %m.var to %n", " ", "7", "setVar:to:", "old", "1"}) << true;
        QTest::newRow("change") << QStringList({"change %m.var by %n", " ", "7", "changeVar:by:", "old", "1"}) << true;
        // This block has a variable menu too, but its opcode is not one that sets or changes a
        // variable, so the name stays.
        QTest::newRow("other") << QStringList({"say %m.var", " ", "7", "say", "old"}) << false;
    }
    void renameVariable()
    {
        QFETCH(QStringList, row);
        QFETCH(bool, changes);
        std::unique_ptr<KVBlock> b(blockFromRow(row));
        b->renameVariable("new");
        // A block that reads a variable has no slot for the name: the name is its spec, and the
        // label must follow it.
        if (row.at(3) == "readVariable") {
            QCOMPARE(b->spec, QString("new"));
            QCOMPARE(dynamic_cast<QGraphicsLabel *>(b->items.first())->text(), QString("new"));
        } else {
            QCOMPARE(b->argAt(0)->value.toString(), changes ? QString("new") : QString("old"));
        }
    }
};

QObject *makeReportersTest() { return new TestReporters; }
#include "test_reporters.moc"
