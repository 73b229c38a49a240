#include "flow/canvas/tqprogramscene.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QtMath>

#include <cmath>

namespace flow {

namespace {

const QRectF kIndexStart(0, 0, kSceneExtent, kSceneExtent);

// The index's depth, for cells of about 256 px square, which hold a few steps each. Left to
// itself the index picks its depth once, by the items the scene holds when first asked, and
// keeps it: 32 cells for a canvas that starts with only its main step.
int indexDepth(const QRectF &extent)
{
    const qreal cells = extent.width() * extent.height() / (256.0 * 256.0);
    return qBound(5, qCeil(std::log2(qMax(cells, 1.0))), 18);
}

// How long after a change of the chart its steps are counted again.
constexpr int kCountDelayMs = 200;

QRectF placeOf(const supermodule *step)
{
    return QRectF(step->pos(), step->boundingRect().size());
}

} // namespace

tqprogramscene::tqprogramscene(QObject *parent) : QGraphicsScene(parent)
{
    m_countLater.setSingleShot(true);
    m_countLater.setInterval(kCountDelayMs);
    connect(&m_countLater, &QTimer::timeout, this, &tqprogramscene::countStepExtent);
    setIndexExtent(kIndexStart);
    addItem(&m_logo);
    m_logo.setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    m_logo.setZValue(-10);
}

void tqprogramscene::placeLogo(qreal x, qreal y)
{
    m_logo.setPos(QPointF(x, y) - m_logo.boundingRect().center());
}

void tqprogramscene::clearSteps()
{
    // Removing thousands of steps one by one costs the square of their number: each removal
    // searches the scene's index and its lists. clear() drops the index first and then deletes
    // in stacking order, so the items that stay are taken out and put back in their old order.
    QList<QGraphicsItem *> kept;
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        if (item->parentItem())
            continue;
        auto *step = dynamic_cast<supermodule *>(item);
        if (step && step->typeId != 0)
            programModel().forget(step);
        else
            kept << item;
    }
    for (QGraphicsItem *item : kept)
        removeItem(item);
    clear();
    setIndexExtent(kIndexStart);
    for (QGraphicsItem *item : kept)
        addItem(item);
}

// The index cuts the scene's rect into cells and puts whatever lies beyond it into the cells at
// its edge: a long chain laid out past it would crowd them, and every step moved or painted
// there would walk them. Each widening at least doubles the side crossed, so a growing chain
// rebuilds the index a few times, not at each step.
void tqprogramscene::keepIndexed(const QPointF &at)
{
    const QRectF r = sceneRect();
    if (r.contains(at))
        return;
    QRectF grown = r;
    if (at.x() >= r.right())
        grown.setRight(qMax(at.x() + kSceneExtent, r.right() + r.width()));
    if (at.x() < r.left())
        grown.setLeft(qMin(at.x() - kSceneExtent, r.left() - r.width()));
    if (at.y() >= r.bottom())
        grown.setBottom(qMax(at.y() + kSceneExtent, r.bottom() + r.height()));
    if (at.y() < r.top())
        grown.setTop(qMin(at.y() - kSceneExtent, r.top() - r.height()));
    setIndexExtent(grown);
}

void tqprogramscene::stepPlaced(supermodule *step, bool joined)
{
    if (joined)
        m_steps.insert(step);
    // Whatever moved may have left the extent wider than the steps now reach.
    if (!m_countLater.isActive())
        m_countLater.start();
    if (!step->isVisible())
        return;
    const QRectF at = placeOf(step);
    if (m_stepExtent.contains(at))
        return;
    m_stepExtent = m_stepExtent.isEmpty() ? at : m_stepExtent.united(at);
    if (!m_heldExtent.contains(at))
        emit stepExtentChanged(true);
}

void tqprogramscene::stepLeaving(supermodule *step)
{
    m_steps.remove(step);
    if (!m_countLater.isActive())
        m_countLater.start();
}

void tqprogramscene::countStepExtent()
{
    m_countLater.stop();
    QRectF extent;
    for (const supermodule *step : qAsConst(m_steps))
        if (step->isVisible())
            extent = extent.isEmpty() ? placeOf(step) : extent.united(placeOf(step));
    m_stepExtent = extent;
    emit stepExtentChanged(false);
}

void tqprogramscene::setIndexExtent(const QRectF &extent)
{
    setSceneRect(extent);
    const int depth = indexDepth(extent);
    if (bspTreeDepth() != depth)
        setBspTreeDepth(depth);
}

void tqprogramscene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void tqprogramscene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void tqprogramscene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragLeaveEvent(event);
}

void tqprogramscene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(QLatin1String(kPaletteFormat))) {
        event->ignore();
        return;
    }
    QByteArray bytes = data->data(QLatin1String(kPaletteFormat));
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QString icon, picture, name;
    qint32 typeId = 0;
    stream >> icon >> picture >> name >> typeId;
    // A payload cut short names no step: nothing is made and nothing is marked.
    if (stream.status() != QDataStream::Ok) {
        event->ignore();
        return;
    }
    ProgramModel &model = programModel();
    if (typeId == kTaskHeadTypeId && !model.taskHeads.isEmpty() && !model.taskHeads.first()->isVisible())
        return;
    if (auto *view = views().isEmpty() ? nullptr : qobject_cast<TQProgramView *>(views().first())) {
        view->addStepWithUndo(event->scenePos().x(), event->scenePos().y(), typeId);
        emit view->moduleUpdateSignal();
        view->layoutTasks();
        emit view->mouseSignal(5);
    }
    event->acceptProposedAction();
    model.markModified();
}

} // namespace flow
