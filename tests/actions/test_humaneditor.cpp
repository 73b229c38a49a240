// The table editor's page and step tables, its servo edits and their undo commands, driven
// with key presses and clicks on the real editor; the undo stack is looked at after each one.
#include "actions/ActionModel.h"
#include "actions/HumanEditor.h"
#include "actions/ServeEdit.h"
#include "actions/ServeGroupBase.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using actions::ActionPage_t;
using actions::ActionStep_t;
using actions::HumanEditor;
using actions::Serve_t;

namespace {
// Expected texts come from the program's own text table, so the comparisons hold in whichever
// language is set.
QString key(const char *k)
{
    return TRText::instance()->text(QLatin1String(k));
}

// The controller type has to be set before the editor is built, because the editor chooses its
// servo pane by it: type 4 has the motor table, type 20 the figure. A window that is not exposed
// gives a warning and not a failed check, as QVERIFY returns without a value and cannot stand in a
// function that returns one.
std::unique_ptr<HumanEditor> makeEditor(int type)
{
    CommonHelper::instance()->setControllerType(type, false);
    auto editor = std::make_unique<HumanEditor>();
    editor->resize(1376, 860);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("editor not exposed");
    return editor;
}

QString text(QTableWidget *t, int row, int col)
{
    QTableWidgetItem *item = t->item(row, col);
    return item ? item->text() : QStringLiteral("<none>");
}

// If the button is missing, QVERIFY2 returns from this helper alone: the failure is recorded and
// the calling test runs on. The same holds for typeIntoCell().
void click(QWidget *editor, const char *name)
{
    auto *button = editor->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the cell's editor with F2 the way a user does, replaces its text and commits with Return.
void typeIntoCell(QTableWidget *table, int row, int col, const QString &typed)
{
    table->setFocus();
    table->setCurrentCell(row, col);
    QTest::keyClick(table, Qt::Key_F2);
    // The open editor is looked for among the viewport's direct children, because a spin box has a
    // line edit of its own inside it that must not be taken. The visibility check passes over an
    // editor that was closed but is not deleted yet.
    QWidget *editor = nullptr;
    for (QWidget *w : table->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
            editor = w;
    QVERIFY2(editor, "no cell editor opened");
    // Selects the old text, so the first character typed replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Key events with their text, as an input method gives them: also for Chinese characters.
    for (const QChar c : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &release);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();   // the delegate commits on the next turn of the loop
}

// Wraps pages in version 1, which the editor accepts; rejectedLoadKeepsFile() shows that version 2
// is turned down.
QByteArray actionFile(const QJsonArray &pages)
{
    return QJsonDocument(QJsonObject{{"version", 1}, {"actions", pages}}).toJson();
}

// Servo n gets value + n, so no two servos of a step are alike and a swap shows: with value 1.5,
// servo 3 holds 4.5 and servo 4 holds 5.5.
QJsonObject stepJson(int duration, int wait, int servos, double value = 0.0)
{
    QJsonArray serves;
    for (int id = 1; id <= servos; ++id)
        serves.append(QJsonObject{{"Id", id}, {"Value", value + id}, {"enabled", true}});
    return QJsonObject{{"duration", duration}, {"waittime", wait}, {"serves", serves}};
}
} // namespace

// Each test builds its own editor, so undo counts start from 0 and no page or step is left over.
// The controller type is global and is set again by makeEditor().
class TestHumanEditor : public QObject
{
    Q_OBJECT
private slots:
    void initialState();
    void newPageRow();
    void firstStepDefaults_data();
    void firstStepDefaults();
    void laterStepCopiesLast();
    void ninthStepRefused();
    void durationTypedRoundsToMilliseconds_data();
    void durationTypedRoundsToMilliseconds();
    void nameEditsMergeIntoOne();
    void pageNumbersEdited();
    void servoValueMerging();
    void servoEnableAndUndo();
    void servoPaneClicksMergePerServo();
    void figureTypingMergesPerServo();
    void mirrorTwiceGivesStepBack();
    void moveStepAndUndo();
    void deleteOnlyPageThenAdd();
    void deletePageUndoRestoresSteps();
    void showingPageChangesNothing();
    void spinBoxEditsRoundRate();
    void spinBoxEditsUndo_data();
    void spinBoxEditsUndo();
    void loadMarksPagesAndSelectsLast();
    void lastStepRemovedClearsFlag();
    void pagePasteReplacesInOneStep();
    void stepCopyPaste();
    void rejectedLoadKeepsFile();
    void shortLoadedStepIsSafe();
    void saveClearsModified();
};

// A new editor holds one page without steps and counts as unmodified. The servo pane is disabled
// because it edits the selected step and there is none.
void TestHumanEditor::initialState()
{
    auto e = makeEditor(4);
    QCOMPARE(e->model()->pages.size(), 1);
    QCOMPARE(e->pageTable()->rowCount(), 1);
    QCOMPARE(e->pageTable()->currentRow(), 0);
    QCOMPARE(e->stepTable()->rowCount(), 0);
    QVERIFY(!e->isModified());
    QVERIFY(!e->servoGroup()->isEnabled());
    QCOMPARE(e->pageTable()->horizontalHeaderItem(3)->text(), key("k_exit_page"));
    QCOMPARE(e->stepTable()->columnWidth(1), 88);
    QCOMPARE(e->pageTable()->columnWidth(1), 116);
}

void TestHumanEditor::newPageRow()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add_page");
    QCOMPARE(e->pageTable()->rowCount(), 2);
    QCOMPARE(e->pageTable()->currentRow(), 1);
    // Page numbers shown are the list index plus 1. Next and exit page start at 0.
    QCOMPARE(text(e->pageTable(), 1, 0), QStringLiteral("2"));
    QCOMPARE(text(e->pageTable(), 1, 1), QString());
    QCOMPARE(text(e->pageTable(), 1, 2), QStringLiteral("0"));
    QCOMPARE(text(e->pageTable(), 1, 3), QStringLiteral("0"));
    // A copy, not a reference, as undo takes the page out of the model and the redo below is
    // compared with it.
    const ActionPage_t page = e->model()->pages.at(1);
    QCOMPARE(page.repeattimes, 1);
    // The rate is stored in hundredths and shown as a factor: 100 is 1.0 in the box.
    QCOMPARE(page.rate, 100);
    QCOMPARE(e->repeatBox()->value(), 1);
    QCOMPARE(e->rateBox()->value(), 1.0);
    QCOMPARE(e->undoStack()->count(), 1);
    QVERIFY(e->isModified());
    // The number is the page's position, so the user must not be able to type over it.
    QVERIFY(!(e->pageTable()->item(1, 0)->flags() & Qt::ItemIsEditable));

    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.size(), 1);
    QCOMPARE(e->pageTable()->rowCount(), 1);
    // Undoing the one change leads back to the unmodified state, as the modified mark follows the
    // undo stack.
    QVERIFY(!e->isModified());
    e->undoStack()->redo();
    QCOMPARE(e->model()->pages.size(), 2);
    QVERIFY(e->model()->pages.at(1) == page);
}

void TestHumanEditor::firstStepDefaults_data()
{
    QTest::addColumn<int>("type");
    // Type 20 is the one whose head servos start at 90 degrees; in the other rows every servo
    // starts at 0.
    QTest::addColumn<double>("head");   // servos 17 and 18
    QTest::newRow("type 4") << 4 << 0.0;
    QTest::newRow("type 14") << 14 << 0.0;
    QTest::newRow("type 20") << 20 << 90.0;
}

void TestHumanEditor::firstStepDefaults()
{
    QFETCH(int, type);
    QFETCH(double, head);
    auto e = makeEditor(type);
    click(e.get(), "btn_add");
    QCOMPARE(e->stepTable()->rowCount(), 1);
    QCOMPARE(text(e->stepTable(), 0, 0), key("k_steps") + QStringLiteral("1"));
    // Times are stored in milliseconds and shown in seconds, here 500 as 0.50.
    QCOMPARE(text(e->stepTable(), 0, 1), QStringLiteral("0.50"));
    const ActionStep_t &step = e->model()->pages.at(0).steps.at(0);
    QCOMPARE(step.duration, 500);
    QCOMPARE(step.waittime, 0);
    QCOMPARE(step.serves.size(), 20);
    for (int i = 0; i < 20; ++i) {
        // List position i holds servo i + 1, so the positions 16 and 17 are servos 17 and 18.
        QCOMPARE(step.serves.at(i).Id, i + 1);
        QVERIFY(step.serves.at(i).enabled);
        QCOMPARE(step.serves.at(i).Value, (i == 16 || i == 17) ? head : 0.0);
    }
    QCOMPARE(e->stepTable()->currentRow(), 0);
    QVERIFY(e->servoGroup()->isEnabled());
    QCOMPARE(e->undoStack()->count(), 1);
}

void TestHumanEditor::laterStepCopiesLast()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add");
    // Makes the first step differ from the defaults. The second step's wait of 1500 ms then shows
    // that it was copied; a step made from the defaults would have 0.
    typeIntoCell(e->stepTable(), 0, 2, QStringLiteral("1.5"));
    click(e.get(), "btn_add");
    QCOMPARE(e->model()->pages.at(0).steps.size(), 2);
    QVERIFY(e->model()->pages.at(0).steps.at(1) == e->model()->pages.at(0).steps.at(0));
    QCOMPARE(e->model()->pages.at(0).steps.at(1).waittime, 1500);
    QCOMPARE(e->stepTable()->currentRow(), 1);
}

void TestHumanEditor::ninthStepRefused()
{
    auto e = makeEditor(4);
    // A page holds at most 8 steps. The ninth click changes neither the table nor the model and
    // leaves no undo entry, so 8 clicks account for the 8 entries.
    for (int i = 0; i < 9; ++i)
        click(e.get(), "btn_add");
    QCOMPARE(e->stepTable()->rowCount(), 8);
    QCOMPARE(e->model()->pages.at(0).steps.size(), 8);
    QCOMPARE(e->undoStack()->count(), 8);
    e->stepTable()->setCurrentCell(3, 0);
    // Pasting is a second way to add a step and has to keep to the same limit.
    QTest::keyClick(e->stepTable(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(e->stepTable(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->model()->pages.at(0).steps.size(), 8);
    QCOMPARE(e->undoStack()->count(), 8);
    QCOMPARE(text(e->stepTable(), 7, 0), key("k_steps") + QStringLiteral("8"));
}

void TestHumanEditor::durationTypedRoundsToMilliseconds_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ms");
    QTest::newRow("1.25 s") << 1 << QStringLiteral("1.25") << 1250;
    // As a double, 8.03 times 1000 comes out just below 8030, so cutting off the fraction would
    // store 8029. The conversion has to round.
    QTest::newRow("8.03 s") << 1 << QStringLiteral("8.03") << 8030;
    QTest::newRow("wait 0.29 s") << 2 << QStringLiteral("0.29") << 290;
    QTest::newRow("wait 20 s") << 2 << QStringLiteral("20") << 20000;
}

void TestHumanEditor::durationTypedRoundsToMilliseconds()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, ms);
    auto e = makeEditor(4);
    click(e.get(), "btn_add");
    typeIntoCell(e->stepTable(), 0, col, typed);
    const ActionStep_t &step = e->model()->pages.at(0).steps.at(0);
    QCOMPARE(col == 1 ? step.duration : step.waittime, ms);
    // One entry for adding the step and one for the typed time.
    QCOMPARE(e->undoStack()->count(), 2);
    e->undoStack()->undo();
    // Undo gives back the defaults of a first step, 500 ms duration and 0 ms wait, in the model
    // and in the cell.
    QCOMPARE(col == 1 ? step.duration : step.waittime, col == 1 ? 500 : 0);
    QCOMPARE(text(e->stepTable(), 0, col), col == 1 ? QStringLiteral("0.50") : QStringLiteral("0.00"));
}

void TestHumanEditor::nameEditsMergeIntoOne()
{
    auto e = makeEditor(4);
    typeIntoCell(e->pageTable(), 0, 1, QStringLiteral("wave"));
    typeIntoCell(e->pageTable(), 0, 1, QStringLiteral("wave_2"));
    typeIntoCell(e->pageTable(), 0, 1, QStringLiteral("挥手"));
    QCOMPARE(e->model()->pages.at(0).name, QStringLiteral("挥手"));
    // Three edits in a row of the same page's name share one entry, so a single undo goes back to
    // the empty name and not to wave_2.
    QCOMPARE(e->undoStack()->count(), 1);
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).name, QString());
    QCOMPARE(text(e->pageTable(), 0, 1), QString());
    // A name the page editor refuses is never written.
    typeIntoCell(e->pageTable(), 0, 1, QStringLiteral("a b"));
    // The check leaves open what the cell ends up with, for the editor may drop the space and keep
    // the letters. What must not be stored is the name with the space in it.
    QVERIFY(e->model()->pages.at(0).name != QStringLiteral("a b"));
}

void TestHumanEditor::pageNumbersEdited()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add_page");
    // Column 2 is the next page and column 3 the exit page. The two edits touch the same page but
    // different properties, so they do not merge.
    typeIntoCell(e->pageTable(), 0, 2, QStringLiteral("2"));
    typeIntoCell(e->pageTable(), 0, 3, QStringLiteral("1"));
    QCOMPARE(e->model()->pages.at(0).nextpage, 2);
    QCOMPARE(e->model()->pages.at(0).exitpage, 1);
    QCOMPARE(e->undoStack()->count(), 3);   // the page, then one entry per property
    // Takes back the exit page alone; the next page has its own entry.
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).exitpage, 0);
    QCOMPARE(text(e->pageTable(), 0, 3), QStringLiteral("0"));
}

void TestHumanEditor::servoValueMerging()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add");
    const int base = e->undoStack()->count();
    ServeGroupBase *pane = e->servoGroup();
    // The signal counts motors from 0, so 4 means servo 5, which a full step holds at list
    // position 4.
    emit pane->motorValueChange(4, 10.0);
    emit pane->motorValueChange(4, 12.5);
    QCOMPARE(e->undoStack()->count(), base + 1);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 12.5);
    emit pane->motorValueChange(5, 3.0);
    // Servo 5 again, but the newest entry now belongs to servo 6. Merging looks at the newest
    // entry alone, so this makes a third one.
    emit pane->motorValueChange(4, -7.0);
    QCOMPARE(e->undoStack()->count(), base + 3);
    // Undo runs back from the newest: servo 5 from -7 to 12.5, servo 6 from 3 to 0, then the
    // merged entry takes servo 5 from 12.5 straight to 0, without stopping at 10.
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 12.5);
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(5).Value, 0.0);
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 0.0);
    // A servo the step does not hold is left alone.
    emit pane->motorValueChange(25, 1.0);
    // The index and not the count is compared, because the three undone entries are still on the
    // stack for redo. A new entry would have moved the index to base + 1.
    QCOMPARE(e->undoStack()->index(), base);
}

void TestHumanEditor::servoEnableAndUndo()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add");
    // Emitted on the pane directly, to test the editor's side without the pane's controls.
    // servoPaneClicksMergePerServo() goes through the controls.
    emit e->servoGroup()->motorEnableChange(0, false);
    QVERIFY(!e->model()->pages.at(0).steps.at(0).serves.at(0).enabled);
    e->undoStack()->undo();
    QVERIFY(e->model()->pages.at(0).steps.at(0).serves.at(0).enabled);
    e->undoStack()->redo();
    QVERIFY(!e->model()->pages.at(0).steps.at(0).serves.at(0).enabled);
}

// The same through the type 4 pane's own controls: its lock box and its +1 degree button.
void TestHumanEditor::servoPaneClicksMergePerServo()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add");
    auto *motors = e->servoGroup()->findChild<QTableWidget *>("tableWidget_motor");
    auto *plus = e->servoGroup()->findChild<QPushButton *>("btn_addAngle");
    QVERIFY(motors && plus);
    // The cell holds a container with the box inside it, so the box is looked up as a child of the
    // cell's widget.
    auto *lock = motors->cellWidget(0, 0)->findChild<QCheckBox *>();
    QVERIFY(lock && lock->isChecked());
    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(!e->model()->pages.at(0).steps.at(0).serves.at(0).enabled);
    QCOMPARE(e->undoStack()->count(), 2);
    e->undoStack()->undo();
    QVERIFY(e->model()->pages.at(0).steps.at(0).serves.at(0).enabled);
    // Undo changes the model, and the pane has to follow it; otherwise the box would show a state
    // the step no longer has.
    QVERIFY(lock->isChecked());

    // Taken from the index, which is 1 here, while the count is still 2 because the undone lock
    // change can be redone. The first click on plus drops that entry, so the counts below start
    // from 1.
    const int base = e->undoStack()->index();
    // Clicks on the item in column 1, in viewport coordinates, because column 0 holds the lock box
    // and a click there could switch it.
    const auto pick = [&](int row) {
        QTest::mouseClick(motors->viewport(), Qt::LeftButton, {}, motors->visualItemRect(motors->item(row, 1)).center());
    };
    pick(4);
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 2.0);
    // Two clicks on the same servo, 0 to 1 to 2 degrees, make one entry.
    QCOMPARE(e->undoStack()->count(), base + 1);
    pick(5);
    QTest::mouseClick(plus, Qt::LeftButton);
    pick(4);
    QTest::mouseClick(plus, Qt::LeftButton);
    // Three entries: servo 5 by 2 degrees, servo 6 by 1, servo 5 by 1 more. Coming back to a servo
    // after another one starts a new entry.
    QCOMPARE(e->undoStack()->count(), base + 3);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 3.0);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(5).Value, 1.0);
    e->undoStack()->undo();
    e->undoStack()->undo();
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 0.0);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(5).Value, 0.0);
    // The table's value column has to follow the undo too, not just the model.
    QCOMPARE(motors->item(4, 2)->text(), QStringLiteral("0.00"));
}

// Type 20: typed into servo 5's editor on the figure, one undo entry for the servo; Ctrl+Z in
// the editor undoes it.
void TestHumanEditor::figureTypingMergesPerServo()
{
    auto e = makeEditor(20);
    click(e.get(), "btn_add");
    ServeEdit *five = nullptr;
    // Fields are found by servo number, since their order among the children says nothing about
    // it. Servo 5 is at list position 4 in the step.
    for (ServeEdit *edit : e->servoGroup()->findChildren<ServeEdit *>())
        if (edit->motorId() == 5)
            five = edit;
    QVERIFY(five && five->isEnabled());
    QLineEdit *field = five->field();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // The model follows while typing, so the five characters pass through values such as -1 and
    // -12. They merge, which leaves two entries: the added step and this edit.
    QTest::keyClicks(field, QStringLiteral("-12.5"));
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, -12.5);
    // The field keeps what was typed and is not rewritten as -12.50 while the user is in it;
    // rewriting would move the cursor.
    QCOMPARE(field->text(), QStringLiteral("-12.5"));
    QCOMPARE(e->undoStack()->count(), 2);
    // A line edit has an undo of its own. Here the key has to reach the editor's undo stack, which
    // takes back the whole number and shows 0.00.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 0.0);
    QCOMPARE(field->text(), QStringLiteral("0.00"));
}

void TestHumanEditor::mirrorTwiceGivesStepBack()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile({QJsonObject{{"name", "m"}, {"repeattimes", 1}, {"rate", 100},
                                           {"steps", QJsonArray{stepJson(500, 0, 20, 1.5)}}}}));
    // A reference into the model, changed directly and past the undo stack. That is why the count
    // at the end is 2, one for each mirror click.
    ActionStep_t &step = e->model()->pages[0].steps[0];
    step.serves[3].enabled = false;   // servo 4
    const ActionStep_t before = step;
    click(e.get(), "lrSwitchingButton");
    const ActionStep_t once = e->model()->pages.at(0).steps.at(0);
    // Servos 3 and 4 trade values with the sign turned: 3 goes from 4.5 to -5.5 and 4 from 5.5 to
    // -4.5. The enabled flag moves along with the value, so now 3 is the disabled one, while the
    // ids stay in place.
    QCOMPARE(once.serves.at(2).Value, -before.serves.at(3).Value);   // 3 takes -4
    QCOMPARE(once.serves.at(3).Value, -before.serves.at(2).Value);
    QVERIFY(!once.serves.at(2).enabled);
    QVERIFY(once.serves.at(3).enabled);
    QCOMPARE(once.serves.at(2).Id, 3);
    QCOMPARE(once.serves.at(16).Value, before.serves.at(16).Value);   // 17 stays
    click(e.get(), "lrSwitchingButton");
    // A second mirror swaps back and turns the signs again, so 4.5 becomes -5.5 and then 4.5.
    QVERIFY(e->model()->pages.at(0).steps.at(0) == before);
    QCOMPARE(e->undoStack()->count(), 2);
    e->undoStack()->undo();
    QVERIFY(e->model()->pages.at(0).steps.at(0) == once);
}

void TestHumanEditor::moveStepAndUndo()
{
    auto e = makeEditor(4);
    // The durations 100, 200 and 300 serve as names for the steps, so the order can be read from
    // them.
    e->loadActions(actionFile({QJsonObject{{"steps", QJsonArray{stepJson(100, 0, 20), stepJson(200, 0, 20),
                                                                 stepJson(300, 0, 20)}}}}));
    e->stepTable()->setCurrentCell(2, 0);
    click(e.get(), "btn_up");
    // The selection moves with the step, and the order is now 100, 300, 200. Undo has to bring
    // back the order and the selected row.
    QCOMPARE(e->stepTable()->currentRow(), 1);
    QCOMPARE(e->model()->pages.at(0).steps.at(1).duration, 300);
    QCOMPARE(text(e->stepTable(), 1, 1), QStringLiteral("0.30"));
    e->undoStack()->undo();
    QCOMPARE(e->stepTable()->currentRow(), 2);
    QCOMPARE(e->model()->pages.at(0).steps.at(2).duration, 300);
    click(e.get(), "btn_down");   // the last step cannot go down
    // The undone move is still there for redo, so the count would read 1. An index of 0 shows that
    // the refused move pushed nothing.
    QCOMPARE(e->undoStack()->index(), 0);
    e->stepTable()->setCurrentCell(0, 0);
    click(e.get(), "btn_down");
    // Moving the first step down gives 200, 100, 300.
    QCOMPARE(e->model()->pages.at(0).steps.at(1).duration, 100);
    QCOMPARE(e->stepTable()->currentRow(), 1);
}

void TestHumanEditor::deleteOnlyPageThenAdd()
{
    auto e = makeEditor(4);
    click(e.get(), "btn_add");
    click(e.get(), "btn_del_page");
    // The last page may be deleted, so the editor has to work with an empty model: no rows, a
    // disabled servo pane, and step buttons that find no page to work on.
    QCOMPARE(e->model()->pages.size(), 0);
    QCOMPARE(e->pageTable()->rowCount(), 0);
    QCOMPARE(e->stepTable()->rowCount(), 0);
    QVERIFY(!e->servoGroup()->isEnabled());
    click(e.get(), "btn_add");   // no page: nothing
    QCOMPARE(e->model()->pages.size(), 0);
    click(e.get(), "btn_add_page");
    QCOMPARE(e->pageTable()->rowCount(), 1);
    // Numbering starts at 1 again, as it comes from the position and not from a running counter.
    QCOMPARE(text(e->pageTable(), 0, 0), QStringLiteral("1"));
}

void TestHumanEditor::deletePageUndoRestoresSteps()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile({QJsonObject{{"name", "a"}, {"steps", QJsonArray{stepJson(100, 0, 20)}}},
                               QJsonObject{{"name", "b"}, {"steps", QJsonArray{stepJson(200, 0, 20), stepJson(300, 0, 20)}}},
                               QJsonObject{{"name", "c"}}}));
    // Loading selects the last page, so page b has to be picked before its delete.
    QCOMPARE(e->pageTable()->currentRow(), 2);
    e->pageTable()->setCurrentCell(1, 1);
    QCOMPARE(e->stepTable()->rowCount(), 2);
    // Copied before the delete, to check that undo gives back the page with both steps and its
    // properties.
    const ActionPage_t b = e->model()->pages.at(1);
    click(e.get(), "btn_del_page");
    QCOMPARE(e->model()->pages.size(), 2);
    QCOMPARE(text(e->pageTable(), 1, 1), QStringLiteral("c"));
    QCOMPARE(text(e->pageTable(), 1, 0), QStringLiteral("2"));
    // The row stays at 1 and now shows page c, which moved up and was renumbered from 3 to 2. The
    // step table has to be filled again from c, or it would still list the steps of b.
    QCOMPARE(e->pageTable()->currentRow(), 1);
    QCOMPARE(e->stepTable()->rowCount(), 0);   // page c has none
    e->undoStack()->undo();
    QVERIFY(e->model()->pages.at(1) == b);
    QCOMPARE(e->pageTable()->currentRow(), 1);
    QCOMPARE(e->stepTable()->rowCount(), 2);
    QCOMPARE(text(e->pageTable(), 2, 0), QStringLiteral("3"));
}

void TestHumanEditor::showingPageChangesNothing()
{
    auto e = makeEditor(4);
    // Repeat 150 is beyond the box, no rate below its minimum; both stay as loaded.
    e->loadActions(actionFile({QJsonObject{{"name", "a"}, {"repeattimes", 150}, {"steps", QJsonArray{stepJson(100, 0, 20)}}},
                               QJsonObject{{"name", "b"}, {"repeattimes", 3}, {"rate", 250}}}));
    e->pageTable()->setCurrentCell(0, 1);
    // The box stops at 99, yet the page keeps 150. Filling the boxes for a newly selected page
    // must not be taken for an edit, or looking at a page would change the file.
    QCOMPARE(e->repeatBox()->value(), 99);
    e->pageTable()->setCurrentCell(1, 1);
    QCOMPARE(e->repeatBox()->value(), 3);
    // Goes there and back once more, so that both pages have been shown and left before the stored
    // values are compared.
    e->pageTable()->setCurrentCell(0, 1);
    e->pageTable()->setCurrentCell(1, 1);
    QCOMPARE(e->model()->pages.at(0).repeattimes, 150);
    QCOMPARE(e->model()->pages.at(0).rate, 0);
    QCOMPARE(e->model()->pages.at(1).rate, 250);
    QVERIFY(!e->isModified());
    // Saves as well, since the out-of-range values have to reach the file as they were loaded:
    // 150, and 0 for the missing rate.
    QByteArray saved;
    e->saveActions(saved);
    const QJsonObject first = QJsonDocument::fromJson(saved).object().value("actions").toArray().at(0).toObject();
    QCOMPARE(first.value("repeattimes").toInt(), 150);
    QCOMPARE(first.value("rate").toInt(), 0);
}

void TestHumanEditor::spinBoxEditsRoundRate()
{
    auto e = makeEditor(4);
    QSignalSpy changed(e.get(), &actions::EditorBase::dataChanged);
    e->repeatBox()->setFocus();
    QTest::keyClick(e->repeatBox(), Qt::Key_Up);
    QCOMPARE(e->model()->pages.at(0).repeattimes, 2);
    e->rateBox()->setValue(2.3);   // the box is hidden: as its own editing would set it
    // As a double, 2.3 times 100 is just below 230, so cutting off the fraction would store 229.
    QCOMPARE(e->model()->pages.at(0).rate, 230);
    // A lower bound, as more than one signal for a change does no harm here. Each of the two edits
    // has to report at least once.
    QVERIFY(changed.count() >= 2);
}

void TestHumanEditor::spinBoxEditsUndo_data()
{
    // One test body serves both boxes; the flag picks the box, the stored field and the expected
    // numbers.
    QTest::addColumn<bool>("rate");
    QTest::newRow("repeat") << false;
    QTest::newRow("rate") << true;
}

// The repeat and rate boxes change a page through the undo stack: two changes in a row are one
// entry, and undoing it from another page puts the value back on its own page.
void TestHumanEditor::spinBoxEditsUndo()
{
    QFETCH(bool, rate);
    auto e = makeEditor(4);
    const auto stored = [&](int page) {
        const ActionPage_t &p = e->model()->pages.at(page);
        return rate ? p.rate : p.repeattimes;
    };
    // The repeat count is turned into a double so that both boxes can be compared in the same way.
    const auto shown = [&] { return rate ? e->rateBox()->value() : double(e->repeatBox()->value()); };
    // Two changes in a row, to see them merge: the rate goes to 2.3 and then 2.5, the repeat count
    // from 1 to 2 and then 3.
    const auto edit = [&] {
        if (rate) {
            e->rateBox()->setValue(2.3);   // the box is hidden: as its own editing would set it
            e->rateBox()->setValue(2.5);
        } else {
            e->repeatBox()->setFocus();
            QTest::keyClick(e->repeatBox(), Qt::Key_Up);
            QTest::keyClick(e->repeatBox(), Qt::Key_Up);
        }
    };
    // The rate is stored in hundredths, 100 and 250 for 1.0 and 2.5 in the box. The repeat count
    // is the same in both places, 1 and 3.
    const int before = rate ? 100 : 1;
    const int after = rate ? 250 : 3;
    const double beforeShown = rate ? 1.0 : 1;
    const double afterShown = rate ? 2.5 : 3;

    edit();
    QCOMPARE(stored(0), after);
    QCOMPARE(e->undoStack()->count(), 1);
    QVERIFY(e->isModified());
    e->undoStack()->undo();
    QCOMPARE(stored(0), before);
    // Undo has to set the box too, and that must not count as a new edit, which would drop the
    // entry waiting for redo.
    QCOMPARE(shown(), beforeShown);
    QVERIFY(!e->isModified());
    e->undoStack()->redo();
    QCOMPARE(stored(0), after);
    QCOMPARE(shown(), afterShown);

    click(e.get(), "btn_add_page");
    QCOMPARE(e->pageTable()->currentRow(), 1);
    // The new page brings its own defaults into the boxes, although the page left behind has other
    // values.
    QCOMPARE(shown(), beforeShown);
    edit();
    // The edit on page 0, the added page, and the edit on page 1. Both edits were made in the same
    // box but belong to different pages.
    QCOMPARE(e->undoStack()->count(), 3);
    e->pageTable()->setCurrentCell(0, 1);
    QCOMPARE(shown(), afterShown);
    // Undone while page 0 is shown. The entry knows its page, so the editor goes back to page 1
    // and restores the value there, and page 0 keeps its own.
    e->undoStack()->undo();
    QCOMPARE(e->pageTable()->currentRow(), 1);
    QCOMPARE(stored(1), before);
    QCOMPARE(stored(0), after);
    QCOMPARE(shown(), beforeShown);
}

void TestHumanEditor::loadMarksPagesAndSelectsLast()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile({QJsonObject{{"name", "a"}, {"nextpage", 2}, {"steps", QJsonArray{stepJson(100, 0, 20)}}},
                               QJsonObject{{"name", "b"}}}));
    // Loading sets pageFlag by the steps: 1 for a page that has some, 0 for one without.
    QCOMPARE(e->model()->pages.at(0).pageFlag, 1);
    QCOMPARE(e->model()->pages.at(1).pageFlag, 0);
    QCOMPARE(e->pageTable()->rowCount(), 2);
    QCOMPARE(e->pageTable()->currentRow(), 1);
    QCOMPARE(text(e->pageTable(), 0, 2), QStringLiteral("2"));
    QCOMPARE(text(e->pageTable(), 0, 1), QStringLiteral("a"));
    // Filling the tables from a file is not an edit, so the file does not count as changed.
    QVERIFY(!e->isModified());
    e->pageTable()->setCurrentCell(0, 1);
    QCOMPARE(e->stepTable()->rowCount(), 1);
    // A loaded time is shown without padding, 100 ms as 0.1, whereas a step added or moved in the
    // editor shows two decimals, as in 0.50 and 0.30.
    QCOMPARE(text(e->stepTable(), 0, 1), QStringLiteral("0.1"));
    QCOMPARE(e->stepTable()->currentRow(), 0);
}

void TestHumanEditor::lastStepRemovedClearsFlag()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile({QJsonObject{{"steps", QJsonArray{stepJson(100, 0, 20)}}}}));
    QCOMPARE(e->model()->pages.at(0).pageFlag, 1);
    click(e.get(), "btn_del");
    QCOMPARE(e->model()->pages.at(0).steps.size(), 0);
    // The flag follows the step list while editing as well, not just on load.
    QCOMPARE(e->model()->pages.at(0).pageFlag, 0);
    QVERIFY(!e->servoGroup()->isEnabled());
    click(e.get(), "btn_del");   // nothing left to remove
    // The second click found no step and pushed nothing, so the undo below takes back the real
    // removal.
    QCOMPARE(e->undoStack()->count(), 1);
    e->undoStack()->undo();
    QCOMPARE(e->stepTable()->rowCount(), 1);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).duration, 100);
}

void TestHumanEditor::pagePasteReplacesInOneStep()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile({QJsonObject{{"name", "a"}, {"nextpage", 2}, {"exitpage", 1},
                                           {"steps", QJsonArray{stepJson(100, 0, 20), stepJson(200, 0, 20)}}},
                               QJsonObject{{"name", "b"}}}));
    e->pageTable()->setCurrentCell(0, 1);
    // The page table copies whole pages: name, next and exit page and both steps. The step table
    // answers the same keys with steps.
    QTest::keyClick(e->pageTable(), Qt::Key_C, Qt::ControlModifier);
    e->pageTable()->setCurrentCell(1, 1);
    QTest::keyClick(e->pageTable(), Qt::Key_V, Qt::ControlModifier);
    // Replacing page b is one entry, so one undo brings back its name and its empty step list
    // together.
    QCOMPARE(e->undoStack()->count(), 1);
    QVERIFY(e->model()->pages.at(1) == e->model()->pages.at(0));
    QCOMPARE(text(e->pageTable(), 1, 1), QStringLiteral("a"));
    QCOMPARE(text(e->pageTable(), 1, 3), QStringLiteral("1"));
    // Page b is the selected one, so the step table has to show the pasted steps at once and lose
    // them again on undo.
    QCOMPARE(e->stepTable()->rowCount(), 2);
    e->undoStack()->undo();
    QCOMPARE(e->model()->pages.at(1).name, QStringLiteral("b"));
    QCOMPARE(e->model()->pages.at(1).steps.size(), 0);
    QCOMPARE(e->stepTable()->rowCount(), 0);
}

void TestHumanEditor::stepCopyPaste()
{
    auto e = makeEditor(4);
    e->loadActions(actionFile({QJsonObject{{"steps", QJsonArray{stepJson(100, 0, 20), stepJson(200, 0, 20)}}}}));
    QTest::keyClick(e->stepTable(), Qt::Key_V, Qt::ControlModifier);   // empty clipboard
    // Stays 0 although ninthStepRefused() copied a step in its own editor: a copied step does not
    // carry over to the next editor.
    QCOMPARE(e->undoStack()->count(), 0);
    e->stepTable()->setCurrentCell(1, 0);
    QTest::keyClick(e->stepTable(), Qt::Key_C, Qt::ControlModifier);
    e->stepTable()->setCurrentCell(0, 0);
    QTest::keyClick(e->stepTable(), Qt::Key_V, Qt::ControlModifier);
    // The copy goes in behind the selected row and is selected, giving 100, 200, 200. The step
    // after it is renumbered from 2 to 3.
    QCOMPARE(e->model()->pages.at(0).steps.size(), 3);
    QCOMPARE(e->model()->pages.at(0).steps.at(1).duration, 200);
    QCOMPARE(e->stepTable()->currentRow(), 1);
    QCOMPARE(text(e->stepTable(), 2, 0), key("k_steps") + QStringLiteral("3"));
}

void TestHumanEditor::rejectedLoadKeepsFile()
{
    auto e = makeEditor(4);
    QString title;
    QString message;
    QTimer closer;
    // loadActions() does not return while its message box is open, so the box has to be closed
    // from a timer that runs in the box's own event loop. Its texts are taken before it is
    // accepted.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            message = box->text();
            box->accept();
        }
    });
    closer.start(20);
    // Version 2 is newer than what the editor reads, so the user is told to upgrade and nothing is
    // shown.
    const QByteArray damaged(R"({"version":2,"actions":[{"name":"keep me"}]})");
    e->loadActions(damaged);
    closer.stop();
    QCOMPARE(title, key("k_error"));
    QCOMPARE(message, key("k_please_upgrade_the_software"));
    // No page at all, unlike the single empty page of a new editor. With a page there, a save
    // could write that over the rejected file.
    QCOMPARE(e->model()->pages.size(), 0);
    QCOMPARE(e->pageTable()->rowCount(), 0);
    QCOMPARE(e->stepTable()->rowCount(), 0);
    QVERIFY(!e->isModified());
    QByteArray saved;
    e->saveActions(saved);
    // As long as nothing was edited, saving hands back the very bytes that were loaded, so a file
    // this editor cannot read survives open and save.
    QCOMPARE(saved, damaged);
    saved.clear();
    e->saveActions(saved);   // a second save still keeps it
    QCOMPARE(saved, damaged);
    click(e.get(), "btn_add_page");   // the user's change replaces it
    e->saveActions(saved);
    QCOMPARE(QJsonDocument::fromJson(saved).object().value("actions").toArray().size(), 1);
    // After an edit the model is written, as version 1 with the one new page; the kept bytes are
    // gone for good.
    QCOMPARE(QJsonDocument::fromJson(saved).object().value("version").toInt(), 1);
}

void TestHumanEditor::shortLoadedStepIsSafe()
{
    auto e = makeEditor(4);
    // Five servos, the last two swapped in the list: edits address servos by id, never past the list.
    QJsonObject step = stepJson(100, 0, 5);
    QJsonArray serves = step.value("serves").toArray();
    // Taken out before position 3 is overwritten, or servo 4 would be lost. The list then holds
    // the servos 1, 2, 3, 5, 4.
    const QJsonValue four = serves.at(3);
    serves[3] = serves.at(4);
    serves[4] = four;
    // A QJsonArray taken from an object is a copy, so the changed list has to be put back.
    step["serves"] = serves;
    e->loadActions(actionFile({QJsonObject{{"steps", QJsonArray{step}}}}));
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.size(), 5);
    // Motor index 3 is servo 4, which is not at list position 3 here. Using the index as a
    // position would change servo 5.
    emit e->servoGroup()->motorValueChange(3, 33.0);   // servo 4, at list position 4
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Id, 4);
    QCOMPARE(e->model()->pages.at(0).steps.at(0).serves.at(4).Value, 33.0);
    emit e->servoGroup()->motorValueChange(12, 1.0);   // servo 13: not held by the step
    emit e->servoGroup()->motorEnableChange(15, false);
    // The edit of servo 4 is the one entry. The changes for servos 13 and 16, which the step
    // lacks, push nothing.
    QCOMPARE(e->undoStack()->count(), 1);
    click(e.get(), "lrSwitchingButton");   // (2, 1) and (4, 3) swap; 5 has no partner
    const ActionStep_t &m = e->model()->pages.at(0).steps.at(0);
    QCOMPARE(m.serves.size(), 5);
    // Servo n was loaded with the value n, and servo 4 then became 33. After the mirror servo 1
    // holds -2, servo 2 holds -1 and servo 3 holds -33. Servo 5 keeps 5, sign included, because
    // its partner is not in the step.
    QCOMPARE(m.serves.at(0).Value, -2.0);
    QCOMPARE(m.serves.at(1).Value, -1.0);
    QCOMPARE(m.serves.at(3).Value, 5.0);   // servo 5 stays
    QCOMPARE(m.serves.at(2).Value, -33.0);
}

void TestHumanEditor::saveClearsModified()
{
    auto e = makeEditor(20);
    click(e.get(), "btn_add");
    QVERIFY(e->isModified());
    // Created after the step was added, so it counts the signal of the save alone, which reports
    // the change from modified to unmodified.
    QSignalSpy changed(e.get(), &actions::EditorBase::dataChanged);
    QByteArray saved;
    e->saveActions(saved);
    QVERIFY(!e->isModified());
    QCOMPARE(changed.count(), 1);
    const QJsonArray steps = QJsonDocument::fromJson(saved).object().value("actions").toArray().at(0)
                                 .toObject().value("steps").toArray();
    QCOMPARE(steps.size(), 1);
    // Position 16 is servo 17, whose type 20 default of 90 degrees has to reach the file.
    QCOMPARE(steps.at(0).toObject().value("serves").toArray().at(16).toObject().value("Value").toDouble(), 90.0);
    // Clearing goes back to the state of a new editor, one page without steps and unmodified, and
    // not to an empty model.
    e->clearActions();
    QCOMPARE(e->model()->pages.size(), 1);
    QCOMPARE(e->stepTable()->rowCount(), 0);
    QVERIFY(!e->isModified());
}

QTEST_MAIN(TestHumanEditor)
#include "test_humaneditor.moc"
