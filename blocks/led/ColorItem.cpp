/*
 * Renders the hue and saturation field once into a pixmap and paints the marker's cross over it. A
 * press runs the mapping backwards, from position to hue and saturation, stores both and emits the
 * item itself, so that a receiver reads the colour from hue() and saturation().
 */
#include "blocks/led/ColorItem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>

ColorItem::ColorItem(const QSizeF &size, QGraphicsItem *parent) : QGraphicsPixmapItem(parent), m_size(size)
{
    const int w = int(size.width());
    const int h = int(size.height());
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const int s = h > 1 ? 255 - (y * 255) / (h - 1) : 255;
        for (int x = 0; x < w; ++x) {
            // The left column computes 360, which the modulo turns into 0, as fromHsv() accepts
            // hues only up to 359.
            const int hue = w > 1 ? 360 - (x * 360) / (w - 1) : 0;
            image.setPixelColor(x, y, QColor::fromHsv(hue % 360, s, kValue));
        }
    }
    setPixmap(QPixmap::fromImage(image));
    setCursor(Qt::ArrowCursor);
}

void ColorItem::setHueSaturation(int hue, int saturation)
{
    m_hue = qBound(0, hue, 359);
    m_saturation = qBound(0, saturation, 255);
    update();
}

QPoint ColorItem::markerPos() const
{
    const int w = int(m_size.width());
    const int h = int(m_size.height());
    // In a field 281 wide, hue 90 gives 270 * 280 / 360 = 210.
    return QPoint((360 - m_hue) * (w - 1) / 360, (255 - m_saturation) * (h - 1) / 255);
}

QRectF ColorItem::boundingRect() const
{
    // The cross is 20 pixels long and starts 9 before the marker, hence 9 on one side and 11 on
    // the other.
    return QGraphicsPixmapItem::boundingRect().adjusted(-9, -9, 11, 11);
}

void ColorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
    if (!markerShown)
        return;
    const QPoint m = markerPos();
    painter->fillRect(QRect(m.x() - 9, m.y(), 20, 2), Qt::black);
    painter->fillRect(QRect(m.x(), m.y() - 9, 2, 20), Qt::black);
}

void ColorItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPoint p = event->pos().toPoint();
    // At least 2, so that the divisions by w - 1 and h - 1 never divide by zero.
    const int w = qMax(2, int(m_size.width()));
    const int h = qMax(2, int(m_size.height()));
    // The margin around the field takes presses too, so results are clamped; x = 0 gives 360 and
    // becomes 359.
    const int hue = qBound(0, 360 - (p.x() * 360) / (w - 1), 359);
    const int saturation = qBound(0, 255 - (p.y() * 255) / (h - 1), 255);
    if (hue != m_hue || saturation != m_saturation) {
        m_hue = hue;
        m_saturation = saturation;
        update();
    }
    event->accept();
    emit itemClicked(this);
}
