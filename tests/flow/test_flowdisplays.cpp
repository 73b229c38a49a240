// The robot's displays and sounds and the results read as a value, an if or a loop: the LED
// matrix widgets and symbol picker, the steps' texts, pictures and elements, their dialogs
// driven as a user drives them, a chart of every one built with the real ARM make against
// the board library, and a drawn symbol saved through the real main window.
#include "flow/led/LedMatrixEditor.h"
#include "flow/led/LedSymbolPicker.h"
#include "flow/led/LedSymbolTable.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/RecognitionLabels.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/ConditionFormDialogs.h"
#include "flow/dialogs/DeviceDialogs.h"
#include "flow/dialogs/LedDialogs.h"
#include "flow/dialogs/SoundDialogs.h"
#include "flow/dialogs/gray5Dialog.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/ConditionFormSteps.h"
#include "flow/steps/DeviceSteps.h"
#include "flow/steps/LedSteps.h"
#include "flow/steps/SoundSteps.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"

#include "../peers/LogCapture.h"
#include "../window/ModalDriver.h"
#include "SdkBuild.h"
#include "TranslationScope.h"

#include <QDataStream>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTest>

#include <memory>

using namespace flow;

namespace {

using Attributes = QMap<QString, QString>;

// Builds a step from a single element's text, with no window or project file involved. It returns
// null when the text is not well-formed XML, and it passes on a null from the factory, so callers
// check the pointer before they use it.
std::unique_ptr<supermodule> stepFrom(const QString &xml)
{
    // The document lives only for this call, so loadElement has to read what it needs before the
    // function returns.
    QDomDocument doc;
    if (!doc.setContent(xml))
        return nullptr;
    const QDomElement element = doc.documentElement();
    // A missing or non-numeric id reads as 0 here, because toInt gives 0 on failure; the factory
    // then decides what that id means.
    std::unique_ptr<supermodule> step(createModuleById(element.attribute(QStringLiteral("id")).toInt()));
    if (step)
        step->loadElement(element);
    return step;
}

// A fresh step for an empty attribute text, else one loaded from its element.
std::unique_ptr<supermodule> stepOf(int typeId, const QString &attributes)
{
    // The two paths differ on purpose. A new step keeps its constructor's values, while a loaded
    // one takes the loader's value for a missing attribute. For type 211 the new step reads
    // channel 1, but an element without grayIndex reads channel 0.
    if (attributes.isEmpty())
        return std::unique_ptr<supermodule>(createModuleById(typeId));
    // The attributes are pasted into the XML as they stand, so special characters must already be
    // escaped, as in operation="&lt;=". The id is put in first, so a percent sign in the
    // attributes is not taken for a place marker.
    return stepFrom(QStringLiteral("<module id=\"%1\" %2/>").arg(typeId).arg(attributes));
}

// The text on the step's picture, whichever of these classes it is.
QString badgeOf(supermodule *step)
{
    // badgeText is called on the concrete class, so each class with a picture text needs its own
    // cast here. A new step type left out of this list would report the "no badge" marker below
    // instead of its text.
    if (auto *s = dynamic_cast<nixietubemodule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<colorLEDmodule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<gray5module *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<LedCloseModule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<LedEmoticonModule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<LedSymbolModule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<SpeakerModule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<talkModule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<recordModule *>(step))
        return s->badgeText();
    if (auto *s = dynamic_cast<colormodule *>(step))
        return s->badgeText();
    // The marker differs from an empty string because an empty badge is a real result: a symbol
    // step with an unknown id has one.
    return QStringLiteral("<no badge>");
}

// Lets the step append itself to a throwaway root and hands back the first element it wrote, or a
// null element if it wrote none. The document comes from the caller, since the result is a handle
// into it, and each call needs a fresh one because this adds a root element.
QDomElement savedElement(supermodule &step, QDomDocument &doc)
{
    QDomElement root = doc.createElement(QStringLiteral("root"));
    doc.appendChild(root);
    step.saveElement(root, doc);
    return root.firstChildElement();
}

// Turns an element and its children into text, so that whole saved steps can be compared, or
// parsed again by stepFrom, in one go.
QString elementText(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    return text;
}

// Sends one mouse event straight to the widget, so a test can hold a button and a modifier through
// a press, moves and a release. The buttons argument is the state after the event: the left button
// for a press or a dragging move, none for the release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // In Qt a move event names no button of its own; the held ones are in the buttons state. Press
    // and release both name the left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Finds a descendant by object name, at any depth. A wrong name or a wrong widget type gives null,
// and most callers use the result unchecked, so renaming an object in a dialog would crash its
// test and not just fail it.
template <class Widget>
Widget *child(QWidget *parent, const char *name)
{
    return parent->findChild<Widget *>(QLatin1String(name));
}

// A file dialog answered with the full path typed as its name.
ModalDriver::Step chooseFile(const QString &path)
{
    // The path is captured by value because the step runs later, from inside the modal dialog's
    // event loop. It returns false for a window that is not the expected file dialog.
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        // This is the object name of the name field in Qt's own widget file dialog; a native
        // platform dialog would have no such child to fill.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(path);
        // accept is protected in QFileDialog but public and virtual in QDialog. Calling it through
        // the base class therefore compiles and still runs the file dialog's own checks.
        static_cast<QDialog *>(dialog)->accept();
        // A file dialog that refuses the name stays open, so being still visible counts as a
        // failed step.
        return !dialog->isVisible();
    };
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls each slot once per row
// of its _data partner. The tests share the tables built in initTestCase and the one program
// model, so a test that fills the model puts a fresh one back at its end.
class FlowDisplaysTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Most tests create steps and dialogs without a main window, so the type and variable
        // tables they look things up in are built here once, before the first test.
        buildModuleTypeTables();
        buildVariableTables();
        // Starts from an empty model, so nothing left by earlier tests in the same process, such
        // as its step key counter, reaches these.
        programModel() = ProgramModel();
        // The label tables of the recognition dialogs; the main window fills them at start.
        fillRecognitionLabels();
    }

    // --- LED matrix widgets ----------------------------------------------------------------

    void rowTextReadsAndWrites_data()
    {
        // The rows show the reader's tolerance and the writer's single form. Parts are hexadecimal
        // with or without the prefix and in either case; they are written with the prefix, in
        // lower case and without padding, so 0xC comes back as 0xc.
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("written");
        QTest::newRow("mixed case") << "0x3C,0x7E,0x66,0x66,0xC,0x18,0x0,0x18"
                                    << "0x3c,0x7e,0x66,0x66,0xc,0x18,0x0,0x18";
        QTest::newRow("no prefix") << "80,0,0,0,0,0,0,1" << "0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1";
        // Only eight dots fit in a row, so 0x1ff (binary 1 1111 1111) keeps its low byte, 0xff.
        QTest::newRow("low byte of a wide part") << "0x1ff,0,0,0,0,0,0,0" << "0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
        QTest::newRow("past 16 bits") << "0x10000,0xff,0,0,0,0,0,0" << "0x0,0xff,0x0,0x0,0x0,0x0,0x0,0x0";
        // A part that is not a number darkens its own row and does not stop the reading: the 0x1
        // after it still lands in the second row.
        QTest::newRow("not a number") << "zz,0x1,0,0,0,0,0,0" << "0x0,0x1,0x0,0x0,0x0,0x0,0x0,0x0";
    }
    void rowTextReadsAndWrites()
    {
        QFETCH(QString, read);
        QFETCH(QString, written);
        // A new drawer for each row of data, because fromHexString leaves rows that have no part
        // as they were.
        LedMatrixDrawer drawer;
        drawer.fromHexString(read);
        QCOMPARE(drawer.toHexString(), written);
    }

    // Fixes the bit order of the row text: the first part is the top row, and within a part the
    // highest bit is the leftmost dot.
    void cornerDotsAndShortTexts()
    {
        LedMatrixDrawer drawer;
        // Dot 7 of row 7 is the lowest bit of the last part: 0x80 shifted right by 7 is 0x1.
        drawer.setLit(7, 7, true);
        QCOMPARE(drawer.toHexString(), QStringLiteral("0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x1"));
        drawer.setLit(7, 7, false);
        drawer.setLit(0, 0, true);
        QCOMPARE(drawer.toHexString(), QStringLiteral("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
        // Parts replace only their own rows; an empty part clears its row.
        drawer.fromHexString(QStringLiteral("0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff"));
        // Two parts for eight rows: the first two are replaced and the other six stay at 0xff.
        drawer.fromHexString(QStringLiteral("0x1,0x2"));
        QCOMPARE(drawer.toHexString(), QStringLiteral("0x1,0x2,0xff,0xff,0xff,0xff,0xff,0xff"));
        drawer.fromHexString(QStringLiteral("0x1,,0x4"));
        QCOMPARE(drawer.toHexString(), QStringLiteral("0x1,0x0,0x4,0xff,0xff,0xff,0xff,0xff"));
        // Splitting an empty text still yields one empty part, so this clears the top row alone:
        // 0x1,0x0,0x4 becomes 0x0,0x0,0x4. The symbol dialog test further down relies on the same
        // rule.
        drawer.fromHexString(QString());
        QCOMPARE(drawer.toHexString(), QStringLiteral("0x0,0x0,0x4,0xff,0xff,0xff,0xff,0xff"));
    }

    void editorHitsOnlyDots_data()
    {
        // The matrix is 240 pixels wide for eight dots, so cells repeat every 30 pixels, and each
        // cell has a dark margin around its dot. A point in a margin or outside the matrix gives
        // (-1, -1), which callers must not use as a dot.
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QPoint>("hit");
        QTest::newRow("top-left corner of the first dot") << QPointF(3, 3) << QPoint(0, 0);
        QTest::newRow("in the gap before it") << QPointF(2, 2) << QPoint(-1, -1);
        QTest::newRow("between columns 0 and 1") << QPointF(28, 10) << QPoint(-1, -1);
        // 230 divided by 30 is 7 with 20 left over, which falls inside the dot of the eighth cell.
        QTest::newRow("last dot") << QPointF(230, 230) << QPoint(7, 7);
        QTest::newRow("right of the matrix") << QPointF(241, 10) << QPoint(-1, -1);
    }
    void editorHitsOnlyDots()
    {
        QFETCH(QPointF, at);
        QFETCH(QPoint, hit);
        // The editor is neither shown nor resized: the hit test works on the drawer's own
        // geometry.
        LedMatrixEditor editor;
        QCOMPARE(editor.drawer()->hitTest(at.x(), at.y()), hit);
    }

    // A click toggles one dot; a drag lights what it passes and its release toggles nothing;
    // a drag with a modifier darkens.
    void editorMouse()
    {
        LedMatrixEditor editor;
        editor.resize(240, 240);
        editor.show();
        // Input is sent only once the window is on the screen, so that the widget has its final
        // size and place.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The point (15, 15) is the middle of the first 30 pixel cell, so the top-left dot turns
        // on and the first part becomes 0x80. The same click again must turn it off.
        QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(15, 15));
        QCOMPARE(editor.drawer()->toHexString(), QStringLiteral("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
        QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(15, 15));
        QCOMPARE(editor.drawer()->toHexString(), QStringLiteral("0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));

        // The press lands in the gap between columns 0 and 1, so it hits no dot. What is lit
        // afterwards comes from the moves alone.
        sendMouse(&editor, QEvent::MouseButtonPress, QPoint(28, 10), Qt::LeftButton);
        sendMouse(&editor, QEvent::MouseMove, QPoint(45, 15), Qt::LeftButton);
        // The moves pass the middles of columns 1 and 2, whose bits are 0x40 and 0x20, together
        // 0x60.
        sendMouse(&editor, QEvent::MouseMove, QPoint(75, 15), Qt::LeftButton);
        // The release is over the dot lit last. If it toggled as a click does, column 2 would go
        // dark again and the row would read 0x40.
        sendMouse(&editor, QEvent::MouseButtonRelease, QPoint(75, 15), Qt::NoButton);
        QCOMPARE(editor.drawer()->toHexString(), QStringLiteral("0x60,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));

        sendMouse(&editor, QEvent::MouseButtonPress, QPoint(45, 15), Qt::LeftButton, Qt::ShiftModifier);
        // A move to the same point is enough to make this a drag. With Shift held it darkens
        // column 1, so 0x60 loses 0x40 and leaves 0x20; a toggling release would light the dot
        // again.
        sendMouse(&editor, QEvent::MouseMove, QPoint(45, 15), Qt::LeftButton, Qt::ShiftModifier);
        sendMouse(&editor, QEvent::MouseButtonRelease, QPoint(45, 15), Qt::NoButton, Qt::ShiftModifier);
        QCOMPARE(editor.drawer()->toHexString(), QStringLiteral("0x20,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
    }

    void symbolTableAndPickerGrid()
    {
        // Ids run from 0 to 52, so the size is also the first id that is missing.
        QCOMPARE(ledSymbolTable().size(), 53);
        QCOMPARE(ledSymbolById(52).label, QStringLiteral("stop"));
        QCOMPARE(ledSymbolById(0).rows, QStringLiteral("0x3C,0x7E,0x66,0x66,0xC,0x18,0x0,0x18"));
        // One past the end and one below the start. The lookup answers with a record whose fields
        // are empty, so callers can read it without a check but must treat an empty id as not
        // found.
        for (int missing : {53, -1})
            QVERIFY(ledSymbolById(missing).id.isEmpty() && ledSymbolById(missing).label.isEmpty()
                    && ledSymbolById(missing).rows.isEmpty());

        LedSymbolPicker picker;
        picker.populate();
        QCOMPARE(picker.items().size(), 53);
        // The picker's inner widget has a fixed size larger than any normal view, so the picker
        // scrolls sideways over it.
        QCOMPARE(picker.widget()->size(), QSize(2148, 371));
        QCOMPARE(picker.items().last()->pos(), QPoint(2059, 5));
        QCOMPARE(picker.items().last()->id(), QStringLiteral("52"));
        // Items fill a column downwards before the next one begins: the second item is at the left
        // edge, below the first, and the last one is back at the top, y 5.
        QCOMPARE(picker.items().at(1)->pos(), QPoint(5, 94));
        // The small picture is drawn through the same drawer as the editor, so the table's text
        // can be checked in the drawer's lower-case form.
        QCOMPARE(picker.items().at(45)->picture()->drawer()->toHexString(),
                 QStringLiteral("0x0,0x6c,0x92,0x82,0x44,0x28,0x10,0x0"));
    }

    void pickerSelection()
    {
        LedSymbolPicker picker;
        picker.populate();
        // The spy is set up before the selection by id. The later count of 2 therefore covers the
        // two clicks and also shows that setSelectedId emits nothing.
        QSignalSpy clicked(&picker, &LedSymbolPicker::itemClicked);
        LedSymbolItem *stop = picker.items().last();
        // The colour is taken while the item is unselected; the selected and hovered shades below
        // are both worked out from it.
        const QColor base = stop->baseColour();
        picker.setSelectedId(52);
        QCOMPARE(picker.selectedId(), 52);
        // Selection darkens the item's own colour to 0.85 of its lightness. The factor applies to
        // the base colour and not to the current one, so repeated clicks do not darken it further.
        QCOMPARE(stop->currentColour(), scaledLightness(base, 0.85f));
        QVERIFY(stop->currentColour().lightnessF() < base.lightnessF());
        // Clicked again: still selected, same colour, the signal again.
        QTest::mouseClick(stop, Qt::LeftButton);
        QTest::mouseClick(stop, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(picker.selectedId(), 52);
        QCOMPARE(stop->currentColour(), scaledLightness(base, 0.85f));
        // Hovered and left, a selected item settles a little lighter than selected.
        QEvent enter(QEvent::Enter);
        // Enter and leave are sent by hand, so the result does not depend on where the real
        // pointer is.
        QApplication::sendEvent(stop, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(stop, &leave);
        // After the hover the factor is 0.9 and not 0.85, yet the item is still the selected one,
        // so the colour alone does not tell the state exactly.
        QCOMPARE(stop->currentColour(), scaledLightness(base, 0.9f));
        // Another item takes the selection; an unknown id clears it.
        QTest::mouseClick(picker.items().at(3), Qt::LeftButton);
        QCOMPARE(picker.selectedId(), 3);
        // Selection is exclusive: taking another item gives the old one its base colour back,
        // including after the hover shade.
        QVERIFY(!stop->isSelected());
        QCOMPARE(stop->currentColour(), base);
        picker.setSelectedId(99);
        // 0 is also the id of the first symbol. Code that must tell "nothing selected" from
        // "symbol 0" has to ask selectedItem, which is null here.
        QCOMPARE(picker.selectedId(), 0);
        QVERIFY(!picker.selectedItem());
        QVERIFY(!picker.items().at(3)->isSelected());
    }

    // --- step texts, pictures and elements --------------------------------------------------

    void stepTexts_data()
    {
        // An empty attribute text means a new step. Elsewhere note how each type stores its port:
        // the digit tube, colour LED and emoticon keep a list position (0 is port 2, 9 is port
        // 11), while the symbol, LED off, image and colour steps keep the port number itself.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("badge");
        // The badges hold Chinese text, so the narrow literals are read as UTF-8.
        auto row = [](const char *tag, int id, const char *attributes, const char *c, const char *python,
                      const char *badge) {
            QTest::newRow(tag) << id << QString::fromUtf8(attributes) << QString::fromUtf8(c)
                               << QString::fromUtf8(python) << QString::fromUtf8(badge);
        };
        row("digit tube, new", 109, "", "set_disp_normal(2, 0);\n", "Volturn.set_disp_normal(2, 0)\n", "0");
        row("digit tube, off", 109, "mode=\"3\"", "set_disp_normal(2, 0xFFFF);\n",
            "Volturn.set_disp_normal(2, 0xFFFF)\n", "关闭");
        // A mode outside the known ones is treated as off and not as a number. Index 1 gives port
        // 3, which shows that the port is still honoured.
        row("digit tube, mode 5 is off", 109, "mode=\"5\" index=\"1\"", "set_disp_normal(3, 0xFFFF);\n",
            "Volturn.set_disp_normal(3, 0xFFFF)\n", "关闭");
        // Each side of the score chooses for itself between a number and a variable. bVar2 is 1,
        // so the left side is variable 0 of type 1, written gi_1; bVar3 is 0, so the right side is
        // the plain 7. Index 3 gives port 5.
        row("digit tube, score", 109,
            "mode=\"2\" bVar2=\"1\" matchType1=\"1\" matchIndex1=\"0\" bVar3=\"0\" matchValue2=\"7\" index=\"3\"",
            "set_disp_score(5, gi_1, 7);\n", "Volturn.set_disp_score(5, gi_1, 7)\n", "gi_1:7");
        // Variable positions count from 0 in the file and from 1 in the name, so position 4 is
        // gi_5.
        row("digit tube, a variable", 109, "mode=\"1\" bVar1=\"1\" displayType=\"1\" displayIndex=\"4\"",
            "set_disp_normal(2, gi_5);\n", "Volturn.set_disp_normal(2, gi_5)\n", "gi_5");
        row("colour LED, new", 110, "", "Set_Rgb_Color(2,0,0,0);\n", "Volturn.Set_Rgb_Color(2,0,0,0)\n", "#000000");
        // Position 9 plus 2 is port 11. The badge is the colour in hexadecimal: 255, 128, 0 is ff,
        // 80, 00.
        row("colour LED, orange on port 11", 110, "red=\"255\" green=\"128\" blue=\"0\" index=\"9\"",
            "Set_Rgb_Color(11,255,128,0);\n", "Volturn.Set_Rgb_Color(11,255,128,0)\n", "#ff8000");
        // One component out of range makes the whole colour unset. It is not clamped to 255, and
        // the valid green 1 and blue 2 are dropped with it.
        row("colour LED, red out of range", 110, "red=\"300\" green=\"1\" blue=\"2\"", "Set_Rgb_Color(2,0,0,0);\n",
            "Volturn.Set_Rgb_Color(2,0,0,0)\n", "#000000");
        row("five-grey, new", 211, "", "gray5_1 = get_Gray(1);\n", "gray5_1 = Volturn.get_Gray(1)\n", "1,1");
        // The missing grayIndex reads as 0 and is written out as 0, unlike the new step above,
        // which starts at channel 1. Index 2 picks the third variable, gray5_3.
        row("five-grey, no channel in the file", 211, "value=\"1\" index=\"2\"", "gray5_3 = get_Gray(0);\n",
            "gray5_3 = Volturn.get_Gray(0)\n", "1,0");
        // Switching off is done by drawing an all-dark picture, once for each eye's port, so the
        // default step writes two lines.
        row("LED off, new", 113, "",
            "disp_custom(2,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});\n"
            "disp_custom(3,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});\n",
            "Volturn.disp_custom(2,[0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0])\n"
            "Volturn.disp_custom(3,[0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0])\n",
            "2 3");
        // With type 2 the right port is stored but not used: 9 appears neither in the code nor on
        // the picture.
        row("LED off, one matrix", 113, "type=\"2\" LEyePort=\"5\" REyePort=\"9\"",
            "disp_custom(5,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});\n",
            "Volturn.disp_custom(5,[0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0])\n", " 5 ");
        row("emoticon, new", 111, "", "disp_emoji(2,3,1);\n", "Volturn.disp_emoji(2,3,1)\n", "大眼睛");
        // The ports are list positions here, so 9 and 0 become ports 11 and 2. The LED off step
        // above stores an attribute of the same name as a port number, so the two must not be
        // mixed up.
        row("emoticon, last on ports 11 and 2", 111, "emo_Id=\"12\" LEyePort=\"9\" REyePort=\"0\"",
            "disp_emoji(11,2,12);\n", "Volturn.disp_emoji(11,2,12)\n", "冷酷");
        // The emoticon is held to 12, the last one. Neither port is in the element, so both read
        // as position 0 and give port 2, whereas a new step uses ports 2 and 3.
        row("emoticon past the last held to the last", 111, "emo_Id=\"13\"", "disp_emoji(2,2,12);\n",
            "Volturn.disp_emoji(2,2,12)\n", "冷酷");
        row("symbol, new", 112, "", "disp_symble(2,0);\n", "Volturn.disp_symble(2,0)\n", "?");
        row("symbol, stop on port 7", 112, "type=\"1\" symbol=\"52\" port=\"7\"", "disp_symble(7,52);\n",
            "Volturn.disp_symble(7,52)\n", "stop");
        // An unknown symbol is not replaced: the id 60 goes into the code as it is and only the
        // picture's text is empty.
        row("symbol, unknown id", 112, "type=\"1\" symbol=\"60\" port=\"2\"", "disp_symble(2,60);\n",
            "Volturn.disp_symble(2,60)\n", "");
        // The stored text goes straight into a C initialiser and a Python list, so the loader must
        // let nothing through but a proper row text. The three rows below cover what it turns
        // away.
        row("custom picture", 112, "type=\"2\" matrix=\"0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1\" port=\"3\"",
            "disp_custom(3,(LedMaritx){{0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1}});\n",
            "Volturn.disp_custom(3,[0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1])\n", "自定义");
        // An empty picture still gives a complete statement, with empty braces in C and an empty
        // list in Python.
        row("custom picture, empty", 112, "type=\"2\" port=\"2\"", "disp_custom(2,(LedMaritx){{}});\n",
            "Volturn.disp_custom(2,[])\n", "自定义");
        // A text that is not made of row values is replaced by an empty one, so the closing
        // bracket in it cannot end the call early.
        row("custom picture, code in the file", 112, "type=\"2\" matrix=\"0x1);x(\" port=\"2\"",
            "disp_custom(2,(LedMaritx){{}});\n", "Volturn.disp_custom(2,[])\n", "自定义");
        // Nine rows are refused as a whole and not cut to eight.
        row("custom picture, nine rows", 112, "type=\"2\" matrix=\"0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1\" port=\"2\"",
            "disp_custom(2,(LedMaritx){{}});\n", "Volturn.disp_custom(2,[])\n", "自定义");
        row("sound, new", 106, "", "PlaySpeech(1);\n", "Volturn.PlaySpeech(1)\n", "你好");
        // The firmware numbers the sounds in one run across the categories. The fourth category
        // starts at 14, so its position 3 is 17, and the piano keys follow from 18 to 25.
        row("sound, whistle", 106, "type=\"3\" index=\"3\"", "PlaySpeech(17);\n", "Volturn.PlaySpeech(17)\n", "口哨");
        row("sound, first piano key", 106, "type=\"4\" index=\"0\"", "PlaySpeech(18);\n", "Volturn.PlaySpeech(18)\n",
            "钢琴 1");
        // Position 7 is the highest that a category can hold. In the next row, position 9 of
        // category 1 is therefore held to 7; that category starts at 6, which gives sound 13, and
        // the name is empty because the category itself has no such entry.
        row("sound, last piano key", 106, "type=\"4\" index=\"7\"", "PlaySpeech(25);\n", "Volturn.PlaySpeech(25)\n",
            "钢琴 8");
        // Category and sound are held to the dialog's lists (the longest has eight sounds).
        row("sound, past its category", 106, "type=\"1\" index=\"9\"", "PlaySpeech(13);\n",
            "Volturn.PlaySpeech(13)\n", "");
        // Category 5 becomes 4, the piano, so the sound is that category's first, 18.
        row("sound, category past the last held to the last", 106, "type=\"5\" index=\"0\"", "PlaySpeech(18);\n",
            "Volturn.PlaySpeech(18)\n", "钢琴 1");
        row("read number, new", 117, "", "read_number(0);\n", "Volturn.read_number(0)\n", "0");
        // With a variable chosen, the stored number is left out and position 2 is written as gi_3.
        row("read number, a variable", 117, "bVar=\"1\" type=\"1\" index=\"2\"", "read_number(gi_3);\n",
            "Volturn.read_number(gi_3)\n", "gi_3");
        // Only the value 1 selects the variable. Any other flag must fall back to the number, even
        // when type and index name a variable that exists.
        row("read number, bVar 2 is no variable", 117, "number=\"42\" bVar=\"2\" type=\"1\" index=\"2\"",
            "read_number(42);\n", "Volturn.read_number(42)\n", "42");
        row("recorder, new", 215, "", "record_voice(1, 0);\n", "Volturn.record_voice(1, 0)\n", "播放录音");
        // Channel 5 counts from 0 and is written as slot 6. The second argument is 1 for recording
        // and 0 for playing back.
        row("recorder, record slot 6", 215, "type=\"2\" channel=\"5\"", "record_voice(6, 1);\n",
            "Volturn.record_voice(6, 1)\n", "录音");
        row("recorder, type 0 held to play back", 215, "type=\"0\" channel=\"0\"", "record_voice(1, 0);\n",
            "Volturn.record_voice(1, 0)\n", "播放录音");
        row("image, new", 608, "", "image_1 = get_image(2);\n", "image_1 = Volturn.get_image(2)\n", "<no badge>");
        // Form 1 is an if and form 2 a loop. A single step's Python text still has the braces
        // round its body, and an empty body gets a pass. The chart test at the end compiles the
        // whole program's text, so the braces must be gone by then.
        row("image, if", 608, "conditionType=\"1\" operation=\"==\" voiceIndex=\"0\" port=\"2\"",
            "if (get_image(2) == 0)\n{\n\n}\n", "if Volturn.get_image(2) == 0:\n{\n\npass\n\n}\n", "<no badge>");
        // The port is stored as its number in this type, so 9 stays 9, with no offset added.
        row("image, loop", 608, "conditionType=\"2\" operation=\"!=\" voiceIndex=\"12\" port=\"9\"",
            "while (get_image(9) != 12)\n{\n\n}\n", "while Volturn.get_image(9) != 12 :\n{\n\npass\n\n}\n",
            "<no badge>");
        // A comparison that is not one of the known operators becomes ==, so the file's text never
        // reaches the program.
        row("image, code as the comparison", 608, "conditionType=\"1\" operation=\"=;\" voiceIndex=\"1\" port=\"2\"",
            "if (get_image(2) == 1)\n{\n\n}\n", "if Volturn.get_image(2) == 1:\n{\n\npass\n\n}\n", "<no badge>");
        // A form beyond 2 yields empty texts, so such a step adds nothing to the program.
        row("image, no form", 608, "conditionType=\"3\" operation=\"==\"", "", "", "<no badge>");
        row("voice, new", 609, "", "voice_1 = get_voice();\n", "voice_1 = Volturn.get_voice()\n", "<no badge>");
        row("voice, loop on left turn", 609, "conditionType=\"2\" operation=\"==\" voiceIndex=\"3\"",
            "while (get_voice() == 3)\n{\n\n}\n", "while Volturn.get_voice() == 3 :\n{\n\npass\n\n}\n",
            "<no badge>");
        // The operator is escaped because it is pasted into XML. The generated code must hold the
        // plain <= again.
        row("voice, if from a file", 609, "conditionType=\"1\" operation=\"&lt;=\" voiceIndex=\"9\"",
            "if (get_voice() <= 9)\n{\n\n}\n", "if Volturn.get_voice() <= 9:\n{\n\npass\n\n}\n", "<no badge>");
        row("colour, new", 615, "", "clr_1 = color_value(2);\n", "clr_1 = Volturn.color_value(2)\n", "2");
        row("colour, if green on port 4", 615, "conditionType=\"1\" operation=\"==\" colorIndex=\"3\" port=\"4\"",
            "if (color_value(4) == 3)\n{\n\n}\n", "if Volturn.color_value(4) == 3:\n{\n\npass\n\n}\n", "4 绿");
        // The number 9 is still compared in the code, but it has no colour name, so the badge is
        // the port and a trailing space.
        row("colour, no name for 9", 615, "conditionType=\"2\" operation=\"!=\" colorIndex=\"9\" port=\"2\"",
            "while (color_value(2) != 9)\n{\n\n}\n", "while Volturn.color_value(2) != 9 :\n{\n\npass\n\n}\n", "2 ");
        row("remote, new", 612, "", "ctrl_1 = get_bt_remote_control();\n",
            "ctrl_1 = Volturn.get_bt_remote_control()\n", "<no badge>");
        row("remote, loop while not 5", 612, "conditionType=\"2\" operation=\"!=\" value=\"5\" rtype=\"1\"",
            "while (get_bt_remote_control() != 5)\n{\n\n}\n",
            "while Volturn.get_bt_remote_control() != 5 :\n{\n\npass\n\n}\n", "<no badge>");
        // The variable wins over the value stored beside it: position 1 is gi_2 and the 5 does not
        // appear.
        row("remote, if against a variable", 612,
            "conditionType=\"1\" operation=\"==\" value=\"5\" rtype=\"1\" varIndex=\"1\" bVar=\"1\"",
            "if (get_bt_remote_control() == gi_2)\n{\n\n}\n",
            "if Volturn.get_bt_remote_control() == gi_2:\n{\n\npass\n\n}\n", "<no badge>");
        row("remote, bVar 2 is the number", 612,
            "conditionType=\"1\" operation=\"==\" value=\"6\" rtype=\"1\" varIndex=\"1\" bVar=\"2\"",
            "if (get_bt_remote_control() == 6)\n{\n\n}\n",
            "if Volturn.get_bt_remote_control() == 6:\n{\n\npass\n\n}\n", "<no badge>");
    }
    void stepTexts()
    {
        QFETCH(int, typeId);
        QFETCH(QString, attributes);
        QFETCH(QString, c);
        QFETCH(QString, python);
        QFETCH(QString, badge);
        // stepOf returns null for a type the factory does not know, so the pointer is checked
        // before the three texts are taken.
        std::unique_ptr<supermodule> step = stepOf(typeId, attributes);
        QVERIFY(step);
        QCOMPARE(step->getCCode(), c);
        QCOMPARE(step->getPythonCode(), python);
        QCOMPARE(badgeOf(step.get()), badge);
    }

    // What a step saves is what it loads back: the same texts and attributes, its chains too.
    void elementsRoundTrip_data()
    {
        // The rows favour states that are easy to lose: values of a side that is not in use, both
        // branches of an if, and a loop body with a step of its own.
        QTest::addColumn<QString>("xml");
        QTest::newRow("digit tube") << "<module id=\"109\" mode=\"2\" matchValue1=\"12\" bVar3=\"1\" matchType2=\"128\" "
                                       "matchIndex2=\"3\" index=\"4\"/>";
        QTest::newRow("colour LED") << "<module id=\"110\" red=\"1\" green=\"2\" blue=\"3\" index=\"5\"/>";
        // The step shows symbol 45, yet the drawing is saved too. Dropping it because type is 1
        // would lose the user's picture when switching back.
        QTest::newRow("symbol kept beside its drawing")
            << "<module id=\"112\" type=\"1\" symbol=\"45\" matrix=\"0x1,0x2\" port=\"9\"/>";
        QTest::newRow("recorder") << "<module id=\"215\" type=\"2\" channel=\"3\"/>";
        QTest::newRow("image if with both chains")
            << "<module id=\"608\" VarIndex=\"0\" conditionType=\"1\" operation=\"!=\" voiceIndex=\"4\" port=\"3\">"
               "<left id=\"-1\"><module id=\"106\" type=\"2\" index=\"1\"/><module id=\"117\" number=\"7\"/></left>"
               "<right id=\"-1\"><module id=\"113\"/></right></module>";
        QTest::newRow("remote loop with a body")
            << "<module id=\"612\" conditionType=\"2\" operation=\"==\" value=\"9\" rtype=\"1\" bVar=\"0\">"
               "<left id=\"-1\"><module id=\"110\" red=\"9\" green=\"9\" blue=\"9\"/></left></module>";
    }
    void elementsRoundTrip()
    {
        QFETCH(QString, xml);
        std::unique_ptr<supermodule> first = stepFrom(xml);
        QVERIFY(first);
        QDomDocument doc;
        // The second save is compared with this first one and not with the row's text, so
        // attributes that the loader fills in or writes in its own form are no difference.
        const QString saved = elementText(savedElement(*first, doc));
        std::unique_ptr<supermodule> second = stepFrom(saved);
        QVERIFY(second);
        QCOMPARE(second->getCCode(), first->getCCode());
        QCOMPARE(second->getPythonCode(), first->getPythonCode());
        // Child steps rebuilt from a file take new keys; everything else comes back.
        const QRegularExpression key(QStringLiteral(" moduleKey=\"\\d+\""));
        QDomDocument again;
        QCOMPARE(elementText(savedElement(*second, again)).remove(key), QString(saved).remove(key));
        // deleteChain takes the whole chain, including the branches loaded with it. The pointer is
        // released first so that the step does not keep a second owner that would delete it again.
        supermodule::deleteChain(first.release());
        supermodule::deleteChain(second.release());
    }

    // The if form writes its else part only when there is an else chain, and keeps "left" and
    // "right" inside its element; the value form has no chains in its element.
    void ifFormChains()
    {
        // This test links a step into a branch by hand instead of loading it, which shows that the
        // texts follow the pointers and not the element.
        std::unique_ptr<supermodule> image = stepOf(608, "conditionType=\"1\" operation=\"==\" voiceIndex=\"0\" port=\"2\"");
        supermodule *elseStep = createModuleById(106);
        // A link has two ends: the owner's branch pointer and the child's parent pointer. Both are
        // set, as code that walks the chart may go either way.
        image->m_pRight = elseStep;
        elseStep->m_pParent = image.get();
        QCOMPARE(image->getCCode(), QStringLiteral("if (get_image(2) == 0)\n{\n\n}\nelse\n{\nPlaySpeech(1);\n\n}\n"));
        // The pass stands only where a branch is empty. The first branch has one; the else branch
        // holds a statement and needs none.
        QCOMPARE(image->getPythonCode(),
                 QStringLiteral("if Volturn.get_image(2) == 0:\n{\n\npass\n\n}\nelse:\n{\nVolturn.PlaySpeech(1)\n\n}\n"));
        QDomDocument doc;
        const QDomElement saved = savedElement(*image, doc);
        // The left element is written even though that chain is empty, and it comes before the
        // right one.
        QCOMPARE(saved.firstChildElement().tagName(), QStringLiteral("left"));
        QCOMPARE(saved.lastChildElement().tagName(), QStringLiteral("right"));
        QCOMPARE(saved.lastChildElement().firstChildElement().attribute("id"), QStringLiteral("106"));

        std::unique_ptr<supermodule> plain = stepOf(608, QString());
        QDomDocument plainDoc;
        // A step in the value form must not write branch elements, or loading it would give chains
        // to a step that cannot show them.
        QVERIFY(savedElement(*plain, plainDoc).firstChildElement().isNull());
        supermodule::deleteChain(image.release());
    }

    void fileTextsThatCouldChangeTheProgramAreLogged()
    {
        // The capture has to exist before the steps are made, because the message is written while
        // the element loads.
        LogCapture log;
        std::unique_ptr<supermodule> symbol = stepOf(112, "type=\"2\" matrix=\"0x1);x(\" port=\"2\"");
        std::unique_ptr<supermodule> remote = stepOf(612, "conditionType=\"1\" operation=\"=;\" value=\"1\"");
        const QString logged = log.lines().join(QLatin1Char('\n'));
        // The log must quote the refused text itself, so that a reader can tell what was in the
        // file.
        QVERIFY2(logged.contains(QStringLiteral("0x1);x(")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("=;")), qPrintable(logged));
        QDomDocument doc;
        // What was refused is gone from the step as well, so saving does not write it back to the
        // file.
        QCOMPARE(savedElement(*symbol, doc).attribute("matrix"), QString());
        QDomDocument remoteDoc;
        QCOMPARE(savedElement(*remote, remoteDoc).attribute("operation"), QStringLiteral("=="));
    }

    void colourLedSavesAnUnsetColourAsBlack()
    {
        // Red is out of range, green is not. All three are saved as 0, so a partly valid colour
        // does not come back as a different one on the next load.
        std::unique_ptr<supermodule> step = stepOf(110, "red=\"300\" green=\"128\" blue=\"0\" index=\"1\"");
        QDomDocument doc;
        const QDomElement saved = savedElement(*step, doc);
        QCOMPARE(saved.attribute("red"), QStringLiteral("0"));
        QCOMPARE(saved.attribute("green"), QStringLiteral("0"));
        QCOMPARE(saved.attribute("blue"), QStringLiteral("0"));
        // The port does not share the colour's fate.
        QCOMPARE(saved.attribute("index"), QStringLiteral("1"));
    }

    // The colour names are there before any colour dialog, so a loaded step's picture shows
    // its colour.
    void colourNames()
    {
        // The names are reached through a static function, with no dialog made in this test.
        // Numbers outside the table give an empty name and no failure.
        QCOMPARE(colordialog::colorName(3), QStringLiteral("绿"));
        QCOMPARE(colordialog::colorName(8), QStringLiteral("黑"));
        QCOMPARE(colordialog::colorName(9), QString());
        QCOMPARE(colordialog::colorName(-1), QString());
    }

    void soundTables()
    {
        // The tables are static and may not have been filled yet, as this test makes no speaker
        // dialog.
        SpeakerDialog::buildSoundTables();
        QCOMPARE(SpeakerDialog::soundCategories().size(), 5);
        // Category 1 starts at sound 6, so position 2 is 8. Category 0 starts at 1, so position 7
        // is also 8: soundNumber adds the position without holding it to its own category.
        QCOMPARE(SpeakerDialog::soundNumber(1, 2), 8);
        QCOMPARE(SpeakerDialog::soundNumber(0, 7), 8);
        QCOMPARE(SpeakerDialog::soundNumber(-1, 0), 0);
        // The names, unlike the numbers, are checked against both lists, and an entry that does
        // not exist has an empty name.
        QCOMPARE(SpeakerDialog::soundName(2, 5), QString());
        QCOMPARE(SpeakerDialog::soundName(7, 0), QString());
        QCOMPARE(SpeakerDialog::soundName(1, 2), QStringLiteral("猫"));
    }

    // --- dialogs ----------------------------------------------------------------------------

    void imageDialogForms()
    {
        imageDialog dialog(608);
        auto *toWhile = child<QPushButton>(&dialog, "btn_ToWhile");
        auto *toIf = child<QPushButton>(&dialog, "btn_ToIF");
        QVERIFY(toWhile && toIf);
        QCOMPARE(child<QComboBox>(&dialog, "comboBox")->currentText(), variableDisplayName(0x20000, 0));
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_operate")->currentText(), QStringLiteral("=="));
        // isHidden tells a widget's own state. isVisible would be false for every child here,
        // since the dialog itself is never shown.
        QVERIFY(!toWhile->isHidden() && !toIf->isHidden());
        const QList<QCheckBox *> ports = dialog.findChildren<QCheckBox *>();
        QCOMPARE(ports.size(), 10);
        QVERIFY(ports.first()->isChecked());
        // The tenth box opens the fourth row: 70 plus 3 times 32 puts it at y 166.
        QCOMPARE(ports.at(9)->pos(), QPoint(89, 70 + 3 * 32));
        // The change to a loop removes the variable choice and both form buttons. The comparison
        // and its label list take their place, and the port boxes stay.
        toWhile->click();
        for (const char *hidden : {"label_selectvar", "comboBox", "label_condition", "btn_ToWhile", "btn_ToIF"})
            QVERIFY2(child<QWidget>(&dialog, hidden)->isHidden(), hidden);
        for (const char *shown : {"label_var", "comboBox_operate", "comboBox_2"})
            QVERIFY2(!child<QWidget>(&dialog, shown)->isHidden(), shown);
        QVERIFY(!ports.first()->isHidden());
        // Port 6 by its box, a label and OK.
        ports.at(4)->click();
        // The boxes act as one choice although they are check boxes: taking port 6 clears port 2.
        // Position 4 is port 6 because the first box is port 2.
        QVERIFY(!ports.first()->isChecked());
        child<QComboBox>(&dialog, "comboBox_2")->setCurrentText(QStringLiteral("dog"));
        dialog.okButton()->click();
        imageParam param;
        dialog.getParam(&param);
        // The record is filled from the widgets, so the form set by the button, the box and the
        // list all have to arrive together.
        QCOMPARE(param.conditionType, 2);
        QCOMPARE(param.port, 6);
        QCOMPARE(param.voiceIndex, 4);
    }

    void voiceDialogOffersOnlyTheLoop()
    {
        // The button for the if form exists but stays hidden, so a user cannot choose that form
        // here. A file can still hold it, which is why the dialog must display it.
        voiceDialog dialog(609);
        QVERIFY(!child<QWidget>(&dialog, "btn_ToWhile")->isHidden());
        QVERIFY(child<QWidget>(&dialog, "btn_ToIF")->isHidden());
        // A step already in the if form shows its comparison.
        voiceParam loaded;
        loaded.conditionType = 1;
        loaded.voiceIndex = 3;
        dialog.setParam(loaded);
        QVERIFY(!child<QWidget>(&dialog, "comboBox_2")->isHidden());
        QVERIFY(child<QWidget>(&dialog, "btn_ToIF")->isHidden());
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_2")->currentText(), QStringLiteral("左转"));
    }

    void colourDialogHandsBackTheComparison()
    {
        colordialog dialog(615);
        child<QPushButton>(&dialog, "btn_ToWhile")->click();
        child<QComboBox>(&dialog, "comboBox_operate")->setCurrentText(QStringLiteral("!="));
        child<QComboBox>(&dialog, "comboBox_2")->setCurrentText(QStringLiteral("蓝"));
        dialog.okButton()->click();
        colorParam param;
        dialog.getParam(param);
        QCOMPARE(param.conditionType, 2);
        QCOMPARE(param.operation, QStringLiteral("!="));
        QCOMPARE(param.colorIndex, 5);
        QCOMPARE(param.colorName, QStringLiteral("蓝"));
        // OK must end the dialog with 1, QDialog's accepted code, which is what tells a caller to
        // take the values.
        QCOMPARE(dialog.result(), 1);
        // The same dialog is filled again with another record, which must replace the blue left
        // from before.
        colorParam white;
        white.colorIndex = 7;
        white.conditionType = 1;
        dialog.setParam(white);
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_2")->currentText(), QStringLiteral("白"));
    }

    void remoteDialogMask()
    {
        telecontrollerDialog dialog(612);
        // The panel has two sizes. The smaller one belongs to the value form, and the steps test
        // below uses the size to recognise which form is open.
        QCOMPARE(dialog.size(), QSize(480, 390));
        child<QPushButton>(&dialog, "btn_ToIF")->click();
        QCOMPARE(dialog.size(), QSize(540, 534));
        QCOMPARE(dialog.okButton()->geometry(), QRect(150, 463, 90, 30));
        auto *mask = child<QLineEdit>(&dialog, "lineEdit_RVar");
        QCOMPARE(mask->text(), QStringLiteral("0"));
        // Each key box stands for one bit. The first is 1 and the fourth is 8, so the line shows
        // 9.
        dialog.buttonBoxes().at(0)->click();
        dialog.buttonBoxes().at(3)->click();
        QCOMPARE(mask->text(), QStringLiteral("9"));
        // The typed text decides the value, even though the boxes still come from the earlier
        // clicks that gave 9.
        mask->setText(QStringLiteral("5"));
        dialog.okButton()->click();
        telecontrollerParam param;
        dialog.getParam(&param);
        QCOMPARE(param.conditionType, 1);
        QCOMPARE(param.value, 5);
        dialog.setParam(param);
        // 5 is 1 plus 4, so the first and third boxes are checked and the fourth, whose bit is 8,
        // is not.
        QVERIFY(dialog.buttonBoxes().at(0)->isChecked() && dialog.buttonBoxes().at(2)->isChecked());
        QVERIFY(!dialog.buttonBoxes().at(3)->isChecked());
        // 4095 has its twelve lowest bits set, which covers the bit of each box.
        param.value = 4095;
        dialog.setParam(param);
        for (QCheckBox *box : dialog.buttonBoxes())
            QVERIFY(box->isChecked() && !box->isHidden());
        // Back to form 0 by a new record: the small panel, no key boxes.
        dialog.setParam(telecontrollerParam());
        QCOMPARE(dialog.size(), QSize(480, 390));
        QVERIFY(dialog.buttonBoxes().first()->isHidden());
    }

    void nixieFieldsRefuseWhatCanNeverFit_data()
    {
        // The field numbers are those of the dialog: 0 is the single number, 1 and 2 are the two
        // sides of a score.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The single number takes at most four digits and a score side two, so the digit that
        // would not fit is refused as it is typed and the ones before it stay.
        QTest::newRow("five digits") << 0 << "10000" << "1000";
        QTest::newRow("a letter") << 0 << "1a2" << "12";
        QTest::newRow("three digits of a score") << 1 << "100" << "10";
        QTest::newRow("a minus") << 2 << "-7" << "7";
    }
    void nixieFieldsRefuseWhatCanNeverFit()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        nixietubeDialog dialog(109);
        // Score mode is loaded because fields 1 and 2 accept input only in that mode.
        nixietubeParam score;
        score.mode = 2;
        dialog.setParam(score, 0);
        QLineEdit *edit = dialog.field(field);
        // Field 0 belongs to mode 1 and would be disabled in score mode, where key presses would
        // do nothing.
        if (field == 0)
            dialog.modeBox(1)->click();
        QVERIFY(edit->isEnabled());
        edit->clear();
        // The keys are sent one by one because a QLineEdit applies its validator to typing;
        // setText would put the text in unchecked.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void nixieModes()
    {
        nixietubeDialog dialog(109);
        QVERIFY(dialog.modeBox(1)->isChecked());
        QVERIFY(dialog.field(0)->isEnabled() && !dialog.field(1)->isEnabled() && !dialog.variableBox(1)->isEnabled());
        QCOMPARE(child<QComboBox>(&dialog, "comboBox")->currentText(), QStringLiteral("端口2"));
        dialog.field(0)->setText(QStringLiteral("42"));
        dialog.modeBox(3)->click();
        // Choosing off only disables the field. Its text stays and is handed back as displayValue
        // 42, so the number is there again when the user returns to mode 1.
        QVERIFY(!dialog.field(0)->isEnabled());
        QCOMPARE(dialog.field(0)->text(), QStringLiteral("42"));
        dialog.okButton()->click();
        nixietubeParam param;
        int index = -1;
        dialog.getParam(&param, &index);
        QCOMPARE(param.mode, 3);
        QCOMPARE(param.displayValue, 42);
        QCOMPARE(index, 0);
    }

    void ledCloseDialogRows()
    {
        LedCloseDialog dialog(113);
        // One matrix on port 2, with 11 kept for a right eye that is not shown. The hidden list
        // must still be set, because changing the type reveals it.
        dialog.setParam(2, 2, 11);
        QCOMPARE(child<QLabel>(&dialog, "LEyeLabel")->text(), QStringLiteral("端口："));
        QVERIFY(child<QWidget>(&dialog, "REyeLabel")->isHidden());
        QVERIFY(child<QWidget>(&dialog, "comboBox_right")->isHidden());
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_right")->currentText(), QStringLiteral("端口11"));
        // List position 0 is type 1, the two-eye form. The right port handed back below is the 11
        // that was loaded while its list was hidden.
        child<QComboBox>(&dialog, "closeType")->setCurrentIndex(0);
        QCOMPARE(child<QLabel>(&dialog, "LEyeLabel")->text(), QStringLiteral("左眼端口："));
        QVERIFY(!child<QWidget>(&dialog, "comboBox_right")->isHidden());
        int type = 0, left = 0, right = 0;
        dialog.getParam(&type, &left, &right);
        QCOMPARE(QList<int>({type, left, right}), QList<int>({1, 2, 11}));
    }

    // The free picture's dialog is 471 x 372: its panel is drawn whole at that size, border
    // and all, and the matrix stands under the title bar, clear of the icon, OK and Cancel.
    void screenDialogFitsItsPanel()
    {
        screenDialog dialog(108);
        QCOMPARE(dialog.size(), QSize(471, 372));
        const QRect matrix = dialog.editor()->geometry();
        QCOMPARE(matrix, QRect(115, 40, 240, 240));
        // Neither the title and icon nor the two buttons may share a pixel with the matrix, as the
        // one on top would take the clicks of the other.
        for (QWidget *frame : {static_cast<QWidget *>(dialog.titleLabel()), static_cast<QWidget *>(dialog.iconLabel()),
                               static_cast<QWidget *>(dialog.okButton()), static_cast<QWidget *>(dialog.cancelButton())})
            QVERIFY2(!matrix.intersects(frame->geometry()), qPrintable(frame->objectName()));
        // grab paints the dialog into a picture without showing it, so its pixels can be read
        // directly.
        const QImage shown = dialog.grab().toImage();
        // A point below the matrix and well inside the panel, taken as the inner colour that the
        // two border points must differ from.
        const QColor inside = shown.pixelColor(235, 350);
        QCOMPARE(inside, QColor(Qt::white));
        // The border runs along the foot and the right edge, where a panel cut to the size
        // would show its white inside.
        QVERIFY2(shown.pixelColor(235, 371) != inside, qPrintable(shown.pixelColor(235, 371).name()));
        QVERIFY2(shown.pixelColor(470, 186) != inside, qPrintable(shown.pixelColor(470, 186).name()));
    }

    // Return routes to the dialogs' OK operation, which in these dialogs does nothing.
    void returnChangesNothingInTheLedDialogs_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::newRow("off") << 113;
        QTest::newRow("emoticon") << 111;
        QTest::newRow("symbol") << 112;
        QTest::newRow("speaker") << 106;
    }
    void returnChangesNothingInTheLedDialogs()
    {
        QFETCH(int, typeId);
        std::unique_ptr<superdialog> dialog;
        if (typeId == 113)
            dialog.reset(new LedCloseDialog(typeId));
        else if (typeId == 111)
            dialog.reset(new LedEmoticonDialog(typeId));
        else if (typeId == 112)
            dialog.reset(new LedSymbolDialog(typeId));
        else
            dialog.reset(new SpeakerDialog(typeId));
        // The value -1 means that the timer never ran.
        int result = -1;
        // exec blocks, so the key presses are queued to run inside its event loop. The dialog is
        // the timer's context, which drops the call if the dialog is gone.
        QTimer::singleShot(0, dialog.get(), [&] {
            // Return is sent to the widget with the focus and then to the dialog itself, since a
            // focused button or list may treat the key differently.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Return);
            QTest::keyClick(dialog.get(), Qt::Key_Return);
            // 2 stands for "still open". It is distinct from QDialog's own 0 and 1, so a dialog
            // closed by Return cannot be mistaken for it.
            result = dialog->isVisible() ? 2 : dialog->result();
            // Ends the exec call, which therefore returns 0 below. The state was read before this,
            // so the rejection does not hide what Return did.
            dialog->reject();
        });
        QCOMPARE(dialog->exec(), 0);
        QCOMPARE(result, 2);
    }

    void symbolDialogPages()
    {
        LedSymbolDialog dialog(112);
        dialog.setParam(1, 52, QString(), 2);
        QCOMPARE(dialog.currentPage(), 1);
        QVERIFY(dialog.symbolSheet()->picker()->selectedItem());
        QCOMPARE(dialog.symbolSheet()->picker()->selectedItem()->label(), QStringLiteral("stop"));
        // One press of the right button moves the symbols by 75 pixels.
        dialog.symbolSheet()->onRightButtonClicked();
        QCOMPARE(dialog.symbolSheet()->picker()->horizontalScrollBar()->value(), 75);

        dialog.setParam(2, 0, QStringLiteral("0x0,0x6C,0x92,0x82,0x44,0x28,0x10,0x0"), 5);
        QVERIFY(dialog.symbolSheet()->isHidden() && !dialog.customSheet()->isHidden());
        // The point (225, 225) is in the eighth column and eighth row, so the last part goes from
        // 0x0 to 0x1.
        QTest::mouseClick(dialog.customSheet()->editor(), Qt::LeftButton, {}, QPoint(225, 225));
        dialog.customSheet()->portCombo()->setCurrentIndex(9);
        // 33 and "kept" are marks. On the custom page getParam must write the drawing and leave
        // the symbol alone; on the symbol page it is the other way round. Callers must therefore
        // pass in variables that already hold the current values.
        int type = 0, symbol = 33, port = 0;
        QString rows = QStringLiteral("kept");
        dialog.getParam(&type, &symbol, &rows, &port);
        QCOMPARE(type, 2);
        QCOMPARE(symbol, 33);
        QCOMPARE(rows, QStringLiteral("0x0,0x6c,0x92,0x82,0x44,0x28,0x10,0x1"));
        QCOMPARE(port, 11);
        // To the symbol page: its selection, the text left alone.
        QTest::mouseClick(dialog.pageButtons().first(), Qt::LeftButton);
        QCOMPARE(dialog.currentPage(), 1);
        rows = QStringLiteral("kept");
        dialog.getParam(&type, &symbol, &rows, &port);
        QCOMPARE(type, 1);
        // The symbol is 52 although the last record was loaded with symbol 0: loading a custom
        // picture does not touch the other page's selection.
        QCOMPARE(symbol, 52);
        QCOMPARE(rows, QStringLiteral("kept"));
        // Each page has its own port list. The custom page was set to 11, while the symbol page
        // still has the 5 from the last setParam.
        QCOMPARE(port, 5);
    }

    void speakerDialog()
    {
        SpeakerDialog dialog(106);
        dialog.setParam(3, 2);
        QCOMPARE(child<QComboBox>(&dialog, "type")->currentText(), QStringLiteral("情绪"));
        QCOMPARE(child<QComboBox>(&dialog, "sound")->currentText(), QStringLiteral("哇呜"));
        // A new category refills the sound list and starts at its first entry. Keeping the old
        // position 2 would carry a choice over from a list that is gone.
        child<QComboBox>(&dialog, "type")->setCurrentIndex(4);
        QCOMPARE(child<QComboBox>(&dialog, "sound")->count(), 8);
        QCOMPARE(child<QComboBox>(&dialog, "sound")->currentIndex(), 0);
        int type = -1, index = -1;
        dialog.getParam(&type, &index);
        QCOMPARE(type, 4);
        QCOMPARE(index, 0);
    }

    void recordDialogPorts()
    {
        recordDialog dialog(215);
        dialog.setParam(1, 0);
        QVERIFY(dialog.playBox()->isChecked());
        // The slots are offered for recording only; in play mode their boxes stay hidden.
        for (QCheckBox *box : dialog.portBoxes())
            QVERIFY(box->isHidden());
        dialog.recordBox()->click();
        QCOMPARE(dialog.portBoxes().size(), 6);
        for (QCheckBox *box : dialog.portBoxes())
            QVERIFY(!box->isHidden());
        QVERIFY(dialog.portBoxes().first()->isChecked());
        // Boxes and channels both count from 0, so the fourth box is channel 3.
        dialog.portBoxes().at(3)->click();
        dialog.okButton()->click();
        int type = 0, channel = 0;
        dialog.getParam(&type, &channel);
        QCOMPARE(type, 2);
        QCOMPARE(channel, 3);
        // Channel 6 is one past the six slots. The dialog then checks no box, where it could have
        // fallen back to the first.
        dialog.setParam(2, 6);
        QVERIFY(dialog.recordBox()->isChecked());
        for (QCheckBox *box : dialog.portBoxes())
            QVERIFY(!box->isChecked());
    }

    void colourLedDialog()
    {
        colorledDialog dialog(110);
        QCOMPARE(dialog.size(), QSize(540, 534));
        // These options let the colour dialog live inside this one as a plain child: a native
        // dialog cannot be embedded, and its own OK and Cancel would compete with the outer
        // buttons.
        QVERIFY(dialog.picker()->testOption(QColorDialog::DontUseNativeDialog));
        QVERIFY(dialog.picker()->testOption(QColorDialog::NoButtons));
        QCOMPARE(dialog.picker()->parentWidget(), &dialog);
        // The second value is a list position, so 9 selects port 11, and the 3 read back below
        // stands for port 5.
        dialog.setParam(QColor(1, 2, 3), 9);
        QCOMPARE(dialog.portCombo()->currentText(), QStringLiteral("端口11"));
        dialog.portCombo()->setCurrentIndex(3);
        dialog.picker()->setCurrentColor(QColor(255, 128, 0));
        dialog.okButton()->click();
        QColor colour;
        int index = -1;
        dialog.getParam(&colour, &index);
        QCOMPARE(colour, QColor(255, 128, 0));
        QCOMPARE(index, 3);
    }

    // The dialogs' texts in the English translation, each in its own class's context.
    void dialogsInEnglish()
    {
        // The translation must be in place before the dialogs are built, because their texts are
        // fetched while they are constructed.
        TranslationScope english(QStringLiteral(":/volturn_en.qm"));
        QVERIFY(english.loaded());
        telecontrollerDialog remote(612);
        QCOMPARE(child<QPushButton>(&remote, "btn_ToIF")->text(), QStringLiteral("Conditional judgment"));
        // A translation longer than its fixed place is written smaller, not cut.
        auto *caption = child<QLabel>(&remote, "label_2");
        // A font set by a style sheet is resolved only when the widget is polished, which normally
        // happens on showing. Without this the font read below would be the unscaled one.
        caption->ensurePolished();
        QCOMPARE(caption->text(), QStringLiteral("telecontrol variable"));
        QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width());
        QVERIFY(caption->font().pixelSize() < 16);
        LedCloseDialog off(113);
        QCOMPARE(child<QLabel>(&off, "LEyeLabel")->text(), QStringLiteral("Left Port:"));
        QCOMPARE(child<QComboBox>(&off, "comboBox_left")->itemText(0), QStringLiteral("Port 2"));
        recordDialog recorder(215);
        QCOMPARE(recorder.playBox()->text(), QStringLiteral("Play Recording"));
        nixietubeDialog tube(109);
        QCOMPARE(tube.modeBox(2)->text(), QStringLiteral("Match:"));
        imageDialog image(608);
        QCOMPARE(image.findChildren<QCheckBox *>().first()->text(), QStringLiteral("port2"));
        // The step's own picture text goes through the translation too, not just the dialogs.
        std::unique_ptr<supermodule> symbol = stepOf(112, "type=\"2\" port=\"2\"");
        QCOMPARE(badgeOf(symbol.get()), QStringLiteral("User-defined"));
    }

    // A step runs its own dialog: Cancel keeps it, OK after a form change takes the form.
    void stepsRunTheirDialogs()
    {
        std::unique_ptr<supermodule> remote(createModuleById(612));
        ModalDriver driver;
        // The action is queued before openDialog, which does not return until the dialog has been
        // closed from inside it.
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<telecontrollerDialog *>(modal);
            if (!dialog)
                return false;
            // The form is changed and then cancelled, so that the next opening can show whether
            // the change was left behind in the dialog.
            child<QPushButton>(dialog, "btn_ToWhile")->click();
            dialog->cancelButton()->click();
            return true;
        });
        remote->openDialog();
        QCOMPARE(remote->getCCode(), QStringLiteral("ctrl_1 = get_bt_remote_control();\n"));
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<telecontrollerDialog *>(modal);
            // The dialog object is reused between openings. The small size proves that it was
            // filled from the step again; after the cancelled change to a loop it would otherwise
            // still be the large one.
            if (!dialog || dialog->size() != QSize(480, 390))
                return false;
            child<QPushButton>(dialog, "btn_ToWhile")->click();
            child<QComboBox>(dialog, "comboBox_operate")->setCurrentText(QStringLiteral("!="));
            child<QLineEdit>(dialog, "lineEdit_RVar")->setText(QStringLiteral("5"));
            dialog->okButton()->click();
            return true;
        });
        remote->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(remote->getCCode(), QStringLiteral("while (get_bt_remote_control() != 5)\n{\n\n}\n"));
        QDomDocument doc;
        // Taking the loop form gives the step a body, so its element now has a "left" child even
        // with no step in it.
        QCOMPARE(savedElement(*remote, doc).firstChildElement().tagName(), QStringLiteral("left"));
        auto *kept = dynamic_cast<telecontrollerDialog *>(static_cast<telecontrollerModule *>(remote.get())->keptDialog());
        QVERIFY(kept);
        QCOMPARE(kept->windowTitle(), findModuleType(612)->name);
    }

    // Each step opens its own dialog class, filled with its values, and takes them on OK.
    void stepsOpenTheirOwnDialogs_data()
    {
        // Each expected line follows from the values set in the test body below and differs from
        // the new step's line, so a dialog whose values are not taken is noticed.
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("c");
        QTest::newRow("five-grey, channel 3") << 211 << "gray5_2 = get_Gray(3);\n";
        QTest::newRow("sound, a dog") << 106 << "PlaySpeech(9);\n";
        QTest::newRow("read number, 77") << 117 << "read_number(77);\n";
        QTest::newRow("recorder, record slot 2") << 215 << "record_voice(2, 1);\n";
        QTest::newRow("digit tube, score 3:4 on port 3") << 109 << "set_disp_score(3, 3, 4);\n";
        QTest::newRow("emoticon, smile on 4 and 5") << 111 << "disp_emoji(4,5,2);\n";
        QTest::newRow("LED off, one matrix on 6") << 113 << "disp_custom(6,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});\n";
        QTest::newRow("colour LED, blue on port 3") << 110 << "Set_Rgb_Color(3,0,0,255);\n";
        QTest::newRow("image, if on port 5") << 608 << "if (get_image(5) == 0)\n{\n\n}\n";
        // A new step's command 0 is no command: OK takes the list's first entry, "停止" (9).
        QTest::newRow("voice, loop") << 609 << "while (get_voice() == 9)\n{\n\n}\n";
        QTest::newRow("colour, if") << 615 << "if (color_value(2) == 0)\n{\n\n}\n";
    }
    void stepsOpenTheirOwnDialogs()
    {
        QFETCH(int, typeId);
        QFETCH(QString, c);
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        // Kept as text, because comparing the generated code covers all the values that matter to
        // the program at once.
        const QString before = step->getCCode();
        ModalDriver driver;
        QString title;
        // Fills whichever dialog opened and notes its title. It runs twice per row, before Cancel
        // and before OK, and returns false for an unknown window so that a wrong dialog fails the
        // test.
        auto use = [&title](QWidget *modal) {
            title = modal->windowTitle();
            if (auto *d = qobject_cast<gray5Dialog *>(modal)) {
                // Position 1 is the variable gray5_2 and position 2 is channel 3.
                d->variableList()->setCurrentIndex(1);
                d->channelList()->setCurrentIndex(2);
            } else if (auto *d = qobject_cast<SpeakerDialog *>(modal)) {
                // Category 1 starts at sound 6, so position 3 is sound 9.
                d->setParam(1, 3);
            } else if (auto *d = qobject_cast<talkDialog *>(modal)) {
                d->numberEdit()->setText(QStringLiteral("77"));
            } else if (auto *d = qobject_cast<recordDialog *>(modal)) {
                d->recordBox()->click();
                d->portBoxes().at(1)->click();
            } else if (auto *d = qobject_cast<nixietubeDialog *>(modal)) {
                d->modeBox(2)->click();
                d->field(1)->setText(QStringLiteral("3"));
                d->field(2)->setText(QStringLiteral("4"));
                child<QComboBox>(d, "comboBox")->setCurrentIndex(1);
            } else if (auto *d = qobject_cast<LedEmoticonDialog *>(modal)) {
                // Emoticon 2 with port positions 2 and 3, which are ports 4 and 5.
                d->setParam(2, 2, 3);
            } else if (auto *d = qobject_cast<LedCloseDialog *>(modal)) {
                // Type 2 with real port numbers: the matrix on 6 goes dark and the 3 is ignored.
                d->setParam(2, 6, 3);
            } else if (auto *d = qobject_cast<colorledDialog *>(modal)) {
                d->picker()->setCurrentColor(Qt::blue);
                d->portCombo()->setCurrentIndex(1);
            } else if (auto *d = qobject_cast<imageDialog *>(modal)) {
                child<QPushButton>(d, "btn_ToIF")->click();
                // The fourth box is port 5, as the boxes begin at port 2.
                d->findChildren<QCheckBox *>().at(3)->click();
            } else if (qobject_cast<voiceDialog *>(modal) || qobject_cast<colordialog *>(modal)) {
                // The voice dialog hides its if button, so its loop is used; the colour step takes
                // the if form.
                child<QPushButton>(modal, qobject_cast<voiceDialog *>(modal) ? "btn_ToWhile" : "btn_ToIF")->click();
            } else {
                return false;
            }
            return true;
        };
        // Cancelled, the step keeps its values.
        driver.add([&use](QWidget *modal) {
            if (!use(modal))
                return false;
            // The cast to the common base is sound only because use has already matched one of the
            // known dialog classes.
            static_cast<superdialog *>(modal)->cancelButton()->click();
            return true;
        });
        step->openDialog();
        QCOMPARE(step->getCCode(), before);
        driver.add([&use](QWidget *modal) {
            if (!use(modal))
                return false;
            static_cast<superdialog *>(modal)->okButton()->click();
            return true;
        });
        step->openDialog();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(title, findModuleType(typeId)->name);
        QCOMPARE(step->getCCode(), c);
    }

    // Cancelled after drawing, the symbol step keeps its symbol; the kept dialog still shows
    // the drawing, whose top row only an empty text replaces.
    void symbolDialogKeepsTheDrawingAcrossOpenings()
    {
        std::unique_ptr<supermodule> step(createModuleById(112));
        ModalDriver driver;
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<LedSymbolDialog *>(modal);
            if (!dialog)
                return false;
            QTest::mouseClick(dialog->pageButtons().at(1), Qt::LeftButton);
            // The two clicks fall in column 0 of the first and second rows, so each of the two
            // parts becomes 0x80.
            QTest::mouseClick(dialog->customSheet()->editor(), Qt::LeftButton, {}, QPoint(15, 15));
            QTest::mouseClick(dialog->customSheet()->editor(), Qt::LeftButton, {}, QPoint(15, 45));
            dialog->cancelButton()->click();
            return true;
        });
        step->openDialog();
        QCOMPARE(step->getCCode(), QStringLiteral("disp_symble(2,0);\n"));
        QString shown;
        driver.add([&shown](QWidget *modal) {
            auto *dialog = qobject_cast<LedSymbolDialog *>(modal);
            if (!dialog)
                return false;
            QTest::mouseClick(dialog->pageButtons().at(1), Qt::LeftButton);
            // The drawing is read before OK is pressed, to see what the reopened dialog shows of
            // its own accord.
            shown = dialog->customSheet()->editor()->drawer()->toHexString();
            dialog->okButton()->click();
            return true;
        });
        step->openDialog();
        QCOMPARE(shown, QStringLiteral("0x80,0x80,0x0,0x0,0x0,0x0,0x0,0x0"));
        QCOMPARE(step->getCCode(), QStringLiteral("disp_custom(2,(LedMaritx){{0x80,0x80,0x0,0x0,0x0,0x0,0x0,0x0}});\n"));
        // Back to a symbol and custom again with the empty text of a fresh record: only the
        // top row is replaced.
        auto *symbol = static_cast<LedSymbolModule *>(step.get());
        // The step is still of the custom type, so the next opening loads this empty text. It
        // counts as one empty part: the first row is cleared and the second keeps its 0x80.
        symbol->param.matrix.clear();
        driver.add([&shown](QWidget *modal) {
            auto *dialog = qobject_cast<LedSymbolDialog *>(modal);
            if (!dialog)
                return false;
            shown = dialog->customSheet()->editor()->drawer()->toHexString();
            dialog->cancelButton()->click();
            return true;
        });
        step->openDialog();
        QCOMPARE(shown, QStringLiteral("0x0,0x80,0x0,0x0,0x0,0x0,0x0,0x0"));
        QVERIFY(driver.done());
    }

    // --- real peers -------------------------------------------------------------------------

    // A chart with every step type here in its forms, built by the SDK's make against the
    // board library; its Python text compiles.
    void chartBuildsWithTheBoardLibrary()
    {
        QString whyMissing;
        // The test needs the SDK and its tools on the machine. Where they are missing it is
        // skipped with the reason, since that says nothing about the program.
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &whyMissing);
        if (example.isEmpty())
            QSKIP(qPrintable(whyMissing));
        programModel() = ProgramModel();
        MainWindow window;
        // The chart hangs on the main step, so the first step made below becomes its next one.
        supermodule *last = window.programView()->mainStep();
        const char *const steps[] = {
            "<module id=\"109\"/>",
            "<module id=\"109\" mode=\"2\" bVar2=\"1\" matchType1=\"1\" matchIndex1=\"0\" matchValue2=\"7\" index=\"3\"/>",
            "<module id=\"109\" mode=\"3\"/>",
            "<module id=\"110\" red=\"255\" green=\"128\" blue=\"0\" index=\"9\"/>",
            "<module id=\"211\" value=\"1\" index=\"0\" grayIndex=\"3\"/>",
            "<module id=\"113\" type=\"1\" LEyePort=\"2\" REyePort=\"3\"/>",
            "<module id=\"113\" type=\"2\" LEyePort=\"4\" REyePort=\"3\"/>",
            "<module id=\"111\" emo_Id=\"5\" LEyePort=\"0\" REyePort=\"1\"/>",
            "<module id=\"112\" type=\"1\" symbol=\"52\" port=\"2\"/>",
            "<module id=\"112\" type=\"2\" matrix=\"0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1\" port=\"2\"/>",
            "<module id=\"112\" type=\"2\" matrix=\"0x1);x(\" port=\"2\"/>",
            "<module id=\"106\" type=\"4\" index=\"2\"/>",
            "<module id=\"117\" number=\"1234\"/>",
            "<module id=\"117\" bVar=\"1\" type=\"1\" index=\"2\"/>",
            "<module id=\"215\" type=\"2\" channel=\"5\"/>",
            "<module id=\"608\"/>",
            "<module id=\"608\" conditionType=\"1\" operation=\"!=\" voiceIndex=\"3\" port=\"4\"><left id=\"-1\">"
            "<module id=\"106\"/></left><right id=\"-1\"><module id=\"117\" number=\"3\"/></right></module>",
            "<module id=\"609\"/>",
            "<module id=\"609\" conditionType=\"2\" operation=\"==\" voiceIndex=\"3\"><left id=\"-1\"/></module>",
            "<module id=\"615\"/>",
            "<module id=\"615\" conditionType=\"1\" operation=\"=;\" colorIndex=\"3\" port=\"4\"><left id=\"-1\"/>"
            "<right id=\"-1\"/></module>",
            "<module id=\"612\"/>",
            "<module id=\"612\" conditionType=\"2\" operation=\"!=\" value=\"5\" rtype=\"1\" varIndex=\"0\" bVar=\"1\">"
            "<left id=\"-1\"><module id=\"110\"/></left></module>",
        };
        for (const char *xml : steps) {
            std::unique_ptr<supermodule> made = stepFrom(QString::fromUtf8(xml));
            QVERIFY2(made, xml);
            // A graphics scene takes ownership of an item added to it, so the pointer must be
            // released or the step would be deleted twice.
            supermodule *step = made.release();
            window.programView()->programScene()->addItem(step);
            // Appends at the end of the chain, setting both directions; last then moves on, so the
            // program runs in the order of the list.
            last->m_pNext = step;
            step->m_pParent = last;
            last = step;
        }
        const QString source = buildProgramText();
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("example"));
        // Built in a folder under the temporary directory, given the program's task count along
        // with its text.
        const sdk_build::ToolRun made = sdk_build::makeProgram(example, work, source, programTaskCount());
        const QString errors = made.errors.left(4000);
        QVERIFY2(made.exitCode == 0, qPrintable(errors + "\n" + source));
        // C compilers may accept a call to an undeclared function with just a warning, so a zero
        // exit code alone does not prove that the board's header declares these functions.
        QVERIFY2(!errors.contains(QLatin1String("implicit declaration")), qPrintable(errors));
        QVERIFY2(!errors.contains(QLatin1String("warning")), qPrintable(errors));
        // The finished program's symbol table shows whether the functions were really linked in,
        // which a clean compile does not.
        const QString linked =
            sdk_build::run(QStringLiteral("arm-none-eabi-nm"), {work + QStringLiteral("/build/gcc/objects/T.elf")}).output;
        for (const char *name : {"read_number", "get_image", "get_voice", "color_value", "get_bt_remote_control",
                                 "set_disp_normal", "set_disp_score", "Set_Rgb_Color", "get_Gray", "disp_custom",
                                 "disp_emoji", "disp_symble", "PlaySpeech", "record_voice"})
            QVERIFY2(linked.contains(QStringLiteral(" T ") + QLatin1String(name) + QLatin1Char('\n')), name);

        const QString path = dir.filePath(QStringLiteral("program.py"));
        QFile python(path);
        QVERIFY(python.open(QIODevice::WriteOnly));
        const QString text = buildCurrentProgramText(TextKind::Python);
        python.write(text.toUtf8());
        python.close();
        // py_compile checks the syntax and does not run the program, so the robot's Python module
        // need not be installed.
        const sdk_build::ToolRun compiled = sdk_build::run(QStringLiteral("python3"), {"-m", "py_compile", path});
        QVERIFY2(compiled.exitCode == 0, qPrintable(compiled.errors + "\n" + text));
        // Comes from the step with bVar 1, type 1 and index 2, and shows that a variable reaches
        // the whole program's text.
        QVERIFY(text.contains(QLatin1String("Volturn.read_number(gi_3)")));
        programModel() = ProgramModel();
    }

    // On the real window: a symbol step from the palette, its custom page drawn with the
    // mouse, the project saved; the file's "matrix" is the drawing and the C line holds it.
    void drawnSymbolIsSavedThroughTheWindow()
    {
        programModel() = ProgramModel();
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TQProgramView *view = window.programView();
        const ModuleTypeEntry *entry = findModuleType(112);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The order and types must match what the scene reads on a drop. The id is written as
        // qint32 because the stream stores a number at the width of its type.
        stream << entry->iconPath << entry->picturePath << entry->name << qint32(entry->typeId);
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), bytes);
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        // The drop point is relative to the main step and close enough for the new step to attach
        // to it, which the check on m_pNext below confirms.
        drop.setScenePos(view->mainStep()->scenePos() + QPointF(70, 60));
        drop.setMimeData(&data);
        drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
        drop.setProposedAction(Qt::CopyAction);
        // Read before the drop, since the new step takes the counter's current value as its key
        // and is found by it afterwards.
        const int key = programModel().moduleKeyCounter;
        // The event is delivered directly, so the step exists by the time this call returns.
        QCoreApplication::sendEvent(view->programScene(), &drop);
        auto *symbol = dynamic_cast<LedSymbolModule *>(programModel().stepForKey(key));
        QVERIFY(symbol);
        QCOMPARE(view->mainStep()->m_pNext, symbol);

        ModalDriver driver;
        QString drawn;
        driver.add([&drawn](QWidget *modal) {
            auto *dialog = qobject_cast<LedSymbolDialog *>(modal);
            if (!dialog)
                return false;
            QTest::mouseClick(dialog->pageButtons().at(1), Qt::LeftButton);
            LedMatrixEditor *editor = dialog->customSheet()->editor();
            QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(15, 15));
            // Column 3 of the third row: 0x80 shifted right by 3 is 0x10 in the third part.
            QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(105, 75));
            // The drag begins on column 0 of the last row, but only the points of the moves are
            // lit. Columns 1 and 2 give 0x60, and the dot under the press stays dark.
            sendMouse(editor, QEvent::MouseButtonPress, QPoint(15, 225), Qt::LeftButton);
            sendMouse(editor, QEvent::MouseMove, QPoint(45, 225), Qt::LeftButton);
            sendMouse(editor, QEvent::MouseMove, QPoint(75, 225), Qt::LeftButton);
            sendMouse(editor, QEvent::MouseButtonRelease, QPoint(75, 225), Qt::NoButton);
            drawn = editor->drawer()->toHexString();
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            return true;
        });
        // A point on the step's picture, converted from scene to view coordinates because the
        // mouse events go to the viewport.
        const QPoint at = view->mapFromScene(symbol->scenePos() + QPointF(70, 20));
        // Two quick clicks on the same spot open the step's dialog. It runs inside these events,
        // so its action had to be queued beforehand.
        for (int i = 0; i < 2; ++i) {
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        }
        QVERIFY(driver.done());
        QCOMPARE(drawn, QStringLiteral("0x80,0x0,0x10,0x0,0x0,0x0,0x0,0x60"));
        QCOMPARE(symbol->badgeText(), QStringLiteral("自定义"));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("drawn.kqf"));
        // The answer to the file dialog is queued first, because OnSaveFile waits for that dialog.
        driver.add(chooseFile(file));
        QCOMPARE(window.projectFiles()->OnSaveFile(), 0);
        QVERIFY(driver.done());
        // A project file is XML followed by a block of fixed size, which is cut off before
        // parsing. Reading the file with Python's own XML parser checks it independently of the
        // program's loader, which could share a mistake with the writer.
        const QString script = QStringLiteral(
            "import sys, xml.etree.ElementTree as ET\n"
            "data = open(sys.argv[1], 'rb').read()[:-int(sys.argv[2])]\n"
            "print([m.get('matrix') for m in ET.fromstring(data).iter('module') if m.get('id') == '112'][0])\n");
        const sdk_build::ToolRun read = sdk_build::run(
            QStringLiteral("python3"), {"-c", script, file, QString::number(ProjectFile::kActionBlockSize)});
        QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
        QCOMPARE(read.output.trimmed(), drawn);
        // The same drawing must also reach the generated C, on port 2, the page's port that nobody
        // changed.
        QVERIFY(buildProgramText().contains(QStringLiteral("disp_custom(2,(LedMaritx){{%1}});").arg(drawn)));
        programModel() = ProgramModel();
    }
};

// Lets a test runner create the test without seeing its class, which is private to this file. The
// object has no parent, so the caller owns it.
QObject *makeFlowDisplaysTest()
{
    return new FlowDisplaysTest;
}

#include "test_flowdisplays.moc"
