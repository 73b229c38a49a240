#pragma once
// The spectrum field of the full-colour picker: hue falls from 360 (red) at the left edge to 0
// (red again) at the right, saturation from 255 at the top to 0 at the bottom, value 200. A
// cross marks the current hue and saturation; a press takes the colour under it.

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QSizeF>

class ColorItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    static constexpr int kValue = 200;

    explicit ColorItem(const QSizeF &size, QGraphicsItem *parent = nullptr);

    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    // Out-of-range values (hue -1 of a grey) are clamped.
    void setHueSaturation(int hue, int saturation);
    // Where the marker's cross meets, in item coordinates.
    QPoint markerPos() const;

    // The marker's cross reaches 9 pixels past the field's edges.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void itemClicked(ColorItem *sender);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool markerShown = true;
    QSizeF m_size;
    int m_hue = 0;
    int m_saturation = 0;
};
