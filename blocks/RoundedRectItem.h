#pragma once
// The rounded background behind the rows of an in-scene menu.

#include <QColor>
#include <QGraphicsRectItem>

class RoundedRectItem : public QGraphicsRectItem
{
public:
    explicit RoundedRectItem(QGraphicsItem *parent = nullptr) : QGraphicsRectItem(parent) {}
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor color;
};
