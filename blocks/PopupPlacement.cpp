/*
 * Keeps popups within the visible part of a view by working in scene coordinates, and tells
 * whether an item lives in the scene that the script canvas shows.
 */
#include "blocks/PopupPlacement.h"

#include "blocks/BlockCanvas.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

void keepInsideView(QGraphicsItem *item, int rightMargin, int bottomMargin, QGraphicsView *view)
{
    if (!view)
        view = BlockCanvas::get().view();
    if (!item || !view)
        return;
    const QPointF tl = view->mapToScene(5, 5);
    const QPointF br = view->mapToScene(view->width() - rightMargin, view->height() - bottomMargin);
    const QRectF r = item->boundingRect();
    // With limits 5 and 500, an item 100 wide at x 450 moves to 400; one 600 wide gets -100 from
    // the right limit and then 5 from the left.
    qreal x = qMax(qMin(item->x(), br.x() - r.width()), tl.x());
    qreal y = qMax(qMin(item->y(), br.y() - r.height()), tl.y());
    item->setPos(x, y);
}

bool isInScriptsPane(QGraphicsItem *item)
{
    if (!item || !item->scene())
        return false;
    QGraphicsView *canvas = BlockCanvas::get().view();
    return canvas && item->scene()->views().contains(canvas);
}
