/*
 * Gives a step its drop targets. Snapping finds a point by colliding with its shape() and picks
 * among those found by the distance to sceneCentre(). The kind, fixed at construction, decides
 * whether the point has a word, whether it has any area and which way its arrow turns. setReach()
 * widens the area beyond the square, and boundingRect() and shape() must both follow it, since the
 * scene looks items up by their bounds.
 */
#include "flow/canvas/collisionItem.h"

#include "flow/canvas/branchWordItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace flow {

QString collisionItem::branchWord(int kind)
{
    if (kind == ThenKind)
        return QCoreApplication::translate("flow::collisionItem", "是");
    if (kind == ElseKind)
        return QCoreApplication::translate("flow::collisionItem", "否");
    return QString();
}

collisionItem::collisionItem(int kind, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_kind(kind)
{
    // The word is a child item, so Qt deletes it together with the point.
    if (kind == ThenKind || kind == ElseKind)
        m_word = new branchWordItem(kind, this);
}

void collisionItem::setArrowShown(bool shown)
{
    if (m_arrowShown == shown)
        return;
    m_arrowShown = shown;
    update();
}

namespace {

QRectF squareOf(int kind)
{
    switch (kind) {
    case collisionItem::NextKind: case collisionItem::ThenKind: case collisionItem::ElseKind:
    case collisionItem::BodyKind:
        return QRectF(0, 0, collisionItem::kSide, collisionItem::kSide);
    // Another kind, such as 1, has no area: it is neither painted nor hit, even after setReach().
    default:
        return QRectF();
    }
}

} // namespace

QPointF collisionItem::sceneCentre() const
{
    return scenePos() + QPointF(kSide / 2.0, kSide / 2.0);
}

void collisionItem::setReach(const QVector<QRectF> &reach)
{
    if (reach == m_reach)
        return;
    // Must come before the bounds change, or the scene's index would keep the old rectangle.
    prepareGeometryChange();
    m_reach = reach;
    // A null rectangle adds nothing to a union, so an empty reach leaves just the square.
    m_reachBounds = QRectF();
    for (const QRectF &piece : reach)
        m_reachBounds |= piece;
}

QRectF collisionItem::boundingRect() const
{
    const QRectF square = squareOf(m_kind);
    return square.isEmpty() ? square : square | m_reachBounds;
}

QPainterPath collisionItem::shape() const
{
    QPainterPath area;
    const QRectF square = squareOf(m_kind);
    if (square.isEmpty())
        return area;
    // Pieces that overlap add to one another instead of cutting holes.
    area.setFillRule(Qt::WindingFill);
    area.addRect(square);
    for (const QRectF &piece : m_reach)
        area.addRect(piece);
    return area;
}

void collisionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (squareOf(m_kind).isEmpty())
        return;
    static const QPixmap arrow(QStringLiteral(":/jiantou14x16.png"));
    const int pw = arrow.width();
    int angle = 0;
    QPoint at;
    switch (m_kind) {
    case NextKind:
        // Only the next point heeds the flag; body and branch arrows are drawn regardless.
        if (!m_arrowShown)
            return;
        angle = 180; at = QPoint(kSide / 2 - 7, 15);
        break;
    case BodyKind: angle = 180; at = QPoint(kSide / 2 - 7, 15); break;
    case ThenKind: angle = 270; at = QPoint(kSide + 2 - pw, (kSide - pw) / 2); break;
    case ElseKind: angle = 90; at = QPoint(-4, (kSide - pw) / 2); break;
    }
    // Turned once for each of the four ways an arrow points, not on every paint.
    static QHash<int, QPixmap> turned;
    auto found = turned.constFind(angle);
    if (found == turned.constEnd())
        found = turned.insert(angle, arrow.transformed(QTransform().rotate(angle)));
    painter->drawPixmap(at, *found);
}

} // namespace flow
