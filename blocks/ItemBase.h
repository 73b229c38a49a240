#pragma once
// Small graphics items of the in-scene popups: a sized base and a colour swatch.

#include <QColor>
#include <QGraphicsItem>
#include <QSize>

namespace items {

class ItemBase : public QGraphicsItem
{
public:
    explicit ItemBase(QGraphicsItem *parent = nullptr) : QGraphicsItem(parent) {}
    virtual void setSize(const QSize &size);
    QRectF boundingRect() const override { return QRectF(0, 0, size.width(), size.height()); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    QSize size = QSize(10, 10);
};

class ColorItem : public ItemBase
{
public:
    explicit ColorItem(QGraphicsItem *parent = nullptr) : ItemBase(parent) {}
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor color = Qt::white;
};

} // namespace items
