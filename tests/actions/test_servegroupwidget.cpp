// The servo pane of controller types 4 and 14: the table, the dial grid and the command box
// act on one current servo; showing a step reports nothing; read-backs fill their own column.
#include "actions/ServeGroupWidget.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Ids start at 1 while table rows start at 0, so the value at index 4 belongs to servo 5 and lands
// in row 4. Each servo begins enabled; a case that needs an unlocked one clears the flag
// afterwards.
actions::ActionStep_t stepOf(const QList<double> &values)
{
    actions::ActionStep_t step;
    for (int i = 0; i < values.size(); ++i)
        step.serves << actions::Serve_t{i + 1, values.at(i), true};
    return step;
}

// Column 2 keeps an angle twice: as display text and, under Qt::UserRole, as a whole number of
// hundredths of a degree. An angle of 45.5 is stored as 4550, the same unit the dials use.
QString angleText(ServeGroupWidget &w, int row) { return w.table()->item(row, 2)->text(); }
int angleValue(ServeGroupWidget &w, int row) { return w.table()->item(row, 2)->data(Qt::UserRole).toInt(); }

// The mouse events go to the viewport because that is where a header view receives them. The
// middle of the section keeps the press away from its edges, where it could start a column resize,
// and pressing and releasing at one point makes it a click.
void pressHeader(ServeGroupWidget &w, int section)
{
    QHeaderView *h = w.table()->horizontalHeader();
    const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2, h->height() / 2);
    QTest::mousePress(h->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestServeGroupWidget : public QObject
{
    Q_OBJECT
private:
    // Rebuilt before and destroyed after each case and data row, so the current servo, angles and
    // lock boxes never carry over.
    std::unique_ptr<ServeGroupWidget> pane;

private slots:
    // The pane is really shown, since cases check isVisible() and type into a focused field. If
    // the exposure check fails here, Qt Test doesn't run the case itself.
    void init()
    {
        pane.reset(new ServeGroupWidget);
        pane->resize(900, 800);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    }
    void cleanup() { pane.reset(); }

    void startState()
    {
        QTableWidget *t = pane->table();
        QCOMPARE(t->rowCount(), 20);
        QCOMPARE(t->columnCount(), 4);
        QCOMPARE(t->currentRow(), 0);
        QCOMPARE(pane->currentMotor(), 0);
        QCOMPARE(t->item(19, 1)->text(), QStringLiteral("ID20"));
        // The ID column is fixed and the angle column can be edited.
        QVERIFY(!(t->item(0, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(t->item(0, 2)->flags() & Qt::ItemIsEditable);
        // Table items aren't QObjects, so the item's class has to be checked with dynamic_cast
        // rather than qobject_cast.
        QVERIFY(dynamic_cast<motorTableItem *>(t->item(4, 2)));
        QCOMPARE(angleText(*pane, 7), QStringLiteral("0.00"));
        QCOMPARE(pane->checkedMotors().size(), 20);
        QVERIFY(!pane->torqueBox()->isChecked());
        QVERIFY(!pane->untorqueBox()->isChecked());
        QCOMPARE(pane->dial()->value(), 0);
        QVERIFY(pane->servoDials().at(0)->isActive());
        QVERIFY(!pane->servoDials().at(1)->isActive());
        // Motor indexes count from 0 but the number on a dial counts from 1: index 19 is servo 20.
        QCOMPARE(pane->servoDials().at(19)->number(), 20);
        const QList<int> widths{40, 88, 90, 100};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(t->columnWidth(c), widths.at(c));
    }

    // Another row brings its angle to the dial and the field and lights only its small dial.
    void selectingRow()
    {
        // The fifth value makes row 4 hold 25.5, which must reach the dial as 2550 and the field
        // as 25.50.
        actions::ActionStep_t step = stepOf({1, 2, 3, 4, 25.5});
        pane->showStep(step);
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        pane->table()->setCurrentCell(4, 2);
        QCOMPARE(pane->currentMotor(), 4);
        QCOMPARE(pane->dial()->value(), 2550);
        QCOMPARE(pane->angleField()->text(), QStringLiteral("25.50"));
        for (int i = 0; i < 20; ++i)
            QCOMPARE(pane->servoDials().at(i)->isActive(), i == 4);
        // Selecting a row only reads its angle; the stored value must come through unchanged.
        QCOMPARE(angleValue(*pane, 4), 2550);
    }

    // Max, min, zero and the one-degree buttons change the current servo and report it;
    // +1 does nothing at the top.
    void commandButtons()
    {
        // The row is chosen before the spy exists, so the spy sees only what the buttons cause.
        pane->table()->setCurrentCell(2, 2);
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        QTest::mouseClick(pane->maxButton(), Qt::LeftButton);
        QCOMPARE(angleText(*pane, 2), QStringLiteral("150.00"));
        QCOMPARE(pane->dial()->value(), 15000);
        QCOMPARE(pane->angleField()->text(), QStringLiteral("150.00"));
        // One click may report more than once; the case relies only on the last report, which must
        // carry the final angle.
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last().at(0).toInt(), 2);
        QCOMPARE(values.last().at(1).toDouble(), 150.0);
        QCOMPARE(pane->servoDials().at(2)->dial()->value(), 15000);

        values.clear();
        // The servo already stands at 15000, the upper limit. One more degree would be 15100, so
        // the angle stays and no signal goes out.
        QTest::mouseClick(pane->addButton(), Qt::LeftButton);
        QCOMPARE(values.count(), 0);
        QCOMPARE(angleValue(*pane, 2), 15000);
        // One degree is 100 hundredths: 15000 - 100 = 14900, shown as 149.00.
        QTest::mouseClick(pane->reduceButton(), Qt::LeftButton);
        QCOMPARE(angleText(*pane, 2), QStringLiteral("149.00"));
        QCOMPARE(values.last().at(1).toDouble(), 149.0);
        QTest::mouseClick(pane->minButton(), Qt::LeftButton);
        QCOMPARE(angleText(*pane, 2), QStringLiteral("-150.00"));
        QTest::mouseClick(pane->zeroButton(), Qt::LeftButton);
        QCOMPARE(angleText(*pane, 2), QStringLiteral("0.00"));
        QCOMPARE(values.last().at(1).toDouble(), 0.0);
    }

    // Two decimals are the most the field takes, which rules out 12.345. The limits themselves are
    // allowed, so -150 passes while 151 is out of range.
    void angleField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("12.345") << "12.345" << false;
        QTest::newRow("149.99") << "149.99" << true;
        QTest::newRow("-150") << "-150" << true;
        QTest::newRow("151") << "151" << false;
    }
    void angleField()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QString t = text;
        int pos = t.size();
        // Intermediate and Invalid both count as refused, so only Acceptable matches true.
        // validate() takes its arguments by non-const reference, hence the local copy of the text.
        QCOMPARE(pane->angleField()->validator()->validate(t, pos) == QValidator::Acceptable, accepted);
    }

    // Typing into the field and leaving it sets the current servo.
    void typedAngle()
    {
        pane->table()->setCurrentCell(6, 2);
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        pane->angleField()->setFocus();
        // Selecting everything first makes the typed text replace the angle already shown instead
        // of being inserted into it.
        pane->angleField()->selectAll();
        QTest::keyClicks(pane->angleField(), QStringLiteral("-42.5"));
        // Return makes the line edit finish editing, provided its validator accepts the text;
        // -42.5 is then stored as -4250.
        QTest::keyClick(pane->angleField(), Qt::Key_Return);
        QCOMPARE(angleValue(*pane, 6), -4250);
        QCOMPARE(pane->dial()->value(), -4250);
        QCOMPARE(values.last().at(0).toInt(), 6);
        QCOMPARE(values.last().at(1).toDouble(), -42.5);
    }

    // An edited angle cell stores its hundredths and moves the dials.
    void editedCell()
    {
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        // Row 3 has to be current for the large dial to follow the edit as well as the small one.
        pane->table()->setCurrentCell(3, 2);
        // Setting the item's text changes the cell without opening an editor, so the pane has to
        // react to the table's change notice and parse the text itself.
        pane->table()->item(3, 2)->setText(QStringLiteral("45.5"));
        QCOMPARE(angleValue(*pane, 3), 4550);
        QCOMPARE(pane->dial()->value(), 4550);
        QCOMPARE(pane->servoDials().at(3)->dial()->value(), 4550);
        QCOMPARE(values.last().at(0).toInt(), 3);
        QCOMPARE(values.last().at(1).toDouble(), 45.5);
    }

    // Turning a small dial makes its servo current.
    void smallDialTurned()
    {
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        // Servo 0 is current at this point, so this one change must both move the selection to
        // index 9 and set the angle, -3000 being -30.00 degrees.
        pane->servoDials().at(9)->dial()->setValue(-3000);
        QCOMPARE(pane->currentMotor(), 9);
        QCOMPARE(angleText(*pane, 9), QStringLiteral("-30.00"));
        QCOMPARE(pane->dial()->value(), -3000);
        QCOMPARE(values.last().at(0).toInt(), 9);
        QCOMPARE(values.last().at(1).toDouble(), -30.0);
        QVERIFY(pane->servoDials().at(9)->isActive());
        QVERIFY(!pane->servoDials().at(0)->isActive());
    }

    // The lock column's header checks all when one is unchecked, then unchecks all; another
    // header does nothing. A single box reports its own row.
    void lockHeader()
    {
        QSignalSpy locks(pane.get(), &ServeGroupBase::motorEnableChange);
        // All boxes start checked, so this click unchecks row 6 and leaves 19.
        QTest::mouseClick(pane->lockBoxes().at(6), Qt::LeftButton);
        QCOMPARE(locks.count(), 1);
        QCOMPARE(locks.at(0).at(0).toInt(), 6);
        QCOMPARE(locks.at(0).at(1).toBool(), false);
        QCOMPARE(pane->checkedMotors().size(), 19);
        QVERIFY(!pane->checkedMotors().contains(6));

        locks.clear();
        pressHeader(*pane, 0);
        // Only row 6 was unchecked, yet the header reports all 20 rows, in row order, including
        // those that were already checked.
        QCOMPARE(locks.count(), 20);
        for (int r = 0; r < 20; ++r) {
            QCOMPARE(locks.at(r).at(0).toInt(), r);
            QCOMPARE(locks.at(r).at(1).toBool(), true);
        }
        QCOMPARE(pane->checkedMotors().size(), 20);
        locks.clear();
        // Every box is checked now, so the same press takes the other branch and unchecks them
        // all.
        pressHeader(*pane, 0);
        QCOMPARE(locks.count(), 20);
        QCOMPARE(locks.at(19).at(1).toBool(), false);
        QVERIFY(pane->checkedMotors().isEmpty());
        locks.clear();
        pressHeader(*pane, 2);
        QCOMPARE(locks.count(), 0);
    }

    // Showing a step while row 5 is current brings row 0 back, reports nothing and sets the
    // lock boxes; a shorter list shows what it has.
    void showingStep()
    {
        // Done before the spy is made, so that the later count of 0 covers showStep() alone.
        pane->table()->setCurrentCell(5, 2);
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        actions::ActionStep_t step = stepOf({12.5, 0, 0, -90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33.33});
        // Index 3 is servo 4, which also has the angle -90: a disabled servo still shows its
        // angle, and only its lock box is cleared.
        step.serves[3].enabled = false;
        pane->showStep(step);
        QCOMPARE(values.count(), 0);
        QCOMPARE(pane->table()->currentRow(), 0);
        QCOMPARE(pane->currentMotor(), 0);
        QCOMPARE(angleText(*pane, 0), QStringLiteral("12.50"));
        QCOMPARE(pane->dial()->value(), 1250);
        QCOMPARE(pane->angleField()->text(), QStringLiteral("12.50"));
        QCOMPARE(angleValue(*pane, 3), -9000);
        QCOMPARE(angleText(*pane, 19), QStringLiteral("33.33"));
        QVERIFY(!pane->lockBoxes().at(3)->isChecked());
        QVERIFY(pane->lockBoxes().at(4)->isChecked());
        QCOMPARE(pane->servoDials().at(3)->dial()->value(), -9000);

        // Three values cover rows 0 to 2. Row 3 is left as it was and keeps -90.00 from the step
        // before, so a shorter step doesn't clear the remaining rows.
        actions::ActionStep_t shorter = stepOf({1, 2, 3});
        pane->showStep(shorter);
        QCOMPARE(values.count(), 0);
        QCOMPARE(angleText(*pane, 2), QStringLiteral("3.00"));
        QCOMPARE(angleText(*pane, 3), QStringLiteral("-90.00"));
    }

    // The angle rows fit (position - 512) / 2.96: 778 gives 266 / 2.96 = 89.86. The result isn't
    // held to the 150-degree limit of the commands, as 4096 shows. Position 0 counts as no reading
    // and 5000 as a servo fault.
    void realValues_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no reading") << 0 << "---";
        QTest::newRow("centre") << 512 << "0.00";
        QTest::newRow("778") << 778 << "89.86";
        QTest::newRow("4096") << 4096 << "1210.81";
        QTest::newRow("fault") << 5000 << QString::fromUtf8("舵机故障");
    }
    // The read-back goes into its own column; the stored angles, the field and the dial keep
    // the step's values.
    void realValues()
    {
        QFETCH(int, position);
        QFETCH(QString, shown);
        actions::ActionStep_t step = stepOf({10, 20, 30});
        pane->showStep(step);
        pane->table()->setCurrentCell(1, 2);
        QSignalSpy values(pane.get(), &ServeGroupBase::motorValueChange);
        // Each pair is a servo Id and a position. Id 2 fills row 1 and Id 3 fills row 2, while Id
        // 21 has no row in a table of 20 and must do no harm.
        pane->showRealValues({{2, position}, {3, 512}, {21, 900}});
        QCOMPARE(pane->table()->item(1, 3)->text(), shown);
        QCOMPARE(pane->table()->item(2, 3)->text(), QStringLiteral("0.00"));
        // A servo without a read-back keeps an empty cell, unlike one that reports position 0 and
        // shows dashes.
        QCOMPARE(pane->table()->item(0, 3)->text(), QString());
        QCOMPARE(angleText(*pane, 1), QStringLiteral("20.00"));
        QCOMPARE(angleValue(*pane, 1), 2000);
        QCOMPARE(pane->angleField()->text(), QStringLiteral("20.00"));
        QCOMPARE(pane->dial()->value(), 2000);
        QCOMPARE(values.count(), 0);
        pane->clearRealValues();
        QCOMPARE(pane->table()->item(1, 3)->text(), QString());
    }

    void clearing()
    {
        actions::ActionStep_t step = stepOf({10, 20, 30});
        pane->showStep(step);
        pane->clearServes();
        // All 20 rows are checked, not just the three the step filled. Cleared cells read "0",
        // without the decimals of a shown angle.
        for (int r = 0; r < 20; ++r) {
            QCOMPARE(angleText(*pane, r), QStringLiteral("0"));
            QCOMPARE(angleValue(*pane, r), 0);
        }
        QVERIFY(pane->checkedMotors().isEmpty());
        QCOMPARE(pane->servoDials().at(2)->dial()->value(), 0);
    }

    void commandsEnabled()
    {
        pane->setCommandsEnabled(false);
        // The list type is spelled out because the braces mix pointers to different widget
        // classes, from which no common type can be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{pane->minButton(), pane->maxButton(), pane->zeroButton(),
                                                           pane->addButton(), pane->reduceButton(), pane->torqueBox(),
                                                           pane->untorqueBox()})
            QVERIFY(!w->isEnabled());
        // Disabling the commands also ticks the torque box, which starts unticked.
        QVERIFY(pane->torqueBox()->isChecked());
        pane->setCommandsEnabled(true);
        QVERIFY(pane->minButton()->isEnabled());

        QSignalSpy on(pane.get(), &ServeGroupBase::enableTorque);
        QSignalSpy off(pane.get(), &ServeGroupBase::disableTorque);
        // The two boxes exclude each other. The torque box is ticked at this point, so this click
        // must come first: it unticks that box, and the next click can then tick it and send
        // enableTorque.
        QTest::mouseClick(pane->untorqueBox(), Qt::LeftButton);
        QCOMPARE(off.count(), 1);
        QVERIFY(!pane->torqueBox()->isChecked());
        QTest::mouseClick(pane->torqueBox(), Qt::LeftButton);
        QCOMPARE(on.count(), 1);
    }

    // The pose box holds the right edge; the dial grid takes the rest and wraps into
    // (width - 20) / 78 columns, or hides when it is too narrow.
    void layout()
    {
        pane->resize(610, 700);
        // 610 - 340 puts the pose box at x = 270.
        QCOMPARE(pane->poseBox()->geometry(), QRect(270, 0, 340, 700));
        QCOMPARE(pane->commandBox()->y(), 700 - 200 - 10);
        // The command box starts at 490, leaving 490 - 66 = 424 for the table, below its cap of
        // 590.
        QCOMPARE(pane->table()->height(), qMin(490 - 66, 590));
        // The grid gets 610 - 340 - 20 = 250, and (250 - 20) / 78 gives two columns. The second
        // dial therefore sits at x = 10 + 78 = 88 and the third starts a new row.
        QCOMPARE(pane->dialGrid()->width(), 250);
        QVERIFY(pane->dialGrid()->isVisible());
        QCOMPARE(pane->servoDials().at(1)->pos(), QPoint(88, 10));
        QCOMPARE(pane->servoDials().at(2)->pos(), QPoint(10, 126));
        pane->resize(1200, 900);
        // At 900 high the same sum gives 690 - 66 = 624, so the cap of 590 applies.
        QCOMPARE(pane->table()->height(), 590);
        pane->resize(427, 700);
        // 427 - 360 leaves 67, and (67 - 20) / 78 is 0 columns, so the grid hides.
        QCOMPARE(pane->dialGrid()->width(), 67);
        QVERIFY(!pane->dialGrid()->isVisible());
    }
};

QTEST_MAIN(TestServeGroupWidget)
#include "test_servegroupwidget.moc"
