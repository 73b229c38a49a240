// Variable names, code names, removal of using blocks and its undo.
#include "workspace/BaseUndoCommand.h"
#include "blocks/BlockArgBase.h"
#include "workspace/BrikkaComment.h"
#include "workspace/VariableCommands.h"
#include "WorkspaceTestUtil.h"

#include <QTest>
#include <QUndoStack>

namespace {
KVBlockBase *makeSet(const QString &name)
{
    KVBlockBase *b = makeBlock(801);
    b->setArgValue(0, name);
    return b;
}
} // namespace

class VariablesTest : public QObject
{
    Q_OBJECT
private slots:
    void nameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("leading blank") << " speed" << "不能包含空白字符";
        QTest::newRow("inner blank") << "my speed" << "不能包含空白字符";
        QTest::newRow("empty") << "" << "变量名不能为空";
        QTest::newRow("blanks only") << "   " << "变量名不能为空";
        QTest::newRow("taken") << "speed" << "变量名已存在,请重新输入";
        QTest::newRow("code suffix taken") << "e9809fe5baa6" << "变量名已存在,请重新输入";
        QTest::newRow("fine") << "speed2" << "";
    }

    void nameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        Variables *v = Variables::instance();
        v->clear();
        QVERIFY(v->addVariable("speed"));
        QVERIFY(v->addVariable(QStringLiteral("速度")));
        v->lastError.clear();
        QCOMPARE(v->addVariable(name), error.isEmpty());
        QCOMPARE(v->lastError, error);
        v->clear();
    }

    void codeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("plain") << "speed" << "var_speed";
        QTest::newRow("case kept") << "Speed" << "var_Speed";
        QTest::newRow("digits") << "x2" << "var_x2";
        QTest::newRow("underscore") << "my_var" << "var_6d795f766172";
        QTest::newRow("chinese") << QStringLiteral("速度") << "var_e9809fe5baa6";
        // Letters outside ASCII would make an invalid C identifier.
        QTest::newRow("accented") << QStringLiteral("é") << "var_c3a9";
    }

    void codeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(Variables::makeCodeName(name), code);
    }

    void codeNamesUniqueBothWays()
    {
        Variables *v = Variables::instance();
        v->clear();
        QVERIFY(v->addVariable("e9809fe5baa6"));
        QVERIFY(!v->addVariable(QStringLiteral("速度")));
        QVERIFY(v->addVariable("Speed"));
        QVERIFY(v->addVariable("speed"));
        QCOMPARE(v->codeNameOf("Speed"), QString("var_Speed"));

        v->clear();
        QVERIFY(v->addVariable("a"));
        QVERIFY(v->renameVariable(nullptr, "a", "b"));
        QCOMPARE(v->codeNameOf("b"), QString("var_a"));
        QVERIFY(!v->addVariable("a"));
        v->clear();
    }

    void removalClosesGaps()
    {
        Canvas c;
        Variables::instance()->addVariable("x");
        KVBlockBase *set = makeSet("x");
        KVBlockBase *after = makeWait();
        c->mainHat()->setNextBlock(set);
        set->setNextBlock(after);

        KVBlockBase *topSet = c.add(makeSet("x"), 500, 500);
        KVBlockBase *follower = makeWait();
        topSet->setNextBlock(follower);
        const QPointF followerAt = follower->scenePos();

        KVBlockBase *ifElse = c.add(makeBlock(306), 900, 100);
        KVBlockBase *inElse = makeSet("x");
        KVBlockBase *elseFollower = makeWait();
        ifElse->setSubStack2(inElse);
        inElse->setNextBlock(elseFollower);

        KVBlockBase *w = c.add(makeWait(), 100, 900);
        w->replaceArg(w->args().first(), makeReadVariable("x"), nullptr);

        Variables::instance()->removeVariable(c->model(), "x");
        QVERIFY(Variables::instance()->names().isEmpty());
        QCOMPARE(c->mainHat()->next, after);
        QCOMPARE(follower->parentItem(), static_cast<QGraphicsItem *>(c->canvasRoot()));
        QCOMPARE(follower->scenePos(), followerAt);
        // The follower keeps the mouth it was in.
        QCOMPARE(ifElse->subStack2, elseFollower);
        QVERIFY(!ifElse->subStack1);
        QVERIFY(w->argAt(0));
        QVERIFY(Variables::findUsages(c->model(), "x").isEmpty());
    }

    void deletionUndoRestoresBlocks()
    {
        Canvas c;
        Variables *v = Variables::instance();
        v->addVariable("y");
        v->addVariable("x");
        QVERIFY(v->renameVariable(c->model(), "x", "z")); // keeps the code name var_x
        KVBlockBase *set = makeSet("z");
        KVBlockBase *w = makeWait();
        c->mainHat()->setNextBlock(set);
        set->setNextBlock(w);
        KVBlockBase *reader = makeReadVariable("z");
        w->replaceArg(w->args().first(), reader, nullptr);
        auto *note = new BrikkaComment("on set", true, 200, -1);
        note->attachTo(set);
        KVBlockBase *alone = c.add(makeSet("z"), 700, 40);
        const QString setId = set->id, readerId = reader->id, wId = w->id, aloneId = alone->id,
                      noteId = note->id(), hatId = c->mainHat()->id;

        auto *group = new UndoCommandGroup(c->model());
        new VarDeleteCommand(c->model(), "z", group);
        c->undoStack()->push(group);
        QCOMPARE(v->names(), QStringList{"y"});
        QVERIFY(!KVBlockBase::findBlock(setId));
        QVERIFY(!KVBlockBase::findBlock(readerId));
        QVERIFY(!KVBlockBase::findBlock(aloneId));
        QVERIFY(!BrikkaComment::find(noteId));

        c->undo();
        QCOMPARE(v->names(), (QStringList{"y", "z"}));
        QCOMPARE(v->codeNameOf("z"), QString("var_x"));
        KVBlockBase *hat = c->mainHat();
        QVERIFY(hat);
        QCOMPARE(hat->id, hatId);
        QVERIFY(hat->next);
        QCOMPARE(hat->next->id, setId);
        QCOMPARE(hat->next->next->id, wId);
        QCOMPARE(KVBlockBase::asBlock(hat->next->next->args().first())->id, readerId);
        QVERIFY(KVBlockBase::findBlock(aloneId));
        QCOMPARE(KVBlockBase::findBlock(aloneId)->pos(), QPointF(700, 40));
        QVERIFY(BrikkaComment::find(noteId));
        QCOMPARE(BrikkaComment::find(noteId)->attachedBlock->id, setId);
        QCOMPARE(c->scripts().size(), 2);

        c->redo();
        QVERIFY(!KVBlockBase::findBlock(setId));
        QCOMPARE(c->mainHat()->next->id, wId);
    }

    void creationUndoAndRedo()
    {
        Canvas c;
        QVERIFY(Variables::instance()->addVariable("v"));
        auto *group = new UndoCommandGroup(c->model());
        new VarCreateCommand(c->model(), "v", group);
        c->undoStack()->push(group);
        QCOMPARE(Variables::instance()->names(), QStringList{"v"});
        KVBlockBase *set = c.add(makeSet("v"));
        const QString setId = set->id;
        c->undo();
        QVERIFY(Variables::instance()->names().isEmpty());
        QVERIFY(!KVBlockBase::findBlock(setId));
        c->redo();
        QCOMPARE(Variables::instance()->names(), QStringList{"v"});
        QVERIFY(KVBlockBase::findBlock(setId));
    }
};

QObject *makeVariablesTest() { return new VariablesTest; }
#include "test_variables.moc"
