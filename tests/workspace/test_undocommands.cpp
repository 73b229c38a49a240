// Undo and redo of the block, argument, code and comment commands.
#include "blocks/BlockArgBase.h"
#include "workspace/BlockCommands.h"
#include "workspace/BrikkaComment.h"
#include "workspace/CommentCommands.h"
#include "blocks/KVBlock.h"
#include "blocks/QGraphicsTextField.h"
#include "common/Config.h"
#include "WorkspaceTestUtil.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

class UndoCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void joinBetweenTwoBlocks()
    {
        Canvas c;
        KVBlockBase *a = c.add(makeWait(), 50, 50);
        KVBlockBase *below = makeWait();
        a->setNextBlock(below);
        KVBlockBase *b = c.add(makeWait(), 400, 300);
        c->undoStack()->push(new BlockJoinCommand(c->model(), b->id, QPoint(400, 300), a->id, 0, "", -1, below->id, ""));
        QCOMPARE(a->next, b);
        QCOMPARE(b->next, below);
        c->undo();
        QCOMPARE(a->next, below);
        QVERIFY(!b->next);
        QCOMPARE(b->parentItem(), static_cast<QGraphicsItem *>(c->canvasRoot()));
        QCOMPARE(b->pos(), QPointF(400, 300));
        c->redo();
        QCOMPARE(a->next, b);
        QCOMPARE(b->next, below);
    }

    void wrapAroundStack()
    {
        Canvas c;
        KVBlockBase *s = c.add(makeWait(), 200, 200);
        KVBlockBase *loop = c.add(makeBlock(303), 500, 500);
        c->undoStack()->push(new BlockJoinCommand(c->model(), loop->id, QPoint(500, 500), s->id, 4, "", -1, "", ""));
        QCOMPARE(loop->subStack1, s);
        c->undo();
        QCOMPARE(s->parentItem(), static_cast<QGraphicsItem *>(c->canvasRoot()));
        QCOMPARE(s->scenePos(), QPointF(200, 200));
        QVERIFY(!loop->subStack1);
        QCOMPARE(loop->pos(), QPointF(500, 500));
    }

    void reporterIntoOccupiedSlot()
    {
        Canvas c;
        KVBlockBase *w = c.add(makeWait());
        KVBlockBase *r1 = c.add(makeReadVariable("a"), 300, 300);
        KVBlockBase *r2 = c.add(makeReadVariable("b"), 350, 350);
        c->undoStack()->push(new BlockJoinCommand(c->model(), r1->id, QPoint(300, 300), "", -1, w->id, 0, "", ""));
        QCOMPARE(w->args().first(), static_cast<QGraphicsItem *>(r1));
        c->undoStack()->push(new BlockJoinCommand(c->model(), r2->id, QPoint(350, 350), "", -1, w->id, 0, "", r1->id));
        QCOMPARE(w->args().first(), static_cast<QGraphicsItem *>(r2));
        c->undo();
        QCOMPARE(w->args().first(), static_cast<QGraphicsItem *>(r1));
        QCOMPARE(r2->pos(), QPointF(350, 350));
        c->undo();
        QVERIFY(w->argAt(0));
    }

    void cutAndUndo()
    {
        Canvas c;
        KVBlockBase *a = c.add(makeBlock(301));
        KVBlockBase *inner = makeWait();
        a->setSubStack1(inner);
        c->undoStack()->push(new BlockCutCommand(c->model(), inner->id, QPoint(700, 20), a->id, -1, 2));
        QVERIFY(!a->subStack1);
        QCOMPARE(inner->pos(), QPointF(700, 20));
        QByteArray saved;
        c->saveProject(saved);
        QVERIFY(saved.contains(inner->id.toUtf8()));
        c->undo();
        QCOMPARE(a->subStack1, inner);
        c->redo();
        QCOMPARE(inner->parentItem(), static_cast<QGraphicsItem *>(c->canvasRoot()));
    }

    void insertReturnsToOrigin()
    {
        Canvas c;
        KVBlockBase *origin = c.add(makeWait(), 10, 10);
        KVBlockBase *moved = makeWait();
        origin->setNextBlock(moved);
        KVBlockBase *target = c.add(makeWait(), 400, 10);
        KVBlockBase *targetNext = makeWait();
        target->setNextBlock(targetNext);
        c->undoStack()->push(
            new BlockInsertCommand(c->model(), moved->id, target->id, "", -1, targetNext->id, "", 0, origin->id, -1, 0));
        QCOMPARE(target->next, moved);
        QCOMPARE(moved->next, targetNext);
        QVERIFY(!origin->next);
        c->undo();
        QCOMPARE(origin->next, moved);
        QCOMPARE(target->next, targetNext);
        QVERIFY(!moved->next);
    }

    void deleteAndCreateKeepIds()
    {
        Canvas c;
        KVBlockBase *loop = c.add(makeBlock(301), 120, 130);
        KVBlockBase *inner = makeWait();
        loop->setSubStack1(inner);
        auto *note = new BrikkaComment("note", true, 200, -1);
        note->attachTo(inner);
        const QString loopId = loop->id, innerId = inner->id, noteId = note->id();

        c->removeStackWithUndo(loop);
        QVERIFY(!KVBlockBase::findBlock(loopId));
        QVERIFY(!BrikkaComment::find(noteId));
        c->undo();
        KVBlockBase *back = KVBlockBase::findBlock(loopId);
        QVERIFY(back);
        QCOMPARE(back->pos(), QPointF(120, 130));
        QCOMPARE(back->subStack1->id, innerId);
        BrikkaComment *n = BrikkaComment::find(noteId);
        QVERIFY(n);
        QCOMPARE(n->attachedBlock.data(), back->subStack1);
        QCOMPARE(n->text(), QString("note"));
        c->redo();
        QVERIFY(!KVBlockBase::findBlock(loopId));

        // A block taken out of its parent goes back into it.
        KVBlockBase *top = c.add(makeWait());
        KVBlockBase *child = makeWait();
        top->setNextBlock(child);
        const QString childId = child->id;
        c->removeStackWithUndo(child);
        QVERIFY(!top->next);
        c->undo();
        QVERIFY(top->next);
        QCOMPARE(top->next->id, childId);

        KVBlockBase *fresh = makeWait();
        const QString freshId = fresh->id;
        c->addStackWithUndo(fresh, QPoint(60, 70));
        QCOMPARE(fresh->pos(), QPointF(60, 70));
        c->undo();
        QVERIFY(!KVBlockBase::findBlock(freshId));
        c->redo();
        QVERIFY(KVBlockBase::findBlock(freshId));
        QCOMPARE(KVBlockBase::findBlock(freshId)->pos(), QPointF(60, 70));
    }

    // A slot of an opened project, and the fresh slot a block makes when a reporter that came
    // with a copy leaves it, are each wired once to their block: every typed text is one
    // change of the block, and the undo and redo keys of the field undo and redo the canvas.
    void slotsOfOpenedAndCopiedBlocksReachTheirBlock_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::newRow("opened") << false;
        QTest::newRow("fresh slot of a copy") << true;
    }
    void slotsOfOpenedAndCopiedBlocksReachTheirBlock()
    {
        QFETCH(bool, copied);
        QByteArray saved;
        {
            Canvas source;
            KVBlockBase *w = source.add(makeWait());
            w->setArgBlock(0, makeBlock(504));
            w->updateLayout();
            QVERIFY(source->saveProject(saved));
        }
        Canvas c;
        QVERIFY(c.load(saved));
        KVBlockBase *w = nullptr;
        for (KVBlockBase *top : c->scripts())
            if (!top->args().isEmpty() && KVBlockBase::asBlock(top->args().at(0)))
                w = top;
        QVERIFY(w);
        KVBlockBase *block = KVBlockBase::asBlock(w->args().at(0));
        if (copied) {
            QCOMPARE(c->pasteProject(c->projectOfStack(w)), 0);
            KVBlockBase *copy = c->scripts().last();
            c->removeStackWithUndo(KVBlockBase::asBlock(copy->args().at(0)));
            block = copy;
        }
        BlockArgBase *slot = block->argAt(0);
        QVERIFY(slot && slot->field());
        c->undoStack()->clear();
        QSignalSpy changes(block, &KVBlockBase::argChanged);
        slot->field()->setPlainText(QStringLiteral("5"));
        slot->field()->setPlainText(QStringLiteral("56"));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(c->undoStack()->count(), 1);
        QCOMPARE(slot->value.toString(), QStringLiteral("56"));

        slot->startEdit(-1);
        auto press = [&](int key) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::ControlModifier);
            c->scene()->sendEvent(slot->field(), &e);
        };
        press(Qt::Key_Z);
        QCOMPARE(c->undoStack()->index(), 0);
        QCOMPARE(slot->value.toString(), QStringLiteral("10"));
        press(Qt::Key_Y);
        QCOMPARE(c->undoStack()->index(), 1);
        QCOMPARE(slot->value.toString(), QStringLiteral("56"));
    }

    void typingInOneSlotIsOneStep()
    {
        Canvas c;
        KVBlockBase *w = c.add(makeWait());
        KVBlockBase *f = c.add(makeBlock(301), 300, 300);
        const QString before = w->argAt(0)->value.toString();
        for (const char *t : {"1", "12", "123"})
            w->argAt(0)->field()->setPlainText(t);
        QCOMPARE(c->undoStack()->count(), 1);
        f->argAt(0)->field()->setPlainText("7");
        QCOMPARE(c->undoStack()->count(), 2);
        c->undo();
        QCOMPARE(f->argAt(0)->value.toString(), QString("10"));
        c->undo();
        QCOMPARE(w->argAt(0)->value.toString(), before);
        QCOMPARE(w->argAt(0)->text(), before);
        c->redo();
        QCOMPARE(w->argAt(0)->value.toString(), QString("123"));
        // Undo and redo record nothing themselves.
        QCOMPARE(c->undoStack()->count(), 2);
    }

    void argumentValueCommands()
    {
        Canvas c;
        KVBlockBase *w = c.add(makeWait());
        c->undoStack()->push(new BlockArgEditCommand(c->model(), w->id, 0, "5", "2"));
        QCOMPARE(w->argAt(0)->value.toString(), QString("5"));
        c->undo();
        QCOMPARE(w->argAt(0)->value.toString(), QString("2"));
        // A command whose block is gone does nothing.
        c->undoStack()->push(new BlockArgEditCommand(c->model(), "no-such-block", 0, "5", "2"));
        c->undo();
    }

    void rawCodeEditsMerge()
    {
        Canvas c;
        KVBlockBase *code = c.add(KVBlock::createRawCodeBlock());
        c->undoStack()->push(new CCodeEditCommand(c->model(), code->id, "", 0, "a", 1));
        c->undoStack()->push(new CCodeEditCommand(c->model(), code->id, "a", 1, "ab", 2));
        QCOMPARE(c->undoStack()->count(), 1);
        c->undoStack()->push(new CCodeResizeCommand(c->model(), code->id, QSizeF(200, 100), QSizeF(300, 150)));
        QCOMPARE(c->undoStack()->count(), 2);
        c->undo();
        c->undo();
        c->redo();
        QCOMPARE(c->undoStack()->index(), 1);
    }

    void commentCreateEditMove()
    {
        Canvas c;
        c->createComment(nullptr, 50, 60);
        QCOMPARE(c->scripts().size(), 1);
        QCOMPARE(c->comments().size(), 1);
        BrikkaComment *cm = BrikkaComment::asComment(c->comments().first());
        const QString id = cm->id();
        QCOMPARE(cm->pos(), QPointF(50, 60));
        c->undo();
        QVERIFY(!BrikkaComment::find(id));
        c->redo();
        cm = BrikkaComment::find(id);
        QVERIFY(cm);
        QCOMPARE(cm->pos(), QPointF(50, 60));

        const int before = c->undoStack()->count();
        cm->textField()->setPlainText("h");
        cm->textField()->setPlainText("hi");
        QCOMPARE(c->undoStack()->count(), before + 1);
        c->undo();
        QCOMPARE(cm->text(), QString());
        QCOMPARE(c->undoStack()->count(), before + 1);
        c->redo();
        QCOMPARE(cm->text(), QString("hi"));

        KVBlockBase *w = c.add(makeWait());
        cm->captureState();
        cm->attachTo(w);
        c->undoStack()->push(new CommentMoveCommand(c->model(), cm, 0, 0));
        QCOMPARE(cm->attachedBlock.data(), w);
        c->undo();
        QVERIFY(!cm->attachedBlock);
        QCOMPARE(cm->pos(), QPointF(50, 60));
        QCOMPARE(cm->parentItem(), static_cast<QGraphicsItem *>(c->canvasRoot()));
        c->redo();
        QCOMPARE(cm->parentItem(), static_cast<QGraphicsItem *>(w));

        cm->captureState();
        c->undoStack()->push(new CommentDeleteCommand(c->model(), cm));
        QVERIFY(!BrikkaComment::find(id));
        c->undo();
        QVERIFY(BrikkaComment::find(id));
        QCOMPARE(BrikkaComment::find(id)->attachedBlock.data(), w);
        QCOMPARE(BrikkaComment::find(id)->text(), QString("hi"));
    }

    void zoomSteps()
    {
        Canvas c;
        c->onZoomButtonClicked(3);
        for (int i = 0; i < 9; ++i)
            c->onZoomButtonClicked(1);
        QVERIFY(qAbs(c->transform().m11() - 2.15) < 1e-6);
        c->onZoomButtonClicked(1);
        QCOMPARE(c->zoom(), 2.0);
        QVERIFY(qAbs(c->transform().m11() - 2.15) < 1e-6);
        c->zoomView(0);
        QCOMPARE(c->zoom(), 1.0);
        QVERIFY(qAbs(c->transform().m11() - 1.25) < 1e-6);
        QCOMPARE(Config::getString("scriptspane.zoom"), QString("1.000000"));
    }
};

QObject *makeUndoCommandsTest() { return new UndoCommandsTest; }
#include "test_undocommands.moc"
