#pragma once
// A path drawn with a solid pen, kept as the raster engine fills it. The engine flattens every
// curve of a filled path into lines on each paint, at a tolerance set by the device scale, and
// outlines a pen wider than one device pixel along the path before filling that outline too:
// for the outlines of a canvas of blocks that was most of the cost of a repaint. The same
// flattening and the same outline, made once per device scale, give the same polygons and so
// the same pixels.

#include <QPainterPath>
#include <QPen>

class QPainter;
class QTransform;

class FlatOutline
{
public:
    FlatOutline() = default;
    // pen gives the width, caps and joins; its colour and brush are given at each paint.
    FlatOutline(const QPainterPath &path, const QPen &pen);

    const QPainterPath &path() const { return m_path; }
    const QRectF &bounds() const { return m_bounds; }

    // As painter->drawPath(path()) with the antialiasing and brush the painter has and a pen
    // like the given one in penColour. Leaves the painter with that pen.
    void draw(QPainter *painter, const QColor &penColour) const;

    // The scale of a transform as the raster engine takes it to choose its stroker.
    static qreal strokeScale(const QTransform &t);
    // path with every curve replaced by the lines the raster engine fills in its place when
    // painting at the given transform.
    static QPainterPath flattened(const QPainterPath &path, const QTransform &t);

private:
    struct Flat {
        qreal scale = -1;
        QPainterPath fill;
        QPainterPath border;
    };
    const Flat &flatAt(const QTransform &t) const;

    QPainterPath m_path;
    QRectF m_bounds;
    QPen m_pen;
    // A canvas and the palette beside it paint the same outlines at two scales.
    mutable Flat m_flat[2];
    mutable int m_older = 0;
};
