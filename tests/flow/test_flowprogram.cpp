// The program text of a chart, the sub-programs with their commands and menu, the code panel,
// and the whole program built by make in the SDK tree with the runtime.
#include "SdkBuild.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/StaticTables.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/newSubProgram.h"
#include "flow/project/ProgramText.h"
#include "flow/steps/subPromodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"

#include "../window/ModalDriver.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUndoStack>

#include <functional>
#include <memory>

using namespace flow;

namespace {

// A program variable as the tests name it: a type flag and a zero-based index. The code name
// counts from one, so {0x1, 2} is written gi_3 in the program text.
struct Var
{
    int type;
    int index;
};

// A fake: stands in for the steps that write texts of their own, which are not all in this
// build and whose texts the assembly must not depend on. It writes fixed texts and names its
// variables as a step does, each "$n" becoming the n-th variable's code name, asked for at
// every text.
class TextStep : public plainmodule
{
public:
    // The step passes type id 101 and a picture to its base like an ordinary plain step, so it can
    // sit on a canvas and be linked into a chain; the texts are what differ. With no Python text
    // given by the caller, Chart::text passes an empty one.
    TextStep(const QString &c, const QString &python, const QList<Var> &vars = {})
        : plainmodule(101, QString(), QStringLiteral(":/fanzhuandianji140x40.png"), QStringLiteral("text")),
          m_c(c), m_python(python), m_vars(vars)
    {
        initCollisionPoints();
    }
    // Filled in at each request, not once in the constructor: the names are asked for while a
    // program text is being built, which is how the build learns what to declare. A cached text
    // would leave the second build in wholeProgram() without its declarations.
    QString getCCode() override { return fill(m_c); }
    QString getPythonCode() override { return fill(m_python); }

private:
    // Works on its own copy of the text, so m_c and m_python keep their "$n" marks for the next
    // request. With {kGi3}, "$1 = $1 + 1;" becomes "gi_3 = gi_3 + 1;", since replace() changes
    // every occurrence.
    QString fill(QString text) const
    {
        // Marks count from one, the list from zero. Keep the lists under ten variables: "$1" is
        // replaced first and would also match the start of "$10". The name is requested even when
        // the text has no such mark.
        for (int i = 0; i < m_vars.size(); ++i)
            text.replace(QStringLiteral("$%1").arg(i + 1), variableCodeName(m_vars.at(i).type, m_vars.at(i).index));
        return text;
    }
    QString m_c, m_python;
    QList<Var> m_vars;
};

// The table and the use counts are globals that outlive a chart, so a renamed or called
// sub-program would leak into the next test. Ids start at 404, hence 404 - 403 = 1 for the first
// default name.
void resetSubPrograms()
{
    for (SubProgramEntry &entry : subProgramTable)
        entry.name = subProgramDefaultName(entry.id - 403);
    // Sets the values in place and keeps the keys, so an id that was counted before stays in the
    // map with a count of zero.
    for (int &count : subProgramUseCount)
        count = 0;
}

// A chart on a real canvas, its chains linked by hand.
struct Chart
{
    std::unique_ptr<TQProgramView> view;

    Chart()
    {
        // The model is emptied before the view is created. In the other order the view's own main
        // step would be registered in a model that is then thrown away.
        programModel() = ProgramModel();
        resetSubPrograms();
        view.reset(new TQProgramView);
    }
    ~Chart()
    {
        // The view goes first. Destroying a call step lowers its sub-program's use count, so the
        // counts are cleared after the steps are gone and the next chart starts from zero.
        view.reset();
        resetSubPrograms();
    }
    supermodule *main() const { return view->mainStep(); }
    // Appends a step at the end of the chain that starts at head.
    supermodule *append(supermodule *head, supermodule *step)
    {
        // Walks to the end, so head may be any step of the chain, and repeated calls build the
        // chain in call order. head must not be null.
        supermodule *last = head;
        while (last->m_pNext)
            last = last->m_pNext;
        // Both directions are set by hand because no drop takes place here. Code that walks down
        // uses m_pNext, code that looks for the head goes up through m_pParent, and the two must
        // agree.
        last->m_pNext = step;
        step->m_pParent = last;
        // The new step belongs to the same program as the head of its chain: appended under
        // sub(404) it gets ownid 404.
        step->ownid = head->chainHead()->ownid;
        if (!step->scene())
            view->programScene()->addItem(step);
        return step;
    }
    // The Python text may be left out when a row compares C alone; the step then contributes an
    // empty Python text.
    supermodule *text(supermodule *head, const QString &c, const QString &python = QString(),
                      const QList<Var> &vars = {})
    {
        return append(head, new TextStep(c, python, vars));
    }
    // Registers the head in taskHeads itself, since it bypasses the drop that does so in the
    // program. Tasks are numbered in the order of these calls: the first becomes user_task1, the
    // second user_task2.
    supermodule *task()
    {
        supermodule *head = createModuleById(kTaskHeadTypeId);
        view->programScene()->addItem(head);
        programModel().taskHeads.append(head);
        return head;
    }
    // id is the type id, 404 for sub-program 1 up to 433 for sub-program 30. The roots stay in
    // call order, which need not be id order, and the program text follows that order.
    supermodule *sub(int id)
    {
        supermodule *head = subProRootModule::make(id, subProgramDefaultName(id - 403));
        // Set by hand, as append() copies the head's ownid to the steps below it.
        head->ownid = id;
        view->programScene()->addItem(head);
        programModel().programRoots.append(head);
        return head;
    }
    // Puts a step on the canvas without linking it to a head or adding it to the model's lists.
    // The same text serves for C and Python, so it would show up in either if the build picked it
    // up.
    supermodule *loose(const QString &c, const QList<Var> &vars)
    {
        auto *step = new TextStep(c, c, vars);
        view->programScene()->addItem(step);
        return step;
    }
};

// The expected texts begin with this line, even that of an empty chart.
const QString kInclude = QStringLiteral("#include \"volturn.h\"\n");
// Returns the bare signature without an ending, so a row can add ";\n" for the prototype or
// "\n{\n" for the function.
QString subHead(int n)
{
    return QStringLiteral("void subProgram_%1(float param_1, float param_2, float param_3, float param_4)").arg(n);
}
// Type flags with zero-based indexes: these give gi_1, gi_2, gi_3, gf_1, logic_1 and param_1. In
// the runtime chart's attributes the same flags are written in decimal, 0x4000 as 16384 and
// 0x2000000 as 33554432.
const Var kGi1{0x1, 0}, kGi2{0x1, 1}, kGi3{0x1, 2}, kGf1{0x2, 0}, kLogic1{0x4000, 0}, kParam1{0x2000000, 0};

using ChartBuilder = std::function<void(Chart &)>;

// Builds the bytes a palette drag carries. The type must be in the step tables, as the entry is
// used without a null check, so buildModuleTypeTables() has to run first.
QByteArray payload(int typeId)
{
    const ModuleTypeEntry *entry = findModuleType(typeId);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The receiving scene reads a plain stream without field names, so the order counts: icon,
    // picture, name, then the type id. The cast fixes the id at 32 bits whatever the field's own
    // type is.
    stream << entry->iconPath << entry->picturePath << entry->name << qint32(entry->typeId);
    return bytes;
}

// The main window as start-up builds it, with the sub-program tables fresh.
struct Window
{
    std::unique_ptr<MainWindow> window;
    ModalDriver driver;

    Window()
    {
        // Model and tables are reset before the window is built, because building it registers the
        // main program: rootIds() then holds 0 without any test adding it.
        programModel() = ProgramModel();
        resetSubPrograms();
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        // A failure here is recorded but returns from the constructor alone; the test function
        // that made the Window still runs on.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~Window()
    {
        // The window is destroyed by hand while driver still exists, and before the use counts are
        // cleared, so what the dying steps do to the counts is wiped as well.
        window.reset();
        resetSubPrograms();
    }
    TQProgramView *view() { return window->programView(); }
    TQToolBar *toolBar() { return window->toolBar(); }
    // The sub-program menu as a click on its button builds it.
    QList<QAction *> funMenu()
    {
        // A real click runs the button's own handler, so the list and the enabled states are those
        // a user would get at this moment.
        QTest::mouseClick(toolBar()->subProgramButton(), Qt::LeftButton);
        QMenu *menu = toolBar()->subProgramMenu();
        // The popup is closed at once so that it doesn't stay over the window; its actions can
        // still be read and triggered.
        menu->hide();
        return menu->actions();
    }
    // Rebuilds the menu on each call, then searches the top level and one level of sub-menus.
    // Returns null when no entry has the text; an entry that is greyed is still returned.
    QAction *funEntry(const QString &text)
    {
        for (QAction *action : funMenu()) {
            if (action->text() == text)
                return action;
            if (action->menu())
                for (QAction *inner : action->menu()->actions())
                    if (inner->text() == text)
                        return inner;
        }
        return nullptr;
    }
    void runEntry(const QString &text)
    {
        QAction *action = funEntry(text);
        // Keeps trigger() from being called on null. It leaves this helper, not the test, so the
        // caller's later checks still run. A disabled action ignores trigger().
        QVERIFY2(action, qPrintable(text));
        action->trigger();
    }
    // New sub-program through the menu, the name dialog answered with OK (the preset name
    // when none is given); the preset is recorded.
    void newSub(const QString &name = QString(), QString *preset = nullptr)
    {
        // The answer is queued before the menu entry runs, because the dialog is modal. The name
        // is copied into the handler, but preset is a plain pointer: the caller's string must live
        // until waitDriven() has returned.
        driver.add([name, preset](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            // Read before the name is typed in, otherwise it would record the caller's own text
            // instead of the suggested one.
            if (preset)
                *preset = dialog->nameEdit()->text();
            // Tests for null, not for empty: QString() keeps the suggested name, while an empty
            // but non-null string would be typed in.
            if (!name.isNull())
                dialog->nameEdit()->setText(name);
            dialog->okButton()->click();
            return true;
        });
        runEntry(QStringLiteral("新建子程序"));
    }
    // Switches the way a user would where the top level of the menu allows it. Id 0 is the main
    // program, which has an entry of its own.
    void show(int id)
    {
        if (id == 0) {
            runEntry(QStringLiteral("返回主程序"));
            return;
        }
        for (QAction *action : funMenu())
            if (action->data().value<modulesId>() == id && !action->data().isNull()) {
                action->trigger();
                return;
            }
        // funMenu() returns the top level alone, so a program listed in the sub-menu isn't found
        // above. With sixteen sub-programs that is id 419, and it is shown by calling the view
        // directly.
        view()->OnSwitchProgram(id);
    }
    // Expects an information box, records its title and text and closes it.
    void expectBox(QString *title, QString *text)
    {
        // Must be queued before the action that raises the box. Both strings are written when the
        // box appears, so they have to outlive the following waitDriven(), and reading them
        // earlier shows them empty.
        driver.add([title, text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            *title = box->windowTitle();
            *text = box->text();
            // Clicks the first button whatever it says, which suits a box with a single button but
            // not a question.
            box->buttons().first()->click();
            return true;
        });
    }
    // Drops a palette step at a scene position without a mouse or a drag loop, and returns the
    // step it made, or null when the scene refused it.
    supermodule *drop(int typeId, const QPointF &at)
    {
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(typeId));
        // The counter holds the key the next new step will get. If it is 7 before the drop, the
        // dropped step has key 7; if nothing was made, no step has that key and the lookup gives
        // null.
        const int before = programModel().moduleKeyCounter;
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setScenePos(at);
        event.setMimeData(&data);
        event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
        event.setProposedAction(Qt::CopyAction);
        // sendEvent() is synchronous: the drop is finished when it returns, so the event and its
        // data can live on this stack and the model can be asked straight away.
        QCoreApplication::sendEvent(view()->programScene(), &event);
        return programModel().stepForKey(before);
    }
    // The type ids of the programs in the order of the model's list, with the main program as 0.
    // Comparing the list checks order as well as membership.
    QList<int> rootIds() const
    {
        QList<int> ids;
        for (supermodule *root : programModel().programRoots)
            ids << root->typeId;
        return ids;
    }
    // Runs the event loop until the queued answers are used up, for five seconds at most, and
    // returns false on timeout. Call it before looking at anything a handler records.
    bool waitDriven() { return QTest::qWaitFor([this] { return driver.done(); }, 5000); }
};

// --- the real-peer chart ----------------------------------------------------------------------

enum Program { MainProgram, Task1, Task2, SubProgram1 };

struct ChartRow
{
    // Also the index into programHeads in chartBuildsWithTheRuntime(), so the enum's order and
    // that array's order must match.
    Program program;
    int typeId;
    // Element attributes besides the common ones, as "name=value" pairs.
    const char *attributes;
};

// One row per step of the chart the runtime builds, in chain order within each program. The
// steps of every type that writes text belong here, in each of their forms.
const ChartRow kRuntimeChart[] = {
    {MainProgram, 404, ""},
    // Counted loops: a number, a variable.
    {MainProgram, 301, "times=5"},
    {MainProgram, 301, "bVar=1 type=1 index=2"},
    // Conditional loops: a logic variable alone, two sensor clauses.
    {MainProgram, 302, "type1_1=16384"},
    {MainProgram, 302, "sensor1_1=1 sensor1type_1=8 operate_1=> value2_1=1 b2=1 sensor1_2=1 "
                       "sensor1type_2=9 operate_2=< value2_2=50 logicType_2=&&"},
    // Conditions: a sensor against a sensor or a both-sided join, a variable against a number.
    {MainProgram, 300, "sensor1_1=1 sensor1type_1=6 operate_1=== sensor2_1=1 sensor2type_1=11 b2=1 "
                       "sensor1_2=1 sensor1type_2=10 operate_2=> value2_2=10 logicType_2=||"},
    {MainProgram, 300, "type1_1=1 index1_1=0 operate_1=>= bvar2_1=1 type2_1=2 index2_1=1"},
    // Motor: fresh, two channels with a variable, timed, by distance on a float variable.
    {MainProgram, 100, ""},
    {MainProgram, 100, "bCheck_1=1 value_1=80 bCheck_3=1 param_3=1 varType_3=1 varIndex_3=1"},
    {MainProgram, 100, "bCheck_2=1 bAdvance=1 advType=2 value=1.5"},
    {MainProgram, 100, "bCheck_4=1 param_4=1 varType_4=2 bAdvance=1 advType=1 distance=1600"},
    // Values: the sub-program called with numbers and with a variable, a calculation with a
    // negative number after "-", random, compare, logic, outputs, EEPROM, own code, a note,
    // and a display whose texts need escaping.
    {MainProgram, 404, "value_1=0.5 value_2=-2 value_4=7"},
    {MainProgram, 404, "param_1=1 varType_1=1 varIndex_1=1 value_2=3"},
    {MainProgram, 500, "valuetype=2 paramtype1=2 paramindex1=1 bVar1=1 ope1=+ paramvalue2=3.5 ope2=* paramtype3=1 "
                       "paramindex3=2 bVar3=1 ope3=无效"},
    {MainProgram, 500, "paramvalue1=1 ope1=- paramvalue2=-2 ope2=无效 ope3=无效"},
    {MainProgram, 501, "value1=50 value2=10 index=3"},
    {MainProgram, 502, "valudeindex=1 bVar1=1 paramtype1=1 ope1=< paramvalue2=3.5"},
    {MainProgram, 503, "ope1=||"},
    {MainProgram, 602, "value=4095 open=1"},
    {MainProgram, 603, "address=5 index=2"},
    {MainProgram, 604, "address=12 type=1 index=2 bVar=1"},
    {MainProgram, 605, "comment=clock code=seconds();"},
    {MainProgram, 606, "notes=here"},
    {MainProgram, 103, "text1=50%\"ok\" text2=a\\b bVar3=1 type3=2 index3=1 bVar4=1 type4=1"},
    // Last in its chain: the compiler drops every call after an endless loop.
    {MainProgram, 303, ""},
    // Mecanum.
    {Task1, 118, ""},
    {Task1, 118, "power.refVar=1 power.varType=2 angle.value=45"},
    {Task1, 119, ""},
    {Task1, 119, "power=75 dircetion=1"},
    {Task1, 300, "sensor1_1=1 sensor1type_1=15 operate_1=!= value2_1=0 b2=1 sensor1_2=1 "
                 "sensor1type_2=14 operate_2=>= value2_2=1.5 logicType_2=&&"},
    // AI patrol, fresh and with reals in each form.
    {Task2, 800, ""},
    {Task2, 801, ""},
    {Task2, 801, "time=0.05"},
    {Task2, 802, "time=12.5"},
    {Task2, 803, "left_power=-30 right_power=30"},
    {Task2, 804, ""},
    {Task2, 805, "time=1e-07"},
    {Task2, 806, "time=1234567"},
    {Task2, 807, ""},
    {Task2, 808, ""},
    // AI vision and light.
    {Task2, 809, ""},
    {Task2, 809, "varType=2 mode=2 varIndex=2 port=5"},
    {Task2, 810, "varType=1"},
    {Task2, 811, "varIndex=9"},
    {Task2, 812, "status=2"},
    {Task2, 607, ""},
    // Conditions on a sub-program parameter and a logic variable; the parameters on the screen
    // and in a calculation. The sub-program neither calls itself nor ends in an endless loop:
    // user_main calls it, and a call that never returns lets the compiler drop what follows.
    {SubProgram1, 103, "bVar1=1 type1=33554432 index1=0 text2=sub"},
    {SubProgram1, 500, "valuetype=2 bVar1=1 paramtype1=33554432 paramindex1=1 ope1=/ paramvalue2=2"},
    {SubProgram1, 300, "type1_1=33554432 index1_1=0 operate_1=> value2_1=1"},
    {SubProgram1, 302, "type1_1=16384 b2=1 sensor1_2=1 sensor1type_2=0 sensor1index_2=2 operate_2=<= "
                       "value2_2=5 logicType_2=||"},
    {SubProgram1, 301, "times=3"},
    // Motion: motor sets, outputs, servos, encoders and the line patrol, in each form.
    {Task1, 101, "state=6"},
    {Task1, 102, "state=15"},
    {Task1, 101, "state=0"},
    {Task1, 104, "value=10 open=1"},
    {Task1, 105, "param=5 open=0"},
    {Task1, 107, ""},
    {Task1, 107, "motor_id=254 speed=-100 angel=-150 pattern=1"},
    {Task1, 610, "value=3 index=9"},
    {Task1, 611, "oldId=3 newId=7"},
    {Task1, 613, "value=10 type=0"},
    {Task1, 613, "value=3 index=4 type=1"},
    {Task1, 614, ""},
    {Task1, 700, "ltongdao=2 rtongdao=3 lpower=80 rpower=-80 tongdao1=5 grayType=1"},
    {Task1, 701, ""},
    {Task1, 702, "type=2 speed=60 time=0.5"},
    {Task1, 703, "speed=60 time=1.25"},
    {Task1, 704, "type=0 lspeed=-30 rspeed=30"},
    {Task1, 705, "type=0 lspeed=40 rspeed=40 time=0.5"},
    {Task1, 705, "type=1 lspeed=40 rspeed=40 distance=1600"},
    {Task1, 705, "type=2 lspeed=40 rspeed=40 sensorPort=12 operatorindex=4 value=1000"},
    {Task1, 706, ""},
    {Task1, 707, "value=60 comment=fast"},
};

} // namespace

// QTest::addColumn needs the metatype to carry a callable in a data table. The macro has to stand
// outside any namespace and before the first use of ChartBuilder as a column.
Q_DECLARE_METATYPE(ChartBuilder)

class FlowProgramTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. Drops, createModuleById() and variable names depend on
    // these tables, so a slot can't be moved into a run without them.
    void initTestCase()
    {
        buildModuleTypeTables();
        buildVariableTables();
    }

    void indentation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("indented");
        // Braces stand at the depth of the line that opens them, and what they hold goes six
        // blanks further in, so the innermost line gets twelve.
        QTest::newRow("six blanks a level") << "a\n{\nb\n{\nc\n}\n}\n" << "a\n{\n      b\n      {\n            c\n      }\n}\n";
        // Depth follows lines, not braces: "a{{" raises it by one, which is why the single "}"
        // already brings c back to the margin.
        QTest::newRow("two braces on a line raise once") << "a{{\nb\n}\nc\n" << "a{{\n      b\n}\nc\n";
        // The line "} else {" lowers the depth before it is written and raises it after, so it
        // lines up with the if while both branches stay indented.
        QTest::newRow("close and open on a line") << "if(a)\n{\nb\n} else {\nc\n}\n" << "if(a)\n{\n      b\n} else {\n      c\n}\n";
        QTest::newRow("empty lines dropped") << "\n\na\n\n{\n\nb\n}\n\n" << "a\n{\n      b\n}\n";
        // The depth isn't held at zero but goes on counting below it. Two closes give -2, the
        // later "{" makes it -1, and b therefore stays at the margin; a depth held at zero would
        // have indented b by six blanks.
        QTest::newRow("a close too many stands at the margin") << "}\n}\na\n{\nb\n" << "}\n}\na\n{\nb\n";
    }
    void indentation()
    {
        QFETCH(QString, text);
        QFETCH(QString, indented);
        // Changes the string in place, so the row's own copy serves as both input and result.
        indentProgramText(text);
        QCOMPARE(text, indented);
    }

    void pythonFromBraces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("python");
        // Covers a brace on its own line and one at the end of "else:{". Neither reaches the
        // output, a "pass" already there isn't doubled, and the surplus "}" at the end leaves no
        // trace.
        QTest::newRow("branches with their pass")
            << "if x:\n{\nVolturn.a()\n}\nelse:{\n\npass\n}\n\n}\n"
            << "if x:\n      Volturn.a()\nelse:\n      pass\n";
        QTest::newRow("nested blocks") << "while True:\n{\nif a:\n{\nb()\n}\n}\n"
                                       << "while True:\n      if a:\n            b()\n";
        QTest::newRow("whitespace lines go") << "a\n   \n\t\nb\n" << "a\nb\n";
        // Python doesn't allow a block without a statement, so a "{" directly followed by "}" must
        // yield one.
        QTest::newRow("an empty block gets a pass") << "def f():\n{\n}\nx\n" << "def f():\n      pass\nx\n";
    }
    void pythonFromBraces()
    {
        QFETCH(QString, text);
        QFETCH(QString, python);
        // The qualifier is needed: inside this class the plain name finds the test slot
        // pythonFromBraces() and not the function under test.
        QCOMPARE(flow::pythonFromBraces(text), python);
    }

    // Rows give a chart, its full C text and its number of tasks. The text runs: include,
    // prototypes, declarations of the variables used, sub-program functions, user_main, then the
    // task functions.
    void wholeProgram_data()
    {
        QTest::addColumn<ChartBuilder>("build");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tasks");
        QTest::newRow("empty chart") << ChartBuilder([](Chart &) {})
                                     << kInclude + "void user_main()\n{\n}\n" << 0;
        // user_main is written first although the tasks are roots of their own, and the tasks are
        // numbered from one in the order they were made.
        QTest::newRow("two tasks after user_main, left to right")
            << ChartBuilder([](Chart &c) {
                   c.text(c.main(), "wait($1);\n", "", {kGi1});
                   c.text(c.task(), "left();\n");
                   c.text(c.task(), "right();\n");
               })
            << kInclude + "int gi_1 = 0;\nvoid user_main()\n{\n      wait(gi_1);\n}\n"
                          "void user_task1()\n{\n      left();\n}\nvoid user_task2()\n{\n      right();\n}\n"
            << 2;
        // Id 406 gives number 406 - 403 = 3, even with no other sub-program in the chart. gi_2 is
        // used in two programs but declared once, and param_1 comes from the function's own
        // parameter list.
        QTest::newRow("sub-program 3 alone, prototype before the declarations, shared variable once")
            << ChartBuilder([](Chart &c) {
                   c.text(c.sub(406), "$1 = $2;\n", "", {kGi2, kParam1});
                   c.text(c.main(), "wait($1);\n", "", {kGi2});
                   c.view->OnSwitchProgram(0);
               })
            << kInclude + subHead(3) + ";\nint gi_2 = 0;\n" + subHead(3) + "\n{\n      gi_2 = param_1;\n}\n"
                   "void user_main()\n{\n      wait(gi_2);\n}\n"
            << 0;
        // A sub-program's variables are declared at file level as well, and user_main is written
        // even when it is empty.
        QTest::newRow("variable used only in a sub-program, parameters never declared")
            << ChartBuilder([](Chart &c) {
                   supermodule *sub = c.sub(404);
                   c.text(sub, "$1 = $2;\n", "", {kGi3, kParam1});
                   c.text(sub, "$1 = $1 + 1;\n", "", {kGi3});
               })
            << kInclude + subHead(1) + ";\nint gi_3 = 0;\n" + subHead(1)
                   + "\n{\n      gi_3 = param_1;\n      gi_3 = gi_3 + 1;\n}\nvoid user_main()\n{\n}\n"
            << 0;
        // The step asks for logic_1, gf_1, gi_3, gi_1; the declarations come out sorted by flag
        // 0x1, 0x2, 0x4000, and by index within 0x1. The order of use doesn't matter.
        QTest::newRow("declarations by type flag, then index")
            << ChartBuilder([](Chart &c) {
                   c.text(c.main(), "f($1, $2, $3, $4);\n", "", {kLogic1, kGf1, kGi3, kGi1});
               })
            << kInclude + "int gi_1 = 0;\nint gi_3 = 0;\nfloat gf_1 = 0;\nint logic_1 = 0;\n"
                          "void user_main()\n{\n      f(logic_1, gf_1, gi_3, gi_1);\n}\n"
            << 0;
        // Sub-program 2 is made before sub-program 1 and comes first in both prototypes and
        // functions: the list's order decides, not the number.
        QTest::newRow("sub-programs in root order, then user_main")
            << ChartBuilder([](Chart &c) {
                   c.text(c.sub(405), "b();\n");
                   c.text(c.sub(404), "a();\n");
               })
            << kInclude + subHead(2) + ";\n" + subHead(1) + ";\n" + subHead(2) + "\n{\n      b();\n}\n"
                   + subHead(1) + "\n{\n      a();\n}\nvoid user_main()\n{\n}\n"
            << 0;
        // The loose step names gi_1, so a build that asked it for its text would show up twice, as
        // a call and as a declaration.
        QTest::newRow("loose chain writes and declares nothing")
            << ChartBuilder([](Chart &c) { c.loose("never($1);\n", {kGi1}); })
            << kInclude + "void user_main()\n{\n}\n" << 0;
        // The step's text is indented as part of user_main, not on its own. "if(a) { {" raises the
        // depth once, so b() stands at three levels, 18 blanks, and the blank line between the
        // closes is dropped.
        QTest::newRow("block inside user_main indents by depth")
            << ChartBuilder([](Chart &c) { c.text(c.main(), "while(1)\n{\nif(a) { {\nb();\n}\n\n}\n"); })
            << kInclude + "void user_main()\n{\n      while(1)\n      {\n            if(a) { {\n                  b();\n            }\n      }\n}\n"
            << 0;
    }
    void wholeProgram()
    {
        QFETCH(ChartBuilder, build);
        QFETCH(QString, text);
        QFETCH(int, tasks);
        Chart chart;
        build(chart);
        QCOMPARE(buildProgramText(), text);
        QCOMPARE(programTaskCount(), tasks);
        // Built afresh: a second build counts the uses again from nothing.
        QCOMPARE(buildProgramText(), text);
    }

    // Rows give the chart, the program shown (0 for main, otherwise a sub-program's id), the text
    // kind, 1 for C and 2 for Python, and the expected text.
    void programShown_data()
    {
        QTest::addColumn<ChartBuilder>("build");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // One chart serves the rows, with a different variable in main and in sub-program 1, so a
        // declaration that belongs to a program not shown would be noticed. Sub-program 2 is left
        // empty on purpose.
        const ChartBuilder chart = [](Chart &c) {
            c.text(c.main(), "wait($1);\n", "Volturn.wait($1)\n", {kGi1});
            c.text(c.task(), "t();\n", "Volturn.t()\n");
            c.text(c.sub(404), "s($1);\n", "Volturn.s($1)\n", {kGi2});
            c.sub(405);
        };
        // Unlike the whole program, the text of the shown one leaves out the sub-programs, their
        // prototypes and gi_2, which is used in one of them.
        QTest::newRow("main shown, C with the tasks") << chart << 0 << 1
            << kInclude + "int gi_1 = 0;\nvoid user_main()\n{\n      wait(gi_1);\n}\nvoid user_task1()\n{\n      t();\n}\n";
        // The shown function has no prototype before it, and user_main is left out together with
        // its gi_1, but the task is still written.
        QTest::newRow("sub-program shown, C holds its function and the tasks") << chart << 404 << 1
            << kInclude + "int gi_2 = 0;\n" + subHead(1) + "\n{\n      s(gi_2);\n}\nvoid user_task1()\n{\n      t();\n}\n";
        // The main program's Python statements stand at the top level without a function around
        // them. The chart's task isn't written here, unlike in the C text.
        QTest::newRow("main shown, Python at the top level") << chart << 0 << 2
            << "import Volturn\ngi_1 = 0\nVolturn.wait(gi_1)\n";
        QTest::newRow("sub-program shown, Python function") << chart << 404 << 2
            << "import Volturn\ngi_2 = 0\ndef subProgram_1(param_1, param_2, param_3, param_4):\n      Volturn.s(gi_2)\n";
        // The empty sub-program is still a function and needs "pass" to be valid Python.
        QTest::newRow("empty sub-program, Python function with pass") << chart << 405 << 2
            << "import Volturn\ndef subProgram_2(param_1, param_2, param_3, param_4):\n      pass\n";
    }
    void programShown()
    {
        QFETCH(ChartBuilder, build);
        QFETCH(int, shown);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Chart chart;
        build(chart);
        // The text follows the program the view shows, so the switch has to come before the build.
        chart.view->OnSwitchProgram(shown);
        const QString got = buildCurrentProgramText(TextKind(kind));
        QCOMPARE(got, text);
        // Checks the form apart from the row's text: no brace is left over from the intermediate
        // form and no blank line remains.
        if (kind == 2)
            QVERIFY(!got.contains(QRegularExpression("[{}]|\\n\\s*\\n")));
    }

    void subProgramHeadTextsAndElement_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("number");
        QTest::newRow("first") << 404 << "1";
        QTest::newRow("third") << 406 << "3";
        // The highest id the program hands out, 433 - 403 = 30; thirtyOneRootsAreTheCeiling()
        // reaches it.
        QTest::newRow("thirtieth") << 433 << "30";
    }
    void subProgramHeadTextsAndElement()
    {
        QFETCH(int, id);
        QFETCH(QString, number);
        Chart chart;
        supermodule *head = chart.sub(id);
        auto *root = dynamic_cast<subProRootModule *>(head);
        QVERIFY(root);
        const QString params = "(float param_1, float param_2, float param_3, float param_4)";
        // The head opens the brace and leaves it open, since the chain's steps follow inside it;
        // the closing brace isn't part of the head's text.
        QCOMPARE(root->getCCode(), "void subProgram_" + number + params + "\n{\n");
        QCOMPARE(root->prototype(), "void subProgram_" + number + params + ";\n");
        // Python heads are written with a brace too. It is an intermediate form, which
        // pythonFromBraces() turns into indentation.
        QCOMPARE(root->getPythonCode(), "def subProgram_" + number + "(param_1, param_2, param_3, param_4):\n{\n");
        // A head gives null instead of a copy, so code that clones steps has to expect null here.
        QVERIFY(!root->clone());

        // The fractions show how positions are stored: x = 12.7 is saved as "12", so it is cut
        // off, not rounded to 13, and the loaded head stands at (12, 40).
        head->setPos(12.7, 40.2);
        head->name = QStringLiteral("绕场");
        head->ownid = id;
        head->moduleKey = 9;
        QDomDocument doc;
        QDomElement parent = doc.createElement("node");
        head->saveElement(parent, doc);
        const QDomElement e = parent.firstChildElement();
        QCOMPARE(e.attribute("id"), QString::number(id));
        QCOMPARE(e.attribute("x"), QStringLiteral("12"));
        QCOMPARE(e.attribute("proname"), QStringLiteral("绕场"));
        QCOMPARE(e.attribute("proroot"), QStringLiteral("1"));
        // Made with an empty name, so the name compared below can have come from nowhere but the
        // element.
        subProRootModule *back = subProRootModule::make(id, QString());
        back->loadElement(e);
        QCOMPARE(back->name, QStringLiteral("绕场"));
        QCOMPARE(back->moduleKey, 9);
        QCOMPARE(back->ownid, id);
        QCOMPARE(back->scenePos(), QPointF(12, 40));
        // This head was not put on a scene, so nothing else deletes it. The one made by
        // chart.sub() belongs to the chart's scene.
        delete back;
    }

    void callStepsCountTheirUses()
    {
        Chart chart;
        // value() reads without adding a key, which the check on id 400 at the end relies on;
        // operator[] would create the entry.
        QCOMPARE(subProgramUseCount.value(405), 0);
        supermodule *call = createModuleById(405);
        QVERIFY(dynamic_cast<subPromodule *>(call));
        QCOMPARE(call->typeId, 405);
        QCOMPARE(subProgramUseCount.value(405), 1);
        // A clone is a call of its own, so the count goes from 1 to 2 here. deleteChain() then
        // takes it to 1, and the copy's removal to 0.
        supermodule *copy = call->clone();
        QCOMPARE(subProgramUseCount.value(405), 2);
        chart.view->programScene()->addItem(call);
        supermodule::deleteChain(call);
        QCOMPARE(subProgramUseCount.value(405), 1);
        // Removal hook and destruction lower the count once between them.
        copy->onRemove();
        // onRemove() has already lowered the count. The destructor must notice that: lowering it
        // again would leave -1 here.
        delete copy;
        QCOMPARE(subProgramUseCount.value(405), 0);
        // The palette's "new sub-program" entry calls none.
        delete createModuleById(400);
        QCOMPARE(subProgramUseCount.value(400), 0);
        // A count of zero could also mean an entry that went up and down again. The missing key
        // shows that type 400 was not counted at all.
        QVERIFY(!subProgramUseCount.contains(400));
    }

    void nameDialogRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        // The limit is in UTF-8 bytes, not characters: 18 letters pass, and so do six Chinese
        // characters at three bytes each, while seven make 21 and are refused.
        QTest::newRow("18 bytes") << QString(18, 'a') << QString();
        QTest::newRow("19 bytes") << QString(19, 'a') << "子程序名称过长";
        QTest::newRow("six Chinese, 18 bytes") << "子程序名称六" << QString();
        QTest::newRow("seven Chinese, 21 bytes") << "子程序名称有七" << "子程序名称过长";
        QTest::newRow("another sub-program's name") << "子程序一" << "子程序名已存在";
        QTest::newRow("the main program's name") << "主程序" << "子程序名已存在";
        // Sub-program 3's table entry already carries this name, but no such program exists. The
        // clash test therefore has to look at the programs present, not at the table.
        QTest::newRow("a free default name") << "子程序三" << QString();
    }
    void nameDialogRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        Window w;
        // Sub-program 1 must exist first with its default name, so that one of the rows has
        // something to clash with. The name under test then goes to the second one, id 405.
        w.newSub();
        QVERIFY(w.waitDriven());
        w.show(0);
        QString title, text, dialogTitle;
        bool stayedOpen = false;
        // Captures by reference, so the strings and the flag declared above must stay in scope
        // until waitDriven() has returned.
        w.driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            dialogTitle = dialog->windowTitle();
            dialog->nameEdit()->setText(name);
            // Queued: a refusal's box runs a loop of its own, which the driver must not be inside.
            QMetaObject::invokeMethod(dialog->okButton(), &QPushButton::click, Qt::QueuedConnection);
            return true;
        });
        // A refusal needs two more answers, in this order: the box, then the same name dialog
        // again, which has to be cancelled or its modal loop would not end.
        if (!refusal.isEmpty()) {
            w.expectBox(&title, &text);
            w.driver.add([&](QWidget *modal) {
                auto *dialog = qobject_cast<newSubProgram *>(modal);
                if (!dialog)
                    return false;
                // After a refusal the dialog must still be open with the typed name untouched, so
                // that the user can correct it.
                stayedOpen = dialog->isVisible() && dialog->nameEdit()->text() == name;
                dialog->cancelButton()->click();
                return true;
            });
        }
        w.runEntry(QStringLiteral("新建子程序"));
        QVERIFY(w.waitDriven());
        QCOMPARE(w.driver.unexpected(), 0);
        QCOMPARE(dialogTitle, QStringLiteral("新建子程序"));
        if (refusal.isEmpty()) {
            QCOMPARE(w.rootIds(), (QList<int>{0, 404, 405}));
            QCOMPARE(programModel().programRoots.last()->name, name);
            // Entry i of the table belongs to id 404 + i, so at(1) is 405. A refused name must
            // leave the default in this entry.
            QCOMPARE(subProgramTable.at(1).name, name);
        } else {
            QCOMPARE(title, QStringLiteral("提示"));
            QCOMPARE(text, refusal);
            QVERIFY(stayedOpen);
            QCOMPARE(w.rootIds(), (QList<int>{0, 404}));
            QCOMPARE(subProgramTable.at(1).name, QStringLiteral("子程序二"));
        }
    }

    // Ids are reused: a deleted sub-program's id and default name become free, and the next new
    // one takes the lowest free id.
    void newSubProgramTakesTheLowestFreeId()
    {
        Window w;
        QString preset;
        w.newSub(QString(), &preset);
        QVERIFY(w.waitDriven());
        QCOMPARE(preset, QStringLiteral("子程序一"));
        supermodule *head = programModel().programRoots.last();
        QCOMPARE(head->typeId, 404);
        QCOMPARE(head->name, QStringLiteral("子程序一"));
        QCOMPARE(head->picturePath, QStringLiteral(":/xinjianzichengxu140x40.png"));
        // The new program is the one shown: the main step and the tasks are hidden.
        QVERIFY(head->isVisible());
        // Exactly one program is on view at a time, and creating one switches to it.
        QVERIFY(!w.view()->mainStep()->isVisible());
        QCOMPARE(w.view()->currentRoot(), head);
        w.newSub(QStringLiteral("巡线"));
        w.newSub();
        QVERIFY(w.waitDriven());
        QCOMPARE(w.rootIds(), (QList<int>{0, 404, 405, 406}));
        // Sub-program 406 was made last and is now the one shown, so the first head is hidden.
        QVERIFY(!head->isVisible());

        w.show(405);
        QVERIFY(programModel().programRoots.at(2)->isVisible());
        w.runEntry(QStringLiteral("删除当前子程序"));
        QCOMPARE(w.rootIds(), (QList<int>{0, 404, 406}));
        // Deleting puts the default name back in the table, where "巡线" stood before; without that
        // the next preset would be the deleted program's name.
        QCOMPARE(subProgramTable.at(1).name, QStringLiteral("子程序二"));
        QVERIFY(w.view()->mainStep()->isVisible());
        w.newSub(QString(), &preset);
        QVERIFY(w.waitDriven());
        QCOMPARE(preset, QStringLiteral("子程序二"));
        // The new program takes the free id 405 but goes to the end of the list. An index into
        // programRoots therefore says nothing about the id.
        QCOMPARE(w.rootIds(), (QList<int>{0, 404, 406, 405}));
        QCOMPARE(w.driver.unexpected(), 0);
    }

    void thirtyOneRootsAreTheCeiling()
    {
        Window w;
        // Thirty sub-programs take the ids 404 to 433; with the main program that makes 31 roots.
        for (int i = 0; i < 30; ++i)
            w.newSub();
        QVERIFY(w.waitDriven());
        QCOMPARE(programModel().programRoots.size(), 31);
        QCOMPARE(programModel().programRoots.last()->typeId, 433);
        QString title, text;
        // The one answer queued is for the box. At the limit the refusal has to come before the
        // name dialog, which would find no handler.
        w.expectBox(&title, &text);
        w.runEntry(QStringLiteral("新建子程序"));
        QVERIFY(w.waitDriven());
        QCOMPARE(text, QStringLiteral("子程序数量到达上限"));
        QCOMPARE(title, QStringLiteral("提示"));
        QCOMPARE(programModel().programRoots.size(), 31);
    }

    void deletingRefusesTheMainProgramAndAProgramInUse()
    {
        Window w;
        QString title, text;
        // Greyed in the menu; the command itself still answers when it comes another way.
        QVERIFY(!w.funEntry(QStringLiteral("删除当前子程序"))->isEnabled());
        w.expectBox(&title, &text);
        // The signal is emitted directly because trigger() does nothing on a disabled action, and
        // the command's own refusal would go untested.
        emit w.toolBar()->delSubSignal();
        QVERIFY(w.waitDriven());
        QCOMPARE(title, QStringLiteral("提示"));
        QCOMPARE(text, QStringLiteral("主程序不能删除"));

        w.newSub();
        w.newSub();
        QVERIFY(w.waitDriven());
        // A call of sub-program 2 dropped into the main program.
        w.show(0);
        supermodule *main = w.view()->mainStep();
        // An offset of (70, 60) from a step's position is close enough for the scene to link the
        // new step below it; the next checks confirm the link before anything depends on it.
        supermodule *call = w.drop(405, main->scenePos() + QPointF(70, 60));
        QVERIFY(call);
        QCOMPARE(main->m_pNext, call);
        QCOMPARE(call->name, QStringLiteral("子程序二"));
        QCOMPARE(subProgramUseCount.value(405), 1);

        w.show(405);
        w.expectBox(&title, &text);
        w.runEntry(QStringLiteral("删除当前子程序"));
        QVERIFY(w.waitDriven());
        QCOMPARE(text, QStringLiteral("该程序正在使用，不能删除"));
        QCOMPARE(w.rootIds(), (QList<int>{0, 404, 405}));

        // The drop undone, the call is gone and the sub-program can go.
        w.show(0);
        // The undo goes through the keyboard shortcut, so the view needs the focus. It works on
        // the main program's stack, because that is the program shown.
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!main->m_pNext);
        // Undoing the drop must also give the use back. If the count stayed at 1, sub-program 2
        // could not be deleted any more.
        QCOMPARE(subProgramUseCount.value(405), 0);
        w.show(405);
        w.runEntry(QStringLiteral("删除当前子程序"));
        QCOMPARE(w.rootIds(), (QList<int>{0, 404}));
        QCOMPARE(w.driver.unexpected(), 0);
    }

    // A sub-program owns more than the chain under its head: loose chains dropped while it was
    // shown and its undo stack go with it, while other programs' steps stay.
    void deletingTakesTheLooseChainsAndTheUndoStack()
    {
        Window w;
        w.newSub();
        QVERIFY(w.waitDriven());
        supermodule *head = programModel().programRoots.last();
        supermodule *inChain = w.drop(101, head->scenePos() + QPointF(70, 60));
        // Far from every other step, so the drop links to nothing; the next drop, close to this
        // one, makes it a chain of two.
        supermodule *loose = w.drop(102, QPointF(3000, 3000));
        supermodule *looseNext = w.drop(103, loose->scenePos() + QPointF(70, 60));
        QVERIFY(inChain && loose && looseNext);
        QCOMPARE(head->m_pNext, inChain);
        QVERIFY(!loose->m_pParent);
        QCOMPARE(loose->m_pNext, looseNext);
        // With no parent and no head above it, ownid is what ties the loose chain to sub-program
        // 404.
        QCOMPARE(loose->ownid, 404);
        // In the main program, a loose step stays whatever happens to the sub-program.
        w.show(0);
        supermodule *mainLoose = w.drop(104, QPointF(4000, 4000));
        const int mainLooseKey = mainLoose->moduleKey;
        // The in-chain step deleted with the Delete key: its stack could bring it back.
        w.show(404);
        // The keys are copied as numbers, because the step pointers may no longer be used once the
        // steps are deleted.
        const int keys[] = {inChain->moduleKey, loose->moduleKey, looseNext->moduleKey};
        w.view()->deleteWithUndo(inChain);
        QVERIFY(!programModel().stepForKey(keys[0]));
        // The sub-program's stack now holds a deleted step. If that stack outlived the program, an
        // undo could bring back a step of a program that is gone.
        QVERIFY(w.view()->undoStackOf(404)->canUndo());

        w.runEntry(QStringLiteral("删除当前子程序"));
        for (int key : keys)
            QVERIFY(!programModel().stepForKey(key));
        QVERIFY(programModel().stepForKey(mainLooseKey));
        QVERIFY(!w.view()->undoStackOf(404));
        QVERIFY(w.view()->mainStep()->isVisible());
        QCOMPARE(w.view()->currentProgramId(), 0);

        // The id comes back with a stack of its own: undo there brings nothing back.
        w.newSub();
        QVERIFY(w.waitDriven());
        QCOMPARE(w.view()->currentProgramId(), 404);
        QVERIFY(!w.view()->currentUndoStack()->canUndo());
        // Calling undo() on an empty stack does nothing; with a leftover stack it would restore
        // the deleted step under the new head.
        w.view()->currentUndoStack()->undo();
        QVERIFY(!programModel().stepForKey(keys[0]));
        QCOMPARE(programModel().programRoots.last()->m_pNext, nullptr);
    }

    void subProgramMenuListsThePrograms_data()
    {
        QTest::addColumn<int>("programs");
        QTest::addColumn<int>("inMenu");
        QTest::newRow("one") << 1 << 1;
        // The menu itself has room for fifteen sub-programs, and a sixteenth makes the sub-menu
        // appear.
        QTest::newRow("fifteen, all in the menu") << 15 << 15;
        QTest::newRow("sixteen, one more in the sub-menu") << 16 << 15;
    }
    void subProgramMenuListsThePrograms()
    {
        QFETCH(int, programs);
        QFETCH(int, inMenu);
        Window w;
        for (int i = 0; i < programs; ++i)
            w.newSub();
        QVERIFY(w.waitDriven());
        const QList<QAction *> entries = w.funMenu();
        QStringList top;
        QStringList more;
        for (QAction *action : entries) {
            if (action->menu()) {
                QCOMPARE(action->text(), QStringLiteral("更多子程序"));
                for (QAction *inner : action->menu()->actions())
                    more << inner->text();
            } else {
                top << action->text();
            }
        }
        QCOMPARE(top.mid(0, 3), (QStringList{"返回主程序", "新建子程序", "删除当前子程序"}));
        // The first three entries are the fixed commands. With 16 programs the top level has 18
        // plain entries, 18 - 3 = 15, and the sub-menu holds the remaining one.
        QCOMPARE(top.size() - 3, inMenu);
        QCOMPARE(more.size(), programs - inMenu);
        // Joined in reading order the names must run from 1 upwards, so the sub-menu carries on
        // where the top level stops.
        QStringList names = top.mid(3) + more;
        for (int i = 0; i < programs; ++i)
            QCOMPARE(names.at(i), subProgramDefaultName(i + 1));
        // A sub-program is shown: its deletion is offered.
        QVERIFY(w.funEntry(QStringLiteral("删除当前子程序"))->isEnabled());

        // Each entry shows its program; "返回主程序" the main one, where deletion is greyed.
        w.funEntry(subProgramDefaultName(1))->trigger();
        QCOMPARE(w.view()->currentProgramId(), 404);
        // Uses funEntry(), not show(), so that with sixteen programs the entry inside the sub-menu
        // is the one triggered; it has to lead to id 403 + 16 = 419.
        w.funEntry(subProgramDefaultName(programs))->trigger();
        QCOMPARE(w.view()->currentProgramId(), 403 + programs);
        w.runEntry(QStringLiteral("返回主程序"));
        QCOMPARE(w.view()->currentProgramId(), 0);
        QVERIFY(w.view()->mainStep()->isVisible());
        QVERIFY(!w.funEntry(QStringLiteral("删除当前子程序"))->isEnabled());
    }

    void paletteEntryMakesASubProgramAndOffersItsCall()
    {
        Window w;
        TQBlockWidget *palette = w.window->palette();
        // The point is (85, 280): three rows of 80 pixels below the first category button and 30
        // into the fourth. It depends on the palette's layout and moves with it.
        QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(6 + 79, 10 + 80 * 3 + 30));
        QVERIFY(palette->isExpanded());
        // Finds the icon label for a step type in the category now open, or null. Labels are
        // looked up again after each change, since the icons change with the sub-programs.
        auto iconOf = [palette](int typeId) -> QLabel * {
            for (auto it = palette->stepIcons().cbegin(); it != palette->stepIcons().cend(); ++it)
                if (it.value()->typeId == typeId)
                    return it.key();
            return nullptr;
        };
        QLabel *newEntry = iconOf(kNewSubProgramTypeId);
        QVERIFY(newEntry);
        QVERIFY(!iconOf(404));
        w.driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            dialog->okButton()->click();
            return true;
        });
        // The click goes to the palette itself, at the label's centre in the palette's
        // coordinates.
        QTest::mouseClick(palette, Qt::LeftButton, {}, newEntry->geometry().center());
        QVERIFY(w.waitDriven());
        QCOMPARE(w.rootIds(), (QList<int>{0, 404}));
        QLabel *call = iconOf(404);
        QVERIFY(call);
        QCOMPARE(palette->stepIcons().value(call)->name, QStringLiteral("子程序一"));
    }

    void taskHeadDroppedIntoASubProgramMakesNothing()
    {
        Window w;
        w.newSub();
        QVERIFY(w.waitDriven());
        // Creating the sub-program has already changed the project, so the marks are cleared; a
        // mark found later can then come from the drop alone.
        programModel().projectModified = false;
        w.window->setWindowModified(false);
        const int keys = programModel().moduleKeyCounter;
        QVERIFY(!w.drop(kTaskHeadTypeId, QPointF(600, 200)));
        // The refusal comes before a step is made: not even a key is used up.
        QCOMPARE(programModel().moduleKeyCounter, keys);
        // The list has one entry before any task is dropped, so a size of 1 means no task, and the
        // first task makes it 2.
        QCOMPARE(programModel().taskHeads.size(), 1);
        QVERIFY(!programModel().projectModified);
        QVERIFY(!w.window->isWindowModified());
        QVERIFY(!w.view()->currentUndoStack()->canUndo());
        // In the main program the same drop makes a task.
        w.show(0);
        QVERIFY(w.drop(kTaskHeadTypeId, QPointF(600, 200)));
        QCOMPARE(programModel().taskHeads.size(), 2);
    }

    void renamingRenamesTheHeadTheCallsAndTheMenu()
    {
        Window w;
        w.newSub();
        w.newSub();
        QVERIFY(w.waitDriven());
        w.show(0);
        supermodule *call = w.drop(404, w.view()->mainStep()->scenePos() + QPointF(70, 60));
        // Index 0 is the main program, so index 1 is the first sub-program, 404.
        supermodule *head = programModel().programRoots.at(1);

        // Kept as it is, the name is the sub-program's own and no clash.
        w.driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            dialog->okButton()->click();
            return true;
        });
        head->openDialog();
        QVERIFY(w.waitDriven());
        // The clash test has to skip the sub-program being renamed; otherwise a refusal box would
        // appear here and be counted as unexpected.
        QCOMPARE(w.driver.unexpected(), 0);

        QString preset;
        w.driver.add([&preset](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            preset = dialog->nameEdit()->text();
            dialog->nameEdit()->setText(QStringLiteral("避障"));
            dialog->okButton()->click();
            return true;
        });
        head->openDialog();
        QVERIFY(w.waitDriven());
        QCOMPARE(preset, QStringLiteral("子程序一"));
        // A name is held in three places, the head, its call steps and the table, and the menu
        // shows it as well. A rename has to reach them together.
        QCOMPARE(head->name, QStringLiteral("避障"));
        QCOMPARE(call->name, QStringLiteral("避障"));
        QCOMPARE(subProgramTable.at(0).name, QStringLiteral("避障"));
        QVERIFY(w.funEntry(QStringLiteral("避障")));
        QCOMPARE(programModel().programRoots.at(2)->name, QStringLiteral("子程序二"));

        // The call step's goto shows the program it calls.
        auto *caller = dynamic_cast<subPromodule *>(call);
        QVERIFY(caller);
        caller->OnGoto();
        QCOMPARE(w.view()->currentProgramId(), 404);
        QVERIFY(!call->isVisible());
    }

    // A rename in the head's dialog is one undo step of the sub-program: undo gives the head,
    // its call steps and its table entry the old name again, redo the new; a cancelled dialog
    // is no step and leaves the project unmarked.
    void renameIsOneUndoStep()
    {
        Window w;
        w.newSub();
        QVERIFY(w.waitDriven());
        w.show(0);
        supermodule *call = w.drop(404, w.view()->mainStep()->scenePos() + QPointF(70, 60));
        supermodule *head = programModel().programRoots.at(1);
        // The edit below must land on the sub-program's own undo stack, so that program has to be
        // the one shown.
        w.show(404);
        programModel().projectModified = false;
        w.window->setWindowModified(false);
        // Queues the answer to the next name dialog. An empty name means cancel: the field is
        // still emptied first, to show that a cancelled text is not taken over.
        auto rename = [&w](const QString &name) {
            w.driver.add([name](QWidget *modal) {
                auto *dialog = qobject_cast<newSubProgram *>(modal);
                if (!dialog)
                    return false;
                dialog->nameEdit()->setText(name);
                (name.isEmpty() ? dialog->cancelButton() : dialog->okButton())->click();
                return true;
            });
        };
        rename(QString());
        w.view()->editWithUndo(head);
        QVERIFY(w.waitDriven());
        QVERIFY(!w.view()->currentUndoStack()->canUndo());
        QVERIFY(!w.window->isWindowModified());

        rename(QStringLiteral("避障"));
        w.view()->editWithUndo(head);
        QVERIFY(w.waitDriven());
        QVERIFY(w.window->isWindowModified());
        // Reads the three places afresh at each call, so one comparison after each edit, undo or
        // redo covers them.
        auto names = [&] { return QStringList{head->name, call->name, subProgramTable.at(0).name}; };
        auto thrice = [](const QString &name) { return QStringList{name, name, name}; };
        QCOMPARE(names(), thrice(QStringLiteral("避障")));
        // The argument selects the direction: false undoes, true redoes.
        w.view()->undoOrRedo(false);
        QCOMPARE(names(), thrice(QStringLiteral("子程序一")));
        w.view()->undoOrRedo(true);
        QCOMPARE(names(), thrice(QStringLiteral("避障")));
        // The main program's stack has only the call's drop.
        w.show(0);
        // The one step is the drop of the call. The rename changed that call's name but must not
        // add a step to this stack.
        QCOMPARE(w.view()->currentUndoStack()->count(), 1);
    }

    void codePanelShowsFollowsAndHides()
    {
        Window w;
        QAction *showC = nullptr;
        for (QAction *action : w.toolBar()->codeMenu()->actions())
            if (action->text() == QStringLiteral("C代码对照"))
                showC = action;
        QVERIFY(showC);
        QTextBrowser *panel = w.window->codeBrowser();
        QVERIFY(!panel->isVisible());

        showC->trigger();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->width(), MainWindow::kCodePanelWidth);
        // QRect::right() is the last column inside the rectangle, one less than the width for a
        // panel that ends at the splitter's edge.
        QCOMPARE(panel->geometry().right(), w.window->splitter()->width() - 1);
        QCOMPARE(panel->toPlainText(), kInclude + "void user_main()\n{\n}\n");
        // 1 stands for the C text and 2 for Python, as in TextKind; -1, checked further down,
        // means the panel is hidden.
        QCOMPARE(w.window->shownCodeType(), 1);

        // A task dropped on the canvas: the panel follows.
        w.drop(kTaskHeadTypeId, QPointF(700, 100));
        QCOMPARE(panel->toPlainText(), buildCurrentProgramText(TextKind::C));
        QVERIFY(panel->toPlainText().contains("void user_task1()\n{\n}\n"));
        // A sub-program shown: its function instead of user_main.
        w.newSub();
        QVERIFY(w.waitDriven());
        QVERIFY(panel->toPlainText().contains(subHead(1)));
        QVERIFY(!panel->toPlainText().contains("user_main"));
        w.show(0);
        QVERIFY(panel->toPlainText().contains("void user_main()"));

        // The same entry works as a switch: triggered while its text is shown, it hides the panel.
        showC->trigger();
        QVERIFY(!panel->isVisible());
        QCOMPARE(w.window->shownCodeType(), -1);
        // Hidden, the panel is left alone by edits.
        const QString kept = panel->toPlainText();
        w.drop(kTaskHeadTypeId, QPointF(900, 100));
        QCOMPARE(panel->toPlainText(), kept);
        // C, then Python: the text changes, the panel stays.
        w.window->OnShowCode(1);
        w.window->OnShowCode(2);
        QVERIFY(panel->isVisible());
        // The dropped tasks don't appear in Python, and with the main chain empty nothing but the
        // import line is left.
        QCOMPARE(panel->toPlainText(), QStringLiteral("import Volturn\n"));
    }

    // The whole program of a chart holding every step type that writes text, in each form,
    // built by make in the SDK folders the flowchart builds in (type 14 uses Nerivo1753).
    void chartBuildsWithTheRuntime_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("Nerivo1") << "Nerivo1";
        QTest::newRow("Nerivo1753") << "Nerivo1753";
    }
    void chartBuildsWithTheRuntime()
    {
        QFETCH(QString, folder);
        QString whyMissing;
        const QString example = sdk_build::exampleFolder(folder, &whyMissing);
        // Without the SDK tree the test is skipped with the reason, not failed, so the rest can
        // run on a machine that lacks it.
        if (example.isEmpty())
            QSKIP(qPrintable(whyMissing));

        Window w;
        // The tasks are dropped before the sub-program is made. Creating it shows it, and a task
        // head dropped into a sub-program makes nothing.
        QVERIFY(w.drop(kTaskHeadTypeId, QPointF(700, 100)));
        QVERIFY(w.drop(kTaskHeadTypeId, QPointF(900, 100)));
        w.newSub();
        QVERIFY(w.waitDriven());
        const QList<supermodule *> heads = programModel().taskHeads;
        // In the order of the enum Program, which indexes it. The tasks start at 1, because
        // taskHeads has an entry before any task is dropped. value() gives null where an index is
        // missing.
        supermodule *const programHeads[] = {w.view()->mainStep(), heads.value(1), heads.value(2),
                                             programModel().programRoots.value(1)};
        for (const ChartRow &row : kRuntimeChart) {
            QDomDocument doc;
            QDomElement element = doc.createElement("module");
            element.setAttribute("id", row.typeId);
            // Pairs are split at blanks, so a value can't contain one. The name ends at the first
            // "=" and the rest is kept whole: "operate_1=>=" gives the value ">=" and
            // "operate_1===" gives "==".
            for (const QString &pair : QString::fromLatin1(row.attributes).split(' ', Qt::SkipEmptyParts))
                element.setAttribute(pair.section('=', 0, 0), pair.section('=', 1));
            supermodule *step = createModuleById(row.typeId);
            QVERIFY2(step, qPrintable(QString::number(row.typeId)));
            w.view()->programScene()->addItem(step);
            // Loading goes through the element like opening a project, so the rows also exercise
            // each step's reading of its attributes; those a row leaves out are simply absent from
            // the element.
            step->loadElement(element);
            // Goes to the end of the chain for every row, so the table's order within a program is
            // the order of the steps in the text.
            supermodule *last = programHeads[row.program];
            while (last->m_pNext)
                last = last->m_pNext;
            last->m_pNext = step;
            step->m_pParent = last;
        }
        const QString source = buildProgramText();
        QCOMPARE(programTaskCount(), 2);

        QTemporaryDir dir;
        const QString work = dir.filePath("example");
        // The build runs in a folder under the temporary directory, which is removed with dir at
        // the end. The task count is passed along with the source and must be that of the same
        // chart.
        const sdk_build::ToolRun made = sdk_build::makeProgram(example, work, source, programTaskCount());
        const QString errors = made.errors.left(4000);
        // The generated source is part of the message, since an error's position means little
        // without the text it refers to.
        QVERIFY2(made.exitCode == 0, qPrintable(errors + "\n" + source));
        QVERIFY2(!errors.contains("implicit declaration"), qPrintable(errors));
        // Generated code has to compile without a single warning, which is stricter than a build
        // that merely succeeds.
        QVERIFY2(!errors.contains("warning"), qPrintable(errors));
        const QString elf = work + "/build/gcc/objects/T.elf";
        // nm -u lists undefined symbols. An empty list means that every call in the linked program
        // found its function.
        QCOMPARE(sdk_build::run("arm-none-eabi-nm", {"-u", elf}).output.trimmed(), QString());
        // The calls are the runtime's own, linked in.
        const QString linked = sdk_build::run("arm-none-eabi-nm", {elf}).output;
        for (const char *name : {"switch_state", "button_state", "seconds", "get_ultra_distance",
                                 "mecanum_wheel_ctrl", "mecanum_wheel_turn", "set_motor_ad", "Init_lane",
                                 "AI_read_value", "AI_set", "rng", "setDO", "ReadEEPROM", "WriteEEPROM", "Printf",
                                 "subProgram_1"})
            QVERIFY2(linked.contains(QStringLiteral(" T ") + name + '\n'), name);
        for (const char *name : {"reverse_motor", "setDO", "servo_ctrl", "read_servo_angle", "servo_id_change",
                                 "reset_motor_encoder", "motor_encoder", "Servo_IDscan", "patr_init",
                                 "patr_environmental_acquiment", "patr_road", "patr_time", "patr_turn", "motor_time",
                                 "motor_ds", "motor_sensor", "patr_button", "Zx"})
            QVERIFY2(linked.contains(QStringLiteral(" T ") + name + '\n'), name);
        // The name filters are alternatives, so the check holds as soon as one of the two files is
        // there.
        QVERIFY(!QDir(work + "/build/gcc/objects").entryList({"T.bin", "T.tq1"}).isEmpty());
        // Every function is defined by the program's object (the link may drop one no step calls).
        const QString symbols = sdk_build::run("arm-none-eabi-nm", {work + "/build/gcc/objects/user_main.o"}).output;
        for (const char *name : {"user_main", "user_task1", "user_task2", "subProgram_1"})
            QVERIFY2(symbols.contains(QRegularExpression(QStringLiteral(" T %1\\n").arg(name))), name);

        // The Python text of the main program and of the sub-program compile.
        for (int shown : {0, 404}) {
            // buildCurrentProgramText() writes the program on view, so each is shown first: 0 for
            // the main program, 404 for the sub-program.
            w.view()->OnSwitchProgram(shown);
            const QString path = dir.filePath(QStringLiteral("program_%1.py").arg(shown));
            QFile python(path);
            QVERIFY(python.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QString text = buildCurrentProgramText(TextKind::Python);
            python.write(text.toUtf8());
            // Closed before python3 starts, so that the buffered text is on disk when it is read.
            python.close();
            // py_compile checks the syntax without running the file, so the Volturn module it
            // imports needn't be installed.
            const sdk_build::ToolRun compiled = sdk_build::run("python3", {"-m", "py_compile", path});
            QVERIFY2(compiled.exitCode == 0, qPrintable(compiled.errors + "\n" + text));
        }
    }
};

// The class is defined in this source file, so another file gets its test object through this
// function. The object has no parent, so the caller owns it.
QObject *makeFlowProgramTest()
{
    return new FlowProgramTest;
}

#include "test_flowprogram.moc"
