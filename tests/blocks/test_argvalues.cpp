/*
 * Exercises the argument slots of a block: values given by the building row, set by index, picked
 * from menus or typed into a field. The tests build a block with blockFromRow(), change a slot
 * through the block or its text field, then compare the slot's value, text, outline or signal with
 * what is expected. What the block asks of the rest of the program is answered by functions
 * assigned on fakeServices(). That state is shared, so a test assigns its functions before it
 * builds the block and sets the values that need them.
 */
#include "blocks/BlockArg.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShape.h"
#include "blocks/KVLedShape.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/QGraphicsTextField.h"
#include "app/core/TRText.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// The Q_OBJECT class lives in a .cpp, so the .moc include at the end of the file is needed to link
// it.
class TestArgValues : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again for each data row, so functions
    // faked by one run do not leak into the next.
    void init() { resetBlockServices(); }

    void defaultsAndSetByIndex()
    {
        // The fields after the fourth are the initial values in slot order: "5" goes to slot 0,
        // "fast" to slot 1.
        std::unique_ptr<KVBlock> b(blockFromRow({"move %n steps %s", " ", "0", "move", "5", "fast"}));
        QCOMPARE(b->argAt(0)->value.toString(), QString("5"));
        QCOMPARE(b->argAt(1)->text(), QString("fast"));
        QCOMPARE(b->argValues, QStringList({"5", "fast"}));
        b->setArgValue(1, "slow");
        QCOMPARE(b->argAt(1)->value.toString(), QString("slow"));
        // There are only slots 0 and 1, so index 5 must be tolerated.
        b->setArgValue(5, "ignored");
        // A list shorter than the slots replaces argValues as a whole, which then holds one entry
        // although the block has two slots.
        b->setArgValues({"7"});
        QCOMPARE(b->argAt(0)->text(), QString("7"));
        QCOMPARE(b->argValues, QStringList({"7"}));
    }

    void menuValueShowsTranslatedText()
    {
        // The value stays the key while the text is its translation. Comparing with TRText itself
        // keeps the test independent of the loaded language.
        std::unique_ptr<KVBlock> b(blockFromRow({"go %m.dir", " ", "0", "go", "k_else"}));
        QCOMPARE(b->argAt(0)->value.toString(), QString("k_else"));
        QCOMPARE(b->argAt(0)->text(), TRText::instance()->text("k_else"));
    }

    void variableMenu_data()
    {
        QTest::addColumn<QStringList>("vars");
        QTest::addColumn<QString>("expected");
        QTest::newRow("variables exist") << QStringList({"a", "b"}) << "a";
        QTest::newRow("no variables") << QStringList() << "";
    }
    void variableMenu()
    {
        QFETCH(QStringList, vars);
        QFETCH(QString, expected);
        // The names are captured by copy because the function stays stored in the services after
        // this test returns.
        fakeServices().variableNames = [vars] { return vars; };
        std::unique_ptr<KVBlock> b(blockFromRow({"set %m.var to %n", " ", "7", "setVar:to:"}));
        // Put a known other value in first, so the result below must come from the empty value set
        // next and not from building the block.
        b->argAt(0)->setValue("x", QString());
        // An empty value makes the variable menu choose: with "a" and "b" it takes the first name,
        // "a"; with no variables it stays empty.
        b->setArgValue(0, QString());
        QCOMPARE(b->argAt(0)->value.toString(), expected);
        QCOMPARE(b->argAt(0)->text(), expected);
    }

    void colourSlots_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("named") << "led_color" << "color_red" << QColor(255, 0, 0);
        QTest::newRow("hex") << "fullcolor" << "#00FF00" << QColor(0, 255, 0);
    }
    void colourSlots()
    {
        QFETCH(QString, menu);
        QFETCH(QString, value);
        QFETCH(QColor, colour);
        // The lookup answers an invalid colour for "#00FF00", so the green of the hex row has to
        // come from the text itself.
        fakeServices().colorByName = [](const QString &n) { return n == "color_red" ? QColor(255, 0, 0) : QColor(); };
        std::unique_ptr<KVBlock> b(blockFromRow({QString("light %c.") + menu, " ", "0", "light"}));
        b->setArgValue(0, value);
        QCOMPARE(b->argAt(0)->outline->color, colour);
        QCOMPARE(b->argAt(0)->value.toString(), value);
        // A colour slot shows its value through the outline only; the text stays empty while the
        // value keeps the name or hex string.
        QCOMPARE(b->argAt(0)->text(), QString());
    }

    void symbolLedSlot()
    {
        // One byte per row, top row first: 0xff lights all eight columns of row 0 and the zero
        // bytes leave the other rows dark. dot() takes column, then row.
        const QString pic = "0xff,0x00,0x00,0x00,0x00,0x00,0x00,0x00";
        fakeServices().ledSymbolPicture = [pic](const QString &n) { return n == "1" ? pic : QString(); };
        std::unique_ptr<KVBlock> b(blockFromRow({"show %l.symbol", " ", "0", "show"}));
        b->setArgValue(0, "1");
        auto *led = dynamic_cast<KVLedShape *>(b->argAt(0)->outline);
        QVERIFY(led);
        for (int c = 0; c < 8; ++c)
            QVERIFY(led->matrices.first()->dot(c, 0));
        QVERIFY(!led->matrices.first()->dot(0, 1));
        // "99" has no picture, yet the slot must still store it as its value.
        b->setArgValue(0, "99");
        QCOMPARE(b->argAt(0)->value.toString(), QString("99"));
    }

    void emoticonLedSlotShowsLastFrame()
    {
        const QStringList frame = {"0x01,0,0,0,0,0,0,0", "0x02,0,0,0,0,0,0,0"};
        // The list holds one string per matrix: entry 0 goes to matrices.at(0), entry 1 to
        // matrices.at(1).
        fakeServices().ledEmotionLastFrame = [frame](const QString &k) { return k == "k_emoticon_smile" ? frame : QStringList(); };
        std::unique_ptr<KVBlock> b(blockFromRow({"face %l.emoticon", " ", "0", "face"}));
        b->setArgValue(0, "k_emoticon_smile");
        auto *led = dynamic_cast<KVLedShape *>(b->argAt(0)->outline);
        // 0x01 lights the rightmost dot of the top row, 0x02 the one beside it.
        QVERIFY(led->matrices.at(0)->dot(7, 0));
        QVERIFY(led->matrices.at(1)->dot(6, 0));
        QVERIFY(!led->matrices.at(1)->dot(7, 0));
        // An unknown key yields an empty list, and the picture shown before must stay.
        b->setArgValue(0, "k_unknown");
        QVERIFY(led->matrices.at(1)->dot(6, 0));
    }

    void mediaMenuSwitchesCompanion()
    {
        // The result tells whether the menu is known; the options are filled in only then.
        fakeServices().menuOptions = [](const QString &menu, QStringList *options) {
            if (menu != "k_sound_notes")
                return false;
            *options = QStringList({"do", "re"});
            return true;
        };
        std::unique_ptr<KVBlock> b(blockFromRow({"play %m.soundType %m.sound", " ", "13", "play"}));
        // The value of slot 0 names the menu slot 1 must offer, and slot 1 takes that menu's first
        // option, "do".
        b->setArgValue(0, "k_sound_notes");
        QCOMPARE(b->argAt(1)->menuName, QString("k_sound_notes"));
        QCOMPARE(b->argAt(1)->value.toString(), QString("do"));
        // A menu the table does not know changes only the name.
        b->switchArgMenu("nothing", 1);
        QCOMPARE(b->argAt(1)->menuName, QString("nothing"));
        QCOMPARE(b->argAt(1)->value.toString(), QString("do"));
        // No slot 7 exists; the call must do nothing.
        b->switchArgMenu("k_sound_notes", 7);
    }

    void hintsAndValidatorsNeedAHintEntry_data()
    {
        QTest::addColumn<bool>("hasHints");
        QTest::newRow("hint entry") << true;
        QTest::newRow("no hint entry") << false;
    }
    void hintsAndValidatorsNeedAHintEntry()
    {
        QFETCH(bool, hasHints);
        // Declared before the block, so it is destroyed after the block whose slot points to it.
        RefusingValidator v("x");
        fakeServices().hasHints = [hasHints](const QString &op) { return hasHints && op == "move"; };
        // The hint answers for slot 1 and the validator for slot 0, so a mixed-up index shows.
        // Without a hint entry neither may be used, though both functions would still answer.
        fakeServices().hint = [](const QString &, int i) { return i == 1 ? QString("1 to 9") : QString(); };
        fakeServices().validator = [&v](const QString &, int i) { return i == 0 ? &v : nullptr; };
        std::unique_ptr<KVBlock> b(blockFromRow({"move %n by %n", " ", "0", "move"}));
        QCOMPARE(b->argAt(0)->validator, hasHints ? &v : nullptr);
        QCOMPARE(b->argAt(1)->validator, nullptr);
        QCOMPARE(b->argAt(1)->toolTip(), hasHints ? QString("1 to 9") : QString());
    }

    void typedEditRecordsStepWithArgumentIndex()
    {
        struct Step {
            QString id;
            int index;
            QString newText, oldText;
        };
        QList<Step> steps;
        fakeServices().recordArgTextEdit = [&](const QString &id, int index, const QString &nt, int, const QString &ot, int) {
            steps.append({id, index, nt, ot});
        };
        // The icon takes no argument index: %s is 0 and %n is 1, so the edit below must report 1.
        std::unique_ptr<KVBlock> b(blockFromRow({"say @icon %s then %n", " ", "0", "say", "hi", "3"}));
        QVERIFY(steps.isEmpty()); // values given by the program are not recorded
        b->argAt(1)->field()->setPlainText("42");
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps.at(0).id, b->id);
        QCOMPARE(steps.at(0).index, 1);
        QCOMPARE(steps.at(0).newText, QString("42"));
        QCOMPARE(steps.at(0).oldText, QString("3"));
    }

    void argChangedCarriesIndex()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"a %n b %n", " ", "0", "x"}));
        // The slot index is the second argument of the signal. One edit may emit it more than
        // once, so only the last emission is examined.
        QSignalSpy spy(b.get(), &KVBlockBase::argChanged);
        b->argAt(1)->field()->setPlainText("8");
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last().at(1).toInt(), 1);
    }

    void slotGrowthWidensBlock()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"say %s", " ", "0", "say"}));
        const int before = b->outline->shapeWidth();
        b->setArgValue(0, "a much longer text than before");
        QVERIFY(b->outline->shapeWidth() > before);
        // The cast cuts the fraction off before 4 is added: a slot at x 30.5 and 100 wide would
        // give int(138.5) + 4 = 142.
        QCOMPARE(b->outline->shapeWidth(),
                 int(b->argAt(0)->pos().x() + b->argAt(0)->boundingRect().width() + 8) + 4);
    }
};

// The object has no parent, so the caller owns it.
QObject *makeArgValuesTest() { return new TestArgValues; }
#include "test_argvalues.moc"
