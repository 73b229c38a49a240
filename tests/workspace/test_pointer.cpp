// Pointer gestures on a real canvas view: drag and snap, drops per block shape with their undo
// groups, deleting on the palette, palette drags, context menus and slot clicks.
#include "blocks/ArgLinkage.h"
#include "app/window/Startup.h"
#include "workspace/BaseUndoCommand.h"
#include "blocks/BlockArgBase.h"
#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockClipboard.h"
#include "workspace/BlockCommands.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockCanvas.h"
#include "workspace/BrikkaComment.h"
#include "common/Config.h"
#include "workspace/DragWidget.h"
#include "workspace/EventHandle.h"
#include "blocks/KVBlock.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/Menu.h"
#include "blocks/MenuItem.h"
#include "app/core/OpcodeMap.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <typeinfo>

namespace {

// Builds a block from its catalogue row: columns 0 to 2 give the text, the shape and the category
// for the colour, and columns from 4 on go in as the last argument. A row with fewer than four
// columns, such as an empty one for an opcode that is not found, gives null; a row of exactly four
// gives a block with an empty list there.
KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}
KVBlockBase *makeBlock(int id) { return makeBlock(OpcodeMap::nameOf(id)); }
KVBlockBase *makeWait() { return makeBlock(305); }
// Made without the catalogue, so a test can give its reporters names of its own, such as "a" and
// "b", without creating variables for them.
KVBlockBase *makeReporter(const QString &name)
{
    return KVBlock::create(name, QStringLiteral("r"), QColor(0xEE, 0x7D, 0x16), QStringLiteral("readVariable"), {});
}

// A window with the palette column at the left and the canvas beside it, at scale 1 so that one
// viewport pixel is one scene unit.
struct Rig {
    // Everything a gesture needs is built here in order: the geometry first, then the zoom, the
    // signals, the shown window and at last the scroll position. The lambdas below capture this,
    // so a Rig has to stay at the address where it was made.
    Rig()
    {
        window.resize(900, 700);
        palette = new QWidget(&window);
        palette->setGeometry(0, 0, 150, 700);
        pane = new ScriptsPane(&window);
        pane->setGeometry(150, 0, 750, 700);
        pane->resetCanvas();
        pane->setProgramName(name);
        // 0.75 is the zoom value that gives the scale of 1 named above. The tests add scene
        // offsets and compare exact scene positions, so another value here would bring in rounding
        // from whole pixels.
        pane->setZoom(0.75);
        pane->paletteWidget = palette;
        // The field trash sums up the two signals: 0 while the bin is hidden, 1 when it is shown
        // but closed, and 2 when it is shown open.
        QObject::connect(pane, &ScriptsPane::trashShown, pane, [this](bool open) { trash = open ? 2 : 1; });
        QObject::connect(pane, &ScriptsPane::trashHidden, pane, [this] { trash = 0; });
        // Variables is one shared instance that outlives the Rig. It is emptied here and again in
        // the destructor, so that no test sees the variables of another.
        Variables::instance()->clear();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With both bars at 0 the scene's origin lies at the top-left corner of the viewport.
        // Scene x -60 is then 60 pixels left of the canvas, which is inside the 150 pixel wide
        // palette; the tests that drop on the palette rely on this.
        pane->horizontalScrollBar()->setValue(0);
        pane->verticalScrollBar()->setValue(0);
    }
    ~Rig() { Variables::instance()->clear(); }

    // Puts a block on the canvas without a gesture. The tests count undo groups from zero after
    // calling this, so it must stay a direct call that records nothing. The position is set after
    // adding, so that it is the one that holds.
    KVBlockBase *add(KVBlockBase *top, qreal x, qreal y)
    {
        pane->addToCanvas(top);
        top->setPos(x, y);
        return top;
    }
    QWidget *vp() const { return pane->viewport(); }
    QPoint at(const QPointF &scene) const { return pane->mapFromScene(scene); }

    // The real cursor is moved as well as the event sent, so code that asks QCursor::pos() and
    // code that reads the event see the same point. The same holds for move and release.
    void press(const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
    {
        QCursor::setPos(vp()->mapToGlobal(p));
        QTest::mousePress(vp(), b, Qt::NoModifier, p);
    }
    // The event is made by hand so that it carries the left button as held: button() is NoButton,
    // as in any move, while buttons() is LeftButton. It is sent, not posted, so the canvas has
    // handled it when this returns and a test can check the state at once.
    void move(const QPoint &p)
    {
        QCursor::setPos(vp()->mapToGlobal(p));
        QMouseEvent e(QEvent::MouseMove, p, vp()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp(), &e);
    }
    void release(const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
    {
        QCursor::setPos(vp()->mapToGlobal(p));
        QTest::mouseRelease(vp(), b, Qt::NoModifier, p);
    }
    // Presses on the block near its top-left corner and moves it so that its top-left corner
    // ends at the scene point; release is left to the caller.
    void dragTo(KVBlockBase *b, const QPointF &topLeft)
    {
        // The block is held 3 units inside its corner, and that offset stays the same through the
        // drag. A block at (300, 350) dragged to (420, 260) is pressed at (303, 353), moved to
        // (310, 360) to get the drag going, and then to (423, 263), which leaves its corner at
        // (420, 260).
        const QPointF grab = b->scenePos() + QPointF(3, 3);
        press(at(grab));
        move(at(grab + QPointF(7, 7)));
        move(at(topLeft + QPointF(3, 3)));
    }
    // Releases at the very point of the last move, so the drop acts on the target that move found
    // and adds no step of its own.
    void drop(KVBlockBase *b, const QPointF &topLeft)
    {
        dragTo(b, topLeft);
        release(at(topLeft + QPointF(3, 3)));
    }

    QWidget window;
    QWidget *palette;
    ScriptsPane *pane;
    QString name;
    int trash = 0;
};

// Names the commands inside one undo group in the order in which they were added, so a test can
// compare a whole group with a short list. A command of a class not listed gives "other" and so
// fails the comparison. The group must not be null, which is what lastGroup gives for an empty
// stack.
QStringList childTypes(const QUndoCommand *group)
{
    QStringList out;
    for (int i = 0; i < group->childCount(); ++i) {
        const QUndoCommand *c = group->child(i);
        if (dynamic_cast<const BlockJoinCommand *>(c))
            out << "join";
        else if (dynamic_cast<const BlockInsertCommand *>(c))
            out << "insert";
        else if (dynamic_cast<const BlockCutCommand *>(c))
            out << "cut";
        else if (dynamic_cast<const BlockMoveCommand *>(c))
            out << "move";
        else if (dynamic_cast<const BlockCreateCommand *>(c))
            out << "create";
        else if (dynamic_cast<const BlockDeleteCommand *>(c))
            out << "delete";
        else
            out << "other";
    }
    return out;
}

// Takes the last command by count and not by the stack's current index, so after an undo it still
// gives the group that was undone.
const QUndoCommand *lastGroup(ScriptsPane *pane)
{
    QUndoStack *s = pane->undoStack();
    return s->count() ? s->command(s->count() - 1) : nullptr;
}

// Gives the values of the rows of the one open menu. With no menu or several it gives a single
// entry such as "menus:0", so the comparison in the test fails and its message shows how many were
// open.
QStringList menuValues(ScriptsPane *pane)
{
    QStringList out;
    const QList<Menu *> menus = Menu::openMenus(pane);
    if (menus.size() != 1)
        return {QStringLiteral("menus:%1").arg(menus.size())};
    for (MenuItem *row : menus.first()->rows)
        out << row->value;
    return out;
}

// Every script's JSON with its position: the whole canvas state a drop can change.
QStringList canvasState(ScriptsPane *pane)
{
    QStringList out;
    for (KVBlockBase *top : pane->scripts())
        out << QStringLiteral("%1,%2:%3").arg(top->pos().x()).arg(top->pos().y()).arg(BlockJson::toText(top));
    // Sorting takes out the order in which scripts() lists the stacks, so an undo that puts a
    // script back at another place in that list still compares equal.
    out.sort();
    return out;
}

} // namespace

// Each test makes its own Rig, so canvas, undo stack and trash state start fresh for each data
// row. A test places blocks directly, plays a gesture through press, move and release, and then
// compares the links between blocks, the drop target, the undo group and often the whole canvas
// state before and after undo.
class PointerTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The clipboard belongs to the
    // application and not to the Rig, so it has to be emptied separately.
    void init() { QApplication::clipboard()->clear(); }

    // With the window's drag picture set, a drag hides the item and shows its picture with the
    // item's top-left corner under the grab point; the release hides the picture, shows the
    // item again and leaves it where the pointer put it (or snapped).
    void dragPicture_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("block, free drop") << "free" << 0.75;
        QTest::newRow("block, free drop, zoomed") << "free" << 1.75;
        QTest::newRow("block, snapped below") << "snap" << 0.75;
        QTest::newRow("block, snapped below, zoomed") << "snap" << 1.75;
        QTest::newRow("comment") << "comment" << 0.75;
    }
    void dragPicture()
    {
        QFETCH(QString, what);
        QFETCH(qreal, zoom);
        Rig r;
        r.pane->setZoom(zoom);
        // A change of zoom can shift the scroll position, so both bars are put back to 0 before
        // any point is mapped.
        r.pane->horizontalScrollBar()->setValue(0);
        r.pane->verticalScrollBar()->setValue(0);
        auto *picture = new DragWidget(&r.window);
        picture->hide();
        // The picture is a child of the Rig's window and goes away with it. The next test checks
        // that the global pointer is null again by then.
        sDragWidget = picture;
        KVBlockBase *target = r.add(makeWait(), 100, 60);
        QGraphicsObject *dragged = nullptr;
        if (what == QLatin1String("comment")) {
            auto *note = new BrikkaComment(QStringLiteral("note"), true, 200, -1);
            r.pane->addToCanvas(note);
            note->setPos(100, 200);
            dragged = note;
        } else {
            dragged = r.add(makeWait(), 100, 200);
        }
        // The snap point lies 4 right of and 6 below the exact place under the target, well within
        // reach. The free point is 100 right of the target, beyond the 60 at which snapDistance
        // shows that commands stop snapping.
        const QPointF drop = what == QLatin1String("snap")
                                 ? target->scenePos() + QPointF(4, target->outline->nextBlockY() - 3 + 6)
                                 : QPointF(200, 120);
        const QPointF grab = dragged->scenePos() + QPointF(3, 3);
        r.press(r.at(grab));
        // A press alone must not start the drag: it may still become a click or a long press. The
        // picture comes with the first move.
        QVERIFY(picture->isHidden());
        r.move(r.at(grab + QPointF(7, 7)));
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->dragItem(), static_cast<QGraphicsItem *>(dragged));
        QVERIFY(!dragged->isVisible());
        r.move(r.at(drop + QPointF(3, 3)));
        QVERIFY(picture->isVisible());
        QVERIFY(!dragged->isVisible());
        QVERIFY(!picture->imageLabel()->pixmap()->isNull());

        // The picture sits where the item's top-left corner is drawn, so the pointer is on it.
        const QPoint pointer = r.window.mapFromGlobal(r.vp()->mapToGlobal(r.at(drop + QPointF(3, 3))));
        const QPoint corner = r.window.mapFromGlobal(r.vp()->mapToGlobal(r.at(dragged->scenePos())));
        // The image may begin outside the item's own corner, and dragRect gives that offset. Both
        // points are mapped into the window's coordinates because the picture is the window's
        // child. The allowed difference of 2 is the sum over both axes, which leaves room for one
        // pixel of rounding in each.
        const QPoint expected = corner + picture->dragRect().topLeft().toPoint();
        QVERIFY2((picture->pos() - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("picture at %1,%2, expected %3,%4")
                                .arg(picture->x()).arg(picture->y()).arg(expected.x()).arg(expected.y())));
        QVERIFY(picture->geometry().contains(pointer));
        // Snapping waits for the release: even in the snap rows the hidden item stands exactly
        // where the pointer put it until then.
        QCOMPARE(dragged->scenePos(), drop);

        r.release(r.at(drop + QPointF(3, 3)));
        QVERIFY(picture->isHidden());
        QVERIFY(!picture->dragItem());
        QVERIFY(dragged->isVisible());
        QCOMPARE(r.pane->undoStack()->count(), 1);
        if (what == QLatin1String("snap")) {
            QCOMPARE(static_cast<QGraphicsObject *>(target->next), dragged);
            QCOMPARE(childTypes(lastGroup(r.pane)), QStringList{"join"});
        } else {
            QCOMPARE(dragged->scenePos(), drop);
            if (what == QLatin1String("free"))
                QCOMPARE(childTypes(lastGroup(r.pane)), QStringList{"move"});
        }
    }

    // Without a drag picture (a canvas outside the main window) the item itself stays visible.
    void noDragPictureKeepsItemVisible()
    {
        Rig r;
        // Also shows that the pointer set by dragPicture does not outlive the window that owned
        // the picture.
        QVERIFY(!sDragWidget);
        KVBlockBase *b = r.add(makeWait(), 300, 350);
        r.dragTo(b, QPointF(420, 260));
        QVERIFY(b->isVisible());
        QCOMPARE(b->scenePos(), QPointF(420, 260));
        r.release(r.at(QPointF(423, 263)));
        QVERIFY(b->isVisible());
        QCOMPARE(b->scenePos(), QPointF(420, 260));
    }

    // The rows stand on both sides of the limits. A command snaps when it is less than 60 aside
    // and less than 30 up or down; a reporter needs half of that, 30 and 15. The limit itself is
    // already too far: 29 below snaps and 30 does not. Negative values cover the left side.
    void snapDistance_data()
    {
        QTest::addColumn<bool>("reporter");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("command 29 below") << false << 0.0 << 29.0 << true;
        QTest::newRow("command 30 below") << false << 0.0 << 30.0 << false;
        QTest::newRow("command 50 aside 4 down") << false << 50.0 << 4.0 << true;
        QTest::newRow("command 59 aside") << false << -59.0 << 0.0 << true;
        QTest::newRow("command 60 aside") << false << 60.0 << 0.0 << false;
        QTest::newRow("reporter 14 below") << true << 0.0 << 14.0 << true;
        QTest::newRow("reporter 15 below") << true << 0.0 << 15.0 << false;
        QTest::newRow("reporter 29 aside") << true << 29.0 << 0.0 << true;
        QTest::newRow("reporter 30 aside") << true << -30.0 << 0.0 << false;
    }
    // Drags a block to a measured distance from a known snap point and follows the result through
    // three stages: the target found during the drag, the preview, and the link after the release.
    // For a command the point is the place below the target, for a reporter the corner of the
    // target's first slot.
    void snapDistance()
    {
        QFETCH(bool, reporter);
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(bool, snaps);
        Rig r;
        KVBlockBase *target = r.add(makeWait(), 300, 150);
        KVBlockBase *dragged = r.add(reporter ? makeReporter("a") : makeWait(), 300, 450);
        QGraphicsItem *expectedItem = target;
        QPointF point = target->scenePos() + QPointF(0, target->outline->nextBlockY() - 3);
        if (reporter) {
            expectedItem = target->args().first();
            point = expectedItem->scenePos();
        }
        r.dragTo(dragged, point + QPointF(dx, dy));
        QCOMPARE(dragged->scenePos(), point + QPointF(dx, dy));
        // The target is read while the button is still down. When nothing is in reach it has a
        // null item and type -1.
        const eventhandle::DropTarget t = r.pane->eventHandle()->currentTarget();
        QCOMPARE(t.item, snaps ? expectedItem : nullptr);
        QCOMPARE(t.type, snaps ? 0 : -1);
        QCOMPARE(r.pane->feedbackBlock()->isVisible(), snaps);
        r.release(r.at(point + QPointF(dx + 3, dy + 3)));
        QVERIFY(!r.pane->feedbackBlock()->isVisible());
        if (reporter)
            QCOMPARE(target->args().first() == dragged, snaps);
        else
            QCOMPARE(target->next == dragged, snaps);
        // Either way the drag leaves a single group. A snapped drop is one join, with no separate
        // move in front of it.
        QCOMPARE(r.pane->undoStack()->count(), 1);
        QCOMPARE(childTypes(lastGroup(r.pane)), QStringList{snaps ? "join" : "move"});
    }

    // The preview follows the drop target step by step: shown alike wherever the same target
    // is found, moved when another is, hidden away from every target and shown again on return.
    void previewFollowsTheTarget()
    {
        Rig r;
        KVBlockBase *a = r.add(makeWait(), 300, 150);
        KVBlockBase *b = r.add(makeWait(), 300, 400);
        KVBlockBase *dragged = r.add(makeWait(), 600, 600);
        KVBlockBase *fb = nullptr;
        // Puts all that can be seen of the preview into one string, so that a single comparison
        // covers place, size and kind. It also refreshes fb, which the checks further down use, so
        // it has to be called before fb is read.
        auto preview = [&] {
            fb = r.pane->feedbackBlock();
            if (!fb || !fb->isVisible())
                return QStringLiteral("hidden");
            const QRectF o = fb->outline->boundingRect();
            return QStringLiteral("%1 at %2,%3 size %4x%5 kind %6")
                .arg(KVBlockBase::asBlock(r.pane->eventHandle()->currentTarget().item) == a ? "a" : "b")
                .arg(fb->scenePos().x())
                .arg(fb->scenePos().y())
                .arg(o.width())
                .arg(o.height())
                .arg(fb->outline->kind);
        };
        // This place is 6 below the exact snap point, since that uses nextBlockY - 3 and this uses
        // + 3. The shifts of 6 and 12 to the side used below stay within reach of the same target.
        auto below = [](KVBlockBase *t, qreal dx) {
            return t->scenePos() + QPointF(dx, t->outline->nextBlockY() + 3);
        };
        r.dragTo(dragged, below(a, 0));
        const QString atA = preview();
        QVERIFY(atA.startsWith("a at "));
        r.move(r.at(below(a, 12) + QPointF(3, 3)));
        QCOMPARE(preview(), atA);
        const QPointF placeAtA = fb->scenePos();
        r.move(r.at(below(b, 0) + QPointF(3, 3)));
        QVERIFY(preview().startsWith("b at "));
        // The two targets are alike, so the preview must have moved by exactly the distance
        // between them: (300, 400) less (300, 150) is (0, 250).
        QCOMPARE(fb->scenePos() - placeAtA, b->scenePos() - a->scenePos());
        r.move(r.at(below(a, 6) + QPointF(3, 3)));
        QCOMPARE(preview(), atA);
        // The pointer at (650, 250) puts the block's corner at (647, 247), almost 350 right of
        // both stacks and so out of reach of either.
        r.move(r.at(QPointF(650, 250)));
        QCOMPARE(preview(), QStringLiteral("hidden"));
        r.move(r.at(below(a, 0) + QPointF(3, 3)));
        QCOMPARE(preview(), atA);
        r.release(r.at(below(a, 0) + QPointF(3, 3)));
        QCOMPARE(a->next, dragged);
    }

    // Each shape's drop place, what the drop builds, its one undo group, and that undo gives
    // back the exact canvas.
    void dropTargets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("below") << 0;
        QTest::newRow("above") << 1;
        QTest::newRow("first mouth") << 2;
        QTest::newRow("second mouth") << 3;
        QTest::newRow("wrap") << 4;
    }
    void dropTargets()
    {
        QFETCH(int, kind);
        Rig r;
        // Only block 306 offers the two mouths needed for kinds 2 and 3. For kind 0 the target
        // gets a follower first, so that the drop has to go between two linked blocks and not just
        // at the end.
        KVBlockBase *target = r.add(kind == 2 || kind == 3 ? makeBlock(306) : makeWait(), 300, 200);
        if (kind == 0)
            target->setNextBlock(makeWait());
        KVBlockBase *formerNext = target->next;
        KVBlockBase *dragged = r.add(kind == 4 ? makeBlock(302) : makeWait(), 300, 480);
        QPointF point;
        // Each point is where the dragged block's top-left corner belongs. Above, it lies the
        // dragged block's height less 5 over the target, so the two overlap by 5. A mouth is 15 to
        // the right of its block; for a wrap the same 15 is taken off, because there it is the
        // target that ends up in the mouth.
        switch (kind) {
        case 0:
            point = target->mapToScene(QPointF(0, target->outline->nextBlockY() - 3));
            break;
        case 1:
            point = target->mapToScene(QPointF(0, -(dragged->boundingRect().height() - 5)));
            break;
        case 2:
            point = target->mapToScene(QPointF(15, target->outline->firstMouthY()));
            break;
        case 3:
            point = target->mapToScene(QPointF(15, target->outline->secondMouthY()));
            break;
        case 4:
            point = target->mapToScene(QPointF(-15, 5 - dragged->outline->firstMouthY()));
            break;
        }
        const QStringList before = canvasState(r.pane);
        // The block is held (2, 3) off the exact point, so it must snap rather than merely be
        // placed. With the grab offset of (3, 3) the pointer is then at (5, 6) from the point,
        // which is where the release goes.
        r.dragTo(dragged, point + QPointF(2, 3));
        // The row's kind is also the type number that the event handler gives the target, so the
        // numbers in the data table have to follow that type.
        QCOMPARE(r.pane->eventHandle()->currentTarget().type, kind);
        QCOMPARE(r.pane->eventHandle()->currentTarget().item, static_cast<QGraphicsItem *>(target));
        r.release(r.at(point + QPointF(5, 6)));
        switch (kind) {
        case 0:
            QCOMPARE(target->next, dragged);
            QCOMPARE(dragged->next, formerNext);
            break;
        case 1:
            QCOMPARE(dragged->next, target);
            break;
        case 2:
            QCOMPARE(target->subStack1, dragged);
            break;
        case 3:
            QCOMPARE(target->subStack2, dragged);
            break;
        case 4:
            QCOMPARE(dragged->subStack1, target);
            break;
        }
        QCOMPARE(r.pane->undoStack()->count(), 1);
        // Above and wrap are the cases where the dragged block becomes the top of the script: it
        // is first moved to its place and the target is then joined to it. In the other cases the
        // target stays on top and one join is enough.
        const QStringList keepTarget{"move", "join"};
        QCOMPARE(childTypes(lastGroup(r.pane)), kind == 1 || kind == 4 ? keepTarget : QStringList{"join"});
        r.pane->undo();
        QCOMPARE(canvasState(r.pane), before);
        r.pane->redo();
        // Two scripts have become one, so the list is one entry shorter than before the drop.
        QCOMPARE(canvasState(r.pane).size(), before.size() - 1);
    }

    // The targets are kept through one drag: a later drag of the same block must see the
    // canvas as it is then, and a drag's moves must see the dragged stack's current form.
    void targetsFollowTheCanvasBetweenDrags()
    {
        Rig r;
        KVBlockBase *moved = r.add(makeWait(), 300, 480);
        r.drop(moved, QPointF(520, 480));
        QVERIFY(!moved->parentBlock());
        // This block did not exist during the first drag, so a target list kept from that drag
        // would not hold it and the second drag would find nothing here.
        KVBlockBase *late = r.add(makeWait(), 300, 200);
        const QPointF below = late->mapToScene(QPointF(0, late->outline->nextBlockY() - 3));
        r.dragTo(moved, below + QPointF(2, 3));
        QCOMPARE(r.pane->eventHandle()->currentTarget().item, static_cast<QGraphicsItem *>(late));
        QCOMPARE(r.pane->eventHandle()->currentTarget().type, 0);
        r.release(r.at(below + QPointF(5, 6)));
        QCOMPARE(late->next, moved);

        // A C block whose mouth grows over the stack it would wrap, then moves on to a point
        // above another stack: the point above is measured with the grown mouth.
        KVBlockBase *wrapper = r.add(makeBlock(302), 600, 480);
        KVBlockBase *other = r.add(makeWait(), 300, 400);
        const QPointF wrapAt = late->mapToScene(QPointF(-15, 5 - wrapper->outline->firstMouthY()));
        r.dragTo(wrapper, wrapAt + QPointF(2, 3));
        QCOMPARE(r.pane->eventHandle()->currentTarget().type, 4);
        // The block's corner is now 37 below the wrap point, beyond the vertical reach of 30, so
        // the wrap is given up before the block moves on.
        r.move(r.at(wrapAt + QPointF(2, 40)));
        // The height is read only now, during the drag, because the mouth may have changed size
        // since the press.
        const QPointF above = other->mapToScene(QPointF(0, -(wrapper->boundingRect().height() - 5)));
        r.move(r.at(above + QPointF(3, 4)));
        QCOMPARE(r.pane->eventHandle()->currentTarget().item, static_cast<QGraphicsItem *>(other));
        QCOMPARE(r.pane->eventHandle()->currentTarget().type, 1);
        bool found = false;
        // Finding the right target is not proof enough, since a point worked out from an old
        // height could still be within 30 of the block. The kept point itself has to equal the one
        // measured here.
        for (const eventhandle::DropTarget &t : r.pane->eventHandle()->targets())
            if (t.item == other && t.type == 1)
                found = t.point == above;
        QVERIFY(found);
        r.release(r.at(above + QPointF(3, 4)));
        QCOMPARE(wrapper->next, other);
    }

    void hatAndCapTargets()
    {
        Rig r;
        KVBlockBase *stack = r.add(makeWait(), 300, 200);
        KVBlockBase *hat = r.add(makeBlock(OpcodeMap::nameOf(400)), 300, 500);
        QVERIFY(hat && hat->isHat);
        r.dragTo(hat, QPointF(320, 500));
        // A hat can have nothing above it, so the place above another stack is all it may be
        // offered. The check for a list that is not empty keeps this loop from passing without
        // having looked at anything.
        for (const eventhandle::DropTarget &t : r.pane->eventHandle()->targets())
            QCOMPARE(t.type, 1);
        QVERIFY(!r.pane->eventHandle()->targets().isEmpty());
        r.release(r.at(QPointF(323, 503)));
        // The hidden main hat offers nothing; the visible one takes a block below it.
        r.pane->mainHat()->hide();
        KVBlockBase *w = r.add(makeWait(), 300, 400);
        r.dragTo(w, QPointF(310, 400));
        // The whole list is searched and not just the current target, so the result does not
        // depend on how near the hat is to the pointer.
        for (const eventhandle::DropTarget &t : r.pane->eventHandle()->targets())
            QVERIFY(t.item != r.pane->mainHat());
        r.release(r.at(QPointF(313, 403)));
        Q_UNUSED(stack);
    }

    // A block taken out of a stack and dropped on free canvas is a cut; undo puts it back.
    void cutFromStack()
    {
        Rig r;
        KVBlockBase *top = r.add(makeWait(), 300, 200);
        KVBlockBase *mid = makeWait();
        KVBlockBase *last = makeWait();
        top->setNextBlock(mid);
        mid->setNextBlock(last);
        const QStringList before = canvasState(r.pane);
        r.drop(mid, QPointF(500, 500));
        QVERIFY(!top->next);
        // Being a direct child of the canvas root is what makes the block a script of its own. The
        // block below it has come along, which the next check shows.
        QCOMPARE(mid->parentItem(), static_cast<QGraphicsItem *>(r.pane->canvasRoot()));
        QCOMPARE(mid->next, last);
        QCOMPARE(childTypes(lastGroup(r.pane)), QStringList{"cut"});
        r.pane->undo();
        QCOMPARE(top->next, mid);
        QCOMPARE(canvasState(r.pane), before);
    }

    void reporterIntoOccupiedSlot()
    {
        Rig r;
        KVBlockBase *w = r.add(makeWait(), 300, 200);
        KVBlockBase *first = r.add(makeReporter("a"), 300, 400);
        KVBlockBase *second = r.add(makeReporter("b"), 300, 500);
        const QStringList before = canvasState(r.pane);
        r.drop(first, w->args().first()->scenePos() + QPointF(3, 2));
        QCOMPARE(w->args().first(), static_cast<QGraphicsItem *>(first));
        // The aim is now the reporter that fills the slot, since it has taken the place of the
        // slot's own editor. Dropping the second one there puts the first out, and the two undos
        // then go back one step each: first to reporter "a" in the slot, then to the untouched
        // canvas.
        r.drop(second, first->scenePos() + QPointF(2, 2));
        QCOMPARE(w->args().first(), static_cast<QGraphicsItem *>(second));
        QCOMPARE(r.pane->undoStack()->count(), 2);
        r.pane->undo();
        QCOMPARE(w->args().first(), static_cast<QGraphicsItem *>(first));
        r.pane->undo();
        QCOMPARE(canvasState(r.pane), before);
    }

    // Dropping on the palette deletes as one group; undo restores the stack where it was.
    void dropOnPaletteDeletes_data()
    {
        QTest::addColumn<bool>("fromStack");
        QTest::newRow("top-level stack") << false;
        QTest::newRow("middle of a stack") << true;
    }
    void dropOnPaletteDeletes()
    {
        QFETCH(bool, fromStack);
        Rig r;
        KVBlockBase *top = r.add(makeWait(), 300, 200);
        KVBlockBase *victim = top;
        // The victim gets a block below it, so the delete has to take along the rest of the stack
        // and the undo has to bring both back.
        if (fromStack) {
            victim = makeWait();
            top->setNextBlock(victim);
            victim->setNextBlock(makeWait());
        }
        // The block is followed by its id because the delete removes the object. After the undo it
        // is looked up again, and the old pointer must not be used.
        const QString id = victim->id;
        const QStringList before = canvasState(r.pane);
        // The drag stops over the canvas first, where the bin is shown but closed. The next move,
        // to x -60, is over the palette and opens it.
        r.dragTo(victim, QPointF(80, 300));
        QCOMPARE(r.trash, 1);
        r.move(r.at(QPointF(-60, 300)));
        QCOMPARE(r.trash, 2);
        r.release(r.at(QPointF(-60, 300)));
        QCOMPARE(r.trash, 0);
        QVERIFY(!KVBlockBase::findBlock(id));
        QCOMPARE(r.pane->undoStack()->count(), 1);
        // The group is the same for both rows, so a stack that was never part of another one is
        // recorded in the same three steps as one taken from the middle.
        QCOMPARE(childTypes(lastGroup(r.pane)), (QStringList{"insert", "move", "delete"}));
        r.pane->undo();
        QVERIFY(KVBlockBase::findBlock(id));
        QCOMPARE(canvasState(r.pane), before);
    }

    void mainHatIsNeverDeleted()
    {
        Rig r;
        KVBlockBase *hat = r.pane->mainHat();
        hat->setPos(300, 200);
        r.dragTo(hat, QPointF(60, 300));
        r.move(r.at(QPointF(-60, 300)));
        // The bin does not even appear for the main hat, although the pointer is over the palette.
        // The drop counts as a plain move, and the corner, which would be at x -63, is held back
        // to the canvas.
        QCOMPARE(r.trash, 0);
        r.release(r.at(QPointF(-60, 300)));
        QVERIFY(r.pane->mainHat());
        QCOMPARE(childTypes(lastGroup(r.pane)), QStringList{"move"});
        // Never left of or above (5, 5).
        QVERIFY(hat->pos().x() >= 5 && hat->pos().y() >= 5);
    }

    void paletteDrag_data()
    {
        QTest::addColumn<bool>("backOnPalette");
        QTest::newRow("dropped on the canvas") << false;
        QTest::newRow("dropped back on the palette") << true;
    }
    void paletteDrag()
    {
        QFETCH(bool, backOnPalette);
        Rig r;
        KVBlockBase *target = r.add(makeWait(), 300, 200);
        KVBlockBase *fresh = makeWait();
        const QString id = fresh->id;
        const QPointF start(200, 400);
        // The press happens outside the canvas in a palette drag, so no press event is sent here.
        // The pane gets the block, its start place and the global point of the press instead, and
        // the moves then go to the canvas as in other drags.
        const QPoint pressGlobal = r.vp()->mapToGlobal(r.at(start + QPointF(3, 3)));
        QCursor::setPos(pressGlobal);
        r.pane->startPaletteDrag(fresh, start, pressGlobal);
        QCOMPARE(fresh->scenePos(), start);
        const QPointF point = backOnPalette ? QPointF(-80, 300) : target->mapToScene(QPointF(0, target->outline->nextBlockY() - 3));
        r.move(r.at(start + QPointF(10, 10)));
        r.move(r.at(point + QPointF(3, 3)));
        r.release(r.at(point + QPointF(3, 3)));
        if (backOnPalette) {
            QVERIFY(!KVBlockBase::findBlock(id));
            // A block that is brought back was never part of the project, so there must be nothing
            // to undo.
            QCOMPARE(r.pane->undoStack()->count(), 0);
            return;
        }
        QCOMPARE(target->next, fresh);
        QVERIFY(!fresh->isNewDrag);
        QCOMPARE(childTypes(lastGroup(r.pane)), (QStringList{"create", "move", "insert"}));
        r.pane->undo();
        // Undoing the creation removes the block itself, so from here on it is reached only
        // through its id; fresh may no longer be used. Redo has to give the block the same id, or
        // the lookup would fail.
        QVERIFY(!KVBlockBase::findBlock(id));
        QVERIFY(!target->next);
        r.pane->redo();
        QVERIFY(KVBlockBase::findBlock(id));
        QCOMPARE(target->next, KVBlockBase::findBlock(id));
    }

    void contextMenus_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<bool>("longPress");
        QTest::addColumn<QStringList>("rows");
        const QStringList command{"k_copy_paste", "k_copy", "k_delete", "k_add_comment"};
        const QStringList mainHat{"k_add_comment"};
        const QStringList canvas{"k_add_comment"};
        QTest::newRow("command, right button") << "command" << false << command;
        QTest::newRow("command, long press") << "command" << true << command;
        QTest::newRow("main hat, right button") << "main" << false << mainHat;
        QTest::newRow("main hat, long press") << "main" << true << mainHat;
        QTest::newRow("empty canvas, right button") << "canvas" << false << canvas;
        QTest::newRow("empty canvas, long press") << "canvas" << true << canvas;
    }
    void contextMenus()
    {
        QFETCH(QString, on);
        QFETCH(bool, longPress);
        QFETCH(QStringList, rows);
        Rig r;
        KVBlockBase *w = r.add(makeWait(), 300, 200);
        r.pane->mainHat()->setPos(300, 400);
        // This default is the empty canvas; the wait at (300, 200) and the main hat at (300, 400)
        // are far enough away not to be hit.
        QPointF p(600, 600);
        if (on == "command")
            p = w->scenePos() + QPointF(4, 4);
        else if (on == "main")
            p = r.pane->mainHat()->scenePos() + QPointF(10, 10);
        if (longPress) {
            // With a long press the menu opens while the button is still down, so it is waited for
            // before the release. The right button is the other way round: nothing may open on the
            // press, only on the release.
            r.press(r.at(p));
            QVERIFY(Menu::openMenus(r.pane).isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(Menu::openMenus(r.pane).size(), 1, 3000);
            r.release(r.at(p));
        } else {
            r.press(r.at(p), Qt::RightButton);
            QVERIFY(Menu::openMenus(r.pane).isEmpty());
            r.release(r.at(p), Qt::RightButton);
        }
        // This has to come before the next check: with no open menu it fails and leaves the test,
        // so first() is never called on an empty list.
        QCOMPARE(menuValues(r.pane), rows);
        QCOMPARE(Menu::openMenus(r.pane).first()->name, QStringLiteral("copypaste"));
        QCOMPARE(r.pane->undoStack()->count(), 0);
    }

    void moveCancelsLongPress()
    {
        Rig r;
        KVBlockBase *w = r.add(makeWait(), 300, 200);
        const QPointF p = w->scenePos() + QPointF(4, 4);
        r.press(r.at(p));
        r.move(r.at(p + QPointF(1, 0)));
        // The wait has to stay longer than the long-press delay. If it were shorter, no menu would
        // be open yet and the test would pass without showing anything.
        QTest::qWait(1300);
        QVERIFY(Menu::openMenus(r.pane).isEmpty());
        r.release(r.at(p + QPointF(1, 0)));
    }

    // A click on a slot edits it; a one-pixel move makes it a drag instead.
    void slotClick_data()
    {
        QTest::addColumn<int>("moveBy");
        QTest::newRow("click") << 0;
        QTest::newRow("one pixel move") << 1;
    }
    void slotClick()
    {
        QFETCH(int, moveBy);
        Rig r;
        KVBlockBase *w = r.add(makeWait(), 300, 200);
        auto *slot = KVBlockBase::asSlot(w->args().first());
        QVERIFY(slot);
        const QPoint p = r.at(slot->sceneBoundingRect().center());
        r.press(p);
        // Zero means that no move event is sent at all, not a move by zero pixels, so the press
        // and release form a pure click. A move of one pixel must both keep the editor closed and
        // leave one group on the undo stack.
        if (moveBy)
            r.move(p + QPoint(moveBy, 0));
        r.release(p + QPoint(moveBy, 0));
        // A slot may have no edit frame as long as nobody has edited it, so a null frame counts as
        // not editing, just like a hidden one.
        const bool editing = slot->editFrame && slot->editFrame->isVisible();
        QCOMPARE(editing, moveBy == 0);
        QCOMPARE(r.pane->undoStack()->count(), moveBy == 0 ? 0 : 1);
    }

    // A press taken by a menu row does not open the slot underneath.
    void consumedPressOpensNoEditor()
    {
        Rig r;
        KVBlockBase *w = r.add(makeWait(), 300, 200);
        auto *slot = KVBlockBase::asSlot(w->args().first());
        const QPoint p = r.at(slot->sceneBoundingRect().center());
        r.press(p);
        // Stands in for the menu row: the event is marked as handled between the press and the
        // release, and the release must then do nothing to the slot.
        BlockCanvas::get().markEventHandled();
        r.release(p);
        QVERIFY(!slot->editFrame || !slot->editFrame->isVisible());
    }

    void pressInEmptyMouthPicksNothing()
    {
        Rig r;
        KVBlockBase *c = r.add(makeBlock(302), 300, 200);
        const QPointF mouth = c->mapToScene(QPointF(40, c->outline->firstMouthY() + 8));
        // The block is dragged away a little and back to where it was, so the mouth point worked
        // out above still fits. It now has one drag behind it, and the press below must not pick
        // it up again.
        r.drop(c, QPointF(300, 200));
        QCOMPARE(r.pane->undoStack()->count(), 1);
        const QPointF before = c->scenePos();
        r.press(r.at(mouth));
        // The opening of the C block is not part of its shape: a press there goes through to the
        // canvas, though it is inside the block's outer box.
        QCOMPARE(r.pane->eventHandle()->state(), int(eventhandle::EventHandleBase::PressedCanvas));
        r.release(r.at(mouth));
        QCOMPARE(c->scenePos(), before);
    }

    // Paste places every script of the clipboard, the first under the cursor.
    void pastePlacesEveryScript()
    {
        Rig r;
        KVBlockBase *a = r.add(makeWait(), 100, 100);
        KVBlockBase *b = r.add(makeWait(), 160, 220);
        // The clipboard project is put together by hand: the project of the first stack, with the
        // script of the second added to its script list.
        QJsonObject project = r.pane->projectOfStack(a);
        QJsonObject second = r.pane->projectOfStack(b);
        QJsonArray scripts = project.value("Scripts").toArray();
        scripts.append(second.value("Scripts").toArray().first());
        project.insert("Scripts", scripts);
        const QPointF cursor(400, 300);
        QCursor::setPos(r.vp()->mapToGlobal(r.at(cursor)));
        const int before = r.pane->scripts().size();
        QCOMPARE(r.pane->pasteProject(project), 0);
        QList<KVBlockBase *> pasted;
        // What is left after taking out the two originals and the main hat must be the pasted
        // scripts.
        for (KVBlockBase *top : r.pane->scripts())
            if (top != a && top != b && top != r.pane->mainHat())
                pasted << top;
        QCOMPARE(pasted.size(), 2);
        QCOMPARE(r.pane->scripts().size(), before + 2);
        // The order in which scripts() gives the copies is not relied on. The originals are (60,
        // 120) apart, from (100, 100) to (160, 220), and the copies must keep that distance: one
        // at (400, 300) and the other at (460, 420).
        QList<QPointF> got{pasted.at(0)->scenePos(), pasted.at(1)->scenePos()};
        QVERIFY(got.contains(cursor));
        QVERIFY(got.contains(cursor + QPointF(60, 120)));
        // Both scripts belong to one undo group, so a single undo takes the whole paste back.
        QCOMPARE(r.pane->undoStack()->count(), 1);
        r.pane->undo();
        QCOMPARE(r.pane->scripts().size(), before);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Test mode makes QStandardPaths give separate test locations instead of the user's own. It is
    // switched on before the configuration is loaded, so that no path is asked for too early.
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    // The program's own wiring of the block model.
    startBlockMode();
    startBlockModel();
    PointerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pointer.moc"
