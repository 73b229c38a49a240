#include "flow/canvas/collisionItem.h"

#include "flow/canvas/branchWordItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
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

QRectF collisionItem::boundingRect() const
{
    switch (m_kind) {
    case NextKind: case ThenKind: case ElseKind: case BodyKind:
        return QRectF(0, 0, kSide, kSide);
    default:
        return QRectF();
    }
}

void collisionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (boundingRect().isEmpty())
        return;
    static const QPixmap arrow(QStringLiteral(":/jiantou14x16.png"));
    const int pw = arrow.width();
    int angle = 0;
    QPoint at;
    switch (m_kind) {
    case NextKind:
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
