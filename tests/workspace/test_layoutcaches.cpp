// What the canvas keeps between changes (outline bounds, stacks laid out once per read, the
// comment list) must show the same layout, the same comments and the same program text as
// building the same scripts from scratch, after edits, undo, paste and load.
#include "common/Config.h"
#include "app/window/BlockWiring.h"
#include "workspace/CanvasCode.h"
#include "common/widgets/ZoomButtons.h"
#include "workspace/FocusManager.h"
#include "args/ArgValidator.h"
#include "blocks/ArgLinkage.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockWrittenForm.h"
#include "blocks/KVBlockShapeBase.h"
#include "codegen/blockCode.h"
#include "workspace/BlockCommands.h"
#include "workspace/BrikkaComment.h"
#include "workspace/CommentCommands.h"
#include "workspace/DragWidget.h"
#include "WorkspaceTestUtil.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <typeinfo>

namespace {

// One line per block in visiting order: opcode, place in its parent, outline sizes, bounds.
QStringList layoutOf(const QList<KVBlockBase *> &scripts)
{
    QStringList out;
    for (KVBlockBase *b : KVBlockBase::collectBlocks(scripts)) {
        const KVBlockShapeBase *o = b->outline;
        const QRectF r = b->boundingRect();
        out << QStringLiteral("%1 @%2,%3 %4x%5 m%6/%7 [%8 %9 %10 %11]")
                   .arg(b->opcode)
                   .arg(b->pos().x())
                   .arg(b->pos().y())
                   .arg(o ? o->shapeWidth() : -1)
                   .arg(o ? o->shapeHeight() : -1)
                   .arg(o ? o->firstMouthHeight : -1)
                   .arg(o ? o->secondMouthHeight : -1)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    }
    return out;
}

// One line per block in visiting order: where each of its labels, icons, slots and reporters
// sits in it, and how big it is.
QStringList contentOf(const QList<KVBlockBase *> &scripts)
{
    QStringList out;
    for (KVBlockBase *b : KVBlockBase::collectBlocks(scripts)) {
        QString line = b->opcode;
        for (QGraphicsItem *item : qAsConst(b->items)) {
            const QRectF r = item->boundingRect();
            line += QStringLiteral(" [%1,%2 %3x%4]").arg(item->x()).arg(item->y()).arg(r.width()).arg(r.height());
        }
        out << line;
    }
    return out;
}

// Every item of the scene in drawing order, bottom first: kind, place and size.
QStringList stackingOf(QGraphicsScene *scene)
{
    QStringList out;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        const QGraphicsObject *object = item->toGraphicsObject();
        const QPointF at = item->scenePos();
        const QSizeF size = item->boundingRect().size();
        out << QStringLiteral("%1 @%2,%3 %4x%5")
                   .arg(QString::fromLatin1(object ? object->metaObject()->className() : typeid(*item).name()))
                   .arg(at.x())
                   .arg(at.y())
                   .arg(size.width())
                   .arg(size.height());
    }
    return out;
}

QString cSource(ScriptsPane *pane)
{
    blockCode generator(nullptr);
    return generateProgram(generator, pane->scripts());
}

KVBlockBase *number(KVBlockBase *b, int slot, const QString &value)
{
    b->setArgValue(slot, value);
    b->updateLayout();
    return b;
}

// main: wait, forever { wait (1 + 222), if-else { forever { wait } } else { wait, wait } }.
// Joined link by link, as the pointer handling does.
KVBlockBase *buildProgram(KVBlockBase *hat)
{
    KVBlockBase *loop = makeBlock(303);
    KVBlockBase *innerLoop = makeBlock(303);
    KVBlockBase *ifElse = makeBlock(306);
    KVBlockBase *wait = makeWait();
    KVBlockBase *plus = makeBlock(504);
    number(plus, 0, QStringLiteral("1"));
    number(plus, 1, QStringLiteral("222"));
    wait->setArgBlock(0, plus);
    wait->updateLayout();
    hat->setNextBlock(number(makeWait(), 0, QStringLiteral("3")));
    hat->bottomBlock()->setNextBlock(loop);
    loop->setSubStack1(wait);
    wait->setNextBlock(ifElse);
    innerLoop->setSubStack1(number(makeWait(), 0, QStringLiteral("4")));
    ifElse->setSubStack1(innerLoop);
    ifElse->setSubStack2(makeWait());
    ifElse->subStack2->setNextBlock(number(makeWait(), 0, QStringLiteral("999.99")));
    return hat;
}

// The arrays of the scripts as the block writer gives them, with the forms the blocks keep.
QJsonArray formsOf(const QList<KVBlockBase *> &scripts)
{
    QJsonArray out;
    for (KVBlockBase *top : scripts)
        out.append(BlockJson::toJsonArray(top));
    return out;
}

// The same, every block written from scratch.
QJsonArray freshFormsOf(const QList<KVBlockBase *> &scripts)
{
    for (KVBlockBase *b : KVBlockBase::collectBlocks(scripts))
        b->writtenForm.reset();
    return formsOf(scripts);
}


// The canvas as a plain view of the same scene, scrolled and zoomed alike, draws it: every
// item, with no part of the scene left out.
QImage plainPicture(ScriptsPane *pane)
{
    QGraphicsView plain(pane->scene());
    plain.setFrameShape(pane->frameShape());
    plain.setHorizontalScrollBarPolicy(pane->horizontalScrollBarPolicy());
    plain.setVerticalScrollBarPolicy(pane->verticalScrollBarPolicy());
    plain.viewport()->setObjectName(pane->viewport()->objectName());
    plain.viewport()->setStyleSheet(pane->viewport()->styleSheet());
    plain.setTransform(pane->transform());
    plain.resize(pane->size());
    plain.show();
    QTest::qWaitForWindowExposed(&plain);
    plain.horizontalScrollBar()->setValue(pane->horizontalScrollBar()->value());
    plain.verticalScrollBar()->setValue(pane->verticalScrollBar()->value());
    QCoreApplication::processEvents();
    return plain.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class LayoutCachesTest : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheJoinedLayout()
    {
        Canvas c;
        buildProgram(c->mainHat());
        const QStringList joined = layoutOf(c->scripts());
        const QStringList content = contentOf(c->scripts());
        const QString code = cSource(c.pane.get());
        QByteArray saved;
        QVERIFY(c->saveProject(saved));

        c->resetCanvas();
        QVERIFY(c.load(saved));
        QCOMPARE(layoutOf(c->scripts()), joined);
        QCOMPARE(contentOf(c->scripts()), content);
        QCOMPARE(cSource(c.pane.get()), code);
    }

    // A slot read from a file shows its saved text, and it and its block are laid out as that
    // text typed in lays them out; a text typed in after opening lays the block out again.
    void loadedSlotsShowTheirValues_data()
    {
        QTest::addColumn<int>("opcode");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("typed");
        QTest::newRow("short number") << 305 << 0 << "7" << "250";
        QTest::newRow("long number") << 305 << 0 << "999.99" << "1";
        QTest::newRow("the new slot's number") << 305 << 0 << "10" << "0.5";
        QTest::newRow("reporter's second slot") << 504 << 1 << "222222" << "3";
        QTest::newRow("wide text") << 2000 << 0 << "WWWWWW" << "x";
        QTest::newRow("empty text") << 2000 << 0 << "" << "ab12";
    }
    void loadedSlotsShowTheirValues()
    {
        QFETCH(int, opcode);
        QFETCH(int, slot);
        QFETCH(QString, saved);
        QFETCH(QString, typed);
        // The block alone on a canvas, with the text typed into the slot.
        auto typedIn = [&](const QString &text) {
            Canvas c;
            KVBlockBase *b = c.add(makeBlock(opcode));
            b->argAt(slot)->field()->setPlainText(text);
            QCoreApplication::processEvents();
            return layoutOf({b}) + contentOf({b});
        };
        // Each taken before the loaded block is there: a debug item's name is the canvas's one.
        const QStringList shownSaved = typedIn(saved);
        const QStringList shownTyped = typedIn(typed);
        QByteArray file;
        QString id;
        {
            Canvas c;
            KVBlockBase *b = c.add(makeBlock(opcode));
            b->setArgValue(slot, saved);
            b->updateLayout();
            id = b->id;
            QVERIFY(c->saveProject(file));
        }
        Canvas c;
        QVERIFY(c.load(file));
        QCoreApplication::processEvents();
        KVBlockBase *b = KVBlockBase::findBlock(id);
        QVERIFY(b);
        BlockArgBase *s = b->argAt(slot);
        QCOMPARE(s->text(), saved);
        QCOMPARE(s->value.toString(), saved);
        QCOMPARE(layoutOf({b}) + contentOf({b}), shownSaved);

        s->field()->setPlainText(typed);
        QCoreApplication::processEvents();
        QCOMPARE(s->value.toString(), typed);
        QCOMPARE(layoutOf({b}) + contentOf({b}), shownTyped);
    }

    // Opening a project takes each stack into the scene through the canvas's own road; it is
    // drawn and hit in the same order as the same stacks parented straight onto the canvas.
    void loadKeepsTheStackingOrder()
    {
        Canvas c;
        buildProgram(c->mainHat());
        QByteArray saved;
        QVERIFY(c->saveProject(saved));
        c->resetCanvas();
        QVERIFY(c.load(saved));
        const QStringList loaded = stackingOf(c->scene());

        Canvas whole;
        QJsonObject document;
        QVERIFY(ProjectIO::parse(saved, &document).ok());
        ProjectContent content;
        QCOMPARE(ProjectIO::fromJson(document, &content, nullptr, false), 0);
        delete whole->mainHat();
        for (KVBlockBase *top : qAsConst(content.scripts))
            top->setParentItem(whole->canvasRoot());
        QCOMPARE(stackingOf(whole->scene()), loaded);
    }

    // Every edit is laid out at once; undo and redo come back to the layout that reading the
    // saved result from scratch gives.
    void editsUndoAndRedoMatchAFreshRead_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("wider slot in a mouth") << 0;
        QTest::newRow("stack taken out of a mouth") << 1;
        QTest::newRow("reporter taken out of a slot") << 2;
    }
    void editsUndoAndRedoMatchAFreshRead()
    {
        QFETCH(int, edit);
        Canvas c;
        KVBlockBase *hat = buildProgram(c->mainHat());
        const QStringList before = layoutOf(c->scripts());
        const QString codeBefore = cSource(c.pane.get());
        KVBlockBase *loop = hat->next->next;
        KVBlockBase *ifElse = loop->subStack1->next;
        switch (edit) {
        case 0:
            c->undoStack()->push(new BlockArgEditCommand(c->model(), ifElse->subStack1->subStack1->id, 0,
                                                         QStringLiteral("888.88"), QStringLiteral("4")));
            break;
        case 1:
            c->removeStackWithUndo(ifElse->subStack2);
            break;
        case 2:
            c->removeStackWithUndo(KVBlockBase::asBlock(loop->subStack1->args().at(0)));
            break;
        }
        QCoreApplication::processEvents();
        const QStringList edited = layoutOf(c->scripts());
        const QString codeEdited = cSource(c.pane.get());
        QVERIFY(edited != before);
        QVERIFY(codeEdited != codeBefore);

        QByteArray saved;
        QVERIFY(c->saveProject(saved));
        {
            Canvas fresh;
            QVERIFY(fresh.load(saved));
            QCOMPARE(layoutOf(fresh->scripts()), edited);
            QCOMPARE(cSource(fresh.pane.get()), codeEdited);
        }

        c->undoStack()->undo();
        QCoreApplication::processEvents();
        QCOMPARE(layoutOf(c->scripts()), before);
        QCOMPARE(cSource(c.pane.get()), codeBefore);
        c->undoStack()->redo();
        QCoreApplication::processEvents();
        QCOMPARE(layoutOf(c->scripts()), edited);
        QCOMPARE(cSource(c.pane.get()), codeEdited);
    }

    // The block writer keeps each block's array while nothing it is made from changed: after
    // every kind of edit, and its undo and redo, the kept arrays give what writing every block
    // anew gives, and the program text follows.
    void writtenFormsFollowEdits_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("typed slot value") << 0;
        QTest::newRow("stack taken out of a mouth") << 1;
        QTest::newRow("reporter taken out of a slot") << 2;
        QTest::newRow("stack pasted") << 3;
        QTest::newRow("slot value of another type, set directly") << 4;
        QTest::newRow("variable renamed in a reporter") << 5;
        QTest::newRow("block put into a mouth") << 6;
        QTest::newRow("reporter put into a slot") << 7;
    }
    void writtenFormsFollowEdits()
    {
        QFETCH(int, edit);
        Canvas c;
        KVBlockBase *hat = buildProgram(c->mainHat());
        KVBlockBase *loop = hat->next->next;
        KVBlockBase *ifElse = loop->subStack1->next;
        KVBlockBase *variable = makeReadVariable(QStringLiteral("speed"));
        KVBlockBase *lastWait = ifElse->subStack2->next;
        lastWait->setArgBlock(0, variable);
        lastWait->updateLayout();
        QCOMPARE(formsOf(c->scripts()), freshFormsOf(c->scripts()));
        const QJsonArray before = formsOf(c->scripts());
        const QString codeBefore = cSource(c.pane.get());
        QCOMPARE(formsOf(c->scripts()), before);

        bool undoable = true;
        switch (edit) {
        case 0:
            c->undoStack()->push(new BlockArgEditCommand(c->model(), ifElse->subStack1->subStack1->id, 0,
                                                         QStringLiteral("888.88"), QStringLiteral("4")));
            break;
        case 1:
            c->removeStackWithUndo(ifElse->subStack2);
            break;
        case 2:
            c->removeStackWithUndo(KVBlockBase::asBlock(loop->subStack1->args().at(0)));
            break;
        case 3:
            QCOMPARE(c->pasteProject(c->projectOfStack(loop)), 0);
            undoable = false;
            break;
        case 4: {
            BlockArgBase *slot = hat->next->argAt(0);
            QVERIFY(slot);
            QCOMPARE(slot->value.toString(), QStringLiteral("3"));
            slot->value = 3; // the same text, as a number
            undoable = false;
            break;
        }
        case 5:
            variable->renameVariable(QStringLiteral("pace"));
            undoable = false;
            break;
        case 6:
            ifElse->subStack1->subStack1->setNextBlock(makeWait());
            undoable = false;
            break;
        case 7: {
            KVBlockBase *plus = makeBlock(504);
            hat->next->setArgBlock(0, plus);
            hat->next->updateLayout();
            hat->fixStackLayout();
            undoable = false;
            break;
        }
        }
        QCoreApplication::processEvents();
        const QJsonArray edited = formsOf(c->scripts());
        const QString codeEdited = cSource(c.pane.get());
        QVERIFY(edited != before);
        QCOMPARE(edited, freshFormsOf(c->scripts()));
        QCOMPARE(cSource(c.pane.get()), codeEdited);
        if (!undoable)
            return;

        c->undoStack()->undo();
        QCoreApplication::processEvents();
        QCOMPARE(formsOf(c->scripts()), before);
        QCOMPARE(cSource(c.pane.get()), codeBefore);
        QCOMPARE(formsOf(c->scripts()), freshFormsOf(c->scripts()));
        c->undoStack()->redo();
        QCoreApplication::processEvents();
        QCOMPARE(formsOf(c->scripts()), edited);
        QCOMPARE(cSource(c.pane.get()), codeEdited);
        QCOMPARE(formsOf(c->scripts()), freshFormsOf(c->scripts()));
    }

    void pasteShowsTheCopiedLayout()
    {
        Canvas c;
        KVBlockBase *hat = buildProgram(c->mainHat());
        KVBlockBase *loop = hat->next->next;
        const QStringList copied = layoutOf({loop});
        const int scripts = c->scripts().size();
        QCOMPARE(c->pasteProject(c->projectOfStack(loop)), 0);
        const QList<KVBlockBase *> after = c->scripts();
        QCOMPARE(after.size(), scripts + 1);
        QStringList pasted = layoutOf({after.last()});
        // The pasted stack stands on the canvas; only its own place differs.
        QVERIFY(!pasted.isEmpty());
        pasted.first() = copied.first();
        QCOMPARE(pasted, copied);
    }

    // The comment list is in the scene's stacking order, bottom first, whether the comments
    // are free or attached to blocks deep in a stack, and follows new and deleted comments.
    void commentsInStackingOrder()
    {
        Canvas c;
        KVBlockBase *hat = buildProgram(c->mainHat());
        KVBlockBase *deep = hat->next->next->subStack1->next->subStack2->next;
        auto expected = [&c]() {
            QList<QGraphicsItem *> out;
            for (QGraphicsItem *item : c->scene()->items(Qt::AscendingOrder))
                if (BrikkaComment::asComment(item))
                    out << item;
            return out;
        };
        c->createComment(nullptr, 400, 40);
        c->createComment(deep, 0, 0);
        c->createComment(hat->next, 0, 0);
        c->createComment(nullptr, 20, 300);
        c->createComment(hat, 0, 0);
        c->refreshScripts();
        QCOMPARE(c->comments().size(), 5);
        QCOMPARE(c->comments(), expected());

        c->undoStack()->undo(); // the comment on the hat goes
        c->refreshScripts();
        QCOMPARE(c->comments().size(), 4);
        QCOMPARE(c->comments(), expected());

        QByteArray saved;
        QVERIFY(c->saveProject(saved));
        Canvas fresh;
        QVERIFY(fresh.load(saved));
        fresh->refreshScripts();
        QCOMPARE(fresh->comments().size(), 4);
        QList<QGraphicsItem *> scene;
        for (QGraphicsItem *item : fresh->scene()->items(Qt::AscendingOrder))
            if (BrikkaComment::asComment(item))
                scene << item;
        QCOMPARE(fresh->comments(), scene);
    }

    // The canvas root tells the scene that its children stay inside it: blocks anywhere in a
    // grown scene must still be hit and drawn.
    void blocksHitAndDrawnAnywhere_data()
    {
        QTest::addColumn<QPointF>("place");
        QTest::newRow("first screen") << QPointF(40, 40);
        QTest::newRow("beyond the first size") << QPointF(15000, 42000);
        QTest::newRow("far corner of the old largest scene") << QPointF(88000, 88000);
        QTest::newRow("far corner of the largest scene") << QPointF(kMostCanvasSide - 2000, kMostCanvasSide - 2000);
        QTest::newRow("past the far corner, where a file put it")
            << QPointF(kMostCanvasSide + 5000, kMostCanvasSide + 5000);
    }
    void blocksHitAndDrawnAnywhere()
    {
        QFETCH(QPointF, place);
        Canvas c;
        c->ensureSceneSize(kMostCanvasSide, kMostCanvasSide);
        KVBlockBase *top = c.add(makeBlock(303), int(place.x()), int(place.y()));
        KVBlockBase *inner = makeWait();
        top->setSubStack1(inner);
        for (int i = 0; i < 30; ++i)
            inner->bottomBlock()->setNextBlock(makeWait());
        KVBlockBase *last = inner->bottomBlock();
        const QPointF inLast = last->mapToScene(QPointF(4, 10));
        const QList<QGraphicsItem *> hit =
            c->scene()->items(inLast, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
        bool found = false;
        for (QGraphicsItem *item : hit)
            for (QGraphicsItem *i = item; i && !found; i = i->parentItem())
                found = i == last;
        QVERIFY(found);

        const QRectF area = last->mapRectToScene(last->boundingRect());
        QImage picture(area.size().toSize(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        c->scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        painter.end();
        const QColor colour = last->outline->color;
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                coloured += QColor(picture.pixel(x, y)) == colour;
        QVERIFY2(coloured > picture.width() * picture.height() / 4, qPrintable(QString::number(coloured)));
    }

    // Opening a project repaints the canvas as a whole instead of item by item: the window
    // shows every opened block, as a full fresh picture of the canvas does.
    void openedCanvasIsShownWhole()
    {
        Canvas c;
        buildProgram(c->mainHat());
        QByteArray saved;
        QVERIFY(c->saveProject(saved));
        c->resetCanvas();
        c->resize(900, 700);
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.pane.get()));
        for (ZoomButtons *overlay : c->findChildren<ZoomButtons *>())
            overlay->hide();
        QTest::qWait(50);
        QWidget *vp = c->viewport();
        auto shown = [&c, vp] {
            return vp->screen()->grabWindow(c->winId()).toImage().copy(
                QRect(vp->mapTo(c.pane.get(), QPoint(0, 0)), vp->size()));
        };
        const QImage empty = shown();
        QVERIFY(c.load(saved));
        QTest::qWait(50);
        const QImage opened = shown();
        const QImage fresh = vp->grab().toImage();
        QVERIFY(opened.convertToFormat(QImage::Format_RGB32) != empty.convertToFormat(QImage::Format_RGB32));
        QVERIFY(opened.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32));
    }

    // The canvas repaints only what changed: after a drag through the canvas the window's
    // pixels must equal a full fresh picture of the same canvas. With the drag picture of the
    // main window over the canvas, the canvas under it is not painted again where nothing
    // changed: at every step the window must show what a fresh picture of the canvas with the
    // drag picture over it shows, as the script passes over another stack and the drop
    // preview appears and moves under the picture.
    void partialRepaintsLeaveNoTrace_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("a block dragged") << false;
        QTest::newRow("the main script's picture dragged over a stack") << true;
    }
    void partialRepaintsLeaveNoTrace()
    {
        QFETCH(bool, picture);
        Canvas c;
        KVBlockBase *hat = buildProgram(c->mainHat());
        if (picture) {
            // A stack the script passes over, whose top it can snap to on its way.
            KVBlockBase *below =
                c.add(makeWait(), int(hat->scenePos().x()) + 4, int(hat->scenePos().y()) + 220);
            for (int i = 0; i < 8; ++i)
                below->bottomBlock()->setNextBlock(number(makeWait(), 0, QString::number(i)));
            sDragWidget = new DragWidget(c.pane.get());
            sDragWidget->hide();
        }
        c->resize(900, 700);
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.pane.get()));
        // The zoom column is a widget of its own over the viewport: not part of the canvas picture.
        for (ZoomButtons *overlay : c->findChildren<ZoomButtons *>())
            overlay->hide();
        QWidget *vp = c->viewport();
        auto send = [vp](QEvent::Type type, const QPoint &p, Qt::MouseButton b, Qt::MouseButtons held) {
            QCursor::setPos(vp->mapToGlobal(p));
            QMouseEvent e(type, p, vp->mapToGlobal(p), b, held, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
            QCoreApplication::processEvents();
        };
        auto shown = [&c, vp] {
            return vp->screen()
                ->grabWindow(c->winId())
                .toImage()
                .copy(QRect(vp->mapTo(c.pane.get(), QPoint(0, 0)), vp->size()))
                .convertToFormat(QImage::Format_RGB32);
        };
        // A fresh picture of the canvas, with the drag picture where the window shows it.
        auto fresh = [vp] {
            QImage canvas = vp->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (sDragWidget && sDragWidget->isVisible()) {
                QPainter painter(&canvas);
                painter.drawPixmap(sDragWidget->mapTo(vp->window(), QPoint(0, 0)) -
                                       vp->mapTo(vp->window(), QPoint(0, 0)),
                                   sDragWidget->grab());
            }
            return canvas;
        };
        KVBlockBase *dragged = picture ? hat : hat->next->next; // or the forever block and all below it
        QPoint p = c->mapFromScene(dragged->scenePos() + QPointF(picture ? 6 : 4, picture ? 6 : 4));
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < (picture ? 16 : 12); ++i) {
            p += picture ? QPoint(i % 2 ? 3 : 2, 16) : QPoint(17, i % 2 ? 9 : -4);
            send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            if (picture) {
                QTest::qWait(20);
                QVERIFY(sDragWidget->isVisible());
                QVERIFY2(shown() == fresh(), qPrintable(QStringLiteral("step %1").arg(i)));
            }
        }
        QTest::qWait(50);
        const QImage fresher = fresh();
        QCOMPARE(shown().size(), fresher.size());
        QVERIFY(shown() == fresher);
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        if (picture) {
            QTest::qWait(20);
            QVERIFY(shown() == fresh());
            delete sDragWidget;
        }
    }

    // The canvas paints only what reaches into its viewport: stacks that begin above, left of
    // or below it, blocks widened while off screen, a drag through it, must show as a view of
    // the whole scene shows them, and partial repaints must leave no trace.
    void partsReachingIntoTheViewportAreDrawn_data()
    {
        QTest::addColumn<QPoint>("scroll");
        // What changes below the first screen before the canvas is scrolled there.
        QTest::addColumn<QString>("change");
        QTest::newRow("top") << QPoint(0, 0) << QString();
        QTest::newRow("scrolled a little") << QPoint(0, 90) << QString();
        QTest::newRow("inside a long stack") << QPoint(0, 700) << QString();
        QTest::newRow("a stack reaching in from the right") << QPoint(500, 200) << QString();
        QTest::newRow("edited below, then scrolled to") << QPoint(0, 1500) << QStringLiteral("edit");
        QTest::newRow("edit undone below, then scrolled to") << QPoint(0, 1500) << QStringLiteral("undo");
        QTest::newRow("pasted below, then scrolled to") << QPoint(0, 1500) << QStringLiteral("paste");
        QTest::newRow("opened, then scrolled to") << QPoint(0, 1500) << QStringLiteral("load");
    }
    void partsReachingIntoTheViewportAreDrawn()
    {
        QFETCH(QPoint, scroll);
        QFETCH(QString, change);
        Canvas c;
        // A long stack with a loop in it, and a second one to the right of the first screen.
        KVBlockBase *lng = c.add(makeWait(), 40, 40);
        KVBlockBase *loop = makeBlock(303);
        for (int i = 0; i < 30; ++i)
            lng->bottomBlock()->setNextBlock(number(makeWait(), 0, QString::number(i)));
        lng->bottomBlock()->setNextBlock(loop);
        loop->setSubStack1(makeWait());
        for (int i = 0; i < 30; ++i)
            loop->subStack1->bottomBlock()->setNextBlock(makeWait());
        loop->setNextBlock(makeWait());
        KVBlockBase *right = c.add(makeWait(), 1000, 300);
        for (int i = 0; i < 20; ++i)
            right->bottomBlock()->setNextBlock(makeWait());
        c->resize(900, 700);
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.pane.get()));
        for (ZoomButtons *overlay : c->findChildren<ZoomButtons *>())
            overlay->hide();
        QTest::qWait(20);
        KVBlockBase *last = loop->subStack1->bottomBlock();
        QVERIFY(c->mapFromScene(last->scenePos()).y() > c->viewport()->height());
        const QString wide = QStringLiteral("123456789012345678901234567890");
        if (change == QLatin1String("edit")) {
            number(last, 0, wide);
        } else if (change == QLatin1String("undo")) {
            ScriptModel *model = c->model();
            model->push(new BlockArgEditCommand(model, last->id, 0, wide, last->argAt(0)->value.toString()));
            model->undo();
        } else if (change == QLatin1String("paste")) {
            QCursor::setPos(c->viewport()->mapToGlobal(QPoint(300, 660)));
            QCOMPARE(c->pasteProject(c->projectOfStack(right)), 0);
        } else if (change == QLatin1String("load")) {
            QByteArray saved;
            QVERIFY(c->saveProject(saved));
            c->resetCanvas();
            QTest::qWait(20);
            QVERIFY(c.load(saved));
        }
        QTest::qWait(20);
        c->horizontalScrollBar()->setValue(scroll.x());
        c->verticalScrollBar()->setValue(scroll.y());
        QTest::qWait(20);
        QWidget *vp = c->viewport();
        QCOMPARE(vp->grab().toImage().convertToFormat(QImage::Format_RGB32), plainPicture(c.pane.get()));

        // A drag of the visible part of the long stack, held.
        auto send = [vp](QEvent::Type type, const QPoint &p, Qt::MouseButton b, Qt::MouseButtons held) {
            QCursor::setPos(vp->mapToGlobal(p));
            QMouseEvent e(type, p, vp->mapToGlobal(p), b, held, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
            QCoreApplication::processEvents();
        };
        const QRectF shown = c->mapToScene(vp->rect()).boundingRect();
        KVBlockBase *dragged = nullptr;
        for (KVBlockBase *b : KVBlockBase::collectBlocks(c->scripts()))
            if (b->parentBlock() && !b->isReporter && shown.contains(b->scenePos() + QPointF(4, 4))) {
                dragged = b;
                break;
            }
        QVERIFY(dragged);
        QPoint p = c->mapFromScene(dragged->scenePos() + QPointF(4, 4));
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        // Towards the middle: near an edge the canvas would scroll by itself under the picture.
        const int across = p.x() < vp->width() / 2 ? 23 : -23;
        for (int i = 0; i < 12; ++i) {
            p += QPoint(across, i % 2 ? 11 : -4);
            send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        }
        QTest::qWait(50);
        const QImage window = vp->screen()->grabWindow(c->winId()).toImage().copy(
            QRect(vp->mapTo(c.pane.get(), QPoint(0, 0)), vp->size()));
        const QImage fresh = vp->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(window.convertToFormat(QImage::Format_RGB32) == fresh);
        QCOMPARE(fresh, plainPicture(c.pane.get()));
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    ArgValidator::initRegistry();
    ArgLinkage::init();
    BlockCatalogue::init();
    wireBlockServices();
    LayoutCachesTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    ArgValidator::cleanup();
    return failures;
}

#include "test_layoutcaches.moc"
