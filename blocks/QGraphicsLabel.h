#pragma once
// A fixed white text inside blocks, menus and pickers.

#include <QGraphicsSimpleTextItem>

class QGraphicsLabel : public QGraphicsSimpleTextItem
{
public:
    explicit QGraphicsLabel(QGraphicsItem *parent = nullptr);
    void setColor(const QColor &colour);
};
