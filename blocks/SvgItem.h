#pragma once
// An SVG picture fitted into a box and centred in it.

#include "blocks/SharedSvgItem.h"

#include <QGraphicsObject>
#include <QSize>

class QGraphicsRectItem;

class SvgItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit SvgItem(const QString &svgPath, QGraphicsItem *parent = nullptr);

    void setSvg(const QString &svgPath);
    void setSize(const QSize &box);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QGraphicsRectItem *frame;
    SharedSvgItem *svg = nullptr;
    QSize box = QSize(0, 0);

protected:
    // Notices of a change made are not answered with a copy of their value.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void fit();
};
