/*
 * Paints a picture scaled to the widget and turned clockwise by the stored angle; both setters
 * just store and ask for a repaint.
 */
#include "actions/ServeWheel.h"

#include <QPainter>

namespace actions {

ServeWheel::ServeWheel(QWidget *parent) : QWidget(parent) {}

void ServeWheel::setAngle(double degrees)
{
    m_angle = degrees;
    update();
}

void ServeWheel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void ServeWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // The origin moves to the middle first, so the picture turns about its own centre.
    painter.translate(width() / 2, height() / 2);
    painter.rotate(m_angle);
    painter.drawPixmap(QRect(-width() / 2, -height() / 2, width(), height()), m_pixmap);
}

} // namespace actions
