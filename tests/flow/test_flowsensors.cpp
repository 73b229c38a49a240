// The sensor value steps and their dialogs, and the AI vision steps' dialogs: texts, elements
// read by Python's XML reader, loads of edited files, the port grids, the dialogs run by their
// steps and driven by mouse, and the steps' C built by the SDK make against the board library.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/AiCardDialog.h"
#include "flow/dialogs/AiFaceDialog.h"
#include "flow/dialogs/AiPatrolDialogs.h"
#include "flow/dialogs/AiLightDialog.h"
#include "flow/dialogs/SensorDialogs.h"
#include "flow/dialogs/gray5Dialog.h"
#include "flow/dialogs/timerdialog.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/AiSteps.h"
#include "flow/steps/SensorStep.h"
#include "flow/core/Language.h"
#include "flow/window/MainWindow.h"
#include "flow/window/Startup.h"

#include "../window/ModalDriver.h"
#include "SdkBuild.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace flow;

namespace {

using Attributes = QMap<QString, QString>;

// The step is on no scene, so the unique_ptr is what deletes it. Tests that put steps on a scene
// call createModuleById() directly instead, because a QGraphicsScene takes ownership of the items
// added to it and a second owner would delete them twice.
std::unique_ptr<supermodule> make(int typeId)
{
    return std::unique_ptr<supermodule>(createModuleById(typeId));
}

// Feeds the step through loadElement() the way a project file does: the attributes arrive as
// strings, and one left out of the map is absent from the element rather than empty. The id is set
// first, so an "id" key in the map would replace it.
std::unique_ptr<supermodule> loaded(int typeId, const Attributes &attributes)
{
    std::unique_ptr<supermodule> step = make(typeId);
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("module"));
    element.setAttribute(QStringLiteral("id"), typeId);
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        element.setAttribute(it.key(), it.value());
    step->loadElement(element);
    return step;
}

// Null when the step is not a SensorStep. texts() checks for that; the other callers dereference
// the result at once, so they must pass a sensor type. The step keeps ownership.
SensorStep *sensor(const std::unique_ptr<supermodule> &step)
{
    return dynamic_cast<SensorStep *>(step.get());
}

// Looks a box up by its visible text, so the name passed must be in the language the dialog was
// built in. Null when no box bears it, as for the empty "checked" name of the "outside the grid"
// row in portValues().
QCheckBox *boxNamed(SensorDialog &dialog, const QString &text)
{
    for (QCheckBox *box : dialog.portBoxes())
        if (box->text() == text)
            return box;
    return nullptr;
}

// The ids in the button group are the port numbers themselves, not positions in the grid: the
// first box is port 2. A port without a box gives null, as QButtonGroup::button() does for an
// unknown id.
QAbstractButton *portBox(AiPortDialog *dialog, int port)
{
    return dialog->portGroup()->button(port);
}

// A click in the middle of a box, as the user gives it.
void click(QWidget *widget)
{
    // The point is 10 px from the left edge at mid-height. A check box reacts on its indicator and
    // text and not on the blank area right of them, so a point near the left edge hits it however
    // short the text is.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, widget->height() / 2));
}

// Opens the drop-down list with the mouse and clicks its entry.
bool chooseByMouse(QComboBox *combo, int row)
{
    // Succeeds when the click both closed the list and made the row current; an entry that was hit
    // but ignored leaves the list open and gives false. The row must be among those in view, since
    // nothing scrolls to it.
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
    QAbstractItemView *view = combo->view();
    if (!view->isVisible())
        return false;
    // The open list ignores releases for a double-click's time, as a press that opened it
    // might be followed by its own release.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect() answers in coordinates of the viewport, so the click below goes to the viewport
    // and not to the view, whose frame would shift it.
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    return !view->isVisible() && combo->currentIndex() == row;
}

// Runs the dialog of the step with the driver's steps acting on it while it is up.
template <class Dialog>
ModalDriver::Step onDialog(std::function<void(Dialog *)> act)
{
    // The returned step runs later, from inside the dialog's own event loop, so it holds `act` by
    // value. What `act` itself captures by reference must still live then; the tests keep those
    // variables in the function that calls openDialog().
    return [act](QWidget *modal) {
        auto *dialog = dynamic_cast<Dialog *>(modal);
        if (!dialog)
            return false;
        // A QCOMPARE or QVERIFY that fails inside `act` returns from `act` alone, not from the
        // test function. The dialog is then still up, and the reject() below ends it so that
        // openDialog() can return.
        act(dialog);
        if (dialog->isVisible())
            dialog->reject(); // never hang the run
        return true;
    };
}

// One comma-joined string in list order, the same form bankNames() gives, so that a single
// QCOMPARE covers number, names and order and prints both lists when they differ.
QString variableNames(QComboBox *combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names.join(',');
}

// The ten names of the bank that `flag` selects, for indexes 0 to 9. They come from the variable
// tables, so the result follows the language those tables were last built in.
QString bankNames(int flag)
{
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names << variableDisplayName(flag, i);
    return names.join(',');
}

// Every text widget of the dialog is as large as its text: nothing is cut.
QString clippedTexts(QWidget *dialog)
{
    // Gives one line for each widget that is too small and an empty string when there is none. A
    // label of 80 x 16 that asks for 90 x 16 gives "text 80x16 < 90x16", with what it has first
    // and what it needs second.
    QStringList clipped;
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(child))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            text = button->text();
        // Blank widgets have nothing to cut. isVisibleTo() asks whether the widget would show
        // along with the dialog, so parts the dialog hides on purpose are passed over.
        if (text.trimmed().isEmpty() || !child->isVisibleTo(dialog))
            continue;
        // Buttons keep their form's heights, which their styles pad beyond the text's line.
        const bool button = qobject_cast<QAbstractButton *>(child);
        // Too narrow counts for labels and buttons alike, too low for labels alone.
        if (child->sizeHint().width() > child->width() || (!button && child->sizeHint().height() > child->height()))
            clipped << QStringLiteral("%1 %2x%3 < %4x%5")
                           .arg(text)
                           .arg(child->width())
                           .arg(child->height())
                           .arg(child->sizeHint().width())
                           .arg(child->sizeHint().height());
    }
    return clipped.join('\n');
}

// Text widgets whose rectangles meet.
QString overlappingTexts(QWidget *dialog)
{
    // Takes direct children of the dialog and nothing deeper: geometry() is relative to the
    // parent, so rectangles of widgets with different parents could not be compared.
    QList<QWidget *> texts;
    for (QWidget *child : dialog->findChildren<QWidget *>())
        if ((qobject_cast<QLabel *>(child) && !qobject_cast<QLabel *>(child)->text().trimmed().isEmpty())
            || qobject_cast<QCheckBox *>(child) || qobject_cast<QRadioButton *>(child))
            if (child->isVisibleTo(dialog) && child->parentWidget() == dialog)
                texts << child;
    QStringList met;
    // Starting j at i + 1 looks at each pair once and leaves out a widget against itself.
    // Rectangles that merely touch do not intersect: a box at y 101 and 20 high ends before one at
    // y 121.
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            if (texts[i]->geometry().intersects(texts[j]->geometry()))
                met << texts[i]->objectName() + texts[i]->property("text").toString() + " / "
                           + texts[j]->property("text").toString();
    return met.join('\n');
}

} // namespace

// Lets the map travel in a QVariant, which addColumn() and QFETCH need for the "attributes"
// columns. The macro specialises a Qt template and so has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Attributes)

class FlowSensorsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test. The tables and the program model are global,
    // and steps and dialogs made below rely on them being filled, so tests that change them put
    // them back.
    void initTestCase()
    {
        buildModuleTypeTables();
        buildVariableTables();
        programModel() = ProgramModel();
    }
    // Qt Test calls this before every data row, not once per test function, so no row starts with
    // use counts from the row before it.
    void init() { resetVariableUseCounts(); }

    // ---- Texts ----

    void texts_data()
    {
        // The stored "value" is not the same thing for all types. Most keep the port less one, so
        // 2 gives TQ_AI(3); temperature keeps the port less two, so 0 gives port 2; potentiometer,
        // ultrasonic and humidity keep the port itself, so 11 stays 11. The variable "index"
        // counts from 0 and its name from 1: index 9 gives gray_10.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("badge");
        // Attributes empty: a new step with its defaults.
        QTest::newRow("brightness port 2") << 200 << Attributes{{"value", "2"}, {"index", "0"}}
                                           << "light_1 = TQ_AI(3);\n" << "3";
        QTest::newRow("brightness new") << 200 << Attributes() << "light_1 = TQ_AI(1);\n" << "1";
        QTest::newRow("temperature port 0") << 201 << Attributes{{"value", "0"}, {"index", "0"}}
                                            << "temper_1 = get_temperature(2);\n" << "2";
        QTest::newRow("temperature new") << 201 << Attributes() << "temper_1 = get_temperature(2);\n" << "2";
        QTest::newRow("grey") << 202 << Attributes{{"value", "11"}, {"index", "9"}} << "gray_10 = TQ_AI(12);\n" << "12";
        QTest::newRow("flame") << 203 << Attributes{{"value", "1"}, {"index", "1"}} << "flame_2 = TQ_AI(2);\n" << "2";
        QTest::newRow("microphone") << 204 << Attributes() << "sound_1 = TQ_AI(1);\n" << "1";
        QTest::newRow("infrared") << 205 << Attributes{{"value", "5"}, {"index", "3"}} << "infra_4 = TQ_AI(6);\n" << "6";
        QTest::newRow("touch port 4") << 206 << Attributes{{"value", "4"}, {"index", "0"}}
                                      << "swi_1 = switch_state(5);\n" << "5";
        QTest::newRow("magnetic") << 207 << Attributes{{"value", "0"}, {"index", "2"}} << "mag_3 = TQ_AI(1);\n" << "1";
        QTest::newRow("button right") << 208 << Attributes{{"value", "2"}, {"index", "0"}}
                                      << "button_1 = button_state(3);\n" << QString::fromUtf8("右键");
        // The badge of this type is the key's name and not a number, though the code still counts
        // from 1: value 0 is Enter and button_state(1).
        QTest::newRow("button new") << 208 << Attributes() << "button_1 = button_state(1);\n" << "Enter";
        // Three keys have names, for values 0 to 2. Value 3 still gives code, button_state(4), but
        // an empty badge.
        QTest::newRow("button 3, no name") << 208 << Attributes{{"value", "3"}} << "button_1 = button_state(4);\n" << "";
        QTest::newRow("potentiometer new") << 212 << Attributes() << "pot_1 = TQ_AI(1);\n" << "1";
        // The port is stored as it is, so a missing value reads 0 and comes out as TQ_AI(0);
        // loading does not move it to the first port. The new step in the row above starts at 1
        // instead.
        QTest::newRow("potentiometer without value") << 212 << Attributes{{"index", "0"}} << "pot_1 = TQ_AI(0);\n" << "0";
        QTest::newRow("ultrasonic new") << 213 << Attributes() << "ult_1 = get_ultra_distance(2);\n" << "2";
        QTest::newRow("ultrasonic port 11") << 213 << Attributes{{"value", "11"}, {"index", "4"}}
                                            << "ult_5 = get_ultra_distance(11);\n" << "11";
        QTest::newRow("humidity new") << 214 << Attributes() << "hum_1 = get_humidity(2);\n" << "2";
        QTest::newRow("digital input") << 600 << Attributes{{"value", "3"}, {"index", "1"}} << "math_2 = TQ_AI(4);\n" << "4";
        QTest::newRow("analog input") << 601 << Attributes{{"value", "3"}, {"index", "1"}} << "ana_2 = TQ_AI(4);\n" << "4";
    }
    void texts()
    {
        QFETCH(int, typeId);
        QFETCH(Attributes, attributes);
        QFETCH(QString, c);
        QFETCH(QString, badge);
        // An empty map has to mean make() and not an element without attributes: loading such an
        // element would read every number as 0, which for the potentiometer gives TQ_AI(0) where a
        // new step gives TQ_AI(1).
        std::unique_ptr<supermodule> step = attributes.isEmpty() ? make(typeId) : loaded(typeId, attributes);
        QVERIFY(sensor(step));
        QCOMPARE(step->getCCode(), c);
        // The Python line calls the same function on the module and ends without ";".
        QString python = c;
        // Turns "light_1 = TQ_AI(3);" into its Python line by adding the module prefix after the
        // equals sign and dropping the semicolon. This works because each expected text is a
        // single assignment; a text with more lines would have every one of them changed.
        python.replace(QStringLiteral(" = "), QStringLiteral(" = Volturn.")).replace(QStringLiteral(";\n"), QStringLiteral("\n"));
        QCOMPARE(step->getPythonCode(), python);
        QCOMPARE(sensor(step)->badgeText(), badge);
    }

    // The badge stands on the strip of the step's family.
    void badgeIsDrawnOnTheStrip()
    {
        // Value 10 is port 11, so the badge drawn is "11". The image starts black, so an unpainted
        // pixel cannot pass for the strip's pale blue in the check below.
        std::unique_ptr<supermodule> step = loaded(601, {{"value", "10"}});
        QImage image(140, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        step->paint(&painter, nullptr, nullptr);
        // The painter must let go of the image before its pixels are read.
        painter.end();
        // Strip at ((140 - 40 - 40) / 2 + 40, 40 - 14 - 4): the advanced family's pale blue.
        QCOMPARE(QColor(image.pixel(72, 23)), QColor(222, 236, 255));
        // Looks along row 28 across the strip's 40 px, from x 70 to 109, for ink. The strip's own
        // colour has a grey value of 234, far above the limit of 120, so a darker pixel can come
        // only from the number and not from its background.
        bool dark = false;
        for (int x = 70; x < 110; ++x)
            dark = dark || qGray(image.pixel(x, 28)) < 120;
        QVERIFY2(dark, "no port number on the strip");
    }

    // ---- Elements ----

    // Three steps under the main step are three sibling elements in chain order, as an outside
    // XML reader sees them.
    void chainSavesAsSiblingsReadByPython()
    {
        // The steps are joined by m_pNext alone, without a scene, and saveElement() is called on
        // the first one; the rest of the chain must follow from that single call.
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("basenode"));
        doc.appendChild(root);
        std::unique_ptr<supermodule> a = loaded(200, {{"value", "3"}, {"index", "1"}});
        std::unique_ptr<supermodule> b = loaded(213, {{"value", "9"}, {"index", "0"}});
        std::unique_ptr<supermodule> c = loaded(208, {{"value", "2"}, {"index", "4"}});
        // Negative and with a fraction, to tell truncation from rounding down: -3.6 must be saved
        // as -3, not -4.
        a->setPos(-3.6, 12.7);
        a->m_pNext = b.get();
        b->m_pNext = c.get();
        a->saveElement(root, doc);
        // The links are undone before the first check that could leave the function, so when the
        // three unique_ptrs delete their steps none still points at another.
        a->m_pNext = b->m_pNext = nullptr;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chain.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(doc.toByteArray());
        file.close();
        QProcess python;
        // Prints id, value, index, x and the number of child elements for each direct child of the
        // root. The last field is what proves siblings: nested steps would show a 1 there and
        // fewer entries in the list.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                     "root = ET.parse(sys.argv[1]).getroot()\n"
                                     "print(';'.join('%s:%s:%s:%s:%s' % (m.get('id'), m.get('value'), m.get('index'), "
                                     "m.get('x'), len(list(m))) for m in root))\n"),
                      path});
        // False if Python could not be started or has not ended within 20 seconds; either fails
        // the test here, before the exit code is read.
        QVERIFY(python.waitForFinished(20000));
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
                 QStringLiteral("200:3:1:-3:0;213:9:0:0:0;208:2:4:0:0"));
    }

    // Edited files: a real position is truncated, a missing or unreadable number reads 0, an
    // unknown attribute is passed over.
    void editedElementsLoad_data()
    {
        // Positions and the other numbers are read differently. A position of 12.7 is cut to 12,
        // while a "value" of 9.5 is not an integer and reads 0, not 9. The C text then shows the
        // type's own offset: value 0 is port 2 for temperature but port 0 for ultrasonic.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QString>("c");
        QTest::newRow("real x") << 200 << Attributes{{"x", "12.7"}, {"y", "40"}, {"value", "1"}} << QPointF(12, 40)
                                << "light_1 = TQ_AI(2);\n";
        QTest::newRow("no value, ultrasonic") << 213 << Attributes{{"index", "1"}} << QPointF(0, 0)
                                              << "ult_2 = get_ultra_distance(0);\n";
        QTest::newRow("words and reals") << 201 << Attributes{{"x", "abc"}, {"value", "9.5"}, {"colour", "blue"}}
                                         << QPointF(0, 0) << "temper_1 = get_temperature(2);\n";
        QTest::newRow("index a word") << 204 << Attributes{{"value", "2"}, {"index", "x"}} << QPointF(0, 0)
                                      << "sound_1 = TQ_AI(3);\n";
    }
    void editedElementsLoad()
    {
        QFETCH(int, typeId);
        QFETCH(Attributes, attributes);
        QFETCH(QPointF, position);
        QFETCH(QString, c);
        std::unique_ptr<supermodule> step = loaded(typeId, attributes);
        QCOMPARE(step->pos(), position);
        QCOMPARE(step->getCCode(), c);
    }

    // On the window: a saved chart whose brightness step was edited by hand still loads whole.
    void editedProjectLoadsWhole()
    {
        // Saves a chart from the window, edits the saved XML and applies it to the same view, then
        // reads the result from the program text. The model is global and outlives the window, so
        // it is emptied before and after.
        programModel() = ProgramModel();
        MainWindow window;
        TQProgramView *view = window.programView();
        supermodule *last = view->mainStep();
        for (int type : {200, 214, 601}) {
            // The scene owns the step once it is added. Linking takes both directions, m_pNext of
            // the step before and m_pParent of the new one.
            supermodule *step = createModuleById(type);
            view->programScene()->addItem(step);
            last->m_pNext = step;
            step->m_pParent = last;
            last = step;
        }
        QDomDocument doc;
        // Goes through the saved bytes and parses them again, so the edit below works on what a
        // file would hold.
        QVERIFY(doc.setContent(ProjectFile::xmlPart(*view, nullptr)));
        QDomNodeList modules = doc.elementsByTagName(QStringLiteral("module"));
        int edited = 0;
        for (int i = 0; i < modules.count(); ++i) {
            QDomElement e = modules.at(i).toElement();
            if (e.attribute(QStringLiteral("id")) == QLatin1String("200")) {
                e.setAttribute(QStringLiteral("x"), QStringLiteral("abc"));
                e.setAttribute(QStringLiteral("value"), QStringLiteral("9.5"));
                e.setAttribute(QStringLiteral("strange"), QStringLiteral("1"));
                ++edited;
            }
        }
        // Makes sure the saved XML held the brightness step exactly once; without this the test
        // could pass with nothing edited.
        QCOMPARE(edited, 1);
        ProjectFile::apply(*view, doc);
        const QString text = buildProgramText();
        // The edited value 9.5 reads 0, which is port 1 for brightness. The other two lines show
        // that the steps after the damaged one were loaded as well, with the values they were
        // saved with.
        QVERIFY2(text.contains(QStringLiteral("light_1 = TQ_AI(1);\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("hum_1 = get_humidity(2);\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ana_1 = TQ_AI(1);\n")), qPrintable(text));
        programModel() = ProgramModel();
    }

    // ---- Port grids ----

    void portGrids_data()
    {
        // `bank` is the flag handed to variableDisplayName(). Grids of 12 boxes run from port 1 to
        // 12, those of 10 from port 2 to 11. Digital input has 0 here, which marks that its list
        // is checked by its last name instead of against a bank.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("firstPort");
        QTest::addColumn<int>("bank");
        QTest::newRow("brightness") << 200 << 12 << 1 << 0x40;
        QTest::newRow("temperature") << 201 << 10 << 2 << 0x80;
        QTest::newRow("grey") << 202 << 12 << 1 << 0x400;
        QTest::newRow("flame") << 203 << 12 << 1 << 0x800;
        QTest::newRow("microphone") << 204 << 12 << 1 << 0x1000;
        QTest::newRow("infrared") << 205 << 12 << 1 << 0x10000;
        QTest::newRow("touch") << 206 << 12 << 1 << 0x200;
        QTest::newRow("magnetic") << 207 << 12 << 1 << 0x100;
        QTest::newRow("potentiometer") << 212 << 12 << 1 << 0x100000;
        QTest::newRow("ultrasonic") << 213 << 10 << 2 << 0x200000;
        QTest::newRow("humidity") << 214 << 10 << 2 << 0x400000;
        QTest::newRow("digital input") << 600 << 12 << 1 << 0;
        QTest::newRow("analog input") << 601 << 12 << 1 << 0x4;
    }
    // Each step's own dialog: 480 x 390, the boxes in three columns, the prompt centred at y 57
    // in 16 px, the ten variables of the step's bank.
    void portGrids()
    {
        QFETCH(int, typeId);
        QFETCH(int, boxes);
        QFETCH(int, firstPort);
        QFETCH(int, bank);
        std::unique_ptr<supermodule> step = make(typeId);
        // The step makes its dialog on the first opening; Escape ends it.
        ModalDriver driver;
        SensorDialog *seen = nullptr;
        // The checks are queued before openDialog(), because that call does not return until the
        // dialog has closed.
        driver.add(onDialog<SensorDialog>([&](SensorDialog *d) {
            seen = d;
            QCOMPARE(d->size(), QSize(480, 390));
            QCOMPARE(d->portBoxes().size(), boxes);
            for (int i = 0; i < boxes; ++i) {
                // Columns are 121 px apart and rows 32 px, filled from left to right. Box 4 is in
                // column 1 of row 1, at (210, 133); box 9, the last of a ten-port grid, starts row
                // 3 at (89, 197).
                QCOMPARE(d->portBoxes().at(i)->geometry(), QRect(89 + 121 * (i % 3), 101 + 32 * (i / 3), 80, 20));
                QCOMPARE(d->portBoxes().at(i)->text(), QStringLiteral("端口%1").arg(firstPort + i));
            }
            QCOMPARE(d->promptLabel()->y(), 57);
            QCOMPARE(d->promptLabel()->font().pixelSize(), 16);
            // Twice the left edge plus the width equals the dialog's width when the label is
            // centred. One pixel is allowed for odd widths: a label 101 wide stands at 189, which
            // gives 479.
            QVERIFY(qAbs(d->promptLabel()->x() * 2 + d->promptLabel()->width() - 480) <= 1);
            QCOMPARE(d->variableList()->count(), 10);
            if (bank)
                QCOMPARE(variableNames(d->variableList()), bankNames(bank));
            else
                QCOMPARE(d->variableList()->itemText(9), QStringLiteral("数字输入变量十"));
            QCOMPARE(d->titleLabel()->text(), QStringLiteral("    ") + step->name);
            QTest::keyClick(d, Qt::Key_Escape);
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QVERIFY(seen);
        // The step still holds the very dialog that was shown, so a later opening uses it again
        // instead of making a new one.
        QCOMPARE(sensor(step)->keptDialog(), static_cast<StepDialog *>(seen));
    }

    // What each dialog stores for a box and which box it checks for a stored port.
    void portValues_data()
    {
        // `given` is the value loaded into the step and `stored` the value after OK, both in the
        // step's own numbering. Temperature shows port 2 for 0 and stores 3 for port 5; touch
        // shows port 12 for 11; ultrasonic stores port 11 as 11.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("stored");
        QTest::newRow("potentiometer 12") << 212 << 12 << "端口12" << "端口3" << 3;
        QTest::newRow("ultrasonic 2") << 213 << 2 << "端口2" << "端口11" << 11;
        QTest::newRow("humidity 7") << 214 << 7 << "端口7" << "端口2" << 2;
        QTest::newRow("temperature 0") << 201 << 0 << "端口2" << "端口5" << 3;
        QTest::newRow("touch 11") << 206 << 11 << "端口12" << "端口1" << 0;
        QTest::newRow("brightness 3") << 200 << 3 << "端口4" << "端口4" << 3;
        // Value 12 would be port 13, which has no box, so nothing is checked on opening. A click
        // on port 9 then stores 8 as usual.
        QTest::newRow("outside the grid") << 200 << 12 << "" << "端口9" << 8;
    }
    void portValues()
    {
        QFETCH(int, typeId);
        QFETCH(int, given);
        QFETCH(QString, checked);
        QFETCH(QString, clicked);
        QFETCH(int, stored);
        // The index is loaded as 1 and not touched in the dialog; the last check sees that OK
        // hands it back along with the port.
        std::unique_ptr<supermodule> step = loaded(typeId, {{"value", QString::number(given)}, {"index", "1"}});
        ModalDriver driver;
        driver.add(onDialog<SensorDialog>([&](SensorDialog *d) {
            QStringList on;
            for (QCheckBox *box : d->portBoxes())
                if (box->isChecked())
                    on << box->text();
            QCOMPARE(on.join(','), checked);
            if (typeId == 212)
                QCOMPARE(boxNamed(*d, checked)->pos(), QPoint(331, 197));
            QCheckBox *target = boxNamed(*d, clicked);
            QVERIFY(target);
            click(target);
            // A plain check box would be off again after a second click. Here the clicked box must
            // stay the one that is checked, so OK has a port to store.
            click(target);
            on.clear();
            for (QCheckBox *box : d->portBoxes())
                if (box->isChecked())
                    on << box->text();
            // Clicking the checked box leaves it checked.
            QCOMPARE(on, QStringList{clicked});
            click(d->okButton());
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(sensor(step)->param.value, stored);
        QCOMPARE(sensor(step)->param.index, 1);
    }

    // The road of the brightness step: port 5 and the third variable by mouse give port 4 and
    // index 2; Cancel, Escape and the close button keep the step, and the next opening shows
    // the step's values, not the abandoned ones.
    void dialogRunByTheStep_data()
    {
        // The step starts with value 1 and index 1, which reads "light_2 = TQ_AI(2)". That same
        // text is expected after the three ways of leaving without accepting, so they differ from
        // OK in the port and in the variable.
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("c");
        QTest::newRow("ok") << "ok" << "light_3 = TQ_AI(5);\n";
        QTest::newRow("return") << "return" << "light_3 = TQ_AI(5);\n";
        QTest::newRow("cancel") << "cancel" << "light_2 = TQ_AI(2);\n";
        QTest::newRow("escape") << "escape" << "light_2 = TQ_AI(2);\n";
        QTest::newRow("close") << "close" << "light_2 = TQ_AI(2);\n";
    }
    void dialogRunByTheStep()
    {
        QFETCH(QString, end);
        QFETCH(QString, c);
        std::unique_ptr<supermodule> step = loaded(200, {{"value", "1"}, {"index", "1"}});
        ModalDriver driver;
        bool chosen = false;
        // Two dialog steps are queued up front, one for each openDialog() below: the first changes
        // the values and ends the dialog in the way under test, the second notes what the next
        // opening shows.
        driver.add(onDialog<ambientlightdialog>([&](ambientlightdialog *d) {
            click(boxNamed(*d, QStringLiteral("端口5")));
            chosen = chooseByMouse(d->variableList(), 2);
            if (end == "ok") {
                click(d->okButton());
            } else if (end == "return") {
                // The key goes to the widget with the focus, a port box, and not to the dialog
                // itself, so it has to find its way from the box to the dialog as it does for a
                // user who has just picked a port.
                boxNamed(*d, QStringLiteral("端口5"))->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (end == "cancel") {
                click(d->cancelButton());
            } else if (end == "escape") {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                click(d->closeButton());
            }
        }));
        QStringList shown;
        driver.add(onDialog<ambientlightdialog>([&](ambientlightdialog *d) {
            for (QCheckBox *box : d->portBoxes())
                if (box->isChecked())
                    shown << box->text();
            shown << QString::number(d->variableList()->currentIndex());
            click(d->cancelButton());
        }));
        // `chosen` is checked out here because a failure noted inside the dialog's step would not
        // end this test function.
        step->openDialog();
        QVERIFY(chosen);
        QCOMPARE(step->getCCode(), c);
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        // After OK or Return the second opening shows port 5 and list row 2; after the other three
        // it shows port 2 and row 1 from the step, although the first opening had already moved
        // the dialog's widgets to port 5 and row 2.
        QCOMPARE(shown, end == "ok" || end == "return" ? (QStringList{"端口5", "2"}) : (QStringList{"端口2", "1"}));
        QCOMPARE(step->getCCode(), c);
    }

    // A variable index outside the list (an edited file) shows the first variable, and OK
    // hands that to the step, never -1.
    void variableOutsideTheListShowsTheFirst_data()
    {
        // The lists have ten entries, 0 to 9, and the tests load index 10, the first one outside.
        // After OK the name must end in _1.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("c");
        QTest::newRow("brightness") << 200 << "light_1 = TQ_AI(1);\n";
        QTest::newRow("button") << 208 << "button_1 = button_state(1);\n";
        QTest::newRow("ultrasonic") << 213 << "ult_1 = get_ultra_distance(2);\n";
        QTest::newRow("card") << 811 << "gi_1 = AI_read_value(2, 1);\n";
        QTest::newRow("face") << 809 << "gi_1 = AI_read_value(2, 1);\n";
    }
    void variableOutsideTheListShowsTheFirst()
    {
        QFETCH(int, typeId);
        QFETCH(QString, c);
        // Types from 800 up are the AI steps, whose elements use port, mode, varType and varIndex
        // where the sensors have value and index. Ultrasonic gets 2 instead of 0 because it stores
        // the port itself and its grid begins at port 2.
        const bool ai = typeId >= 800;
        std::unique_ptr<supermodule> step = ai ? loaded(typeId, {{"port", "2"}, {"mode", "1"}, {"varType", "1"}, {"varIndex", "10"}})
                                               : loaded(typeId, {{"value", QString::number(typeId == 213 ? 2 : 0)}, {"index", "10"}});
        // Starts at -2, since -1 is what a combo box reports when nothing is current; the two
        // failures, no dialog seen and no row chosen, stay apart in the output.
        int current = -2;
        ModalDriver driver;
        // Sensor and AI dialogs meet in superdialog, so one step serves both families. The
        // variable list is found as the first combo box among the dialog's children, which holds
        // while no other combo box is created before it.
        driver.add([&](QWidget *modal) {
            auto *d = qobject_cast<superdialog *>(modal);
            if (!d)
                return false;
            QList<QComboBox *> lists = d->findChildren<QComboBox *>();
            if (lists.isEmpty())
                return false;
            current = lists.first()->currentIndex();
            click(d->okButton());
            return true;
        });
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(current, 0);
        QCOMPARE(step->getCCode(), c);
    }

    // ---- Button, five-grey and timer dialogs ----

    void buttonDialogForm()
    {
        // A shorter form than the port dialogs, 286 high, with a single row of three boxes in the
        // same columns at x 89, 210 and 331. Each box is noted as text@x,y with a star if checked,
        // so one comparison covers names, places and the default key.
        std::unique_ptr<supermodule> step = make(208);
        ModalDriver driver;
        driver.add(onDialog<buttondialog>([&](buttondialog *d) {
            QCOMPARE(d->size(), QSize(480, 286));
            QCOMPARE(d->okButton()->pos(), QPoint(120, 215));
            QCOMPARE(d->cancelButton()->pos(), QPoint(270, 215));
            QStringList boxes;
            for (QCheckBox *box : d->portBoxes())
                boxes << QStringLiteral("%1@%2,%3%4").arg(box->text()).arg(box->x()).arg(box->y()).arg(box->isChecked() ? "*" : "");
            QCOMPARE(boxes, (QStringList{"Enter键@89,101*", "左键@210,101", "右键@331,101"}));
            QCOMPARE(d->promptLabel()->text(), QStringLiteral("选取Start按键"));
            QCOMPARE(d->promptLabel()->font().pixelSize(), 14);
            QCOMPARE(d->variableList()->geometry(), QRect(180, 160, 140, 24));
            QCOMPARE(variableNames(d->variableList()), bankNames(0x20));
            // The right key is the third box, stored as 2 and written as button_state(3).
            click(boxNamed(*d, QStringLiteral("右键")));
            click(d->okButton());
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(step->getCCode(), QStringLiteral("button_1 = button_state(3);\n"));
        QCOMPARE(sensor(step)->badgeText(), QStringLiteral("右键"));
    }

    // No port boxes: the port it is given goes back unchanged.
    void gray5DialogKeepsItsPort()
    {
        // The dialog is used without a step, so the test itself plays the step's part: setParam()
        // before exec() and getParam() after it.
        gray5Dialog dialog(211);
        QCOMPARE(dialog.size(), QSize(480, 286));
        QVERIFY(dialog.findChildren<QCheckBox *>().isEmpty());
        // The arguments are port, variable index and channel. The index counts from 0, so 4 is the
        // fifth variable, while the channel counts from 1, so 5 is the last row of its list.
        dialog.setParam(1, 4, 5);
        QCOMPARE(dialog.variableList()->currentText(), variableDisplayName(0x80000, 4));
        QCOMPARE(dialog.channelList()->currentText(), QStringLiteral("5"));
        QCOMPARE(dialog.promptLabel()->text(), QStringLiteral("连接控制器I/O 1口"));
        // A timer of 0 ms fires once exec() has started its event loop; the calls must be queued
        // before exec(), which blocks.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.channelList()->setCurrentIndex(1);
            dialog.okButton()->click();
        });
        QCOMPARE(dialog.exec(), 1);
        // Start values that are not valid results, so an output getParam() failed to write would
        // show. Row 1 of the channel list comes back as channel 2, and port 1 comes back as it was
        // given.
        int port = -1, index = -1, channel = -1;
        dialog.getParam(&port, &index, &channel);
        QCOMPARE(QList<int>({port, index, channel}), QList<int>({1, 4, 2}));
        // A channel outside 1 to 5 shows channel 1, so OK never gives channel 0.
        dialog.setParam(1, 0, 9);
        QCOMPARE(dialog.channelList()->currentIndex(), 0);
    }

    // The single value here is the variable's index. The list is filled by the dialog itself;
    // setParam() selects the row and getParam() reads it back.
    void timerDialogTakesTheList()
    {
        timerdialog dialog(209);
        QCOMPARE(variableNames(dialog.variableList()), bankNames(0x2000));
        dialog.setParam(6);
        QCOMPARE(dialog.variableList()->currentIndex(), 6);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.variableList()->setCurrentIndex(3);
            dialog.variableList()->setFocus();
            // Return is sent to the list, not the dialog, and must still accept. If it does not,
            // the reject() below makes exec() return 0, so the test fails instead of hanging.
            QTest::keyClick(dialog.variableList(), Qt::Key_Return);
            if (dialog.isVisible())
                dialog.reject();
        });
        QCOMPARE(dialog.exec(), 1);
        int index = -1;
        dialog.getParam(&index);
        QCOMPARE(index, 3);
    }

    // ---- AI vision dialogs ----

    // A new face step: port 2, the item's number and the integer variables; the confidence
    // lists the float variables and OK stores mode 2 with the float type.
    void faceDialogModes_data()
    {
        // Both types open the same dialog class; they differ in object name, title and icon, and
        // the test checks those per type.
        QTest::addColumn<int>("typeId");
        QTest::newRow("face") << 809;
        QTest::newRow("learn") << 810;
    }
    void faceDialogModes()
    {
        QFETCH(int, typeId);
        std::unique_ptr<supermodule> step = make(typeId);
        // In a sub-program: these dialogs are not told, they offer no parameters.
        programModel().programRoots = {nullptr, step.get()};
        // The step is put in the global list of roots by its raw pointer. The guard clears the
        // list even when a check returns early, and since it is declared after the step it runs
        // before the step is deleted.
        auto clearRoots = qScopeGuard([] { programModel().programRoots.clear(); });
        ModalDriver driver;
        QString first;
        QString afterClick;
        QList<AiFaceDialog *> opened;
        driver.add(onDialog<AiFaceDialog>([&](AiFaceDialog *d) {
            opened << d;
            QCOMPARE(d->objectName(), QLatin1String(typeId == 809 ? "AiFaceDialog" : "AiLearnDialog"));
            QCOMPARE(d->titleLabel()->text(), QStringLiteral("    ") + step->name);
            QCOMPARE(d->iconPath(), step->iconPath);
            QVERIFY(!d->inSubProgram());
            QCOMPARE(d->size(), QSize(480, 390));
            QCOMPARE(d->portGroup()->checkedId(), 2);
            // The grid begins at port 2, so port 11 is box 9, first in row 3, and port 4 is box 2,
            // at the end of row 0.
            QCOMPARE(portBox(d, 11)->geometry(), QRect(89, 197, 80, 20));
            QCOMPARE(portBox(d, 4)->geometry(), QRect(331, 101, 80, 20));
            QCOMPARE(d->portTitleLabel()->text(), QStringLiteral("选取AI视觉端口"));
            QVERIFY(d->indexMode()->isChecked());
            QCOMPARE(d->indexMode()->text(), QStringLiteral("序号"));
            first = variableNames(d->variableList()) + "@" + QString::number(d->variableList()->currentIndex());
            // Moves off the first row before the mode is changed; otherwise the "@0" expected
            // afterwards would not show that the switch fills the list anew and selects its first
            // entry.
            d->variableList()->setCurrentIndex(5);
            click(d->confidenceMode());
            afterClick = variableNames(d->variableList()) + "@" + QString::number(d->variableList()->currentIndex());
            click(portBox(d, 7));
            click(d->okButton());
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(first, bankNames(1) + "@0");
        QCOMPARE(afterClick, bankNames(2) + "@0");
        // Port 7, mode 2 and the first float variable: all three choices from the dialog reach the
        // step together on OK.
        QCOMPARE(step->getCCode(), QStringLiteral("gf_1 = AI_read_value(7, 2);\n"));

        // Reopened: the confidence and the float variables, the chosen one current; a click on
        // the number mode then Cancel leaves the step as it was.
        driver.add(onDialog<AiFaceDialog>([&](AiFaceDialog *d) {
            opened << d;
            first = variableNames(d->variableList()) + "@" + QString::number(d->variableList()->currentIndex());
            QVERIFY(d->confidenceMode()->isChecked());
            // Changing the mode swaps the variable list in the dialog at once, but the step takes
            // mode and variable on OK alone, so Cancel must leave its text the same.
            click(d->indexMode());
            click(d->cancelButton());
        }));
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(first, bankNames(2) + "@0");
        QCOMPARE(step->getCCode(), QStringLiteral("gf_1 = AI_read_value(7, 2);\n"));
        // One dialog, kept between the openings.
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.first(), opened.last());
    }

    // A port outside 2 to 11 from a file opens on port 2, which OK stores.
    void aiPortOutsideTheGridShowsPort2_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("c");
        QTest::newRow("face") << 809 << "gi_2 = AI_read_value(2, 1);\n";
        QTest::newRow("card") << 811 << "gi_2 = AI_read_value(2, 1);\n";
        // The status loaded is 7, which is neither of the dialog's two choices; it comes out as 1,
        // where lightAndCardDialogs() gets 2 for "on".
        QTest::newRow("light") << 812 << "AI_set(2, 127, 1);\n";
    }
    void aiPortOutsideTheGridShowsPort2()
    {
        QFETCH(int, typeId);
        QFETCH(QString, c);
        // The first opening on port 9, so the grid has another box checked before.
        std::unique_ptr<supermodule> step = loaded(typeId, {{"port", "9"}, {"mode", "1"}, {"varType", "1"},
                                                            {"varIndex", "1"}, {"status", "1"}});
        ModalDriver driver;
        driver.add([](QWidget *modal) {
            auto *d = dynamic_cast<AiPortDialog *>(modal);
            if (!d)
                return false;
            d->reject();
            return true;
        });
        step->openDialog();
        // Port 12 is the first one past the grid's end at 11. The variable index 1 is valid and
        // must survive the correction of the port, which is why the texts say gi_2.
        std::unique_ptr<supermodule> again = loaded(typeId, {{"port", "12"}, {"mode", "1"}, {"varType", "1"},
                                                             {"varIndex", "1"}, {"status", "7"}});
        // Stays -1 if the dialog is not reached, and checkedId() also gives -1 when no box is
        // checked, so both cases fail the comparison with 2.
        int checked = -1;
        driver.add([&](QWidget *modal) {
            auto *d = dynamic_cast<AiPortDialog *>(modal);
            if (!d)
                return false;
            checked = d->portGroup()->checkedId();
            click(d->okButton());
            return true;
        });
        again->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(checked, 2);
        QCOMPARE(again->getCCode(), c);
    }

    void lightAndCardDialogs()
    {
        // A new light step opens with "off" checked on port 2; switching to "on" changes the last
        // argument to 2 and leaves the port.
        std::unique_ptr<supermodule> light = make(812);
        ModalDriver driver;
        driver.add(onDialog<AiLightDialog>([&](AiLightDialog *d) {
            QVERIFY(d->offButton()->isChecked());
            QCOMPARE(d->onButton()->text(), QStringLiteral("开"));
            click(d->onButton());
            click(d->okButton());
        }));
        light->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(light->getCCode(), QStringLiteral("AI_set(2, 127, 2);\n"));

        std::unique_ptr<supermodule> card = make(811);
        QString names;
        driver.add(onDialog<AiCardDialog>([&](AiCardDialog *d) {
            names = variableNames(d->variableList());
            click(portBox(d, 11));
            // If the list cannot be worked by mouse, this check leaves the lambda before Return is
            // sent; onDialog() then rejects the dialog and the text below, which expects row 3 as
            // gi_4, fails too.
            QVERIFY(chooseByMouse(d->variableList(), 3));
            QTest::keyClick(d, Qt::Key_Return);
        }));
        card->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(names, bankNames(1));
        QCOMPARE(card->getCCode(), QStringLiteral("gi_4 = AI_read_value(11, 1);\n"));
        // The copy starts without the dialog, the original keeps its own.
        std::unique_ptr<supermodule> copy(card->clone());
        // clone() hands the new step to its caller, hence the unique_ptr. The copy must give the
        // same text, so port, mode and variable are carried over.
        QCOMPARE(copy->getCCode(), card->getCCode());
    }

    // ---- Looks ----

    // In both languages no text of the three dialogs a pupil meets first is cut or covers
    // another; NV_DIALOG_SHOTS names a folder for their pictures.
    void dialogsShowTheirTextsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << int(SimplifiedChinese);
        QTest::newRow("English") << int(English);
    }
    void dialogsShowTheirTextsWhole()
    {
        QFETCH(int, language);
        const bool english = language == English;
        // The font and translation start-up gives the language.
        const QFont font = QApplication::font();
        QTranslator translator;
        // The language must be applied before the two tables are built: their names are fixed in
        // that language at the time of building, and the dialogs take their texts and titles after
        // that.
        applyLanguage(language, translator);
        buildVariableTables();
        buildModuleTypeTables();
        // Puts back the application-wide font, translation and tables even when a check returns
        // early. The translator is removed before the tables are rebuilt, so that they get their
        // former texts. The guard is declared after the translator and so runs while that still
        // exists.
        auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QApplication::setFont(font);
            buildVariableTables();
            buildModuleTypeTables();
        });
        // This array, `types` and `names` run in parallel: entry i of each belongs to the same
        // dialog, so a new dialog must be added to all three at the same place. The dialogs are
        // declared after the guard and are therefore gone before the language is put back.
        std::unique_ptr<superdialog> dialogs[] = {
            std::make_unique<ambientlightdialog>(200),  std::make_unique<buttondialog>(208),
            std::make_unique<AiFaceDialog>(809),        std::make_unique<AiCardDialog>(811),
            std::make_unique<AiLightDialog>(812),       std::make_unique<AiPatrolInitDialog>(800),
            std::make_unique<AiPatrolRoad1Dialog>(801), std::make_unique<AiPatrolTime1Dialog>(802),
            std::make_unique<AiPatrolTurn1Dialog>(803), std::make_unique<AiPatrolXLDialog>(804),
            std::make_unique<AiPatrolRoad2Dialog>(805)};
        const int types[] = {200, 208, 809, 811, 812, 800, 801, 802, 803, 804, 805};
        const char *names[] = {"brightness", "button", "face", "card", "light", "patrol-init",
                               "road1", "time1", "turn1", "XL", "road2"};
        const QString shots = qEnvironmentVariable("NV_DIALOG_SHOTS");
        for (int i = 0; i < int(std::size(types)); ++i) {
            superdialog *d = dialogs[i].get();
            d->setTitle(findModuleType(types[i])->name);
            d->setIcon(findModuleType(types[i])->iconPath);
            d->show();
            // The sizes are compared once the window is really on screen, when styles and layouts
            // have been applied to the children.
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QVERIFY2(clippedTexts(d).isEmpty(), qPrintable(names[i] + QStringLiteral(": ") + clippedTexts(d)));
            QVERIFY2(overlappingTexts(d).isEmpty(), qPrintable(overlappingTexts(d)));
            // Pictures are saved when the variable is set and not empty, as name-en.png or
            // name-zh.png. The folder must exist: saving does not create it, and a failed save
            // fails the test.
            if (!shots.isEmpty())
                QVERIFY(d->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, names[i],
                                                                          english ? "en" : "zh")));
            d->hide();
        }
        if (english) {
            // The casts rely on the order of the array above: entry 0 is the brightness dialog and
            // entry 2 the face dialog. These texts show that the translation was really in force
            // while the sizes were checked.
            ambientlightdialog *brightness = static_cast<ambientlightdialog *>(dialogs[0].get());
            QCOMPARE(brightness->promptLabel()->text(), QStringLiteral("Select Brightness Port"));
            QCOMPARE(brightness->portBoxes().first()->text(), QStringLiteral("port1"));
            // The AI vision dialogs speak English too.
            QCOMPARE(static_cast<AiFaceDialog *>(dialogs[2].get())->portTitleLabel()->text(),
                     QStringLiteral("Select AI vision port"));
        }
    }

    // ---- Real build ----

    // One step of every type here in the main program: its C built by the SDK make against
    // the board library, each call defined there; its Python compiled by Python.
    void everyTypeBuildsWithTheSdk()
    {
        // Without an example folder to build in the test is skipped, not failed, and `whyMissing`
        // gives the reason in the test's output.
        QString whyMissing;
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &whyMissing);
        if (example.isEmpty())
            QSKIP(qPrintable(whyMissing));
        programModel() = ProgramModel();
        MainWindow window;
        TQProgramView *view = window.programView();
        supermodule *last = view->mainStep();
        // The sensor types come from the program's own list, so a type added there is built here
        // without a change; the four AI types are added by hand.
        QList<int> types = sensorStepTypes();
        types << 809 << 810 << 811 << 812;
        for (int type : types) {
            supermodule *step = createModuleById(type);
            QVERIFY(step);
            view->programScene()->addItem(step);
            last->m_pNext = step;
            step->m_pParent = last;
            last = step;
        }
        const QString source = buildProgramText();
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("example"));
        const sdk_build::ToolRun made = sdk_build::makeProgram(example, work, source, programTaskCount());
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors.left(4000) + "\n" + source));
        // An undeclared function can be a mere warning in C and still link if the library has it,
        // with its argument and result types guessed. A zero exit code is therefore not enough,
        // and the compiler's messages are searched as well.
        QVERIFY2(!made.errors.contains("implicit declaration"), qPrintable(made.errors.left(4000)));
        QVERIFY2(!made.errors.contains("warning"), qPrintable(made.errors.left(4000)));
        const QString elf = work + "/build/gcc/objects/T.elf";
        // nm -u lists symbols left undefined in the linked program; the list must be empty, so
        // each call in the generated C found its definition.
        QCOMPARE(sdk_build::run(QStringLiteral("arm-none-eabi-nm"), {QStringLiteral("-u"), elf}).output.trimmed(), QString());
        const QString linked = sdk_build::run(QStringLiteral("arm-none-eabi-nm"), {elf}).output;
        // " T " marks a global symbol in the code section. The space before it and the line end
        // after the name make the whole name count: a longer one that merely begins with AI_set
        // would not match.
        for (const char *name : {"TQ_AI", "get_temperature", "get_humidity", "switch_state", "button_state",
                                 "get_ultra_distance", "AI_read_value", "AI_set"})
            QVERIFY2(linked.contains(QStringLiteral(" T ") + name + '\n'), name);
        // Either of the two image names will do; one of them must stand beside the ELF file.
        QVERIFY(!QDir(work + "/build/gcc/objects").entryList({"T.bin", "T.tq1"}).isEmpty());

        const QString path = dir.filePath(QStringLiteral("program.py"));
        QFile python(path);
        QVERIFY(python.open(QIODevice::WriteOnly));
        const QString text = buildCurrentProgramText(TextKind::Python);
        python.write(text.toUtf8());
        python.close();
        QVERIFY2(text.contains(QStringLiteral("light_1 = Volturn.TQ_AI(1)\n")), qPrintable(text));
        // py_compile checks the syntax without running the program, so the board's Python module
        // need not be installed here.
        const sdk_build::ToolRun compiled = sdk_build::run(QStringLiteral("python3"), {"-m", "py_compile", path});
        QVERIFY2(compiled.exitCode == 0, qPrintable(compiled.errors + "\n" + text));

        // The project's XML part is well-formed for xmllint.
        const QString xml = dir.filePath(QStringLiteral("chart.xml"));
        QFile file(xml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ProjectFile::xmlPart(*view, nullptr));
        file.close();
        // --noout parses the file and prints nothing but errors. An exit code of -1 stands for a
        // tool that could not be run, which skips this last check; by then the C and Python checks
        // have passed.
        const sdk_build::ToolRun lint = sdk_build::run(QStringLiteral("xmllint"), {"--noout", xml});
        if (lint.exitCode == -1)
            QSKIP("xmllint is missing");
        QVERIFY2(lint.exitCode == 0, qPrintable(lint.errors));
        programModel() = ProgramModel();
    }
};

// Hands out the test as a plain QObject, so the code that runs it needs no header for the class,
// which is defined in this source file. The object has no parent and belongs to the caller.
QObject *makeFlowSensorsTest()
{
    return new FlowSensorsTest;
}

#include "test_flowsensors.moc"
