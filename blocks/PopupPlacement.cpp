#include "blocks/PopupPlacement.h"

#include "blocks/BlockServices.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

void keepInsideView(QGraphicsItem *item, int rightMargin, int bottomMargin, QGraphicsView *view)
{
    if (!view) {
        BlockServices &s = blockServices();
        view = s.canvasView ? s.canvasView() : nullptr;
    }
    if (!item || !view)
        return;
    const QPointF tl = view->mapToScene(5, 5);
    const QPointF br = view->mapToScene(view->width() - rightMargin, view->height() - bottomMargin);
    const QRectF r = item->boundingRect();
    qreal x = qMax(qMin(item->x(), br.x() - r.width()), tl.x());
    qreal y = qMax(qMin(item->y(), br.y() - r.height()), tl.y());
    item->setPos(x, y);
}

bool isInScriptsPane(QGraphicsItem *item)
{
    if (!item || !item->scene())
        return false;
    BlockServices &s = blockServices();
    QGraphicsView *canvas = s.canvasView ? s.canvasView() : nullptr;
    for (QGraphicsView *v : item->scene()->views()) {
        if (s.isScriptsView ? s.isScriptsView(v) : v == canvas)
            return true;
    }
    return false;
}
