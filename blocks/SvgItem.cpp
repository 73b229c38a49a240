/*
 * Shows an SVG picture through a child item that is scaled uniformly to the box and centred inside
 * a clipping frame. The item itself paints nothing: a path leads to a renderer in the cache, the
 * renderer to a SharedSvgItem under the frame, and fit() then sets its scale and position. fit()
 * runs after each change of picture or box.
 */
#include "blocks/SvgItem.h"

#include "blocks/ItemNotices.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QHash>
#include <QPen>
#include <QSvgRenderer>
#include <QTransform>

namespace {
// One parsed picture per file, shared by every item showing it: blocks of the same kind
// show the same icons, thousands of times on a large canvas.
SharedSvgItem *makeSvgItem(const QString &path, QGraphicsItem *parent)
{
    // Held by pointer so that the renderers can be deleted when the QCoreApplication is destroyed
    // rather than at static destruction, which comes after it.
    static QHash<QString, QSvgRenderer *> *renderers = nullptr;
    if (!renderers) {
        renderers = new QHash<QString, QSvgRenderer *>;
        qAddPostRoutine([] {
            qDeleteAll(*renderers);
            delete renderers;
            renderers = nullptr;
        });
    }
    // A reference into the hash: an unknown path is inserted as a null pointer and filled just
    // below, so each path string is parsed once.
    QSvgRenderer *&renderer = (*renderers)[path];
    if (!renderer)
        renderer = new QSvgRenderer(path);
    return new SharedSvgItem(renderer, parent);
}
} // namespace

SvgItem::SvgItem(const QString &svgPath, QGraphicsItem *parent) : QGraphicsObject(parent)
{
    frame = new QGraphicsRectItem(this);
    frame->setPen(Qt::NoPen);
    frame->setBrush(Qt::NoBrush);
    frame->setFlags(QGraphicsItem::ItemClipsChildrenToShape);
    if (!svgPath.isEmpty()) {
        svg = makeSvgItem(svgPath, frame);
        fit();
    }
}

void SvgItem::setSvg(const QString &svgPath)
{
    delete svg;
    svg = makeSvgItem(svgPath, frame);
    fit();
}

void SvgItem::setSize(const QSize &s)
{
    // Must come before box changes, because boundingRect() depends on box and the scene still
    // needs the old area.
    prepareGeometryChange();
    box = s;
    fit();
}

QRectF SvgItem::boundingRect() const
{
    // A zero box means the picture's natural size is used.
    if (box != QSize(0, 0))
        return QRectF(0, 0, box.width(), box.height());
    if (svg)
        return QRectF(QPointF(0, 0), svg->boundingRect().toRect().size());
    return QRectF(0, 0, 0, 0);
}

void SvgItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

void SvgItem::fit()
{
    const QSize q = svg ? svg->boundingRect().toRect().size() : QSize(0, 0);
    if (box == QSize(0, 0) || q == QSize(0, 0) || q.width() <= 0 || q.height() <= 0)
        return;
    // The smaller ratio keeps the whole picture inside: a 10x10 picture in a 40x20 box gets min(2,
    // 4) = 2, becomes 20x20 and lands at (10, 0).
    const double k = qMin(double(box.height()) / q.height(), double(box.width()) / q.width());
    svg->setTransformOriginPoint(0, 0);
    svg->setScale(k);
    const QRect scaled = QTransform::fromScale(k, k).mapRect(QRectF(0, 0, q.width(), q.height())).toRect();
    svg->setPos(box.width() / 2.0 - scaled.width() / 2.0, box.height() / 2.0 - scaled.height() / 2.0);
    frame->setRect(0, 0, box.width(), box.height());
}

QVariant SvgItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return isChangeNotice(change) ? QVariant() : QGraphicsObject::itemChange(change, value);
}
