// The scrolling picker base and the LED emoticon and symbol pickers.
#include "SceneFixture.h"

#include "blocks/led/LedEmotion.h"
#include "blocks/led/LedEmotionItem.h"
#include "blocks/led/LedEmotionPicker.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/led/LedMatrixItem.h"
#include "blocks/led/LedSymbol.h"
#include "blocks/led/LedSymbolItem.h"
#include "blocks/led/LedSymbolPicker.h"
#include "FakePickerCanvas.h"
#include "blocks/led/PickerPlacement.h"

#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

namespace {
// Opens a picker of the kind ("emoticon" or "symbol") and adds it to the fixture's scene.
BasePicker *openPicker(const QString &kind, SceneFixture &f)
{
    BasePicker *p = nullptr;
    if (kind == "emoticon")
        p = LedEmotionPicker::open(f.target());
    else
        p = LedSymbolPicker::open(f.target());
    // Null means that a symbol picker was already open: open has moved that one instead, and there
    // is no new item to add to the scene.
    if (p)
        f.scene.addItem(p);
    return p;
}

QPointF cellCentre(QGraphicsItem *cell)
{
    return cell->mapToScene(cell->boundingRect().center());
}

// Forces the deletion that closing a picker merely queues, since a test body does not return to
// the event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Tests with a kind column run for both pickers through BasePicker, which gives them the cells,
// the viewport and the scroll bar. A choice shows up in two places: as an entry in
// SlotRecord::edits and as the itemClicked signal.
class TestLedPickers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void geometry_data();
    void geometry();
    void cellContents();
    void placement_data();
    void placement();
    void choiceByClick_data();
    void choiceByClick();
    void releaseThatMovedChoosesNothing_data();
    void releaseThatMovedChoosesNothing();
    void slotOutsideItsBlockRecordsNothing_data();
    void slotOutsideItsBlockRecordsNothing();
    void pressOnPanelChoosesNothing();
    void dragScrollsAndChoosesNothing();
    void scrollBounds();
    void wheelAndScrollBarShareOnePosition();
    void largeStepPassesTheLowerBound();
    void scrolledOutCellIsNotChosen();
    void closeIfOutside_data();
    void closeIfOutside();
    void closeAllDeletesLater();
    void symbolPickerOpenTwiceMovesTheFirst();
    void animation_data();
    void animation();
    void oneFrameEmoticonOnlyChangesColour();
};

// The lists of open pickers are static and outlive a test's scene. A symbol picker left open would
// make the next open move it and return null, so both lists are emptied after each row. The hooks
// are reset because placement's lambda captures a local of that test.
void TestLedPickers::cleanup()
{
    LedEmotionPicker::closeAll();
    LedSymbolPicker::closeAll();
    flushDeletes();
    resetFakePickerCanvas();
}

// Cells sit 5 apart inside a margin of 20. Emoticons fill 2 columns, and their sixth row starts at
// 20 + 5 * 73 = 385. Symbols fill 4 columns, and their fourteenth row starts at 20 + 13 * 92 =
// 1216. The scroll maximum is the last cell's bottom less the viewport height: 453 - 287 = 166 for
// emoticons, 1303 - 363 = 940 for symbols.
void TestLedPickers::geometry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QSizeF>("cellSize");
    QTest::addColumn<QPointF>("secondCell");
    QTest::addColumn<QPointF>("lastCell");
    QTest::addColumn<int>("scrollMax");
    QTest::newRow("emoticon") << "emoticon" << QSizeF(277, 327) << 12 << QSizeF(116, 68) << QPointF(141, 20)
                              << QPointF(141, 385) << 166;
    // 14 rows; symbol 53 alone in the first column of the last one.
    QTest::newRow("symbol") << "symbol" << QSizeF(343, 403) << 53 << QSizeF(72, 87) << QPointF(97, 20)
                            << QPointF(20, 1216) << 1303 - 363;
}

void TestLedPickers::geometry()
{
    QFETCH(QString, kind);
    QFETCH(QSizeF, size);
    QFETCH(int, cells);
    QFETCH(QSizeF, cellSize);
    QFETCH(QPointF, secondCell);
    QFETCH(QPointF, lastCell);
    QFETCH(int, scrollMax);

    SceneFixture f;
    BasePicker *p = openPicker(kind, f);
    QVERIFY(p);
    QCOMPARE(p->boundingRect(), QRectF(QPointF(0, 0), size));
    QCOMPARE(p->cells().size(), cells);
    QCOMPARE(p->cells().first()->pos(), QPointF(20, 20));
    QCOMPARE(p->cells().at(1)->pos(), secondCell);
    QCOMPARE(p->cells().last()->pos(), lastCell);
    for (QGraphicsItem *cell : p->cells()) {
        QCOMPARE(cell->boundingRect().size(), cellSize);
        // The cells have to be children of the viewport item, because its clipping is what hides
        // the rows scrolled out of it.
        QCOMPARE(cell->parentItem(), p->viewportItem());
    }
    QCOMPARE(p->viewportItem()->rect(), QRectF(20, 20, size.width() - 40, size.height() - 40));
    QVERIFY(p->viewportItem()->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    QCOMPARE(p->scrollBarProxy()->parentItem(), p);
    // The bar stands in the right margin: 15 from the edge with a width of 8 leaves 7 beside it.
    QCOMPARE(p->scrollBarProxy()->pos(), QPointF(size.width() - 15, 20));
    QCOMPARE(p->scrollBar()->size(), QSize(8, int(size.height()) - 40));
    QCOMPARE(p->scrollBar()->orientation(), Qt::Vertical);
    QCOMPARE(p->scrollBar()->minimum(), 0);
    QCOMPARE(p->scrollBar()->maximum(), scrollMax);
    QCOMPARE(p->scrollBar()->value(), 0);
}

void TestLedPickers::cellContents()
{
    SceneFixture f;
    auto *e = static_cast<LedEmotionPicker *>(openPicker("emoticon", f));
    auto *beckoning = static_cast<LedEmotionItem *>(e->cells().at(8));
    QCOMPARE(beckoning->key(), QString("k_emoticon_beckoning"));
    // At rest a cell shows the still picture, the last frame.
    const LedEmotion row = ledEmotionByKey("k_emoticon_beckoning");
    QCOMPARE(beckoning->leftPreview()->drawer()->toHexText(), row.frames.last().first.toLower());
    QCOMPARE(beckoning->rightPreview()->drawer()->toHexText(), row.frames.last().second.toLower());
    QCOMPARE(beckoning->leftPreview()->pos(), QPointF(5, 5));
    QCOMPARE(beckoning->rightPreview()->pos(), QPointF(63, 5));
    QCOMPARE(beckoning->leftPreview()->boundingRect().size(), QSizeF(46, 46));
    QCOMPARE(beckoning->label()->text(), row.name);
    QCOMPARE(beckoning->label()->y(), 53.0);
    QCOMPARE(beckoning->cellColor(), QColor(51, 51, 51));
    // A timer exists just for emoticons with more than one frame, so code that uses
    // animationTimer() has to allow for null.
    QVERIFY(beckoning->animationTimer());
    QVERIFY(!static_cast<LedEmotionItem *>(e->cells().at(0))->animationTimer()); // the eye has one frame

    SceneFixture g;
    auto *s = static_cast<LedSymbolPicker *>(openPicker("symbol", g));
    auto *yen = static_cast<LedSymbolItem *>(s->cells().at(3));
    // Symbol ids are texts counted from 1, so the cell at index 3 has id 4.
    QCOMPARE(yen->id, QString("4"));
    QCOMPARE(yen->label()->text(), QString(QChar(0xFFE5)));
    QCOMPARE(yen->preview()->boundingRect(), QRectF(0, 0, 72, 72));
    QCOMPARE(yen->preview()->drawer()->toHexText(), ledSymbolFrames("4").hex.toLower());
    QCOMPARE(yen->label()->y(), 72.0);
    QCOMPARE(static_cast<LedSymbolItem *>(s->cells().last())->id, QString("53"));
}

void TestLedPickers::placement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("emoticon") << "emoticon";
    QTest::newRow("symbol") << "symbol";
}

void TestLedPickers::placement()
{
    QFETCH(QString, kind);
    SceneFixture f;
    QList<int> margins;
    // Set before the picker opens, because placement happens while openPicker runs. Comparing the
    // whole list below also shows that the hook ran exactly once.
    fakePickerHooks().keepInsideView = [&margins](QGraphicsItem *, int right, int bottom) { margins << right << bottom; };
    BasePicker *p = openPicker(kind, f);
    // Right of the slot, at the block's lower edge.
    QCOMPARE(p->pos(), QPointF(100 + 60 + 54, 50 + 6 + 40));
    QCOMPARE(margins, (QList<int>{10, 10}));
}

// slotIndex is the slot's position in its block and has nothing to do with the cell. Emoticons
// write their key; symbols write their id, one more than the cell index, so cell 11 writes 12.
void TestLedPickers::choiceByClick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("slotIndex");
    QTest::addColumn<QString>("written");
    QTest::newRow("first emoticon, slot 0") << "emoticon" << 0 << 0 << "k_emoticon_eye";
    QTest::newRow("second emoticon, slot 2") << "emoticon" << 1 << 2 << "k_emoticon_smile";
    QTest::newRow("symbol 1, slot 1") << "symbol" << 0 << 1 << "1";
    QTest::newRow("symbol 12, slot 3") << "symbol" << 11 << 3 << "12";
}

void TestLedPickers::choiceByClick()
{
    QFETCH(QString, kind);
    QFETCH(int, cell);
    QFETCH(int, slotIndex);
    QFETCH(QString, written);

    SceneFixture f;
    f.rec.value = "previous";
    f.rec.index = slotIndex;
    BasePicker *p = openPicker(kind, f);
    // The string form of the signal is looked up in the object's real class at run time, so one
    // line serves both picker kinds through a BasePicker pointer.
    QSignalSpy clicked(p, SIGNAL(itemClicked()));
    const QPointF at = cellCentre(p->cells().at(cell));
    f.click(at, at + QPointF(1, 1));
    QCOMPARE(clicked.count(), 1);
    // Unlike the colour pickers, which write the value directly, a choice here is recorded as an
    // edit that carries the old value.
    QCOMPARE(f.rec.edits.size(), 1);
    QCOMPARE(f.rec.edits[0].index, slotIndex); // the slot's own position
    QCOMPARE(f.rec.edits[0].newValue, written);
    QCOMPARE(f.rec.edits[0].oldValue, QString("previous"));
}

// The limit holds per axis, not for the distance: (-1.5, 1.5) is about 2.1 long and still a click,
// while 2 along one axis is not. click sends no move event, so the press and release positions
// alone decide.
void TestLedPickers::releaseThatMovedChoosesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("chosen");
    for (const char *kind : {"emoticon", "symbol"}) {
        QTest::addRow("%s, still", kind) << kind << QPointF(0, 0) << true;
        QTest::addRow("%s, 1.5 px", kind) << kind << QPointF(-1.5, 1.5) << true;
        QTest::addRow("%s, 2 px right", kind) << kind << QPointF(2, 0) << false;
        QTest::addRow("%s, 3 px down", kind) << kind << QPointF(0, 3) << false;
    }
}

void TestLedPickers::releaseThatMovedChoosesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QPointF, offset);
    QFETCH(bool, chosen);
    SceneFixture f;
    BasePicker *p = openPicker(kind, f);
    QSignalSpy clicked(p, SIGNAL(itemClicked()));
    const QPointF at = cellCentre(p->cells().at(2));
    f.click(at, at + offset);
    QCOMPARE(clicked.count(), chosen ? 1 : 0);
    QCOMPARE(f.rec.edits.size(), chosen ? 1 : 0);
}

void TestLedPickers::slotOutsideItsBlockRecordsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("emoticon") << "emoticon";
    QTest::newRow("symbol") << "symbol";
}

void TestLedPickers::slotOutsideItsBlockRecordsNothing()
{
    QFETCH(QString, kind);
    SceneFixture f;
    // -1 says that the slot has no position in its block, so there is nothing to record an edit
    // against.
    f.rec.index = -1;
    BasePicker *p = openPicker(kind, f);
    QSignalSpy clicked(p, SIGNAL(itemClicked()));
    const QPointF at = cellCentre(p->cells().at(0));
    f.click(at, at);
    QVERIFY(f.rec.edits.isEmpty());
    QCOMPARE(clicked.count(), 1); // the canvas still closes the picker
}

void TestLedPickers::pressOnPanelChoosesNothing()
{
    SceneFixture f;
    BasePicker *p = openPicker("emoticon", f);
    QSignalSpy clicked(p, SIGNAL(itemClicked()));
    // The gap between the two columns, and the panel's margin.
    for (const QPointF local : {QPointF(138.5, 50), QPointF(10, 10)}) {
        // The first column ends at 20 + 116 = 136 and the second starts at 141, so x = 138.5 falls
        // between cells; (10, 10) lies inside the margin of 20.
        const QPointF at = p->mapToScene(local);
        f.click(at, at);
    }
    QCOMPARE(clicked.count(), 0);
    QVERIFY(f.rec.edits.isEmpty());
}

void TestLedPickers::dragScrollsAndChoosesNothing()
{
    SceneFixture f;
    BasePicker *p = openPicker("symbol", f);
    QSignalSpy clicked(p, SIGNAL(itemClicked()));
    const QPointF at = cellCentre(p->cells().at(4));
    f.press(at);
    // The content follows the pointer up by 40, so the release happens over the very cell that was
    // pressed. It must still not count as a click, because the pointer moved.
    f.move(at - QPointF(0, 40));
    f.release(at - QPointF(0, 40));
    QCOMPARE(p->cells().first()->y(), 20.0 - 40);
    QCOMPARE(p->cells().at(4)->y(), 20.0 + 92 - 40);
    QCOMPARE(p->scrollBar()->value(), 40);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(f.rec.edits.isEmpty());
}

void TestLedPickers::scrollBounds()
{
    SceneFixture f;
    BasePicker *p = openPicker("emoticon", f);
    const QPointF inside = p->mapToScene(QPointF(100, 100));
    // At the top: the wheel towards the start and a drag down move nothing.
    QVERIFY(f.wheel(inside, 120)); // consumed, the canvas does not scroll
    f.press(inside);
    f.move(inside + QPointF(0, 30));
    f.release(inside + QPointF(0, 30));
    QCOMPARE(p->cells().first()->y(), 20.0);
    QCOMPARE(p->scrollBar()->value(), 0);

    // Far down, the last row stops once it is high enough.
    for (int i = 0; i < 100; ++i)
        f.wheel(inside, -120);
    // A wheel notch moves 6 px, and the last row may move on while its y is greater than 287 - 68
    // = 219. After 27 notches it is at 223, so a 28th is still taken; the row therefore stops at
    // 219 or less than 6 px higher.
    const QGraphicsItem *last = p->cells().last();
    QVERIFY(last->y() <= 287 - 68);
    QVERIFY(last->y() > 287 - 68 - 6);
    const qreal stop = last->y();
    f.wheel(inside, -120);
    QCOMPARE(last->y(), stop);
}

void TestLedPickers::wheelAndScrollBarShareOnePosition()
{
    SceneFixture f;
    BasePicker *p = openPicker("emoticon", f);
    const QPointF inside = p->mapToScene(QPointF(100, 100));
    f.wheel(inside, -120);
    f.wheel(inside, -120);
    QCOMPARE(p->cells().first()->y(), 20.0 - 12);
    QCOMPARE(p->scrollBar()->value(), 12);
    // The bar continues from where the wheel left the cells: no jump.
    p->scrollBar()->setValue(30);
    QCOMPARE(p->cells().first()->y(), 20.0 - 30);
    p->scrollBar()->setValue(5);
    QCOMPARE(p->cells().first()->y(), 20.0 - 5);
    // A wheel step that would bring the first row below the top is refused whole.
    f.wheel(inside, 120);
    // 15 + 6 = 21 would pass the start at 20, so not even the remaining 5 px are taken. Setting
    // the bar to 0 gets there.
    QCOMPARE(p->cells().first()->y(), 20.0 - 5);
    QCOMPARE(p->scrollBar()->value(), 5);
    p->scrollBar()->setValue(0);
    QCOMPARE(p->cells().first()->y(), 20.0);
}

void TestLedPickers::largeStepPassesTheLowerBound()
{
    SceneFixture f;
    BasePicker *p = openPicker("emoticon", f);
    p->doMove(-160);
    // 225 > 287 - 68: the check passes, and the step is not shortened.
    p->doMove(-100);
    // The lower limit is compared with the position before the step, so a step is taken whole or
    // not at all. Here the last row ends at 125 + 68 = 193, well above the viewport's bottom at
    // 307.
    QCOMPARE(p->cells().last()->y(), 385.0 - 260);
    QVERIFY(p->cells().last()->y() + 68 < 20 + 287);
}

void TestLedPickers::scrolledOutCellIsNotChosen()
{
    SceneFixture f;
    BasePicker *p = openPicker("emoticon", f);
    // One row pitch, 68 + 5: the first row then spans y from -53 to 15, and the viewport starts at
    // 20.
    p->doMove(-73);
    // The first row now stands above the viewport; its visible remains are clipped away.
    const QPointF hidden = p->mapToScene(QPointF(60, 10));
    // sceneBoundingRect ignores clipping by the parent. The point is therefore inside the cell's
    // geometry, and the click below can miss it because of the clipping alone.
    QVERIFY(p->cells().first()->sceneBoundingRect().contains(hidden));
    QSignalSpy clicked(p, SIGNAL(itemClicked()));
    f.click(hidden, hidden);
    QCOMPARE(clicked.count(), 0);
}

// Points are in panel coordinates. The corner (0, 0) counts as inside, and y = 500 is below both
// panels, which are 327 and 403 high.
void TestLedPickers::closeIfOutside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPointF>("local");
    QTest::addColumn<bool>("closed");
    for (const char *kind : {"emoticon", "symbol"}) {
        QTest::addRow("%s, inside", kind) << kind << QPointF(50, 50) << false;
        QTest::addRow("%s, top-left corner", kind) << kind << QPointF(0, 0) << false;
        QTest::addRow("%s, left of it", kind) << kind << QPointF(-3, 50) << true;
        QTest::addRow("%s, below it", kind) << kind << QPointF(50, 500) << true;
    }
}

void TestLedPickers::closeIfOutside()
{
    QFETCH(QString, kind);
    QFETCH(QPointF, local);
    QFETCH(bool, closed);
    SceneFixture f;
    const bool emoticon = kind == "emoticon";
    auto closeIf = emoticon ? &LedEmotionPicker::closeIfOutside : &LedSymbolPicker::closeIfOutside;
    QVERIFY(!closeIf(QPointF(0, 0))); // nothing open
    BasePicker *p = openPicker(kind, f);
    // The result says whether a picker was closed. p stays usable for the scene check below,
    // because closing leaves the deletion to a later event.
    QCOMPARE(closeIf(p->mapToScene(local)), closed);
    const int open = emoticon ? LedEmotionPicker::openPickers().size() : LedSymbolPicker::openPickers().size();
    QCOMPARE(open, closed ? 0 : 1);
    QCOMPARE(p->scene() == nullptr, closed);
}

void TestLedPickers::closeAllDeletesLater()
{
    SceneFixture f;
    QPointer<BasePicker> a = openPicker("emoticon", f);
    QPointer<BasePicker> b = openPicker("emoticon", f);
    QCOMPARE(LedEmotionPicker::openPickers().size(), 2);
    // Closing from inside the picker's own click is safe: it goes after the event.
    for (BasePicker *p : {a.data(), b.data()})
        QObject::connect(static_cast<LedEmotionPicker *>(p), &LedEmotionPicker::itemClicked,
                         &LedEmotionPicker::closeAll);
    // Both pickers stand on the same spot. b was added last and lies on top, so it receives the
    // click, and its handler is still running when closeAll empties the list.
    const QPointF at = cellCentre(b->cells().at(0));
    f.click(at, at);
    QVERIFY(LedEmotionPicker::openPickers().isEmpty());
    // The pickers have left the scene but exist until flushDeletes, so the handler that emitted
    // itemClicked can finish.
    QVERIFY(a && b && !a->scene() && !b->scene());
    flushDeletes();
    QVERIFY(!a && !b);
}

void TestLedPickers::symbolPickerOpenTwiceMovesTheFirst()
{
    SceneFixture f;
    BasePicker *first = openPicker("symbol", f);
    QVERIFY(first);
    SlotRecord other;
    other.value = "7";
    other.index = 4;
    other.block = f.scene.addRect(0, 0, 150, 30, Qt::NoPen);
    other.block->setPos(400, 300);
    other.slot = new QGraphicsRectItem(0, 0, 27, 27, other.block);
    other.slot->setPen(Qt::NoPen);
    other.slot->setPos(20, 2);
    // Null tells the caller that no new picker was made. The open one takes over the new target
    // and moves to the slot's left edge, 400 + 20 = 420, where a first opening uses the right
    // edge.
    QVERIFY(!LedSymbolPicker::open(FakeSlotTarget::make(&other)));
    QCOMPARE(LedSymbolPicker::openPickers().size(), 1);
    // At the slot's left edge, at the block's lower edge.
    QCOMPARE(first->pos(), QPointF(420, 302 + 30));
    // The picker now edits the slot it stands under.
    const QPointF at = cellCentre(first->cells().at(0));
    f.click(at, at);
    QVERIFY(f.rec.edits.isEmpty());
    QCOMPARE(other.edits.size(), 1);
    QCOMPARE(other.edits[0].index, 4);
    QCOMPARE(other.edits[0].oldValue, QString("7"));
}

// Hover starts on the still picture, the last frame, and tick k shows frame k modulo the frame
// count. With three frames that is 2, then 1, 2, 0, 1, 2. With two frames the first tick therefore
// repeats the still picture.
void TestLedPickers::animation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("shown"); // frame shown at hover start, then after each tick
    QTest::newRow("two frames") << "k_emoticon_smile" << QList<int>{1, 1, 0, 1, 0};
    QTest::newRow("three frames") << "k_emoticon_beckoning" << QList<int>{2, 1, 2, 0, 1, 2};
    QTest::newRow("four frames") << "k_emoticon_dizzy" << QList<int>{3, 1, 2, 3, 0, 1};
}

void TestLedPickers::animation()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, shown);
    SceneFixture f;
    QGraphicsView view(&f.scene);
    view.resize(800, 600);
    view.show();
    // A tick depends on the real cursor position, so the cell needs a view on the screen, and its
    // window has to be exposed before positions are mapped.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *p = static_cast<LedEmotionPicker *>(openPicker("emoticon", f));
    LedEmotionItem *cell = nullptr;
    for (QGraphicsItem *c : p->cells())
        if (static_cast<LedEmotionItem *>(c)->key() == key)
            cell = static_cast<LedEmotionItem *>(c);
    QVERIFY(cell);
    const LedEmotion row = ledEmotionByKey(key);
    // Gives the index of the first frame whose two halves both match the previews, or -1 if they
    // show no frame of the table.
    auto frameShown = [&]() {
        const QString left = cell->leftPreview()->drawer()->toHexText();
        const QString right = cell->rightPreview()->drawer()->toHexText();
        for (int i = 0; i < row.frames.size(); ++i)
            if (row.frames[i].first.toLower() == left && row.frames[i].second.toLower() == right)
                return i;
        return -1;
    };

    // Pointer elsewhere: the first tick after opening stops on the still picture.
    QCursor::setPos(view.viewport()->mapToGlobal(QPoint(5, 5)));
    if (QCursor::pos() != view.viewport()->mapToGlobal(QPoint(5, 5)))
        QSKIP("the platform cannot place the cursor");
    // The timer already runs after opening, before any hover. Ticks are called by hand, and as the
    // event loop does not run in between, the real timer adds none.
    QVERIFY(cell->animationTimer()->isActive());
    QCOMPARE(cell->animationTimer()->interval(), 200);
    cell->onAnimationTick();
    QVERIFY(!cell->animationTimer()->isActive());
    QCOMPARE(frameShown(), row.frames.size() - 1);

    const QPointF centre = cellCentre(cell);
    // The cursor is really moved, because a tick with the pointer off the cell stops the
    // animation; the hover event alone would not keep it going.
    QCursor::setPos(view.viewport()->mapToGlobal(view.mapFromScene(centre)));
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    enter.setScenePos(centre);
    enter.setPos(cell->mapFromScene(centre));
    f.scene.sendEvent(cell, &enter);
    QVERIFY(cell->animationTimer()->isActive());
    QCOMPARE(cell->cellColor(), led::lighterColor(QColor(51, 51, 51), 1.05f));
    QCOMPARE(cell->leftPreview()->drawer()->backgroundColor, cell->cellColor());
    QCOMPARE(frameShown(), shown.first());
    for (int i = 1; i < shown.size(); ++i) {
        cell->onAnimationTick();
        QCOMPARE(frameShown(), shown.at(i));
    }

    // Leaving has to stop the timer itself and bring back the last frame, whichever frame the
    // ticks had reached.
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    f.scene.sendEvent(cell, &leave);
    QVERIFY(!cell->animationTimer()->isActive());
    QCOMPARE(frameShown(), row.frames.size() - 1);
    QCOMPARE(cell->cellColor(), QColor(51, 51, 51));
}

// With one frame there is no timer, so both hover handlers have to cope with a null one. No view
// or cursor is needed, because the cursor position matters to ticks.
void TestLedPickers::oneFrameEmoticonOnlyChangesColour()
{
    SceneFixture f;
    auto *p = static_cast<LedEmotionPicker *>(openPicker("emoticon", f));
    auto *eye = static_cast<LedEmotionItem *>(p->cells().at(0));
    QCOMPARE(eye->key(), QString("k_emoticon_eye"));
    const QString still = eye->leftPreview()->drawer()->toHexText();
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    f.scene.sendEvent(eye, &enter);
    QVERIFY(!eye->animationTimer());
    QVERIFY(eye->cellColor() != QColor(51, 51, 51));
    QCOMPARE(eye->leftPreview()->drawer()->toHexText(), still);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    f.scene.sendEvent(eye, &leave);
    QCOMPARE(eye->cellColor(), QColor(51, 51, 51));
}

int runLedPickerTests(int argc, char **argv)
{
    TestLedPickers t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_ledpickers.moc"
