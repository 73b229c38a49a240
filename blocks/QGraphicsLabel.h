#pragma once
// A fixed white text inside blocks, menus and pickers.

#include <QGraphicsSimpleTextItem>

class QGraphicsLabel : public QGraphicsSimpleTextItem
{
public:
    explicit QGraphicsLabel(QGraphicsItem *parent = nullptr);
    void setColor(const QColor &colour);

    // Draws the text laid out once for all labels of the same text and font: laying a text
    // out anew at every paint was a large part of painting a canvas of labels.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
