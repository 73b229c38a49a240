#pragma once
// A picture drawn by a renderer that every item showing the same file shares. A
// QGraphicsSvgItem makes and frees a renderer of its own before it can take a shared one;
// a large canvas shows thousands of icons.

#include <QGraphicsObject>

class QSvgRenderer;

class SharedSvgItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // The renderer outlives the item.
    SharedSvgItem(QSvgRenderer *renderer, QGraphicsItem *parent);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QSvgRenderer *m_renderer;
    QRectF m_bounds;
};
