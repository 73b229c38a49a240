// The LED picture text, its painter and hit test, the drawing surface and the editor dialog.
#include "FakeSlotTarget.h"
#include "blocks/led/LedClipboard.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/led/LedMatrixEditor.h"
#include "blocks/led/LedMatrixItem.h"
#include "blocks/led/LedMatrixWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTest>

namespace {
// The digits are upper case here while toHexText() writes lower case, so a slot value nobody
// rewrote can be told from one that went through a drawer.
const char kEye[] = "0x0,0x18,0x3C,0x3C,0x24,0x18,0x0,0x0";
const char kBlank[] = "0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0";

// Centre of dot (c, r) on the editor's surface.
QPoint dotCentre(int c, int r)
{
    // Dots repeat every 40 pixels, 34 of dot and 6 of gap; 2 is the margin and 17 is half a dot.
    // Dot (1, 0) comes out at (59, 19).
    return QPoint(2 + c * 40 + 17, 2 + r * 40 + 17);
}

// Delivers the event straight to the widget, so its handler has finished when this returns. button
// is the one that caused the event and held is what is down afterwards: a move passes NoButton
// with the drawing button held, a release passes the button with nothing held.
void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, mods);
    QApplication::sendEvent(w, &e);
}

void setClipboard(const QString &format, const QByteArray &bytes)
{
    // The clipboard takes ownership of the object, so it is made with new and not deleted here.
    auto *data = new QMimeData;
    data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}
} // namespace

// QTest runs the private slots in the order they are declared and repeats a slot for each row of
// its _data partner. Drawers, widgets and slot records are local to a run, but the clipboard is
// shared by the whole process, so each clipboard test puts its own content there first.
class TestLedPicture : public QObject
{
    Q_OBJECT
private slots:
    void hexText_data();
    void hexText();
    void rowsFollowBitOrder();
    void sizeHint_data();
    void sizeHint();
    void cellAt_data();
    void cellAt();
    void drawPaintsDotsAndGaps();

    void surfaceGesture_data();
    void surfaceGesture();
    void surfaceDragIsNotInterpolated();

    void editorOpensSlotPicture_data();
    void editorOpensSlotPicture();
    void editorConfirm_data();
    void editorConfirm();
    void editorCancelLeavesSlot();
    void editorWithoutSlotOnlyCloses();
    void editorCopyPaste();
    void editorPasteIgnoresOtherClipboard();
    void editorContextMenuEnablesPaste_data();
    void editorContextMenuEnablesPaste();
    void editorRunsModally();
    void editorLayout();
};

// Pairs a text to read with the text written back. A text that does not split into exactly eight
// parts gives a blank picture, while a bad part among eight costs only its own row.
void TestLedPicture::hexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("eye, upper case comes back lower case") << kEye << "0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x0";
    QTest::newRow("blank") << kBlank << kBlank;
    QTest::newRow("corners") << "0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1" << "0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1";
    QTest::newRow("full") << "0xFF,0xff,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF"
                          << "0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff";
    // Parts are read as hexadecimal with or without the prefix, so 3C alone means 0x3c.
    QTest::newRow("no prefix") << "3C,0,0,0,0,0,0,1" << "0x3c,0x0,0x0,0x0,0x0,0x0,0x0,0x1";
    // 0x1FF fits in 16 bits, so it is read and then cut to its low eight bits, 0xff. 0x10000 in
    // the next row does not fit, so the number fails to read and the row stays dark instead of
    // being cut.
    QTest::newRow("0x1FF keeps the low byte") << "0x1FF,0x0,0x0,0x0,0x0,0x0,0x0,0x0"
                                              << "0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("beyond 16 bits reads as blank row") << "0x10000,0x1,0x0,0x0,0x0,0x0,0x0,0x0"
                                                       << "0x0,0x1,0x0,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("unreadable part gives a dark row") << "0x18,zz,0x18,,0x18,0x18,0x18,0x18"
                                                      << "0x18,0x0,0x18,0x0,0x18,0x18,0x18,0x18";
    QTest::newRow("seven parts") << "0x1,0x1,0x1,0x1,0x1,0x1,0x1" << kBlank;
    QTest::newRow("nine parts") << "0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1" << kBlank;
    // The last comma adds a ninth, empty part, so the count is wrong and the eight good parts
    // before it are dropped too.
    QTest::newRow("trailing comma") << "0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1," << kBlank;
    QTest::newRow("empty") << "" << kBlank;
    QTest::newRow("an emoticon key") << "k_emoticon_eye" << kBlank;
}

void TestLedPicture::hexText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    LedMatrixDrawer d;
    d.setHexText("0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff"); // reading starts from a blank picture
    d.setHexText(text);
    QCOMPARE(d.toHexText(), written);
}

void TestLedPicture::rowsFollowBitOrder()
{
    LedMatrixDrawer d;
    d.setHexText("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1");
    // The text holds column 0 in the top bit, but rows[] holds column c in bit c, so each byte is
    // mirrored between the two: 0x80 in the text is 0x01 in memory. Code that touches rows[]
    // directly has to use the mirrored order.
    QCOMPARE(int(d.rows[0]), 0x01); // column 0, the leftmost dot
    QCOMPARE(int(d.rows[7]), 0x80); // column 7
    // The count over all 64 dots catches a stray dot that the two corner checks would miss.
    int lit = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            lit += d.dot(c, r);
    QCOMPARE(lit, 2);
    QVERIFY(d.dot(0, 0));
    QVERIFY(d.dot(7, 7));

    d.clear();
    // Columns 3 and 4 are bits 4 and 3 of the text byte, and 0x10 + 0x08 gives the 0x18 expected
    // for row 1.
    d.setDot(3, 1, true);
    d.setDot(4, 1, true);
    QVERIFY(d.toHexText().startsWith("0x0,0x18,"));
}

// The side is eight dots, the seven gaps between them and the margin on both sides. For the editor
// that is 8 * 34 + 7 * 6 + 2 * 2 = 318, and for the symbol cell 8 * 6 + 7 * 2 + 2 * 5 = 72.
void TestLedPicture::sizeHint_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("size");
    QTest::newRow("editor") << 6 << 34 << 2 << 318;
    QTest::newRow("item defaults") << 1 << 2 << 0 << 23;
    QTest::newRow("emoticon cell") << 2 << 4 << 0 << 46;
    QTest::newRow("symbol cell") << 2 << 6 << 5 << 72;
}

void TestLedPicture::sizeHint()
{
    QFETCH(int, spacing);
    QFETCH(int, dotSize);
    QFETCH(int, margin);
    QFETCH(int, size);
    LedMatrixDrawer d;
    d.setCellMetrics(spacing, dotSize);
    d.margins = QMargins(margin, margin, margin, margin);
    QCOMPARE(d.sizeHint(), QSizeF(size, size));
}

// The expected cells fit columns that start at 3 and repeat every 40, with the first 34 of each
// step on the dot. For x = 90, 87 past the start is column 2 with 7 left over, a hit; for x = 320,
// 317 is column 7 with 37 left over, which is gap. A gap and a point outside the grid both answer
// (-1, -1), so callers need just one check.
void TestLedPicture::cellAt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("cell");
    const QPoint none(-1, -1);
    QTest::newRow("first dot, top-left pixel") << 3.0 << 3.0 << QPoint(0, 0);
    QTest::newRow("first dot, last pixel") << 36.9 << 36.9 << QPoint(0, 0);
    QTest::newRow("gap after first dot") << 37.0 << 10.0 << none;
    QTest::newRow("gap end") << 42.9 << 10.0 << none;
    QTest::newRow("second column") << 43.0 << 10.0 << QPoint(1, 0);
    QTest::newRow("row 5, column 2") << 90.0 << 210.0 << QPoint(2, 5);
    QTest::newRow("last dot") << 316.0 << 316.0 << QPoint(7, 7);
    QTest::newRow("gap after last dot") << 320.0 << 316.0 << none;
    QTest::newRow("right edge") << 323.0 << 10.0 << none;
    QTest::newRow("left of the grid") << 2.0 << 10.0 << none;
    // A negative coordinate must not be rounded towards zero into row 0, which is what plain
    // integer division would do.
    QTest::newRow("above the grid") << 10.0 << -5.0 << none;
    QTest::newRow("far outside") << 1000.0 << 1000.0 << none;
}

void TestLedPicture::cellAt()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, cell);
    LedMatrixDrawer d;
    d.setCellMetrics(6, 34);
    d.margins = QMargins(2, 2, 2, 2);
    QCOMPARE(d.cellAt(x, y), cell);
}

// Samples single pixels of a painted picture: lit and dark dots, a gap, and the area around the
// panel. The image starts transparent, so an alpha of 0 later proves that a pixel was never
// painted.
void TestLedPicture::drawPaintsDotsAndGaps()
{
    LedMatrixDrawer d;
    d.setCellMetrics(6, 34);
    d.margins = QMargins(2, 2, 2, 2);
    d.setHexText("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1");
    QImage img(330, 330, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read, since an image should not be
        // read while a painter is still active on it.
        QPainter p(&img);
        d.draw(&p, QPoint(5, 5));
    }
    const QPoint off(5, 5);
    QCOMPARE(img.pixelColor(dotCentre(0, 0) + off), d.onColor);
    QCOMPARE(img.pixelColor(dotCentre(7, 7) + off), d.onColor);
    QCOMPARE(img.pixelColor(dotCentre(1, 0) + off), d.offColor);
    QCOMPARE(img.pixelColor(dotCentre(7, 0) + off), d.offColor);
    // The gap between dots 0 and 1 of the top row shows the panel.
    QCOMPARE(img.pixelColor(QPoint(39, 19) + off), d.backgroundColor);
    // The offset moves the panel: nothing is painted before it.
    QCOMPARE(img.pixelColor(2, 100).alpha(), 0);
    // The panel is 318 wide and starts at 5, so it ends before x = 323, and 325 lies just past its
    // right side.
    QCOMPARE(img.pixelColor(5 + 318 + 2, 100).alpha(), 0);
}

// A path of two points is a plain click, because the points between the first and the last become
// the moves. The colour a click gives depends on the dot it hits, whereas a drag lights dots, or
// darkens them with Shift, whatever they were before.
void TestLedPicture::surfaceGesture_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<QPoint>>("path"); // press, moves..., release
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result");

    const QString blank = kBlank;
    const QString row0 = "0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("click on a dot lights it") << blank << QList<QPoint>{dotCentre(0, 0), dotCentre(0, 0)}
                                              << int(Qt::LeftButton) << int(Qt::NoModifier)
                                              << "0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    // Column 1 is bit 6 of the text byte, so darkening it takes 0x40 from 0xff and leaves 0xbf.
    QTest::newRow("click on a lit dot darkens it") << row0 << QList<QPoint>{dotCentre(1, 0), dotCentre(1, 0)}
                                                   << int(Qt::LeftButton) << int(Qt::NoModifier)
                                                   << "0xbf,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("click in a gap") << blank << QList<QPoint>{QPoint(39, 19), QPoint(39, 19)}
                                    << int(Qt::LeftButton) << int(Qt::NoModifier) << blank;
    // The first move stays inside the pressed dot, one pixel to the right, so that dot also
    // receives a move before the pointer goes on to the other columns.
    QList<QPoint> acrossRow{dotCentre(0, 0), dotCentre(0, 0) + QPoint(1, 0)};
    for (int c = 1; c < 8; ++c)
        acrossRow << dotCentre(c, 0);
    acrossRow << dotCentre(7, 0);
    QTest::newRow("drag across a row lights it") << blank << acrossRow << int(Qt::LeftButton)
                                                 << int(Qt::NoModifier) << row0;
    QTest::newRow("shift drag darkens") << row0 << acrossRow << int(Qt::LeftButton) << int(Qt::ShiftModifier)
                                        << blank;
    QTest::newRow("right button never draws") << blank << acrossRow << int(Qt::RightButton)
                                              << int(Qt::NoModifier) << blank;
    // The move already lights dot (2, 2), which is 0x20 in row 2. If the release at the same place
    // still counted as a click, it would toggle the dot back and the picture would end up blank.
    QTest::newRow("drag ending on the press dot does not toggle it")
        << blank << QList<QPoint>{dotCentre(2, 2), dotCentre(2, 2) + QPoint(1, 0), dotCentre(2, 2)}
        << int(Qt::LeftButton) << int(Qt::NoModifier) << "0x0,0x0,0x20,0x0,0x0,0x0,0x0,0x0";
}

// Replays a path as press, moves and release on a bare surface, then compares the whole picture,
// so a dot changed by mistake anywhere fails the row too.
void TestLedPicture::surfaceGesture()
{
    QFETCH(QString, start);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, result);

    LedMatrixWidget w;
    w.resize(320, 320);
    w.drawer()->setHexText(start);
    const auto b = Qt::MouseButton(button);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    send(&w, QEvent::MouseButtonPress, path.first(), b, b, mods);
    // The loop leaves out the first and last points, which are the press and the release; for a
    // click it does not run at all.
    for (int i = 1; i < path.size() - 1; ++i)
        send(&w, QEvent::MouseMove, path.at(i), Qt::NoButton, b, mods);
    send(&w, QEvent::MouseButtonRelease, path.last(), b, Qt::NoButton, mods);
    QCOMPARE(w.drawer()->toHexText(), result);
}

// Only dots that receive a pointer event are drawn. The jump from column 0 to column 7 leaves the
// six between them dark, and columns 0 and 7 together give 0x80 + 0x01 = 0x81.
void TestLedPicture::surfaceDragIsNotInterpolated()
{
    LedMatrixWidget w;
    w.resize(320, 320);
    send(&w, QEvent::MouseButtonPress, dotCentre(0, 0), Qt::LeftButton, Qt::LeftButton);
    send(&w, QEvent::MouseMove, dotCentre(0, 0) + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
    send(&w, QEvent::MouseMove, dotCentre(7, 0), Qt::NoButton, Qt::LeftButton);
    send(&w, QEvent::MouseButtonRelease, dotCentre(7, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w.drawer()->toHexText(), QString("0x81,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
}

void TestLedPicture::editorOpensSlotPicture_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("picture") << kEye << "0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x0";
    QTest::newRow("empty value opens blank") << "" << kBlank;
    // A symbol id is a single part, not eight, so the drawer reads it as blank rather than looking
    // up the symbol's picture.
    QTest::newRow("symbol id opens blank") << "12" << kBlank;
}

void TestLedPicture::editorOpensSlotPicture()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    SlotRecord rec;
    rec.value = value;
    // The record is declared before the editor and so outlives it, as the target made here holds
    // its address. The picture is checked without show(), so it has to be loaded during
    // construction.
    LedMatrixEditor editor(FakeSlotTarget::make(&rec));
    QCOMPARE(editor.surface()->drawer()->toHexText(), shown);
    QCOMPARE(editor.windowTitle(), QString::fromUtf8("情感屏编辑"));
    QVERIFY(!(editor.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(editor.windowFlags() & Qt::WindowCloseButtonHint);
}

// An index of -1 stands for a slot that is no longer among its block's arguments; OK must then
// still close the dialog but push nothing.
void TestLedPicture::editorConfirm_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("pushed");
    QTest::newRow("first argument") << 0 << true;
    QTest::newRow("third argument") << 2 << true;
    QTest::newRow("slot not among the arguments") << -1 << false;
}

void TestLedPicture::editorConfirm()
{
    QFETCH(int, index);
    QFETCH(bool, pushed);
    SlotRecord rec;
    rec.value = kEye;
    rec.index = index;
    LedMatrixEditor editor(FakeSlotTarget::make(&rec));
    editor.show();
    // Dot (0, 7) is dark in the eye picture, so this click lights it and the last row goes from
    // 0x0 to 0x80.
    send(editor.surface(), QEvent::MouseButtonPress, dotCentre(0, 7), Qt::LeftButton, Qt::LeftButton);
    send(editor.surface(), QEvent::MouseButtonRelease, dotCentre(0, 7), Qt::LeftButton, Qt::NoButton);
    // findChild() matches the object name exactly and returns null for any other spelling, so the
    // name here has to change together with the one in the dialog.
    QTest::mouseClick(editor.findChild<QPushButton *>("LME_comfirm"), Qt::LeftButton);

    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(!editor.isVisible());
    if (pushed) {
        QCOMPARE(rec.edits.size(), 1);
        QCOMPARE(rec.edits[0].index, index);
        // The new value is written by the drawer and is lower case throughout, while the old value
        // is the slot's text exactly as it was, capitals included. One confirm makes one edit and
        // one code update.
        QCOMPARE(rec.edits[0].newValue, QString("0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x80"));
        QCOMPARE(rec.edits[0].oldValue, QString(kEye));
        QCOMPARE(rec.codeUpdates, 1);
    } else {
        QVERIFY(rec.edits.isEmpty());
        QCOMPARE(rec.codeUpdates, 0);
        QCOMPARE(rec.value, QString(kEye));
    }
}

// Draws a dot before cancelling, so there is a real change to drop. The second dialog opens on the
// same record and leaves with Escape, which QDialog turns into a reject, and the value must still
// be the original after both.
void TestLedPicture::editorCancelLeavesSlot()
{
    SlotRecord rec;
    rec.value = kEye;
    LedMatrixEditor editor(FakeSlotTarget::make(&rec));
    editor.show();
    send(editor.surface(), QEvent::MouseButtonPress, dotCentre(0, 0), Qt::LeftButton, Qt::LeftButton);
    send(editor.surface(), QEvent::MouseButtonRelease, dotCentre(0, 0), Qt::LeftButton, Qt::NoButton);
    QTest::mouseClick(editor.findChild<QPushButton *>("LME_cnacel"), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QVERIFY(rec.edits.isEmpty());

    LedMatrixEditor second(FakeSlotTarget::make(&rec));
    second.show();
    QTest::keyClick(&second, Qt::Key_Escape);
    QCOMPARE(second.result(), int(QDialog::Rejected));
    QVERIFY(rec.edits.isEmpty());
    QCOMPARE(rec.value, QString(kEye));
}

// A null target is allowed: the surface starts blank and OK still accepts, with no slot to write
// to.
void TestLedPicture::editorWithoutSlotOnlyCloses()
{
    LedMatrixEditor editor(nullptr);
    QCOMPARE(editor.surface()->drawer()->toHexText(), QString(kBlank));
    editor.show();
    QTest::mouseClick(editor.findChild<QPushButton *>("LME_comfirm"), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
}

void TestLedPicture::editorCopyPaste()
{
    SlotRecord a;
    // This picture has no letters among its digits, so the text the drawer writes equals the
    // stored one and can be compared without changing case.
    a.value = "0x81,0x42,0x24,0x18,0x18,0x24,0x42,0x81";
    SlotRecord b;
    b.value = kBlank;
    LedMatrixEditor first(FakeSlotTarget::make(&a));
    first.onCopy();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("/led-matrix"));
    QCOMPARE(ledMatrixMimeType(), QString("/led-matrix"));

    LedMatrixEditor second(FakeSlotTarget::make(&b));
    // Pasting changes only the second editor's surface. The edit appears after OK, with the blank
    // picture as its old value, so one undo step can cover the whole change.
    second.onPaste();
    QCOMPARE(second.surface()->drawer()->toHexText(), a.value);
    QVERIFY(b.edits.isEmpty()); // the slot waits for OK

    second.show();
    QTest::mouseClick(second.findChild<QPushButton *>("LME_comfirm"), Qt::LeftButton);
    QCOMPARE(b.edits.size(), 1);
    QCOMPARE(b.edits[0].newValue, a.value);
    QCOMPARE(b.edits[0].oldValue, QString(kBlank));
}

void TestLedPicture::editorPasteIgnoresOtherClipboard()
{
    SlotRecord rec;
    rec.value = kEye;
    LedMatrixEditor editor(FakeSlotTarget::make(&rec));
    // This is a valid picture text but under the plain text format, so it must be ignored; had it
    // been taken, all dots would be lit.
    QGuiApplication::clipboard()->setText("0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff");
    editor.onPaste();
    // Here the format is right but there are no bytes. Reading them as a picture would blank the
    // surface, so the eye still being there shows that empty data is skipped.
    setClipboard(ledMatrixMimeType(), QByteArray());
    editor.onPaste();
    QCOMPARE(editor.surface()->drawer()->toHexText(), QString("0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x0"));
}

void TestLedPicture::editorContextMenuEnablesPaste_data()
{
    QTest::addColumn<bool>("ledOnClipboard");
    QTest::newRow("LED picture on the clipboard") << true;
    QTest::newRow("plain text on the clipboard") << false;
}

void TestLedPicture::editorContextMenuEnablesPaste()
{
    QFETCH(bool, ledOnClipboard);
    if (ledOnClipboard)
        setClipboard(ledMatrixMimeType(), QByteArray(kEye));
    else
        QGuiApplication::clipboard()->setText("hello");
    LedMatrixEditor editor(nullptr);
    editor.show();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), editor.mapToGlobal(QPoint(10, 10)));
    // sendEvent() has to return while the menu is open, so the handler must not wait for the menu
    // to close; otherwise the checks below would never be reached.
    QApplication::sendEvent(&editor, &e);
    auto *menu = editor.findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(actions[1]->shortcut(), QKeySequence("Ctrl+V"));
    QVERIFY(actions[0]->isEnabled());
    QCOMPARE(actions[1]->isEnabled(), ledOnClipboard);
    // The actions must belong to the editor as well as to the menu, because a Qt shortcut works
    // through the widgets its action was added to, and the menu is hidden most of the time.
    QVERIFY(editor.actions().contains(actions[0]) && editor.actions().contains(actions[1]));
    menu->hide();
}

void TestLedPicture::editorRunsModally()
{
    SlotRecord rec;
    rec.value = kEye;
    rec.index = 1;
    LedMatrixEditor editor(FakeSlotTarget::make(&rec));
    // exec() blocks, so the click is queued beforehand and runs once the dialog's own event loop
    // has started.
    QTimer::singleShot(0, &editor, [&editor] {
        QTest::mouseClick(editor.findChild<QPushButton *>("LME_comfirm"), Qt::LeftButton);
    });
    // With the editor as context object the timer is dropped when the editor is destroyed, so it
    // cannot fire into a later test.
    QTimer::singleShot(5000, &editor, &QDialog::reject); // a stuck dialog fails instead of hanging
    QCOMPARE(editor.exec(), int(QDialog::Accepted));
    QCOMPARE(rec.edits.size(), 1);
    QCOMPARE(rec.edits[0].index, 1);
}

void TestLedPicture::editorLayout()
{
    LedMatrixEditor editor(nullptr);
    // Sizes and positions are settled by the layout when the dialog is shown, so they are read
    // only after this.
    editor.show();
    auto *ok = editor.findChild<QPushButton *>("LME_comfirm");
    auto *cancel = editor.findChild<QPushButton *>("LME_cnacel");
    // A failed QVERIFY returns from the test, which keeps a missing button from being dereferenced
    // below.
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), QString::fromUtf8("确定"));
    QCOMPARE(cancel->text(), QString::fromUtf8("取消"));
    QVERIFY(ok->width() >= 100 && ok->height() >= 30);
    QVERIFY(editor.surface()->width() >= 320 && editor.surface()->height() >= 320);
    // geometry() is relative to the parent widget, so these comparisons hold only while the
    // buttons and the surface share one parent.
    QVERIFY(ok->geometry().top() > editor.surface()->geometry().bottom());
    QVERIFY(ok->geometry().right() < cancel->geometry().left());
}

// Needs a living QApplication, because the tests create widgets and use the clipboard. The result
// is non-zero when a test fails, and main() adds it to those of the other suites.
int runLedPictureTests(int argc, char **argv)
{
    TestLedPicture t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_ledpicture.moc"
