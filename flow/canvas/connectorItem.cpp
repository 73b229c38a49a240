#include "flow/canvas/connectorItem.h"

#include <QPen>

namespace flow {

QRectF connectorItem::boundingRect() const
{
    const QPainterPath line = path();
    const QPen linePen = pen();
    // A path of a lone point strokes to nothing; other pens keep the stroked bounds.
    if (line.isEmpty() || linePen.style() == Qt::NoPen || linePen.widthF() <= 0
        || linePen.capStyle() != Qt::RoundCap || linePen.joinStyle() != Qt::RoundJoin)
        return QGraphicsPathItem::boundingRect();
    const qreal half = linePen.widthF() / 2;
    return line.controlPointRect().adjusted(-half, -half, half, half);
}

} // namespace flow
