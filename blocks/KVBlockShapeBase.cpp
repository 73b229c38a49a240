/*
 * Keeps the colours and mouth heights common to outlines and reports their changes, either to a
 * host that paints the outline or through the item's own QGraphicsItem calls. The default shape
 * operations do nothing, so subclasses supply size and path. The two free functions at the end are
 * the geometry behind rounded corners.
 */
#include "blocks/KVBlockShapeBase.h"

#include "blocks/ItemNotices.h"
#include "blocks/BlockMetrics.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

KVBlockShapeBase::KVBlockShapeBase(int kind, const QColor &colour)
    : borderColor(colour), color(colour), kind(kind), fillColor(colour),
      firstMouthHeight(kShapeEmptyMouth), secondMouthHeight(kShapeEmptyMouth)
{
    update();
}

void KVBlockShapeBase::copyFeedbackShapeFrom(QGraphicsItem *, bool, bool, QSize) {}

bool KVBlockShapeBase::outlineContains(const QPointF &) const { return false; }

void KVBlockShapeBase::setShapeSize(int, int) {}

// Sets up pen and brush, then leaves the drawing to drawShape(); a subclass may override the whole
// method instead.
void KVBlockShapeBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setBrush(QBrush(fillColor, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(borderColor), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawShape(painter);
}

// Overwrites the border too, so a differing border colour must be set afterwards.
void KVBlockShapeBase::setColor(const QColor &colour)
{
    color = colour;
    fillColor = colour;
    borderColor = colour;
    changed();
}

void KVBlockShapeBase::setBorderColor(const QColor &colour)
{
    borderColor = colour;
    changed();
}

void KVBlockShapeBase::setFirstMouthHeight(int height)
{
    // Clamping before the comparison makes a too small request on an empty mouth a no-op.
    height = qMax(height, int(kShapeEmptyMouth));
    if (height == firstMouthHeight)
        return;
    firstMouthHeight = height;
    geometryChanging();
    changed();
}

void KVBlockShapeBase::setSecondMouthHeight(int height)
{
    height = qMax(height, int(kShapeEmptyMouth));
    if (height == secondMouthHeight)
        return;
    secondMouthHeight = height;
    geometryChanging();
    changed();
}

void KVBlockShapeBase::geometryChanging()
{
    // A hosted outline is in no scene, so the host must announce the change for it.
    if (m_host)
        m_host->outlineGeometryChanging();
    else
        prepareGeometryChange();
}

void KVBlockShapeBase::changed()
{
    if (m_host)
        m_host->outlineChanged();
    else
        update();
}

void blockShapeCurve(QPainterPath &path, float x1, float y1, float x2, float y2, float factor)
{
    // From (0, 4) to (4, 0) with 0.42 the control point is (0.32, 0.32), close to the corner;
    // -0.42 gives (3.68, 3.68).
    const float cx = (x1 + x2) / 2.0f + (y2 - y1) * factor;
    const float cy = (y1 + y2) / 2.0f - (x2 - x1) * factor;
    path.quadTo(QPointF(cx, cy), QPointF(x2, y2));
}

QPointF pointAlong(const QVector2D &direction, const QPointF &origin, int distance)
{
    // A zero direction normalises to zero, which returns origin itself.
    const QVector2D unit = direction.normalized();
    return QPointF(origin.x() + double(unit.x()) * distance, origin.y() + double(unit.y()) * distance);
}

QVariant KVBlockShapeBase::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt ignores the value returned for such notices, but adopts it for other changes, which
    // therefore go to the base class.
    return isChangeNotice(change) ? QVariant() : QGraphicsItem::itemChange(change, value);
}
