// The number fields of the step dialogs, each typed into as a pupil types, digit by digit,
// in the dialog its step opens: a number outside the field's range never appears in the
// field, so OK stores only a number in range. The first argument of a sub-program call takes
// at most 32,753 characters.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/superdialog.h"
#include "../window/ModalDriver.h"
#include "StepWithAttributes.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace flow;

namespace {

using Attributes = QList<QPair<QString, QString>>;

QString savedAttribute(supermodule *step, const QString &name)
{
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(parent);
    step->saveElement(parent, doc);
    return parent.firstChildElement(QStringLiteral("module")).attribute(name);
}

// Opens the step's dialog, lets the action type into it and presses OK.
bool editInDialog(supermodule *step, const std::function<void(superdialog *)> &action)
{
    // The handler has to be registered before openDialog(), because the dialog is served while
    // that call runs and the driver's result is read straight after it.
    ModalDriver driver;
    driver.add([action](QWidget *modal) {
        auto *dialog = qobject_cast<superdialog *>(modal);
        // A modal widget that is not a superdialog is turned down with false, before the action or
        // the click on OK can touch it.
        if (!dialog)
            return false;
        action(dialog);
        // The click is queued for the event loop, so OK is pressed after this handler has returned
        // and not from inside it. Passing the dialog as the timer's context cancels the click if
        // the dialog is destroyed first, which keeps the captured pointer from being used too
        // late.
        QTimer::singleShot(0, dialog, [dialog] { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); });
        return true;
    });
    step->openDialog();
    return driver.done() && driver.unexpected() == 0;
}

} // namespace

// Each data row names a step type, the attributes it is loaded with, a field, the keys to type,
// the text that must remain and the attribute value that must be saved. To cover another field,
// add a row; the test body is shared. The call argument has its own test because its limit is a
// length and not a range.
class TestFlowFieldRanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before all rows: the tables and the global program model are shared, while
        // each row builds a step of its own.
        buildModuleTypeTables();
        buildVariableTables();
        programModel() = ProgramModel();
    }

    void typedNumbersStayInRange_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<Attributes>("loaded");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("stored");
        // Line patrol: every speed is a motor speed of -100 to 100; the follow speed 0 to 100.
        QTest::newRow("patrol turn, left") << 704 << Attributes() << "lineEdit_lspeed" << "101" << "10" << "lspeed" << "10";
        // Traced: "-", "-1" and "-10" are accepted, the last "1" would make -101 and is refused,
        // so "-10" stays and is stored.
        QTest::newRow("patrol turn, right") << 704 << Attributes() << "lineEdit_rspeed" << "-101" << "-10" << "rspeed" << "-10";
        QTest::newRow("patrol to a crossing") << 702 << Attributes() << "lineEdit_speed" << "101" << "10" << "speed" << "10";
        QTest::newRow("patrol for a time") << 703 << Attributes() << "lineEdit_speed" << "-250" << "-25" << "speed" << "-25";
        QTest::newRow("patrol motors, left") << 705 << Attributes() << "lineEdit_left" << "101" << "10" << "lspeed" << "10";
        QTest::newRow("patrol motors, right") << 705 << Attributes() << "lineEdit_right" << "100" << "100" << "rspeed" << "100";
        QTest::newRow("follow the line") << 707 << Attributes() << "lineEdit" << "101" << "10" << "value" << "10";
        const Attributes setUp{{"ltongdao", "0"}, {"rtongdao", "1"}, {"tongdao1", "0"}, {"tongdao2", "1"},
                               {"tongdao3", "2"}, {"tongdao4", "3"}, {"tongdao5", "4"}};
        QTest::newRow("patrol set-up power") << 700 << setUp << "lineEdit_left" << "-101" << "-10" << "lpower" << "-10";
        QTest::newRow("patrol time, 2 places") << 702 << Attributes() << "lineEdit_time" << "99.95" << "99.9" << "time" << "99.9";
        // Shown and stored differ in form here: the field keeps "99.90" while the expected
        // attribute is "99.9". They match because the stored values are compared as numbers.
        QTest::newRow("patrol time, 3 places") << 703 << Attributes() << "lineEdit_time" << "99.905" << "99.90" << "time" << "99.9";
        // The other steps' ranges.
        QTest::newRow("motor power") << 100 << Attributes{{"bCheck_1", "1"}} << "lineEdit_1" << "101" << "10" << "value_1" << "10";
        // The bCheck attribute with the field's own number is loaded as well, since the test body
        // gives up on a field that is disabled.
        QTest::newRow("motor power, negative") << 100 << Attributes{{"bCheck_2", "1"}} << "lineEdit_2" << "-100" << "-100" << "value_2" << "-100";
        QTest::newRow("wait") << 305 << Attributes() << "lineEdit" << "9.995" << "9.99" << "value" << "9.99";
        QTest::newRow("servo id") << 107 << Attributes() << "lineEdit_id" << "31" << "3" << "motor_id" << "3";
        // The servo angle's end as the field shows it, three decimals, and a step past it.
        QTest::newRow("servo angle at its end") << 107 << Attributes() << "lineEdit_angel" << "-150.000" << "-150.000" << "angel" << "-150";
        // "150.00" still equals the end of the range and is accepted; only the final "1" would
        // pass it, so that key alone is dropped.
        QTest::newRow("servo angle past its end") << 107 << Attributes() << "lineEdit_angel" << "150.001" << "150.00" << "angel" << "150";
        QTest::newRow("action page") << 114 << Attributes() << "lineEdit" << "129" << "12" << "value" << "12";
        // "6553" is in range, and the fifth digit would make 65536, so it is refused.
        QTest::newRow("reading aloud") << 117 << Attributes() << "lineEdit" << "65536" << "6553" << "number" << "6553";
        // The field's object name and the saved attribute's name differ here, "angle" against
        // "angle.value", which is why a row gives both.
        QTest::newRow("mecanum angle") << 118 << Attributes() << "angle" << "361" << "36" << "angle.value" << "36";
        QTest::newRow("mecanum turn") << 119 << Attributes() << "power" << "101" << "10" << "power" << "10";
    }
    void typedNumbersStayInRange()
    {
        QFETCH(int, typeId);
        QFETCH(Attributes, loaded);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, attribute);
        QFETCH(QString, stored);
        std::unique_ptr<supermodule> step(stepWith(typeId, loaded));
        QVERIFY(step);
        // If the field is missing or disabled, the action returns early but OK is still pressed,
        // so editInDialog() can succeed. This text then fails the comparison below and shows the
        // reason.
        QString seen = QStringLiteral("no such field");
        QVERIFY(editInDialog(step.get(), [&](superdialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(field);
            if (!edit || !edit->isEnabled())
                return;
            QTest::mouseClick(edit, Qt::LeftButton);
            // Emptying the field first makes the typed keys the whole text. keyClicks() then sends
            // them one at a time, so every intermediate text, such as "1", "10" and "101", is
            // checked by the field.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, typed);
            // Read while the dialog is still open; the queued click on OK comes later.
            seen = edit->text();
        }));
        QCOMPARE(seen, shown);
        QCOMPARE(savedAttribute(step.get(), attribute).toDouble(), stored.toDouble());
    }

    // A pasted text longer than the first argument's limit is cut to 32,753 characters.
    void callArgumentTakesAtMost32753Characters()
    {
        std::unique_ptr<supermodule> step(stepWith(404, {}));
        QVERIFY(step);
        // Stays -1 if the field isn't found, so the length check fails.
        int length = -1;
        QVERIFY(editInDialog(step.get(), [&](superdialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_1"));
            if (!edit)
                return;
            // 40,000 characters also exceed QLineEdit's own default limit of 32,767, so a field
            // left at that default would give 32,767 and fail.
            QApplication::clipboard()->setText(QString(40000, QLatin1Char('1')));
            QTest::mouseClick(edit, Qt::LeftButton);
            // The paste replaces the selection, so text already in the field takes up none of the
            // limit.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            length = edit->text().size();
        }));
        QCOMPARE(length, 32753);
    }
};

QObject *makeFlowFieldRangesTest()
{
    return new TestFlowFieldRanges;
}

#include "test_flowfieldranges.moc"
