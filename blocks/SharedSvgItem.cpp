#include "blocks/SharedSvgItem.h"

#include <QSvgRenderer>

SharedSvgItem::SharedSvgItem(QSvgRenderer *renderer, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_renderer(renderer), m_bounds(QPointF(0, 0), renderer->defaultSize())
{
    // Drawn from a cached image at the view's scale, as a QGraphicsSvgItem is: the outline
    // is parsed once, but drawing it is still dear.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

QRectF SharedSvgItem::boundingRect() const
{
    return m_bounds;
}

void SharedSvgItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_renderer->isValid())
        m_renderer->render(painter, m_bounds);
}
