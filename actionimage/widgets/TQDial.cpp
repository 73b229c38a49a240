#include "actionimage/widgets/TQDial.h"

#include <QPainter>

namespace {
// The face sits 8 px inside the widget on every side.
constexpr int kInset = 8;
constexpr int kNeedleTop = 2;
} // namespace

TQDial::TQDial(QWidget *parent)
    : QDial(parent),
      m_face(QStringLiteral(":/action/dial_bg_116x116.png")),
      m_needle(QStringLiteral(":/action/zhizhen_24x76.png"))
{
    setRange(-15000, 15000);
}

void TQDial::setValue(int value)
{
    if (value != this->value())
        QDial::setValue(value);
}

void TQDial::paintEvent(QPaintEvent *)
{
    const double angle = value() / 100.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(kInset, kInset, m_face);
    const int cx = m_face.width() / 2 + kInset;
    const int cy = m_face.height() / 2 + kInset;
    painter.translate(cx, cy);
    painter.rotate(angle);
    painter.translate(-cx, -cy);
    painter.drawPixmap((m_face.width() - m_needle.width()) / 2 + kInset, kNeedleTop, m_needle);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TQDial::sliderChange(SliderChange)
{
    // The face is ours: QDial's own arc cache has nothing to do.
    repaint();
}
