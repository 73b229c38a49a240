#pragma once
// A scene item that shows one LED picture (the cells of the emoticon and symbol pickers).

#include <QGraphicsObject>

class LedMatrixDrawer;

class LedMatrixItem : public QGraphicsObject
{
public:
    explicit LedMatrixItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    LedMatrixDrawer *drawer() const { return m_drawer; }
    void setHexText(const QString &text);
    // Metric changes move the bounding rectangle; call after changing the drawer's metrics.
    void updateGeometry();

private:
    LedMatrixDrawer *m_drawer;
};
