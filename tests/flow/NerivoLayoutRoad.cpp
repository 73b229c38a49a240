// The roads of the chart's layout on the canvas: a long chain appended from the palette, each
// drop point scrolled to first, saved and opened again; a project opened and opened again after
// its save, with what the canvas can show of it; a step dropped where several attach points
// meet; the words of a condition's branches looked at in a chart the project nests.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepPictureProbes.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKind.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/branchWordItem.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/supermodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QPainterPath>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace nerivo_driver {

using namespace flow;

namespace {

constexpr int kWait = 305;
constexpr int kLoop = 301;
constexpr int kCondition = 300;
constexpr int kBreak = 304;
constexpr int kRemote = 612;
constexpr int kServo = 107;

QAction *fileCommand(MainWindow &window, const char *keys)
{
    for (QAction *action : window.toolBar()->fileMenu()->actions())
        if (action->shortcut() == QKeySequence(QLatin1String(keys)))
            return action;
    return nullptr;
}

int categoryOf(int typeId)
{
    if (typeId == kServo)
        return kActionCategory;
    return typeId == kNewLineTypeId || typeId == kRemote ? kAdvancedCategory : kControlCategory;
}

// Scrolls the canvas until the scene point shows, as a pupil does with the scroll bars, and
// gives back the point of the canvas it shows at; none when the canvas cannot show it.
bool scrollTo(TQProgramView *view, const QPointF &at, QPoint *shownAt)
{
    view->ensureVisible(QRectF(at, QSizeF(1, 1)), 80, 80);
    QCoreApplication::processEvents();
    *shownAt = view->mapFromScene(at);
    return view->viewport()->rect().adjusted(20, 20, -20, -20).contains(*shownAt);
}

// A step of the type dropped where the canvas shows the scene point, after scrolling to it; the
// step made, or none (said why).
supermodule *dropThere(MainWindow &window, int typeId, const QPointF &at)
{
    TQProgramView *view = window.programView();
    QPoint shownAt;
    if (!scrollTo(view, at, &shownAt)) {
        say(QStringLiteral("drop point (%1, %2) cannot be scrolled to").arg(at.x()).arg(at.y()));
        return nullptr;
    }
    supermodule *step = dropFromPalette(window, categoryOf(typeId), typeId, view->mapToScene(shownAt));
    QCoreApplication::processEvents();
    return step;
}

// The point under a step where a pupil drops the next one: its Next point's middle.
QPointF underOf(const supermodule *step)
{
    return step->nextPoint->sceneBoundingRect().center();
}

supermodule *lastOf(supermodule *step)
{
    while (step->m_pNext)
        step = step->m_pNext;
    return step;
}

void walk(supermodule *step, QList<supermodule *> *steps)
{
    for (; step; step = step->m_pNext) {
        *steps << step;
        walk(step->m_pLeft, steps);
        walk(step->m_pRight, steps);
    }
}

// Every step on the canvas, chain by chain in the order of their heads' types and places (the
// main step's chain first), each chain in the order it is written.
QList<supermodule *> chartSteps(TQProgramView *view)
{
    QList<supermodule *> heads;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *step = dynamic_cast<supermodule *>(item))
            if (!step->m_pParent)
                heads << step;
    std::sort(heads.begin(), heads.end(), [](const supermodule *a, const supermodule *b) {
        return std::make_tuple(a->typeId, a->pos().x(), a->pos().y()) < std::make_tuple(b->typeId, b->pos().x(), b->pos().y());
    });
    QList<supermodule *> steps;
    for (supermodule *head : qAsConst(heads))
        walk(head, &steps);
    return steps;
}

// Says every step's place, and how many steps the canvas cannot be scrolled to.
void sayChart(MainWindow &window, const QString &when)
{
    TQProgramView *view = window.programView();
    const QList<supermodule *> steps = chartSteps(view);
    QStringList places;
    int unreachable = 0;
    for (supermodule *step : steps) {
        places << QStringLiteral("%1@%2,%3").arg(step->typeId).arg(step->pos().x(), 0, 'g', 12).arg(step->pos().y(), 0, 'g', 12);
        QPoint shownAt;
        if (step->isVisible() && !scrollTo(view, step->sceneBoundingRect().center(), &shownAt))
            ++unreachable;
    }
    say(QStringLiteral("%1: steps %2").arg(when).arg(steps.size()));
    say(QStringLiteral("%1: places %2").arg(when, places.join(QLatin1Char(' '))));
    say(QStringLiteral("%1: unreachable %2").arg(when).arg(unreachable));
    const QRectF range = view->sceneRect();
    say(QStringLiteral("%1: range %2 %3 %4 %5").arg(when).arg(range.left()).arg(range.top()).arg(range.right()).arg(range.bottom()));
}

// Saves under NV_DRIVE_FILE through Save As, then opens that file `times` times through the
// file menu's Open; says the chart after each open.
bool saveAndOpenAgain(MainWindow &window, ModalDriver &driver, int times)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    driver.add(chooseFile(path));
    window.projectFiles()->OnSaveAsFile();
    if (!waitUntilDriven(driver) || window.projectFiles()->fileName() != path) {
        say(QStringLiteral("not saved as %1").arg(path));
        return false;
    }
    for (int i = 1; i <= times; ++i) {
        fileCommand(window, "Ctrl+N")->trigger();
        driver.add(chooseFile(path));
        fileCommand(window, "Ctrl+O")->trigger();
        if (!waitUntilDriven(driver) || !QTest::qWaitFor([&] { return window.fileName() == path; }, 10000)) {
            say(QStringLiteral("not opened again"));
            return false;
        }
        sayChart(window, QStringLiteral("open %1").arg(i));
    }
    return true;
}

} // namespace

void appendLongChainAndReopen(MainWindow &window)
{
    const int count = qEnvironmentVariableIntValue("NV_DRIVE_STEPS");
    const int column = qEnvironmentVariableIntValue("NV_DRIVE_COLUMN");
    ModalDriver driver;
    supermodule *last = window.programView()->mainStep();
    for (int i = 1; i <= count; ++i) {
        const int typeId = column > 0 && i % column == 0 ? kNewLineTypeId : kWait;
        supermodule *step = dropThere(window, typeId, underOf(last));
        if (!step || step->m_pParent != last) {
            say(QStringLiteral("step %1 did not join the chain's end").arg(i));
            return finish(driver, 2);
        }
        last = step;
    }
    sayChart(window, QStringLiteral("built"));
    if (!saveAndOpenAgain(window, driver, 1))
        return finish(driver, 3);
    // The end of the chart as it opened, the scroll bar along which the chart grew dragged to
    // its end: the canvas shows the chain's end there with room under it or right of it.
    TQProgramView *view = window.programView();
    const QPointF end = underOf(lastOf(view->mainStep()));
    QPoint shownAt;
    scrollTo(view, end, &shownAt);
    QScrollBar *bar = column > 0 ? view->horizontalScrollBar() : view->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const bool endShown = view->viewport()->rect().contains(view->mapFromScene(end));
    say(QStringLiteral("end shown at the scroll bar's end: %1").arg(endShown ? "yes" : "no"));
    if (qEnvironmentVariableIsSet("NV_DRIVE_HOLD"))
        QTest::qWait(qEnvironmentVariableIntValue("NV_DRIVE_HOLD"));
    finish(driver, 0);
}

void openAndOpenAgain(MainWindow &window)
{
    ModalDriver driver;
    sayChart(window, QStringLiteral("opened"));
    finish(driver, saveAndOpenAgain(window, driver, 2) ? 0 : 3);
}

namespace {

// Where a step is dropped on the chart a pupil builds first: the main step, a loop with an empty
// body, and an if with empty branches after it.
struct ReleaseCase
{
    const char *name;
    int typeId;
    // The step the release point is given from: 1 the loop, 2 the if.
    int anchor;
    QPointF offset;
};

const ReleaseCase kReleaseCases[] = {
    {"remote control under the loop, above the if", kRemote, 1, {80, 70}},
    {"break on the yes line left of the if", kBreak, 2, {-16, 45}},
    {"remote control on the no line right of the if", kRemote, 2, {156, 45}},
    {"break under the if", kBreak, 2, {70, 100}},
};

QString linkOf(const supermodule *step)
{
    const supermodule *parent = step->m_pParent;
    if (!parent)
        return QStringLiteral("loose");
    const QString link = parent->m_pNext == step ? QStringLiteral("next")
                         : parent->m_pLeft == step ? QStringLiteral("left")
                                                   : QStringLiteral("right");
    return QStringLiteral("%1 of %2").arg(link).arg(parent->typeId);
}

} // namespace

void dropWhereReleased(MainWindow &window)
{
    ModalDriver driver;
    const QByteArray wanted = qgetenv("NV_DRIVE_CASE");
    const ReleaseCase *chosen = nullptr;
    for (const ReleaseCase &c : kReleaseCases)
        if (wanted == c.name)
            chosen = &c;
    supermodule *main = window.programView()->mainStep();
    supermodule *loop = chosen ? dropThere(window, kLoop, underOf(main)) : nullptr;
    supermodule *condition = loop ? dropThere(window, kCondition, underOf(loop)) : nullptr;
    if (!condition || condition->m_pParent != loop || loop->m_pLeft) {
        say(QStringLiteral("no chart to drop on"));
        return finish(driver, 2);
    }
    const supermodule *anchor = chosen->anchor == 1 ? loop : condition;
    supermodule *step = dropThere(window, chosen->typeId, anchor->scenePos() + chosen->offset);
    if (!step) {
        say(QStringLiteral("nothing dropped"));
        return finish(driver, 3);
    }
    say(QStringLiteral("dropped %1: %2").arg(step->typeId).arg(linkOf(step)));
    finish(driver, 0);
}

namespace {

// How many pixels in the rectangle have a connector's colour, of a block or of a column change.
int linePixels(const QImage &image, const QRect &rect)
{
    auto near = [](const QColor &c, int r, int g, int b) {
        return qAbs(c.red() - r) <= 20 && qAbs(c.green() - g) <= 20 && qAbs(c.blue() - b) <= 20;
    };
    int count = 0;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += near(c, 0, 175, 204) || near(c, 73, 151, 245);
        }
    return count;
}

// The area a step's lines cover as drawn, with their pen. Not the item's shape: that also holds
// the inside of every bend, as if each line were closed.
QPainterPath linesInScene(const supermodule *step)
{
    QPainterPathStroker stroker(step->connector.pen());
    return step->connector.mapToScene(stroker.createStroke(step->connector.path()));
}

// Says each branch word of the chart: what it lies on (the picture of a step, a step's lines,
// another word), whether it stands by its own branch's line on its side of the step, and, on
// the canvas scrolled to it, whether its letters show with no line through them. Then how many
// conditions and words there are, and the words that are not clear.
void sayBranchWords(MainWindow &window, const QString &when)
{
    TQProgramView *view = window.programView();
    const QList<supermodule *> steps = chartSteps(view);
    QList<QPair<supermodule *, branchWordItem *>> words;
    int conditions = 0;
    for (supermodule *step : steps) {
        bool counted = false;
        for (collisionItem *point : {step->leftPoint, step->rightPoint})
            if (branchWordItem *word = point ? point->wordItem() : nullptr) {
                words << qMakePair(step, word);
                conditions += !counted;
                counted = true;
            }
    }
    QStringList notClear;
    for (const auto &owned : qAsConst(words)) {
        supermodule *owner = owned.first;
        branchWordItem *word = owned.second;
        const bool then = word->parentItem() == owner->leftPoint;
        const QRectF at = word->sceneBoundingRect();
        QStringList on;
        if (word->text() != collisionItem::branchWord(then ? collisionItem::ThenKind : collisionItem::ElseKind))
            on << QStringLiteral("cut to %1").arg(word->text());
        for (supermodule *step : steps) {
            const QString who = step == owner ? QStringLiteral("its own") : QString::number(step->typeId);
            if (step->sceneBoundingRect().intersects(at))
                on << QStringLiteral("picture of %1").arg(who);
            if (linesInScene(step).intersects(at))
                on << QStringLiteral("lines of %1").arg(who);
        }
        for (const auto &other : qAsConst(words))
            if (other.second != word && other.second->sceneBoundingRect().intersects(at))
                on << QStringLiteral("word of %1").arg(other.first->typeId);
        const qreal middle = owner->sceneBoundingRect().center().x();
        const bool onItsSide = then ? at.right() < middle : at.left() > middle;
        const bool byItsLine = linesInScene(owner).intersects(at.adjusted(-12, -12, 12, 12));
        if (!onItsSide || !byItsLine)
            on << QStringLiteral("away from its branch");
        // The canvas as it shows there.
        view->ensureVisible(at, 40, 40);
        QCoreApplication::processEvents();
        const QImage image = view->viewport()->grab().toImage();
        const QRect shown = view->mapFromScene(at).boundingRect();
        if (branchWordPixels(image, shown) <= 10)
            on << QStringLiteral("not shown");
        if (const int crossing = linePixels(image, shown))
            on << QStringLiteral("%1 line pixels in it").arg(crossing);
        const QString name = QStringLiteral("%1 of %2 at %3,%4")
                                 .arg(then ? "yes" : "no").arg(owner->typeId).arg(owner->pos().x()).arg(owner->pos().y());
        say(QStringLiteral("%1: word %2 (%3): %4").arg(when, name, word->text(), on.isEmpty() ? "clear" : on.join(", ")));
        if (!on.isEmpty())
            notClear << name;
    }
    say(QStringLiteral("%1: conditions %2, words %3").arg(when).arg(conditions).arg(words.size()));
    say(QStringLiteral("%1: not clear: %2").arg(when, notClear.isEmpty() ? QStringLiteral("none") : notClear.join("; ")));
}

} // namespace

void lookAtBranchWords(MainWindow &window)
{
    ModalDriver driver;
    sayBranchWords(window, QStringLiteral("opened"));
    // A wait step on the first empty yes line, where a pupil drops it beside the stub; its words
    // looked at again with the branch filled and once the drop is undone.
    TQProgramView *view = window.programView();
    supermodule *condition = nullptr;
    for (supermodule *step : chartSteps(view))
        if (!condition && step->leftPoint && step->leftPoint->wordItem() && !step->m_pLeft)
            condition = step;
    if (!condition) {
        say(QStringLiteral("no empty yes line"));
        return finish(driver, 0);
    }
    supermodule *wait = dropThere(window, kWait, condition->scenePos() + QPointF(-16, 45));
    if (!wait || condition->m_pLeft != wait) {
        say(QStringLiteral("the wait step did not start the yes branch"));
        return finish(driver, 2);
    }
    sayBranchWords(window, QStringLiteral("filled"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    if (condition->m_pLeft) {
        say(QStringLiteral("the drop was not undone"));
        return finish(driver, 3);
    }
    sayBranchWords(window, QStringLiteral("undone"));
    finish(driver, 0);
}

namespace {

// From `from` on in steps of one unit along `step`, the first point on the lines the condition
// draws, as a pupil aims at a line from the word beside it; `from` when there is none near.
QPointF firstOnLines(const supermodule *condition, QPointF from, const QPointF &step)
{
    const QPainterPath lines = linesInScene(condition);
    for (int i = 0; i < 200; ++i, from += step)
        if (lines.contains(from))
            return from;
    return from;
}

// Where a pupil releases a step on a condition's branch, each place named for the test: the
// branch's word, the line the word stands by (an empty branch's stub below the word and beside
// it; a full branch's line across under the word and the top of its first step), and beside
// the step's side, half-way down it.
QList<QPair<QString, QPointF>> branchPlaces(const supermodule *condition)
{
    QList<QPair<QString, QPointF>> places;
    const QRectF own = condition->sceneBoundingRect();
    for (const bool yes : {true, false}) {
        const QString branch = yes ? QStringLiteral("yes") : QStringLiteral("no");
        const collisionItem *point = yes ? condition->leftPoint : condition->rightPoint;
        const supermodule *head = yes ? condition->m_pLeft : condition->m_pRight;
        const QPointF word = point->wordItem()->sceneBoundingRect().center();
        places << qMakePair(branch + QStringLiteral(" word"), word);
        if (head) {
            places << qMakePair(branch + QStringLiteral(" line under the word"), firstOnLines(condition, word, {0, 1}));
            places << qMakePair(branch + QStringLiteral(" first step's top"),
                                QPointF(head->sceneBoundingRect().center().x(), head->sceneBoundingRect().top()));
        } else {
            places << qMakePair(branch + QStringLiteral(" stub below the word"), firstOnLines(condition, word, {0, 1}));
            places << qMakePair(branch + QStringLiteral(" stub beside the word"),
                                firstOnLines(condition, word, {yes ? -1.0 : 1.0, 0}));
        }
        places << qMakePair(branch + QStringLiteral(" side"),
                            QPointF(yes ? own.left() - collisionItem::kSide / 2 : own.right() + collisionItem::kSide / 2,
                                    own.center().y()));
    }
    return places;
}

} // namespace

void dropOnBranches(MainWindow &window)
{
    ModalDriver driver;
    TQProgramView *view = window.programView();
    // The innermost condition: the last in the chart's order.
    supermodule *condition = nullptr;
    for (supermodule *step : chartSteps(view))
        if (step->leftPoint && step->leftPoint->wordItem())
            condition = step;
    if (!condition) {
        say(QStringLiteral("no condition"));
        return finish(driver, 2);
    }
    const int count = branchPlaces(condition).size();
    for (int i = 0; i < count; ++i) {
        // Aimed at the chart as it shows now.
        const QPair<QString, QPointF> place = branchPlaces(condition).at(i);
        const QPointF at = condition->pos();
        supermodule *servo = dropThere(window, kServo, place.second);
        if (!servo) {
            say(QStringLiteral("nothing dropped on the %1").arg(place.first));
            return finish(driver, 3);
        }
        say(QStringLiteral("drop on the %1 at %2,%3: %4")
                .arg(place.first)
                .arg(place.second.x() - at.x())
                .arg(place.second.y() - at.y())
                .arg(linkOf(servo)));
        sayProgramText();
        // Taken back, for the next place to be tried on the chart as it was.
        const int key = servo->moduleKey;
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (programModel().stepForKey(key)) {
            say(QStringLiteral("the drop on the %1 was not undone").arg(place.first));
            return finish(driver, 4);
        }
    }
    finish(driver, 0);
}

} // namespace nerivo_driver
