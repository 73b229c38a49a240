/*
 * Draws the rounded panel and scrolls by moving each cell by the same step inside a clipping
 * viewport. A drag or the wheel calls doMove() first and then writes the resulting position back
 * to the scroll bar. The bar works the other way round: its new value is turned into a step from
 * lastScrollValue. Both ways share that field, so it has to follow the cells' real position.
 */
#include "blocks/led/BasePicker.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int kInset = 20;     // panel edge to viewport
constexpr int kBarWidth = 8;
constexpr int kBarGap = 5;     // viewport's right edge to the scroll bar
} // namespace

BasePicker::BasePicker(const QColor &backgroundColour, QGraphicsItem *parent)
    : QGraphicsObject(parent), background(backgroundColour)
{
}

BasePicker::~BasePicker() = default;

void BasePicker::buildContent()
{
    // Deleting the viewport also deletes the cells parented to it, so items must be emptied before
    // createItems() appends new ones.
    if (viewport) {
        delete viewport;
        viewport = nullptr;
        items.clear();
    }
    if (m_scrollProxy) {
        delete m_scrollProxy; // deletes its scroll bar
        m_scrollProxy = nullptr;
        m_scrollBar = nullptr;
    }
    const qreal w = m_size.width();
    const qreal h = m_size.height();
    // Only the rectangle is inset; the item stays at the picker's origin. Cell coordinates
    // therefore equal picker coordinates, and a first row at y = kInset touches the viewport's
    // top.
    viewport = new QGraphicsRectItem(kInset, kInset, w - 2 * kInset, h - 2 * kInset, this);
    viewport->setPen(Qt::NoPen);
    viewport->setBrush(Qt::NoBrush);
    viewport->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    m_scrollBar = new QScrollBar;
    m_scrollBar->resize(kBarWidth, int(h - 2 * kInset));
    m_scrollBar->setOrientation(Qt::Vertical);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &BasePicker::onScrollBarValueChanged);
    // The proxy is a child of the picker, so it moves and dies with it.
    m_scrollProxy = new QGraphicsProxyWidget(this);
    m_scrollProxy->setWidget(m_scrollBar);
    // Comes to w - 15: with a width of 100 the viewport ends at 80 and the bar starts at 85.
    m_scrollProxy->setPos(w - 2 * kInset + kInset + kBarGap, kInset);

    // Needs the viewport, which is the cells' parent; the scroll range below needs the finished
    // cells.
    createItems();

    int bottom = 0;
    for (QGraphicsItem *cell : qAsConst(items))
        bottom = qMax(bottom, int(cell->y() + cell->boundingRect().height()));
    m_scrollBar->setMaximum(int(bottom - viewport->rect().height()));
}

QRectF BasePicker::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void BasePicker::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRoundedRect(boundingRect(), 20, 20);
}

void BasePicker::doMove(int dy)
{
    if (items.isEmpty() || dy == 0)
        return;
    QGraphicsItem *first = items.first();
    QGraphicsItem *last = items.last();
    const qreal viewHeight = viewport ? viewport->rect().height() : 0;
    // The bounds look at the position before the step; a large step may pass them.
    if (dy < 0 && last->parentItem() && viewHeight - last->boundingRect().height() > last->y())
        return;
    // Here the step counts: with the first cell at 10, a step of 15 would give 25, past 20, so it
    // is dropped whole, not shortened.
    if (dy > 0 && dy + first->y() > kInset)
        return;
    for (QGraphicsItem *cell : qAsConst(items))
        cell->moveBy(0, dy);
}

void BasePicker::moveTo(int yValue)
{
    doMove(yValue);
}

void BasePicker::onScrollBarValueChanged(int value)
{
    // A growing bar value moves the cells up: from 30 to 50 gives a step of -20.
    doMove(lastScrollValue - value);
    lastScrollValue = value;
}

void BasePicker::setScrollValueSilently(int value)
{
    if (!m_scrollBar)
        return;
    // With the slot connected, setValue() would call doMove() and shift the cells a second time.
    disconnect(m_scrollBar, &QScrollBar::valueChanged, this, &BasePicker::onScrollBarValueChanged);
    m_scrollBar->setValue(value);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &BasePicker::onScrollBarValueChanged);
}

void BasePicker::syncScrollBar()
{
    if (items.isEmpty())
        return;
    // The distance scrolled from the start: a first cell at 20 gives 0, one at -30 gives 50.
    const int offset = int(kInset - items.first()->y());
    setScrollValueSilently(offset);
    lastScrollValue = offset;
}

void BasePicker::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // pressPos stays put for isClick(), while lastPos advances with each move.
    pressPos = event->pos();
    lastPos = event->pos();
    event->accept();
}

void BasePicker::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const qreal dy = event->pos().y() - lastPos.y();
    doMove(int(dy));
    lastPos = event->pos();
    syncScrollBar();
}

void BasePicker::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // A usual wheel notch of 120 moves the cells by 6 pixels.
    doMove(int(event->delta() / 20.0));
    syncScrollBar();
    event->accept();
}

bool BasePicker::isClick(const QPointF &releasePos) const
{
    return qAbs(releasePos.x() - pressPos.x()) < 2 && qAbs(releasePos.y() - pressPos.y()) < 2;
}
