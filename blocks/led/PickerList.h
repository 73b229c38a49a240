#pragma once
// The process-wide list of open pickers of one kind and the close operations the canvas's
// release handling calls.

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QRect>

namespace led {

template <typename Picker>
QList<Picker *> &openList()
{
    static QList<Picker *> pickers;
    return pickers;
}

// Pickers close from inside their own event handlers (a click, a button), so the deletion
// waits for the event to end; leaving the scene and the list is immediate.
template <typename Picker>
void closeAllOf()
{
    const QList<Picker *> pickers = openList<Picker>();
    openList<Picker>().clear();
    for (Picker *p : pickers) {
        if (p->scene())
            p->scene()->removeItem(p);
        p->deleteLater();
    }
}

template <typename Picker>
bool closeIfOutsideOf(const QPointF &scenePoint)
{
    if (openList<Picker>().isEmpty())
        return false;
    Picker *first = openList<Picker>().first();
    const QPointF at = first->scenePos();
    const QRectF box = first->boundingRect();
    const QRect r(int(at.x()), int(at.y()), int(box.width()), int(box.height()));
    if (r.contains(QPoint(int(scenePoint.x()), int(scenePoint.y()))))
        return false;
    closeAllOf<Picker>();
    return true;
}

// The first of cells under the scene point, topmost first, that is a Cell.
template <typename Cell>
Cell *cellAt(QGraphicsScene *scene, const QPointF &scenePoint, const QList<QGraphicsItem *> &cells)
{
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem *> under = scene->items(scenePoint, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : under) {
        auto *cell = dynamic_cast<Cell *>(item);
        if (cell && cells.contains(item))
            return cell;
    }
    return nullptr;
}

} // namespace led
