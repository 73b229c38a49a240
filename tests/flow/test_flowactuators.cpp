// The steps that move the robot: motor sets, outputs, servos, encoders and the line patrol.
// Their texts, elements and strips as the factory makes them, and their dialogs driven as the
// user drives them (clicks and typing, modal runs through ModalDriver).
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/project/ProgramText.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/AiPatrolDialogs.h"
#include "flow/dialogs/MecanumDialogs.h"
#include "flow/dialogs/MotorMaskDialogs.h"
#include "flow/dialogs/OutputPortDialog.h"
#include "flow/dialogs/PatrolMotionDialogs.h"
#include "flow/dialogs/ServoIdDialogs.h"
#include "flow/dialogs/enCoderDialog.h"
#include "flow/dialogs/motordialog.h"
#include "flow/dialogs/patrolinitdialog.h"
#include "flow/dialogs/steeringenginedialog.h"
#include "flow/steps/MotorMaskSteps.h"
#include "flow/steps/OutputSteps.h"
#include "flow/steps/ServoEncoderSteps.h"
#include "flow/steps/steeringenginemodule.h"
#include "PaletteDrop.h"
#include "SdkBuild.h"
#include "../window/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <typeinfo>
#include <memory>

using namespace flow;

namespace {

using Attributes = QMap<QString, QString>;

// Makes a step through the factory and takes ownership of it. With load true the step reads an
// element even when the map is empty, which differs from a fresh step: a fresh 101 reverses four
// motors, while one loaded from an element without "state" reverses none. Pass load false to see
// the defaults. An id that yields no step comes back as a null pointer.
std::unique_ptr<supermodule> stepOf(int typeId, const Attributes &loaded = {}, bool load = true)
{
    std::unique_ptr<supermodule> step(createModuleById(typeId));
    if (step && load) {
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("module"));
        for (auto it = loaded.begin(); it != loaded.end(); ++it)
            e.setAttribute(it.key(), it.value());
        step->loadElement(e);
    }
    return step;
}

// Saves the step under a throwaway root and reads back the attributes of the element it wrote, so
// the tests compare what a project would store and not the fields in memory. It works on a step
// that stands on no canvas.
Attributes ownAttributes(supermodule &step)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("root"));
    doc.appendChild(root);
    step.saveElement(root, doc);
    const QDomNamedNodeMap map = root.firstChildElement().attributes();
    Attributes out;
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr a = map.item(i).toAttr();
        // These names tell where the step lies and which one it is, not how it is set. Another
        // attribute added to saveElement passes this filter and shows up in the comparisons of
        // elements(), whose "saved" column must then name it.
        if (!QStringList{"x", "y", "id", "ownid", "moduleKey"}.contains(a.name()))
            out.insert(a.name(), a.value());
    }
    return out;
}

// The parameter text on the step's strip; none for the steps drawn in the title form.
QString stripOf(supermodule *step)
{
    // Tries the strip-bearing classes one by one; a failed dynamic_cast gives null and falls
    // through to the next. A step of another class, such as the patrol steps 700 to 707, ends at
    // the empty string, so an empty "strip" in texts_data stands for no strip text.
    if (auto *s = dynamic_cast<MotorMaskModule *>(step))
        return s->stripText();
    if (auto *s = dynamic_cast<OutputModule *>(step))
        return s->stripText();
    // For the servo, and for the angle step below, the number comes from the field itself, so the
    // expected strip is the plain id: "254" for a servo step set to all servos.
    if (auto *s = dynamic_cast<steeringenginemodule *>(step))
        return QString::number(s->motorId);
    if (auto *s = dynamic_cast<motorangleModule *>(step))
        return QString::number(s->value);
    if (auto *s = dynamic_cast<setMotorIdModule *>(step))
        return s->stripText();
    if (auto *s = dynamic_cast<encoderModule *>(step))
        return s->stripText();
    return QString();
}

// Replaces the text by key events, so the field's validator and its edit signals work as they do
// for a user; setText would pass the validator by. An empty text leaves the field empty, because
// the Backspace removes the selection first. A failed QVERIFY in here records the failure but
// returns from this helper alone, not from the calling test.
void typeInto(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// What typing the text into the field leaves there, from empty.
QString typedText(QLineEdit *edit, const QString &text)
{
    // A key the validator refuses is dropped and the keys after it still arrive. So "151" can end
    // as "15" where the limit is 150, and "-5" as "5" where a minus is refused.
    edit->clear();
    QTest::keyClicks(edit, text);
    return edit->text();
}

// Finds a descendant at whatever depth by both its class and its object name; a widget of that
// name but another class counts as absent. The callers use the result at once, so the warning is
// what tells which name was not found.
template <class Widget>
Widget *child(QWidget *dialog, const char *name)
{
    Widget *widget = dialog->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

// Clicks near the left edge at half height. A check box or radio button reacts on its indicator
// and label, which can be much narrower than the widget, so a click in the middle of a wide box
// could miss.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// A step for ModalDriver that acts on the dialog itself.
ModalDriver::Step onDialog(superdialog *dialog, std::function<void()> act)
{
    // The dialog is compared by address, for tests that made it themselves. The step answers false
    // for another modal window without acting. What act captures by reference must live until the
    // dialog's exec() has returned, since it runs inside that call.
    return [dialog, act](QWidget *modal) {
        if (modal != dialog)
            return false;
        act();
        return true;
    };
}


// Two presses and releases on the step, as the canvas takes a double-click.
void doubleClick(TQProgramView *view, supermodule *step)
{
    // The spot is 70 right and 20 down from the step's origin, in scene units, then mapped to the
    // view's pixels, so it follows scrolling and zoom. It has to lie in the visible part of the
    // view. Queue the driver's step before calling this: the dialog runs its modal loop inside the
    // second click.
    const QPoint at = view->mapFromScene(step->scenePos() + QPointF(70, 20));
    for (int i = 0; i < 2; ++i) {
        // A graphics view takes its mouse events on the viewport widget, so they are sent there
        // and not to the view.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
}

// A file that cannot be opened reads as empty, so a contains() check on the result fails without a
// separate error path.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file dialog answered with the path typed in full.
ModalDriver::Step chooseFile(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        // This is the name Qt's own widget file dialog gives its line edit. A platform's native
        // dialog has no such child, and the step then answers false.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(path);
        // QFileDialog declares accept() protected while QDialog has it public; the cast reaches
        // it, and the virtual call still runs the file dialog's version. That version may refuse
        // the name and stay open, hence the answer depends on whether the dialog has gone.
        static_cast<QDialog *>(dialog)->accept();
        return !dialog->isVisible();
    };
}

// The dialog of that class, once up: the edits, then OK.
ModalDriver::Step editAndConfirm(const char *className, std::function<void(superdialog *)> edit)
{
    // For dialogs the step makes itself, whose address the test cannot know beforehand. The match
    // is on the object name, not the C++ class, so it relies on the dialog carrying its class name
    // there. The className pointer is kept, not copied, so pass a string literal.
    return [className, edit](QWidget *modal) {
        auto *dialog = qobject_cast<superdialog *>(modal);
        if (!dialog || dialog->objectName() != QLatin1String(className))
            return false;
        edit(dialog);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return true;
    };
}

} // namespace

// Lets a QTest column and QFETCH carry the attribute map inside a QVariant. The macro specialises
// a Qt template, so it stands at global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Attributes)

class FlowActuatorsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. The program model is shared by the whole
    // process, so it is set back to an empty one here; whatever another test object left in it
    // would otherwise be the starting point.
    void initTestCase()
    {
        buildModuleTypeTables();
        buildVariableTables();
        programModel() = ProgramModel();
    }
    // Qt Test runs this before each test function and again before each data row, so variable uses
    // counted in one row do not reach the next.
    void init() { resetVariableUseCounts(); }

    // ---- Texts and strips ----

    void texts_data()
    {
        // The rows must stream their values in the order of these columns. "load" tells a fresh
        // step from one loaded with an empty map, two cases an empty "loaded" alone could not tell
        // apart.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<bool>("load");
        QTest::addColumn<Attributes>("loaded");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("strip");
        // Takes UTF-8 literals because the strips hold Chinese words and an arrow; fromUtf8 keeps
        // them whole whatever the locale is.
        auto row = [](const char *tag, int id, bool load, const Attributes &a, const char *c, const char *py,
                      const char *strip) {
            QTest::newRow(tag) << id << load << a << QString::fromUtf8(c) << QString::fromUtf8(py)
                               << QString::fromUtf8(strip);
        };
        row("reverse fresh", 101, false, {}, "reverse_motor(1);\nreverse_motor(2);\nreverse_motor(3);\nreverse_motor(4);\n",
            "Volturn.reverse_motor(1)\nVolturn.reverse_motor(2)\nVolturn.reverse_motor(3)\nVolturn.reverse_motor(4)\n",
            "ABCD");
        // "state" is a bit mask with motor 1 in bit 0. 6 is 4 + 2, bits 1 and 2, so motors 2 and 3
        // get a line, and the strip shows their letters B and C.
        row("reverse 6", 101, true, {{"state", "6"}}, "reverse_motor(2);\nreverse_motor(3);\n",
            "Volturn.reverse_motor(2)\nVolturn.reverse_motor(3)\n", "BC");
        row("stop 15", 102, true, {{"state", "15"}}, "set_motor(1,0);\nset_motor(2,0);\nset_motor(3,0);\nset_motor(4,0);\n",
            "Volturn.set_motor(1,0)\nVolturn.set_motor(2,0)\nVolturn.set_motor(3,0)\nVolturn.set_motor(4,0)\n", "ABCD");
        row("stop 5", 102, true, {{"state", "5"}}, "set_motor(1,0);\nset_motor(3,0);\n",
            "Volturn.set_motor(1,0)\nVolturn.set_motor(3,0)\n", "AC");
        // An empty mask gives no program line, while the strip shows "/" so that it is not blank.
        // The rows after it reach the same result by other ways: a bit above the four motors, a
        // missing attribute and a text that is no number.
        row("reverse 0", 101, true, {{"state", "0"}}, "", "", "/");
        row("stop 16, above the motors", 102, true, {{"state", "16"}}, "", "", "/");
        row("reverse without state", 101, true, {}, "", "", "/");
        row("reverse state abc", 101, true, {{"state", "abc"}}, "", "", "/");
        row("light fresh", 104, false, {}, "setDO(0, 0);\n", "Volturn.setDO(0, 0)\n", "灭");
        // The mask goes into setDO undivided, unlike the motor steps with a line per motor. 10 is
        // 8 + 2, so ports 2 and 4; 5 is 4 + 1, so ports 1 and 3. The strip tells the state, not
        // the ports.
        row("light 2 and 4 on", 104, true, {{"value", "10"}, {"open", "1"}}, "setDO(10, 1);\n",
            "Volturn.setDO(10, 1)\n", "亮");
        row("light 1 and 3 on", 104, true, {{"value", "5"}, {"open", "1"}}, "setDO(5, 1);\n", "Volturn.setDO(5, 1)\n",
            "亮");
        // 1 is the one stored value tested here that means on; 2 is taken as off and written as 0,
        // so the text holds 0 or 1 and not the raw attribute.
        row("light open 2 is off", 104, true, {{"value", "5"}, {"open", "2"}}, "setDO(5, 0);\n",
            "Volturn.setDO(5, 0)\n", "灭");
        // 4095 is 2 to the 12th minus 1, the bits of the twelve ports the output dialogs offer.
        row("magnet on", 105, true, {{"param", "4095"}, {"open", "1"}}, "setDO(4095, 1);\n",
            "Volturn.setDO(4095, 1)\n", "吸合");
        // The light and the magnet store the same mask under different names, "value" and "param".
        // The 7 under the wrong name is ignored and the mask loads as 0. Merging the two names
        // would break the files of one of them.
        row("magnet reads param, not value", 105, true, {{"value", "7"}, {"open", "0"}}, "setDO(0, 0);\n",
            "Volturn.setDO(0, 0)\n", "断开");
        row("servo fresh", 107, false, {}, "servo_ctrl(1, 716, 512, 0);\n", "Volturn.servo_ctrl(1, 716, 512, 0)\n", "1");
        // Speed -100 scales to -511.5, cut to -511, and 512 more makes 1. Angle -150 scales to
        // -444, and 512 minus that is 956. The angle is written in turning mode too.
        row("servo all, turning", 107, true,
            {{"motor_id", "254"}, {"speed", "-100"}, {"angel", "-150"}, {"pattern", "1"}},
            "servo_ctrl(254, 1, 956, 1);\n", "Volturn.servo_ctrl(254, 1, 956, 1)\n", "254");
        row("servo angel x", 107, true, {{"motor_id", "3"}, {"speed", "0"}, {"angel", "x"}},
            "servo_ctrl(3, 512, 512, 0);\n", "Volturn.servo_ctrl(3, 512, 512, 0)\n", "3");
        row("angle fresh", 610, false, {}, "angle_1 = read_servo_angle(1);\n", "angle_1 = Volturn.read_servo_angle(1)\n",
            "1");
        // The stored index counts from 0 and the variable names from 1, so index 9 is angle_10.
        // The strip shows the servo's id, not the variable.
        row("angle index 9", 610, true, {{"value", "7"}, {"index", "9"}}, "angle_10 = read_servo_angle(7);\n",
            "angle_10 = Volturn.read_servo_angle(7)\n", "7");
        row("id fresh", 611, false, {}, "servo_id_change(1, 2);\n", "Volturn.servo_id_change(1, 2)\n", "1→2");
        row("id 3 to 7", 611, true, {{"oldId", "3"}, {"newId", "7"}}, "servo_id_change(3, 7);\n",
            "Volturn.servo_id_change(3, 7)\n", "3→7");
        row("encoder fresh", 613, false, {}, "reset_motor_encoder(1);\n", "Volturn.reset_motor_encoder(1);\n", "重置:A");
        // In reset mode, type 0, "value" is a mask: 10 is bits 1 and 3, so encoders 2 and 4 and
        // the letters B and D. The expected Python lines end in a semicolon like the C lines,
        // which Python's grammar allows.
        row("encoder reset B D", 613, true, {{"value", "10"}, {"type", "0"}},
            "reset_motor_encoder(2);\nreset_motor_encoder(4);\n",
            "Volturn.reset_motor_encoder(2);\nVolturn.reset_motor_encoder(4);\n", "重置:BD");
        row("encoder reset none", 613, true, {{"value", "0"}}, "", "", "重置:");
        // In read mode "value" is a single port counted from 0, no longer a mask: 3 reads encoder
        // 4, port D. The same 3 in reset mode would mean ports A and B. Index 4 gives the variable
        // gi_5.
        row("encoder read D", 613, true, {{"value", "3"}, {"index", "4"}, {"type", "1"}},
            "gi_5 = motor_encoder(4);\n", "gi_5 = Volturn.motor_encoder(4);\n", "读取: D");
        // A port past D still makes program text, counted on from 0, but has no letter, so the
        // strip ends after its prefix. Type 2 reads just as type 1 does.
        row("encoder read 4", 613, true, {{"value", "4"}, {"type", "2"}}, "gi_1 = motor_encoder(5);\n",
            "gi_1 = Volturn.motor_encoder(5);\n", "读取: ");
        row("scan", 614, false, {}, "Servo_IDscan();\n", "Volturn.Servo_IDscan()\n", "");
        row("patrol set-up fresh", 700, false, {}, "patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5, 0);\n",
            "Volturn.patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5, 0)\n", "");
        // The motor ports and the five channels are stored from 0 and written from 1. An absent
        // one loads as 0 and is written as 1, and the stored 11 becomes 12. The powers and the
        // last argument, grayType, are written as they are.
        row("patrol set-up without rtongdao", 700, true, {{"lpower", "50"}, {"rpower", "-50"}, {"tongdao5", "11"}},
            "patr_init(50, -50, 1, 1, 1, 1, 1, 1, 12, 0);\n",
            "Volturn.patr_init(50, -50, 1, 1, 1, 1, 1, 1, 12, 0)\n", "");
        row("calibration", 701, false, {}, "patr_environmental_acquiment();\n",
            "Volturn.patr_environmental_acquiment()\n", "");
        row("crossing fresh", 702, false, {}, "patr_road(1, 60, 0);\n", "Volturn.patr_road(1, 60, 0)\n", "");
        row("crossing right 0.5", 702, true, {{"type", "2"}, {"speed", "-5"}, {"time", "0.5"}},
            "patr_road(2, -5, 0.5);\n", "Volturn.patr_road(2, -5, 0.5)\n", "");
        row("timed fresh", 703, false, {}, "patr_time(60, 0.5);\n", "Volturn.patr_time(60, 0.5)\n", "");
        row("turn fresh", 704, false, {}, "patr_turn(1, 0, 0);\n", "Volturn.patr_turn(1, 0, 0)\n", "");
        // The stored type picks the function: 0 runs by time, 1 by distance and 2 until a sensor
        // condition. The two speeds lead the arguments in all three, and the values of the other
        // modes stay out of the text.
        row("start fresh", 705, false, {}, "motor_time(40, 40, 0.5);\n", "Volturn.motor_time(40, 40, 0.5)\n", "");
        row("start by distance", 705, true, {{"type", "1"}, {"lspeed", "40"}, {"rspeed", "40"}, {"distance", "1600"}},
            "motor_ds(40, 40, 1600);\n", "Volturn.motor_ds(40, 40, 1600)\n", "");
        row("start by sensor", 705, true,
            {{"type", "2"}, {"lspeed", "40"}, {"rspeed", "40"}, {"sensorPort", "1"}, {"operatorindex", "1"},
             {"value", "1000"}},
            "motor_sensor(40, 40, 1, 1, 1000);\n", "Volturn.motor_sensor(40, 40, 1, 1, 1000)\n", "");
        // A mode that none of the three functions serves writes no text at all, instead of falling
        // back to one of them.
        row("start mode 7", 705, true, {{"type", "7"}}, "", "", "");
        row("button", 706, false, {}, "patr_button();\n", "Volturn.patr_button()\n", "");
        row("line fresh", 707, false, {}, "Zx(60, 1);\n", "Volturn.Zx(60, 1)\n", "");
        row("line with a comment", 707, true, {{"value", "30"}, {"comment", "fast"}}, "Zx(30, 1);\n",
            "Volturn.Zx(30, 1)\n", "");
    }
    // Takes one row through both languages, the strip and clone(). The order matters only at the
    // start: the null check stands before the first use of the step, so an id the factory does not
    // know fails the row instead of crashing.
    void texts()
    {
        QFETCH(int, typeId);
        QFETCH(bool, load);
        QFETCH(Attributes, loaded);
        QFETCH(QString, c);
        QFETCH(QString, python);
        QFETCH(QString, strip);
        std::unique_ptr<supermodule> step = stepOf(typeId, loaded, load);
        QVERIFY(step);
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        QCOMPARE(stripOf(step.get()), strip);
        // A copy is of the same class and keeps every own field.
        std::unique_ptr<supermodule> copy(step->clone());
        // typeid compares the exact dynamic classes. A class that inherits clone() without
        // overriding it could hand back an object of its base, which this catches.
        QVERIFY(typeid(*copy) == typeid(*step));
        QCOMPARE(copy->getCCode(), c);
        // Attributes reach fields that the program text does not show, such as a comment or the
        // values of a mode not in use.
        QCOMPARE(ownAttributes(*copy), ownAttributes(*step));
    }

    // The servo's values in servo_ctrl: speed × 1023 / 200 + 512 and 512 − angle × 888 / 300,
    // both truncated toward zero.
    void servoValues_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("speed");
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("values");
        // 100 scales to 511.5; it is cut to 511 before 512 is added, which gives 1023. Rounding up
        // would give 1024.
        QTest::newRow("speed 100") << 1 << 100 << 0.0f << 0 << "1, 1023, 512, 0";
        QTest::newRow("speed 0") << 1 << 0 << 0.0f << 0 << "1, 512, 512, 0";
        QTest::newRow("speed -1") << 1 << -1 << 0.0f << 1 << "1, 507, 512, 1";
        // The scaled part is cut first and subtracted afterwards. 1 degree is 2.96, cut to 2, so
        // 510; cutting the finished 509.04 would give 509. The next row mirrors it: 512 + 2 is
        // 514. For 45.5 degrees, 134.68 becomes 134 and the result 378.
        QTest::newRow("angle 1") << 2 << 40 << 1.0f << 0 << "2, 716, 510, 0";
        QTest::newRow("angle -1") << 2 << 40 << -1.0f << 0 << "2, 716, 514, 0";
        QTest::newRow("angle 45.5") << 2 << 40 << 45.5f << 0 << "2, 716, 378, 0";
        QTest::newRow("angle 150") << 2 << 40 << 150.0f << 0 << "2, 716, 68, 0";
        QTest::newRow("all servos") << 254 << 40 << 0.0f << 0 << "254, 716, 512, 0";
        // A file's values are not range-checked; they still make a number, not an overflow.
        QTest::newRow("huge speed") << 1 << 2000000000 << 1e30f << 0 << "1, 2147483647, -2147483647, 0";
    }
    // Sets the fields directly, with no element and no dialog in between, so the conversion is
    // checked for values a dialog would refuse. In the row with huge values the results end at
    // plus and minus 2147483647: the limit acts on the finished sum, since otherwise the 512 would
    // show in them.
    void servoValues()
    {
        QFETCH(int, id);
        QFETCH(int, speed);
        QFETCH(float, angle);
        QFETCH(int, mode);
        QFETCH(QString, values);
        std::unique_ptr<supermodule> step = stepOf(107, {}, false);
        auto *servo = dynamic_cast<steeringenginemodule *>(step.get());
        QVERIFY(servo);
        servo->motorId = id;
        servo->speed = speed;
        servo->angle = angle;
        servo->pattern = mode;
        QCOMPARE(servo->getCCode(), "servo_ctrl(" + values + ");\n");
    }

    // ---- Elements ----

    void elements_data()
    {
        // "saved" is the complete set a fresh step writes, and "edited" names just the attributes
        // that a row changes on top of it.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<Attributes>("saved");
        QTest::addColumn<Attributes>("edited");
        // 37 is 32 + 4 + 1. The 32 belongs to no motor, yet it must come back unchanged: loading
        // and saving keep the mask as stored, and it is the program text that skips the bits above
        // the motors. The 4100 of the light row, 4096 + 4, does the same above twelve ports.
        QTest::newRow("reverse") << 101 << Attributes{{"state", "15"}} << Attributes{{"state", "37"}};
        QTest::newRow("stop") << 102 << Attributes{{"state", "15"}} << Attributes{{"state", "0"}};
        QTest::newRow("light") << 104 << Attributes{{"value", "0"}, {"open", "0"}}
                               << Attributes{{"value", "4100"}, {"open", "1"}};
        QTest::newRow("magnet") << 105 << Attributes{{"param", "0"}, {"open", "0"}}
                                << Attributes{{"param", "3"}, {"open", "1"}};
        // The angle is a float in memory and a text in the element. The expected forms are the
        // short ones, "0" and "12.345", without padding zeros or the stray digits of the binary
        // value.
        QTest::newRow("servo") << 107 << Attributes{{"motor_id", "1"}, {"speed", "40"}, {"angel", "0"}, {"pattern", "0"}}
                               << Attributes{{"motor_id", "254"}, {"speed", "-20"}, {"angel", "12.345"}, {"pattern", "1"}};
        QTest::newRow("angle") << 610 << Attributes{{"value", "1"}, {"index", "0"}}
                               << Attributes{{"value", "30"}, {"index", "9"}};
        QTest::newRow("id") << 611 << Attributes{{"oldId", "1"}, {"newId", "2"}}
                            << Attributes{{"oldId", "3"}, {"newId", "3"}};
        QTest::newRow("encoder") << 613 << Attributes{{"value", "1"}, {"index", "0"}, {"type", "0"}}
                                 << Attributes{{"value", "2"}, {"index", "5"}, {"type", "1"}};
        QTest::newRow("scan") << 614 << Attributes() << Attributes();
        // The note holds characters that XML treats specially and a Chinese one. The test hands
        // attributes from one DOM element to another without writing XML text, so it checks that
        // the step itself leaves them alone and does no escaping of its own.
        QTest::newRow("patrol set-up")
            << 700
            << Attributes{{"ltongdao", "0"}, {"rtongdao", "1"}, {"lpower", "100"}, {"rpower", "-100"},
                          {"tongdao1", "0"}, {"tongdao2", "1"}, {"tongdao3", "2"}, {"tongdao4", "3"},
                          {"tongdao5", "4"}, {"grayType", "0"}, {"comment", ""}}
            << Attributes{{"grayType", "1"}, {"comment", "左 & <right>"}};
        QTest::newRow("calibration") << 701 << Attributes() << Attributes();
        QTest::newRow("crossing") << 702 << Attributes{{"type", "1"}, {"speed", "60"}, {"time", "0"}, {"comment", ""}}
                                  << Attributes{{"time", "0.1"}, {"comment", "fast"}};
        // 99.9 has no exact binary form, nor has the 0.1 of the crossing row. Saving must give the
        // short decimal back, or a project would change each time it is opened and saved.
        QTest::newRow("timed") << 703 << Attributes{{"speed", "60"}, {"time", "0.5"}, {"comment", ""}}
                               << Attributes{{"time", "99.9"}};
        QTest::newRow("turn") << 704 << Attributes{{"type", "1"}, {"lspeed", "0"}, {"rspeed", "0"}, {"comment", ""}}
                              << Attributes{{"lspeed", "-100"}};
        QTest::newRow("start")
            << 705
            << Attributes{{"time", "0.5"}, {"comment", ""}, {"type", "0"}, {"lspeed", "40"}, {"rspeed", "40"},
                          {"distance", "1600"}, {"value", "1000"}, {"sensorPort", "1"}, {"operatorindex", "1"}}
            << Attributes{{"time", "1.25"}, {"operatorindex", "4"}, {"sensorPort", "12"}};
        QTest::newRow("button") << 706 << Attributes() << Attributes();
        QTest::newRow("line") << 707 << Attributes{{"value", "60"}, {"comment", ""}} << Attributes{{"comment", "fast"}};
    }
    // Checks the defaults first, then loads the edited set, saves it and loads the result into a
    // second step. Both savings must equal the set that went in, so a value that is lost, clamped
    // or reformatted on the way fails here.
    void elements()
    {
        QFETCH(int, typeId);
        QFETCH(Attributes, saved);
        QFETCH(Attributes, edited);
        std::unique_ptr<supermodule> fresh = stepOf(typeId, {}, false);
        QCOMPARE(ownAttributes(*fresh), saved);
        // Overlaying the edits on the defaults gives a complete set, so the comparison below also
        // covers the attributes that the row leaves untouched.
        Attributes full = saved;
        for (auto it = edited.begin(); it != edited.end(); ++it)
            full[it.key()] = it.value();
        std::unique_ptr<supermodule> first = stepOf(typeId, full);
        QCOMPARE(ownAttributes(*first), full);
        std::unique_ptr<supermodule> second = stepOf(typeId, ownAttributes(*first));
        QCOMPARE(ownAttributes(*second), full);
        // Equal attributes alone would not show that the text depends on something that is not
        // saved; equal texts from the two steps do.
        QCOMPARE(second->getCCode(), first->getCCode());
        // A note is kept with the step and written into no program text.
        if (full.contains("comment") && !full.value("comment").isEmpty()) {
            // The guard above leaves empty notes out because contains() is true for an empty
            // string, whatever the text is.
            QVERIFY(!first->getCCode().contains(full.value("comment")));
            QVERIFY(!first->getPythonCode().contains(full.value("comment")));
        }
    }

    // ---- Steps without a dialog ----

    void stepsWithoutADialogOpenNone_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::newRow("scan") << 614;
        QTest::newRow("calibration") << 701;
        QTest::newRow("button") << 706;
    }
    // Opening such a step must return without a modal window. The driver gets no step to run, so a
    // window that comes up has nothing to match and is counted as unexpected.
    void stepsWithoutADialogOpenNone()
    {
        QFETCH(int, typeId);
        std::unique_ptr<supermodule> step = stepOf(typeId, {}, false);
        ModalDriver driver;
        step->openDialog();
        // Lets the event loop run for a moment, so a dialog opened by a timer or a queued call is
        // noticed too, not just one opened inside openDialog().
        QTest::qWait(60);
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // ---- The steps' own dialog runs ----

    // Each step makes its dialog with its type id, fills it, and takes its values back only
    // after OK; Cancel leaves the step as it was.
    void dialogRuns_data()
    {
        // "clicked" and "field" are object names in the dialog and an empty one skips that action.
        // "accepted" is the C text after OK, starting from a fresh step.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        // The fresh step has all four motors set, so the click unticks motor 1 and leaves 15 - 1 =
        // 14, motors 2 to 4. In the row after it motor 4 goes, and 15 - 8 = 7 leaves motors 1 to
        // 3.
        QTest::newRow("reverse") << 101 << "checkBox_1" << "" << "" << "reverse_motor(2);\nreverse_motor(3);\nreverse_motor(4);\n";
        QTest::newRow("stop") << 102 << "checkBox_4" << "" << "" << "set_motor(1,0);\nset_motor(2,0);\nset_motor(3,0);\n";
        QTest::newRow("light") << 104 << "radioButton" << "" << "" << "setDO(0, 1);\n";
        QTest::newRow("magnet") << 105 << "radioButton" << "" << "" << "setDO(0, 1);\n";
        QTest::newRow("servo") << 107 << "" << "lineEdit_id" << "12" << "servo_ctrl(12, 716, 512, 0);\n";
        QTest::newRow("angle") << 610 << "" << "lineEdit" << "9" << "angle_1 = read_servo_angle(9);\n";
        QTest::newRow("id") << 611 << "" << "lineEdit_2" << "30" << "servo_id_change(1, 30);\n";
        // The fresh step resets port A, mask 1. checkBox_5 is the third port, worth 4, so the mask
        // becomes 5 and encoders 1 and 3 are reset.
        QTest::newRow("encoder") << 613 << "checkBox_5" << "" << ""
                                 << "reset_motor_encoder(1);\nreset_motor_encoder(3);\n";
        QTest::newRow("set-up") << 700 << "radioButton_jicheng" << "" << ""
                                << "patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5, 1);\n";
        QTest::newRow("crossing") << 702 << "checkBox_r" << "" << "" << "patr_road(2, 60, 0);\n";
        QTest::newRow("timed") << 703 << "" << "lineEdit_time" << "2.25" << "patr_time(60, 2.25);\n";
        QTest::newRow("turn") << 704 << "" << "lineEdit_lspeed" << "-40" << "patr_turn(1, -40, 0);\n";
        QTest::newRow("start") << 705 << "checkBox_distance" << "" << "" << "motor_ds(40, 40, 1600);\n";
        QTest::newRow("line") << 707 << "" << "lineEdit" << "100" << "Zx(100, 1);\n";
    }
    // Runs the same edits twice on one step, first with Cancel and then with OK. The second run
    // also proves that the dialog is filled again from the step: had it kept the cancelled edit,
    // the click on a check box would undo that edit and the accepted text would differ.
    void dialogRuns()
    {
        QFETCH(int, typeId);
        QFETCH(QString, clicked);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        std::unique_ptr<supermodule> step = stepOf(typeId, {}, false);
        const QString before = step->getCCode();
        QList<superdialog *> shown;
        // A new driver for each run, so done() and unexpected() speak of that run alone. The
        // result asks for both: the queued step has run, and no other modal window came up.
        auto run = [&](bool ok) {
            ModalDriver driver;
            driver.add([&](QWidget *modal) {
                auto *dialog = qobject_cast<superdialog *>(modal);
                if (!dialog)
                    return false;
                shown << dialog;
                if (!clicked.isEmpty())
                    click(dialog->findChild<QAbstractButton *>(clicked));
                if (!field.isEmpty())
                    typeInto(dialog->findChild<QLineEdit *>(field), typed);
                QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
                return true;
            });
            step->openDialog();
            return driver.done() && driver.unexpected() == 0;
        };
        QVERIFY(run(false));
        QCOMPARE(step->getCCode(), before);
        QVERIFY(run(true));
        QCOMPARE(step->getCCode(), accepted);
        QCOMPARE(shown.size(), 2);
        // The step keeps its dialog and shows the same object again. The checks below use that
        // pointer after openDialog() has returned, so the dialog has to live on with the step and
        // must not be deleted on closing.
        QCOMPARE(shown[0], shown[1]);
        QCOMPARE(shown[0]->typeId(), typeId);
        QCOMPARE(shown[0]->windowTitle(), step->name);
        QCOMPARE(shown[0]->iconPath(), step->iconPath);
    }

    // The servo-id step tells its dialog whether it lies in a sub-program; the others do not.
    void onlyTheServoIdDialogIsToldOfSubPrograms()
    {
        for (int typeId : {611, 107, 613}) {
            std::unique_ptr<supermodule> step = stepOf(typeId, {}, false);
            // The step stands as the second program root, behind an empty first one, which is how
            // it counts as part of a sub-program here. The model holds the bare pointer and does
            // not know when the step dies.
            programModel().programRoots = {nullptr, step.get()};
            superdialog *seen = nullptr;
            ModalDriver driver;
            driver.add([&](QWidget *modal) {
                seen = qobject_cast<superdialog *>(modal);
                if (seen)
                    seen->reject();
                return seen != nullptr;
            });
            step->openDialog();
            // Cleared before the first check: a failing QVERIFY returns at once and would leave
            // the shared model pointing at a step that has been destroyed.
            programModel().programRoots.clear();
            QVERIFY(seen);
            QCOMPARE(seen->inSubProgram(), typeId == 611);
        }
    }

    // ---- Servo dialog ----

    void angleField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("150") << "150" << "150";
        QTest::newRow("-150") << "-150" << "-150";
        QTest::newRow("-149.999") << "-149.999" << "-149.999";
        QTest::newRow("12.5") << "12.5" << "12.5";
        // "150." may still become "150.000", as the field shows the end.
        QTest::newRow("150.5 stops at 150.") << "150.5" << "150.";
        QTest::newRow("151 stops at 15") << "151" << "15";
        QTest::newRow("12.3456 stops at three decimals") << "12.3456" << "12.345";
        QTest::newRow("a letter") << "1a" << "1";
    }
    // Types each text into an empty field of a dialog that has had no setParam, so "kept" depends
    // on the field's own limits and not on a loaded step.
    void angleField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        steeringenginedialog dialog(107);
        QCOMPARE(typedText(child<QLineEdit>(&dialog, "lineEdit_angel"), typed), kept);
    }

    void servoDialogShowsItsValues()
    {
        // The arguments are id, speed, angle and mode. Mode 1 is turning, where the angle field is
        // disabled but still shows its value, with three decimals.
        steeringenginedialog dialog(107);
        dialog.setParam(3, 50, 10.5f, 1);
        QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_id")->text(), QStringLiteral("3"));
        QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_speed")->text(), QStringLiteral("50"));
        QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_angel")->text(), QStringLiteral("10.500"));
        QVERIFY(child<QRadioButton>(&dialog, "radioButton_circle")->isChecked());
        QVERIFY(!child<QLineEdit>(&dialog, "lineEdit_angel")->isEnabled());
        QCOMPARE(child<QLabel>(&dialog, "label_5")->text(), QStringLiteral("(-100-100)"));
        // Rotation takes negative speeds; angle mode sets the speed to 0 and refuses a minus.
        QCOMPARE(typedText(child<QLineEdit>(&dialog, "lineEdit_speed"), "-100"), QStringLiteral("-100"));
        click(child<QRadioButton>(&dialog, "radioButton_angel"));
        // Changing the mode resets the speed, as the allowed range changes with it: the -100 typed
        // just before would not be valid in angle mode. The id is left alone.
        QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_speed")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_id")->text(), QStringLiteral("3"));
        QCOMPARE(typedText(child<QLineEdit>(&dialog, "lineEdit_speed"), "-5"), QStringLiteral("5"));
        QVERIFY(child<QLineEdit>(&dialog, "lineEdit_angel")->isEnabled());
        // 254 and 100 cannot be typed as an id.
        QCOMPARE(typedText(child<QLineEdit>(&dialog, "lineEdit_id"), "254"), QStringLiteral("25"));
    }

    // Ticking "all servos" writes 254; unticking brings back the id shown before, not 0.
    void allServosBoxKeepsTheTypedId()
    {
        // Loads id 7 and then types 12, so that the id coming back can be told apart: it must be
        // the one in the field when the box was ticked, not the one the dialog was opened with.
        steeringenginedialog dialog(107);
        dialog.setParam(7, 40, 0.0f, 0);
        QLineEdit *id = child<QLineEdit>(&dialog, "lineEdit_id");
        typeInto(id, "12");
        auto *all = child<QCheckBox>(&dialog, "checkBox");
        click(all);
        QCOMPARE(id->text(), QStringLiteral("254"));
        QVERIFY(!id->isEnabled());
        click(all);
        QCOMPARE(id->text(), QStringLiteral("12"));
        QVERIFY(id->isEnabled());
        click(all);
        int motorId = 0, speed = 0, pattern = 0;
        float angel = 0;
        ModalDriver driver;
        driver.add(onDialog(&dialog, [&] { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); }));
        // exec() gives 1 for an accepted dialog, so the 254 passes OK although the field does not
        // let it be typed. Ticking the box is the way to it.
        QCOMPARE(dialog.exec(), 1);
        dialog.getParam(motorId, speed, angel, pattern);
        QCOMPARE(motorId, 254);
        // A step loaded with 254 and unticked in its dialog has no single id to go back to.
        dialog.setParam(254, 40, 0.0f, 0);
        // Loading 254 leaves the box ticked, so this click unticks it. The field must end up
        // empty: neither 254 nor the 12 remembered from the previous values may appear as the
        // step's own id.
        click(all);
        QCOMPARE(id->text(), QString());
    }

    // An id the bus has no servo for keeps the dialog open with the field marked.
    void servoIdOutsideTheBusIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
    }
    void servoIdOutsideTheBusIsRefused()
    {
        QFETCH(QString, typed);
        steeringenginedialog dialog(107);
        dialog.setParam(5, 40, 0.0f, 0);
        QLineEdit *id = child<QLineEdit>(&dialog, "lineEdit_id");
        const QString look = id->styleSheet();
        // The results are gathered in variables and checked after exec(). A failing QVERIFY inside
        // the lambda would leave just the lambda, before the click that closes the dialog.
        bool stillOpen = false;
        QString markedLook;
        ModalDriver driver;
        driver.add(onDialog(&dialog, [&] {
            typeInto(id, typed);
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            stillOpen = dialog.isVisible();
            markedLook = id->styleSheet();
            // Typing a good id unmarks it, and OK then takes it.
            typeInto(id, "30");
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        }));
        QCOMPARE(dialog.exec(), 1);
        QVERIFY(stillOpen);
        // The mark is found by a changed style sheet and its removal by an exact return to the
        // first one, so the test does not depend on which colour is used.
        QVERIFY(markedLook != look);
        QCOMPARE(id->styleSheet(), look);
        int motorId = 0, speed = 0, pattern = 0;
        float angel = 0;
        dialog.getParam(motorId, speed, angel, pattern);
        QCOMPARE(motorId, 30);
    }

    // The servo-angle and servo-id dialogs refuse id 0 in the same way.
    void servoIdDialogsRefuseIdZero()
    {
        // The second field holds the new id. After the refusal the dialog is still running its
        // modal loop, so Cancel is needed for exec() to return, this time with 0.
        setMotorIdDialog ids(611);
        ids.setParam(1, 2);
        bool stillOpen = false;
        ModalDriver driver;
        driver.add(onDialog(&ids, [&] {
            typeInto(child<QLineEdit>(&ids, "lineEdit_2"), "0");
            QTest::mouseClick(ids.okButton(), Qt::LeftButton);
            stillOpen = ids.isVisible();
            QTest::mouseClick(ids.cancelButton(), Qt::LeftButton);
        }));
        QCOMPARE(ids.exec(), 0);
        QVERIFY(stillOpen);
        QCOMPARE(ids.size(), QSize(480, 300));

        motorangleDialog angle(610);
        angle.setParam(1, 0);
        QCOMPARE(child<QComboBox>(&angle, "comboBox")->currentText(), QStringLiteral("舵机角度变量一"));
        // No id past the bus's last can be typed; 0 can, and OK refuses it.
        QCOMPARE(typedText(child<QLineEdit>(&angle, "lineEdit"), "31"), QStringLiteral("3"));
        typeInto(child<QLineEdit>(&angle, "lineEdit"), "0");
        // OnOK() is called without showing the dialog. Being refused, it stores nothing, and
        // getParam() still gives the 1 from setParam. Reading the field directly would give 0.
        angle.OnOK();
        int refused = 0, refusedIndex = -1;
        angle.getParam(refused, refusedIndex);
        QCOMPARE(refused, 1);
        child<QComboBox>(&angle, "comboBox")->setCurrentIndex(9);
        typeInto(child<QLineEdit>(&angle, "lineEdit"), "30");
        angle.OnOK();
        int id = 0, index = 0;
        angle.getParam(id, index);
        QCOMPARE(id, 30);
        QCOMPARE(index, 9);
    }

    // ---- Motor set, output and encoder dialogs ----

    void motorMaskDialog()
    {
        reversemotodialog dialog(101);
        // 5 is 4 + 1, so boxes 0 and 2 are ticked. Clicking just those two empties the set, and
        // the dialog accepts an empty set: the value after Return is 0.
        dialog.setValue(5);
        QCOMPARE(dialog.motorBox(0)->isChecked(), true);
        QCOMPARE(dialog.motorBox(1)->isChecked(), false);
        QCOMPARE(dialog.motorBox(2)->isChecked(), true);
        QCOMPARE(dialog.motorBox(3)->isChecked(), false);
        click(dialog.motorBox(0));
        click(dialog.motorBox(2));
        // Return does what OK does.
        ModalDriver driver;
        driver.add(onDialog(&dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); }));
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(dialog.value(), 0);
    }

    void outputDialog()
    {
        lightdialog light(104);
        QCOMPARE(light.size(), QSize(480, 390));
        QCOMPARE(light.portBoxes().size(), 12);
        QCOMPARE(light.portBoxes().at(4)->geometry(), QRect(210, 133, 80, 20));
        // Bits above the twelve ports stay until a box is clicked.
        light.setParam(0x1000 | 1, true);
        int ports = 0;
        bool open = false;
        light.OnOK();
        light.getParam(ports, open);
        // 0x1000 is bit 12, one above the twelve boxes. No box was clicked since setParam, so the
        // mask goes back as it came.
        QCOMPARE(ports, 0x1001);
        QVERIFY(open);
        // A click builds the mask anew from the boxes, which drops bit 12. Box 2 goes on; box 0
        // goes off and on again. That leaves 4 + 1 = 5.
        click(light.portBoxes().at(2));
        click(light.portBoxes().at(0));
        click(light.portBoxes().at(0));
        click(child<QRadioButton>(&light, "radioButton_2"));
        light.OnOK();
        light.getParam(ports, open);
        QCOMPARE(ports, 5);
        QVERIFY(!open);
        // The prompt is centred whatever its width.
        electromagnetdialog magnet(105);
        const QRect prompt = magnet.prompt()->geometry();
        // The dialog is 480 wide, so the middle is 240. One pixel either way is allowed because
        // QRect works in whole pixels and an even width has no exact centre.
        QVERIFY(qAbs(prompt.center().x() - 240) <= 1);
        QCOMPARE(child<QLabel>(&magnet, "label")->text(), QStringLiteral("电磁铁状态："));
    }

    // Follows one dialog through both modes, where the same boxes change their meaning: a mask in
    // reset mode, a single port number in read mode. The steps build on each other, so a check
    // added in the middle must leave the boxes as it found them.
    void encoderDialog()
    {
        enCoderDialog dialog(613);
        auto *label = child<QLabel>(&dialog, "label");
        auto *variables = child<QComboBox>(&dialog, "comboBox");
        QCheckBox *ports[4] = {child<QCheckBox>(&dialog, "checkBox_3"), child<QCheckBox>(&dialog, "checkBox_4"),
                               child<QCheckBox>(&dialog, "checkBox_5"), child<QCheckBox>(&dialog, "checkBox_6")};
        // 10 is bits 1 and 3, ports B and D, and type 0 is reset mode. The dialog is then shown
        // because isVisible() is false for a child of a hidden window, which would make the checks
        // on the label and the variable box meaningless.
        dialog.setParam(10, 0, 0);
        dialog.show();
        QVERIFY(child<QCheckBox>(&dialog, "checkBoxreset")->isChecked());
        QCOMPARE(ports[0]->isChecked(), false);
        QCOMPARE(ports[1]->isChecked(), true);
        QCOMPARE(ports[1]->text(), QStringLiteral("端口B"));
        QCOMPARE(ports[3]->isChecked(), true);
        QVERIFY(!label->isVisible() && !variables->isVisible());
        // Read mode: one port only, starting at A.
        click(child<QCheckBox>(&dialog, "checkBox_read"));
        QVERIFY(label->isVisible() && variables->isVisible());
        QCOMPARE(ports[0]->isChecked(), true);
        QCOMPARE(ports[1]->isChecked() || ports[3]->isChecked(), false);
        // In read mode ticking a port unticks the previous one. The third box therefore gives
        // value 2, the port's number from 0, and not 4 as its bit in a mask.
        click(ports[2]);
        QCOMPARE(ports[0]->isChecked(), false);
        variables->setCurrentIndex(4);
        int value = 0, index = 0, type = 0;
        dialog.OnOK();
        dialog.getParam(value, index, type);
        QCOMPARE(value, 2);
        QCOMPARE(index, 4);
        QCOMPARE(type, 1);
        // Back to reset: the choice stays and more boxes can be ticked.
        click(child<QCheckBox>(&dialog, "checkBoxreset"));
        // The third port stays ticked from read mode and the first one joins it, so the value is a
        // mask again: 4 + 1 = 5.
        click(ports[0]);
        dialog.OnOK();
        dialog.getParam(value, index, type);
        QCOMPARE(value, 5);
        QCOMPARE(type, 0);
        dialog.setParam(3, 4, 1);
        QVERIFY(ports[3]->isChecked());
        QCOMPARE(variables->currentIndex(), 4);
        dialog.hide();
    }

    // ---- Motor dialog ----

    void motorDialogVariableAndTime()
    {
        // The arguments of setParam are the channels, a flag for the advanced part, the seconds,
        // the kind of limit and the distance. Kind 2 shows the time field. The dialog is not shown
        // here, so isVisibleTo() is used: it asks whether a child would be visible if the dialog
        // were.
        motordialog dialog(100);
        MotorChannels channels;
        channels[0].bCheck = true;
        channels[0].value = 35;
        dialog.setParam(channels, true, 0.125f, 2, 1600);
        auto *time = child<QLineEdit>(&dialog, "lineEdit_6");
        // Three decimals, as the field takes them: the time survives the next OK unrounded.
        QCOMPARE(time->text(), QStringLiteral("0.125"));
        QVERIFY(!child<QLineEdit>(&dialog, "lineEdit_5")->isVisibleTo(&dialog));
        QVERIFY(time->isVisibleTo(&dialog));

        // The variable box: the chooser picks a variable, unticking puts "80" in the field.
        auto *variable = child<QCheckBox>(&dialog, "checkBox1_var");
        auto *edit = child<QLineEdit>(&dialog, "lineEdit_1");
        {
            // The driver is in place before the click, because the click on the box opens the
            // chooser and returns when it has closed. The block ends the driver's life before the
            // next click, which opens no window.
            ModalDriver driver;
            driver.add([](QWidget *modal) {
                // The chooser is known here by its class name as a text, namespace included, so
                // this file needs no header for it. Accepted untouched, it gives the variable of
                // type 1 and index 0.
                if (!modal->inherits("flow::varDialog"))
                    return false;
                static_cast<QDialog *>(modal)->accept();
                return true;
            });
            click(variable);
            QVERIFY(driver.done());
        }
        QCOMPARE(edit->text(), variableDisplayName(1, 0));
        QVERIFY(!edit->isEnabled());
        click(variable);
        QCOMPARE(edit->text(), QStringLiteral("80"));
        QVERIFY(edit->isEnabled());
        // Cancelling the chooser unticks the box again.
        {
            ModalDriver driver;
            driver.add([](QWidget *modal) {
                if (!modal->inherits("flow::varDialog"))
                    return false;
                static_cast<QDialog *>(modal)->reject();
                return true;
            });
            click(variable);
            QVERIFY(driver.done());
        }
        QVERIFY(!variable->isChecked());
        QVERIFY(edit->isEnabled());

        dialog.OnOK();
        bool advance = false;
        float seconds = 0;
        int advType = 0, distance = 0;
        dialog.getParam(channels, advance, seconds, advType, distance);
        QCOMPARE(seconds, 0.125f);
        QCOMPARE(channels[0].value, 80);
        // The channel's param flag is clear, so the 80 is a plain number and not a variable. The
        // variable picked and dropped on the way leaves no trace in the values.
        QVERIFY(!channels[0].param);
        QCOMPARE(advType, 2);
        // The distance radio shows the distance field in the same place.
        click(child<QRadioButton>(&dialog, "radio_distance"));
        QVERIFY(child<QLineEdit>(&dialog, "lineEdit_5")->isVisibleTo(&dialog));
        QVERIFY(!time->isVisibleTo(&dialog));
    }

    // ---- Line patrol dialogs ----

    void patrolSetUpRefusesARepeat_data()
    {
        // Both columns hold combo box indexes counted from 0, so 2 is motor C. Each row repeats a
        // choice in one group, the motors or the channels, and leaves the other group without a
        // repeat, so the message can come from that repeat alone.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<bool>("integrated");
        QTest::newRow("both motors on C") << 2 << 2 << QList<int>{0, 1, 2, 3, 4} << false;
        QTest::newRow("channel 3 twice, integrated") << 0 << 1 << QList<int>{0, 1, 2, 2, 4} << true;
    }
    // Needs three driver steps in turn: make the choices in the dialog, answer the message box,
    // then find the dialog active again and cancel it. The last step being reached is the proof
    // that the refusal kept the dialog open.
    void patrolSetUpRefusesARepeat()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QList<int>, channels);
        QFETCH(bool, integrated);
        patrolinitdialog dialog(700);
        QString text, title;
        bool stillOpen = false;
        ModalDriver driver;
        driver.add(onDialog(&dialog, [&] {
            child<QComboBox>(&dialog, "comboBox_left")->setCurrentIndex(left);
            child<QComboBox>(&dialog, "comboBox_right")->setCurrentIndex(right);
            for (int i = 0; i < 5; ++i)
                child<QComboBox>(&dialog, qPrintable(QStringLiteral("comboBox_port%1").arg(i + 1)))
                    ->setCurrentIndex(channels[i]);
            if (integrated)
                click(child<QRadioButton>(&dialog, "radioButton_jicheng"));
            // With the integrated sensor the channel boxes are disabled, but the choices made in
            // them before still count, as the row with channel 3 twice shows.
            QVERIFY(child<QComboBox>(&dialog, "comboBox_port1")->isEnabled() != integrated);
            // After this step has ended: the message's own modal loop must see the next one.
            QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); });
        }));
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            // Text and title are copied here because the message box is closed by the click below;
            // the checks run later, after exec().
            text = box->text();
            title = box->windowTitle();
            box->buttons().first()->click();
            return true;
        });
        driver.add(onDialog(&dialog, [&] {
            stillOpen = true;
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        }));
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(text, QStringLiteral("通道选择重复"));
        QCOMPARE(title, QString());
        QVERIFY(stillOpen);
        patrolinitParam param;
        // 7 is put in as a marker that getParam() must overwrite. After the refused OK it gives
        // the defaults, left port 0 and power 100, and none of the choices made in the boxes.
        param.lpower = 7;
        dialog.getParam(param);
        QCOMPARE(param.ltongdao, 0);
        QCOMPARE(param.lpower, 100);
    }

    void patrolStartMotorDialog()
    {
        // Type 1 is the distance mode. The fields of the other two modes are disabled but still
        // filled, so the stored time can be seen as "1.250".
        patrolstartmotodialog dialog(705);
        patrolstartmotoParam param;
        param.time = 1.25f;
        param.type = 1;
        dialog.setParam(param);
        QCOMPARE(child<QLineEdit>(&dialog, "edit_time")->text(), QStringLiteral("1.250"));
        QVERIFY(child<QLineEdit>(&dialog, "edit_distance")->isEnabled());
        QVERIFY(!child<QLineEdit>(&dialog, "edit_time")->isEnabled());
        QVERIFY(!child<QComboBox>(&dialog, "comboBox_operator")->isEnabled());
        click(child<QCheckBox>(&dialog, "checkBox_sensor"));
        QVERIFY(child<QComboBox>(&dialog, "comboBox_operator")->isEnabled());
        QVERIFY(child<QLineEdit>(&dialog, "edit_value")->isEnabled());
        QVERIFY(!child<QLineEdit>(&dialog, "edit_distance")->isEnabled());
        child<QComboBox>(&dialog, "comboBox_operator")->setCurrentText("!=");
        child<QComboBox>(&dialog, "comboBox_sensor")->setCurrentText("12");
        dialog.OnOK();
        dialog.getParam(param);
        // The operator is stored as a number, 4 for "!=", while the sensor box gives its port as
        // the number it shows. The time below comes back as 1.25 although its field was disabled
        // throughout.
        QCOMPARE(param.operatorindex, 4);
        QCOMPARE(param.sensorPort, 12);
        QCOMPARE(param.type, 2);
        QCOMPARE(param.time, 1.25f);
        // A mode without a box shows the first, which OK then stores.
        param.type = 7;
        dialog.setParam(param);
        dialog.OnOK();
        dialog.getParam(param);
        QCOMPARE(param.type, 0);
    }

    void patrolMotionDialogs()
    {
        // Type 7 belongs to no box, so the dialog ticks checkBox_l and OK stores 0 for it. The
        // time shows two decimals here, against three in the motor start dialog.
        patrolroaddialog road(702);
        patrolroadParam r;
        r.type = 7;
        r.time = 1.25f;
        road.setParam(r);
        QVERIFY(child<QCheckBox>(&road, "checkBox_l")->isChecked());
        QCOMPARE(child<QLineEdit>(&road, "lineEdit_time")->text(), QStringLiteral("1.25"));
        QCOMPARE(typedText(child<QLineEdit>(&road, "lineEdit_speed"), "-5"), QStringLiteral("-5"));
        road.OnOK();
        road.getParam(r);
        QCOMPARE(r.type, 0);
        QCOMPARE(r.speed, -5);

        patrolturndialog turn(704);
        QCOMPARE(typedText(child<QLineEdit>(&turn, "lineEdit_lspeed"), "-101"), QStringLiteral("-10"));

        patrollineDialog line(707);
        QCOMPARE(typedText(child<QLineEdit>(&line, "lineEdit"), "1000"), QStringLiteral("100"));
        // The length limit of 6 would let "1000" through, so it is the range that stopped the text
        // at "100" above.
        QCOMPARE(child<QLineEdit>(&line, "lineEdit")->maxLength(), 6);
        line.setParam(60, "fast");
        // An empty number is accepted and read as 0. The value starts at -1, so the 0 must have
        // been written by getParam(). The comment has no part in this edit and comes back as it
        // was set.
        typeInto(child<QLineEdit>(&line, "lineEdit"), "");
        line.OnOK();
        int value = -1;
        QString comment;
        line.getParam(&value, &comment);
        QCOMPARE(value, 0);
        QCOMPARE(comment, QStringLiteral("fast"));
    }

    // ---- Mecanum and AI patrol dialogs ----

    void mecanumRotateDialogCarriesTheComment()
    {
        // The direction counts from 0 and the buttons from 1, so direction 1 is the button
        // direction2, the right turn.
        MecanumRotateDialog dialog(119);
        MecanumRotateParam param;
        param.direction = 1;
        param.power = 70;
        param.comment = "turn here";
        dialog.setParam(param);
        QVERIFY(child<QRadioButton>(&dialog, "direction2")->isChecked());
        QCOMPARE(child<QRadioButton>(&dialog, "direction2")->text(), QStringLiteral("右转"));
        dialog.OnOK();
        MecanumRotateParam back;
        dialog.getParam(back);
        QCOMPARE(back.direction, 1);
        QCOMPARE(back.power, 70);
        QCOMPARE(back.comment, QStringLiteral("turn here"));
    }

    void mecanumMoveDialog()
    {
        // The speed record holds, in order, whether it is bound to a variable, its number, and the
        // type and index of a variable. The last two are filled in though the flag is off, so the
        // test can see which variable the dialog falls back on.
        MecanumMoveDialog dialog(118);
        MecanumMoveParam param;
        param.power = {false, 30, 1, 0};
        param.comment = "c";
        dialog.setParam(param);
        auto *power = child<QLineEdit>(&dialog, "power");
        typeInto(power, "55");
        // Checking the box and cancelling the chooser binds the speed to the record's variable.
        ModalDriver driver;
        driver.add([](QWidget *modal) {
            if (!modal->inherits("flow::varDialog"))
                return false;
            static_cast<QDialog *>(modal)->reject();
            return true;
        });
        click(child<QCheckBox>(&dialog, "powerVar"));
        QVERIFY(driver.done());
        // This differs from the motor dialog, where cancelling the chooser unticks the box. Here
        // the box stays ticked, and the field shows the record's own variable, type 1 and index 0.
        QCOMPARE(power->text(), variableDisplayName(1, 0));
        QVERIFY(!power->isEnabled());
        // Unticking shows the record's number again, not the one typed since.
        click(child<QCheckBox>(&dialog, "powerVar"));
        QCOMPARE(power->text(), QStringLiteral("30"));
        typeInto(child<QLineEdit>(&dialog, "angle"), "");
        dialog.OnOK();
        MecanumMoveParam back;
        dialog.getParam(back);
        QCOMPARE(back.power.value, 30);
        QCOMPARE(back.angle.value, 0);
        QCOMPARE(back.comment, QStringLiteral("c"));
    }

    void aiPatrolSetUpDialog()
    {
        // No setParam comes first: the dialog must open with usable values of its own, and OK must
        // store just what is shown.
        AiPatrolInitDialog dialog(800);
        QVERIFY(child<QRadioButton>(&dialog, "port2")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "lane")->isChecked());
        QCOMPARE(child<QRadioButton>(&dialog, "lane")->text(), QStringLiteral("巡路"));
        QVERIFY(child<QRadioButton>(&dialog, "baseline1")->isChecked());
        QCOMPARE(child<QRadioButton>(&dialog, "baseline1")->text(), QStringLiteral("第一条"));
        QCOMPARE(child<QLineEdit>(&dialog, "threshold")->text(), QStringLiteral("190"));
        QCOMPARE(child<QLineEdit>(&dialog, "lane_width")->text(), QStringLiteral("280"));
        dialog.OnOK();
        AiPatrolInitParam got;
        // -1 is none of the expected values, so a field that getParam() failed to fill would be
        // noticed.
        got.port = got.mode = got.threshold = got.lane_width = got.baseline = -1;
        dialog.getParam(got);
        QCOMPARE(got.port, 2);
        QCOMPARE(got.mode, 1);
        QCOMPARE(got.threshold, 190);
        QCOMPARE(got.lane_width, 280);
        QCOMPARE(got.baseline, 1);
        QCOMPARE(got.comment, QString());
        click(child<QRadioButton>(&dialog, "line"));
        dialog.OnOK();
        dialog.getParam(got);
        QCOMPARE(got.mode, 0);
        // A stored baseline without a button leaves the one checked before.
        got.baseline = 4;
        dialog.setParam(got);
        dialog.OnOK();
        dialog.getParam(got);
        QCOMPARE(got.baseline, 1);
    }

    void aiPatrolCrosswalkDialog()
    {
        // The time belongs to the second crosswalk. Choosing the first one disables the field but
        // does not empty it, so 0.05 is still stored and is there again on switching back.
        AiPatrolRoad1Dialog dialog(801);
        auto *time = child<QLineEdit>(&dialog, "time");
        QVERIFY(child<QRadioButton>(&dialog, "crosswalk2")->isChecked());
        QCOMPARE(child<QRadioButton>(&dialog, "crosswalk2")->text(), QStringLiteral("第二人行道"));
        QCOMPARE(child<QLineEdit>(&dialog, "power")->text(), QStringLiteral("45"));
        QCOMPARE(time->text(), QStringLiteral("0.05"));
        QVERIFY(time->isEnabled());
        click(child<QRadioButton>(&dialog, "crosswalk1"));
        QVERIFY(!time->isEnabled());
        dialog.OnOK();
        AiPatrolRoadParam got;
        dialog.getParam(got);
        QCOMPARE(got.crosswalk, 1);
        QCOMPARE(got.time, 0.05);
        // Reopened with the first crosswalk, the time stays disabled.
        dialog.setParam(got);
        QVERIFY(!time->isEnabled());
        // 1.5 is kept and shown with two decimals; a third cannot be typed.
        click(child<QRadioButton>(&dialog, "crosswalk2"));
        QCOMPARE(typedText(time, "1.555"), QStringLiteral("1.55"));
        // Replaces the "1.55" that the line above left in the field. The stored number is 1.5 and
        // is shown as "1.50": the decimals are padded for display and nothing is added to the
        // value.
        typeInto(time, "1.5");
        dialog.OnOK();
        dialog.getParam(got);
        QCOMPARE(got.time, 1.5);
        dialog.setParam(got);
        QCOMPARE(time->text(), QStringLiteral("1.50"));
    }

    void aiPatrolTurnFieldsTakeTheirSigns_data()
    {
        // "-12" is typed into every field. Where a minus is refused the digits still go in, which
        // leaves "12"; this holds for the offset of 807, while the offset of 803 takes the sign.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kept");
        QTest::newRow("lane offset") << 803 << "offset" << "-12";
        QTest::newRow("lane left") << 803 << "left_power" << "-12";
        QTest::newRow("lane right") << 803 << "right_power" << "-12";
        QTest::newRow("line offset") << 807 << "offset" << "12";
        QTest::newRow("line left") << 807 << "left_power" << "-12";
        QTest::newRow("line right") << 807 << "right_power" << "-12";
    }
    void aiPatrolTurnFieldsTakeTheirSigns()
    {
        QFETCH(int, typeId);
        QFETCH(QString, field);
        QFETCH(QString, kept);
        std::unique_ptr<superdialog> dialog;
        if (typeId == 803)
            dialog = std::make_unique<AiPatrolTurn1Dialog>(typeId);
        else
            dialog = std::make_unique<AiPatrolTurn2Dialog>(typeId);
        QCOMPARE(typedText(dialog->findChild<QLineEdit *>(field), "-12"), kept);
    }

    void aiPatrolPlainDialogsStartWithTheirPowers()
    {
        // The two dialogs look alike but start from different powers, 0 and 45, so one set of
        // defaults cannot serve both.
        AiPatrolXLDialog lane(804);
        AiPatrolXXDialog line(808);
        QCOMPARE(child<QLineEdit>(&lane, "power")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(&line, "power")->text(), QStringLiteral("45"));
        AiPatrolRoad2Dialog junction(805);
        QVERIFY(child<QRadioButton>(&junction, "intersection1")->isChecked());
        click(child<QRadioButton>(&junction, "intersection3"));
        typeInto(child<QLineEdit>(&junction, "power"), "");
        junction.OnOK();
        AiPatrolRoadParam got;
        junction.getParam(got);
        // Intersections are stored from 0, so the third button gives 2, whereas the crosswalk in
        // the same record is stored from 1. An emptied power reads as 0.
        QCOMPARE(got.intersection, 2);
        QCOMPARE(got.power, 0);
    }

    // ---- Through the real window ----

    // A servo step and a reverse step from the palette, edited by mouse and keys in their
    // dialogs, saved through the window, read outside with xml.etree and reopened: the
    // attributes are the file's names and the program text is the same.
    void paletteStepsEditedSavedAndReopened()
    {
        // The window works on the shared program model, so the test starts from an empty one. The
        // text is declared outside the block because the first window must be gone before the file
        // is opened again, and its text is compared then.
        programModel() = ProgramModel();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("motion.kqf"));
        QString text;
        {
            MainWindow window;
            window.resize(1366, 768);
            window.show();
            // Until the window is exposed its layout may not be final, and scene points would map
            // to the wrong pixels for the drops and clicks below.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            TQProgramView *view = window.programView();
            // Dropped 60 below the origin of the step above it, the new step joins that step's
            // chain. The m_pNext checks confirm this, and without the link the steps would be
            // missing from the program text.
            supermodule *servo = dropFromPalette(view, 107, view->mainStep()->scenePos() + QPointF(70, 60));
            QVERIFY(dynamic_cast<steeringenginemodule *>(servo));
            QCOMPARE(view->mainStep()->m_pNext, servo);
            supermodule *reverse = dropFromPalette(view, 101, servo->scenePos() + QPointF(70, 60));
            QVERIFY(dynamic_cast<reversemotomodule *>(reverse));
            QCOMPARE(servo->m_pNext, reverse);

            ModalDriver driver;
            driver.add(editAndConfirm("steeringenginedialog", [](superdialog *dialog) {
                typeInto(child<QLineEdit>(dialog, "lineEdit_id"), "5");
                typeInto(child<QLineEdit>(dialog, "lineEdit_speed"), "60");
                typeInto(child<QLineEdit>(dialog, "lineEdit_angel"), "12.345");
            }));
            doubleClick(view, servo);
            QVERIFY(driver.done());
            driver.add(editAndConfirm("reversemotodialog", [](superdialog *dialog) {
                click(child<QCheckBox>(dialog, "checkBox_1"));
                click(child<QCheckBox>(dialog, "checkBox_4"));
            }));
            doubleClick(view, reverse);
            QVERIFY(driver.done());
            QCOMPARE(driver.unexpected(), 0);
            // Speed 60 scales to 306.9, cut to 306, and 512 more is 818. Angle 12.345 scales to
            // 36.54, cut to 36, and 512 less that is 476.
            QCOMPARE(servo->getCCode(), QStringLiteral("servo_ctrl(5, 818, 476, 0);\n"));
            QCOMPARE(reverse->getCCode(), QStringLiteral("reverse_motor(2);\nreverse_motor(3);\n"));
            QVERIFY(programModel().projectModified);

            // The project has no file yet, so saving asks for one, and the answer must be queued
            // before the call. OnSaveFile() returns 0 on success.
            driver.add(chooseFile(file));
            QCOMPARE(window.projectFiles()->OnSaveFile(), 0);
            QVERIFY(driver.done());
            text = buildProgramText();
            QVERIFY(text.contains(QStringLiteral("servo_ctrl(5, 818, 476, 0);")));
        }

        // The XML part of the file, before the action block, as an outside reader sees it.
        QProcess reader;
        // The file is more than XML: other data follows the closing tag, and a parser would reject
        // the whole. The script cuts the bytes right after that tag. It keys the modules by "id",
        // the step's type here, which works because the servo and the reverse step occur once
        // each; two of a type would overwrite one another.
        reader.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import json, sys, xml.etree.ElementTree as ET\n"
                                     "data = open(sys.argv[1], 'rb').read()\n"
                                     "end = data.index(b'</volturn>') + len(b'</volturn>')\n"
                                     "root = ET.fromstring(data[:end])\n"
                                     "out = {}\n"
                                     "for m in root.iter('module'):\n"
                                     "    out[m.get('id')] = dict(m.attrib)\n"
                                     "print(json.dumps(out))\n"),
                      file});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonObject modules = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        const QJsonObject servo = modules.value("107").toObject();
        QCOMPARE(servo.value("motor_id").toString(), QStringLiteral("5"));
        QCOMPARE(servo.value("speed").toString(), QStringLiteral("60"));
        QCOMPARE(servo.value("angel").toString(), QStringLiteral("12.345"));
        QCOMPARE(servo.value("pattern").toString(), QStringLiteral("0"));
        // Starting from 15, unticking motors 1 and 4 takes away 1 and 8 and leaves 6.
        QCOMPARE(modules.value("101").toObject().value("state").toString(), QStringLiteral("6"));

        // Empties the model first, so the text compared below can come only from the file and not
        // from what the first window left in memory.
        programModel() = ProgramModel();
        MainWindow again;
        again.show();
        QVERIFY(again.projectFiles()->openProject(file));
        QCOMPARE(buildProgramText(), text);
    }

    // Values a file holds that are no numbers load as 0, and the rest of the project opens.
    void badValuesLoadAsZero()
    {
        QTemporaryDir dir;
        QString text;
        const QString file = dir.filePath(QStringLiteral("bad.kqf"));
        {
            programModel() = ProgramModel();
            MainWindow window;
            window.show();
            TQProgramView *view = window.programView();
            supermodule *servo = dropFromPalette(view, 107, view->mainStep()->scenePos() + QPointF(70, 60));
            supermodule *reverse = dropFromPalette(view, 101, servo->scenePos() + QPointF(70, 60));
            supermodule *line = dropFromPalette(view, 707, reverse->scenePos() + QPointF(70, 60));
            QVERIFY(servo && reverse && line);
            ModalDriver driver;
            driver.add(chooseFile(file));
            QCOMPARE(window.projectFiles()->OnSaveFile(), 0);
        }
        // An outside writer spoils two values and sets the checksum right again.
        QProcess spoil;
        // The script sets the trailing block aside and puts it back unchanged. The checksum covers
        // the XML with its own value set to 0, so the script writes 0 there first, computes the
        // sum with the peer module, and then puts the result in as hexadecimal. Without this the
        // file would no longer match its stored checksum.
        spoil.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import importlib.util, re, sys\n"
                                    "spec = importlib.util.spec_from_file_location('peer', sys.argv[2])\n"
                                    "peer = importlib.util.module_from_spec(spec)\n"
                                    "spec.loader.exec_module(peer)\n"
                                    "data = open(sys.argv[1], 'rb').read()\n"
                                    "xml, block = data[:-peer.BLOCK], data[-peer.BLOCK:]\n"
                                    "xml = xml.replace(b'state=\"15\"', b'state=\"abc\"')\n"
                                    "xml = xml.replace(b'angel=\"0\"', b'angel=\"x\"')\n"
                                    "xml = re.sub(rb'(<tagCheck value=\")[0-9a-f]+', rb'\\g<1>0', xml)\n"
                                    "xml = xml.replace(b'<tagCheck value=\"0\"',"
                                    " b'<tagCheck value=\"%x\"' % peer.checksum(xml))\n"
                                    "open(sys.argv[1], 'wb').write(xml + block)\n"),
                     file, QStringLiteral(NV_KQF_PEER)});
        QVERIFY(spoil.waitForFinished(30000));
        QCOMPARE(spoil.exitCode(), 0);
        // A bytes replace() that finds nothing changes nothing and reports no error. These two
        // checks prove that the values are really spoiled; otherwise the test could pass on a good
        // file.
        QVERIFY(readFile(file).contains("state=\"abc\""));
        QVERIFY(readFile(file).contains("angel=\"x\""));
        programModel() = ProgramModel();
        MainWindow again;
        again.show();
        QVERIFY(again.projectFiles()->openProject(file));
        text = buildProgramText();
        // The angle "x" loads as 0 and gives 512, while the speed beside it keeps its 716. The
        // mask "abc" loads as 0, so the reverse step writes no line.
        QVERIFY(text.contains(QStringLiteral("servo_ctrl(1, 716, 512, 0);")));
        QVERIFY(!text.contains(QStringLiteral("reverse_motor")));
        QVERIFY(text.contains(QStringLiteral("Zx(60, 1);")));
    }

    // ---- Python ----

    // The Python text of every step here, one after another, compiles.
    void pythonTextsCompile()
    {
        // Joining the texts also checks that each one ends its last line: a missing line break
        // would run two statements together and stop the compile. py_compile parses without
        // running, so the Volturn module need not be installed.
        QString text = QStringLiteral("import Volturn\n");
        const QList<QPair<int, Attributes>> steps = {
            {101, {}}, {102, {{"state", "5"}}}, {104, {{"value", "10"}, {"open", "1"}}}, {105, {}}, {107, {}},
            {610, {{"index", "9"}}}, {611, {}}, {613, {{"value", "10"}}}, {613, {{"value", "3"}, {"type", "1"}}},
            {614, {}}, {700, {}}, {701, {}}, {702, {}}, {703, {{"time", "1.25"}}}, {704, {}},
            {705, {{"type", "0"}, {"time", "0.5"}}}, {705, {{"type", "1"}}}, {705, {{"type", "2"}}}, {706, {}},
            {707, {{"comment", "fast"}}}};
        for (const auto &row : steps) {
            // A row without attributes is taken fresh. Loading an empty element would set the
            // motor mask to 0, and the step would then add no text to compile.
            std::unique_ptr<supermodule> step = stepOf(row.first, row.second, !row.second.isEmpty());
            text += step->getPythonCode();
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("motion.py");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // Closed here so that the buffered text is on the disk before the other process reads it.
        file.close();
        const sdk_build::ToolRun compiled = sdk_build::run("python3", {"-m", "py_compile", path});
        // The message carries the compiler's errors and the whole text, because the temporary
        // folder is removed when the test ends.
        QVERIFY2(compiled.exitCode == 0, qPrintable(compiled.errors + "\n" + text));
    }
};

QObject *makeFlowActuatorsTest()
{
    // The test class lives in this source file, so a caller elsewhere gets it through this
    // function as a plain QObject. Nothing here deletes it: the caller owns it.
    return new FlowActuatorsTest;
}

#include "test_flowactuators.moc"
