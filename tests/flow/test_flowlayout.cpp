// Chain layout, connectors and snapping on a real scene.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/collisionItem.h"

#include <QGraphicsScene>
#include <QTest>

using namespace flow;

namespace {

// A scene with steps made by the factory and linked by hand, as a loader links them.
struct Chart
{
    QGraphicsScene scene{0, 0, 10000, 10000};
    mainModule *main = nullptr;

    Chart()
    {
        // The model is one object shared by the whole process, so a chart starts from an empty one
        // without an earlier test's roots.
        programModel() = ProgramModel();
    }
    ~Chart()
    {
        // This body runs before the scene member is destroyed, so the model has dropped its
        // pointers to the steps by the time the scene deletes them.
        programModel() = ProgramModel();
    }
    supermodule *add(int typeId, qreal x = 0, qreal y = 0)
    {
        supermodule *step = createModuleById(typeId);
        scene.addItem(step);
        step->setPos(x, y);
        return step;
    }
    mainModule *addMain(qreal x, qreal y)
    {
        main = new mainModule;
        main->initCollisionPoints();
        scene.addItem(main);
        main->setPos(x, y);
        programModel().programRoots.append(main);
        programModel().taskHeads.append(main);
        return main;
    }
    // Both directions are set together, as the layout climbs the chain as well as walking down it.
    // A branch's first step has the condition or loop itself as m_pParent, just as a following
    // step has the one before it.
    static void next(supermodule *a, supermodule *b) { a->m_pNext = b; b->m_pParent = a; }
    static void thenOf(supermodule *a, supermodule *b) { a->m_pLeft = b; b->m_pParent = a; }
    static void elseOf(supermodule *a, supermodule *b) { a->m_pRight = b; b->m_pParent = a; }
};

// The points are in the step's own coordinates, where x 70 is the middle of its 140 pixel width. A
// moveTo counts as an element too, so a line that stops and resumes shows both its end and its new
// start. An empty path gives an empty list.
QList<QPointF> pathPoints(const supermodule *step)
{
    QList<QPointF> points;
    const QPainterPath path = step->connector.path();
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}

// The step's own rectangle seeds the four edges and uniteSceneRect widens them, so for a loop the
// result covers its body and lines as well.
QRect extentOf(supermodule *step)
{
    const QRect own = step->ownRect();
    int l = own.left(), t = own.top(), r = own.right(), b = own.bottom();
    return step->uniteSceneRect(&l, &t, &r, &b);
}

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { buildModuleTypeTables(); }

    // Steps are 40 high with a gap of 30, so each lies 70 below the last: 100, 170, 240. The first
    // step's x carries down the chain, though b and c start at 0.
    void plainChainStacksWithConnectors()
    {
        Chart chart;
        supermodule *a = chart.add(101, 200, 100), *b = chart.add(102), *c = chart.add(103);
        Chart::next(a, b);
        Chart::next(b, c);
        a->relayoutAndRefresh();
        QCOMPARE(b->pos(), QPointF(200, 170));
        QCOMPARE(c->pos(), QPointF(200, 240));
        // The line starts 2 pixels below the step's bottom edge at 40 and stops 5 short of the
        // next step's top at 70.
        QCOMPARE(pathPoints(a), (QList<QPointF>{{70, 42}, {70, 65}}));
        QCOMPARE(pathPoints(b), (QList<QPointF>{{70, 42}, {70, 65}}));
        QVERIFY(pathPoints(c).isEmpty());
        QVERIFY(a->nextPoint->arrowShown());
        QVERIFY(!c->nextPoint->arrowShown());
        QCOMPARE(a->connector.pen().color(), QColor(0, 175, 204));
        QCOMPARE(a->connector.zValue(), -10.0);
    }

    void loopPlacesBodyAndDrawsItsLoopBack_data()
    {
        QTest::addColumn<bool>("headsChain");
        QTest::addColumn<QPointF>("loopBackEnd");
        QTest::newRow("inside a chain") << false << QPointF(70, -5);
        QTest::newRow("heading its chain") << true << QPointF(70, -2);
    }

    void loopPlacesBodyAndDrawsItsLoopBack()
    {
        QFETCH(bool, headsChain);
        QFETCH(QPointF, loopBackEnd);
        Chart chart;
        supermodule *loop = chart.add(301, 300, 100), *body = chart.add(101), *after = chart.add(102);
        Chart::thenOf(loop, body);
        Chart::next(loop, after);
        supermodule *above = nullptr;
        if (!headsChain) {
            above = chart.add(103, 300, 30);
            Chart::next(above, loop);
        }
        loop->layoutNext();
        loop->updateConnector();
        QCOMPARE(body->pos(), QPointF(300, 170));
        // The body ends at 210 and the loop adds 40 below it, giving 250. Sideways it adds 25 on
        // each side for its lines: 300 - 25 = 275 and 440 + 25 = 465.
        QCOMPARE(extentOf(loop), QRect(QPoint(275, 100), QPoint(465, 250)));
        QCOMPARE(loop->localExtentRect(), QRect(QPoint(-25, 0), QPoint(165, 150)));
        // The follower goes 30 below the whole extent, 250 + 30, not below the loop step itself.
        // The Next point moves down to the extent's bottom as well, local 150.
        QCOMPARE(after->pos(), QPointF(300, 280));
        QCOMPARE(loop->nextPoint->pos(), QPointF(40, 150));
        const QList<QPointF> points = pathPoints(loop);
        // Down to the body, the resumed line, then the loop back round the left side.
        QCOMPARE(points.mid(0, 4), (QList<QPointF>{{70, 42}, {70, 70}, {70, 110}, {70, 140}}));
        QCOMPARE(points.mid(4, 4), (QList<QPointF>{{-25, 140}, {-25, -20}, {70, -20}, loopBackEnd}));
        // The way out leaves the right edge, runs down outside the body and returns to the middle
        // at the extent's bottom. The last piece then ends at 175, 5 short of the follower's local
        // top at 180.
        QCOMPARE(points.mid(8, 4), (QList<QPointF>{{140, 20}, {165, 20}, {165, 150}, {70, 150}}));
        QCOMPARE(points.mid(12), (QList<QPointF>{{70, 150}, {70, 175}}));
    }

    void newLineStartsAColumn()
    {
        Chart chart;
        supermodule *m = chart.addMain(300, 50);
        supermodule *s1 = chart.add(101), *nl = chart.add(kNewLineTypeId), *s2 = chart.add(102);
        Chart::next(m, s1);
        Chart::next(s1, nl);
        Chart::next(nl, s2);
        // Called on the last step, yet the steps before it get placed too: the layout climbs the
        // parent links and works down from the program root.
        s2->relayoutAndRefresh();
        QCOMPARE(m->pos(), QPointF(300, 50));
        QCOMPARE(s1->pos(), QPointF(300, 120));
        // A New Line step goes 200 to the right and level with the first step below main, 50 + 70
        // = 120. The steps after it stack under it in the new column.
        QCOMPARE(nl->pos(), QPointF(500, 120));
        QCOMPARE(s2->pos(), QPointF(500, 190));
        QCOMPARE(s1->connector.pen().color(), QColor(73, 151, 245));
        // Between columns the line drops below s1, turns up midway at 170 and enters the New Line
        // step from above. That step is at local x 200, so the middle of its top edge is 270.
        QCOMPARE(pathPoints(s1), (QList<QPointF>{{70, 42}, {70, 72}, {170, 72}, {170, -10},
                                                 {270, -10}, {270, 0}}));
        QCOMPARE(m->lastColumnRect(), nl->columnRect());
    }

    void programRootKeepsNearTheLeftEdge_data()
    {
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("settled");
        // At 100 and at 140 the root settles at 170, so the left limit itself counts as outside.
        // At 600 it comes back to 520, while 300 and 490 lie between the limits and stay.
        QTest::newRow("sticks out left") << 100.0 << 170.0;
        QTest::newRow("at the limit") << 140.0 << 170.0;
        QTest::newRow("inside") << 300.0 << 300.0;
        QTest::newRow("just inside the right limit") << 490.0 << 490.0;
        QTest::newRow("beyond the right limit") << 600.0 << 520.0;
    }

    void programRootKeepsNearTheLeftEdge()
    {
        QFETCH(qreal, x);
        QFETCH(qreal, settled);
        Chart chart;
        supermodule *m = chart.addMain(x, 50);
        supermodule *s = chart.add(101);
        Chart::next(m, s);
        s->relayoutAndRefresh();
        QCOMPARE(m->columnRect().left(), int(settled));
        QCOMPARE(s->pos(), QPointF(settled, 120));
    }

    void conditionPlacesBranchesAndDrawsStubs()
    {
        Chart chart;
        supermodule *condition = chart.add(300, 300, 100);
        supermodule *e = chart.add(101), *after = chart.add(102);
        Chart::elseOf(condition, e);
        Chart::next(condition, after);
        condition->layoutNext();
        condition->updateConnector();
        // The else-branch starts 130 right of the condition and 56 below its top; the then-branch
        // further down mirrors it at 300 - 130 = 170.
        QCOMPARE(e->pos(), QPointF(430, 156));
        // An empty then-branch: the stub round the left side.
        QList<QPointF> points = pathPoints(condition);
        // The stub ends at local 126, where the branches meet again: the else step ends at 156 +
        // 40 = 196, and 30 more is 226 in the scene, 126 below the condition's top.
        QCOMPARE(points.mid(0, 4), (QList<QPointF>{{0, 20}, {-16, 20}, {-16, 126}, {70, 126}}));

        supermodule *t = chart.add(103);
        Chart::thenOf(condition, t);
        condition->layoutNext();
        QCOMPARE(t->pos(), QPointF(170, 156));
        // The follower keeps the usual gap of 30 below the meeting point, 226 + 30.
        QCOMPARE(after->pos(), QPointF(300, 256));
        QCOMPARE(condition->nextPoint->pos().y(), 126.0);

        Chart empty;
        supermodule *lone = empty.add(300, 300, 100);
        lone->layoutNext();
        lone->updateConnector();
        // With no steps in either branch the lines meet at 70, the 40 of the step plus the gap of
        // 30.
        QCOMPARE(pathPoints(lone).mid(0, 4), (QList<QPointF>{{0, 20}, {-16, 20}, {-16, 70}, {70, 70}}));
    }

    // A connector's bounds, which the scene's index and repainting go by, are those of its
    // stroked outline, for every kind of line the chart draws.
    void connectorBoundsAreTheStrokedOutlines()
    {
        Chart chart;
        supermodule *m = chart.addMain(300, 50);
        supermodule *condition = chart.add(300), *t = chart.add(101), *loop = chart.add(301);
        supermodule *body = chart.add(102), *nl = chart.add(kNewLineTypeId), *last = chart.add(103);
        Chart::next(m, condition);
        Chart::thenOf(condition, t);
        Chart::elseOf(condition, loop);
        Chart::thenOf(loop, body);
        Chart::next(condition, nl);
        Chart::next(nl, last);
        supermodule *emptyLoop = chart.add(301, 2000, 100);
        supermodule *lone = chart.add(104, 3000, 100);
        last->relayoutAndRefresh();
        emptyLoop->updateConnector();
        lone->updateConnector();
        for (supermodule *step : {m, condition, t, loop, body, nl, last, emptyLoop, lone}) {
            // The qualified call skips the connector's own override and takes Qt's bounds for the
            // stroked path, which serve as the reference for the virtual call on the next line.
            const QRectF stroked = step->connector.QGraphicsPathItem::boundingRect();
            const QRectF bounds = step->connector.boundingRect();
            QVERIFY2(qAbs(bounds.left() - stroked.left()) < 1e-6 && qAbs(bounds.top() - stroked.top()) < 1e-6
                         && qAbs(bounds.right() - stroked.right()) < 1e-6
                         && qAbs(bounds.bottom() - stroked.bottom()) < 1e-6,
                     qPrintable(QStringLiteral("step %1: %2,%3 %4x%5 against %6,%7 %8x%9")
                                    .arg(step->typeId).arg(bounds.x()).arg(bounds.y()).arg(bounds.width())
                                    .arg(bounds.height()).arg(stroked.x()).arg(stroked.y())
                                    .arg(stroked.width()).arg(stroked.height())));
        }
        // A step with nothing after it has empty bounds. The loop's must not be empty, or the
        // comparison above could pass on empty rectangles alone.
        QVERIFY(lone->connector.boundingRect().isEmpty());
        QVERIFY(!loop->connector.boundingRect().isEmpty());
    }

    // A step dragged over the else-branch point of a condition and the Next point of another
    // step joins the point nearer to where it hangs from it, the middle of its top edge; only
    // between points equally near does the else-branch go first.
    void snapGoesToTheNearestPoint_data()
    {
        // A step at (x, y) has the middle of its top edge at (x + 70, y). At (400, 118) that is 2
        // from the else-branch point and 18 from the Next point. At (380, 104) it is (450, 104),
        // about 20.4 from the Next point and 25.6 from the other.
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("kind");
        // The else-branch point's centre is (470, 120), the Next point's (470, 100).
        QTest::newRow("nearer the else-branch point") << QPointF(400, 118) << int(collisionItem::ElseKind);
        QTest::newRow("nearer the Next point") << QPointF(400, 95) << int(collisionItem::NextKind);
        QTest::newRow("left of both, nearer the Next point") << QPointF(380, 104) << int(collisionItem::NextKind);
        QTest::newRow("equally near: the else-branch first") << QPointF(400, 110) << int(collisionItem::ElseKind);
    }

    void snapGoesToTheNearestPoint()
    {
        QFETCH(QPointF, at);
        QFETCH(int, kind);
        Chart chart;
        supermodule *condition = chart.add(300, 300, 100);
        supermodule *b = chart.add(101, 400, 30);
        supermodule *dragged = chart.add(102, at.x(), at.y());
        supermodule *target = nullptr;
        int joined = -1;
        QVERIFY(dragged->snapToNeighbour(&target, &joined));
        QCOMPARE(joined, kind);
        QCOMPARE(target, kind == int(collisionItem::ElseKind) ? condition : b);
        QCOMPARE(kind == int(collisionItem::ElseKind) ? condition->m_pRight : b->m_pNext, dragged);
        QVERIFY(!(kind == int(collisionItem::ElseKind) ? b->m_pNext : condition->m_pRight));
    }

    // The nearest point taken already, a step's Next point: nothing joins, though another point
    // it touches is free.
    void snapToAnOccupiedPointJoinsNothing()
    {
        Chart chart;
        supermodule *condition = chart.add(300, 300, 100);
        supermodule *b = chart.add(101, 400, 30);
        Chart::next(b, chart.add(102, 900, 900));
        supermodule *other = chart.add(103, 400, 95);
        supermodule *target = nullptr;
        int kind = -1;
        // True means that a point was met, not that a link was made: kind names the occupied point
        // and target stays null. A caller has to test target before it treats the steps as joined.
        QVERIFY(other->snapToNeighbour(&target, &kind));
        QCOMPARE(kind, int(collisionItem::NextKind));
        QVERIFY(!target);
        QVERIFY(!other->m_pParent);
        QVERIFY(!condition->m_pRight);
    }

    // The nearest point a condition's branch that holds steps: the step joins that branch at its
    // end, though another point it touches is free; dragged on over it, it stays there.
    void snapToAFullBranchJoinsItsEnd()
    {
        Chart chart;
        supermodule *condition = chart.add(300, 300, 100);
        supermodule *b = chart.add(101, 400, 30);
        supermodule *first = chart.add(102, 400, 118);
        supermodule *target = nullptr;
        int kind = -1;
        QVERIFY(first->snapToNeighbour(&target, &kind));
        QCOMPARE(condition->m_pRight, first);
        first->setPos(900, 900);
        supermodule *other = chart.add(103, 400, 118);
        target = nullptr;
        QVERIFY(other->snapToNeighbour(&target, &kind));
        QCOMPARE(kind, int(collisionItem::ElseKind));
        QCOMPARE(target, first);
        QCOMPARE(first->m_pNext, other);
        QCOMPARE(other->m_pParent, first);
        QVERIFY(!b->m_pNext);
        target = nullptr;
        // The step is now itself the end of that branch. Snapping again must not hang it from
        // itself, so target stays null and the links are as before.
        QVERIFY(other->snapToNeighbour(&target, &kind));
        QVERIFY(!target);
        QCOMPARE(first->m_pNext, other);
        QVERIFY(!other->m_pNext);
    }

    void equalDistancesGoToTheTopmost_data()
    {
        QTest::addColumn<bool>("upperOnTop");
        QTest::newRow("upper step on top") << true;
        QTest::newRow("lower step on top") << false;
    }

    void equalDistancesGoToTheTopmost()
    {
        QFETCH(bool, upperOnTop);
        Chart chart;
        // The Next points are centred at (170, 170) and (330, 180), each 80 across and 5 up or
        // down from (250, 175), so the z value alone breaks the tie.
        supermodule *a = chart.add(101, 100, 100);
        supermodule *b = chart.add(102, 260, 110);
        (upperOnTop ? a : b)->setZValue(1);
        // Its top edge's middle, (250, 175), lies as near to the one Next point as to the other.
        supermodule *dragged = chart.add(103, 180, 175);
        supermodule *target = nullptr;
        int kind = -1;
        QVERIFY(dragged->snapToNeighbour(&target, &kind));
        QCOMPARE(kind, int(collisionItem::NextKind));
        QCOMPARE(target, upperOnTop ? a : b);
    }

    void newLineRestrictions()
    {
        Chart chart;
        supermodule *nlA = chart.add(kNewLineTypeId, 100, 100);
        supermodule *nlB = chart.add(kNewLineTypeId, 100, 150);
        supermodule *target = nullptr;
        int kind = -1;
        QVERIFY(!nlB->snapToNeighbour(&target, &kind));
        QVERIFY(!nlA->m_pNext);

        // A chain with a New Line step along its next links stays out of branches and bodies.
        Chart second;
        supermodule *loop = second.add(301, 100, 100);
        supermodule *head = second.add(101, 100, 150);
        supermodule *nl = second.add(kNewLineTypeId, 900, 900);
        Chart::next(head, nl);
        // Over a loop's body point, which is also its Next point, it can only follow the loop.
        QVERIFY(head->snapToNeighbour(&target, &kind));
        QCOMPARE(kind, int(collisionItem::NextKind));
        QVERIFY(!loop->m_pLeft);
        QCOMPARE(loop->m_pNext, head);
        // Undone by hand so that the loop is free for the body it gets further down and head can
        // be tried elsewhere, with nl still behind it.
        loop->m_pNext = nullptr;
        head->m_pParent = nullptr;
        // Over a condition's then-branch point alone it joins nothing.
        supermodule *condition = second.add(300, 1000, 1000);
        head->setPos(860, 1000);
        QVERIFY(!head->snapToNeighbour(&target, &kind));
        QVERIFY(!condition->m_pLeft);
        // ... and from the Next point of a step inside a body.
        supermodule *inBody = second.add(102, 2000, 2000);
        Chart::thenOf(loop, inBody);
        head->setPos(2000, 2050);
        QVERIFY(!head->snapToNeighbour(&target, &kind));
        QVERIFY(!inBody->m_pNext);
        // A New Line step only inside a body is no restriction.
        supermodule *loop2 = second.add(303, 4000, 4000);
        supermodule *inner = second.add(kNewLineTypeId, 6000, 6000);
        // The New Line step sits in loop2's body and not on its next links, so loop2 may still go
        // into an else-branch.
        Chart::thenOf(loop2, inner);
        supermodule *host = second.add(300, 3000, 3000);
        loop2->setPos(3140, 3000);
        QVERIFY(loop2->snapToNeighbour(&target, &kind));
        QCOMPARE(host->m_pRight, loop2);
    }

    void dragOverEmptyCanvasDetachesWithFollowers()
    {
        Chart chart;
        supermodule *m = chart.addMain(300, 50);
        supermodule *a = chart.add(101), *b = chart.add(102), *c = chart.add(103);
        Chart::next(m, a);
        Chart::next(a, b);
        Chart::next(b, c);
        m->relayoutAndRefresh();
        b->setPos(3000, 3000);
        supermodule *target = nullptr;
        int kind = -1;
        QVERIFY(!b->snapToNeighbour(&target, &kind));
        // Both ends of the link between a and b are cleared, while b keeps c: a dragged step takes
        // its followers along.
        QVERIFY(!a->m_pNext);
        QVERIFY(!b->m_pParent);
        QCOMPARE(b->m_pNext, c);
        QVERIFY(pathPoints(a).isEmpty());
        QVERIFY(!a->nextPoint->arrowShown());
        // Snapping back under A joins again; its own tree never counts.
        b->setPos(300, 200);
        QVERIFY(b->snapToNeighbour(&target, &kind));
        QCOMPARE(a->m_pNext, b);
        // Had b's own tree counted, c's free Next point could have taken b and closed the chain
        // into a ring.
        QVERIFY(!c->m_pNext);
    }
};

QObject *makeFlowLayoutTest()
{
    return new FlowLayoutTest;
}

#include "test_flowlayout.moc"
