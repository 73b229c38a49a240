#include "common/widgets/FlatOutline.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtGui/private/qbezier_p.h>
#include <QtMath>

// The raster engine's measure of a transform's scale for its curve tolerance.
Q_GUI_EXPORT bool qt_scaleForTransform(const QTransform &transform, qreal *scale);

namespace {
// The tolerance the raster engine's outline mapper flattens curves at.
qreal curveThreshold(const QTransform &t)
{
    qreal scale = 1;
    qt_scaleForTransform(t, &scale);
    return scale == 0 ? qreal(0.25) : qreal(0.25) / scale;
}

qreal thresholdKey(const QTransform &t)
{
    qreal scale = 1;
    qt_scaleForTransform(t, &scale);
    return scale;
}
} // namespace

FlatOutline::FlatOutline(const QPainterPath &path, const QPen &pen)
    : m_path(path), m_bounds(path.boundingRect()), m_pen(pen)
{
}

qreal FlatOutline::strokeScale(const QTransform &t)
{
    if (t.type() <= QTransform::TxTranslate)
        return 1;
    if (t.type() == QTransform::TxScale)
        return qMax(qAbs(t.m11()), qAbs(t.m22()));
    return qSqrt(qMax(t.m11() * t.m11() + t.m21() * t.m21(), t.m12() * t.m12() + t.m22() * t.m22()));
}

QPainterPath FlatOutline::flattened(const QPainterPath &path, const QTransform &t)
{
    const qreal threshold = curveThreshold(t);
    QPainterPath flat;
    flat.setFillRule(path.fillRule());
    QPolygonF points;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            flat.moveTo(e);
        } else if (e.isLineTo()) {
            flat.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < count) {
            points.clear();
            QBezier::fromPoints(flat.currentPosition(), e, path.elementAt(i + 1), path.elementAt(i + 2))
                .addToPolygon(&points, threshold);
            for (const QPointF &p : qAsConst(points))
                flat.lineTo(p);
            i += 2;
        }
    }
    return flat;
}

const FlatOutline::Flat &FlatOutline::flatAt(const QTransform &t) const
{
    const qreal scale = thresholdKey(t);
    for (const Flat &f : m_flat)
        if (f.scale == scale)
            return f;
    Flat &f = m_flat[m_older];
    m_older = 1 - m_older;
    f.scale = scale;
    f.fill = flattened(m_path, t);
    // Wider than a device pixel the engine fills the pen's outline along the path.
    f.border = m_pen.widthF() * strokeScale(t) > 1 ? flattened(QPainterPathStroker(m_pen).createStroke(m_path), t)
                                                   : QPainterPath();
    return f;
}

void FlatOutline::draw(QPainter *painter, const QColor &penColour) const
{
    QPen pen = m_pen;
    pen.setColor(penColour);
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) {
        painter->setPen(pen);
        painter->drawPath(m_path);
        return;
    }
    const QTransform t = painter->deviceTransform();
    const Flat &f = flatAt(t);
    const QBrush brush = painter->brush();
    // The engine fills the path, then strokes it: so do the kept polygons.
    if (brush.style() != Qt::NoBrush) {
        painter->setPen(Qt::NoPen);
        painter->drawPath(f.fill);
    }
    if (m_pen.widthF() * strokeScale(t) <= 1) {
        // Up to one device pixel the engine draws the pen with its own thin-line stroker,
        // from the curves themselves.
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_path);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.brush());
        painter->drawPath(f.border);
    }
    painter->setPen(pen);
    painter->setBrush(brush);
}
