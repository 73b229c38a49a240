// The custom block editor: name checks and their messages, the block text it writes, and creating,
// editing and renaming a procedure on the canvas through it.
#include "blocks/BlockArgBase.h"
#include "workspace/BlockPalette.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "blocks/KVBlock.h"
#include "workspace/ProcedureSpecEditor.h"
#include "blocks/QGraphicsTextField.h"
#include "workspace/ScriptsPane.h"
#include "PlayDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// The index counts the items in the row from 0, labels and slots together. A label is tried first,
// and otherwise a slot gets the text for both arguments of setValue. An index that is neither does
// nothing, so a wrong index shows up later as a failed comparison.
void typeName(ProcedureSpecEditor &e, int index, const QString &text)
{
    if (QGraphicsTextField *f = e.labelAt(index))
        f->setPlainText(text);
    else if (BlockArgBase *s = e.slotAt(index))
        s->setValue(text, text);
}

// Presses OK, lets the queued message appear and returns its text ("" when none).
QString pressOk(ProcedureSpecEditor &e)
{
    // Hides a message left by an earlier press; otherwise a press that raises none would return
    // the old text.
    if (e.messageLabel())
        e.messageLabel()->hide();
    e.onComfirmBtnClicked();
    // The message is queued by the press, so it must be flushed out before the label is read.
    e.flushPending();
    return e.messageLabel() && !e.messageLabel()->isHidden() ? e.messageLabel()->text() : QString();
}

// The caller owns the canvas and must keep it alive while a palette points to it.
std::unique_ptr<ScriptsPane> makeCanvas()
{
    std::unique_ptr<ScriptsPane> c(new ScriptsPane);
    c->resetCanvas();
    c->setProgramName(QString());
    return c;
}
} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row. The
// dialogs are built inside the tests, while the palette test also sets up the shared CommonHelper
// and CommandList instances.
class ProcedureEditorTest : public QObject
{
    Q_OBJECT
private slots:
    // An empty message means the name is accepted. The last column is what the name field holds
    // after the press, whether or not it was accepted.
    void nameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("empty") << "" << "函数名不能为空" << "";
        // The one row where the field is rewritten: the blank becomes an underscore, yet this
        // press is still refused so that the user sees the change.
        QTest::newRow("blank inside") << "go home" << "不能包含空白字符" << "go_home";
        QTest::newRow("digit first") << "2go" << "函数名首字母不能是数字" << "2go";
        QTest::newRow("digit last") << "go2" << "" << "go2";
        QTest::newRow("other characters") << "go-home" << "函数名只能包含字母，数字，下划线" << "go-home";
        QTest::newRow("taken") << "jump" << "函数名以存在,不能重复定义" << "jump";
    }

    void nameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, corrected);
        // An empty spec still gives one item, the name label at index 0.
        ProcedureSpecEditor e(QString(), {});
        e.takenNames = QStringList{QStringLiteral("jump")};
        QCOMPARE(e.items().size(), 1);
        typeName(e, 0, name);
        QCOMPARE(pressOk(e), message);
        QCOMPARE(e.result() == QDialog::Accepted, message.isEmpty());
        QCOMPARE(e.labelAt(0)->toPlainText(), corrected);
        // The name's scene position is mapped to the view and then to the dialog, so that its
        // height can be compared with the label's.
        if (!message.isEmpty()) {
            // The message stands above the name field and the field has the focus.
            QVERIFY(e.messageLabel()->y() < e.view()->mapTo(&e, e.view()->mapFromScene(e.items().at(0)->scenePos())).y());
            QCOMPARE(e.view()->scene()->focusItem(), e.items().at(0));
        }
    }

    // The first press is refused but leaves "go_home" in the field, so the second press, with no
    // typing in between, checks a valid name and closes the dialog.
    void blankNamePassesOnSecondOk()
    {
        ProcedureSpecEditor e(QString(), {});
        typeName(e, 0, QStringLiteral("go home"));
        QCOMPARE(pressOk(e), QStringLiteral("不能包含空白字符"));
        QCOMPARE(pressOk(e), QString());
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(e.spec(), QStringLiteral("go_home"));
    }

    void labelWordChecks_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("message");
        QTest::newRow("any characters") << "times!" << "";
        QTest::newRow("empty") << "" << "文本不能为空";
        QTest::newRow("blank") << "two words" << "不能包含空白字符";
        // A word like "%n" would come back as a number slot when the block is rebuilt.
        QTest::newRow("percent slot look-alike") << "%n" << "文本不能以%开头";
        QTest::newRow("percent menu look-alike") << "%m.magnet" << "文本不能以%开头";
        // A percent sign is refused at the start of a longer word; alone, or at the end as in
        // "50%", it passes.
        QTest::newRow("lone percent") << "%" << "";
        QTest::newRow("percent inside") << "50%" << "";
    }

    void labelWordChecks()
    {
        QFETCH(QString, word);
        QFETCH(QString, message);
        ProcedureSpecEditor e(QString(), {});
        // A valid name comes first, so that a refusal can come from the word alone. Option 4 then
        // adds a label word, which lands at index 1.
        typeName(e, 0, QStringLiteral("jump"));
        e.addOption(4);
        typeName(e, 1, word);
        QCOMPARE(pressOk(e), message);
        QCOMPARE(e.result() == QDialog::Accepted, message.isEmpty());
        if (message.isEmpty()) {
            // What is accepted reads back as words only: no slot appears.
            ProcedureSpecEditor again(e.spec(), e.argNames());
            QVERIFY(again.argNames().isEmpty());
            QCOMPARE(again.spec(), e.spec());
        }
    }

    // Options 1, 3 and 4 add a number slot, a boolean slot and a word. The row becomes name 0,
    // number 1, word 2, number 3, boolean 4, which is why the second number is read at index 3.
    void specAndNames()
    {
        ProcedureSpecEditor e(QString(), {});
        typeName(e, 0, QStringLiteral("jump"));
        e.addOption(1);
        e.addOption(4);
        typeName(e, 2, QStringLiteral("times"));
        e.addOption(1);
        e.addOption(3);
        QCOMPARE(e.spec(), QStringLiteral("jump %n times %n %b"));
        QCOMPARE(e.slotAt(1)->text(), QStringLiteral("number1"));
        // Both number slots still show "number1" here, while argNames() already returns distinct
        // names. The text of the second slot changes to "number2" when the focus event for its
        // field is handled below.
        QCOMPARE(e.slotAt(3)->text(), QStringLiteral("number1"));
        QCOMPARE(e.argNames(), (QStringList{"number1", "number2", "boolean1"}));
        QCOMPARE(e.argDefaults(), (QStringList{"1", "1", "0"}));
        e.onBlockArgFocusEvent(e.slotAt(3)->field(), true);
        QCOMPARE(e.slotAt(3)->text(), QStringLiteral("number2"));
        QVERIFY(!e.isAtomic());
    }

    // A name that is free stays as it is. A taken one counts up from its trailing number, or gets
    // 1 when it has none. The whole run of digits is the number, so "v19" gives "v20" and not
    // "v110".
    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{"a"} << "b" << "b";
        QTest::newRow("number1 taken") << QStringList{"number1"} << "number1" << "number2";
        QTest::newRow("no digits") << QStringList{"x"} << "x" << "x1";
        QTest::newRow("skips taken") << QStringList{"x", "x1", "x2"} << "x" << "x3";
        QTest::newRow("long run") << QStringList{"v19"} << "v19" << "v20";
    }

    void uniqueName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(ProcedureSpecEditor::uniqueName(taken, name), expected);
    }

    // The five parts of the spec become three items: the two leading words join into one name
    // label, %n and %s stay as slots, and %m.magnet is dropped. The dropped slot uses up no name,
    // so "h" goes to %n and "t" to %s.
    void loadMergesWordsAndDropsOtherSlots()
    {
        ProcedureSpecEditor e(QStringLiteral("jump high %n %m.magnet %s"), {"h", "t"});
        QCOMPARE(e.items().size(), 3);
        QCOMPARE(e.labelAt(0)->toPlainText(), QStringLiteral("jump high"));
        QCOMPARE(e.slotAt(1)->text(), QStringLiteral("h"));
        QCOMPARE(e.slotAt(2)->text(), QStringLiteral("t"));
        // The joined label holds a blank, so a loaded name goes through the same check and repair
        // as a typed one.
        QCOMPARE(pressOk(e), QStringLiteral("不能包含空白字符"));
        QCOMPARE(e.labelAt(0)->toPlainText(), QStringLiteral("jump_high"));
    }

    void layoutAndDeleteButton()
    {
        ProcedureSpecEditor e(QStringLiteral("go"), {});
        e.resize(600, 400);
        e.show();
        QVERIFY(e.deleteButton()->isHidden());
        const QRectF outline = e.outlineItem()->boundingRect();
        // Even a two-letter name keeps the outline at least 40 wide.
        QVERIFY(outline.width() >= 40);
        e.addOption(1);
        e.addOption(1);
        QCOMPARE(e.items().size(), 3);
        e.setCurrentItem(e.items().at(2));
        // Remembers the neighbour by pointer, to prove that deleting index 2 leaves this very item
        // at index 1 and does not rebuild the row. The focus then moves to its field.
        QGraphicsItem *before = e.items().at(1);
        e.onDeleteItem();
        e.flushPending();
        QCOMPARE(e.items().size(), 2);
        BlockArgBase *slot = e.slotAt(1);
        QCOMPARE(static_cast<QGraphicsItem *>(slot), before);
        QCOMPARE(e.view()->scene()->focusItem(), static_cast<QGraphicsItem *>(slot->field()));
        // The procedure name can never be deleted.
        e.setCurrentItem(e.items().at(0));
        e.view()->scene()->setFocusItem(nullptr);
        // Either result is enough: the button is hidden, or the name is no longer the current
        // item.
        QVERIFY(e.deleteButton()->isHidden() || e.currentItem() != e.items().at(0));
    }

    // Closing the dialog while a parameter's field is being edited: the field reports losing
    // its focus while the scene deletes it, and that report must not reach the dialog any more
    // (a use-after-free under AddressSanitizer before).
    void destroyedWhileParameterFieldHasFocus_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("number parameter") << 1;
        QTest::newRow("label word") << 4;
    }
    void destroyedWhileParameterFieldHasFocus()
    {
        QFETCH(int, option);
        // Made with new so that the test picks the moment of destruction, while the field still
        // has the focus.
        auto *e = new ProcedureSpecEditor(QStringLiteral("go"), {});
        e->show();
        // The window has to be on screen before its scene can be relied on to hand out focus.
        QVERIFY(QTest::qWaitForWindowExposed(e));
        e->addOption(option);
        e->flushPending();
        QGraphicsItem *focus = e->view()->scene()->focusItem();
        QVERIFY(focus);
        // Makes sure that a text field holds the focus; with another item focused, the delete
        // below would not exercise the case.
        QVERIFY(dynamic_cast<QGraphicsTextField *>(focus));
        delete e;
        // The next field made after it works as before.
        ProcedureSpecEditor again(QStringLiteral("go"), {});
        again.addOption(option);
        QCOMPARE(again.items().size(), 2);
    }

    // Follows one procedure through its life: created from the palette, refused as a duplicate,
    // called twice, renamed from a call, and left alone by a cancel. Each stage builds on the
    // canvas state of the one before, so their order matters.
    void createFromPaletteThenEditAndRename()
    {
        CommonHelper::instance()->type = 4;
        CommandList::instance()->load(4);
        // Declared before the palette, so it is destroyed after the palette that points to it.
        std::unique_ptr<ScriptsPane> canvas = makeCanvas();
        BlockPalette palette;
        palette.setScriptsPane(canvas.get());
        // showCategory() takes a position in the list, not a category number, so the position of
        // category 3 is looked up. It stays -1 when there is none, and the check below then stops
        // the test.
        int page = -1;
        for (int i = 0; i < CommandList::instance()->categories.size(); ++i)
            if (CommandList::instance()->categories.at(i).category == 3)
                page = i;
        QVERIFY(page >= 0);
        palette.showCategory(page);
        QVERIFY(palette.blocks().isEmpty());

        // New: the palette's button runs the editor; the test plays the user.
        PlayDialog<ProcedureSpecEditor> user;
        QString title;
        // Runs in place of the user when the editor opens, and its return value stands for the
        // dialog's result. Each later stage assigns a new script before it opens the editor again.
        user.play = [&title](ProcedureSpecEditor &e) {
            title = e.windowTitle();
            typeName(e, 0, QStringLiteral("jump"));
            e.addOption(1);
            e.addOption(4);
            typeName(e, 2, QStringLiteral("times"));
            e.onComfirmBtnClicked();
            return e.result();
        };
        palette.onNewBlockBtnClicked();
        QTRY_COMPARE(canvas->procedureDefinitions().size(), 1);
        QCOMPARE(title, QStringLiteral("新建函数"));
        KVBlockBase *def = canvas->procedureDefinitions().first();
        QCOMPARE(def->spec, QStringLiteral("jump %n times"));
        QCOMPARE(def->argNames, QStringList{"number1"});
        QCOMPARE(canvas->procedureNames(), QStringList{"jump"});
        // The palette page follows with a call block of the new definition.
        QTRY_COMPARE(palette.blocks().size(), 1);
        QCOMPARE(palette.blocks().first()->opcode, QStringLiteral("call"));
        QCOMPARE(palette.blocks().first()->spec, QStringLiteral("jump %n times"));

        // A second definition with the same name is refused.
        QString message;
        // The name is taken by the definition made above. The script ends with the dialog not
        // accepted, so the canvas must still hold one definition.
        user.play = [&message](ProcedureSpecEditor &e) {
            typeName(e, 0, QStringLiteral("jump"));
            message = pressOk(e);
            return e.result();
        };
        palette.onNewBlockBtnClicked();
        QTRY_COMPARE(message, QStringLiteral("函数名以存在,不能重复定义"));
        QCOMPARE(canvas->procedureDefinitions().size(), 1);

        // Two calls on the canvas, then edit from one call: rename and add a boolean slot.
        KVBlockBase *call1 = KVBlock::create(def->spec, QStringLiteral(" "), QColor(49, 112, 240), QStringLiteral("call"),
                                             def->argValues);
        KVBlockBase *call2 = KVBlock::create(def->spec, QStringLiteral(" "), QColor(49, 112, 240), QStringLiteral("call"),
                                             def->argValues);
        canvas->addToCanvas(call1);
        canvas->addToCanvas(call2);
        // A failing QVERIFY returns without a value, which this script cannot do as it returns a
        // result; hence the small inner lambda around the check.
        user.play = [&title](ProcedureSpecEditor &e) {
            title = e.windowTitle();
            // Its own name is not taken in edit mode.
            [&] { QVERIFY(!e.takenNames.contains(QStringLiteral("jump"))); }();
            typeName(e, 0, QStringLiteral("leap"));
            e.addOption(3);
            e.onComfirmBtnClicked();
            return e.result();
        };
        // Editing starts from one call, but the new spec must reach the definition and the other
        // call as well. "jump %n times" becomes "leap %n times %b", and the names gain "boolean1".
        ProcedureSpecEditor::editProcedure(call1);
        QCOMPARE(title, QStringLiteral("编辑函数"));
        QCOMPARE(def->spec, QStringLiteral("leap %n times %b"));
        QCOMPARE(def->argNames, (QStringList{"number1", "boolean1"}));
        QCOMPARE(call1->spec, QStringLiteral("leap %n times %b"));
        QCOMPARE(call2->spec, QStringLiteral("leap %n times %b"));
        QCOMPARE(canvas->procedureNames(), QStringList{"leap"});
        // Looking up calls by the new spec finds both, so neither was left under the old name.
        QCOMPARE(canvas->procedureCalls(QStringLiteral("leap %n times %b"), false).size(), 2);

        // Cancel changes nothing.
        user.play = [](ProcedureSpecEditor &e) {
            typeName(e, 0, QStringLiteral("other"));
            e.reject();
            return e.result();
        };
        // Opened from the definition this time, not from a call. The name typed before the reject
        // must not reach the block.
        ProcedureSpecEditor::editProcedure(def);
        QCOMPARE(def->spec, QStringLiteral("leap %n times %b"));
    }
};

// The object has no parent, so the caller takes ownership.
QObject *makeProcedureEditorTest()
{
    return new ProcedureEditorTest;
}

#include "test_procedure_editor.moc"
