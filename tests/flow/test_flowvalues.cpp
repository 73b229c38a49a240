// The value steps (calculation, random, compare, logic, digital output, EEPROM, custom code,
// notes, display, sub-program calls): their texts and elements as a file gives them, and
// their own dialogs as a double-click opens them, driven like a user would.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/core/StaticTables.h"
#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/OperatorSlots.h"
#include "flow/dialogs/calculationdialog.h"
#include "flow/dialogs/subProdialog.h"
#include "flow/steps/OperationSteps.h"
#include "flow/steps/StorageSteps.h"
#include "flow/steps/displaymodule.h"
#include "flow/steps/subPromodule.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/window/MainWindow.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/dialogs/newSubProgram.h"
#include "flow/project/ProgramText.h"

#include "../window/ModalDriver.h"
#include "TranslationScope.h"

#include <QCheckBox>
#include <QGraphicsSceneDragDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QComboBox>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace flow;

namespace {

// A step of the type as a file gives it: the attributes "name=value" in turn; none leaves
// the step as the palette makes it.
std::unique_ptr<supermodule> stepFrom(int typeId, const QStringList &attributes)
{
    // An id the factory does not know gives a null step, which is returned as it is for the caller
    // to check. With no attributes loadElement is not called at all, so those cases test the
    // values a new step starts with, not the ones loading falls back to.
    std::unique_ptr<supermodule> step(createModuleById(typeId));
    if (!step || attributes.isEmpty())
        return step;
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("module"));
    element.setAttribute(QStringLiteral("id"), typeId);
    // The pair is cut at its first "=" and all the rest is the value, so values may contain "="
    // themselves: "ope1=>=" gives the name ope1 and the value ">=", and "code=a=1;" gives code and
    // "a=1;".
    for (const QString &pair : attributes)
        element.setAttribute(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    step->loadElement(element);
    return step;
}

// The step saved and read back into a fresh one.
std::unique_ptr<supermodule> reloaded(supermodule &step)
{
    // The fresh step is made from the saved step's own typeId and filled while the document is
    // still alive. Whatever saveElement leaves out or loadElement misreads therefore shows up as a
    // different text in the comparison afterwards.
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(parent);
    step.saveElement(parent, doc);
    const QDomElement element = parent.firstChildElement(QStringLiteral("module"));
    std::unique_ptr<supermodule> back(createModuleById(step.typeId));
    back->loadElement(element);
    return back;
}

// The element saveElement writes, for tests that look at single attributes. The caller passes the
// document in and must keep it alive as long as it uses the result, because a QDomElement only
// refers to nodes the document holds.
QDomElement savedElement(supermodule &step, QDomDocument &doc)
{
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(parent);
    step.saveElement(parent, doc);
    return parent.firstChildElement(QStringLiteral("module"));
}

// Finds a widget by object name and type anywhere below the dialog. The result is null if either
// does not match, and the callers use it without a check, so the names in these tests must be kept
// in step with the dialogs' object names.
template <class Widget>
Widget *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QString::fromLatin1(name));
}

// The variable chooser answered with this variable.
ModalDriver::Step chooseVariableStep(int type, int index)
{
    // The index counts from 0 while the written names count from 1: type 1 with index 4 is gi_5,
    // and type 2 with index 1 is gf_2. A modal that is not a varDialog is answered with false and
    // left untouched.
    return [type, index](QWidget *modal) {
        auto *chooser = qobject_cast<varDialog *>(modal);
        if (!chooser)
            return false;
        // The selection has to be made before OK is clicked, since the click is what hands the
        // chosen variable back. This click can run directly, unlike the ones in inDialog, because
        // nothing further opens from the chooser here.
        chooser->setSelection(index, type, kUsualVariableMask, false);
        child<QPushButton>(chooser, "pushButton_OK")->click();
        return true;
    };
}

// The step's dialog, once it is up, handed to the check and then closed with OK (or Cancel).
// Queued: a chooser the check opens runs a loop of its own, which the driver must not be in.
template <class Dialog>
ModalDriver::Step inDialog(std::function<void(Dialog *)> check, bool ok = true)
{
    // The check is copied into both lambdas because the timer fires after the outer one has
    // returned. Checks that capture test locals by reference still work: the test function is
    // waiting inside openDialog while they run.
    return [check, ok](QWidget *modal) {
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog)
            return false;
        // The dialog is the timer's context object, so the call is dropped if the dialog is
        // destroyed first. A QCOMPARE or QVERIFY that fails inside the check returns from the
        // check alone; the button below is still clicked, so the modal loop ends and the test does
        // not hang.
        QTimer::singleShot(0, dialog, [dialog, check, ok] {
            check(dialog);
            (ok ? dialog->okButton() : dialog->cancelButton())->click();
        });
        return true;
    };
}

// Draws the step outside any scene, with null option and widget, so these steps' paint must not
// depend on either. The white background makes two pictures comparable pixel by pixel. The step's
// own picture takes the left 140 pixels; the default width leaves room for a remark beside it.
QImage painted(supermodule &step, int width = 400)
{
    QImage image(width, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    step.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

// Qt Test runs the private slots one after the other, and a slot ending in _data fills the table
// for the slot it is named after. The tests share global state (the type and variable tables, the
// program model, the use counts of sub-programs), so those that open a window reset the model
// first.
class FlowValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once, ahead of all the tests. The tables come first because the steps and the
        // variable names used below are looked up by type id and by variable type and index.
        buildModuleTypeTables();
        buildVariableTables();
        programModel() = ProgramModel();
    }

    // Each step's C and Python text, as the palette makes it or a file gives it; saving and
    // reading it back gives the same texts.
    void stepTexts_data()
    {
        // The columns must stand in the order in which the rows stream their values, and stepTexts
        // fetches them by these names and types.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        const QString gf2 = "paramtype1=2 paramindex1=1 bVar1=1";
        QTest::newRow("calculation, new") << 500 << QStringList() << "gi_1=0;\n" << "gi_1=0\n";
        // Type 2 with index 1 is gf_2 and type 1 with index 2 is gi_3, but just where bVar is 1;
        // operand 2 has no bVar and stays the number 3.5. The marker in ope3 ends the chain, so
        // the 9 of operand 4 is not written.
        QTest::newRow("calculation, three operands")
            << 500
            << QStringList{"valuetype=1", "paramtype1=2", "paramindex1=1", "bVar1=1", "ope1=+", "paramvalue2=3.5",
                           "ope2=*", "paramtype3=1", "paramindex3=2", "bVar3=1", "ope3=无效", "paramvalue4=9"}
            << "gi_1=gf_2+3.5*gi_3;\n" << "gi_1=gf_2+3.5*gi_3\n";
        // A negative number after "-" stands in parentheses: "--" would not build.
        QTest::newRow("calculation, reals") << 500
                                            << QStringList{"valuetype=2", "paramvalue1=0.1", "ope1=-", "paramvalue2=-2",
                                                           "ope2=/", "paramvalue3=1000000", "ope3=无效"}
                                            << "gf_1=0.1-(-2)/1e+06;\n" << "gf_1=0.1-(-2)/1e+06\n";
        // Parentheses are for a negative number after "-" alone. At the start and after "*" the
        // sign is written bare, so -2 and -0.5 give -2*-0.5.
        QTest::newRow("calculation, a negative number first") << 500 << QStringList{"paramvalue1=-2", "ope1=*", "paramvalue2=-0.5"}
                                                              << "gi_1=-2*-0.5;\n" << "gi_1=-2*-0.5\n";
        // Operators further on do not count once a slot is empty: ope2 and ope3 are set here, yet
        // the text ends after the 4 of operand 1.
        QTest::newRow("calculation, stops at the first slot without an operator")
            << 500
            << QStringList{"valuetype=1", "paramvalue1=4", "ope1=无效", "ope2=+", "paramvalue3=5", "ope3=*",
                           "bVar4=1", "paramtype4=1"}
            << "gi_1=4;\n" << "gi_1=4\n";
        // Saved under the English interface, read under Chinese: still no operator.
        QTest::newRow("calculation, the English marker") << 500
                                                         << QStringList{"paramvalue1=0", "ope1=invalid", "paramvalue2=7",
                                                                        "ope2=invalid", "ope3=invalid"}
                                                         << "gi_1=0;\n" << "gi_1=0\n";
        // The call reads the same in both languages, except that Python puts "Volturn." before the
        // function and has no semicolon. The same holds for the output and EEPROM rows below.
        QTest::newRow("random, new") << 501 << QStringList() << "ran_1 = rng(0, 99);\n" << "ran_1 = Volturn.rng(0, 99)\n";
        // The smaller bound is written first whichever field holds it: 50 and 10 give rng(10, 50).
        // Index 3 is the fourth random variable, ran_4.
        QTest::newRow("random, bounds swapped") << 501 << QStringList{"value1=50", "value2=10", "index=3"}
                                                << "ran_4 = rng(10, 50);\n" << "ran_4 = Volturn.rng(10, 50)\n";
        QTest::newRow("random, equal bounds") << 501 << QStringList{"value1=7", "value2=7", "index=0"}
                                              << "ran_1 = rng(7, 7);\n" << "ran_1 = Volturn.rng(7, 7)\n";
        QTest::newRow("compare, new") << 502 << QStringList() << "logic_1=0==0;\n" << "logic_1 = 0==0\n";
        QTest::newRow("compare, variable against a real")
            << 502 << QStringList{"valudeindex=1", "paramtype1=1", "paramindex1=0", "bVar1=1", "paramvalue1=8",
                                  "ope1=>=", "paramvalue2=3.5"}
            << "logic_2=gi_1>=3.5;\n" << "logic_2 = gi_1>=3.5\n";
        // Logic operands are variables even in a new step, so there is no number in the text. The
        // C operators && and || have to become "and" and "or" in Python.
        QTest::newRow("logic, new") << 503 << QStringList() << "logic_1=logic_1&&logic_1;\n"
                                    << "logic_1=logic_1 and logic_1\n";
        QTest::newRow("logic, or") << 503
                                   << QStringList{"valudeindex=2", "paramtype1=16384", "paramindex1=0",
                                                  "paramtype2=16384", "paramindex2=1", "ope1=||"}
                                   << "logic_3=logic_1||logic_2;\n" << "logic_3=logic_1 or logic_2\n";
        // The operand type decides the name: 1 gives an integer variable and 16384 a logic
        // variable. The indexes are left out and count as 0, hence gi_1 and logic_1.
        QTest::newRow("logic, an integer operand from a file")
            << 503 << QStringList{"paramtype1=1", "paramtype2=16384", "ope1=&&"} << "logic_1=gi_1&&logic_1;\n"
            << "logic_1=gi_1 and logic_1\n";
        // The value is a bit mask with one bit per output: twelve outputs on is 2^12 - 1 = 4095.
        // The second argument is the state they are set to.
        QTest::newRow("digital output, all twelve on") << 602 << QStringList{"value=4095", "open=1"}
                                                       << "setDO(4095, 1);\n" << "Volturn.setDO(4095, 1)\n";
        QTest::newRow("digital output, new") << 602 << QStringList() << "setDO(0, 0);\n" << "Volturn.setDO(0, 0)\n";
        QTest::newRow("read EEPROM, new") << 603 << QStringList() << "eeprom_1 = ReadEEPROM(0);\n"
                                          << "eeprom_1 = Volturn.ReadEEPROM(0)\n";
        // With bVar at 1 the variable is written and the stored 40 is ignored; the next row has
        // bVar at 0 and writes its number, sign included.
        QTest::newRow("write EEPROM, a variable")
            << 604 << QStringList{"address=12", "type=1", "index=2", "value=40", "bVar=1"}
            << "WriteEEPROM(12, gi_3);\n" << "Volturn.WriteEEPROM(12, gi_3)\n";
        QTest::newRow("write EEPROM, a number") << 604 << QStringList{"address=99", "value=-5", "bVar=0"}
                                                << "WriteEEPROM(99, -5);\n" << "Volturn.WriteEEPROM(99, -5)\n";
        // The remark "lights" appears in neither text. The code stands between two line breaks,
        // which are written even when there is no code, as the next row shows.
        QTest::newRow("custom code") << 605 << QStringList{"comment=lights", "code=a=1;"} << "\na=1;\n" << "\na=1;\n";
        QTest::newRow("custom code, empty") << 605 << QStringList() << "\n\n" << "\n\n";
        QTest::newRow("note") << 606 << QStringList{"notes=turn left here"} << "" << "";
        // The display has eight lines. C joins them in one format string with a line break after
        // each, so an empty line is still a "\n"; Python passes eight arguments, each followed by
        // a comma, the last one too.
        QTest::newRow("display, new") << 103 << QStringList()
                                      << "Printf(\"\\n\\n\\n\\n\\n\\n\\n\\n\");\n"
                                      << "Volturn.Printf(\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",)\n";
        QTest::newRow("display, three variables in line order")
            << 103
            << QStringList{"text1=Hello", "bVar2=1", "type2=1", "index2=0", "bVar3=1", "type3=2", "index3=1",
                           "text3=kept", "bVar7=1", "type7=16", "index7=4"}
            << "Printf(\"Hello\\ngi_1=%d\\ngf_2=%f\\n\\n\\n\\neeprom_5=%d\\n\\n\",gi_1,gf_2,eeprom_5);\n"
            << "Volturn.Printf(\"Hello\",gi_1,gf_2,\"\",\"\",\"\",eeprom_5,\"\",)\n";
        // Quotes, backslashes and per cent signs are escaped, so the line builds and prints as typed.
        QTest::newRow("display, a text that needs escaping")
            << 103 << QStringList{"text1=50% \"ok\"", "text2=a\\b", "text3=longer than sixteen characters"}
            << "Printf(\"50%% \\\"ok\\\"\\na\\\\b\\nlonger than sixteen characters\\n\\n\\n\\n\\n\\n\");\n"
            << "Volturn.Printf(\"50% \\\"ok\\\"\",\"a\\\\b\",\"longer than sixteen characters\",\"\",\"\",\"\",\"\",\"\",)\n";
        // The name in the generated call comes from the type id, 404 giving subProgram_1 and 406
        // giving subProgram_3. The user's own name in proname is not part of the text.
        QTest::newRow("call, numbers") << 404
                                       << QStringList{"value_1=0.5", "value_2=-2", "value_3=0", "value_4=7", "proname=绕场"}
                                       << "subProgram_1(0.5, -2, 0, 7);\n" << "subProgram_1(0.5, -2, 0, 7)\n";
        // A param of 1 turns the argument into a variable, so gi_2 replaces the stored 3. A param
        // of 2 does not: argument 3 stays the number 1.
        QTest::newRow("call, a variable first") << 406
                                                << QStringList{"param_1=1", "varType_1=1", "varIndex_1=1", "value_1=3",
                                                               "value_2=2.5", "param_3=2", "value_3=1", "value_4=100"}
                                                << "subProgram_3(gi_2, 2.5, 1, 100);\n" << "subProgram_3(gi_2, 2.5, 1, 100)\n";
    }
    // Three steps must agree on the text: the loaded one, one saved and read back, and a clone.
    // The clone's C text catches a field that clone forgets to copy. QVERIFY ends the row before a
    // null step is used.
    void stepTexts()
    {
        QFETCH(int, typeId);
        QFETCH(QStringList, attributes);
        QFETCH(QString, c);
        QFETCH(QString, python);
        std::unique_ptr<supermodule> step = stepFrom(typeId, attributes);
        QVERIFY(step);
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        std::unique_ptr<supermodule> back = reloaded(*step);
        QCOMPARE(back->getCCode(), c);
        QCOMPARE(back->getPythonCode(), python);
        std::unique_ptr<supermodule> copy(step->clone());
        QCOMPARE(copy->getCCode(), c);
    }

    // An operator slot that is none of the step's operators becomes the default, and says so.
    void unknownOperatorBecomesTheDefault_data()
    {
        // The default differs by type. For a calculation it is the marker, so "gi_1=0" ends before
        // the 3 of operand 2; for compare it is "==", giving 0==3; for logic it is "&&".
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("c");
        QTest::newRow("calculation") << 500 << "%" << "gi_1=0;\n";
        QTest::newRow("calculation, a foreign marker") << 500 << "ungültig" << "gi_1=0;\n";
        QTest::newRow("compare") << 502 << "<>" << "logic_1=0==3;\n";
        QTest::newRow("logic") << 503 << "and" << "logic_1=logic_1&&logic_1;\n";
    }
    void unknownOperatorBecomesTheDefault()
    {
        QFETCH(int, typeId);
        QFETCH(QString, slot);
        QFETCH(QString, c);
        // The expectation must be set before the step is loaded, because loading is what prints
        // the message, and Qt Test fails the test if it never comes. The slot is escaped so that
        // its characters are matched literally and not as a pattern.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("operator \"%1\" is none").arg(QRegularExpression::escape(slot))));
        // One attribute list serves all three types. Without bVar the operands of calculation and
        // compare stay numbers although their type says 16384, while logic takes its variables
        // from that same type.
        std::unique_ptr<supermodule> step = stepFrom(typeId, {"ope1=" + slot, "paramtype1=16384", "paramtype2=16384",
                                                              "paramvalue2=3", "ope2=+", "paramvalue1=0"});
        QCOMPARE(step->getCCode(), c);
    }

    // The dialog shows the marker in the interface language; the file always holds the same
    // marker, so the step reads back without an operator under either language.
    void markerIsTheSameInEveryLanguage()
    {
        // The step is new, so its first operator slot holds the marker. OK in the dialog stores
        // what the box shows, and that is the translated word, so this also tests the way back
        // from the shown word to the stored marker.
        std::unique_ptr<supermodule> step = stepFrom(500, {});
        QString shown;
        {
            // The translation lasts until the end of this block. The dialog must be opened inside
            // it to show the English word; saving and reading back happen after it has gone, under
            // the other language.
            TranslationScope english(QStringLiteral(":/volturn_en.qm"));
            QVERIFY(english.loaded());
            ModalDriver driver;
            driver.add(inDialog<calculationdialog>([&](calculationdialog *dialog) {
                shown = child<QComboBox>(dialog, "comboBox_ope1")->currentText();
            }));
            step->openDialog();
            QVERIFY(driver.done());
        }
        QCOMPARE(shown, QStringLiteral("invalid"));
        QDomDocument doc;
        // The saved attribute is the marker itself and not the word "invalid" the dialog has just
        // shown. Reading it back then gives a calculation with operand 1 alone.
        QCOMPARE(savedElement(*step, doc).attribute("ope1"), QStringLiteral("无效"));
        QCOMPARE(reloaded(*step)->getCCode(), QStringLiteral("gi_1=0;\n"));
    }

    // Three calls of one sub-program: it cannot be deleted until all three are gone; a rename
    // reaches the head and every call at once, and the calls save the new name.
    void callsKeepTheirSubProgram()
    {
        // The model, the use counts and the sub-program names are global and outlive a test. They
        // are reset before the window is built, so that the new sub-program is the first one and
        // the count of 3 further down is exact.
        programModel() = ProgramModel();
        for (int &count : subProgramUseCount)
            count = 0;
        resetSubProgramNames();
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        // The view must be on screen before scene points can be turned into mouse positions that
        // hit a step.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TQProgramView *view = window.programView();
        ModalDriver driver;
        // Runs the event loop until the queued modal answers have been used, for at most five
        // seconds. It returns false on a timeout, so a dialog that never opened fails the test
        // instead of passing unnoticed.
        auto waitDriven = [&driver] { return QTest::qWaitFor([&driver] { return driver.done(); }, 5000); };
        // Drops a palette block by sending the drop event straight to the scene, with the same
        // format and payload the palette uses. No real drag is started, since that would run a
        // loop of its own.
        auto drop = [view](int typeId, const QPointF &at) {
            QMimeData data;
            data.setData(QLatin1String(tqprogramscene::kPaletteFormat), TQBlockWidget::payload(*findModuleType(typeId)));
            // A new step takes the counter's value as its key, so the value read before the drop
            // finds the step afterwards. If the drop made no step, the lookup gives null, which
            // the check on the list of calls catches.
            const int before = programModel().moduleKeyCounter;
            QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
            event.setScenePos(at);
            event.setMimeData(&data);
            event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
            event.setProposedAction(Qt::CopyAction);
            QCoreApplication::sendEvent(view->programScene(), &event);
            return programModel().stepForKey(before);
        };
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            dialog->okButton()->click();
            return true;
        });
        view->OnNewSub();
        QVERIFY(waitDriven());
        // Root 0 is the main program, so the first sub-program is at 1. Its head's typeId serves
        // as the program's id throughout: for switching the view, as the type of the calls to it
        // and as the index of its use count.
        supermodule *root = programModel().programRoots.at(1);
        const int id = root->typeId;
        // The empty sub-program is Python that compiles.
        QTemporaryDir dir;
        // The file lies in a temporary directory that is removed with the object. It is closed
        // before the compiler starts, so that all of the text is on disk.
        const QString path = dir.filePath(QStringLiteral("empty_sub.py"));
        QFile python(path);
        QVERIFY(python.open(QIODevice::WriteOnly));
        python.write(buildCurrentProgramText(TextKind::Python).toUtf8());
        python.close();
        QProcess compile;
        // py_compile checks the syntax without running the program, so the Volturn module need not
        // be installed. python3 itself must be on the search path; otherwise waitForFinished
        // returns false and the test fails here.
        compile.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("py_compile"), path});
        QVERIFY(compile.waitForFinished(30000));
        QVERIFY2(compile.exitCode() == 0, compile.readAllStandardError().constData());

        // The calls have to land in the main program, so the view leaves the sub-program before
        // the drops. The three are placed 200 apart, at 500, 700 and 900, so that a later click
        // hits just one of them.
        view->OnSwitchProgram(0);
        QList<supermodule *> calls;
        for (int k = 0; k < 3; ++k)
            calls << drop(id, QPointF(500 + 200 * k, 400));
        QVERIFY(!calls.contains(nullptr));
        QCOMPARE(subProgramUseCount.value(id), 3);

        // Renamed through its head: the head, every call, the saved calls.
        view->OnSwitchProgram(id);
        // The answer is queued before the head's dialog opens, because openDialog does not return
        // until the dialog has closed. The 18 letters are compared in full afterwards, so a
        // shortened name would show.
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            dialog->nameEdit()->setText(QStringLiteral("ABCDEFGHIJKLMNOPQR"));
            dialog->okButton()->click();
            return true;
        });
        root->openDialog();
        QVERIFY(waitDriven());
        QCOMPARE(root->name, QStringLiteral("ABCDEFGHIJKLMNOPQR"));
        for (supermodule *call : qAsConst(calls)) {
            QCOMPARE(call->name, root->name);
            QDomDocument doc;
            QCOMPARE(savedElement(*call, doc).attribute("proname"), root->name);
        }

        QString title, text;
        // Title and text are copied before the button is clicked, because the box may be gone
        // after that. Its first button is enough to dismiss it.
        auto refusal = [&title, &text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            title = box->windowTitle();
            text = box->text();
            box->buttons().first()->click();
            return true;
        };
        // Each round first tries to delete the sub-program and then removes one call, so the
        // refusal is tested with three, two and one call left. OnDelSub works on the program in
        // view, hence the switch to the sub-program before it. The title is cleared so that an old
        // one cannot pass for a new refusal.
        for (supermodule *call : qAsConst(calls)) {
            view->OnSwitchProgram(id);
            title.clear();
            driver.add(refusal);
            view->OnDelSub();
            QVERIFY(waitDriven());
            QCOMPARE(title, QStringLiteral("提示"));
            QCOMPARE(text, QStringLiteral("该程序正在使用，不能删除"));
            QVERIFY(programModel().programRoots.contains(root));
            // The call deleted as a user does: pressed, then the Delete key.
            view->OnSwitchProgram(0);
            // The offset (70, 20) is the middle of the 140 by 40 picture, well inside the step.
            // The point is mapped after the switch to the main program, since the call is visible
            // there. The mouse events go to the viewport, the key press to the view.
            const QPoint at = view->mapFromScene(call->scenePos() + QPointF(70, 20));
            QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::keyClick(view, Qt::Key_Delete);
        }
        // With the last call gone the same command goes through, and no answer is queued because
        // no box is expected. The root pointer is from here on just compared, not followed, as the
        // head may have been deleted.
        QCOMPARE(subProgramUseCount.value(id), 0);
        view->OnSwitchProgram(id);
        view->OnDelSub();
        QVERIFY(!programModel().programRoots.contains(root));
        QCOMPARE(driver.unexpected(), 0);
    }

    // The calculation dialog as a user goes through it: operators open the operands after
    // them, the marker closes them again, a ticked operand takes the chosen variable.
    void calculationDialog()
    {
        auto step = stepFrom(500, {});
        ModalDriver driver;
        QStringList states;
        // Writes the enabled states as digits in the order of the names below. "plus:1011000"
        // means that the second operator and both widgets of operand 2 are open, while the third
        // operator and operands 3 and 4 are still closed.
        auto state = [&states](QWidget *d, const QString &tag) {
            QString s = tag + ':';
            for (const char *name : {"comboBox_ope2", "comboBox_ope3", "checkBox_param2", "lineEdit_param2",
                                     "checkBox_param3", "lineEdit_param3", "checkBox_param4"})
                s += d->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled() ? '1' : '0';
            states << s;
        };
        driver.add(inDialog<calculationdialog>([&](calculationdialog *d) {
            QCOMPARE(child<QPushButton>(d, "pushButton")->text(), variableDisplayName(1, 0));
            QCOMPARE(child<QLineEdit>(d, "lineEdit_param1")->text(), QStringLiteral("0"));
            state(d, "new");
            child<QComboBox>(d, "comboBox_ope1")->setCurrentText("+");
            state(d, "plus");
            child<QComboBox>(d, "comboBox_ope2")->setCurrentText("*");
            state(d, "times");
            // Row 0 is the marker. Choosing it in the first box must close everything after it and
            // also set the later boxes back to the marker, or the "*" chosen a moment ago would
            // still be there when "+" is picked again.
            child<QComboBox>(d, "comboBox_ope1")->setCurrentIndex(0);
            state(d, "back");
            QCOMPARE(child<QComboBox>(d, "comboBox_ope2")->currentText(), shownNoOperator());
            QCOMPARE(child<QComboBox>(d, "comboBox_ope3")->currentText(), shownNoOperator());
            child<QComboBox>(d, "comboBox_ope1")->setCurrentText("+");
            QTest::keyClicks(child<QLineEdit>(d, "lineEdit_param2"), "3.5");
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(states, (QStringList{"new:0000000", "plus:1011000", "times:1111110", "back:0000000"}));
        QCOMPARE(step->getCCode(), QStringLiteral("gi_1=0+3.5;\n"));

        // Operand 1 becomes the second float variable; its number is then 0.
        auto *calculation = static_cast<calculationmodule *>(step.get());
        // The number is set to something other than 0, so that the 0 checked later proves it was
        // cleared when the variable was taken.
        calculation->param.paramvalue1 = 6;
        bool disabled = false;
        QString shownName;
        driver.add(inDialog<calculationdialog>([&](calculationdialog *d) {
            // The click opens the variable chooser, which the second queued answer closes. The
            // click returns only after that, so the lines below it already see the chosen
            // variable's name in a disabled field.
            child<QCheckBox>(d, "checkBox_param1")->click();
            shownName = child<QLineEdit>(d, "lineEdit_param1")->text();
            disabled = !child<QLineEdit>(d, "lineEdit_param1")->isEnabled();
        }));
        driver.add(chooseVariableStep(2, 1));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(shownName, variableDisplayName(2, 1));
        QVERIFY(disabled);
        QCOMPARE(calculation->param.paramvalue1, 0.0f);
        QCOMPARE(step->getCCode(), QStringLiteral("gi_1=gf_2+3.5;\n"));

        // Cancel leaves the step as it was, whatever the widgets held.
        driver.add(inDialog<calculationdialog>([&](calculationdialog *d) {
            // The marker would shorten the text to "gi_1=gf_2" if it were stored; the unchanged
            // text proves that Cancel did not write the widgets back.
            child<QComboBox>(d, "comboBox_ope1")->setCurrentIndex(0);
        }, false));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(step->getCCode(), QStringLiteral("gi_1=gf_2+3.5;\n"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void randomDialog()
    {
        auto step = stepFrom(501, {});
        ModalDriver driver;
        QString typedHigh, typedMinus;
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            auto *low = child<QLineEdit>(d, "lineEdit");
            auto *high = child<QLineEdit>(d, "lineEdit_2");
            QCOMPARE(low->text(), QStringLiteral("0"));
            QCOMPARE(high->text(), QStringLiteral("99"));
            high->clear();
            // Typed keys pass through the field's input check, so the sixth digit is refused and
            // 10000 remains. The minus sign of "-7" is refused below in the same way.
            QTest::keyClicks(high, "100000");
            typedHigh = high->text();
            low->clear();
            QTest::keyClicks(low, "-7");
            typedMinus = low->text();
            // The bounds are deliberately set the wrong way round. The step keeps 50 and 10 as
            // entered, and only the generated text puts the smaller one first.
            high->setText("10");
            low->setText("50");
            child<QComboBox>(d, "comboBox")->setCurrentText(QStringLiteral("随机数变量十"));
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(typedHigh, QStringLiteral("10000"));
        QCOMPARE(typedMinus, QStringLiteral("7"));
        auto *random = static_cast<randommodule *>(step.get());
        QCOMPARE(random->index, 9);
        QCOMPARE(random->value1, 50);
        QCOMPARE(random->value2, 10);
        QCOMPARE(step->getCCode(), QStringLiteral("ran_10 = rng(10, 50);\n"));
        // The picture keeps the bounds as entered: swapping them changes it.
        const QImage entered = painted(*step, 140);
        // The values are swapped directly in the step. The text would stay rng(10, 50), but the
        // picture must change, which shows that painting does not sort the bounds.
        std::swap(random->value1, random->value2);
        QVERIFY(painted(*step, 140) != entered);
    }

    // A stored fraction stays when OK is pressed without editing; an operand shown as a
    // variable stores 0 as its number.
    void compareDialog()
    {
        // Operand 2 starts at 4, so the 0 expected after it is switched to a variable is a real
        // change. Operand 1 is not touched in the dialog and must come back as 2.5, not rounded to
        // a whole number.
        auto step = stepFrom(502, {"paramvalue1=2.5", "paramvalue2=4", "ope1=<"});
        ModalDriver driver;
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            QCOMPARE(child<QComboBox>(d, "comboBox")->currentText(), QStringLiteral("逻辑变量一"));
            QCOMPARE(child<QComboBox>(d, "comboBox_ope1")->currentText(), QStringLiteral("<"));
            QCOMPARE(child<QLineEdit>(d, "lineEdit_param1")->text(), QStringLiteral("2.5"));
            child<QCheckBox>(d, "checkBox_param2")->click();
        }));
        driver.add(chooseVariableStep(1, 4));
        step->openDialog();
        QVERIFY(driver.done());
        auto *compare = static_cast<comparemodule *>(step.get());
        QCOMPARE(compare->param.paramvalue1, 2.5f);
        QCOMPARE(compare->param.paramvalue2, 0.0f);
        QCOMPARE(step->getCCode(), QStringLiteral("logic_1=2.5<gi_5;\n"));
    }

    void logicDialog()
    {
        auto step = stepFrom(503, {});
        ModalDriver driver;
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            // A new step points at the first logic variable in all three places. The rows picked
            // next are 0-based: row 2 is logic_3 and row 1 is logic_2, while operand 1 stays at
            // logic_1.
            for (const char *name : {"comboBox", "comboBox_param1", "comboBox_param2"})
                QCOMPARE(child<QComboBox>(d, name)->currentText(), QStringLiteral("逻辑变量一"));
            child<QComboBox>(d, "comboBox")->setCurrentIndex(2);
            child<QComboBox>(d, "comboBox_ope1")->setCurrentText("||");
            child<QComboBox>(d, "comboBox_param2")->setCurrentIndex(1);
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(step->getCCode(), QStringLiteral("logic_3=logic_1||logic_2;\n"));
        QVERIFY(!step->getPythonCode().contains("&&") && !step->getPythonCode().contains("||"));

        // An index from a file beyond the lists shows the first row, which OK stores: never -1.
        auto beyond = stepFrom(503, {"valudeindex=12", "paramtype1=16384", "paramindex1=11", "paramtype2=16384",
                                     "ope1=&&"});
        driver.add(inDialog<superdialog>([](superdialog *) {}));
        beyond->openDialog();
        QVERIFY(driver.done());
        // Names are written as index plus 1, so a stored -1 would come out as logic_0, a variable
        // that does not exist. Both the target's 12 and the operand's 11 have to end at row 0.
        QCOMPARE(beyond->getCCode(), QStringLiteral("logic_1=logic_1&&logic_1;\n"));
    }

    void outputAndStorageDialogs()
    {
        ModalDriver driver;
        auto output = stepFrom(602, {});
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            QVERIFY(child<QRadioButton>(d, "radioButton_2")->isChecked());
            // All check boxes in the dialog are clicked without naming them. The 4095 expected
            // below therefore also proves that there are exactly twelve, starting unticked, each
            // with its own bit.
            for (QCheckBox *box : d->findChildren<QCheckBox *>())
                box->click();
            child<QRadioButton>(d, "radioButton")->click();
        }));
        output->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(output->getCCode(), QStringLiteral("setDO(4095, 1);\n"));

        auto read = stepFrom(603, {});
        QString typed;
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            auto *address = child<QLineEdit>(d, "lineEdit");
            address->clear();
            // The address field takes neither the minus sign nor a third digit, so "-123" leaves
            // "12". Row 9 of the ten variables then gives eeprom_10.
            QTest::keyClicks(address, "-123");
            typed = address->text();
            QCOMPARE(child<QComboBox>(d, "comboBox")->count(), 10);
            child<QComboBox>(d, "comboBox")->setCurrentIndex(9);
        }));
        read->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(typed, QStringLiteral("12"));
        QCOMPARE(read->getCCode(), QStringLiteral("eeprom_10 = ReadEEPROM(12);\n"));

        // Write integer variable 3 to cell 12: the strip shows the variable, the number is 0.
        auto write = stepFrom(604, {"value=40"});
        // Ticking the box opens the chooser while the dialog is still up, so the chooser's answer
        // is queued second. The stored 40 must end as 0 once a variable has taken its place.
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            child<QLineEdit>(d, "lineEdit")->setText("12");
            child<QCheckBox>(d, "checkBox")->click();
        }));
        driver.add(chooseVariableStep(1, 2));
        write->openDialog();
        QVERIFY(driver.done());
        auto *writer = static_cast<writeEeprommodule *>(write.get());
        QCOMPARE(write->getCCode(), QStringLiteral("WriteEEPROM(12, gi_3);\n"));
        QCOMPARE(writer->stripText(), QStringLiteral("gi_3"));
        QCOMPARE(writer->param.value, 0);
        // Reopened: the variable's display name in a disabled field.
        bool shownDisabled = false;
        QString shown;
        // The dialog is opened once more just to read its widgets and is closed with Cancel, so
        // this look leaves the step alone.
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            shown = child<QLineEdit>(d, "lineEdit_2")->text();
            shownDisabled = !child<QLineEdit>(d, "lineEdit_2")->isEnabled() && child<QCheckBox>(d, "checkBox")->isChecked();
        }, false));
        write->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(shown, variableDisplayName(1, 2));
        QVERIFY(shownDisabled);
        QCOMPARE(driver.unexpected(), 0);
    }

    // The code is written as typed, between line breaks; a remark or note is drawn beside the
    // step, in one line, and never written.
    void customCodeAndNotes()
    {
        ModalDriver driver;
        QGraphicsScene scene;
        auto custom = stepFrom(605, {});
        // The scene owns the step while it is in it, and so does the unique_ptr. The step is
        // declared after the scene and is destroyed first, taking itself out of the scene, so it
        // is not deleted twice even if a check ends the test early.
        scene.addItem(custom.get());
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            child<QLineEdit>(d, "lineEdit")->setText("two lights");
            // The typed text already ends in a line break and is not trimmed: with the one the
            // step adds, the result ends in two.
            child<QPlainTextEdit>(d, "plainTextEdit")->setPlainText("a=1;\nb=2;\n");
        }));
        custom->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(custom->getCCode(), QStringLiteral("\na=1;\nb=2;\n\n"));
        QVERIFY(!custom->getCCode().contains("lights"));
        scene.removeItem(custom.get());

        auto note = stepFrom(606, {});
        const QImage before = painted(*note);
        driver.add(inDialog<superdialog>([&](superdialog *d) { child<QLineEdit>(d, "lineEdit")->setText("turn left here"); }));
        note->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(note->getCCode(), QString());
        QCOMPARE(note->getPythonCode(), QString());
        const QImage after = painted(*note);
        // Only the part right of the 140-pixel picture changed, in the comment's green.
        QCOMPARE(after.copy(0, 0, 140, 40), before.copy(0, 0, 140, 40));
        int green = 0;
        // The count starts two pixels past the picture's edge and covers the rest of the image,
        // where the remark is drawn.
        for (int x = 142; x < 400; ++x)
            for (int y = 0; y < 40; ++y) {
                const QColor colour = after.pixelColor(x, y);
                // A comparison adds 1 or 0 to the count. White does not count, as its three parts
                // are equal; green must lead red by more than 60 and blue by more than 30, so
                // softened letter edges can count as well. The limit of 20 is low because the
                // number of pixels depends on the font.
                green += colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 30;
            }
        QVERIFY(green > 20);
    }

    void displayDialog()
    {
        auto step = stepFrom(103, {"text4=kept while a variable", "bVar4=1", "type4=2", "index4=0"});
        ModalDriver driver;
        QString typed, line4;
        bool line4Disabled = false;
        driver.add(inDialog<superdialog>([&](superdialog *d) {
            auto *first = child<QLineEdit>(d, "lineEdit_1");
            // Twenty letters are typed and sixteen stay, the width the field allows. That limit
            // belongs to the dialog: a longer text from a file is kept in full, as the texts above
            // show.
            QTest::keyClicks(first, "abcdefghijklmnopqrst");
            typed = first->text();
            line4 = child<QLineEdit>(d, "lineEdit_4")->text();
            line4Disabled = !child<QLineEdit>(d, "lineEdit_4")->isEnabled();
            child<QCheckBox>(d, "checkBox_2")->click();
        }));
        driver.add(chooseVariableStep(1, 6));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(typed, QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(line4, variableDisplayName(2, 0));
        QVERIFY(line4Disabled);
        auto *display = static_cast<displaymodule *>(step.get());
        QCOMPARE(display->param[3].text, QStringLiteral("kept while a variable"));
        QCOMPARE(step->getCCode(),
                 QStringLiteral("Printf(\"abcdefghijklmnop\\ngi_7=%d\\n\\ngf_1=%f\\n\\n\\n\\n\\n\",gi_7,gf_1);\n"));

        // Cancel after ticking a line leaves the lines as they were.
        driver.add(inDialog<superdialog>([&](superdialog *d) { child<QCheckBox>(d, "checkBox_5")->click(); }, false));
        driver.add(chooseVariableStep(1, 1));
        const QString before = step->getCCode();
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(step->getCCode(), before);
    }

    // The call's dialog: an argument typed, a variable ticked; the go-to button, however often
    // the dialog was opened, asks once per click.
    void callDialog()
    {
        programModel() = ProgramModel();
        MainWindow window;
        TQProgramView *view = window.programView();
        // The step is declared after the window and so destroyed before it. It is also taken out
        // of the scene at the end, because adding it gave the scene ownership.
        auto step = stepFrom(405, {});
        view->programScene()->addItem(step.get());
        ModalDriver driver;
        driver.add(inDialog<subProdialog>([&](subProdialog *d) {
            child<QLineEdit>(d, "lineEdit_1")->setText("0.5");
            // Numbers may be typed with an exponent: "-1e3" is written as -1000. Argument 4 is not
            // touched and stays 0.
            child<QLineEdit>(d, "lineEdit_3")->setText("-1e3");
            child<QCheckBox>(d, "checkBox2_var")->click();
        }));
        driver.add(chooseVariableStep(1, 1));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(step->getCCode(), QStringLiteral("subProgram_2(0.5, gi_2, -1000, 0);\n"));

        for (int k = 0; k < 2; ++k) {
            driver.add(inDialog<subProdialog>([](subProdialog *) {}, false));
            step->openDialog();
            QVERIFY(driver.done());
        }
        // The dialog has been opened and cancelled twice by now. If each opening connected the
        // button once more, one click would now give three signals. The spy is made here so that
        // it counts nothing from before that click.
        QSignalSpy switched(view, &TQProgramView::moduleUpdateSignal);
        // inDialog is not used because it would click OK or Cancel after the check. Here the go-to
        // button itself has to close the dialog, or openDialog would not return. The click is
        // queued so that the driver is finished with the dialog first.
        driver.add([&](QWidget *modal) {
            auto *shown = qobject_cast<subProdialog *>(modal);
            if (!shown)
                return false;
            QTimer::singleShot(0, shown, [shown] { child<QPushButton>(shown, "btn_goto")->click(); });
            return true;
        });
        step->openDialog();
        QVERIFY(driver.done());
        // Three openings, one click: the view switches once.
        QCOMPARE(switched.count(), 1);
        // Going to the sub-program takes none of the dialog's values.
        QCOMPARE(step->getCCode(), QStringLiteral("subProgram_2(0.5, gi_2, -1000, 0);\n"));
        view->programScene()->removeItem(step.get());
    }
};

QObject *makeFlowValuesTest()
{
    // The test class is defined in this source alone, so others get it as a plain QObject to hand
    // to Qt Test. The object has no parent and belongs to the caller.
    return new FlowValuesTest;
}

#include "test_flowvalues.moc"
