#include "blocks/SlotArrow.h"

#include "blocks/BlockColors.h"

#include <QBrush>
#include <QGraphicsPolygonItem>
#include <QPainter>
#include <QPen>

namespace {

const QPolygonF &arrowPoints()
{
    static const QPolygonF points({QPointF(8, 0), QPointF(4, 4), QPointF(0, 0)});
    return points;
}

// Bounds and shape depend on the points and the pen's width only, never on the colours:
// measured once by a polygon item, so that they are exactly what one would give.
struct ArrowGeometry {
    QRectF bounds;
    QPainterPath shape;
};

const ArrowGeometry &geometry()
{
    static const ArrowGeometry g = [] {
        QGraphicsPolygonItem item(arrowPoints());
        item.setPen(QPen(QColor(Qt::black)));
        return ArrowGeometry{item.boundingRect(), item.shape()};
    }();
    return g;
}

} // namespace

SlotArrow::SlotArrow(const QColor &colour, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_pen(colour), m_fill(lighterColor(colour, 0.9f))
{
}

QRectF SlotArrow::boundingRect() const
{
    return geometry().bounds;
}

QPainterPath SlotArrow::shape() const
{
    return geometry().shape;
}

QPainterPath SlotArrow::opaqueArea() const
{
    // As a shape item's: its shape where the brush hides what is below.
    return m_fill.alpha() == 255 ? shape() : QGraphicsItem::opaqueArea();
}

void SlotArrow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(m_pen));
    painter->setBrush(QBrush(m_fill, Qt::SolidPattern));
    painter->drawPolygon(arrowPoints(), Qt::OddEvenFill);
}
