// The canvas with its scene, drops from the palette, mouse and keys, and the undo commands.
#include "flow/actions/ActionImage.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/project/ProjectFile.h"

#include <QApplication>
#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using namespace flow;

namespace {

// Serialises the palette entry of one type as a drag carries it: three strings, then the id as
// four bytes at the very end. The truncation rows of badPayloadMakesNothing depend on this order.
// The entry is dereferenced at once, so typeId must be one that findModuleType knows.
QByteArray payload(int typeId)
{
    const ModuleTypeEntry *entry = findModuleType(typeId);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << entry->iconPath << entry->picturePath << entry->name << qint32(entry->typeId);
    return bytes;
}

void dropOn(QGraphicsScene *scene, const QPointF &at, QMimeData *data)
{
    // The event goes straight to the scene and is handled before sendEvent returns. So the
    // caller's QMimeData may live on the stack, and the result of the drop can be checked on the
    // next line.
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setScenePos(at);
    event.setMimeData(data);
    event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    event.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(scene, &event);
}

// A canvas as the main window holds it, shown at a fixed size.
struct Canvas
{
    // Owned here, so the view and its scene go away when the test's Canvas goes out of scope. The
    // program model is a global and outlives it.
    std::unique_ptr<TQProgramView> view;

    Canvas()
    {
        // The model is shared by the tests, so it is blanked for each canvas. This must come
        // before the view is made, because resetting it afterwards would wipe whatever building
        // the view had entered, such as the main step that programRoots is expected to start with.
        programModel() = ProgramModel();
        view.reset(new TQProgramView);
        view->resize(1000, 600);
        view->show();
        // The tests turn scene places into viewport points, and these depend on the size the
        // window really has once it is shown.
        QTest::qWaitForWindowExposed(view.get());
    }
    // Returns the step the drop made, or null if it made none. The model's counter holds the next
    // key to be given out, so its value read before the drop is the key a new step will get. With
    // the counter at 5, the new step is the one entered under key 5.
    supermodule *drop(int typeId, const QPointF &at)
    {
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(typeId));
        const int before = programModel().moduleKeyCounter;
        dropOn(view->programScene(), at, &data);
        return programModel().stepForKey(before);
    }
    // The default offset is the middle of a 140 by 40 step picture. The result holds only until
    // the view scrolls, so a test calls centerOn first and asks for the point afterwards.
    QPoint viewPoint(supermodule *step, QPointF offset = QPointF(70, 20)) const
    {
        return view->mapFromScene(step->scenePos() + offset);
    }
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        // A move reaches a widget without mouse tracking only with a button held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton)
                                                                  : Qt::MouseButtons(button);
        // Carries both the button that caused the event and those held during it. A move is caused
        // by no button, which is why callers pass Qt::NoButton for it, yet the left one still
        // counts as held. The event goes to the viewport, where a graphics view takes its mouse
        // input.
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // Presses in the middle of the step, moves in four equal parts and releases at the given
    // viewport point. That point is where the pointer ends, not the step's top-left corner, which
    // ends 70 to the left and 20 above.
    void drag(supermodule *step, const QPoint &to)
    {
        const QPoint from = viewPoint(step);
        send(QEvent::MouseButtonPress, from);
        // Multiplying before dividing makes the fourth move land exactly on the target, since
        // dividing a QPoint rounds. From (100, 100) to (300, 200) the moves are (150, 125), (200,
        // 150), (250, 175) and (300, 200).
        for (int i = 1; i <= 4; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton);
        send(QEvent::MouseButtonRelease, to);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), Qt::Key(key), modifiers);
    }
    QUndoStack *stack() { return view->currentUndoStack(); }
};

// The steps of the main chain, in order.
QList<supermodule *> mainChain(TQProgramView &view)
{
    QList<supermodule *> steps;
    // Starts behind the main step, so index 0 is the first step under it and an empty chart gives
    // an empty list. Only next links are followed, so steps inside branches and loop bodies are
    // left out.
    for (supermodule *s = view.mainStep()->m_pNext; s; s = s->m_pNext)
        steps << s;
    return steps;
}

// Whether the main chain stands as laying it out whole twice from its head leaves it, with every
// connector drawn so.
bool standsAsItsWholeLayout(TQProgramView &view)
{
    const QList<supermodule *> steps = mainChain(view);
    QList<QPointF> places;
    QList<QPainterPath> lines;
    // The layout below works on the steps in place, so places and lines have to be copied before
    // it runs.
    for (supermodule *step : steps) {
        places << step->pos();
        lines << step->connector.path();
    }
    supermodule *head = view.mainStep();
    // This really lays the chain out. When the function returns true nothing has moved and the
    // test can go on from the same state. When it returns false the chain is left in its new
    // layout.
    head->layoutNext();
    head->layoutNext();
    head->updateConnector();
    // A connector drawn differently fails the check even if the step has not moved, and then the
    // warning shows the same place twice. An empty chain passes.
    for (int i = 0; i < steps.size(); ++i)
        if (steps.at(i)->pos() != places.at(i) || !(steps.at(i)->connector.path() == lines.at(i))) {
            qWarning("step %d of the chain: at (%g, %g), laid out at (%g, %g)", i, places.at(i).x(),
                     places.at(i).y(), steps.at(i)->pos().x(), steps.at(i)->pos().y());
            return false;
        }
    return true;
}

} // namespace

// Each test builds its own Canvas and so starts from a blank model with just a main step. Steps
// are followed by pointer while they stay in the chart, and by module key across an undo, a redo
// or a delete that may replace the object.
class FlowCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. They look types up by id, both to build drop
    // payloads and to create steps.
    void initTestCase() { buildModuleTypeTables(); }

    void dropMakesTheStepWhereThePointerIs()
    {
        Canvas canvas;
        const QPointF mainAt = canvas.view->mainStep()->scenePos();
        // Far enough from the main step that the new step stays unattached.
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        QVERIFY(step);
        QCOMPARE(step->name, QStringLiteral("反转电机"));
        QCOMPARE(step->picturePath, QStringLiteral(":/fanzhuandianji140x40.png"));
        // The step hangs centred under the pointer: half of its 140 pixel width is taken off x,
        // 2000 - 70 = 1930, and y is kept.
        QCOMPARE(step->scenePos(), QPointF(1930, 2000));
        QVERIFY(!step->m_pParent);
        // A step without a parent is drawn half transparent. Once it is attached the opacity is
        // 1.0, as dropSnapsUnderTheMainStep checks.
        QCOMPARE(step->opacity(), 0.5);
        QVERIFY(programModel().projectModified);
        QCOMPARE(canvas.view->mainStep()->scenePos(), mainAt);
        QCOMPARE(programModel().programRoots.first(), canvas.view->mainStep());
    }

    void badPayloadMakesNothing_data()
    {
        // A whole payload is offered under a foreign format in the first row. The others use the
        // palette's format and shorten the bytes in the way that cut selects: 1 keeps the first
        // string, 2 breaks the id, 3 leaves nothing.
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("cut");
        QTest::newRow("other format") << "text/plain" << 0;
        QTest::newRow("cut after the icon path") << tqprogramscene::kPaletteFormat << 1;
        QTest::newRow("cut inside the id") << tqprogramscene::kPaletteFormat << 2;
        QTest::newRow("empty") << tqprogramscene::kPaletteFormat << 3;
    }

    void badPayloadMakesNothing()
    {
        QFETCH(QString, format);
        QFETCH(int, cut);
        Canvas canvas;
        QByteArray bytes = payload(101);
        if (cut == 1) {
            // Reading the first string back shows where it ends in the stream, so the cut falls
            // exactly between two fields whatever the length of the path.
            QDataStream probe(&bytes, QIODevice::ReadOnly);
            QString icon;
            probe >> icon;
            bytes.truncate(int(probe.device()->pos()));
        } else if (cut == 2) {
            // The id takes the last four bytes, so dropping two leaves the strings readable and
            // the id half there.
            bytes.chop(2);
        } else if (cut == 3) {
            bytes.clear();
        }
        QMimeData data;
        data.setData(format, bytes);
        // items() also counts child items, so a connector or point left behind by a refused drop
        // would show in the comparison as well.
        const int items = canvas.view->programScene()->items().size();
        dropOn(canvas.view->programScene(), QPointF(2000, 2000), &data);
        QCOMPARE(canvas.view->programScene()->items().size(), items);
        QVERIFY(!programModel().projectModified);
        QCOMPARE(canvas.stack()->count(), 0);
    }

    void dropSnapsUnderTheMainStep()
    {
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        // The 70 in x cancels the centring under the pointer, so the step would stand at (0, 60)
        // from the main step. Snapping then puts it at (0, 70).
        supermodule *step = canvas.drop(102, main->scenePos() + QPointF(70, 60));
        QCOMPARE(main->m_pNext, step);
        QCOMPARE(step->scenePos(), main->scenePos() + QPointF(0, 70));
        QCOMPARE(step->opacity(), 1.0);
    }

    void clickUndoDeleteTouchesNoFreedStep()
    {
        Canvas canvas;
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        // The step lies outside the part of the scene first shown, so the view has to scroll to it
        // before its viewport point is taken.
        canvas.view->centerOn(step);
        const QPoint at = canvas.viewPoint(step);
        canvas.send(QEvent::MouseButtonPress, at);
        canvas.send(QEvent::MouseButtonRelease, at);
        QCOMPARE(programModel().pressedStep, step);
        canvas.key(Qt::Key_Z, Qt::ControlModifier);
        // Undoing the add takes the pressed step out of the chart. Both pointers to it must be
        // cleared by then, because the Delete key that follows acts on the pressed step.
        QVERIFY(!programModel().pressedStep);
        QVERIFY(!programModel().lastPressedStep);
        canvas.key(Qt::Key_Delete);
        QCOMPARE(canvas.stack()->count(), 1);
    }

    void redoOfAnAddKeepsTheKeyALaterMoveFinds()
    {
        Canvas canvas;
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        const int key = step->moduleKey;
        canvas.stack()->undo();
        QVERIFY(!programModel().stepForKey(key));
        // keyOf gives 0 for a step that is not entered in the model, so 0 cannot serve as the key
        // of a real one.
        QCOMPARE(programModel().keyOf(step), 0);
        canvas.stack()->redo();
        // The step is looked up again because redo may have made a new object. Its key must be the
        // old one, since commands name their step by key.
        step = programModel().stepForKey(key);
        QVERIFY(step);
        canvas.view->centerOn(step);
        canvas.drag(step, canvas.viewPoint(step) + QPoint(200, 100));
        // One command for the add and one for the whole drag, however many mouse moves the drag
        // had.
        QCOMPARE(canvas.stack()->count(), 2);
        const QPointF moved = step->scenePos();
        canvas.stack()->undo();
        QCOMPARE(step->scenePos(), QPointF(1930, 2000));
        canvas.stack()->redo();
        QCOMPARE(step->scenePos(), moved);
    }

    void undoOfADragReattaches_data()
    {
        // The parent's type under the main step (0: the main step itself) and its link.
        QTest::addColumn<int>("parentType");
        // The link decides which member of the parent holds the step: next is m_pNext, else is
        // m_pRight, and both then and body are m_pLeft.
        QTest::addColumn<QString>("link");
        QTest::newRow("next of the main step") << 0 << "next";
        QTest::newRow("next of a step") << 101 << "next";
        QTest::newRow("loop body") << 303 << "body";
        QTest::newRow("then-branch") << 300 << "then";
        QTest::newRow("else-branch") << 300 << "else";
    }

    void undoOfADragReattaches()
    {
        QFETCH(int, parentType);
        QFETCH(QString, link);
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        supermodule *parent = parentType ? canvas.drop(parentType, main->scenePos() + QPointF(70, 60))
                                         : main;
        QCOMPARE(parent->m_pParent, parentType ? main : nullptr);
        // Each drop lands on the one point it names and nowhere near another.
        const QPointF at = link == "next"   ? parent->nextPoint->scenePos() + QPointF(30, 40)
                           : link == "else" ? parent->rightPoint->scenePos() + QPointF(30, 30)
                           : link == "then" ? parent->leftPoint->scenePos() + QPointF(0, 30)
                                            : parent->leftPoint->scenePos() + QPointF(30, 30);
        // With the 70 taken off for centring, the step's top-left is offered at (-40, 40) from the
        // next point, at (-40, 30) from the else or body point and at (-70, 30) from the then
        // point.
        supermodule *step = canvas.drop(101, at);
        // Points at the parent's link itself rather than at the step in it, so the later checks
        // read what the parent holds at that moment, including null while the step is dragged
        // away.
        supermodule **slot = link == "next" ? &parent->m_pNext
                             : link == "else" ? &parent->m_pRight : &parent->m_pLeft;
        QCOMPARE(*slot, step);
        // A second step under the dragged one shows that a drag takes the following chain along
        // and that undo puts the followers back too.
        supermodule *follower = canvas.drop(102, step->nextPoint->scenePos() + QPointF(30, 40));
        QCOMPARE(step->m_pNext, follower);
        const QPointF stepAt = step->scenePos(), followerAt = follower->scenePos();

        canvas.view->centerOn(step);
        canvas.drag(step, canvas.viewPoint(step) + QPoint(400, 300));
        // Pulling the step away cuts the link on both sides, in the parent and in the step, while
        // the step's own next link stays.
        QVERIFY(!*slot);
        QVERIFY(!step->m_pParent);
        QCOMPARE(step->m_pNext, follower);
        const QPointF movedAt = step->scenePos();

        canvas.stack()->undo();
        // Undo has to restore more than the place: the parent's link, the step's parent pointer,
        // the follower's position and the full opacity of an attached step.
        QCOMPARE(*slot, step);
        QCOMPARE(step->m_pParent, parent);
        QCOMPARE(step->m_pNext, follower);
        QCOMPARE(step->scenePos(), stepAt);
        QCOMPARE(follower->scenePos(), followerAt);
        QCOMPARE(step->opacity(), 1.0);

        canvas.stack()->redo();
        QVERIFY(!*slot);
        QVERIFY(!step->m_pParent);
        QCOMPARE(step->scenePos(), movedAt);
        // Redo detaches the step again, so it also goes back to the look of an unattached one.
        QCOMPARE(step->opacity(), 0.5);
    }

    void undoAndRedoOfADragFromBranchToBranchRestoreEach()
    {
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        supermodule *condition = canvas.drop(300, main->scenePos() + QPointF(70, 60));
        supermodule *step = canvas.drop(101, condition->rightPoint->scenePos() + QPointF(30, 30));
        QCOMPARE(condition->m_pRight, step);
        const QPointF inElse = step->scenePos();
        // Centring on the condition rather than on the step gives viewport points for both of its
        // branches without scrolling between press and release.
        canvas.view->centerOn(condition);
        // Over the then-branch point, where a drop onto it would put the step's top-left.
        canvas.drag(step, canvas.view->mapFromScene(condition->leftPoint->scenePos() + QPointF(0, 50)));
        // The pointer holds the step at (70, 20), so releasing it at (0, 50) from the branch point
        // puts the step's top-left at (-70, 30), the same place a palette drop at (0, 30) gives.
        QCOMPARE(condition->m_pLeft, step);
        QVERIFY(!condition->m_pRight);
        const QPointF inThen = step->scenePos();

        // A single command holds both parents. Undo must clear the then-link as well as set the
        // else-link, or the step would hang in two places at once.
        canvas.stack()->undo();
        QCOMPARE(condition->m_pRight, step);
        QVERIFY(!condition->m_pLeft);
        QCOMPARE(step->scenePos(), inElse);
        canvas.stack()->redo();
        QCOMPARE(condition->m_pLeft, step);
        QVERIFY(!condition->m_pRight);
        QCOMPARE(step->scenePos(), inThen);
    }

    void pressAndReleaseInPlacePushNoMove()
    {
        Canvas canvas;
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        canvas.view->centerOn(step);
        const QPoint at = canvas.viewPoint(step);
        canvas.send(QEvent::MouseButtonPress, at);
        canvas.send(QEvent::MouseButtonRelease, at);
        // The one command is the add. A release at the press point is a click and pushes nothing.
        QCOMPARE(canvas.stack()->count(), 1);
        // Nothing has been undone, so there is nothing to redo. If the key were taken for plain
        // Ctrl+Z, the index would fall to 0 and the step would be gone.
        canvas.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(canvas.stack()->index(), 1);
        QVERIFY(programModel().stepForKey(step->moduleKey));
    }

    void deleteAndUndoRestoreEveryKey()
    {
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        supermodule *condition = canvas.drop(300, main->scenePos() + QPointF(70, 60));
        QCOMPARE(main->m_pNext, condition);
        supermodule *thenStep = canvas.drop(101, condition->leftPoint->scenePos() + QPointF(0, 30));
        QCOMPARE(condition->m_pLeft, thenStep);
        supermodule *after = canvas.drop(102, condition->nextPoint->scenePos() + QPointF(30, 40));
        QCOMPARE(condition->m_pNext, after);
        // Keys are kept because the delete takes these three steps out, and afterwards the old
        // pointers must not be used to reach them.
        const int keys[] = {condition->moduleKey, thenStep->moduleKey, after->moduleKey};
        const QPointF pressedAt = condition->scenePos();
        // Drag the branch step out and back in, so older commands name it by key.
        canvas.view->centerOn(condition);
        // Straight down by 300, out of reach of the condition, so the step ends up detached. Its
        // place there is kept for the last check.
        canvas.drag(thenStep, canvas.viewPoint(thenStep) + QPoint(0, 300));
        QVERIFY(!condition->m_pLeft);
        const QPointF outside = thenStep->scenePos();
        canvas.drag(thenStep, canvas.view->mapFromScene(condition->scenePos() + QPointF(-80, 20)));
        QCOMPARE(condition->m_pLeft, thenStep);

        // A click makes the condition the pressed step, which is the one the Delete key removes.
        // Its viewport point is worked out again here rather than reused from before the drags.
        canvas.send(QEvent::MouseButtonPress, canvas.viewPoint(condition));
        canvas.send(QEvent::MouseButtonRelease, canvas.viewPoint(condition));
        canvas.key(Qt::Key_Delete);
        // Deleting the condition takes its branch and the steps after it along, so the main step
        // is left with no next step and none of the three keys is found.
        QVERIFY(!main->m_pNext);
        for (int key : keys)
            QVERIFY(!programModel().stepForKey(key));
        canvas.stack()->undo();
        // Reached through its key, since undo may have built a new object. The branch step and the
        // follower must come back under their own keys and be linked to this restored condition.
        supermodule *restored = programModel().stepForKey(keys[0]);
        QVERIFY(restored);
        QCOMPARE(main->m_pNext, restored);
        QCOMPARE(restored->scenePos(), pressedAt);
        QCOMPARE(programModel().stepForKey(keys[1]), restored->m_pLeft);
        QCOMPARE(programModel().stepForKey(keys[2]), restored->m_pNext);
        // The older drags still find the restored branch step.
        canvas.stack()->undo();
        QVERIFY(!restored->m_pLeft);
        QCOMPARE(programModel().stepForKey(keys[1])->scenePos(), outside);
    }

    void tasksLandRightOfThePreviousTask()
    {
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        const QPointF mainAt = main->scenePos();
        canvas.drop(101, main->scenePos() + QPointF(70, 60));
        // Both tasks are dropped at the same point. Where the pointer is does not decide their
        // place: each goes to the right of the previous task's last column, at the height of the
        // main step.
        supermodule *task1 = canvas.drop(kTaskHeadTypeId, QPointF(100, 100));
        supermodule *task2 = canvas.drop(kTaskHeadTypeId, QPointF(100, 100));
        // The main step is the first of the task heads, so a chart with two added tasks lists
        // three.
        QCOMPARE(programModel().taskHeads, (QList<supermodule *>{main, task1, task2}));
        QVERIFY(task1->scenePos().x() > main->lastColumnRect().right() + 30);
        QVERIFY(task2->scenePos().x() > task1->lastColumnRect().right() + 30);
        QCOMPARE(task1->scenePos().y(), mainAt.y());
        QCOMPARE(main->scenePos(), mainAt);
        QCOMPARE(task1->opacity(), 1.0);

        // Undo of a task-head delete puts it right after the main step.
        canvas.view->contextMenu()->setProperty("probe", true);
        // Must be armed before the press. Opening the menu holds the press until the menu closes,
        // and the timer fires inside that wait to close it.
        QTimer::singleShot(0, canvas.view->contextMenu(), [&] {
            canvas.view->contextMenu()->close();
        });
        canvas.send(QEvent::MouseButtonPress, canvas.viewPoint(task2), Qt::RightButton);
        // Called directly, in place of choosing the entry in the menu. It works on the step that
        // the right press has just picked, here the second task.
        canvas.view->OnDelItem();
        QCOMPARE(programModel().taskHeads, (QList<supermodule *>{main, task1}));
        canvas.stack()->undo();
        QCOMPARE(programModel().taskHeads.size(), 3);
        QCOMPARE(programModel().taskHeads.at(1)->typeId, kTaskHeadTypeId);
        QCOMPARE(main->scenePos(), mainAt);
    }

    void contextMenuFollowsTheStepUnderThePointer_data()
    {
        QTest::addColumn<int>("target");
        // The expected state of two entries, copy and delete. A task head can be deleted but not
        // copied, and the main step allows neither.
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("remove");
        QTest::newRow("plain step") << 0 << true << true;
        QTest::newRow("task head") << 1 << false << true;
        QTest::newRow("main step") << 2 << false << false;
    }

    void contextMenuFollowsTheStepUnderThePointer()
    {
        QFETCH(int, target);
        QFETCH(bool, copy);
        QFETCH(bool, remove);
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        supermodule *plain = canvas.drop(101, main->scenePos() + QPointF(70, 60));
        supermodule *task = canvas.drop(kTaskHeadTypeId, QPointF(100, 100));
        supermodule *pick = target == 0 ? plain : target == 1 ? task : main;
        canvas.view->centerOn(pick);
        QStringList texts;
        bool copyEnabled = false, deleteEnabled = false;
        QMenu *menu = canvas.view->contextMenu();
        // The menu is read while it is open, from inside the event loop it runs during the press.
        // The captured variables are therefore filled by the time send returns, and the checks
        // need no further waiting.
        QTimer::singleShot(0, menu, [&] {
            for (QAction *action : menu->actions())
                texts << action->text();
            // Positions in the menu as the text check below spells it out: the first entry is copy
            // and the fifth is delete.
            copyEnabled = menu->actions().at(0)->isEnabled();
            deleteEnabled = menu->actions().at(4)->isEnabled();
            menu->close();
        });
        canvas.send(QEvent::MouseButtonPress, canvas.viewPoint(pick), Qt::RightButton);
        canvas.send(QEvent::MouseButtonRelease, canvas.viewPoint(pick), Qt::RightButton);
        QCOMPARE(texts.join(" / "), QStringLiteral("复制 / 黏贴 / 复制并黏贴 / 取消复制 / 删除"));
        QCOMPARE(copyEnabled, copy);
        QCOMPARE(deleteEnabled, remove);
    }

    void draggingOntoThePaletteDeletesUndoably()
    {
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        supermodule *step = canvas.drop(101, main->scenePos() + QPointF(70, 60));
        const int key = step->moduleKey;
        // Records each emission with its arguments, so the modes sent during the drag can be read
        // afterwards in order.
        QSignalSpy modes(canvas.view.get(), &TQProgramView::mouseSignal);
        const QPoint from = canvas.viewPoint(step);
        canvas.send(QEvent::MouseButtonPress, from);
        canvas.send(QEvent::MouseMove, from, Qt::NoButton);
        // First close to the canvas's left edge but still inside it, then past the edge at a
        // negative x. In the main window the palette stands on that side.
        canvas.send(QEvent::MouseMove, QPoint(80, from.y()), Qt::NoButton);
        canvas.send(QEvent::MouseMove, QPoint(-100, from.y()), Qt::NoButton);
        canvas.send(QEvent::MouseButtonRelease, QPoint(-100, from.y()));
        QList<int> seen;
        for (const QList<QVariant> &args : modes)
            seen << args.first().toInt();
        // Modes 1 and 4 have to come up somewhere in the drag, with repeats allowed. Only the last
        // one is fixed: the release must end on 2.
        QVERIFY(seen.contains(1));
        QVERIFY(seen.contains(4));
        QCOMPARE(seen.last(), 2);
        QVERIFY(!programModel().stepForKey(key));
        QVERIFY(!main->m_pNext);
        canvas.stack()->undo();
        QCOMPARE(main->m_pNext, programModel().stepForKey(key));
    }

    // A drag moves only what the canvas shows of the pressed step's chain; the chain must
    // still end as its whole layout, whether the release makes a move or the step comes back
    // to where it was pressed.
    void dragOfALongChainEndsAsItsWholeLayout_data()
    {
        QTest::addColumn<bool>("backToThePress");
        QTest::newRow("released after a move") << false;
        QTest::newRow("released where it was pressed") << true;
    }

    void dragOfALongChainEndsAsItsWholeLayout()
    {
        QFETCH(bool, backToThePress);
        Canvas canvas;
        ProgramModel &model = programModel();
        // Thirty columns of ten steps, reaching thousands of pixels past the canvas's right edge.
        QList<supermodule *> steps;
        supermodule *last = canvas.view->mainStep();
        // The steps are made and linked by hand instead of being dropped, so no undo commands are
        // pushed and the chain is laid out once, at the end, instead of 300 times.
        for (int i = 1; i <= 300; ++i) {
            supermodule *step = createModuleById(i % 10 == 0 ? kNewLineTypeId : 101);
            canvas.view->programScene()->addItem(step);
            // Each step needs its own key entered in the model, because the move command made by
            // the drag finds its step again through it.
            step->moduleKey = model.takeKey();
            model.enter(step->moduleKey, step);
            // Both directions have to be set, the next link downwards and the parent link back up,
            // as a drop would leave them.
            last->m_pNext = step;
            step->m_pParent = last;
            steps << step;
            last = step;
        }
        last->relayoutAndRefresh();
        // More than 3000 pixels to the right of the viewport, which ensures that a large part of
        // the chain is out of view when the drag starts.
        QVERIFY(canvas.view->mapFromScene(last->scenePos()).x() > 3 * canvas.view->width());
        QList<QPointF> laidOut;
        QList<QPainterPath> lines;
        for (supermodule *step : qAsConst(steps)) {
            laidOut << step->pos();
            lines << step->connector.path();
        }

        supermodule *pressed = steps.at(2);
        // Three steps below the pressed one and in the same column, so it is on show and must move
        // along.
        supermodule *below = steps.at(5);
        const QPoint from = canvas.viewPoint(pressed);
        canvas.send(QEvent::MouseButtonPress, from);
        // Left, so that columns past the right edge come into view, then right past the press.
        const QPoint delta(40, 25);
        // The offsets are measured from the press, not from one another, so the last move leaves
        // the step at exactly (40, 25) from its start whatever came before.
        for (const QPoint &by : {QPoint(-300, 0), QPoint(-320, 0), QPoint(100, 0), QPoint(200, 0), delta})
            canvas.send(QEvent::MouseMove, from + by, Qt::NoButton);
        // What the canvas shows follows the step.
        QCOMPARE(below->pos(), laidOut.at(5) + QPointF(delta));
        QPoint to = from + delta;
        if (backToThePress) {
            // Going back to the press point makes the release count as no move, although the step
            // was far away in between.
            canvas.send(QEvent::MouseMove, from, Qt::NoButton);
            to = from;
        }
        const int commands = canvas.stack()->index();
        canvas.send(QEvent::MouseButtonRelease, to);
        // A real move adds one command. Coming back to the start adds none, yet the steps moved on
        // the way still have to end in their proper places.
        QCOMPARE(canvas.stack()->index(), commands + (backToThePress ? 0 : 1));

        // The whole layout from the head moves nothing and draws every line as it stands.
        QList<QPointF> released;
        QList<QPainterPath> releasedLines;
        for (supermodule *step : qAsConst(steps)) {
            released << step->pos();
            releasedLines << step->connector.path();
        }
        supermodule *head = canvas.view->mainStep();
        head->layoutNext();
        head->layoutNext();
        head->updateConnector();
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps.at(i)->pos(), released.at(i));
            QVERIFY(steps.at(i)->connector.path() == releasedLines.at(i));
        }
        // Without a move there is nothing to undo, and the chain must already stand as it was
        // first laid out. With one, undo has to bring it back to that same state.
        if (!backToThePress)
            canvas.stack()->undo();
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps.at(i)->pos(), laidOut.at(i));
            QVERIFY(steps.at(i)->connector.path() == lines.at(i));
        }
    }

    // A chart read from a file that puts its steps where no layout puts them stands laid out
    // once it is open. A move in it, its undo and redo, and a move after it each end as the
    // chain's whole layout.
    void movesOnAChartReadFromAFileEndAsItsWholeLayout()
    {
        Canvas canvas;
        // The main step comes first in the file. The steps written after it are the chain that
        // mainChain returns.
        QByteArray xml = "<!DOCTYPE volturn>\n<volturn version=\"1.5.19\" downname=\"t\">\n<basenode>"
                         "<module id=\"0\" x=\"300\" y=\"50\"/>";
        // Twelve columns of ten steps, each step where no layout puts it.
        for (int i = 1; i < 120; ++i)
            xml += "<module id=\"" + QByteArray::number(i % 10 == 0 ? kNewLineTypeId : 101) + "\" x=\""
                   + QByteArray::number(300 + 7 * i) + "\" y=\"" + QByteArray::number(100 + 13 * (i % 7)) + "\"/>";
        xml += "</basenode>\n</volturn>\n";
        // Parsing gives the document and applying it fills the view, so the checks below see the
        // chart as opening a file leaves it.
        ProjectFile::apply(*canvas.view, ProjectFile::parse(xml + ActionImage::resetFilling()).doc);
        const QList<supermodule *> steps = mainChain(*canvas.view);
        // i runs from 1 to 119, and the main step is not counted by mainChain.
        QCOMPARE(steps.size(), 119);
        // Checked before any move, so a failure further down comes from the move or its undo and
        // not from the way the file was opened.
        QVERIFY(standsAsItsWholeLayout(*canvas.view));

        // A short drag that must push exactly one command. The stack's index is compared because,
        // unlike its count, it also falls and rises with undo and redo.
        auto nudge = [&](supermodule *step) {
            canvas.view->centerOn(step);
            const int commands = canvas.stack()->index();
            canvas.drag(step, canvas.viewPoint(step) + QPoint(25, 12));
            QCOMPARE(canvas.stack()->index(), commands + 1);
        };
        // A step of the third column, then one of the first.
        nudge(steps.at(25));
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
        canvas.stack()->undo();
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
        canvas.stack()->redo();
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
        nudge(steps.at(4));
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
        canvas.stack()->undo();
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
    }

    // A drop onto the end of a chain of several columns that stands laid out, its undo and its
    // redo: each ends as the chain's whole layout, and the undo gives every step back the place
    // it had.
    void dropOnALaidOutChainUndoesToItsPlaces_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::newRow("a plain step") << 102;
        // The column was declared as int, and Qt Test checks the type of the value put into it,
        // hence the cast.
        QTest::newRow("a New Line") << int(kNewLineTypeId);
    }
    void dropOnALaidOutChainUndoesToItsPlaces()
    {
        QFETCH(int, typeId);
        Canvas canvas;
        supermodule *last = canvas.view->mainStep();
        // Built by real drops, each of which must attach to the end of the chain. With a New Line
        // at 10, 20, 30, 40 and 50, the 59 steps stand in six columns.
        for (int i = 1; i < 60; ++i) {
            canvas.view->centerOn(last);
            supermodule *step = canvas.drop(i % 10 == 0 ? kNewLineTypeId : 101, last->scenePos() + QPointF(70, 60));
            QVERIFY(step);
            QCOMPARE(last->m_pNext, step);
            last = step;
        }
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
        // Taken before the last drop, both the steps and their places, so the undo can be held
        // against them one by one.
        const QList<supermodule *> before = mainChain(*canvas.view);
        QList<QPointF> places;
        for (supermodule *step : before)
            places << step->pos();

        canvas.view->centerOn(last);
        supermodule *dropped = canvas.drop(typeId, last->scenePos() + QPointF(70, 60));
        QVERIFY(dropped);
        QCOMPARE(last->m_pNext, dropped);
        const int key = dropped->moduleKey;
        QVERIFY(standsAsItsWholeLayout(*canvas.view));

        canvas.stack()->undo();
        // The lists hold pointers, so this also shows that undoing the drop keeps the earlier step
        // objects and their order and does not build new ones.
        QCOMPARE(mainChain(*canvas.view), before);
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(before.at(i)->pos(), places.at(i));
        QVERIFY(standsAsItsWholeLayout(*canvas.view));

        canvas.stack()->redo();
        QVERIFY(last->m_pNext);
        // Compared by key, because the step that redo puts back need not be the object that was
        // dropped first.
        QCOMPARE(last->m_pNext->moduleKey, key);
        QVERIFY(standsAsItsWholeLayout(*canvas.view));
    }
};

// Gives the runner a new test object without a parent, so whoever calls this owns it.
QObject *makeFlowCanvasTest()
{
    return new FlowCanvasTest;
}


// The palette and the canvas as the real main window holds and wires them.
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/tqlabel.h"
#include "flow/core/SmallLabelFont.h"
#include "flow/window/MainWindow.h"

#include <QLabel>
#include <QSplitter>

namespace {

// The counterpart of Canvas with the real main window around it, for what needs the palette, the
// splitter and the zoom together with the view. It resets the shared model before building the
// window, for the same reason.
struct Window
{
    std::unique_ptr<MainWindow> window;

    Window()
    {
        programModel() = ProgramModel();
        window.reset(new MainWindow);
        // The fixed size behind the geometry checks: with the palette closed, the splitter gets
        // 1366 - 180 = 1186 by 768 - 34 = 734.
        window->resize(1366, 768);
        window->show();
        QTest::qWaitForWindowExposed(window.get());
    }
    TQBlockWidget *palette() { return window->palette(); }
    TQProgramView *view() { return window->programView(); }
    void click(QWidget *widget, const QPoint &at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    // The middle of a category label, 158 by 60, whose corner is at (6, 10 + 80 * index). For
    // index 2 that is (85, 200).
    QPoint categoryCentre(int index) { return QPoint(6 + 79, 10 + 80 * index + 30); }
    supermodule *drop(int typeId, const QPointF &at)
    {
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(typeId));
        // As in Canvas::drop, the counter read before the drop is the key the new step will get.
        const int before = programModel().moduleKeyCounter;
        dropOn(view()->programScene(), at, &data);
        return programModel().stepForKey(before);
    }
    void send(QEvent::Type type, const QPoint &at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view()->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &event);
    }
};

// The leftmost column where the label shows a pixel of exactly that colour, or -1.
// The leftmost column where the label writes the colour over its picture; the picture's own
// pixels (the category's sign, the filled button) do not count.
int leftmostOf(tqlabel *label, const QColor &colour)
{
    const QImage image = label->grab().toImage();
    // The label's own picture, brought to a fixed format so its pixels can be read by colour.
    // Where it already has the colour at the same spot, the pixel is not taken for text.
    const QImage picture = QImage(label->picture()).convertToFormat(QImage::Format_ARGB32);
    // Goes column by column from the left, so the first hit is the answer. The match is exact, so
    // the blended pixels at the edges of the letters are passed over. The valid() test is needed
    // where the label is larger than its picture.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour
                && !(picture.valid(x, y) && picture.pixelColor(x, y) == colour))
                return x;
    return -1;
}

} // namespace

// These tests run against the full window, so they also cover what the view and the palette do to
// each other: opening after a drop, the bin during a drag, and closing after a delete.
class FlowWindowCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void paletteOpensAndClosesItsCategories()
    {
        Window w;
        TQBlockWidget *palette = w.palette();
        QCOMPARE(palette->width(), 180);
        QCOMPARE(palette->geometry().topLeft(), QPoint(0, 34));
        QCOMPARE(w.window->splitter()->geometry(), QRect(180, 34, 1366 - 180, 768 - 34));
        QCOMPARE(palette->categoryLabels().size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(palette->categoryLabels().at(i)->geometry(), QRect(6, 10 + 80 * i, 158, 60));

        // A press and a release one pixel away do nothing.
        QTest::mousePress(palette, Qt::LeftButton, {}, w.categoryCentre(2));
        // Both points are well inside the same label, so this pins down that press and release
        // must fall on the same pixel to count as a click.
        QTest::mouseRelease(palette, Qt::LeftButton, {}, w.categoryCentre(2) + QPoint(1, 0));
        QVERIFY(!palette->isExpanded());

        w.click(palette, w.categoryCentre(2));
        QVERIFY(palette->isExpanded());
        const int w0 = palette->column0Width(), w1 = palette->column1Width();
        // The open width follows from the two measured column widths rather than from a fixed
        // total.
        QCOMPARE(palette->width(), w0 + w1 + 248);
        QCOMPARE(palette->stepIcons().size(), 6);
        QStringList order;
        for (auto it = palette->stepIcons().cbegin(); it != palette->stepIcons().cend(); ++it) {
            int n = 0;
            // The icons' container need not follow the table, so the place of each entry among
            // those of its category is counted here. The entries are compared by address, as the
            // palette keeps pointers into the table itself.
            for (const ModuleTypeEntry &entry : kModuleTypes) {
                if (entry.category != 2)
                    continue;
                if (&entry == it.value())
                    break;
                ++n;
            }
            // Two icons to a row, filled left to right, rows 80 apart. For n = 3 that is the right
            // column of the second row, so y is 90.
            QCOMPARE(it.key()->geometry().topLeft(),
                     QPoint(((w0 + w1) / 2 + 30) * (n % 2) + (w0 - 40) / 2 + 192, (n / 2) * 80 + 10));
        }
        tqlabel *control = palette->categoryLabels().at(2);
        QVERIFY(control->isSelected());
        // A selected category is 12 pixels wider than the 158 of an unselected one.
        QCOMPARE(control->width(), 170);

        w.click(palette, w.categoryCentre(2));
        QVERIFY(!palette->isExpanded());
        QCOMPARE(palette->width(), 180);
        QVERIFY(!control->isSelected());
    }

    void categoryLabelWritesInItsColour()
    {
        Window w;
        tqlabel *label = w.palette()->categoryLabels().at(2);
        const int leftmost = leftmostOf(label, QColor(255, 187, 59));
        // The first letter may start a little inside its own cell, so up to three pixels right of
        // textX are accepted.
        QVERIFY2(leftmost >= label->textX() && leftmost <= label->textX() + 3, qPrintable(QString::number(leftmost)));
        // The text position and the font size go together: a label whose text starts at 65 uses 16
        // pixels, otherwise 18.
        QCOMPARE(label->textFont().pixelSize(), label->textX() == 65 ? 16 : 18);
        // Selected, on the dark picture: the text turns white and the colour is gone.
        label->setPicture(kPaletteCategories.at(2).selectedPicture);
        label->setSelected(true);
        QVERIFY(leftmostOf(label, Qt::white) >= label->textX());
        QCOMPARE(leftmostOf(label, QColor(255, 187, 59)), -1);
    }

    void mainStepStandsUnderViewPoint300x50()
    {
        Window w;
        supermodule *main = w.view()->mainStep();
        // Centring on the main step cannot scroll a view over the scene's corner.
        QCOMPARE(main->scenePos(), w.view()->mapToScene(QPoint(300, 50)));
        // Together with the check above, this means the view is neither scrolled nor scaled at the
        // start: viewport point and scene point are the same.
        QCOMPARE(main->scenePos(), QPointF(300, 50));
        const QRect shown = w.view()->mapFromScene(main->sceneBoundingRect()).boundingRect();
        QVERIFY(w.view()->viewport()->rect().contains(shown));
    }

    void expladAndZoom()
    {
        Window w;
        // The same call opens and closes the palette, so two of them lead back to the starting
        // width.
        w.window->OnExplad();
        QCOMPARE(w.palette()->width(), 360);
        w.window->OnExplad();
        QCOMPARE(w.palette()->width(), 180);
        qreal scale = 1;
        // Five steps out each shrink the view to 0.9 of its size, down to 0.9^5 = 0.59049. The
        // products are compared loosely because the rounding errors add up.
        for (int i = 0; i < 5; ++i) {
            w.window->OnZoom(-1);
            scale *= 0.9;
            QVERIFY(qFuzzyCompare(w.view()->transform().m11(), scale));
        }
        w.window->OnZoom(-1);
        // The sixth step out leaves the view's scale as it was.
        QVERIFY(qFuzzyCompare(w.view()->transform().m11(), scale));
        // The window's factor is a number of its own and not the view's scale: it reads 0.4 while
        // the transform stands at about 0.59. OnZoom(0) has to reset both.
        QCOMPARE(w.window->zoomFactor(), 0.4f);
        w.window->OnZoom(0);
        QVERIFY(w.view()->transform().isIdentity());
        QCOMPARE(w.window->zoomFactor(), 1.0f);
    }

    void aChartIsBuiltDraggedToThePaletteAndUndone()
    {
        Window w;
        TQProgramView *view = w.view();
        supermodule *main = view->mainStep();
        const QPointF mainAt = main->scenePos();
        // Each drop aims at (70, 60) from the previous step, the offset that snaps a step under
        // another one. The chain therefore has to be built in this order.
        supermodule *s1 = w.drop(101, main->scenePos() + QPointF(70, 60));
        supermodule *s2 = w.drop(102, s1->scenePos() + QPointF(70, 60));
        supermodule *loop = w.drop(303, s2->scenePos() + QPointF(70, 60));
        supermodule *body = w.drop(103, loop->leftPoint->scenePos() + QPointF(30, 30));
        supermodule *s3 = w.drop(104, loop->nextPoint->scenePos() + QPointF(30, 40));
        supermodule *task = w.drop(kTaskHeadTypeId, QPointF(100, 100));
        QCOMPARE(main->m_pNext, s1);
        QCOMPARE(s2->m_pNext, loop);
        QCOMPARE(loop->m_pLeft, body);
        QCOMPARE(loop->m_pNext, s3);
        // The step after a loop goes 30 below the bottom of the loop's extent. If that bottom were
        // at 130, the step would stand 160 below the loop's top.
        QCOMPARE(s3->scenePos().y(), loop->scenePos().y() + 30 + loop->localExtentRect().bottom());
        QCOMPARE(programModel().taskHeads.last(), task);
        QVERIFY(task->scenePos().x() > main->columnRect().right());
        QCOMPARE(main->scenePos(), mainAt);
        QVERIFY(w.window->isWindowModified());
        // The palette opened again after every drop.
        QVERIFY(w.palette()->isExpanded());

        // Drag S3 over the palette: the bin shows, the release deletes it.
        view->centerOn(s3);
        // Taken after centring, while the view still stands where the drag will find it.
        const QPoint from = view->mapFromScene(s3->scenePos() + QPointF(70, 20));
        w.send(QEvent::MouseButtonPress, from);
        w.send(QEvent::MouseMove, QPoint(80, from.y()));
        QCOMPARE(w.palette()->backgroundPicture(), QStringLiteral(":/shanchu bg.png"));
        QVERIFY(w.palette()->binLabel()->isVisible());
        const QImage closed = w.palette()->binLabel()->pixmap()->toImage();
        // The label's image can come back in another pixel format than the loaded file, and images
        // in different formats do not compare equal, so the file's picture is converted first.
        QCOMPARE(closed, QPixmap(":/close.png").toImage().convertToFormat(closed.format()));
        // Past the left edge of the view the bin changes from the closed picture to the open one,
        // and a release there deletes.
        w.send(QEvent::MouseMove, QPoint(-120, from.y()));
        const QImage open = w.palette()->binLabel()->pixmap()->toImage();
        QCOMPARE(open, QPixmap(":/open.png").toImage().convertToFormat(open.format()));
        // Read before the release, since the release takes the step out of the chart and the
        // pointer must not be used after that.
        const int key = s3->moduleKey;
        w.send(QEvent::MouseButtonRelease, QPoint(-120, from.y()));
        QVERIFY(!programModel().stepForKey(key));
        QVERIFY(!loop->m_pNext);
        QVERIFY(!w.palette()->binLabel()->isVisible());
        // After the delete the bin is gone and the palette, which was open before the drag, is
        // back at its closed width.
        QCOMPARE(w.palette()->width(), 180);

        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        supermodule *back = programModel().stepForKey(key);
        QVERIFY(back);
        // The undone delete must hang the step under the loop again, with the key it had before.
        QCOMPARE(loop->m_pNext, back);
    }
};

// Like makeFlowCanvasTest, returns an object without a parent that the caller owns.
QObject *makeFlowWindowCanvasTest()
{
    return new FlowWindowCanvasTest;
}

#include "test_flowcanvas.moc"
