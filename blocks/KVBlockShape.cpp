/*
 * Turns a kind, a width, a top height and two mouth heights into a block or slot silhouette.
 * outlinePath() chains edge helpers, each carrying on from the point where the previous one left
 * the path, so their order is part of the shape. sharedOutline() keeps the result in one cache for
 * all shapes with the same five values, and bounds, hit tests and painting read from there. Colour
 * stays out of the key and is supplied when drawing.
 */
#include "blocks/KVBlockShape.h"

#include "blocks/BlockArgBase.h"
#include "blocks/BlockMetrics.h"
#include "blocks/KVBlockBase.h"
#include "common/widgets/FlatOutline.h"

#include <QCache>
#include <QPainter>

namespace {

// The start is the path's current position, so the path must already stand there. A positive
// factor bows the curve to the left of the direction of travel, which is outwards on an outline
// drawn clockwise.
void curveTo(QPainterPath &path, const QPointF &to, float factor)
{
    const QPointF from = path.currentPosition();
    blockShapeCurve(path, float(from.x()), float(from.y()), float(to.x()), float(to.y()), factor);
}

// A notch opening downwards, drawn left to right, each corner rounded over 2 units.
void notch(QPainterPath &path, QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    // The path stops r short of each corner and resumes r past it, with a curve bridging the gap.
    // The two corners at the bottom of the notch take a negative factor because the outline turns
    // the other way there.
    const float r = kShapeInnerCorner;
    path.lineTo(p1.x() - r, p1.y());
    curveTo(path, pointAlong(QVector2D(p2 - p1), p1, r), 0.3f);
    path.lineTo(pointAlong(QVector2D(p1 - p2), p2, r));
    curveTo(path, QPointF(p2.x() + r, p2.y()), -0.3f);
    path.lineTo(p3.x() - r, p3.y());
    curveTo(path, pointAlong(QVector2D(p4 - p3), p3, r), -0.3f);
    path.lineTo(pointAlong(QVector2D(p3 - p4), p4, r));
    curveTo(path, QPointF(p4.x() + r, p4.y()), 0.3f);
}

// The mirror of the notch: the tab under a bottom edge, drawn right to left.
void bump(QPainterPath &path, QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    // Here p1 is the right end and p4 the left. The corners on the bottom edge curve inwards
    // (negative) and those at the tip bulge out.
    const float r = kShapeInnerCorner;
    path.lineTo(p1.x() + r, p1.y());
    curveTo(path, pointAlong(QVector2D(p2 - p1), p1, r), -0.3f);
    path.lineTo(pointAlong(QVector2D(p1 - p2), p2, r));
    curveTo(path, QPointF(p2.x() - r, p2.y()), 0.3f);
    path.lineTo(p3.x() + r, p3.y());
    curveTo(path, pointAlong(QVector2D(p4 - p3), p3, r), 0.3f);
    path.lineTo(pointAlong(QVector2D(p3 - p4), p4, r));
    curveTo(path, QPointF(p4.x() - r, p4.y()), -0.3f);
}

// Starts at the lower end of the top left corner, so callers finish with a line to (0,
// kShapeCorner) to complete the left side. The width is not checked: below kShapeNotchEnd +
// kShapeInnerCorner + kShapeCorner the edge would run backwards.
void topEdge(QPainterPath &path, int w)
{
    const int c = kShapeCorner;
    path.moveTo(0, c);
    curveTo(path, QPointF(c, 0), 0.42f);
    notch(path, QPointF(kShapeNotchStart, 0), QPointF(kShapeNotchInnerLeft, kShapeNotchDepth),
          QPointF(kShapeNotchInnerRight, kShapeNotchDepth), QPointF(kShapeNotchEnd, 0));
    path.lineTo(w - c, 0);
    curveTo(path, QPointF(w, c), 0.42f);
}

// Right side from the top right down to bottom b, then leftwards along the bottom.
void rightSideAndBottom(QPainterPath &path, int b, bool withBump, int inset, int right)
{
    const int c = kShapeCorner;
    path.lineTo(right, b - c);
    curveTo(path, QPointF(right - c, b), 0.42f);
    if (withBump)
        bump(path, QPointF(inset + kShapeNotchEnd, b), QPointF(inset + kShapeNotchInnerRight, b + kShapeNotchDepth),
             QPointF(inset + kShapeNotchInnerLeft, b + kShapeNotchDepth), QPointF(inset + kShapeNotchStart, b));
    // With an inset the corner turns down into a mouth and ends on its left wall, where arm() goes
    // on. Without one it turns up the outer left edge, leaving just the closing line.
    if (inset > 0) {
        path.lineTo(inset + kShapeInnerCorner, b);
        curveTo(path, QPointF(inset, b + kShapeInnerCorner), -0.42f);
    } else {
        path.lineTo(inset + c, b);
        curveTo(path, QPointF(0, b - c), 0.42f);
    }
}

// The top of the bar below a mouth, drawn left to right.
void arm(QPainterPath &path, int y, int right)
{
    // Must equal the inset given to the preceding rightSideAndBottom(), or the mouth's left wall
    // would slant. The notch is shifted by it too, which lines it up with the bump above the
    // mouth.
    const int i = kShapeMouthInset;
    path.lineTo(i, y - kShapeInnerCorner);
    curveTo(path, QPointF(i + kShapeInnerCorner, y), -0.42f);
    notch(path, QPointF(i + kShapeNotchStart, y), QPointF(i + kShapeNotchInnerLeft, y + kShapeNotchDepth),
          QPointF(i + kShapeNotchInnerRight, y + kShapeNotchDepth), QPointF(i + kShapeNotchEnd, y));
    path.lineTo(right - kShapeCorner, y);
    curveTo(path, QPointF(right, y + kShapeCorner), 0.42f);
}

// Outline paths, shared by the outlines of the same kind and sizes: painting and hit tests
// ask for them far more often than sizes change, and most blocks and slots of a canvas come
// in a few sizes.
struct PathKey {
    // These are the values outlinePath() reads. A new input to the path must be added here, to the
    // comparison and to the hash, or different shapes would share one entry.
    int kind, width, height, firstMouth, secondMouth;
    bool operator==(const PathKey &o) const
    {
        return kind == o.kind && width == o.width && height == o.height && firstMouth == o.firstMouth &&
               secondMouth == o.secondMouth;
    }
};

uint qHash(const PathKey &k, uint seed = 0)
{
    // The :: is needed because this overload hides the global ones inside the namespace. Separate
    // seeds and multipliers keep equal fields, such as width and height, from cancelling out in
    // the XOR.
    return ::qHash(k.kind, seed) ^ ::qHash(k.width, seed + 1) ^ ::qHash(k.height, seed + 2) * 31u ^
           ::qHash(k.firstMouth, seed + 3) * 131u ^ ::qHash(k.secondMouth, seed + 4) * 1031u;
}

// The pen of every outline: 1 unit, round. Its colour is the outline's border colour.
QPen outlinePen()
{
    return QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The path with the polygons the raster engine fills for it and for its pen, made once:
// flattening the curves and stroking the path anew at every paint was most of the cost of
// painting a canvas.
struct SharedOutline {
    FlatOutline outline;
};

QCache<PathKey, SharedOutline> &pathCache()
{
    // The limit counts outlines, as each is inserted at the default cost of 1; past it the least
    // recently used are deleted.
    static QCache<PathKey, SharedOutline> paths(2048);
    return paths;
}

} // namespace

KVBlockShape::KVBlockShape(int kind, const QColor &colour) : KVBlockShapeBase(kind, colour)
{
    update();
}

QPainterPath KVBlockShape::outlinePath() const
{
    QPainterPath path;
    const int w = width;
    const int h = height;
    const int m1 = firstMouthHeight;
    const int m2 = secondMouthHeight;
    switch (kind) {
    case 2: {
        // Halving rounds down: a height of 25 gives r = 12. A width below 2r would make the top
        // edge run backwards.
        const int r = h / 2;
        path.moveTo(0, r);
        path.lineTo(r, 0);
        path.lineTo(w - r, 0);
        path.lineTo(w, r);
        path.lineTo(w - r, h);
        path.lineTo(r, h);
        path.lineTo(0, r);
        break;
    }
    case 3: {
        const int r = h / 2;
        path.moveTo(r, h);
        curveTo(path, QPointF(0, r), 0.42f);
        curveTo(path, QPointF(r, 0), 0.42f);
        path.lineTo(w - r, 0);
        curveTo(path, QPointF(w, r), 0.42f);
        curveTo(path, QPointF(w - r, h), 0.42f);
        path.lineTo(r, h);
        break;
    }
    case 4:
    case 6:
    case 5:
        topEdge(path, w);
        rightSideAndBottom(path, h, kind != 5, 0, w);
        path.lineTo(0, kShapeCorner);
        break;
    case 7:
        // Kinds 7 and 8 draw their own top, without a notch. This one peaks at x = 30 and levels
        // out at x = 60 whatever the width, so w should be at least 60 + kShapeCorner.
        path.moveTo(0, 12);
        curveTo(path, QPointF(30, 0), 0.21f);
        curveTo(path, QPointF(60, 10), 0.18f);
        path.lineTo(w - kShapeCorner, 10);
        curveTo(path, QPointF(w, 13), 0.42f);
        rightSideAndBottom(path, h, true, 0, w);
        path.lineTo(0, 12);
        break;
    case 8:
        path.moveTo(0, 15);
        curveTo(path, QPointF(15, 0), 0.42f);
        path.lineTo(w - 15, 0);
        curveTo(path, QPointF(w, 15), 0.42f);
        rightSideAndBottom(path, h, true, 0, w);
        path.lineTo(0, 15);
        break;
    case 9:
    case 10: {
        // The gap between the top bar's bottom edge and the arm is m1 less kShapeNotchDepth: with
        // h = 40 and m1 = 24 the arm lies at 64 - kShapeNotchDepth.
        const int y1 = h + m1 - kShapeNotchDepth;
        topEdge(path, w);
        rightSideAndBottom(path, h, true, kShapeMouthInset, w);
        arm(path, y1, kShapeArmRight);
        rightSideAndBottom(path, y1 + kShapeBottomBar, kind == 9, 0, kShapeArmRight);
        path.lineTo(0, kShapeCorner);
        break;
    }
    case 11: {
        const int y1 = h + m1 - kShapeNotchDepth;
        // The second mouth opens at y1 + kShapeDivider. secondMouthY() computes that same position
        // separately, so the two must change together.
        const int y2 = y1 + m2 - kShapeNotchDepth + kShapeDivider;
        topEdge(path, w);
        rightSideAndBottom(path, h, true, kShapeMouthInset, w);
        arm(path, y1, kShapeArmRight);
        rightSideAndBottom(path, y1 + kShapeDivider, true, kShapeMouthInset, kShapeArmRight);
        arm(path, y2, kShapeArmRight);
        rightSideAndBottom(path, y2 + kShapeBottomBar, true, 0, kShapeArmRight);
        path.lineTo(0, kShapeCorner);
        break;
    }
    default: // 1 and any kind without a silhouette of its own
        path.addRoundedRect(QRectF(0, 0, w, h), 2, 2, Qt::AbsoluteSize);
        break;
    }
    return path;
}

// The cache owns the returned object and a later insert may evict it, so callers use the pointer
// at once and don't keep it.
static SharedOutline *sharedOutline(const KVBlockShape *shape)
{
    const PathKey key{shape->kind, shape->width, shape->height, shape->firstMouthHeight, shape->secondMouthHeight};
    if (SharedOutline *o = pathCache().object(key))
        return o;
    auto *o = new SharedOutline{FlatOutline(shape->outlinePath(), outlinePen())};
    pathCache().insert(key, o);
    return o;
}

QRectF KVBlockShape::boundingRect() const
{
    // A match is answered from this object's own copy, without a cache lookup. The initial key has
    // kind -1, so the first call for a real kind measures.
    const BoundsKey key = boundsKey();
    if (!(key == m_boundsKey)) {
        m_bounds = sharedOutline(this)->outline.bounds();
        m_boundsKey = key;
    }
    return m_bounds;
}

QPainterPath KVBlockShape::sharedPath() const
{
    return sharedOutline(this)->outline.path();
}

void KVBlockShape::drawShape(QPainter *painter)
{
    painter->drawPath(sharedPath());
}

void KVBlockShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setBrush(QBrush(fillColor, Qt::SolidPattern));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The cached outline was made with a black pen, so the border colour has to be passed at each
    // draw.
    sharedOutline(this)->outline.draw(painter, borderColor);
}

// Measures the whole outline, mouths and lower bars included, then takes off the depth by which a
// bump hangs below the bottom edge. Kind 8 returns its top height directly.
int KVBlockShape::nextBlockY() const
{
    if (kind == 8)
        return height;
    return boundingRect().toRect().height() - kShapeNotchDepth;
}

int KVBlockShape::secondMouthY() const
{
    return height + firstMouthHeight - kShapeNotchDepth + kShapeDivider;
}

bool KVBlockShape::outlineContains(const QPointF &point) const
{
    // Tests the filled area in item coordinates, so a point inside a mouth or notch is a miss
    // although the bounding rectangle covers it.
    return sharedPath().contains(point);
}

void KVBlockShape::setShapeSize(int w, int h)
{
    if (w == width && h == height)
        return;
    // Must precede the assignments, since prepareGeometryChange() has to run while the old bounds
    // still hold.
    geometryChanging();
    width = w;
    height = h;
    changed();
}

void KVBlockShape::copyFeedbackShapeFrom(QGraphicsItem *source, bool exact, bool asBar, QSize size)
{
    KVBlockShapeBase *from = nullptr;
    KVBlockBase *block = dynamic_cast<KVBlockBase *>(source);
    if (block)
        from = block->outline;
    else if (BlockArgBase *slot = dynamic_cast<BlockArgBase *>(source))
        from = dynamic_cast<KVBlockShapeBase *>(slot->outline);
    // A source that is neither a block nor a slot with such an outline leaves this shape
    // untouched.
    if (!from)
        return;
    geometryChanging();
    setColor(QColor(100, 200, 255));
    kind = from->kind;
    width = from->shapeWidth();
    height = from->shapeHeight();
    firstMouthHeight = from->firstMouthHeight;
    secondMouthHeight = from->secondMouthHeight;
    if (!exact) {
        if (asBar) {
            // Only the source's width shows in the bar; its kind and height are replaced.
            kind = 4;
            height = 6;
        } else {
            // hasFirstMouth() tests the kind copied above, so this must come after that
            // assignment.
            if (!hasFirstMouth() && block && !block->isHat)
                height = block->boundingRect().toRect().height();
            // A zero height keeps the mouth copied from the source; other values go through the
            // setter's lower limit.
            if (size.height() != 0)
                setFirstMouthHeight(size.height() - kShapeNotchDepth);
        }
    }
    changed();
}
