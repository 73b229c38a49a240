/*
 * Draws a servo picture with a numbered plate and, as a child widget on top, a pointer turned by
 * the dial's value. A change of the dial comes out as duojiValueChanged, while the active flag
 * picks the colours of the plate and its number.
 */
#include "actionimage/widgets/duojiWidget.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kDialSide = 48;
const QColor kPlateActive(253, 117, 65);
const QColor kPlateIdle(153, 153, 153, 180);
const QColor kNumberActive(Qt::white);
const QColor kNumberIdle(238, 238, 238);
constexpr int kPlateX = 8;
constexpr int kPlateY = 70;
constexpr int kNumberTop = 69;
} // namespace

// duojiDial ---------------------------------------------------------------------------------

duojiDial::duojiDial(QWidget *parent) : QDial(parent) {}

// Hides the slot of the base class, which is not virtual, so the check holds just for calls made
// through duojiDial.
void duojiDial::setValue(int value)
{
    if (value != this->value())
        QDial::setValue(value);
}

void duojiDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const qreal cx = m_pointer.width() / 2.0;
    const qreal cy = m_pointer.height() / 2.0;
    // Rotation is about the origin, so the picture's centre is moved there and back; a value of
    // 4500 turns it 45 degrees clockwise.
    painter.translate(cx, cy);
    painter.rotate(value() / 100.0);
    painter.translate(-cx, -cy);
    painter.drawPixmap(0, 0, m_pointer);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void duojiDial::sliderChange(SliderChange change)
{
    QDial::sliderChange(change);
    repaint();
}

// duojiWidget -------------------------------------------------------------------------------

duojiWidget::duojiWidget(QWidget *parent)
    : QWidget(parent), m_dial(new duojiDial(this)), m_background(QStringLiteral(":/action/duoji.png"))
{
    m_dial->setPointer(QPixmap(QStringLiteral(":/action/zhizhen48x48.png")));
    m_dial->setRange(-15000, 15000);
    m_dial->setSingleStep(100);
    m_dial->setGeometry(0, 0, kDialSide, kDialSide);
    connect(m_dial, &QDial::valueChanged, this, &duojiWidget::duojiValueChanged);
}

void duojiWidget::setValueActive(int value)
{
    // Set before the dial, whose change signal is emitted inside setValue: a directly connected
    // slot that asks isActive() then gets true.
    m_active = true;
    m_dial->setValue(value);
}

void duojiWidget::setActive(bool active)
{
    m_active = active;
    repaint();
}

void duojiWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_active ? kPlateActive : kPlateIdle);
    painter.drawRoundedRect(QRectF(kPlateX, kPlateY, m_background.width() - 15, 20), 6, 4);
    const QString text = QString::number(m_number);
    const QFontMetrics metrics(font());
    painter.setPen(m_active ? kNumberActive : kNumberIdle);
    const int x = (m_background.width() - metrics.horizontalAdvance(text)) / 2;
    // drawText takes the baseline, hence the ascent added to the top edge.
    painter.drawText(x, kNumberTop + metrics.ascent(), text);
}
