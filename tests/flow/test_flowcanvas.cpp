// The canvas with its scene, drops from the palette, mouse and keys, and the undo commands.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/tqprogramscene.h"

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
    std::unique_ptr<TQProgramView> view;

    Canvas()
    {
        programModel() = ProgramModel();
        view.reset(new TQProgramView);
        view->resize(1000, 600);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    supermodule *drop(int typeId, const QPointF &at)
    {
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(typeId));
        const int before = programModel().moduleKeyCounter;
        dropOn(view->programScene(), at, &data);
        return programModel().stepForKey(before);
    }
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
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void drag(supermodule *step, const QPoint &to)
    {
        const QPoint from = viewPoint(step);
        send(QEvent::MouseButtonPress, from);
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

} // namespace

class FlowCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { buildModuleTypeTables(); }

    void dropMakesTheStepWhereThePointerIs()
    {
        Canvas canvas;
        const QPointF mainAt = canvas.view->mainStep()->scenePos();
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        QVERIFY(step);
        QCOMPARE(step->name, QStringLiteral("反转电机"));
        QCOMPARE(step->picturePath, QStringLiteral(":/fanzhuandianji140x40.png"));
        QCOMPARE(step->scenePos(), QPointF(1930, 2000));
        QVERIFY(!step->m_pParent);
        QCOMPARE(step->opacity(), 0.5);
        QVERIFY(programModel().projectModified);
        QCOMPARE(canvas.view->mainStep()->scenePos(), mainAt);
        QCOMPARE(programModel().programRoots.first(), canvas.view->mainStep());
    }

    void badPayloadMakesNothing_data()
    {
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
            QDataStream probe(&bytes, QIODevice::ReadOnly);
            QString icon;
            probe >> icon;
            bytes.truncate(int(probe.device()->pos()));
        } else if (cut == 2) {
            bytes.chop(2);
        } else if (cut == 3) {
            bytes.clear();
        }
        QMimeData data;
        data.setData(format, bytes);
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
        supermodule *step = canvas.drop(102, main->scenePos() + QPointF(70, 60));
        QCOMPARE(main->m_pNext, step);
        QCOMPARE(step->scenePos(), main->scenePos() + QPointF(0, 70));
        QCOMPARE(step->opacity(), 1.0);
    }

    void clickUndoDeleteTouchesNoFreedStep()
    {
        Canvas canvas;
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        canvas.view->centerOn(step);
        const QPoint at = canvas.viewPoint(step);
        canvas.send(QEvent::MouseButtonPress, at);
        canvas.send(QEvent::MouseButtonRelease, at);
        QCOMPARE(programModel().pressedStep, step);
        canvas.key(Qt::Key_Z, Qt::ControlModifier);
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
        QCOMPARE(programModel().keyOf(step), 0);
        canvas.stack()->redo();
        step = programModel().stepForKey(key);
        QVERIFY(step);
        canvas.view->centerOn(step);
        canvas.drag(step, canvas.viewPoint(step) + QPoint(200, 100));
        QCOMPARE(canvas.stack()->count(), 2);
        const QPointF moved = step->scenePos();
        canvas.stack()->undo();
        QCOMPARE(step->scenePos(), QPointF(1930, 2000));
        canvas.stack()->redo();
        QCOMPARE(step->scenePos(), moved);
    }

    void undoOfADragReattaches()
    {
        Canvas canvas;
        supermodule *main = canvas.view->mainStep();
        supermodule *a = canvas.drop(101, main->scenePos() + QPointF(70, 60));
        supermodule *b = canvas.drop(102, a->scenePos() + QPointF(70, 60));
        QCOMPARE(a->m_pNext, b);
        canvas.drag(a, canvas.viewPoint(a) + QPoint(400, 300));
        QVERIFY(!main->m_pNext);
        QCOMPARE(a->m_pNext, b);
        canvas.stack()->undo();
        QCOMPARE(main->m_pNext, a);
        QCOMPARE(a->m_pParent, main);
        QCOMPARE(b->scenePos(), main->scenePos() + QPointF(0, 140));
    }

    void pressAndReleaseInPlacePushNoMove()
    {
        Canvas canvas;
        supermodule *step = canvas.drop(101, QPointF(2000, 2000));
        canvas.view->centerOn(step);
        const QPoint at = canvas.viewPoint(step);
        canvas.send(QEvent::MouseButtonPress, at);
        canvas.send(QEvent::MouseButtonRelease, at);
        QCOMPARE(canvas.stack()->count(), 1);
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
        const int keys[] = {condition->moduleKey, thenStep->moduleKey, after->moduleKey};
        const QPointF pressedAt = condition->scenePos();
        // Drag the branch step out and back in, so older commands name it by key.
        canvas.view->centerOn(condition);
        canvas.drag(thenStep, canvas.viewPoint(thenStep) + QPoint(0, 300));
        QVERIFY(!condition->m_pLeft);
        const QPointF outside = thenStep->scenePos();
        canvas.drag(thenStep, canvas.view->mapFromScene(condition->scenePos() + QPointF(-80, 20)));
        QCOMPARE(condition->m_pLeft, thenStep);

        canvas.send(QEvent::MouseButtonPress, canvas.viewPoint(condition));
        canvas.send(QEvent::MouseButtonRelease, canvas.viewPoint(condition));
        canvas.key(Qt::Key_Delete);
        QVERIFY(!main->m_pNext);
        for (int key : keys)
            QVERIFY(!programModel().stepForKey(key));
        canvas.stack()->undo();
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
        supermodule *task1 = canvas.drop(kTaskHeadTypeId, QPointF(100, 100));
        supermodule *task2 = canvas.drop(kTaskHeadTypeId, QPointF(100, 100));
        QCOMPARE(programModel().taskHeads, (QList<supermodule *>{main, task1, task2}));
        QVERIFY(task1->scenePos().x() > main->lastColumnRect().right() + 30);
        QVERIFY(task2->scenePos().x() > task1->lastColumnRect().right() + 30);
        QCOMPARE(task1->scenePos().y(), mainAt.y());
        QCOMPARE(main->scenePos(), mainAt);
        QCOMPARE(task1->opacity(), 1.0);

        // Undo of a task-head delete puts it right after the main step.
        canvas.view->contextMenu()->setProperty("probe", true);
        QTimer::singleShot(0, canvas.view->contextMenu(), [&] {
            canvas.view->contextMenu()->close();
        });
        canvas.send(QEvent::MouseButtonPress, canvas.viewPoint(task2), Qt::RightButton);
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
        QTimer::singleShot(0, menu, [&] {
            for (QAction *action : menu->actions())
                texts << action->text();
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
        QSignalSpy modes(canvas.view.get(), &TQProgramView::mouseSignal);
        const QPoint from = canvas.viewPoint(step);
        canvas.send(QEvent::MouseButtonPress, from);
        canvas.send(QEvent::MouseMove, from, Qt::NoButton);
        canvas.send(QEvent::MouseMove, QPoint(80, from.y()), Qt::NoButton);
        canvas.send(QEvent::MouseMove, QPoint(-100, from.y()), Qt::NoButton);
        canvas.send(QEvent::MouseButtonRelease, QPoint(-100, from.y()));
        QList<int> seen;
        for (const QList<QVariant> &args : modes)
            seen << args.first().toInt();
        QVERIFY(seen.contains(1));
        QVERIFY(seen.contains(4));
        QCOMPARE(seen.last(), 2);
        QVERIFY(!programModel().stepForKey(key));
        QVERIFY(!main->m_pNext);
        canvas.stack()->undo();
        QCOMPARE(main->m_pNext, programModel().stepForKey(key));
    }
};

QObject *makeFlowCanvasTest()
{
    return new FlowCanvasTest;
}

#include "test_flowcanvas.moc"
