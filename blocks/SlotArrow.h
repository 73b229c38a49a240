#pragma once
// The small down arrow of menu slots. It draws, measures and hits as a polygon item with the
// same points, pen and brush, but keeps only its two colours: a canvas holds thousands of
// them, and a polygon item's pen, brush and points, and its stroked bounds worked out anew
// for every arrow, were a good part of making a menu slot.

#include <QColor>
#include <QGraphicsItem>

class SlotArrow : public QGraphicsItem
{
public:
    // Outlined in colour and filled with a lighter tone of it.
    explicit SlotArrow(const QColor &colour, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    QPainterPath opaqueArea() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor penColor() const { return m_pen; }
    QColor fillColor() const { return m_fill; }

private:
    QColor m_pen;
    QColor m_fill;
};
