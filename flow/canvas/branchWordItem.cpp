#include "flow/canvas/branchWordItem.h"

#include "flow/canvas/collisionItem.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace flow {

namespace {

const QColor kWordColour(0, 130, 155);
// Beside a branch with steps: this far out from the step's side, clear of the arrowhead there,
// and as far above the line that leaves the step half-way down.
constexpr int kSideGap = 16;
constexpr int kAboveLine = 3;
// The widest word shown; a longer translation is cut short.
constexpr int kRoom = collisionItem::kSide - kSideGap;
// The word stands inside an empty branch's stub, as far in from the line's edge (its pen is 4
// wide) as below the step's picture.
constexpr int kStubOut = collisionItem::kStubOut;
constexpr int kInside = 2 + 4;
constexpr int kBelow = 4;

QFont wordFont()
{
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

} // namespace

// The word and its measures are taken once: a chart paints its words at every scroll.
branchWordItem::branchWordItem(int kind, QGraphicsItem *point)
    : QGraphicsItem(point),
      m_kind(kind),
      m_font(wordFont()),
      m_text(QFontMetrics(m_font).elidedText(collisionItem::branchWord(kind), Qt::ElideRight, kRoom)),
      m_size(QFontMetrics(m_font).horizontalAdvance(m_text), QFontMetrics(m_font).height()),
      m_ascent(QFontMetrics(m_font).ascent())
{
}

void branchWordItem::place(bool branchHasSteps)
{
    const QGraphicsItem *point = parentItem();
    const QGraphicsItem *step = point ? point->parentItem() : nullptr;
    if (!step)
        return;
    const int W = int(step->boundingRect().width());
    const int H = int(step->boundingRect().height());
    const bool then = m_kind == collisionItem::ThenKind;
    QPoint at;
    if (branchHasSteps)
        at = QPoint(then ? -kSideGap - m_size.width() : W + kSideGap, H / 2 - kAboveLine - m_size.height());
    else
        at = QPoint(then ? -kStubOut + kInside : W + kStubOut - kInside - m_size.width(), H + kBelow);
    // In the point's coordinates.
    setPos(at - point->pos());
}

QRectF branchWordItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QPainterPath branchWordItem::shape() const
{
    return QPainterPath();
}

void branchWordItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(m_font);
    painter->setPen(kWordColour);
    painter->drawText(0, m_ascent, m_text);
}

} // namespace flow
