// The full-colour picker and the fixed-palette colour pickers.
#include "SceneFixture.h"

#include "blocks/led/ColorItem.h"
#include "blocks/led/ColorPicker.h"
#include "blocks/led/ColorWidget.h"
#include "app/core/CommonHelper.h"
#include "blocks/led/Led9ColorPicker.h"
#include "FakePickerCanvas.h"
#include "blocks/led/PickerPlacement.h"
#include "blocks/led/k7ColorPicker.h"

#include <QButtonGroup>
#include <QGraphicsSimpleTextItem>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using color_picker::k7ColorPicker;
using color_picker::Led9ColorPicker;

namespace {
// A test body does not return to the event loop, so objects closed with deleteLater would still
// exist when a test checks that they are gone. A null receiver covers all of them.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens a fixed-palette picker the way the slot's opener does.
Led9ColorPicker *openPalette(const QString &kind, SceneFixture &f)
{
    Led9ColorPicker *p = kind == "k7color" ? new k7ColorPicker(f.target()) : new Led9ColorPicker(f.target());
    p->embedColorWidget();
    p->placeBySlot();
    f.scene.addItem(p);
    // The test registers the picker itself: anyOpen and closeAll answer for this list, and cleanup
    // depends on closeAll to remove what a test leaves open.
    Led9ColorPicker::openPickers().append(p);
    return p;
}
} // namespace

// QtTest repeats a test for each row of the _data slot that bears its name. Open pickers are kept
// in static lists that outlive a test's SceneFixture, so the tests stay independent of each other
// through cleanup.
class TestColorPickers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void lighterColor_data();
    void lighterColor();
    void spectrumPixels();
    void markerShowsSlotColour_data();
    void markerShowsSlotColour();
    void fullColourPanel();
    void pressOnSpectrum_data();
    void pressOnSpectrum();
    void fullColourWheelIsConsumed();

    void palette_data();
    void palette();
    void paletteChoice_data();
    void paletteChoice();
    void paletteIgnoresUnknownButton();
    void openPaletteQueries();
    void paletteClosedBeforeTheDelayWritesNothing();
};

// Runs after each data row, when the test's locals are gone. Closing comes before flushDeletes
// because it merely queues the deletion. The hooks are reset because some tests install lambdas
// that capture their locals by reference, and a later placement would call them with dangling
// references.
void TestColorPickers::cleanup()
{
    ColorPicker::closeAll();
    Led9ColorPicker::closeAll();
    flushDeletes();
    resetFakePickerCanvas();
}

// Each channel is multiplied by the factor and capped at 255: 100 * 1.5 gives 150, while 255 *
// 1.25 would be 318 and stays 255. The f suffix is needed because a row value must have the type
// of its column.
void TestColorPickers::lighterColor_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QColor>("result");
    QTest::newRow("white stays white") << QColor(255, 255, 255) << 1.25f << QColor(255, 255, 255);
    QTest::newRow("black stays black") << QColor(0, 0, 0) << 0.9f << QColor(0, 0, 0);
    QTest::newRow("grey lighter") << QColor(100, 100, 100) << 1.5f << QColor(150, 150, 150);
    QTest::newRow("translucent becomes opaque") << QColor(100, 100, 100, 20) << 1.0f << QColor(100, 100, 100);
}

void TestColorPickers::lighterColor()
{
    QFETCH(QColor, colour);
    QFETCH(float, factor);
    QFETCH(QColor, result);
    const QColor c = led::lighterColor(colour, factor);
    // rgba() keeps alpha in the comparison. With rgb(), which reports full opacity, the
    // translucent row would pass even if alpha 20 were kept.
    QCOMPARE(c.rgba(), result.rgba());
}

void TestColorPickers::spectrumPixels()
{
    ColorItem item(QSizeF(280, 250));
    const QImage img = item.pixmap().toImage();
    QCOMPARE(img.size(), QSize(280, 250));
    // Pixel (x, y) has hue 360 - x * 360 / 279 and saturation 255 - y * 255 / 249 in integer
    // division, with value 200. Both side columns are red: x = 0 gives 360, which wraps, and x =
    // 279 gives 0. At x = 93 the hue is 240.
    QCOMPARE(img.pixelColor(0, 0).rgb(), QColor::fromHsv(0, 255, 200).rgb());     // hue 360 counts as 0
    QCOMPARE(img.pixelColor(279, 0).rgb(), QColor::fromHsv(0, 255, 200).rgb());
    QCOMPARE(img.pixelColor(93, 0).rgb(), QColor::fromHsv(360 - 93 * 360 / 279, 255, 200).rgb());
    QCOMPARE(img.pixelColor(140, 249).rgb(), QColor::fromHsv(360 - 140 * 360 / 279, 0, 200).rgb()); // grey row
    QCOMPARE(img.pixelColor(10, 124).hsvSaturation(), 255 - 124 * 255 / 249);
    QCOMPARE(item.cursor().shape(), Qt::ArrowCursor);
}

// The inverse of the spectrum mapping: x = (360 - hue) * 279 / 360 and y = (255 - saturation) *
// 249 / 255, truncated. Cyan has hue 180, so 139.5 becomes 139; pale green has saturation 127, so
// y is 124. Brightness has no axis, which is why dark blue sits in the top row.
void TestColorPickers::markerShowsSlotColour_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QPoint>("marker");
    QTest::newRow("red: right edge, top row") << "#FF0000" << 0 << 255 << QPoint(279, 0);
    QTest::newRow("cyan: middle, top row") << "#00FFFF" << 180 << 255 << QPoint(139, 0);
    QTest::newRow("dark blue") << "#000080" << 240 << 255 << QPoint(120 * 279 / 360, 0);
    QTest::newRow("pale green, lower") << "#80FF80" << 120 << 127 << QPoint(240 * 279 / 360, 128 * 249 / 255);
    // A grey has no hue: the marker goes to hue 0 instead of past the right edge.
    QTest::newRow("grey") << "#808080" << 0 << 0 << QPoint(279, 249);
    // QColor would parse this name as pure red. Expecting saturation 0 fixes that the picker takes
    // no colour names and falls back to the same marker as for grey.
    QTest::newRow("unreadable value") << "red" << 0 << 0 << QPoint(279, 249);
}

void TestColorPickers::markerShowsSlotColour()
{
    QFETCH(QString, value);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(QPoint, marker);
    SceneFixture f;
    f.rec.value = value;
    ColorPicker *p = ColorPicker::open(f.target());
    QCOMPARE(p->spectrum()->hue(), hue);
    QCOMPARE(p->spectrum()->saturation(), saturation);
    QCOMPARE(p->spectrum()->markerPos(), marker);
}

void TestColorPickers::fullColourPanel()
{
    SceneFixture f;
    f.rec.value = "#FF0000";
    f.rec.blockColor = QColor(0x3170F0);
    ColorPicker *p = ColorPicker::open(f.target());
    // Without a canvas hook it joins the slot's scene, at the slot's left edge under the block.
    QCOMPARE(p->scene(), &f.scene);
    // 160 is the slot's left edge in the scene, 100 + 60. The height is the slot's top, 50 + 6,
    // plus the block's height of 40.
    QCOMPARE(p->pos(), QPointF(160, 56 + 40));
    QCOMPARE(ColorPicker::openPickers(), (QList<ColorPicker *>{p}));
    QCOMPARE(p->boundingRect(), QRectF(0, 0, 300, 300));
    QCOMPARE(p->panelColor(), QColor(0x3170F0));
    QCOMPARE(p->spectrum()->pos(), QPointF(10, 40));
    QCOMPARE(p->spectrum()->pixmap().size(), QSize(280, 250));
    QCOMPARE(p->title()->text(), QString::fromUtf8("颜色选择"));
    QCOMPARE(p->title()->x() + p->title()->boundingRect().width() / 2, 150.0);

    QGraphicsItem *added = nullptr;
    // With a hook installed the new picker is handed over instead of joining the slot's scene.
    // This hook just notes the pointer, so the second picker is left for cleanup to dispose of.
    fakePickerHooks().addToCanvas = [&added](QGraphicsItem *item) { added = item; };
    ColorPicker *second = ColorPicker::open(f.target());
    QCOMPARE(added, second);
    QCOMPARE(ColorPicker::openPickers().size(), 2);
}

// The left edge computes to hue 360 but is stored as 359, the highest hue QColor accepts. Value
// 200 gives the C8 in the hex texts. In the bottom row 200 * 360 / 279 = 258 leaves hue 102, which
// is kept although saturation 0 makes the colour grey.
void TestColorPickers::pressOnSpectrum_data()
{
    QTest::addColumn<QPointF>("local"); // in spectrum coordinates
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QString>("written");
    QTest::newRow("left edge, top") << QPointF(0, 0) << 359 << 255 << CommonHelper::colorToHex(QColor::fromHsv(359, 255, 200));
    QTest::newRow("right edge, top") << QPointF(279, 0) << 0 << 255 << "#C80000";
    QTest::newRow("top row elsewhere") << QPointF(93, 0) << 360 - 93 * 360 / 279 << 255
                                       << CommonHelper::colorToHex(QColor::fromHsv(360 - 93 * 360 / 279, 255, 200));
    QTest::newRow("bottom row is grey") << QPointF(200, 249) << 360 - 200 * 360 / 279 << 0 << "#C8C8C8";
}

void TestColorPickers::pressOnSpectrum()
{
    QFETCH(QPointF, local);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(QString, written);
    SceneFixture f;
    f.rec.value = "#00FF00";
    // Guarded pointers, because the press alone closes the picker and the end of the test must see
    // it become null.
    QPointer<ColorPicker> p = ColorPicker::open(f.target());
    QPointer<ColorItem> spectrum = p->spectrum();
    f.press(spectrum->mapToScene(local));
    QCOMPARE(spectrum->hue(), hue);
    QCOMPARE(spectrum->saturation(), saturation);
    QCOMPARE(f.rec.directValue, written);
    QCOMPARE(CommonHelper::colorToHex(f.rec.outlineColor), written);
    QCOMPARE(f.rec.codeUpdates, 1);
    QVERIFY(f.rec.edits.isEmpty()); // not an undo step
    QVERIFY(ColorPicker::openPickers().isEmpty());
    // The picker is out of the scene but not yet destroyed, so the press handler can return into a
    // live object. For the same reason spectrum can still map the point for the release below.
    QVERIFY(!p->scene());
    f.release(spectrum->mapToScene(local));
    flushDeletes();
    QVERIFY(!p);
}

void TestColorPickers::fullColourWheelIsConsumed()
{
    SceneFixture f;
    ColorPicker *p = ColorPicker::open(f.target());
    // y = 15 is on the title strip, above the spectrum that starts at 40, so the panel itself has
    // to take the wheel. The empty spot at 1900 shows that acceptance does not come from the
    // scene.
    QVERIFY(f.wheel(p->mapToScene(QPointF(150, 15)), 120));
    QVERIFY(!f.wheel(QPointF(1900, 1900), 120));
}

// Colours are listed in button id order, starting at id 1. The 9color grid has eight colours;
// k7color adds orange before black, which moves black from id 8 to 9.
void TestColorPickers::palette_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("9color") << "9color" << 2 << 4 << QSizeF(350, 170)
                            << QStringList{"rgb(255,255,255)", "rgb(255,255,0)", "rgb(255,0,255)", "rgb(0,255,255)",
                                           "rgb(255,0,0)",     "rgb(0,255,0)",   "rgb(0,0,255)",   "rgb(0,0,0)"};
    QTest::newRow("k7color") << "k7color" << 3 << 3 << QSizeF(260, 260)
                             << QStringList{"rgb(255,255,255)", "rgb(255,255,0)", "rgb(255,0,255)",
                                            "rgb(0,255,255)",   "rgb(255,0,0)",   "rgb(0,255,0)",
                                            "rgb(0,0,255)",     "rgb(255,165,0)", "rgb(0,0,0)"};
}

void TestColorPickers::palette()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSizeF, size);
    QFETCH(QStringList, colours);
    SceneFixture f;
    QList<int> margins;
    // Installed before the picker opens, since placeBySlot calls it. Comparing the whole list
    // later also proves that it was called once.
    fakePickerHooks().keepInsideView = [&margins](QGraphicsItem *, int right, int bottom) { margins << right << bottom; };
    Led9ColorPicker *p = openPalette(kind, f);
    ColorWidget *w = p->colorWidget();
    QCOMPARE(w->rows(), rows);
    QCOMPARE(w->columns(), columns);
    QCOMPARE(p->boundingRect(), QRectF(QPointF(0, 0), size));
    QCOMPARE(QSizeF(w->size()), size);
    // Right edge of the slot, at the block's height.
    QCOMPARE(p->pos(), QPointF(160 + 54, 56 + 40));
    QCOMPARE(margins, (QList<int>{10, 10}));

    const QList<QAbstractButton *> buttons = w->buttonGroup()->buttons();
    QCOMPARE(buttons.size(), colours.size());
    for (int k = 0; k < colours.size(); ++k) {
        QAbstractButton *b = w->buttonGroup()->button(k + 1);
        QVERIFY(b);
        QVERIFY(b->styleSheet().startsWith(QString("QPushButton{border-radius:5px;background-color:%1;}").arg(colours[k])));
    }
    // Buttons run row by row: the last button sits in the bottom-right corner.
    w->show();
    // The layout assigns button positions once the widget is shown and events have run; before
    // that the mapTo comparisons would mean nothing.
    QApplication::processEvents();
    QAbstractButton *first = w->buttonGroup()->button(1);
    QAbstractButton *second = w->buttonGroup()->button(2);
    QAbstractButton *nextRow = w->buttonGroup()->button(columns + 1);
    QCOMPARE(first->mapTo(w, QPoint()).y(), second->mapTo(w, QPoint()).y());
    QVERIFY(first->mapTo(w, QPoint()).x() < second->mapTo(w, QPoint()).x());
    QVERIFY(nextRow->mapTo(w, QPoint()).y() > first->mapTo(w, QPoint()).y());
    QCOMPARE(cssRgbText(QColor(255, 165, 0)), QString("rgb(255,165,0)"));
}

void TestColorPickers::paletteChoice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("written");
    QTest::newRow("9color white") << "9color" << 1 << "#FFFFFF";
    QTest::newRow("9color blue") << "9color" << 7 << "#0000FF";
    QTest::newRow("9color black") << "9color" << 8 << "#000000";
    QTest::newRow("k7color orange") << "k7color" << 8 << "#FFA500";
    QTest::newRow("k7color black") << "k7color" << 9 << "#000000";
}

void TestColorPickers::paletteChoice()
{
    QFETCH(QString, kind);
    QFETCH(int, id);
    QFETCH(QString, written);
    SceneFixture f;
    f.rec.value = "#123456";
    QPointer<Led9ColorPicker> p = openPalette(kind, f);
    QVERIFY(Led9ColorPicker::anyOpen());
    QElapsedTimer clock;
    clock.start();
    p->colorWidget()->buttonGroup()->button(id)->click();
    QCOMPARE(p->colorWidget()->chosenId(), id);
    QCOMPARE(f.rec.value, QString("#123456")); // applied after 100 ms
    // Spins the event loop so that the delayed write can happen. The picker may be destroyed
    // during this wait, so p is not dereferenced after it.
    QTRY_COMPARE_WITH_TIMEOUT(f.rec.directValue, written, 2000);
    QVERIFY(clock.elapsed() >= 100);
    QCOMPARE(CommonHelper::colorToHex(f.rec.outlineColor), written);
    QCOMPARE(f.rec.codeUpdates, 1);
    QVERIFY(f.rec.edits.isEmpty()); // not an undo step
    QVERIFY(!Led9ColorPicker::anyOpen());
    flushDeletes();
    QVERIFY(!p); // the embedded widget goes with it
}

void TestColorPickers::paletteIgnoresUnknownButton()
{
    SceneFixture f;
    f.rec.value = "#123456";
    Led9ColorPicker *p = openPalette("9color", f);
    QSignalSpy selected(p->colorWidget(), &ColorWidget::selectedColor);
    // Called directly because no button has id 20. The signal still goes out, with an invalid
    // colour, and the picker has to drop it and stay open.
    p->colorWidget()->onButtonClicked(20);
    QCOMPARE(selected.count(), 1);
    QVERIFY(!selected.at(0).at(0).value<QColor>().isValid());
    QTest::qWait(250);
    QVERIFY(f.rec.directValue.isEmpty());
    QVERIFY(Led9ColorPicker::anyOpen());
}

void TestColorPickers::openPaletteQueries()
{
    QVERIFY(!Led9ColorPicker::anyOpen());
    QVERIFY(Led9ColorPicker::firstOpenRect().isNull());
    SceneFixture f;
    Led9ColorPicker *a = openPalette("k7color", f);
    openPalette("9color", f);
    QCOMPARE(Led9ColorPicker::firstOpenRect(), QRectF(a->scenePos(), QSizeF(260, 260)));
    Led9ColorPicker::closeAll();
    QVERIFY(!Led9ColorPicker::anyOpen());
    QVERIFY(Led9ColorPicker::firstOpenRect().isNull());
    // Holds without flushDeletes, because closeAll takes the pickers out of the scene at once.
    QVERIFY(f.scene.items().size() == 2); // only the block and its slot remain
}

void TestColorPickers::paletteClosedBeforeTheDelayWritesNothing()
{
    SceneFixture f;
    Led9ColorPicker *p = openPalette("9color", f);
    p->colorWidget()->buttonGroup()->button(2)->click();
    // Closes within the 100 ms between click and write. The record outlives the picker, so a write
    // that still came through would be seen after the wait.
    Led9ColorPicker::closeAll();
    flushDeletes();
    QTest::qWait(250);
    QVERIFY(f.rec.directValue.isEmpty());
}

int runColorPickerTests(int argc, char **argv)
{
    TestColorPickers t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_colorpickers.moc"
