// Conditions, loops and the control steps with their real dialogs: the clause sheet's port
// lists and operands, the condition dialogs' two clauses, the counted-loop, wait and timer
// dialogs, the texts of the control and task steps, the endless loop's element read by
// Python's own XML reader, a chart built by the SDK's make, and a condition set with the mouse
// in the main window, saved and opened again.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/RecognitionLabels.h"
#include "flow/core/StaticTables.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/conditionSheet.h"
#include "flow/dialogs/fordialog.h"
#include "flow/dialogs/ifdialog.h"
#include "flow/dialogs/timerdialog.h"
#include "flow/dialogs/waitdialog.h"
#include "flow/dialogs/whiledialog.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/ConditionText.h"
#include "flow/steps/forevermodule.h"
#include "flow/steps/formodule.h"
#include "flow/steps/ifmodule.h"
#include "flow/steps/timermodule.h"
#include "flow/steps/waitmodule.h"
#include "flow/steps/whilemodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"

#include "SdkBuild.h"
#include "StepDialogDriving.h"
#include "TranslationScope.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace flow;

namespace {

// Variable type codes, as passed to chooseVariable and stored in conditionData::type1. The texts
// the tests expect show what each one writes: 0x2 gives gf_ names, 0x4000 logic_, 0x20000 image_
// and 0x40000 voice_. The integer type is written below as a plain 1 and gives gi_ names.
constexpr int kLogic = 0x4000;
constexpr int kFloat = 0x2;
constexpr int kImage = 0x20000;
constexpr int kVoice = 0x40000;

// Looks a widget up by its object name anywhere below parent, so a rename in a dialog breaks the
// tests here and not at compile time. A name that is not found gives null, and the warning tells
// which one it was.
template <class W>
W *part(QWidget *parent, const char *name)
{
    W *w = parent->findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

QComboBox *combo(QWidget *sheet, const char *name) { return part<QComboBox>(sheet, name); }
// Each clause sheet names its number field "lineEdit", and a two-clause dialog holds two such
// sheets. For those dialogs the sheet is passed here, not the dialog, or the search could end on
// the other clause's field.
QLineEdit *edit(QWidget *sheet) { return part<QLineEdit>(sheet, "lineEdit"); }
QCheckBox *box(QWidget *sheet, const char *name) { return part<QCheckBox>(sheet, name); }
QPushButton *button(QWidget *parent, const char *name) { return part<QPushButton>(parent, name); }

// The texts in row order, so that a comparison checks the order of the list as well as what it
// holds.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Both ends belong to the list: numbers(2, 11) gives ten texts, with "2" in row 0 and "11" in row
// 9. The port rows in the tests count on this, as port 5 of that list is row 3.
QStringList numbers(int from, int to)
{
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts << QString::number(n);
    return texts;
}

// The clause the sheet holds, as the steps write it in C.
QString written(conditionSheet &sheet)
{
    // Goes through getConditionData and not through the widgets, so a comparison with this text
    // covers what the sheet stores and how the step writer puts it.
    return clauseText(sheet.getConditionData());
}

// A variable chosen on the sheet: the chooser is run by the click, driven to (type, index).
void chooseOn(QAbstractButton *opener, int type, int index, bool *parametersOffered = nullptr)
{
    // The driver gets its step before the click, because the chooser runs its own modal loop
    // inside mouseClick and the click returns only when the chooser has closed. That is also why
    // done() can be checked at once, with no waiting. Type 0 with index 0 is how the tests cancel
    // the chooser.
    ModalDriver driver;
    driver.add(drive::chooseVariable(type, index, parametersOffered));
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected(), 0);
}

// Compares the clauses field by field, with value2 compared exactly as a float. A field that is
// not named here goes unnoticed by the tests that use this, so a new field of conditionData
// belongs in the list.
bool same(const conditionData &a, const conditionData &b)
{
    return a.type1 == b.type1 && a.index1 == b.index1 && a.type2 == b.type2 && a.index2 == b.index2
           && a.value2 == b.value2 && a.bvar2 == b.bvar2 && a.operate == b.operate
           && a.sensor1 == b.sensor1 && a.sensor2 == b.sensor2 && a.sensor1type == b.sensor1type
           && a.sensor1index == b.sensor1index && a.sensor2type == b.sensor2type
           && a.sensor2index == b.sensor2index && a.logicType == b.logicType;
}

// Picks a row of a drop-down with the mouse: opens its list and clicks the row.
void pickWithMouse(QComboBox *box, int row)
{
    // Opens the list as a user does, so the combo box's own popup handling and signals take part,
    // which setCurrentIndex would pass by. The test goes on only when the list has closed and the
    // row is the current one.
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // The list takes no release that comes as quickly as a double click after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex index = list->model()->index(row, 0);
    // visualRect answers in viewport coordinates for the present scroll position. Without the
    // scroll, a row further down a long list would give a point outside the viewport and the click
    // would miss it.
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), row);
}

// The factory hands out a supermodule pointer, and this narrows it to the class the test needs. If
// the id makes some other class, the step is deleted here and the result is null, so callers
// verify it before use.
template <class Step>
std::unique_ptr<Step> make(int typeId)
{
    supermodule *step = createModuleById(typeId);
    Step *typed = dynamic_cast<Step *>(step);
    if (!typed)
        delete step;
    return std::unique_ptr<Step>(typed);
}

// The bytes a palette entry carries when dragged: two picture paths, the name, then the id as a
// fixed 32-bit number. The order and the widths are a contract with the scene that reads them on a
// drop. The id must be one that findModuleType knows, as its entry is read straight away.
QByteArray payload(int typeId)
{
    const ModuleTypeEntry *entry = findModuleType(typeId);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << entry->iconPath << entry->picturePath << entry->name << qint32(entry->typeId);
    return bytes;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so it is the later
// search in the content that fails.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The XML part of a project with its check value made right for the text.
QByteArray withChecksum(QByteArray xml)
{
    // The pattern takes any hex digits and also a minus sign, so whatever check value stands in
    // the text is replaced.
    const QRegularExpression check(QStringLiteral("<tagCheck value=\"[0-9a-fA-F-]*\"/>"));
    QString text = QString::fromUtf8(xml);
    text.replace(check, QStringLiteral("<tagCheck value=\"0\"/>"));
    // The sum is taken while the check value reads "0", since the value cannot be part of its own
    // sum. Hence the order: put in zero, add up, then write the result in its place.
    const int sum = ProjectFile::projectChecksum(text.toUtf8());
    text.replace(QStringLiteral("<tagCheck value=\"0\"/>"),
                 QStringLiteral("<tagCheck value=\"%1\"/>").arg(QString::number(uint(sum), 16)));
    // The sum was written as unsigned hex, so a negative one comes out in two's complement: -1
    // becomes ffffffff and not -1.
    return text.toUtf8();
}

// A driver step that answers a file dialog with the given path. It returns false for a modal that
// is no QFileDialog, for one without the name field, and when the dialog is still open after
// accept; true means that the dialog took the path and closed.
ModalDriver::Step chooseFile(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        // "fileNameEdit" is the object name inside Qt's own widget dialog. A native dialog of the
        // platform has no such child, so this step works only where Qt draws the dialog itself.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(path);
        // QFileDialog::accept is protected, while QDialog::accept is public and virtual. Calling
        // through the base class compiles and still runs the file dialog's own version, with its
        // checks of the path.
        static_cast<QDialog *>(dialog)->accept();
        // Those checks can keep the dialog open, for instance on a path it does not accept, so the
        // visibility decides the answer.
        return !dialog->isVisible();
    };
}

// The main window as start-up builds it.
struct Window
{
    // Owns the main window for one test or one block of a test. The program model is global and is
    // replaced when a Window is built, so two of these must not be alive together, and a test that
    // opens a file again puts the first one in its own block.
    std::unique_ptr<MainWindow> window;

    Window()
    {
        // The model is emptied before the window is made, so that what the window's construction
        // enters in it stays there. The other way round, the reset would throw away the entries of
        // the new main step.
        programModel() = ProgramModel();
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        // On failure QVERIFY leaves only this constructor. The failure is recorded, but the
        // calling test carries on with the window as it is.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    TQProgramView *view() { return window->programView(); }
    // A palette entry dropped on the canvas; the step made.
    supermodule *drop(int typeId, const QPointF &at)
    {
        // Both the mime data and the event live on the stack, which is enough because sendEvent
        // returns only after the scene has handled the drop. The event holds no more than a
        // pointer to the data.
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(typeId));
        // A new step takes its key from this counter, so the value read before the drop is the key
        // of the first step the drop makes. If the counter stands at 5, that step is found
        // afterwards with stepForKey(5). A drop that enters no step under that key gives no step
        // back.
        const int before = programModel().moduleKeyCounter;
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setScenePos(at);
        event.setMimeData(&data);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(view()->programScene(), &event);
        return programModel().stepForKey(before);
    }
    // Two presses and releases at one place, as a user opens a step.
    void doubleRelease(supermodule *step)
    {
        // Scrolled first and mapped afterwards: the view point is only right for the scroll
        // position in which it was computed, and the step has to lie inside the viewport to get
        // the events.
        view()->centerOn(step);
        const QPoint at = view()->mapFromScene(step->scenePos() + QPointF(70, 10));
        // The point is computed once, outside the loop, so both releases fall on exactly the same
        // place, which is what opens a step's dialog.
        for (int i = 0; i < 2; ++i) {
            QMouseEvent press(QEvent::MouseButtonPress, at, view()->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view()->viewport(), &press);
            // A release event reports the buttons still held after it, hence NoButton here, where
            // the press above says LeftButton for both arguments.
            QMouseEvent release(QEvent::MouseButtonRelease, at, view()->viewport()->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view()->viewport(), &release);
        }
    }
    // Links the step under the one before it (into its body or branch when link says so).
    supermodule *add(supermodule *after, supermodule *step, supermodule **link = nullptr)
    {
        // addItem gives the step to the scene, which then deletes it, so tests that build chains
        // with add do not free them.
        view()->programScene()->addItem(step);
        (link ? *link : after->m_pNext) = step;
        // Both directions have to be set, the link down from after and the parent up from the
        // step, as code walks the chain both ways. The slot written is expected to be empty: a
        // step already standing there is not linked on behind the new one.
        step->m_pParent = after;
        // ownid tells which program a step belongs to and is taken from the head of the chain.
        // Steps are therefore added from the top down, since after must already be joined to its
        // head.
        step->ownid = after->chainHead()->ownid;
        return step;
    }
};

// Makes a step from one element as a project file holds it, in two stages: the id attribute picks
// the class, then the step reads the rest of the element itself. The step belongs to the caller,
// who puts it in a unique_ptr or gives it to a scene through Window::add.
supermodule *stepFrom(const QString &xml)
{
    QDomDocument doc;
    doc.setContent(xml);
    const QDomElement element = doc.documentElement();
    supermodule *step = createModuleById(element.attribute(QStringLiteral("id")).toInt());
    step->loadElement(element);
    return step;
}

} // namespace

// Qt Test runs each private slot as a test, and where a slot with the same name and the ending
// _data exists, that one runs first to fill the table whose rows QFETCH reads by column name. The
// tests go from the bare clause sheet to the dialogs, then to the steps and their texts, and end
// with whole projects in the main window. They share the global program model and the loop
// counter, so a test that depends on either sets it first.
class FlowConditionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase once before the first test, so the module types, the variable
        // names and the recognition labels are there for all rows and tests that follow.
        buildModuleTypeTables();
        buildVariableTables();
        fillRecognitionLabels();
        programModel() = ProgramModel();
    }

    // Each kind on each side: the port list it offers and the reading the operand shows.
    void sheetPortListsAndReadings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("reading");
        // kind is a row of the sensor list and row is a row of the port list that the kind brings
        // up, so the port is the first entry plus row: here 1 + 11 = 12. In the next line the list
        // starts at 2, so row 3 is port 5.
        QTest::newRow("brightness, port 12") << 0 << 11 << numbers(1, 12) << "TQ_AI(12)";
        QTest::newRow("temperature, port 5") << 8 << 3 << numbers(2, 11) << "get_temperature(5)";
        // The buttons are offered by name and not by number, and the number written is the row
        // plus one: row 1, the left button, gives button_state(2).
        QTest::newRow("left button") << 11 << 1 << QStringList{"Enter键", "左键", "右键"} << "button_state(2)";
        QTest::newRow("humidity, port 2") << 9 << 0 << numbers(2, 11) << "get_humidity(2)";
        QTest::newRow("ultrasonic, port 11") << 10 << 9 << numbers(2, 11) << "get_ultra_distance(11)";
        // The timer has no ports. The empty list tells the test to expect a hidden port box and to
        // pick no row, and the reading has no argument.
        QTest::newRow("timer: no list") << 14 << 0 << QStringList{} << "seconds()";
        QTest::newRow("colour, port 11") << 15 << 9 << numbers(2, 11) << "color_value(11)";
        QTest::newRow("tact switch, port 1") << 6 << 0 << numbers(1, 12) << "switch_state(1)";
    }
    void sheetPortListsAndReadings()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(QStringList, ports);
        QFETCH(QString, reading);
        conditionSheet sheet(nullptr, false);
        // isVisible is true only for widgets whose parents are shown too, so without this call the
        // visibility comparisons below would see false for every widget.
        sheet.show();
        // The left side as the user sets it, then the right side.
        QTest::mouseClick(box(&sheet, "checkBox1"), Qt::LeftButton);
        // The sensor kind is chosen before the port, because the kind decides which entries the
        // port list gets; a row chosen earlier would belong to the old list.
        combo(&sheet, "sensor_1")->setCurrentIndex(kind);
        QCOMPARE(combo(&sheet, "index_1")->isVisible(), !ports.isEmpty());
        if (!ports.isEmpty()) {
            QCOMPARE(items(combo(&sheet, "index_1")), ports);
            combo(&sheet, "index_1")->setCurrentIndex(row);
        }
        QCOMPARE(button(&sheet, "param1")->text(), reading);
        // Only the left side has been set, so the right side is still the number 0 and the clause
        // reads, for example, TQ_AI(12)==0.
        QCOMPARE(written(sheet), reading + "==0");

        QTest::mouseClick(box(&sheet, "checkBox2"), Qt::LeftButton);
        // With the right side read from a sensor, the number field only displays the reading and
        // must not take typing.
        QVERIFY(!edit(&sheet)->isEnabled());
        combo(&sheet, "sensor_2")->setCurrentIndex(kind);
        QCOMPARE(combo(&sheet, "index_2")->isVisible(), !ports.isEmpty());
        if (!ports.isEmpty()) {
            QCOMPARE(items(combo(&sheet, "index_2")), ports);
            combo(&sheet, "index_2")->setCurrentIndex(row);
        }
        QCOMPARE(edit(&sheet)->text(), reading);
        // With the same kind and port on both sides the clause is the reading compared with
        // itself, such as get_temperature(5)==get_temperature(5). A mix-up of the two sides' lists
        // or rows would show here.
        QCOMPARE(written(sheet), reading + "==" + reading);

        // A fresh sheet shown the clause comes back to the same lists and rows.
        conditionSheet again(nullptr, false);
        again.show();
        // The clause keeps the kind and the row, not the text, so the second sheet has to fill its
        // port lists anew from the kind before it can stand on the stored row.
        again.setConditionData(sheet.getConditionData());
        QCOMPARE(button(&again, "param1")->text(), reading);
        QCOMPARE(edit(&again)->text(), reading);
        QCOMPARE(combo(&again, "index_1")->isVisible(), !ports.isEmpty());
        if (!ports.isEmpty())
            QCOMPARE(items(combo(&again, "index_2")), ports);
        QCOMPARE(written(again), reading + "==" + reading);
    }

    // A sheet nobody touched has to hold the same clause as a default conditionData. The dialogs
    // rely on this, since a second clause that is added starts from such a sheet.
    void theDefaultClause()
    {
        conditionSheet sheet(nullptr, false);
        sheet.show();
        QCOMPARE(button(&sheet, "param1")->text(), variableDisplayName(1, 0));
        QCOMPARE(combo(&sheet, "operate")->currentText(), QStringLiteral("=="));
        QCOMPARE(edit(&sheet)->text(), QStringLiteral("0"));
        QVERIFY(!combo(&sheet, "condition")->isVisible());
        QVERIFY(!part<QLabel>(&sheet, "label_4")->isVisible());
        QCOMPARE(written(sheet), QStringLiteral("gi_1==0"));
        QVERIFY(same(sheet.getConditionData(), conditionData()));
        // The second constructor argument says whether the sheet offers the drop-down that joins
        // it to the clause before it. The first clause has nothing to be joined to, which is why
        // it is false for the sheets above.
        conditionSheet joined(nullptr, true);
        joined.show();
        QVERIFY(combo(&joined, "condition")->isVisible());
        QCOMPARE(items(combo(&joined, "condition")), (QStringList{"&&", "||"}));
    }

    // A logic variable is a condition in itself, so the operator and the right side are taken away
    // and the clause is written as the bare name, with no comparison.
    void aLogicVariableStandsAlone()
    {
        conditionSheet sheet(nullptr, false);
        sheet.show();
        chooseOn(button(&sheet, "param1"), kLogic, 0);
        QCOMPARE(button(&sheet, "param1")->text(), variableDisplayName(kLogic, 0));
        // The casts give both widgets one common type, which a braced list in a range loop needs.
        // Each must be hidden and disabled as well, so that neither the mouse nor the keyboard
        // reaches it.
        for (QWidget *right : {static_cast<QWidget *>(combo(&sheet, "operate")), static_cast<QWidget *>(edit(&sheet))}) {
            QVERIFY(!right->isVisible());
            QVERIFY(!right->isEnabled());
        }
        QVERIFY(!box(&sheet, "checkBox2")->isEnabled());
        QVERIFY(!box(&sheet, "checkBox_var")->isEnabled());
        QCOMPARE(written(sheet), QStringLiteral("logic_1"));
        // Back to a number variable: the right side returns.
        chooseOn(button(&sheet, "param1"), kFloat, 2);
        QVERIFY(edit(&sheet)->isVisible() && edit(&sheet)->isEnabled());
        // Indexes count from 0 and the names written count from 1, so index 2 of the float
        // variables is gf_3. The right side is back at the number 0.
        QCOMPARE(written(sheet), QStringLiteral("gf_3==0"));
    }

    void aNamedResultOnTheRight_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The user picks a result by its name but the clause stores its number: banana is written
        // as 1, and the voice entry in the next row as 2.
        QTest::newRow("image banana") << kImage << "comboBox_image" << "banana" << "image_1==1";
        QTest::newRow("voice back") << kVoice << "comboBox_voice" << "后退" << "voice_1==2";
    }
    void aNamedResultOnTheRight()
    {
        QFETCH(int, type);
        QFETCH(QString, selector);
        QFETCH(QString, name);
        QFETCH(QString, text);
        conditionSheet sheet(nullptr, false);
        sheet.show();
        chooseOn(button(&sheet, "param1"), type, 0);
        // For an image or voice variable a list of names stands in place of the number field.
        // Which of the two lists it is depends on the variable's type, so the row names it.
        QComboBox *names = combo(&sheet, qPrintable(selector));
        QVERIFY(names->isVisible());
        QVERIFY(!edit(&sheet)->isVisible());
        names->setCurrentText(name);
        QCOMPARE(written(sheet), text);
        // Shown again, the selector stands on the stored result.
        conditionSheet again(nullptr, false);
        again.show();
        again.setConditionData(sheet.getConditionData());
        // What travels to the second sheet is the number, so this shows that the way back from
        // number to name lands on the same entry.
        QCOMPARE(combo(&again, qPrintable(selector))->currentText(), name);
        QCOMPARE(written(again), text);
    }

    // What the number field shows for a stored number, and what it reads back.
    void numbersShownAndRead_data()
    {
        QTest::addColumn<int>("type1");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.5 on a float variable") << kFloat << 0.5f << QString() << "0.5" << "gf_1==0.5";
        // Six significant digits, the usual default when a float is turned into text, would make
        // this 1.23457e+06. The field and the C text have to show all seven digits.
        QTest::newRow("1234567 kept whole") << 1 << 1234567.0f << QString() << "1234567" << "gi_1==1234567";
        // 0.1f is not exactly 0.1 and would show extra digits if it were widened to a double and
        // printed in full. The field must show the short form that a user would type.
        QTest::newRow("0.1 as typed") << kFloat << 0.1f << QString() << "0.1" << "gf_1==0.1";
        QTest::newRow("typed 30") << 1 << 0.0f << "30" << "30" << "gi_1==30";
        // The point key is refused while the left side is an integer variable, but the digits
        // around it are taken, so 2.5 typed leaves 25. The next row types the same keys with a
        // float variable on the left and keeps the point.
        QTest::newRow("no point for an integer") << 1 << 0.0f << "2.5" << "25" << "gi_1==25";
        QTest::newRow("a point for a float") << kFloat << 0.0f << "2.5" << "2.5" << "gf_1==2.5";
    }
    void numbersShownAndRead()
    {
        QFETCH(int, type1);
        QFETCH(float, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        conditionSheet sheet(nullptr, false);
        sheet.show();
        // The left variable's type belongs to the clause because it decides how the field treats
        // the number, so it is set together with the value before the sheet gets either.
        conditionData clause;
        clause.type1 = type1;
        clause.value2 = stored;
        sheet.setConditionData(clause);
        // A null text, not merely an empty one, means that nothing is typed, and the row then
        // checks how the stored number is shown.
        if (!typed.isNull()) {
            edit(&sheet)->clear();
            // Real key events go through the field's input checks. setText would put the text in
            // unchecked, and the refused point could not be seen.
            QTest::keyClicks(edit(&sheet), typed);
        }
        QCOMPARE(edit(&sheet)->text(), shown);
        QCOMPARE(written(sheet), text);
    }

    void theRightVariableBox()
    {
        conditionSheet sheet(nullptr, false);
        sheet.show();
        conditionData clause;
        // A number other than the default 0, so that a number restored after the cancelled chooser
        // can be told from a field that was merely reset.
        clause.value2 = 7;
        sheet.setConditionData(clause);
        QCheckBox *variable = box(&sheet, "checkBox_var");
        // The chooser cancelled: the number comes back.
        chooseOn(variable, 0, 0);
        QVERIFY(!variable->isChecked());
        QVERIFY(edit(&sheet)->isEnabled());
        QCOMPARE(edit(&sheet)->text(), QStringLiteral("7"));
        chooseOn(variable, 1, 3);
        QVERIFY(variable->isChecked());
        QVERIFY(!edit(&sheet)->isEnabled());
        QCOMPARE(edit(&sheet)->text(), variableDisplayName(1, 3));
        // The left side is still the default gi_1, and index 3 on the right is written as gi_4.
        QCOMPARE(written(sheet), QStringLiteral("gi_1==gi_4"));
        // Unchecked: an empty field that reads 0.
        QTest::mouseClick(variable, Qt::LeftButton);
        // The 7 from the start is not brought back here: cancelling the chooser keeps the old
        // number, while unticking a chosen variable clears the field.
        QCOMPARE(edit(&sheet)->text(), QString());
        QVERIFY(edit(&sheet)->isEnabled());
        QCOMPARE(written(sheet), QStringLiteral("gi_1==0"));
    }

    // Ticking and unticking the sensor box does not bring back the variable that stood there. The
    // type falls back to integer and only the index is kept, so gf_4, which is index 3 of the
    // floats, comes back as gi_4.
    void theLeftSensorBoxLeavesAnIntegerVariable()
    {
        conditionSheet sheet(nullptr, false);
        sheet.show();
        chooseOn(button(&sheet, "param1"), kFloat, 3);
        QTest::mouseClick(box(&sheet, "checkBox1"), Qt::LeftButton);
        QVERIFY(!button(&sheet, "param1")->isEnabled());
        QTest::mouseClick(box(&sheet, "checkBox1"), Qt::LeftButton);
        QVERIFY(button(&sheet, "param1")->isEnabled());
        QCOMPARE(button(&sheet, "param1")->text(), variableDisplayName(1, 3));
        QCOMPARE(written(sheet), QStringLiteral("gi_4==0"));
    }

    // Temperature on port 5 above 30 and the second integer variable not 0, set on the sheets
    // of each condition dialog and written by its step.
    void twoClausesSetOnTheSheets_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("condition") << 300 << "if";
        QTest::newRow("conditional loop") << 302 << "while";
    }
    void twoClausesSetOnTheSheets()
    {
        QFETCH(int, typeId);
        QFETCH(QString, keyword);
        // The two dialogs share the base class for their sheets and tabs, but their calls for
        // reading the clauses have different names, so the test casts back by typeId when it needs
        // them.
        std::unique_ptr<TwoClauseDialog> dialog;
        if (typeId == 300)
            dialog.reset(new ifdialog(typeId));
        else
            dialog.reset(new whiledialog(typeId));
        QCOMPARE(dialog->size(), QSize(540, 534));
        dialog->show();
        conditionSheet *first = dialog->firstSheet();
        QCOMPARE(first->geometry(), QRect(61, 145, 418, 306));
        QTest::mouseClick(box(first, "checkBox1"), Qt::LeftButton);
        // Kind 8 is temperature, and its port list starts at 2, so row 3 below means port 5.
        combo(first, "sensor_1")->setCurrentIndex(8);
        combo(first, "index_1")->setCurrentIndex(3);
        combo(first, "operate")->setCurrentText(">");
        edit(first)->clear();
        QTest::keyClicks(edit(first), "30");
        // One button both adds and deletes the second clause. The first sheet is filled in before
        // this click because adding shows the new sheet and hides the first.
        QTest::mouseClick(button(dialog.get(), "addCondition"), Qt::LeftButton);
        conditionSheet *second = dialog->secondSheet();
        QVERIFY(second && second->isVisible() && !first->isVisible());
        chooseOn(button(second, "param1"), 1, 1);
        combo(second, "operate")->setCurrentText("!=");

        // One ifParam serves both dialogs and both steps: two clauses, and b2, which says whether
        // the second one counts.
        ifParam param;
        if (typeId == 300)
            static_cast<ifdialog *>(dialog.get())->getConditions(&param.first, &param.second, &param.b2);
        else
            static_cast<whiledialog *>(dialog.get())->getParam(&param.first, &param.second, &param.b2);
        QVERIFY(param.b2);
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        if (typeId == 300)
            static_cast<ifmodule *>(step.get())->setParam(param);
        else
            static_cast<whilemodule *>(step.get())->setParam(param);
        // The step's own C text is not indented yet. Each clause stands in its own brackets inside
        // the outer pair, and the operator joining them is the default && of a fresh second sheet.
        QVERIFY(step->getCCode().startsWith(keyword + "((get_temperature(5)>30)&&(gi_2!=0))\n{\n"));
        // At this stage the Python text still has the brace lines of the C form; pythonFromBraces
        // turns them into indentation later. The joining && has already become the word and.
        QVERIFY(step->getPythonCode().startsWith(keyword + " Volturn.get_temperature(5)>30 and gi_2!=0:\n{\n"));
    }

    void removingTheSecondClauseStartsItAfresh()
    {
        ifdialog dialog(300);
        dialog.show();
        conditionData second;
        // All three values are picked to differ from a default clause, so that a second sheet
        // which kept any of them would be caught further down.
        second.operate = QStringLiteral("<");
        second.value2 = 9;
        second.logicType = QStringLiteral("||");
        dialog.setConditions(conditionData(), second, true, false);
        QCOMPARE(edit(dialog.secondSheet())->text(), QStringLiteral("9"));
        QPushButton *add = button(&dialog, "addCondition");
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(!dialog.secondSheet());
        QVERIFY(!button(&dialog, "conditionTab2")->isVisible());
        QCOMPARE(add->text(), QStringLiteral("增加条件"));
        conditionData kept = second;
        // read.second is filled with the old clause beforehand, so the comparison below can show
        // that getConditions leaves this argument untouched when there is only one clause. Callers
        // have to look at b2 before they use the second clause.
        ifParam read;
        read.second = kept;
        dialog.getConditions(&read.first, &read.second, &read.b2);
        QVERIFY(!read.b2);
        QVERIFY(same(read.second, kept));

        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(dialog.secondSheet()->isVisible());
        QVERIFY(!dialog.firstSheet()->isVisible());
        QCOMPARE(add->text(), QStringLiteral("删除条件"));
        // The tab in front is told by its picture, so the test looks for the picture's name in the
        // style sheet.
        QVERIFY(button(&dialog, "conditionTab2")->styleSheet().contains("tiaojianxuanzexuanzhong"));
        dialog.getConditions(&read.first, &read.second, &read.b2);
        QVERIFY(read.b2);
        // The clause with <, 9 and || is gone for good: adding again starts from a default clause
        // and does not bring the deleted one back.
        QVERIFY(same(read.second, conditionData()));
        // The tabs switch the sheets.
        QTest::mouseClick(button(&dialog, "conditionTab1"), Qt::LeftButton);
        QVERIFY(dialog.firstSheet()->isVisible() && !dialog.secondSheet()->isVisible());
        QTest::mouseClick(button(&dialog, "conditionTab2"), Qt::LeftButton);
        QVERIFY(!dialog.firstSheet()->isVisible() && dialog.secondSheet()->isVisible());
    }

    // A two-clause step opens on its first clause; in a sub-program the choosers of both
    // sheets offer the parameters, also of a second sheet added while the dialog is open.
    void theStepOpensItsDialog_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<bool>("inSubProgram");
        QTest::newRow("condition in the main program") << 300 << false;
        QTest::newRow("condition in a sub-program") << 300 << true;
        QTest::newRow("conditional loop in a sub-program") << 302 << true;
        QTest::newRow("conditional loop in the main program") << 302 << false;
    }
    void theStepOpensItsDialog()
    {
        QFETCH(int, typeId);
        QFETCH(bool, inSubProgram);
        programModel() = ProgramModel();
        // Two roots, one for the main program and one for a sub-program with id 404, both on the
        // stack. The model gets only their addresses, so it must let go of them before this
        // function ends.
        mainModule mainRoot;
        plainmodule subRoot(404, QString(), QStringLiteral(":/if140x40.png"), QStringLiteral("sub"));
        programModel().programRoots = {&mainRoot, &subRoot};
        // The two roots are of different classes, and the conditional operator needs one common
        // type, so one side is cast to the base.
        supermodule *root = inSubProgram ? static_cast<supermodule *>(&subRoot) : &mainRoot;
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        // Linked both ways, so that going up from the step leads to the root, which is the only
        // thing that differs between the main program rows and the sub-program rows.
        root->m_pNext = step.get();
        step->m_pParent = root;
        ifParam param;
        param.b2 = true;
        // The 4 marks the second clause: the step that runs in the dialog looks for it in the
        // second sheet's field to know that the clauses were not swapped.
        param.second.value2 = 4;
        if (typeId == 300)
            static_cast<ifmodule *>(step.get())->setParam(param);
        else
            static_cast<whilemodule *>(step.get())->setParam(param);

        // Opened twice, since Cancel must leave the step as it was: the second round expects the
        // same texts, the same two clauses and the same 4 as the first.
        for (int opening = 0; opening < 2; ++opening) {
            // Each flag starts as the opposite of what is expected, so a chooser that never ran,
            // and therefore never set its flag, fails the comparison instead of passing by luck.
            bool firstOffers = !inSubProgram, secondOffers = !inSubProgram, addedOffers = !inSubProgram;
            ModalDriver driver;
            // The steps run in the order added, turning between the condition dialog and the
            // chooser it opens. Each step for the dialog ends with clickLater, because the click
            // opens another modal window and the step has to return before the driver can serve
            // that one.
            driver.add(drive::on<TwoClauseDialog>([](TwoClauseDialog *d) {
                QVERIFY(d->firstSheet()->isVisible());
                QVERIFY(!d->secondSheet()->isVisible());
                QPushButton *tab2 = button(d, "conditionTab2");
                QVERIFY(tab2->isVisible());
                QCOMPARE(tab2->text(), QStringLiteral("条件二"));
                QCOMPARE(tab2->styleSheet(), QStringLiteral("background-color:transparent;border:0px;"));
                QCOMPARE(button(d, "addCondition")->text(), QStringLiteral("删除条件"));
                QCOMPARE(edit(d->secondSheet())->text(), QStringLiteral("4"));
                drive::clickLater(button(d->firstSheet(), "param1"));
            }));
            // Type 0 with index 0 leaves the chooser without a choice, so the clause does not
            // change and control comes back to the condition dialog for the next step. The flag
            // still records whether the parameters were on offer.
            driver.add(drive::chooseVariable(0, 0, &firstOffers));
            driver.add(drive::on<TwoClauseDialog>([](TwoClauseDialog *d) {
                drive::clickLater(button(d->secondSheet(), "param1"));
            }));
            driver.add(drive::chooseVariable(0, 0, &secondOffers));
            // The second clause deleted and added again: a new sheet.
            driver.add(drive::on<TwoClauseDialog>([](TwoClauseDialog *d) {
                // The first click deletes the second clause with its sheet and the second click
                // makes a new sheet. That one has to learn by itself whether the step stands in a
                // sub-program, apart from the sheet made when the dialog opened.
                QTest::mouseClick(button(d, "addCondition"), Qt::LeftButton);
                QTest::mouseClick(button(d, "addCondition"), Qt::LeftButton);
                drive::clickLater(button(d->secondSheet(), "param1"));
            }));
            driver.add(drive::chooseVariable(0, 0, &addedOffers));
            driver.add(drive::press<superdialog>("cancelButton"));
            // The conditional loop logs its C text while its dialog is run. ignoreMessage keeps
            // the line out of the output and also fails the test if it does not come, so it is
            // called once for each opening.
            if (typeId == 302)
                QTest::ignoreMessage(QtDebugMsg, "while((gi_1==0)&&(gi_1==4))\n{\n\n}\n");
            step->openDialog();
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.unexpected(), 0);
            QCOMPARE(firstOffers, inSubProgram);
            QCOMPARE(secondOffers, inSubProgram);
            QCOMPARE(addedOffers, inSubProgram);
        }
        // The step is destroyed before the roots, as locals go in reverse order, so the root's
        // link to it is cut first. The model is then replaced so that it no longer points at the
        // two roots on this stack.
        root->m_pNext = nullptr;
        programModel() = ProgramModel();
    }

    // Each dialog's texts in English, translated in the dialog's own context.
    void englishTexts_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("condition") << 300 << QStringList{"Condition 1", "Condition 2", "Delete condition", "sensor:",
                                                         "Variable:", "Add logical relationship:"};
        QTest::newRow("conditional loop") << 302 << QStringList{"Condition 1", "Condition 2", "Delete condition"};
        QTest::newRow("counted loop") << 301 << QStringList{"Cycle times:", "Reference variable:"};
        QTest::newRow("wait") << 305 << QStringList{"time(s):"};
    }
    void englishTexts()
    {
        QFETCH(int, typeId);
        QFETCH(QStringList, texts);
        // Stands before the dialog, so the translator is in force while the dialog makes its
        // texts, and it outlives the dialog because locals are destroyed in reverse order.
        TranslationScope scope(QStringLiteral(":/volturn_en.qm"));
        QVERIFY(scope.loaded());
        std::unique_ptr<superdialog> dialog;
        switch (typeId) {
        case 300: {
            auto *d = new ifdialog(typeId);
            // Opened with two clauses, because only then do the second tab and the button's
            // "Delete condition" text appear.
            d->setConditions(conditionData(), conditionData(), true, false);
            dialog.reset(d);
            break;
        }
        case 302: {
            auto *d = new whiledialog(typeId);
            const conditionData clause;
            d->setParam(&clause, &clause, true, false);
            dialog.reset(d);
            break;
        }
        case 301:
            dialog.reset(new fordialog(typeId));
            break;
        default:
            dialog.reset(new waitdialog(typeId));
        }
        QStringList shown;
        // Texts are gathered from buttons and labels alike, hidden ones included, so a row need
        // not say which kind of widget carries a text or which sheet is in front.
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            shown << b->text();
        for (QLabel *label : dialog->findChildren<QLabel *>())
            shown << label->text();
        for (const QString &text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text + " in " + shown.join('|')));
    }

    // The dialog keeps the typed count and the chosen variable side by side, and bVar tells which
    // one counts. The test goes back and forth between them to see that neither destroys the
    // other.
    void theCountedLoopDialog()
    {
        fordialog dialog(301);
        dialog.show();
        QCOMPARE(dialog.size(), QSize(480, 286));
        forParam five;
        five.times = 5;
        dialog.setParam(five);
        QLineEdit *count = edit(&dialog);
        QCheckBox *variable = box(&dialog, "checkBox");
        QCOMPARE(count->text(), QStringLiteral("5"));
        QVERIFY(count->isEnabled());
        QVERIFY(!variable->isChecked());
        // The chooser cancelled: nothing changes.
        chooseOn(variable, 0, 0);
        QVERIFY(!variable->isChecked());
        QVERIFY(count->isEnabled());
        QCOMPARE(count->text(), QStringLiteral("5"));
        // The third integer variable.
        chooseOn(variable, 1, 2);
        QVERIFY(!count->isEnabled());
        QCOMPARE(count->text(), variableDisplayName(1, 2));
        // The dialog is only shown and not run with exec, so OnOK can be called directly, and the
        // result and the parameter are read afterwards from the same object.
        dialog.OnOK();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.getParam().bVar);
        QCOMPARE(dialog.getParam().type, 1);
        QCOMPARE(dialog.getParam().index, 2);
        // The field shows the variable's name at this point, yet times is still the 5 from before:
        // a name in the field must not be read as a number.
        QCOMPARE(dialog.getParam().times, 5);
        // Unchecked again: the stored count, not the name.
        QTest::mouseClick(variable, Qt::LeftButton);
        QCOMPARE(count->text(), QStringLiteral("5"));
        QVERIFY(count->isEnabled());
        // Typing: no fifth digit; an empty field counts 0.
        count->clear();
        // Five keys for a field that holds four digits. The last 0 is refused, which leaves 1000
        // rather than 10000.
        QTest::keyClicks(count, "10000");
        QCOMPARE(count->text(), QStringLiteral("1000"));
        count->clear();
        dialog.OnOK();
        QVERIFY(!dialog.getParam().bVar);
        QCOMPARE(dialog.getParam().times, 0);
    }

    // Keys typed into the wait dialog's field: what it holds, and what the step then writes.
    void theWaitDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::newRow("3 s") << "3" << "3" << "wait(3);\n" << "Volturn.wait(3)\n";
        QTest::newRow("1.25 s") << "1.25" << "1.25" << "wait(1.25);\n" << "Volturn.wait(1.25)\n";
        // The minus key is refused and the 2 after it is taken, so the result is 2 and not an
        // empty field.
        QTest::newRow("no minus sign") << "-2" << "2" << "wait(2);\n" << "Volturn.wait(2)\n";
        // Cut off, not rounded: the key for the fourth decimal is simply not taken, so 1.2345
        // stays at 1.234.
        QTest::newRow("no fourth decimal") << "1.2345" << "1.234" << "wait(1.234);\n" << "Volturn.wait(1.234)\n";
        QTest::newRow("empty is 0") << "" << "" << "wait(0);\n" << "Volturn.wait(0)\n";
    }
    void theWaitDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, c);
        QFETCH(QString, python);
        auto step = make<waitmodule>(305);
        QVERIFY(step);
        // A fresh step waits half a second. This is also the text the dialog is expected to show
        // first, noted in shown and compared after it closes.
        QCOMPARE(step->getCCode(), QStringLiteral("wait(0.5);\n"));
        QString shown;
        {
            // This driver lives in a block of its own, so it is gone before the second one, which
            // answers the next opening, is made.
            ModalDriver driver;
            driver.add(drive::on<waitdialog>([&](waitdialog *d) {
                QCOMPARE(d->size(), QSize(480, 286));
                shown = edit(d)->text();
                edit(d)->clear();
                QTest::keyClicks(edit(d), typed);
                QCOMPARE(edit(d)->text(), field);
                drive::clickLater(d->okButton());
            }));
            step->openDialog();
            QTRY_VERIFY(driver.done());
        }
        QCOMPARE(shown, QStringLiteral("0.5"));
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        // Opened again it shows what it took.
        ModalDriver again;
        again.add(drive::on<waitdialog>([&](waitdialog *d) {
            shown = edit(d)->text();
            drive::clickLater(d->cancelButton());
        }));
        step->openDialog();
        QTRY_VERIFY(again.done());
        // An empty field is stored as the number 0, so it does not come back empty but as "0". The
        // other rows come back exactly as they were accepted.
        QCOMPARE(shown, field.isEmpty() ? QStringLiteral("0") : field);
    }

    void theTimerAndItsReset()
    {
        auto timer = make<timermodule>(209);
        QVERIFY(timer);
        ModalDriver driver;
        QStringList names;
        driver.add(drive::on<timerdialog>([&](timerdialog *d) {
            names = items(d->variableList());
            // Row 4 of the list is the fifth timer: the step stores 4 and its texts say time_5.
            d->variableList()->setCurrentIndex(4);
            drive::clickLater(d->okButton());
        }));
        timer->openDialog();
        QTRY_VERIFY(driver.done());
        // The bank has ten timers, indexes 0 to 9. That is why index 12 further down counts as
        // outside.
        QCOMPARE(names.size(), 10);
        QCOMPARE(names.at(9), variableDisplayName(0x2000, 9));
        QCOMPARE(timer->param.index, 4);
        QCOMPARE(timer->getCCode(), QStringLiteral("time_5 = seconds();\n"));
        QCOMPARE(timer->getPythonCode(), QStringLiteral("time_5 = Volturn.seconds()\n"));
        std::unique_ptr<supermodule> reset(createModuleById(210));
        QCOMPARE(reset->getCCode(), QStringLiteral("reset_time();\n"));
        QCOMPARE(reset->getPythonCode(), QStringLiteral("Volturn.reset_time()\n"));
        // A timer index from a file outside the bank is the first timer.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^timer step: index 12 "));
        // The index is checked when the element is read. 12 is turned into 0 with a warning, so
        // the text names time_1 and never a timer that does not exist.
        std::unique_ptr<supermodule> loaded(stepFrom("<module id='209' index='12'/>"));
        QCOMPARE(loaded->getCCode(), QStringLiteral("time_1 = seconds();\n"));
    }

    void stepsOfOneLine_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::newRow("break") << 304 << "break;\n" << "break\n";
        QTest::newRow("return") << 402 << "return;\n" << "return\n";
        QTest::newRow("end") << 403 << "return;\n" << "return\n";
        // A task head and the column break write no line of their own: both texts must be empty,
        // without even a line end.
        QTest::newRow("task head") << 401 << "" << "";
        QTest::newRow("column break") << 607 << "" << "";
    }
    void stepsOfOneLine()
    {
        QFETCH(int, typeId);
        QFETCH(QString, c);
        QFETCH(QString, python);
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        // A copy is of the same class; the element holds only the common attributes.
        std::unique_ptr<supermodule> copy(step->clone());
        QCOMPARE(copy->getCCode(), c);
        QDomDocument doc;
        QDomElement root = doc.createElement("node");
        step->saveElement(root, doc);
        // Five attributes are the common ones. A class that began to store something of its own
        // would raise the number and fail here.
        QCOMPARE(root.firstChildElement().attributes().count(), 5);
        // These steps have nothing to set, so the call has to return without opening a modal
        // window. No driver is waiting here that could close one.
        step->openDialog();
    }

    void theEndlessLoopIndented_data()
    {
        QTest::addColumn<QList<int>>("body");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        // An empty body is fine in C, but Python needs a statement there, so the conversion puts
        // in pass. One level of indentation is six spaces in both languages.
        QTest::newRow("empty") << QList<int>{} << "while(1)\n{\n}\n" << "while(1):\n      pass\n";
        QTest::newRow("a loop inside")
            << QList<int>{303} << "while(1)\n{\n      while(1)\n      {\n      }\n}\n"
            << "while(1):\n      while(1):\n            pass\n";
        QTest::newRow("a wait and a break")
            << QList<int>{305, 304} << "while(1)\n{\n      wait(0.5);\n      break;\n}\n"
            << "while(1):\n      Volturn.wait(0.5)\n      break\n";
    }
    void theEndlessLoopIndented()
    {
        QFETCH(QList<int>, body);
        QFETCH(QString, c);
        QFETCH(QString, python);
        std::unique_ptr<supermodule> loop(createModuleById(303));
        supermodule *prev = loop.get();
        // Points at the link the next step goes into. The first step goes to the loop's m_pLeft
        // and each later one to m_pNext of the step before it: for {305, 304} the wait hangs in
        // the body and the break hangs under the wait.
        supermodule **slot = &loop->m_pLeft;
        for (int id : body) {
            supermodule *step = createModuleById(id);
            *slot = step;
            step->m_pParent = prev;
            prev = step;
            slot = &step->m_pNext;
        }
        QString text = loop->getCCode();
        // Works on the text in place. The raw text has a blank line before the closing brace of a
        // body with steps; after this call it is gone and the lines are indented.
        indentProgramText(text);
        QCOMPARE(text, c);
        QCOMPARE(pythonFromBraces(loop->getPythonCode()), python);
        // The unique_ptr frees the loop alone, and no scene owns these steps, so the body has to
        // be deleted by hand.
        supermodule::deleteChain(loop->m_pLeft);
    }

    // Read by Python's own XML reader: the body in "left", the step after the loop beside it.
    void theEndlessLoopsElement()
    {
        Window w;
        supermodule *main = w.view()->mainStep();
        supermodule *loop = w.add(main, createModuleById(303));
        supermodule *first = w.add(loop, stepFrom("<module id='305' value='1.5'/>"), &loop->m_pLeft);
        w.add(first, stepFrom("<module id='305' value='2'/>"));
        // Added without a link argument, so the break stands under the loop and not in its body.
        // It must appear in the XML beside the loop's element, not inside "left".
        w.add(loop, createModuleById(304));
        QTemporaryDir dir;
        const QString file = dir.filePath("loop.xml");
        {
            QDomDocument doc;
            QDomElement root = doc.createElement("basenode");
            doc.appendChild(root);
            // Called on the loop only, yet the step after it is written as well: saveElement goes
            // on down the chain, which is why the Python script finds two children in the root.
            loop->saveElement(root, doc);
            QFile out(file);
            // The file object lives in this block, and leaving the block closes it and writes out
            // its buffer, so Python reads the complete file.
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(doc.toByteArray());
        }
        // With -c, Python puts the file name in sys.argv[1]. Unpacking the root into exactly two
        // names fails unless it has just the loop and the step after it, and such a failure shows
        // up in the error output compared below.
        const sdk_build::ToolRun read = sdk_build::run(
            "python3", {"-c",
                        "import sys, xml.etree.ElementTree as ET\n"
                        "root = ET.parse(sys.argv[1]).getroot()\n"
                        "loop, after = list(root)\n"
                        "left = list(loop)\n"
                        "assert [e.tag for e in left] == ['left'], left\n"
                        "print(loop.get('id'), left[0].get('id'), after.get('id'),"
                        " ' '.join(m.tag + ':' + m.get('id') + ':' + m.get('value') for m in left[0]))\n",
                        file});
        QCOMPARE(read.errors, QString());
        QCOMPARE(read.output.trimmed(), QStringLiteral("303 -1 304 module:305:1.5 module:305:2"));

        // Loaded back: the same chain.
        QDomDocument doc;
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(doc.setContent(&in));
        std::unique_ptr<supermodule> again(createModuleById(303));
        // The document's root is "basenode", so its first child is the loop's element. Only that
        // one is handed over, and the loop rebuilds its body from "left" itself.
        again->loadElement(doc.documentElement().firstChildElement());
        QCOMPARE(again->getCCode(), QStringLiteral("while(1)\n{\nwait(1.5);\nwait(2);\n\n}\n"));
        // Parents have to be restored too: the first body step points up to the loop and the
        // second to the step before it, not to the loop.
        QCOMPARE(again->m_pLeft->m_pParent, again.get());
        QCOMPARE(again->m_pLeft->m_pNext->m_pParent, again->m_pLeft);
        supermodule::deleteChain(again->m_pLeft);
    }

    // With the SDK's make against the real board library: an endless loop holding a
    // two-clause condition, a wait and a break, a task with the timer steps, and a clause from
    // a file that names no operator and no sensor kind of the lists. The Python text compiles.
    void aChartBuildsWithTheBoardLibrary()
    {
        QString whyMissing;
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &whyMissing);
        // Without the SDK's example there is nothing to build with, so the test is skipped and
        // gives the reason instead of failing.
        if (example.isEmpty())
            QSKIP(qPrintable(whyMissing));
        Window w;
        supermodule *task = w.drop(kTaskHeadTypeId, QPointF(700, 100));
        QVERIFY(task);
        // The second task stays empty on purpose: its function must still be written, and the
        // program must still compile with it.
        QVERIFY(w.drop(kTaskHeadTypeId, QPointF(900, 100)));
        supermodule *main = w.view()->mainStep();
        // The expected warnings are announced before the element is read, because loading the step
        // is what logs them. The text holds =&gt;, which the XML reader hands on as =>.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^attribute \"operate_1\" holds \"=>\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^attribute \"sensor1type_1\" holds 20"));
        supermodule *bad = w.add(main, stepFrom("<module id='300' b2='0' operate_1='=&gt;' sensor1_1='1' "
                                                "sensor1type_1='20' value2_1='3'><left id='-1'/><right id='-1'/></module>"));
        // The unknown operator has become == and the unknown sensor kind the first one, brightness
        // on port 1, while the 3 on the right is kept. Only the bad parts fall back to defaults.
        QCOMPARE(bad->getCCode(), QStringLiteral("if(TQ_AI(1)==3)\n{\n\n}\n"));
        supermodule *loop = w.add(bad, createModuleById(303));
        // The same clause pair as set by hand in the dialog tests: kind 8 with index 3 is
        // get_temperature(5), and type 1 with index 1 is gi_2.
        supermodule *condition = w.add(
            loop, stepFrom("<module id='300' b2='1' sensor1_1='1' sensor1type_1='8' sensor1index_1='3' "
                           "operate_1='&gt;' value2_1='30' type1_2='1' index1_2='1' operate_2='!=' "
                           "logicType_2='&amp;&amp;'><left id='-1'/><right id='-1'/></module>"),
            &loop->m_pLeft);
        supermodule *wait = w.add(condition, createModuleById(305), &condition->m_pLeft);
        w.add(wait, createModuleById(304));
        // Hung under the condition, which itself stands in the loop's body, so this wait runs in
        // every round of the loop, after the condition.
        w.add(condition, stepFrom("<module id='305' value='0.25'/>"));
        supermodule *timer = w.add(task, stepFrom("<module id='209' index='4'/>"));
        supermodule *reset = w.add(timer, createModuleById(210));
        supermodule *end = w.add(reset, createModuleById(403));
        Q_UNUSED(end);

        const QString source = buildProgramText();
        QVERIFY2(source.contains("if((get_temperature(5)>30)&&(gi_2!=0))"), qPrintable(source));
        QVERIFY(source.contains("void user_task1()"));
        QVERIFY(source.contains("void user_task2()"));
        QTemporaryDir dir;
        const QString work = dir.filePath("example");
        // The number of tasks goes along with the source, so that the build matches the user_task
        // functions in the text.
        const sdk_build::ToolRun made = sdk_build::makeProgram(example, work, source, programTaskCount());
        const QString errors = made.errors.left(4000);
        QVERIFY2(made.exitCode == 0, qPrintable(errors + "\n" + source));
        // In older C modes a call to an undeclared function is only a warning and make still
        // succeeds, so a good exit code alone would not show that the board library knows the
        // functions called.
        QVERIFY2(!errors.contains("implicit declaration"), qPrintable(errors));
        QVERIFY2(!errors.contains("warning"), qPrintable(errors));
        // nm lists the symbols of the linked program, and T marks a global function in its code.
        // This shows that the functions named below really ended up in the program.
        const QString linked = sdk_build::run("arm-none-eabi-nm", {work + "/build/gcc/objects/T.elf"}).output;
        for (const char *name : {"seconds", "reset_time", "wait", "get_temperature", "TQ_AI"})
            QVERIFY2(linked.contains(QStringLiteral(" T ") + name + '\n'), name);

        const QString path = dir.filePath("program.py");
        QFile python(path);
        QVERIFY(python.open(QIODevice::WriteOnly));
        const QString text = buildCurrentProgramText(TextKind::Python);
        QVERIFY2(text.contains("if Volturn.get_temperature(5)>30 and gi_2!=0:"), qPrintable(text));
        python.write(text.toUtf8());
        // Closed before Python is started, since text still in the buffer would be missing from
        // the file that Python reads.
        python.close();
        // py_compile checks the syntax without running the program, so the board's Python module
        // is not needed on this machine.
        const sdk_build::ToolRun compiled = sdk_build::run("python3", {"-m", "py_compile", path});
        QVERIFY2(compiled.exitCode == 0, qPrintable(compiled.errors + "\n" + text));
    }

    // The pupil's road in the main window: an if step from the palette, opened by a double
    // release, a temperature clause set with the mouse, a second clause added, OK; the saved
    // project opens again with both clauses and the same text.
    void aConditionSetWithTheMouseIsSavedAndOpened()
    {
        // Declared outside the block, because the file has to outlast the first window and be
        // there for the second one to open.
        QTemporaryDir dir;
        const QString file = dir.filePath("condition.kqf");
        QString text;
        {
            Window w;
            supermodule *main = w.view()->mainStep();
            auto *condition = dynamic_cast<ifmodule *>(w.drop(300, main->scenePos() + QPointF(70, 60)));
            QVERIFY(condition);
            // The drop lands just below the main step, and the scene has to link it there by
            // itself; nothing in the test sets the link.
            QCOMPARE(main->m_pNext, condition);
            {
                ModalDriver driver;
                driver.add(drive::on<ifdialog>([](ifdialog *d) {
                    conditionSheet *first = d->firstSheet();
                    QTest::mouseClick(box(first, "checkBox1"), Qt::LeftButton);
                    pickWithMouse(combo(first, "sensor_1"), 8);
                    pickWithMouse(combo(first, "index_1"), 3);
                    // Row 2 of the operators is ">", as the text compared further down shows.
                    pickWithMouse(combo(first, "operate"), 2);
                    QTest::mouseClick(edit(first), Qt::LeftButton);
                    // The field holds 0 to begin with. Selecting it makes the typed 30 replace
                    // that digit instead of being added to it.
                    edit(first)->selectAll();
                    QTest::keyClicks(edit(first), "30");
                    QTest::mouseClick(button(d, "addCondition"), Qt::LeftButton);
                    // Row 1 is "||", the choice that is not the default, so the joining operator
                    // can be followed through the text, the file and the opened project. The rest
                    // of the second clause stays gi_1==0.
                    pickWithMouse(combo(d->secondSheet(), "condition"), 1);
                    drive::clickLater(d->okButton());
                }));
                w.doubleRelease(condition);
                QTRY_VERIFY(driver.done());
                QCOMPARE(driver.unexpected(), 0);
            }
            QVERIFY(condition->param().b2);
            QVERIFY(programModel().projectModified);
            text = buildProgramText();
            QVERIFY2(text.contains("if((get_temperature(5)>30)||(gi_1==0))"), qPrintable(text));

            ModalDriver saving;
            // Queued before OnSaveFile, which opens its file dialog and does not return until that
            // is closed.
            saving.add(chooseFile(file));
            QCOMPARE(w.window->projectFiles()->OnSaveFile(), 0);
            QTRY_VERIFY(saving.done());
        }
        const QString xml = QString::fromUtf8(readAll(file));
        // Looks at the file itself, so a fault that writing and reading had in common would not go
        // unseen. The port appears as its list row, 3 for port 5, and the operator as a plain >.
        for (const char *attribute : {"type1_1=\"1\"", "sensor1type_1=\"8\"", "sensor1index_1=\"3\"",
                                      "operate_1=\">\"", "value2_1=\"30\"", "operate_2=\"==\"",
                                      "logicType_2=\"||\"", "b2=\"1\""})
            QVERIFY2(xml.contains(QLatin1String(attribute)), attribute);

        // A new window with an emptied model, so the condition found below can only have come from
        // the file.
        Window w;
        QVERIFY(w.window->projectFiles()->openProject(file));
        auto *condition = dynamic_cast<ifmodule *>(w.view()->mainStep()->m_pNext);
        QVERIFY(condition);
        QVERIFY(condition->param().b2);
        QCOMPARE(condition->param().first.sensor1type, 8);
        QCOMPARE(condition->param().second.logicType, QStringLiteral("||"));
        QCOMPARE(buildProgramText(), text);
    }

    // A clause of a project file whose operator and sensor kind no dialog offers: it opens
    // as "==" and the first kind, logged, and the other steps open as they were written.
    void aBadClauseInAProjectOpensAsTheDefaults()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.kqf");
        // The XML and the text of the good project are kept outside the block, as they are needed
        // after its window is gone.
        QByteArray xml;
        QString goodText;
        {
            Window w;
            supermodule *main = w.view()->mainStep();
            // No sensor index is given, so it stays at row 0, which is port 2 for temperature: the
            // clause reads get_temperature(2)>5.
            supermodule *condition = w.add(main, stepFrom("<module id='300' b2='0' operate_1='&gt;' "
                                                          "sensor1_1='1' sensor1type_1='8' value2_1='5'>"
                                                          "<left id='-1'/><right id='-1'/></module>"));
            supermodule *wait = w.add(condition, stepFrom("<module id='305' value='1.25'/>"), &condition->m_pLeft);
            Q_UNUSED(wait);
            w.add(condition, stepFrom("<module id='301' times='3'/>"));
            xml = ProjectFile::xmlPart(*w.view(), nullptr);
            // Each text built takes new numbers for its counted loops from this counter. It is set
            // to 0 before both texts that are compared, or they would differ in the loop
            // variable's name alone.
            forLoopCounter = 0;
            goodText = buildProgramText();
        }
        // Makes sure that both attributes stand in the XML exactly as the replacements below
        // search for them. A replacement that found nothing would leave a good file, and the test
        // would no longer test anything.
        QVERIFY(xml.contains("operate_1=\">\""));
        QVERIFY(xml.contains("sensor1type_1=\"8\""));
        QByteArray badXml = xml;
        badXml.replace("operate_1=\">\"", "operate_1=\"=>\"");
        badXml.replace("sensor1type_1=\"8\"", "sensor1type_1=\"20\"");
        const QString bad = dir.filePath("bad.kqf");
        QString error;
        // The check value is worked out anew for the changed text, so the clause is the only thing
        // wrong with the file. The action block is filled with zeros to its full size, as this
        // test has no use for it.
        QVERIFY2(ProjectFile::write(bad, withChecksum(badXml), QByteArray(ProjectFile::kActionBlockSize, '\0'), &error),
                 qPrintable(error));

        Window w;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^attribute \"operate_1\" holds \"=>\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^attribute \"sensor1type_1\" holds 20"));
        QVERIFY(w.window->projectFiles()->openProject(bad));
        auto *condition = dynamic_cast<ifmodule *>(w.view()->mainStep()->m_pNext);
        QVERIFY(condition);
        QCOMPARE(condition->param().first.operate, QStringLiteral("=="));
        QCOMPARE(condition->param().first.sensor1type, 0);
        forLoopCounter = 0;
        QString expected = goodText;
        // The expected text is the good one with a single condition exchanged: temperature on port
        // 2 above 5 becomes brightness on port 1 equal to 5. The wait in the branch and the
        // counted loop after it must be the same to the letter.
        expected.replace(QStringLiteral("if(get_temperature(2)>5)"), QStringLiteral("if(TQ_AI(1)==5)"));
        QCOMPARE(buildProgramText(), expected);
        // Saved again, the file differs from the good one only in the mended clause (and the
        // step keys and places, which a read gives afresh).
        QString mended = QString::fromUtf8(ProjectFile::xmlPart(*w.view(), nullptr));
        QString original = QString::fromUtf8(xml);
        // The check value depends on the rest of the text and therefore has to differ between the
        // two, so it is taken out of both before they are compared.
        const QRegularExpression check(QStringLiteral("<tagCheck value=\"[0-9a-f]*\"/>"));
        const QRegularExpression key(QStringLiteral(" (moduleKey|x|y)=\"-?[0-9]*\""));
        for (QString *text : {&mended, &original})
            text->remove(check).remove(key);
        // The good XML gets the two defaults written in, and after that both must be equal. This
        // shows that nothing else in the clause was changed on the way through the bad file.
        original.replace(QStringLiteral("operate_1=\">\""), QStringLiteral("operate_1=\"==\""));
        original.replace(QStringLiteral("sensor1type_1=\"8\""), QStringLiteral("sensor1type_1=\"0\""));
        // Split into lines, because a failed comparison of lists names the first entry that
        // differs, which is easier to read than two whole documents.
        QCOMPARE(mended.split('\n'), original.split('\n'));
    }
};

// The test class is local to this source file, so this function is the way for other code to get
// one. The object is made with new and has no parent, so it belongs to the caller.
QObject *makeFlowConditionsTest()
{
    return new FlowConditionsTest;
}

#include "test_flowconditions.moc"
