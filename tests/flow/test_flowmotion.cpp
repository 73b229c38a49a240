// The motor, Mecanum, AI vision and AI patrol steps: their texts, elements, pictures and
// dialog runs, made through the factory the program installs, and their C built against the
// controller runtime in the SDK tree the build lays out.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/AiPatrolParam.h"
#include "flow/dialogs/AiVisionParam.h"
#include "flow/dialogs/MecanumParam.h"
#include "flow/dialogs/MotorParam.h"
#include "flow/steps/motormodule.h"
#include "flow/dialogs/superdialog.h"
#include "flow/window/MainWindow.h"
#include "../window/ModalDriver.h"

#include <QDataStream>
#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace flow;

namespace {

using Attributes = QMap<QString, QString>;

// The factory hands back a raw pointer. Wrapping it here gives the test ownership, so steps made
// through make are deleted when their pointer leaves scope, unless a test releases them to a
// scene.
std::unique_ptr<supermodule> make(int typeId)
{
    return std::unique_ptr<supermodule>(createModuleById(typeId));
}

// The element is created by the document but not inserted into its tree. It serves only to carry
// attributes into loadElement, so the tag name and the position in a tree play no part in these
// tests.
QDomElement element(QDomDocument &doc, const Attributes &attributes)
{
    QDomElement e = doc.createElement(QStringLiteral("module"));
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        e.setAttribute(it.key(), it.value());
    return e;
}

// A fresh step, or one loaded from an element holding these attributes.
std::unique_ptr<supermodule> stepOf(int typeId, const Attributes &loaded, bool load)
{
    std::unique_ptr<supermodule> step = make(typeId);
    // A fresh step and one loaded from an empty element are different cases. Fresh keeps the
    // constructor's defaults, while loading reads absent attributes as zero: type 118 writes
    // mecanum_wheel_ctrl(40, 90) when fresh and mecanum_wheel_ctrl(0, 0) after loading an element
    // without attributes.
    if (load) {
        // The document lives only until the end of this block, so a step has to take its values
        // out during loadElement.
        QDomDocument doc;
        step->loadElement(element(doc, loaded));
    }
    return step;
}

// The attributes the step saves, less the common ones.
Attributes ownAttributes(supermodule &step)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("root"));
    doc.appendChild(root);
    step.saveElement(root, doc);
    // saveElement appends an element for the step to root, and one for each step chained after it,
    // so the first child is the step itself.
    const QDomNamedNodeMap map = root.firstChildElement().attributes();
    Attributes out;
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr a = map.item(i).toAttr();
        // These five hold the place and identity of the step, not its settings. Dropping them lets
        // two separately made steps be compared by what they do.
        if (!QStringList{"x", "y", "id", "ownid", "moduleKey"}.contains(a.name()))
            out.insert(a.name(), a.value());
    }
    return out;
}


// ---- Pictures ----

QImage painted(supermodule &step, int width = 300)
{
    // The default width of 300 leaves 160 columns to the right of a 140-wide step, which is where
    // the comment is drawn. The badge test passes 140 and gets the step's own rectangle alone.
    QImage image(width, 40, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be filled before painting. The ground has to
    // be black because the colour checks below rely on glyph edges being a darker shade of the
    // same hue.
    image.fill(Qt::black);
    QPainter painter(&image);
    // The step is painted without a scene, a style option or a widget, so a paint method tested
    // here has to work with both pointers null.
    step.paint(&painter, nullptr, nullptr);
    return image;
}

bool isCommentGreen(QRgb p)
{
    // Anti-aliased glyph pixels blend the green with the black background.
    return qGreen(p) > 60 && qGreen(p) > 2 * qRed(p) && qGreen(p) > qBlue(p);
}

// Left- and rightmost columns with a pixel that passes, in the rows and columns given.
QPair<int, int> spanOf(const QImage &image, QRect area, bool (*passes)(QRgb))
{
    // When no pixel passes, the result stays {INT_MAX, -1}, so callers test second for -1 before
    // they use first. QRect's bottom and right are inclusive, which is why the loops use <=: a
    // height of 40 from row 0 ends at row 39.
    int left = INT_MAX, right = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (passes(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return {left, right};
}

bool isBadgeText(QRgb p)
{
    // Dark opaque pixels count as text. The black ground passes this test too, so it gives a
    // meaning only inside the badge's rectangle, where the picture covers the ground.
    return qGray(p) < 120 && qAlpha(p) == 255;
}

// Collects what a widget repaints.
class PaintedRegion : public QObject
{
public:
    // The filter returns false so that the widget still gets and handles its paint events. Regions
    // are in the coordinates of the watched widget and add up until the caller clears the member.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region |= static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion region;
};


// ---- Driving the real dialogs ----

void typeInto(QLineEdit *edit, const QString &text)
{
    // QVERIFY returns from this helper alone. A missing field is recorded as a failure of the
    // running test, but the caller carries on with its next step.
    QVERIFY(edit);
    edit->setFocus();
    // Selecting everything and pressing Backspace empties the field first, so the typed text
    // replaces the old value instead of extending it. Sending keys, unlike setText, takes the text
    // through the field's validator, as a user's typing would go.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Opens the step's dialog as a double-click does; once it is up, edit runs on it and then
// OK or Cancel is clicked. False when no dialog came up.
bool runOwnDialog(supermodule &step, const std::function<void(superdialog *)> &edit, bool ok,
                  superdialog **shown = nullptr)
{
    ModalDriver driver;
    superdialog *seen = nullptr;
    // The handler must be added before openDialog is called, because the dialog is edited and
    // closed from inside that call. A modal that is not a superdialog is declined by returning
    // false.
    driver.add([&](QWidget *modal) {
        auto *dialog = qobject_cast<superdialog *>(modal);
        if (!dialog)
            return false;
        seen = dialog;
        if (edit)
            edit(dialog);
        QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        return true;
    });
    step.openDialog();
    if (shown)
        *shown = seen;
    // Three things must hold: the step's dialog was seen, the driver has finished its handlers,
    // and no other modal, such as a message box, came up on the way.
    return seen && driver.done() && driver.unexpected() == 0;
}

// The user drives B at -30 for two seconds.
void driveMotorBForTwoSeconds(superdialog *dialog)
{
    // The click goes near the left edge, where the indicator is. QTest's default is the centre of
    // the widget, and in a box much wider than its label that point may not react.
    QTest::mouseClick(dialog->findChild<QCheckBox *>("checkBox2_power"), Qt::LeftButton, {}, QPoint(8, 10));
    typeInto(dialog->findChild<QLineEdit *>("lineEdit_2"), QStringLiteral("-30"));
    // Clicking a check box toggles it, so this helper expects both B and the advanced box to start
    // unticked. motorDialogRun uses it twice on one step and so also shows that a cancelled run
    // leaves no tick behind: otherwise the second run would switch both off.
    QTest::mouseClick(dialog->findChild<QCheckBox *>("checkBox_advance"), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(dialog->findChild<QRadioButton *>("radio_time"), Qt::LeftButton, {}, QPoint(8, 10));
    typeInto(dialog->findChild<QLineEdit *>("lineEdit_6"), QStringLiteral("2"));
}

} // namespace

// This lets addColumn and QFETCH carry the map as a table value. The macro specialises a Qt
// template, so it must stand at global scope and before the first use of the type, and the alias
// keeps the comma of QMap<QString, QString> out of the macro's argument.
Q_DECLARE_METATYPE(Attributes)

class FlowMotionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test calls this once, ahead of the tests. The type and variable tables are built
        // before the first step is made, and the shared program model is replaced by an empty one.
        buildModuleTypeTables();
        buildVariableTables();
        programModel() = ProgramModel();
    }
    // Runs before each test and again before each data row. Making texts raises the shared use
    // counters, so without the reset textsRecordVariableUses could not expect exact counts.
    void init()
    {
        resetVariableUseCounts();
    }

    // ---- Motor ----

    void motorTexts_data()
    {
        // Each row must stream its values in the order of these columns, and the names must match
        // the QFETCH lines of motorTexts.
        QTest::addColumn<Attributes>("loaded");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("badge");
        // Channel 1 at 80, channel 3 on the second integer variable, 2 and 4 kept at 80.
        Attributes ac{{"bCheck_1", "1"}, {"value_1", "80"}, {"bCheck_3", "1"}, {"param_3", "1"},
                      {"varType_3", "1"}, {"varIndex_3", "1"}, {"value_2", "80"}, {"value_4", "80"},
                      {"advType", "1"}, {"distance", "1600"}, {"value", "0.5"}};
        // Empty attributes stand for a step that is not loaded at all. With no channel on and no
        // advanced part there is no text, and the badge shows a slash.
        QTest::newRow("fresh") << Attributes() << "" << "" << "/";
        // Variable indexes count from 0 while code names count from 1, so varType_3 1 with
        // varIndex_3 1 gives gi_2. The distance, value and advType attributes are present but have
        // no effect, because bAdvance is absent and reads as 0.
        QTest::newRow("A and C") << ac << "set_motor(1, 80);\nset_motor(3, gi_2);\n"
                                 << "Volturn.set_motor(1, 80)\nVolturn.set_motor(3, gi_2)\n" << "AC";
        // After the wait, just the channels that were started are set to 0. The expected Python
        // has a semicolon after wait but none after set_motor; the comparison is exact, so this
        // difference is part of what the test holds fixed.
        Attributes timed = ac;
        timed["bAdvance"] = "1";
        timed["advType"] = "2";
        timed["value"] = "1.5";
        QTest::newRow("timed 1.5")
            << timed << "set_motor(1, 80);\nset_motor(3, gi_2);\nwait(1.5);\nset_motor(1, 0);\nset_motor(3, 0);\n"
            << "Volturn.set_motor(1, 80)\nVolturn.set_motor(3, gi_2)\nVolturn.wait(1.5);\n"
               "Volturn.set_motor(1, 0)\nVolturn.set_motor(3, 0)\n"
            << "AC";
        // Channels 2 and 4 are off but have a stored 80. The C call writes 0 in their places,
        // while the Python call writes the stored 80, so the two texts are not mirror images in
        // this mode.
        Attributes distance = ac;
        distance["bAdvance"] = "1";
        QTest::newRow("distance") << distance << "set_motor_ad(5, 1600, 80, 0, gi_2, 0);\n"
                                  << "Volturn.set_motor_ad(5, 1600, 80, 80, gi_2, 80)\n" << "AC";
        Attributes odd = timed;
        odd["advType"] = "7";
        QTest::newRow("any type but 1 is timed")
            << odd << "set_motor(1, 80);\nset_motor(3, gi_2);\nwait(1.5);\nset_motor(1, 0);\nset_motor(3, 0);\n"
            << "Volturn.set_motor(1, 80)\nVolturn.set_motor(3, gi_2)\nVolturn.wait(1.5);\n"
               "Volturn.set_motor(1, 0)\nVolturn.set_motor(3, 0)\n"
            << "AC";
        // With no channel on there is nothing to start or stop, but the wait is still written.
        QTest::newRow("timed, no channel")
            << Attributes{{"bAdvance", "1"}, {"advType", "2"}, {"value", "0.5"}} << "wait(0.5);\n"
            << "Volturn.wait(0.5);\n" << "/";
        QTest::newRow("real 2.0") << Attributes{{"bAdvance", "1"}, {"advType", "2"}, {"value", "2.0"}}
                                  << "wait(2);\n" << "Volturn.wait(2);\n" << "/";
        // The motor's wait keeps all seven digits. The patrol steps format the same number as
        // 1.23457e+06, as the "time1 1234567" row shows, so the two number formats must not be
        // merged.
        QTest::newRow("real 1234567") << Attributes{{"bAdvance", "1"}, {"advType", "2"}, {"value", "1234567"}}
                                      << "wait(1234567);\n" << "Volturn.wait(1234567);\n" << "/";
        QTest::newRow("real 0.0000001") << Attributes{{"bAdvance", "1"}, {"advType", "2"}, {"value", "0.0000001"}}
                                        << "wait(1e-07);\n" << "Volturn.wait(1e-07);\n" << "/";
        QTest::newRow("not a number is 0") << Attributes{{"bAdvance", "1"}, {"advType", "2"}, {"value", "nan"}}
                                           << "wait(0);\n" << "Volturn.wait(0);\n" << "/";
        // A power past the dialog's -100 to 100 reads as its end.
        QTest::newRow("all four, out of range held to the dialog's")
            << Attributes{{"bCheck_1", "1"}, {"value_1", "-250"}, {"bCheck_2", "1"}, {"bCheck_3", "2"},
                          {"bCheck_4", "1"}, {"param_4", "1"}, {"varType_4", "2"}, {"varIndex_4", "9"}}
            << "set_motor(1, -100);\nset_motor(2, 0);\nset_motor(4, gf_10);\n"
            << "Volturn.set_motor(1, -100)\nVolturn.set_motor(2, 0)\nVolturn.set_motor(4, gf_10)\n" << "ABD";
    }
    void motorTexts()
    {
        QFETCH(Attributes, loaded);
        QFETCH(QString, c);
        QFETCH(QString, python);
        QFETCH(QString, badge);
        // The fresh row makes the step without loading: its defaults, not the zeros of a load.
        std::unique_ptr<supermodule> step = stepOf(100, loaded, !loaded.isEmpty());
        // badgeText is reached through motormodule, hence the cast. It also checks that the
        // factory made this class for type 100, and not merely some supermodule.
        auto *motor = dynamic_cast<motormodule *>(step.get());
        QVERIFY(motor);
        QCOMPARE(motor->getCCode(), c);
        QCOMPARE(motor->getPythonCode(), python);
        QCOMPARE(motor->badgeText(), badge);
    }

    // Asking for a variable operand's code name records its use, once per text.
    void textsRecordVariableUses()
    {
        std::unique_ptr<supermodule> motor =
            stepOf(100, {{"bCheck_3", "1"}, {"param_3", "1"}, {"varType_3", "1"}, {"varIndex_3", "1"}}, true);
        std::unique_ptr<supermodule> face = stepOf(809, {{"varType", "2"}, {"varIndex", "2"}}, true);
        // One text from each step is enough: the motor's C names gi_2 and the face step's Python
        // names gf_3. A second call to either would raise its count to 2.
        motor->getCCode();
        face->getPythonCode();
        QCOMPARE(variableUseCount(1, 1), 1);
        QCOMPARE(variableUseCount(2, 2), 1);
        // The use belongs to the exact index: gi_2 was named, so its neighbour gi_1, type 1 at
        // index 0, stays at zero.
        QCOMPARE(variableUseCount(1, 0), 0);
    }

    // ---- Mecanum, AI vision, AI patrol: one call each ----

    void recordTexts_data()
    {
        QTest::addColumn<int>("typeId");
        // The flag is a column of its own because empty attributes alone are ambiguous here: "move
        // fresh" and "move without attributes" both have none, yet expect different texts.
        QTest::addColumn<bool>("load");
        QTest::addColumn<Attributes>("loaded");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        // These two helpers fill the columns so that a row reads as a call. The fresh one sets
        // load to false with an empty map, the loaded one sets it to true even when the map it
        // gets is empty.
        auto fresh = [](const char *tag, int id, const char *c, const char *py) {
            QTest::newRow(tag) << id << false << Attributes() << QString(c) << QString(py);
        };
        auto loaded = [](const char *tag, int id, const Attributes &a, const char *c, const char *py) {
            QTest::newRow(tag) << id << true << a << QString(c) << QString(py);
        };
        fresh("move fresh", 118, "mecanum_wheel_ctrl(40, 90);\n", "Volturn.mecanum_wheel_ctrl(40, 90);\n");
        loaded("move power on gi_3", 118,
               {{"power.refVar", "1"}, {"power.varType", "1"}, {"power.varIndex", "2"}, {"angle.value", "45"}},
               "mecanum_wheel_ctrl(gi_3, 45);\n", "Volturn.mecanum_wheel_ctrl(gi_3, 45);\n");
        // Any refVar other than 0 counts as true, so both 5 and -1 select the variable. The
        // missing power.varIndex reads as 0 and gives gf_1, and the stored angle.value 45 is
        // passed over in favour of gi_10.
        loaded("move refVar 5 is true", 118,
               {{"power.refVar", "5"}, {"power.varType", "2"}, {"angle.refVar", "-1"}, {"angle.varType", "1"},
                {"angle.varIndex", "9"}, {"angle.value", "45"}},
               "mecanum_wheel_ctrl(gf_1, gi_10);\n", "Volturn.mecanum_wheel_ctrl(gf_1, gi_10);\n");
        // The reverse case: without refVar the literal values are written, although a variable is
        // stored beside the power.
        loaded("move stored variable ignored", 118,
               {{"power.value", "30"}, {"power.varType", "2"}, {"power.varIndex", "3"}, {"angle.value", "-20"}},
               "mecanum_wheel_ctrl(30, -20);\n", "Volturn.mecanum_wheel_ctrl(30, -20);\n");
        loaded("move without attributes", 118, {}, "mecanum_wheel_ctrl(0, 0);\n",
               "Volturn.mecanum_wheel_ctrl(0, 0);\n");
        fresh("rotate fresh", 119, "mecanum_wheel_turn(0, 40);\n", "Volturn.mecanum_wheel_turn(0, 40);\n");
        loaded("rotate right at 75", 119, {{"power", "75"}, {"dircetion", "1"}}, "mecanum_wheel_turn(1, 75);\n",
               "Volturn.mecanum_wheel_turn(1, 75);\n");
        // The fraction is cut off, not rounded: 1.9 becomes 1. In the next row -1.9 becomes -1 in
        // the same way and is then raised to 0, the lowest direction.
        loaded("rotate direction 1.9", 119, {{"power", "75"}, {"dircetion", "1.9"}},
               "mecanum_wheel_turn(1, 75);\n", "Volturn.mecanum_wheel_turn(1, 75);\n");
        loaded("rotate direction -1.9 held to the first direction", 119, {{"power", "75"}, {"dircetion", "-1.9"}},
               "mecanum_wheel_turn(0, 75);\n", "Volturn.mecanum_wheel_turn(0, 75);\n");
        // The stored attribute is spelt "dircetion". An element with the usual spelling is treated
        // as having no direction, so it falls back to 0. Changing the name in the step would lose
        // the direction of saved projects.
        loaded("rotate 'direction' is not its name", 119, {{"power", "75"}, {"direction", "1"}},
               "mecanum_wheel_turn(0, 75);\n", "Volturn.mecanum_wheel_turn(0, 75);\n");

        fresh("face fresh", 809, "gi_1 = AI_read_value(2, 1);\n", "gi_1 = Volturn.AI_read_value(2, 1)\n");
        loaded("face confidence", 809, {{"mode", "2"}, {"varType", "2"}, {"varIndex", "2"}, {"port", "5"}},
               "gf_3 = AI_read_value(5, 2);\n", "gf_3 = Volturn.AI_read_value(5, 2)\n");
        fresh("learn fresh", 810, "gi_1 = AI_read_value(2, 1);\n", "gi_1 = Volturn.AI_read_value(2, 1)\n");
        loaded("learn without attributes", 810, {}, "gi_1 = AI_read_value(0, 0);\n",
               "gi_1 = Volturn.AI_read_value(0, 0)\n");
        fresh("card fresh", 811, "gi_1 = AI_read_value(2, 1);\n", "gi_1 = Volturn.AI_read_value(2, 1)\n");
        // The card step has just a port and a variable index. The varType and mode given here are
        // ignored: the result stays an integer variable, gi_5 from index 4, and the last argument
        // stays 1.
        loaded("card port 10", 811, {{"port", "10"}, {"varIndex", "4"}, {"varType", "2"}, {"mode", "2"}},
               "gi_5 = AI_read_value(10, 1);\n", "gi_5 = Volturn.AI_read_value(10, 1)\n");
        fresh("light fresh", 812, "AI_set(2, 127, 1);\n", "Volturn.AI_set(2, 127, 1)\n");
        // The step saves only port and status, so the middle argument does not come from the
        // element and is the same in both rows.
        loaded("light on", 812, {{"port", "11"}, {"status", "2"}}, "AI_set(11, 127, 2);\n",
               "Volturn.AI_set(11, 127, 2)\n");

        // The arguments follow port, mode, threshold, lane_width and baseline, in that order.
        fresh("init fresh", 800, "Init_lane(2, 1, 190, 280, 1);\n", "Volturn.Init_lane(2, 1, 190, 280, 1);\n");
        loaded("init without attributes", 800, {}, "Init_lane(0, 0, 0, 0, 0);\n",
               "Volturn.Init_lane(0, 0, 0, 0, 0);\n");
        fresh("road1 fresh", 801, "patr_road1(0, 45, 0.05);\n", "Volturn.patr_road1(0, 45, 0.05);\n");
        loaded("road1 first crosswalk", 801, {{"crosswalk", "1"}, {"power", "45"}, {"time", "12.5"}},
               "patr_road1(1, 45, 12.5);\n", "Volturn.patr_road1(1, 45, 12.5);\n");
        fresh("time1 fresh", 802, "patr_time1(45, 0);\n", "Volturn.patr_time1(45, 0);\n");
        loaded("time1 60", 802, {{"power", "45"}, {"time", "60"}}, "patr_time1(45, 60);\n",
               "Volturn.patr_time1(45, 60);\n");
        loaded("time1 2.0", 802, {{"power", "45"}, {"time", "2.0"}}, "patr_time1(45, 2);\n",
               "Volturn.patr_time1(45, 2);\n");
        // Patrol times are written with six significant digits, so 1234567 becomes 1.23457e+06 and
        // loses its last digit. The motor's wait writes the same value in full.
        loaded("time1 1234567", 802, {{"power", "45"}, {"time", "1234567"}}, "patr_time1(45, 1.23457e+06);\n",
               "Volturn.patr_time1(45, 1.23457e+06);\n");
        loaded("time1 0.0000001", 802, {{"power", "45"}, {"time", "0.0000001"}}, "patr_time1(45, 1e-07);\n",
               "Volturn.patr_time1(45, 1e-07);\n");
        loaded("time1 infinity is 0", 802, {{"power", "45"}, {"time", "inf"}}, "patr_time1(45, 0);\n",
               "Volturn.patr_time1(45, 0);\n");
        fresh("turn1 fresh", 803, "patr_turn1(0, 0, 0);\n", "Volturn.patr_turn1(0, 0, 0);\n");
        loaded("turn1 negative", 803, {{"offset", "0"}, {"left_power", "-30"}, {"right_power", "30"}},
               "patr_turn1(0, -30, 30);\n", "Volturn.patr_turn1(0, -30, 30);\n");
        fresh("XL fresh", 804, "patr_XL(0);\n", "Volturn.patr_XL(0);\n");
        fresh("road2 fresh", 805, "patr_road2(0, 45, 0.05);\n", "Volturn.patr_road2(0, 45, 0.05);\n");
        // The first argument comes from intersection. The crosswalk attribute belongs to road1 and
        // has no effect on this type.
        loaded("road2 right side", 805, {{"intersection", "2"}, {"crosswalk", "1"}, {"power", "30"}, {"time", "2.5"}},
               "patr_road2(2, 30, 2.5);\n", "Volturn.patr_road2(2, 30, 2.5);\n");
        fresh("time2 fresh", 806, "patr_time2(45, 0);\n", "Volturn.patr_time2(45, 0);\n");
        // Loading does not limit these values: an offset of 500 goes into the call as it stands.
        // The motor step differs, as it holds a power of -250 to -100.
        loaded("turn2 out of range kept", 807, {{"offset", "500"}, {"left_power", "-100"}, {"right_power", "7"}},
               "patr_turn2(500, -100, 7);\n", "Volturn.patr_turn2(500, -100, 7);\n");
        fresh("XX fresh", 808, "patr_XX(45);\n", "Volturn.patr_XX(45);\n");
        // The comment has a semicolon, quotes and a %1. The last would be taken for a place marker
        // if the comment ever went through QString::arg, so the row also guards against mixing it
        // into the text.
        loaded("XX comment is in no text", 808, {{"power", "50"}, {"comment", "turn here; %1 \"x\""}},
               "patr_XX(50);\n", "Volturn.patr_XX(50);\n");
    }
    void recordTexts()
    {
        QFETCH(int, typeId);
        QFETCH(bool, load);
        QFETCH(Attributes, loaded);
        QFETCH(QString, c);
        QFETCH(QString, python);
        std::unique_ptr<supermodule> step = stepOf(typeId, loaded, load);
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        // The clone writes the same.
        std::unique_ptr<supermodule> copy(step->clone());
        // The clone is a new step that the test owns. Its type and C text must match, which shows
        // that the settings were copied along with the base part.
        QCOMPARE(copy->typeId, typeId);
        QCOMPARE(copy->getCCode(), c);
    }

    // The attributes a fresh step saves, names spelt as the project files have them ("dircetion"
    // included), and the save -> load round trip.
    void elements_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<Attributes>("saved");
        // Rows list just the values that differ from the saved defaults; elements() lays them over
        // the full set before loading.
        QTest::addColumn<Attributes>("edited");
        // The edited distance has eight digits and the time is 0.125, so both a shortened integer
        // and a rounded fraction would show up in the round trip.
        QTest::newRow("motor") << 100
            << Attributes{{"bCheck_1", "0"}, {"param_1", "0"}, {"value_1", "80"}, {"varType_1", "1"}, {"varIndex_1", "0"},
                          {"bCheck_2", "0"}, {"param_2", "0"}, {"value_2", "80"}, {"varType_2", "1"}, {"varIndex_2", "0"},
                          {"bCheck_3", "0"}, {"param_3", "0"}, {"value_3", "80"}, {"varType_3", "1"}, {"varIndex_3", "0"},
                          {"bCheck_4", "0"}, {"param_4", "0"}, {"value_4", "80"}, {"varType_4", "1"}, {"varIndex_4", "0"},
                          {"bAdvance", "0"}, {"value", "0.5"}, {"distance", "1600"}, {"advType", "1"}}
            << Attributes{{"bCheck_2", "1"}, {"param_2", "1"}, {"varType_2", "2"}, {"varIndex_2", "7"},
                          {"bAdvance", "1"}, {"value", "0.125"}, {"distance", "99999999"}, {"advType", "2"}};
        // The edited power.varType of 4 must come back as 4. Saving keeps a stored type that the
        // text rows do not use, instead of putting a known one in its place.
        QTest::newRow("move") << 118
            << Attributes{{"power.refVar", "0"}, {"power.value", "40"}, {"power.varType", "1"}, {"power.varIndex", "0"},
                          {"angle.refVar", "0"}, {"angle.value", "90"}, {"angle.varType", "1"}, {"angle.varIndex", "0"},
                          {"comment", ""}}
            << Attributes{{"power.refVar", "1"}, {"power.varType", "4"}, {"angle.value", "-360"}, {"comment", "aa"}};
        QTest::newRow("rotate") << 119 << Attributes{{"power", "40"}, {"dircetion", "0"}, {"comment", ""}}
                                << Attributes{{"power", "75"}, {"dircetion", "1"}, {"comment", "<b>bold</b>"}};
        QTest::newRow("face") << 809 << Attributes{{"mode", "1"}, {"port", "2"}, {"varIndex", "0"}, {"varType", "1"}}
                              << Attributes{{"mode", "2"}, {"port", "5"}, {"varIndex", "2"}, {"varType", "2"}};
        QTest::newRow("learn") << 810 << Attributes{{"mode", "1"}, {"port", "2"}, {"varIndex", "0"}, {"varType", "1"}}
                               << Attributes{{"mode", "2"}, {"port", "11"}, {"varIndex", "9"}, {"varType", "2"}};
        QTest::newRow("card") << 811 << Attributes{{"port", "2"}, {"varIndex", "0"}}
                              << Attributes{{"port", "10"}, {"varIndex", "3"}};
        QTest::newRow("light") << 812 << Attributes{{"port", "2"}, {"status", "1"}}
                               << Attributes{{"port", "4"}, {"status", "2"}};
        QTest::newRow("init") << 800
            << Attributes{{"port", "2"}, {"mode", "1"}, {"threshold", "190"}, {"lane_width", "280"}, {"baseline", "1"},
                          {"comment", ""}}
            << Attributes{{"port", "3"}, {"mode", "0"}, {"threshold", "255"}, {"lane_width", "320"}, {"baseline", "3"},
                          {"comment", "start"}};
        QTest::newRow("road1") << 801 << Attributes{{"crosswalk", "0"}, {"power", "45"}, {"time", "0.05"}, {"comment", ""}}
                               << Attributes{{"crosswalk", "1"}, {"power", "100"}, {"time", "59.99"}, {"comment", "x"}};
        QTest::newRow("time1") << 802 << Attributes{{"power", "45"}, {"time", "0"}, {"comment", ""}}
                               << Attributes{{"power", "45"}, {"time", "0.1"}, {"comment", "  "}};
        QTest::newRow("turn1") << 803
            << Attributes{{"offset", "0"}, {"left_power", "0"}, {"right_power", "0"}, {"comment", ""}}
            << Attributes{{"offset", "-100"}, {"left_power", "-30"}, {"right_power", "30"}, {"comment", "left"}};
        QTest::newRow("XL") << 804 << Attributes{{"power", "0"}, {"comment", ""}}
                            << Attributes{{"power", "33"}, {"comment", "路口"}};
        // road2 saves an intersection where road1 saves a crosswalk; the other attributes are the
        // same.
        QTest::newRow("road2") << 805 << Attributes{{"intersection", "0"}, {"power", "45"}, {"time", "0.05"}, {"comment", ""}}
                               << Attributes{{"intersection", "1"}, {"power", "45"}, {"time", "9.99"}, {"comment", ""}};
        // A time with sixteen digits has to come back unchanged, so the element needs full
        // precision and cannot share the six-digit format of the generated call.
        QTest::newRow("time2") << 806 << Attributes{{"power", "45"}, {"time", "0"}, {"comment", ""}}
                               << Attributes{{"power", "0"}, {"time", "0.3333333333333333"}, {"comment", "c"}};
        QTest::newRow("turn2") << 807
            << Attributes{{"offset", "0"}, {"left_power", "0"}, {"right_power", "0"}, {"comment", ""}}
            << Attributes{{"offset", "320"}, {"left_power", "100"}, {"right_power", "-100"}, {"comment", "r"}};
        // The round trip stays within the DOM and no XML text is written or parsed, which is why a
        // line break in the attribute can be compared directly.
        QTest::newRow("XX") << 808 << Attributes{{"power", "45"}, {"comment", ""}}
                            << Attributes{{"power", "0"}, {"comment", "line\nend"}};
    }
    void elements()
    {
        QFETCH(int, typeId);
        QFETCH(Attributes, saved);
        QFETCH(Attributes, edited);
        std::unique_ptr<supermodule> fresh = make(typeId);
        QCOMPARE(ownAttributes(*fresh), saved);

        // An edited element keeps every value through load -> save -> load.
        Attributes full = saved;
        // Assigning by key overwrites the default, so the result still has the complete attribute
        // set of the step. It can then be compared with the saved one as a whole, and an extra or
        // missing attribute fails as well as a wrong value.
        for (auto it = edited.begin(); it != edited.end(); ++it)
            full[it.key()] = it.value();
        std::unique_ptr<supermodule> first = stepOf(typeId, full, true);
        const Attributes once = ownAttributes(*first);
        QCOMPARE(once, full);
        // The second step is loaded from what the first one saved, not from the row. A value that
        // changed on each pass would differ here even if a single load looked right.
        std::unique_ptr<supermodule> second = stepOf(typeId, once, true);
        QCOMPARE(ownAttributes(*second), full);
        QCOMPARE(second->getCCode(), first->getCCode());
        QCOMPARE(second->getPythonCode(), first->getPythonCode());

        // Common attributes still come first; the chain follows as siblings.
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("root"));
        first->setPos(12, 34);
        // m_pNext is a plain link without ownership here, and second's unique_ptr remains the
        // owner. The link is cleared after saving because second is destroyed before first, which
        // would otherwise point at a deleted step.
        first->m_pNext = second.get();
        first->saveElement(root, doc);
        first->m_pNext = nullptr;
        // Two direct children of root mean that the chained step was saved beside the first one
        // and not nested inside it.
        QCOMPARE(root.childNodes().count(), 2);
        QCOMPARE(root.firstChildElement().attribute("id").toInt(), typeId);
        QCOMPARE(root.firstChildElement().attribute("x"), QStringLiteral("12"));
    }

    // ---- Pictures ----

    void commentIsDrawnBesideThePicture_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("comment");
        QTest::newRow("patrol init") << 800 << "go";
        QTest::newRow("line patrol") << 808 << "路口 left";
        QTest::newRow("Mecanum move") << 118 << "<b>x</b>";
        QTest::newRow("Mecanum rotate") << 119 << "w";
        // Without a comment nothing green may appear, not even the leading slashes.
        QTest::newRow("no comment") << 803 << "";
        QTest::newRow("line patrol crossing") << 702 << "fast";
        QTest::newRow("line following") << 707 << "fast";
        QTest::newRow("line patrol set-up") << 700 << "左 right";
    }
    void commentIsDrawnBesideThePicture()
    {
        QFETCH(int, typeId);
        QFETCH(QString, comment);
        std::unique_ptr<supermodule> step = stepOf(typeId, {{"comment", comment}}, true);
        // The comment is painted outside this rectangle. It must stay at 140x40 whatever the
        // comment's length, since the canvas knows the step by this size.
        QCOMPARE(step->boundingRect(), QRectF(0, 0, 140, 40));
        const QImage image = painted(*step);
        const QPair<int, int> green = spanOf(image, QRect(0, 0, image.width(), 40), isCommentGreen);
        if (comment.isEmpty()) {
            QCOMPARE(green.second, -1);
            return;
        }
        // The expected extent is measured with the default font at 10 pixels, the size the step
        // has to draw with, so the test does not depend on which fonts the machine has.
        QFont font;
        font.setPixelSize(10);
        const QFontMetrics metrics(font);
        // Starts at W + 2 with the "//", as wide as the plain text (markup shown as it stands).
        QVERIFY2(green.first >= 142 && green.first <= 144, qPrintable(QString::number(green.first)));
        // For "<b>x</b>" the tags are part of the measured width. If the comment were drawn as
        // rich text, only "x" would remain and the right end would fall well short.
        const int width = metrics.horizontalAdvance(QStringLiteral("//") + comment);
        // Advance width includes the blank space around the last glyph, so the last green column
        // need not fall exactly on 142 + width. Three pixels either way are allowed for it.
        QVERIFY2(qAbs(green.second - (142 + width)) <= 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(green.second).arg(142 + width)));
        // Glyph edges blend the colour into the black ground: the strongest pixel keeps its hue.
        QColor strongest;
        // A default QColor has a green of 0, so the first green pixel replaces it. The search is
        // limited to the columns found above.
        for (int y = 0; y < 40; ++y)
            for (int x = green.first; x <= green.second; ++x)
                if (qGreen(image.pixel(x, y)) > strongest.green())
                    strongest = QColor(image.pixel(x, y));
        // The hue of this colour is about 147: green is the largest part and blue exceeds red by
        // 58 of a range of 127, giving 120 + 60 * 58 / 127. Blending with black scales the three
        // parts alike and leaves the hue, so 6 degrees of play suffice. The brightness limit of
        // 120 asks for one pixel at about two thirds of full strength.
        const QColor wanted(50, 177, 108);
        QVERIFY2(qAbs(strongest.hue() - wanted.hue()) <= 6 && strongest.green() >= 120,
                 qPrintable(strongest.name()));
    }

    // The comment lies outside the 140x40 rect the canvas knows: a view must still repaint it
    // where the step was and where it goes, and when the step hides (a program switch).
    void commentIsRepaintedWithTheStep_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("comment");
        QTest::newRow("patrol") << 807 << "a long comment beside it";
        QTest::newRow("Mecanum") << 118 << "x";
    }
    void commentIsRepaintedWithTheStep()
    {
        QFETCH(int, typeId);
        QFETCH(QString, comment);
        // Scene and view are both 600x600, and the view has no frame or scroll bars, so one scene
        // unit is one pixel and the whole scene is in sight. A hidden part would get no paint
        // events.
        QGraphicsScene scene(0, 0, 600, 600);
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(600, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintedRegion painted;
        // A graphics view paints on its viewport, so the filter has to be installed there and not
        // on the view.
        view.viewport()->installEventFilter(&painted);
        // The pointer is released because addItem makes the scene the owner of the step.
        supermodule *step = stepOf(typeId, {{"comment", comment}, {"x", "100"}, {"y", "100"}}, true).release();
        scene.addItem(step);
        // As the canvas and its undo commands set them, replacing the flags.
        step->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        // The first paints of the new step are let through here, so they do not count towards the
        // first measured edit.
        QTest::qWait(50);
        QFont font;
        font.setPixelSize(10);
        const int tw = QFontMetrics(font).horizontalAdvance(QStringLiteral("//") + comment);
        auto repainted = [&](const std::function<void()> &edit, QPointF at) {
            // Clearing first limits the record to this edit, and the wait lets the posted paint
            // events arrive.
            painted.region = QRegion();
            edit();
            QTest::qWait(50);
            // This is the strip the comment's text occupies: for a step at (100, 100) it starts at
            // x 242 and runs from y 112 for 16 rows.
            const QRect area = view.mapFromScene(QRectF(at + QPointF(142, 12), QSizeF(tw, 16))).boundingRect();
            // The intersection equals the strip only when each part of it was repainted. A partial
            // repaint, which would leave old letters on screen, fails.
            return painted.region.intersected(area) == QRegion(area);
        };
        // Straight down: the step's own old and new rects never reach the comment's column.
        QVERIFY(repainted([&] { step->setPos(100, 400); }, QPointF(100, 100)));
        // The first move checked the place the step left; this one, from 400 to 500, checks the
        // place it arrives at. The last edit then checks the same place when the step is hidden.
        QVERIFY(repainted([&] { step->setPos(100, 500); }, QPointF(100, 500)));
        QVERIFY(repainted([&] { step->setVisible(false); }, QPointF(100, 500)));
    }

    // The badge sits centred right of the icon, 4 pixels above the lower edge, its text centred
    // on it: the motor's channels, the vision steps' port.
    void badges_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<Attributes>("loaded");
        QTest::addColumn<QString>("text");
        QTest::newRow("fresh motor") << 100 << Attributes{{"value", "0.5"}} << "/";
        QTest::newRow("motor A C") << 100 << Attributes{{"bCheck_1", "1"}, {"bCheck_3", "1"}} << "AC";
        QTest::newRow("motor ABCD") << 100
            << Attributes{{"bCheck_1", "1"}, {"bCheck_2", "1"}, {"bCheck_3", "1"}, {"bCheck_4", "1"}} << "ABCD";
        QTest::newRow("face port 2") << 809 << Attributes{{"port", "2"}} << "2";
        QTest::newRow("card port 10") << 811 << Attributes{{"port", "10"}} << "10";
        QTest::newRow("light port 11") << 812 << Attributes{{"port", "11"}} << "11";
    }
    void badges()
    {
        QFETCH(int, typeId);
        QFETCH(Attributes, loaded);
        QFETCH(QString, text);
        std::unique_ptr<supermodule> step = stepOf(typeId, loaded, true);
        const QImage image = painted(*step, 140);
        // The icon takes the first 40 columns, and the 40x14 badge is centred in the remaining
        // 100: (140 - 40 - 40) / 2 + 40 = 70. With 40 - 14 - 4 = 22 as its top, it covers columns
        // 70 to 109 and rows 22 to 35.
        const QRect badge((140 - 40 - 40) / 2 + 40, 40 - 14 - 4, 40, 14);
        const QPixmap picture(typeId == 100 ? ":/dongzuomokuai-40x14.png" : ":/chuanganqimokuai-40x14.png");
        // A picture missing from the resources gives a null pixmap of size 0x0, so this stops the
        // test before pixels are read from it.
        QCOMPARE(picture.size(), QSize(40, 14));
        // The badge's own colour at its middle row's ends, where no text lies.
        const QRgb own = picture.toImage().pixel(3, 7);
        // Picture column 3, row 7 lands at image column 73, row 29. The other end is column 106,
        // because right() is the last column inside the rectangle, 109.
        QCOMPARE(image.pixel(badge.left() + 3, badge.top() + 7), own);
        QCOMPARE(image.pixel(badge.right() - 3, badge.top() + 7), own);
        QFont font;
        font.setPixelSize(10);
        const int tw = QFontMetrics(font).horizontalAdvance(text);
        const QPair<int, int> ink = spanOf(image, badge, isBadgeText);
        QVERIFY(ink.second >= 0);
        // The text is centred in the same space as the badge. With a text 12 pixels wide this
        // gives (140 - 12 - 40) / 2 + 40 = 84, six pixels left of the centre at 90. The check
        // allows more play to the right, since a glyph often starts a little after its origin.
        const int expectedLeft = (140 - tw - 40) / 2 + 40;
        QVERIFY2(ink.first >= expectedLeft - 1 && ink.first <= expectedLeft + 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink.first).arg(expectedLeft)));
        QVERIFY2(ink.second <= expectedLeft + tw + 1, qPrintable(QString::number(ink.second)));
        // Outside the badge the step looks as the base draws it.
        QImage base(140, 40, QImage::Format_ARGB32);
        base.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&base);
            // The qualified call bypasses the virtual override and draws what the base class
            // draws, without the badge. Comparing the rest of the picture with it catches a badge
            // painted over its edges or a painter state that spoils the base drawing.
            step->supermodule::paint(&painter, nullptr, nullptr);
        }
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 140; ++x)
                if (!badge.contains(x, y) && image.pixel(x, y) != base.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
    }

    // ---- Dialog runs ----

    // The Mecanum and AI patrol steps run their own dialogs: Cancel keeps the record, an edit
    // confirmed with OK goes into the text; the dialog is made once per step, with the step's
    // icon and name, and is not told of sub-programs.
    void ownDialogRun_data()
    {
        // An empty click or field means that this kind of edit is skipped, so most rows change one
        // value and the other arguments of the call show the defaults.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("move speed") << 118 << "" << "power" << "55" << "mecanum_wheel_ctrl(55, 90);\n";
        QTest::newRow("rotate right") << 119 << "direction2" << "" << "" << "mecanum_wheel_turn(1, 40);\n";
        QTest::newRow("init line patrol") << 800 << "line" << "" << "" << "Init_lane(2, 0, 190, 280, 1);\n";
        QTest::newRow("road1 time") << 801 << "" << "time" << "1.5" << "patr_road1(0, 45, 1.5);\n";
        QTest::newRow("time1 power") << 802 << "" << "power" << "60" << "patr_time1(60, 0);\n";
        QTest::newRow("turn1 left") << 803 << "" << "left_power" << "-30" << "patr_turn1(0, -30, 0);\n";
        QTest::newRow("XL power") << 804 << "" << "power" << "60" << "patr_XL(60);\n";
        QTest::newRow("road2 right") << 805 << "intersection3" << "" << "" << "patr_road2(2, 45, 0.05);\n";
        QTest::newRow("time2 time") << 806 << "" << "time" << "2.25" << "patr_time2(45, 2.25);\n";
        QTest::newRow("turn2 right") << 807 << "" << "right_power" << "-5" << "patr_turn2(0, 0, -5);\n";
        QTest::newRow("XX power") << 808 << "" << "power" << "30" << "patr_XX(30);\n";
    }
    void ownDialogRun()
    {
        QFETCH(int, typeId);
        QFETCH(QString, click);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        std::unique_ptr<supermodule> step = make(typeId);
        // Standing second in programRoots makes the step part of a sub-program, as in
        // motorDialogRun. The dialog must nevertheless report false further down, because these
        // steps do not pass that on.
        programModel().programRoots = {nullptr, step.get()};
        const QString before = step->getCCode();
        auto edit = [&](superdialog *dialog) {
            if (!click.isEmpty())
                QTest::mouseClick(dialog->findChild<QAbstractButton *>(click), Qt::LeftButton);
            if (!field.isEmpty())
                typeInto(dialog->findChild<QLineEdit *>(field), typed);
        };
        superdialog *first = nullptr;
        // The same edit is made in both runs. Here it is cancelled, so the text must equal the one
        // taken before, although the fields of the dialog did change.
        QVERIFY(runOwnDialog(*step, edit, false, &first));
        QCOMPARE(step->getCCode(), before);
        superdialog *second = nullptr;
        QVERIFY(runOwnDialog(*step, edit, true, &second));
        // The model holds plain pointers to the steps, so the entry is removed while the step is
        // alive and before the comparisons, which return from the test when they fail.
        programModel().programRoots.clear();
        QCOMPARE(step->getCCode(), accepted);
        // The same pointer in both runs shows that the step kept its dialog instead of building a
        // new one.
        QCOMPARE(second, first);
        QCOMPARE(first->typeId(), typeId);
        QCOMPARE(first->iconPath(), step->iconPath);
        QCOMPARE(first->windowTitle(), step->name);
        QVERIFY(!first->inSubProgram());
        // A copy starts without a dialog of its own.
        std::unique_ptr<supermodule> copy(step->clone());
        QCOMPARE(copy->getCCode(), accepted);
        superdialog *copied = nullptr;
        QVERIFY(runOwnDialog(*copy, nullptr, false, &copied));
        // The original step is still alive and with it its dialog, so a different address really
        // means a second dialog and not reused memory.
        QVERIFY(copied && copied != first);
    }

    // The comment, which the Mecanum dialogs do not show, goes through an accepted run unchanged.
    void acceptedRunKeepsTheComment()
    {
        std::unique_ptr<supermodule> step =
            stepOf(118, {{"comment", "keep me"}, {"power.value", "30"}, {"angle.value", "45"}}, true);
        QVERIFY(runOwnDialog(*step, [](superdialog *dialog) { typeInto(dialog->findChild<QLineEdit *>("angle"), "180"); },
                             true));
        // The angle was edited and accepted, so the whole record was written back. The comment has
        // to come from the old record, since the dialog has no field that could supply it.
        QCOMPARE(ownAttributes(*step).value("comment"), QStringLiteral("keep me"));
        QCOMPARE(step->getCCode(), QStringLiteral("mecanum_wheel_ctrl(30, 180);\n"));
    }

    void motorDialogRun_data()
    {
        QTest::addColumn<bool>("inSubProgram");
        QTest::newRow("main program") << false;
        QTest::newRow("sub-program") << true;
    }
    void motorDialogRun()
    {
        QFETCH(bool, inSubProgram);
        std::unique_ptr<supermodule> step = stepOf(100, {{"bCheck_1", "1"}, {"value_1", "80"}, {"distance", "1600"},
                                                         {"advType", "1"}, {"value", "0.5"}}, true);
        // Without this entry the step belongs to no sub-program. Unlike the Mecanum and patrol
        // steps, the motor step passes its answer on to its dialog, which is checked below.
        if (inSubProgram)
            programModel().programRoots = {nullptr, step.get()};
        superdialog *dialog = nullptr;
        QVERIFY(runOwnDialog(*step, driveMotorBForTwoSeconds, false, &dialog));
        QCOMPARE(step->getCCode(), QStringLiteral("set_motor(1, 80);\n"));
        QCOMPARE(dialog->inSubProgram(), inSubProgram);
        QVERIFY(runOwnDialog(*step, driveMotorBForTwoSeconds, true));
        programModel().programRoots.clear();
        // Channel A was loaded at 80 and the dialog added B at -30 with a timed stop, so both are
        // started, the wait of 2 follows and both are set to 0.
        QCOMPARE(step->getCCode(), QStringLiteral("set_motor(1, 80);\nset_motor(2, -30);\nwait(2);\n"
                                                  "set_motor(1, 0);\nset_motor(2, 0);\n"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("电机"));
    }

    // On the real window: a motor step dropped from the palette under the main step, then
    // double-clicked, runs its dialog and takes the accepted channels.
    void doubleClickOnTheCanvasRunsTheDialog()
    {
        programModel() = ProgramModel();
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TQProgramView *view = window.programView();
        const ModuleTypeEntry *entry = findModuleType(100);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The palette data is a bare stream without field names. The order and types, three
        // strings and then a 32-bit integer, must match what the scene reads on a drop.
        stream << entry->iconPath << entry->picturePath << entry->name << qint32(entry->typeId);
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), bytes);
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        // On a step of 140x40, 70 across is its middle and 60 down is 20 pixels below its lower
        // edge, so the drop falls just under the main step and is chained to it.
        drop.setScenePos(view->mainStep()->scenePos() + QPointF(70, 60));
        // The event keeps only a pointer, so data must outlive the sendEvent call; both are locals
        // of this test.
        drop.setMimeData(&data);
        drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
        drop.setProposedAction(Qt::CopyAction);
        // The counter is read before the drop because it holds the key that the next new step
        // receives. Afterwards that key finds the dropped step in the model.
        const int key = programModel().moduleKeyCounter;
        // sendEvent delivers the drop at once, so the new step can be looked up on the next line
        // without running an event loop.
        QCoreApplication::sendEvent(view->programScene(), &drop);
        auto *motor = dynamic_cast<motormodule *>(programModel().stepForKey(key));
        QVERIFY(motor);
        QCOMPARE(view->mainStep()->m_pNext, motor);
        QCOMPARE(motor->badgeText(), QStringLiteral("/"));

        // Cleared after the drop, so that the check at the end sees a change made by the accepted
        // dialog and not one left from adding the step.
        programModel().projectModified = false;
        ModalDriver driver;
        QString title;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<superdialog *>(modal);
            if (!dialog)
                return false;
            title = dialog->windowTitle();
            driveMotorBForTwoSeconds(dialog);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            return true;
        });
        // The point is the middle of the 140x40 step, taken from where the drop put it, and mapped
        // to the viewport that receives the clicks.
        const QPoint at = view->mapFromScene(motor->scenePos() + QPointF(70, 20));
        for (int i = 0; i < 2; ++i) {
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        }
        // Nothing is waited for after the clicks, so the dialog must have opened, been edited and
        // been closed by the driver while they were delivered.
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(title, entry->name);
        // The dropped step had no channel on, so B alone is started and stopped. Compare
        // motorDialogRun, where A was already on and appears in both parts.
        QCOMPARE(motor->getCCode(), QStringLiteral("set_motor(2, -30);\nwait(2);\nset_motor(2, 0);\n"));
        QCOMPARE(motor->badgeText(), QStringLiteral("B"));
        QVERIFY(programModel().projectModified);
    }
};

// The test class is defined in this source file alone, so other code gets it as a plain QObject
// through this function. The object has no parent, which leaves its deletion to the caller.
QObject *makeFlowMotionTest()
{
    return new FlowMotionTest;
}

#include "test_flowmotion.moc"
