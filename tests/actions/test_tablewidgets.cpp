// The small parts of the table editor: angle and position conversions, the cell editors and
// their input rules, the dials, the servo value editor with its held buttons and read-back
// label, the humanoid pane's guide lines and the servo enable panel.
#include "actions/HumanServeGroup.h"
#include "actionimage/widgets/ItemDelegates.h"
#include "actions/PositionConversion.h"
#include "actions/ServeEdit.h"
#include "actions/ServeEnableWidget.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QWheelEvent>
#include <QTest>

// Checks the small widgets and conversions of the table editor one at a time, with no device
// behind them. QtTest runs the private slots one by one; a slot with a matching _data function
// runs once for every row that function adds, and QFETCH reads the row's columns by name. The
// helpers ahead of the class do what several slots share: make a delegate's editor and ask its
// validator, read painted pixels, and send a wheel event. The slots build their own widgets on the
// stack, so no state passes from one to the next. A signal spy is emptied just before the action
// whose reports are counted. PositionError is declared as a metatype here because test columns and
// QFETCH carry it in a QVariant.
Q_DECLARE_METATYPE(PositionError)

namespace {

// Whether the editor a delegate makes for the cell accepts the whole text.
bool accepts(QAbstractItemDelegate &d, QTableWidget &table, int column, const QString &text)
{
    // The table needs no item at this place: a QTableWidget's model gives a valid index for a cell
    // that was never filled.
    const QModelIndex index = table.model()->index(0, column);
    // The editor is a child of the viewport, but deleting it here is in order: it leaves its
    // parent's child list, so the table does not delete it again.
    std::unique_ptr<QWidget> editor(d.createEditor(table.viewport(), QStyleOptionViewItem(), index));
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    // A cell without a rule counts as not accepting, whatever the text. The tests use this to show
    // that a column has no validator, as with "1" in column 0 of the page table.
    if (!edit || !edit->validator())
        return false;
    // validate() takes both arguments by non-const reference and may change them, so it gets
    // copies. Intermediate, the state of a text that could still become valid, counts as refused.
    QString t = text;
    int pos = t.size();
    return edit->validator()->validate(t, pos) == QValidator::Acceptable;
}

// Picks the second argument of the reports, the angle; the first is the servo's place in the list.
// The order of the reports is kept, so a test can compare a whole typing sequence.
QList<double> reportedAngles(const QSignalSpy &spy)
{
    QList<double> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(1).toDouble();
    return out;
}

// grab() paints the widget into a pixmap even if it was never shown, so colours can be checked
// without a window. The coordinates are image pixels, which match widget coordinates at a scale
// factor of 1.
QColor pixel(QWidget &w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

// Uses ranges rather than one exact colour, so that antialiased edges still match. (252, 107, 18)
// passes on all three channels, while the green (146, 213, 11) already fails on red.
bool isOrange(const QColor &c)
{
    return c.red() > 200 && c.green() > 80 && c.green() < 160 && c.blue() < 120;
}

// Sends the event straight to the widget at its centre. sendEvent returns after delivery, so the
// caller can check the value on the next line. One notch of a usual mouse wheel is a delta of 120.
void wheel(QWidget *w, int delta)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent ev(pos, QPointF(w->mapToGlobal(pos.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

} // namespace

// The slots are found through the meta-object, so a new test has to stand under "private slots",
// and its data function has to bear the same name with _data added.
class TestTableWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Expected values follow degrees * 888 / 300 + 512 with the fraction cut off: 90 gives 266.4 +
    // 512 = 778.4, so 778, and -90 gives 245.6, so 245. Rounding instead of cutting would break
    // the rows for 1, -1 and -90.
    void degreeToPositionTable_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("position");
        QTest::newRow("0") << 0.0 << 512;
        QTest::newRow("1 (514.96 truncated)") << 1.0 << 514;
        QTest::newRow("-1 (509.04 truncated)") << -1.0 << 509;
        QTest::newRow("90") << 90.0 << 778;
        QTest::newRow("-90") << -90.0 << 245;
        QTest::newRow("150") << 150.0 << 956;
        QTest::newRow("-150") << -150.0 << 68;
    }
    void degreeToPositionTable()
    {
        QFETCH(double, degrees);
        QFETCH(int, position);
        QCOMPARE(degreeToPosition(degrees), position);
    }

    // The way back is (position - 512) * 300 / 888. For 778 that is 266 * 300 / 888 = 89.8649, so
    // an angle of 90 does not survive a round trip. Position 0 and positions above 4096 give 0
    // degrees with an error, and only the error tells them from a true 0 at position 512.
    void positionToDegreeTable_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<PositionError>("error");
        QTest::newRow("0: no reading") << 0 << 0.0 << PositionError::NoReading;
        QTest::newRow("512: centre") << 512 << 0.0 << PositionError::None;
        QTest::newRow("778: not quite 90") << 778 << 89.8649 << PositionError::None;
        QTest::newRow("956") << 956 << 150.0 << PositionError::None;
        QTest::newRow("68") << 68 << -150.0 << PositionError::None;
        QTest::newRow("4096: still valid") << 4096 << 1210.8108 << PositionError::None;
        QTest::newRow("4097: fault") << 4097 << 0.0 << PositionError::OutOfRange;
        QTest::newRow("negative converts") << -376 << -300.0 << PositionError::None;
    }
    void positionToDegreeTable()
    {
        QFETCH(int, position);
        QFETCH(double, degrees);
        QFETCH(PositionError, error);
        const PositionAngle a = positionToDegree(position);
        QCOMPARE(a.error, error);
        // The table holds the angles to four decimals, so an exact comparison would fail; a
        // difference below 0.001 degrees passes.
        QVERIFY2(qAbs(a.degrees - degrees) < 0.001, qPrintable(QString::number(a.degrees)));
    }

    // Covers both ends of the range, the first values past the upper end and the limit of two
    // decimals: 149.99 passes, 1.234 does not.
    void angleRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // A plain literal is stored as a QString by QtTest's own operator for const char pointers,
        // so it fits the QString column.
        QTest::newRow("-150") << "-150" << true;
        QTest::newRow("150") << "150" << true;
        QTest::newRow("149.99") << "149.99" << true;
        QTest::newRow("-0.5") << "-0.5" << true;
        QTest::newRow("7") << "7" << true;
        QTest::newRow("150.5") << "150.5" << false;
        QTest::newRow("151") << "151" << false;
        QTest::newRow("1.234") << "1.234" << false;
        QTest::newRow("12.345") << "12.345" << false;
        QTest::newRow("letters") << "1a" << false;
    }
    // The angle cell of the servo table (column 2) and nothing else gets the angle rule.
    void angleRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QTableWidget table(1, 4);
        delegate2 d;
        QCOMPARE(accepts(d, table, 2, text), accepted);
        // "7" is a good angle, so a refusal in column 1 can only come from the column having no
        // such rule, not from the text.
        QVERIFY(!accepts(d, table, 1, QStringLiteral("7")));
    }

    // Column 1 takes either up to ten Chinese characters or up to 20 letters, digits and
    // underscores, but not a mix of the two. Columns 2 and 3 take whole numbers without a sign;
    // the upper limit of 128 is checked in column 2.
    void pageRule_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three Chinese characters") << 1 << QString::fromUtf8("向前走") << true;
        QTest::newRow("ten Chinese characters") << 1 << QString::fromUtf8("一二三四五六七八九十") << true;
        QTest::newRow("eleven Chinese characters") << 1 << QString::fromUtf8("一二三四五六七八九十一") << false;
        QTest::newRow("walk_1") << 1 << "walk_1" << true;
        QTest::newRow("a space") << 1 << "a b" << false;
        QTest::newRow("20 letters") << 1 << QString(20, 'w') << true;
        QTest::newRow("21 letters") << 1 << QString(21, 'w') << false;
        QTest::newRow("mixed scripts") << 1 << QString::fromUtf8("走a") << false;
        QTest::newRow("next 0") << 2 << "0" << true;
        QTest::newRow("next 128") << 2 << "128" << true;
        QTest::newRow("next 129") << 2 << "129" << false;
        QTest::newRow("exit -1") << 3 << "-1" << false;
        QTest::newRow("exit 12a") << 3 << "12a" << false;
        QTest::newRow("index column has no rule") << 0 << "1" << false;
    }
    void pageRule()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QTableWidget table(1, 4);
        delegate1 d;
        QCOMPARE(accepts(d, table, column, text), accepted);
    }

    // Only the lower limit differs between the two columns: a duration may not be zero, a wait
    // may.
    void timeEditors_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("minimum");
        QTest::newRow("duration") << 1 << 0.01;
        QTest::newRow("wait") << 2 << 0.0;
    }
    // Seconds with two decimals in steps of 0.5, never above 20; the cell text goes in and
    // comes back as shown.
    void timeEditors()
    {
        QFETCH(int, column);
        QFETCH(double, minimum);
        // The cells hold C-locale text whatever the user's locale writes numbers like.
        const QLocale before;
        // French writes a decimal comma. If the delegate read or wrote the cell by the default
        // locale, "1.25" would not come in as 1.25 or would go back as "1,75".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // A failing QCOMPARE returns from the slot at once, so the locale is put back by a guard;
        // otherwise the following tests would run under the French one.
        auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QTableWidget table(1, 3);
        table.setItem(0, column, new QTableWidgetItem(QStringLiteral("1.25")));
        delegate d;
        const QModelIndex index = table.model()->index(0, column);
        // Declared after the table and therefore destroyed before it, while the viewport that is
        // its parent still exists.
        std::unique_ptr<QWidget> editor(d.createEditor(table.viewport(), QStyleOptionViewItem(), index));
        auto *spin = qobject_cast<QDoubleSpinBox *>(editor.get());
        QVERIFY(spin);
        QCOMPARE(spin->decimals(), 2);
        QCOMPARE(spin->singleStep(), 0.5);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), 20.0);
        d.setEditorData(spin, index);
        QCOMPARE(spin->value(), 1.25);
        // One step of 0.5 takes 1.25 to 1.75, which proves that the text written back comes from
        // the spin box and is not the old cell text.
        spin->stepUp();
        d.setModelData(spin, table.model(), index);
        QCOMPARE(table.item(0, column)->text(), QStringLiteral("1.75"));
        // The spin box pulls a value below its range up to the minimum: 0.01 for a duration, 0 for
        // a wait.
        spin->setValue(-5);
        QCOMPARE(spin->value(), minimum);

        // Column 0 holds no time and must not get a spin box.
        const QModelIndex first = table.model()->index(0, 0);
        std::unique_ptr<QWidget> plain(d.createEditor(table.viewport(), QStyleOptionViewItem(), first));
        QVERIFY(!qobject_cast<QDoubleSpinBox *>(plain.get()));
    }

    // A keystroke the rule refuses never reaches the cell: typing 151 commits 15.
    void typedAngleCell()
    {
        QTableWidget table(1, 4);
        // setItemDelegate does not take ownership, so the delegate gets the table as its parent
        // and is deleted with it.
        table.setItemDelegate(new delegate2(&table));
        table.setItem(0, 2, new QTableWidgetItem(QStringLiteral("0.00")));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setCurrentCell(0, 2);
        table.editItem(table.item(0, 2));
        auto *edit = table.findChild<QLineEdit *>();
        QVERIFY(edit);
        // With the old "0.00" selected, the first key replaces it. "1" and "15" pass, while the
        // last key would make 151, which is invalid at once, so the line edit drops it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("151"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The delegate commits on Return through a queued call, so the cell changes only after the
        // event loop has run; a plain QCOMPARE here would come too early.
        QTRY_COMPARE(table.item(0, 2)->text(), QStringLiteral("15"));
    }

    // The large dial: 0 points up, 9000 to the right; a press at 3 o'clock sets 9000; setting
    // the value it holds reports nothing.
    void largeDial()
    {
        TQDial dial;
        dial.resize(132, 132);
        QCOMPARE(dial.minimum(), -15000);
        QCOMPARE(dial.maximum(), 15000);
        dial.setValue(0);
        // The dial's centre is (66, 66). Both sample points lie 42 pixels from it, one straight up
        // and one straight to the right, so together they show where the pointer is and where it
        // is not.
        QVERIFY(isOrange(pixel(dial, 66, 24)));
        QVERIFY(!isOrange(pixel(dial, 108, 66)));
        // The dial counts in hundredths of a degree: 9000 is 90 degrees, and the range of 15000
        // either way is the 150 degrees of the angle rule.
        dial.setValue(9000);
        QVERIFY(isOrange(pixel(dial, 108, 66)));
        QVERIFY(!isOrange(pixel(dial, 66, 24)));

        QSignalSpy changed(&dial, &QDial::valueChanged);
        dial.setValue(9000);
        QCOMPARE(changed.count(), 0);
        dial.setValue(0);
        dial.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        // Going back to 0 was itself a change and has been recorded, so the spy is emptied before
        // the press.
        changed.clear();
        QTest::mousePress(&dial, Qt::LeftButton, Qt::NoModifier, QPoint(124, 66));
        QTest::mouseRelease(&dial, Qt::LeftButton, Qt::NoModifier, QPoint(124, 66));
        QVERIFY(!changed.isEmpty());
        // Pixel positions give only a rough angle, so one degree either way is allowed.
        QVERIFY2(qAbs(dial.value() - 9000) <= 100, qPrintable(QString::number(dial.value())));
    }

    // The small dial turns its pointer with the value; the plate is orange only while active.
    void smallDial()
    {
        duojiWidget w;
        w.resize(48, 96);
        w.setNumber(7);
        QSignalSpy changed(&w, &duojiWidget::duojiValueChanged);
        QCOMPARE(w.dial()->minimum(), -15000);
        QCOMPARE(w.dial()->singleStep(), 100);
        QVERIFY(!w.isActive());
        QVERIFY(!isOrange(pixel(w, 12, 80)));
        // Sets the value and makes the widget active in one call, and must report the value
        // exactly once.
        w.setValueActive(4500);
        QVERIFY(w.isActive());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 4500);
        QVERIFY(isOrange(pixel(w, 12, 80)));
        // 45 degrees clockwise: the pointer lies up and to the right of the hub.
        QVERIFY(isOrange(pixel(*w.dial(), 32, 16)));
        // Rules out a pointer that is still painted straight up, as for the value 0.
        QVERIFY(!isOrange(pixel(*w.dial(), 24, 10)));
        w.setActive(false);
        QVERIFY(!isOrange(pixel(w, 12, 80)));
    }

    // Typing 200 leaves 150.00 and reports 150; -7.5 reports one value per keystroke and
    // keeps the text as typed.
    void servoEditLimits()
    {
        ServeEdit edit;
        edit.setMotorId(5);
        edit.resize(160, 50);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // Cleared before the spy exists, so that a report caused by emptying the field is not
        // counted.
        edit.field()->clear();
        QSignalSpy reports(&edit, &ServeEdit::motorValueChange);
        QTest::keyClicks(edit.field(), QStringLiteral("200"));
        QCOMPARE(edit.field()->text(), QStringLiteral("150.00"));
        // Reports carry the servo's place in the list, which starts at 0, so servo 5 is reported
        // as 4.
        QCOMPARE(reports.last().at(0).toInt(), 4);
        QCOMPARE(reports.last().at(1).toDouble(), 150.0);
        // The limit is applied before the report. A 200 that went out first and was corrected
        // afterwards would have reached the listeners.
        QVERIFY(!reportedAngles(reports).contains(200.0));

        edit.field()->clear();
        reports.clear();
        QTest::keyClicks(edit.field(), QStringLiteral("-7.5"));
        // The keys leave "-", "-7", "-7." and "-7.5" in the field. A lone minus counts as 0, and
        // the point does not change the number but is still reported, hence -7 twice.
        QCOMPARE(reportedAngles(reports), (QList<double>{0.0, -7.0, -7.0, -7.5}));
        QCOMPARE(edit.field()->text(), QStringLiteral("-7.5"));

        reports.clear();
        // The field already stands at this angle, so nothing may be reported; otherwise showing a
        // value would look like an edit by the user.
        edit.setAngle(-7.5);
        QCOMPARE(reports.count(), 0);
        // Unlike typing, setAngle writes the text with two decimals.
        edit.setAngle(12);
        QCOMPARE(edit.field()->text(), QStringLiteral("12.00"));
        QCOMPARE(reportedAngles(reports), QList<double>{12.0});
    }

    // A held button steps at once, again no sooner than 200 ms later and then at 100 ms
    // intervals; with the cursor off the button the stepping stops.
    void heldButton()
    {
        ServeEdit edit;
        edit.setMotorId(3);
        edit.resize(160, 50);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setAngle(10);
        QPushButton *up = edit.upButton();
        // Stepping depends on where the cursor really is, and a simulated press does not move it,
        // so it is put on the button first.
        QCursor::setPos(up->mapToGlobal(up->rect().center()));
        QElapsedTimer clock;
        QList<qint64> times;
        connect(&edit, &ServeEdit::motorValueChange, this, [&] { times << clock.elapsed(); });
        clock.start();
        QTest::mousePress(up, Qt::LeftButton);
        // The first step comes with the press itself, before the event loop runs: 10 becomes 11.
        QCOMPARE(edit.value(), 11.0);
        // Reaching 14 from 10 takes four reports, so there is one long first gap and at least two
        // short ones to measure.
        QTRY_VERIFY_WITH_TIMEOUT(edit.value() >= 14.0, 5000);
        // Timers never fire early (coarse timers by at most 5 %).
        QVERIFY2(times.size() >= 4, qPrintable(QString::number(times.size())));
        // Checks 190 and 95 ms instead of 200 and 100 to leave room for the timers' tolerance.
        // There is no upper bound, since a busy machine may deliver ticks late.
        QVERIFY2(times.at(1) - times.at(0) >= 190, qPrintable(QString::number(times.at(1))));
        for (int i = 2; i < times.size(); ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= 95, qPrintable(QString::number(times.at(i) - times.at(i - 1))));

        QCursor::setPos(edit.mapToGlobal(QPoint(-200, -200)));
        // Gives a tick that is already due time to pass before the value is noted. The 350 ms that
        // follow would hold three more steps if the stepping went on with the button still down.
        QTest::qWait(150);
        const double stopped = edit.value();
        QTest::qWait(350);
        QCOMPARE(edit.value(), stopped);
        QTest::mouseRelease(up, Qt::LeftButton);

        // The down button counts the other way.
        QCursor::setPos(edit.downButton()->mapToGlobal(edit.downButton()->rect().center()));
        QTest::mousePress(edit.downButton(), Qt::LeftButton);
        QCOMPARE(edit.value(), stopped - 1);
        QTest::mouseRelease(edit.downButton(), Qt::LeftButton);
        // Longer than the 200 ms before the first repeat, so a timer that kept running after the
        // release would show as a second step.
        QTest::qWait(300);
        QCOMPARE(edit.value(), stopped - 1);
    }

    // The wheel steps by one either way and stays within the limits; Ctrl+Z and Ctrl+Y ask
    // the editor for undo and redo.
    void wheelAndKeys()
    {
        ServeEdit edit;
        edit.setMotorId(1);
        edit.resize(160, 50);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setAngle(20);
        wheel(edit.field(), 120);
        QCOMPARE(edit.value(), 21.0);
        wheel(edit.field(), -120);
        wheel(edit.field(), -120);
        QCOMPARE(edit.value(), 19.0);
        // A full step would give 150.5, so the result must be cut to 150.
        edit.setAngle(149.5);
        wheel(edit.field(), 120);
        QCOMPARE(edit.value(), 150.0);

        QSignalSpy undo(&edit, &ServeEdit::undo);
        QSignalSpy redo(&edit, &ServeEdit::redo);
        // The keys go to the inner field, where the focus is while typing, but the signals have to
        // come from the ServeEdit around it, once per key press.
        QTest::keyClick(edit.field(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(edit.field(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(undo.count(), 1);
        QCOMPARE(redo.count(), 1);

        edit.setEnabled(false);
        wheel(edit.field(), 120);
        QCOMPARE(edit.value(), 150.0);
    }

    // "zero" and "no reading" pass the same angle and differ only in the state, so the label has
    // to follow the state first. The trailing space is part of the text.
    void readBack_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<PositionError>("state");
        QTest::addColumn<QString>("label");
        QTest::newRow("valid") << 89.8649 << PositionError::None << "89.86 ";
        QTest::newRow("zero") << 0.0 << PositionError::None << "0.00 ";
        QTest::newRow("no reading") << 0.0 << PositionError::NoReading << "--- ";
        QTest::newRow("fault") << 0.0 << PositionError::OutOfRange << QString::fromUtf8("舵机故障 ");
    }
    void readBack()
    {
        QFETCH(double, angle);
        QFETCH(PositionError, state);
        QFETCH(QString, label);
        ServeEdit edit;
        edit.setRealValue(angle, state);
        QCOMPARE(edit.realValueLabel()->text(), label);
    }

    // The frame follows the group colour and turns grey while disabled; servo 17 turns left
    // and right, the others up and down.
    void framesAndButtons()
    {
        ServeEdit edit;
        // No frame is set at the start, and a colour that belongs to no group, such as (1, 2, 3),
        // leaves it that way.
        QCOMPARE(edit.frameImage(), QString());
        edit.setColor(QColor(1, 2, 3));
        QCOMPARE(edit.frameImage(), QString());
        edit.setColor(QColor(146, 213, 11));
        QCOMPARE(edit.shownFrame(), QStringLiteral(":/action/serve_edit_frame_green.svg"));
        QVERIFY(edit.field()->styleSheet().contains(QStringLiteral("rgb(146, 213, 11)")));
        // Disabling changes only the frame that is shown; the group colour is kept, so enabling
        // brings the green one back without another setColor.
        edit.setEnabled(false);
        QCOMPARE(edit.shownFrame(), QStringLiteral(":/action/serve_edit_frame_gray.svg"));
        edit.setEnabled(true);
        QCOMPARE(edit.shownFrame(), QStringLiteral(":/action/serve_edit_frame_green.svg"));

        edit.setMotorId(17);
        QCOMPARE(edit.idLabel()->text(), QStringLiteral("17"));
        auto *row = qobject_cast<QBoxLayout *>(edit.upButton()->parentWidget()->layout());
        QVERIFY(row);
        QCOMPARE(row->direction(), QBoxLayout::LeftToRight);
        // For servo 17 the down button stands first and so on the left, with the up button on the
        // right. For the others the up button comes first, on top.
        QCOMPARE(row->indexOf(edit.downButton()), 0);
        QVERIFY(edit.upButton()->styleSheet().contains(QStringLiteral("spin_right")));
        edit.setMotorId(4);
        QCOMPARE(edit.idLabel()->text(), QStringLiteral("04"));
        // The layout is asked for again, so the check does not lean on setMotorId having kept the
        // same layout object.
        row = qobject_cast<QBoxLayout *>(edit.upButton()->parentWidget()->layout());
        QCOMPARE(row->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(row->indexOf(edit.upButton()), 0);
        QVERIFY(edit.upButton()->styleSheet().contains(QStringLiteral("spin_up")));
    }

    // At a figure height of 420 the attachment points spread 54 px apart from line 3 outwards,
    // the right side mirrors the left, and each editor sits on its attachment point.
    void guideLines()
    {
        HumanServeGroup pane;
        // A new pane has no editors yet. Callers have to expect a null pointer until it has been
        // shown, and later too for ids the pane does not draw.
        QVERIFY(pane.editorOf(1) == nullptr);
        pane.resize(1000, 500);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const QRect fig = pane.figureRect();
        // Of the 500 pixels of height, 40 stay free above and 40 below the figure, which leaves
        // 420.
        QCOMPARE(fig.height(), 420);
        QCOMPARE(fig.left(), (1000 - fig.width()) / 2);
        QCOMPARE(fig.top(), 40);
        // Listed from top to bottom. The left side has the even ids, and the right side has the id
        // one lower at the same height.
        const QList<int> ids{18, 12, 14, 16, 10, 8, 6, 4, 2};
        // Heights relative to the figure's top. The first three lines and the last six are 54
        // apart, with a wider gap of 86 between 98 and 184. -10 lies above the figure.
        const QList<int> y{-10, 44, 98, 184, 238, 292, 346, 400, 454};
        QCOMPARE(pane.leftLines().size(), 9);
        QCOMPARE(pane.rightLines().size(), 9);
        for (int i = 0; i < 9; ++i) {
            const ServeLine_t &left = pane.leftLines().at(i);
            const ServeLine_t &right = pane.rightLines().at(i);
            QCOMPARE(left.serveId, ids.at(i));
            QCOMPARE(right.serveId, ids.at(i) - 1);
            QCOMPARE(left.lines.first().y1() - fig.top(), y.at(i));
            QCOMPARE(right.lines.first().y1(), left.lines.first().y1());
            QCOMPARE(left.color, right.color);
            ServeEdit *edit = pane.editorOf(left.serveId);
            QVERIFY(edit);
            // A left editor is 160 x 50 and ends at its attachment point, while a right one begins
            // there; both are centred on it in height, hence the 25.
            QCOMPARE(edit->geometry(), QRect(left.lines.first().x1() - 160, left.lines.first().y1() - 25, 160, 50));
            QCOMPARE(pane.editorOf(right.serveId)->geometry().topLeft(),
                     QPoint(right.lines.first().x1(), right.lines.first().y1() - 25));
        }
        // Servo 11 mirrors servo 12's line: (598, 74), (454, 74), (444, 84), (444, 170).
        const ServeLine_t &eleven = pane.rightLines().at(1);
        QCOMPARE(eleven.lines.size(), 3);
        // The points are given on an 800 x 500 drawing and scaled to the figure, with the fraction
        // cut off: y = 170 becomes 170 * 420 / 500 = 142.8, so 142, plus the top of 40 gives 182.
        QCOMPARE(eleven.lines.last().p2(),
                 QPoint(fig.left() + int(fig.width() * 444 / 800.0), fig.top() + int(fig.height() * 170 / 500.0)));
        QCOMPARE(pane.leftLines().at(0).color, QColor(252, 107, 18));
        QCOMPARE(pane.leftLines().at(1).color, QColor(146, 213, 11));
        QCOMPARE(pane.leftLines().at(4).color, QColor(1, 160, 226));
        QVERIFY(pane.editorOf(19) == nullptr);

        // A tall, narrow pane fits the figure to its width.
        pane.resize(500, 1000);
        // Now the width is the tighter side: 500 less 40 on either side gives 420, and the figure
        // is centred in height.
        QCOMPARE(pane.figureRect().width(), 420);
        QCOMPARE(pane.figureRect().top(), (1000 - pane.figureRect().height()) / 2);
    }

    // Showing a step greys out disabled servos and reports nothing; the user's edits reach
    // the pane's signal with the servo's list place; read-backs fill the labels.
    void humanoidPane()
    {
        HumanServeGroup pane;
        pane.resize(1000, 500);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(pane.editorOf(5));
        QSignalSpy values(&pane, &ServeGroupBase::motorValueChange);
        actions::ActionStep_t step;
        // Twenty servos as in a full step, though the pane has editors only for 1 to 18; the two
        // extra ones must do no harm.
        for (int id = 1; id <= 20; ++id)
            step.serves << actions::Serve_t{id, id * 1.5, id != 5};
        pane.showStep(step);
        QCOMPARE(values.count(), 0);
        QVERIFY(!pane.editorOf(5)->isEnabled());
        QCOMPARE(pane.editorOf(5)->field()->text(), QStringLiteral("7.50"));
        QVERIFY(pane.editorOf(6)->isEnabled());

        // The pane passes on the place in the list, so servo 6 arrives as 5.
        pane.editorOf(6)->setAngle(-30);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.at(0).at(0).toInt(), 5);
        QCOMPARE(values.at(0).at(1).toDouble(), -30.0);

        QSignalSpy undo(&pane, &ServeGroupBase::undo);
        QTest::keyClick(pane.editorOf(2)->field(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undo.count(), 1);

        values.clear();
        // Maps servo ids to raw positions, and the pane converts them: 0 is no reading, 5000 is
        // above 4096 and so a fault, 512 is 0 degrees. Servo 7 is not in the map, and its label
        // stays empty.
        pane.showRealValues({{3, 0}, {4, 5000}, {5, 512}, {6, 778}});
        QCOMPARE(values.count(), 0);
        QCOMPARE(pane.editorOf(3)->realValueLabel()->text(), QStringLiteral("--- "));
        QCOMPARE(pane.editorOf(4)->realValueLabel()->text(), QString::fromUtf8("舵机故障 "));
        QCOMPARE(pane.editorOf(5)->realValueLabel()->text(), QStringLiteral("0.00 "));
        // showStep had greyed this editor out; after the read-back it is expected to be enabled
        // again.
        QVERIFY(pane.editorOf(5)->isEnabled());
        QCOMPARE(pane.editorOf(6)->realValueLabel()->text(), QStringLiteral("89.86 "));
        QCOMPARE(pane.editorOf(7)->realValueLabel()->text(), QString());

        pane.clearServes();
        QCOMPARE(pane.editorOf(9)->field()->text(), QStringLiteral("0.00"));
        // Unlike showStep, clearing does report: all 18 editors stood at an angle other than 0, so
        // each gives one change.
        QCOMPARE(values.count(), 18);
    }

    // The head cannot be switched; a group box switches its group; a servo box sets its
    // group's box from its members; uncheckAll leaves the group boxes as they were.
    void enablePanel()
    {
        ServeEnableWidget panel;
        panel.resize(320, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QList<QCheckBox *> groups = panel.groupBoxes();
        QCOMPARE(groups.size(), 5);
        QCOMPARE(panel.servoBox(1)->text(), QStringLiteral("01"));
        QCOMPARE(panel.servoBox(1)->property("data").toInt(), 1);
        QSignalSpy changes(&panel, &ServeEnableWidget::motorEnableChange);

        QVERIFY(!groups.at(0)->isEnabled());
        QVERIFY(!panel.servoBox(17)->isEnabled());
        QVERIFY(!panel.servoBox(18)->isEnabled());
        // Mouse events do not act on a disabled box, so the click must leave the servos alone.
        QTest::mouseClick(groups.at(0), Qt::LeftButton);
        QCOMPARE(changes.count(), 0);

        QTest::mouseClick(groups.at(2), Qt::LeftButton);
        QCOMPARE(changes.count(), 3);
        QList<int> ids;
        for (const QList<QVariant> &c : changes) {
            ids << c.at(0).toInt();
            QCOMPARE(c.at(1).toBool(), true);
        }
        // One report per member, in the group's own order rather than by number.
        QCOMPARE(ids, (QList<int>{15, 13, 11}));
        QVERIFY(panel.servoBox(13)->isChecked());

        // Checking all five members also checks their group's box. 99 has no box and must be
        // passed over.
        panel.setChecks({{10, true}, {8, true}, {6, true}, {4, true}, {2, true}, {99, true}});
        QVERIFY(groups.at(3)->isChecked());
        changes.clear();
        QTest::mouseClick(panel.servoBox(4), Qt::LeftButton);
        QVERIFY(!groups.at(3)->isChecked());
        // Switching the group's box off in answer must not run back to its members: only servo 4
        // is reported, not the other four.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 4);
        QCOMPARE(changes.at(0).at(1).toBool(), false);

        changes.clear();
        panel.uncheckAll();
        QCOMPARE(changes.count(), 0);
        QVERIFY(!panel.servoBox(13)->isChecked());
        QVERIFY(groups.at(2)->isChecked());
        // Names no servo, but the group boxes are worked out from their members again, and
        // uncheckAll has cleared those.
        panel.setChecks({});
        QVERIFY(!groups.at(2)->isChecked());
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestTableWidgets)
#include "test_tablewidgets.moc"
