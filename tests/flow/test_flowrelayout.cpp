// The layout after a change to a chain of several columns: it starts its second pass where that
// pass first moves something and draws connectors again from the first column that moved, and
// must end as laying the whole chain out twice from its head and drawing every connector does.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/tqprogramscene.h"

#include <QGraphicsScene>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace flow;

namespace {

constexpr int kPlain = 101;
constexpr int kCondition = 300;

void link(supermodule *parent, supermodule **slot, supermodule *child)
{
    *slot = child;
    child->m_pParent = parent;
}

// A loose chain of four columns on its own scene: plain steps, a condition with an else-branch
// in the second column and one with a then-branch in the third. `steps` holds every step in
// the order it was made, so that two charts made alike pair their steps by index.
struct Columns
{
    QGraphicsScene scene{0, 0, 10000, 10000};
    QList<supermodule *> steps;
    supermodule *secondCondition = nullptr;
    supermodule *firstColumnStep = nullptr;

    supermodule *add(int typeId)
    {
        supermodule *step = createModuleById(typeId);
        scene.addItem(step);
        step->setPos(300, 100);
        steps << step;
        return step;
    }

    Columns()
    {
        supermodule *last = add(kPlain);
        auto append = [&](int typeId) {
            supermodule *step = add(typeId);
            link(last, &last->m_pNext, step);
            last = step;
            return step;
        };
        firstColumnStep = append(kPlain);
        append(kPlain);
        append(kNewLineTypeId);
        supermodule *first = append(kCondition);
        link(first, &first->m_pRight, add(kPlain));
        append(kPlain);
        append(kNewLineTypeId);
        append(kPlain);
        secondCondition = append(kCondition);
        link(secondCondition, &secondCondition->m_pLeft, add(kPlain));
        append(kPlain);
        append(kNewLineTypeId);
        append(kPlain);
        append(kPlain);
        // Laid out and drawn as a chart the program has shown.
        head()->layoutNext();
        head()->layoutNext();
        head()->updateConnector();
    }

    supermodule *head() const { return steps.first(); }

    supermodule *lastOfChain() const
    {
        supermodule *s = head();
        while (s->m_pNext)
            s = s->m_pNext;
        return s;
    }
};

enum Change { ThenStepInThirdColumn, StepAtTheEnd, StepAtTheEndOfScrambledChart, MoveToTheLastColumn };

// Makes the change; the steps the layout is to be told changed (the second may be null).
QPair<supermodule *, supermodule *> change(Columns &chart, Change what)
{
    switch (what) {
    case ThenStepInThirdColumn: {
        // The then-branch grows to the left of the column: the New Line before it moves.
        supermodule *then = chart.secondCondition->m_pLeft;
        supermodule *step = chart.add(kCondition);
        link(then, &then->m_pNext, step);
        return {step, nullptr};
    }
    case StepAtTheEndOfScrambledChart:
        // As a chart just read from a file: its steps stand where the file put them, their
        // connectors drawn there.
        for (int i = 0; i < chart.steps.size(); ++i)
            chart.steps.at(i)->setPos(300 + 37 * i, 100 + 11 * (i % 5));
        chart.head()->updateConnector();
        Q_FALLTHROUGH();
    case StepAtTheEnd: {
        supermodule *last = chart.lastOfChain();
        supermodule *step = chart.add(kPlain);
        link(last, &last->m_pNext, step);
        return {step, nullptr};
    }
    case MoveToTheLastColumn: {
        supermodule *step = chart.firstColumnStep;
        supermodule *before = step->m_pParent;
        supermodule *after = step->m_pNext;
        link(before, &before->m_pNext, after);
        step->m_pNext = nullptr;
        supermodule *last = chart.lastOfChain();
        link(last, &last->m_pNext, step);
        return {before, step};
    }
    }
    return {nullptr, nullptr};
}

// The change `what`, or for -1 a plain step put into the first column, after its second step.
QPair<supermodule *, supermodule *> changeOrInsert(Columns &chart, int what)
{
    if (what >= 0)
        return change(chart, Change(what));
    supermodule *before = chart.firstColumnStep;
    supermodule *step = chart.add(kPlain);
    link(step, &step->m_pNext, before->m_pNext);
    link(before, &before->m_pNext, step);
    return {step, nullptr};
}

// Whether the two charts, made alike, stand alike: every step, its connector and its Next point.
bool sameLayout(const Columns &a, const Columns &b)
{
    if (a.steps.size() != b.steps.size())
        return false;
    return std::equal(a.steps.cbegin(), a.steps.cend(), b.steps.cbegin(),
                      [](const supermodule *x, const supermodule *y) {
                          return x->pos() == y->pos() && x->connector.path() == y->connector.path()
                                 && x->connector.pen().color() == y->connector.pen().color()
                                 && x->nextPoint->pos() == y->nextPoint->pos();
                      });
}

} // namespace

class FlowRelayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { buildModuleTypeTables(); }
    void init() { programModel() = ProgramModel(); }
    void cleanup() { programModel() = ProgramModel(); }

    void layoutAfterAChangeIsTheWholeChainsLayout_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("then-step in the third column") << int(ThenStepInThirdColumn);
        QTest::newRow("step at the end") << int(StepAtTheEnd);
        QTest::newRow("step at the end of a scrambled chart") << int(StepAtTheEndOfScrambledChart);
        QTest::newRow("step moved to the last column") << int(MoveToTheLastColumn);
    }

    void layoutAfterAChangeIsTheWholeChainsLayout()
    {
        QFETCH(int, what);
        auto laidOut = std::make_unique<Columns>();
        auto whole = std::make_unique<Columns>();
        const QPair<supermodule *, supermodule *> changed = change(*laidOut, Change(what));
        change(*whole, Change(what));
        supermodule::relayoutChanged(changed.first, changed.second);
        whole->head()->layoutNext();
        whole->head()->layoutNext();
        whole->head()->updateConnector();

        QCOMPARE(laidOut->steps.size(), whole->steps.size());
        for (int i = 0; i < whole->steps.size(); ++i) {
            const supermodule *a = laidOut->steps.at(i), *b = whole->steps.at(i);
            QCOMPARE(a->pos(), b->pos());
            QVERIFY(a->connector.path() == b->connector.path());
            QCOMPARE(a->connector.pen().color(), b->connector.pen().color());
            QCOMPARE(a->nextPoint->pos(), b->nextPoint->pos());
        }
    }

    // A chain laid out whole stands so until a step is placed by other means: a change is then
    // laid out from its column on, up to a New Line past it that lands where it stands. That
    // must end as the whole layout does; once a hand has placed its steps (as a file does), the
    // chain is laid out from its head again.
    void layoutOfAChainLaidOutBeforeIsTheWholeChainsLayout_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("placedByHand");
        // -1: a plain step put into the first column, which leaves the columns after it as
        // they stand.
        QTest::newRow("step in the first column") << -1 << false;
        QTest::newRow("then-step in the third column") << int(ThenStepInThirdColumn) << false;
        QTest::newRow("step moved to the last column") << int(MoveToTheLastColumn) << false;
        QTest::newRow("steps placed by hand, then-step in the third column") << int(ThenStepInThirdColumn) << true;
        QTest::newRow("steps placed by hand, step at the end") << int(StepAtTheEnd) << true;
    }

    void layoutOfAChainLaidOutBeforeIsTheWholeChainsLayout()
    {
        QFETCH(int, what);
        QFETCH(bool, placedByHand);
        auto laidOut = std::make_unique<Columns>();
        auto whole = std::make_unique<Columns>();
        laidOut->head()->relayoutAndRefresh();
        if (placedByHand)
            for (Columns *chart : {laidOut.get(), whole.get()})
                for (int i = 0; i < chart->steps.size(); ++i)
                    chart->steps.at(i)->setPos(300 + 37 * i, 100 + 11 * (i % 5));
        QPair<supermodule *, supermodule *> changed;
        {
            // As an edit makes it: the step made and linked, then laid out.
            const supermodule::LaidOutAgainAfter edit;
            changed = changeOrInsert(*laidOut, what);
        }
        supermodule::relayoutChanged(changed.first, changed.second);
        changeOrInsert(*whole, what);
        whole->head()->layoutNext();
        whole->head()->layoutNext();
        whole->head()->updateConnector();

        QVERIFY(sameLayout(*laidOut, *whole));
    }

    // A chain laid out far past the canvas's least scroll range widens the scene's index and
    // the range to hold it with room past its end; taken away, it leaves the range as small as
    // what is left of the chart, and no smaller than the least range.
    void longChainWidensTheIndexAndTheScrollRange()
    {
        TQProgramView view;
        QCOMPARE(view.sceneRect(), QRectF(0, 0, kSceneExtent, kSceneExtent));
        supermodule *last = view.mainStep();
        QList<supermodule *> steps;
        for (int i = 1; i <= 400; ++i) {
            supermodule *step = createModuleById(i % 5 == 0 ? kNewLineTypeId : kPlain);
            view.programScene()->addItem(step);
            link(last, &last->m_pNext, step);
            steps << step;
            last = step;
        }
        last->relayoutAndRefresh();
        QVERIFY(last->pos().x() > kSceneExtent);
        auto heldWithRoom = [&view](const QList<supermodule *> &held) {
            for (supermodule *step : held) {
                const QRectF room = step->sceneBoundingRect().adjusted(0, 0, 200, 200);
                if (!view.sceneRect().contains(room) || !view.programScene()->sceneRect().contains(room))
                    return false;
            }
            return true;
        };
        QVERIFY(heldWithRoom(steps));
        const qreal grownTo = view.sceneRect().right();

        view.deleteStep(steps.at(100));
        steps.erase(steps.begin() + 100, steps.end());
        view.programScene()->countStepExtent();
        QVERIFY(heldWithRoom(steps));
        QVERIFY(view.sceneRect().right() < grownTo);

        view.clearCanvas();
        view.resetProgramModel();
        QCOMPARE(view.sceneRect(), QRectF(0, 0, kSceneExtent, kSceneExtent));
    }
};

QObject *makeFlowRelayoutTest()
{
    return new FlowRelayoutTest;
}

#include "test_flowrelayout.moc"
