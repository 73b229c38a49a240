/*
 * Draws one clickable symbol: a matrix picture above a caption, on a background whose shade shows
 * hover and selection. State changes go through paintIn, which stores the colour and requests a
 * repaint; paintEvent then fills the widget with it. Shades are computed from the unchanged
 * m_base, so repeated hovering does not drift.
 */
#include "flow/actions/LedSymbolItem.h"
#include "flow/actions/LedSymbolTable.h"

#include <QPainter>

#include <algorithm>

namespace flow {

QColor scaledLightness(const QColor &colour, float factor)
{
    QColor hsl = colour.toHsl();
    // Capped because setHslF accepts at most 1: a lightness of 0.98 times 1.05 would be 1.029.
    const float lightness = std::min(1.0f, float(hsl.lightnessF()) * factor);
    hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
    return hsl.toRgb();
}

LedSymbolItem::LedSymbolItem(const QColor &baseColour, QWidget *parent)
    : QWidget(parent), m_picture(new LedMatrixWidget(this)), m_caption(new QLabel(this)), m_base(baseColour),
      m_current(baseColour)
{
    m_picture->setGeometry(5, 5, 64, 64);
    m_picture->drawer()->setDotMetrics(1, 7);
    m_picture->drawer()->setSize(QSizeF(64, 64));
    m_caption->setGeometry(0, 69, 74, 15);
    m_caption->setAlignment(Qt::AlignCenter);
}

void LedSymbolItem::setEntry(const QString &id, const QString &label, const QString &rows)
{
    m_id = id;
    m_label = label;
    m_rows = rows;
    m_picture->setHexString(rows);
    m_caption->setText(ledSymbolCaption({id, label, rows}));
}

void LedSymbolItem::setSelected(bool selected)
{
    m_selected = selected;
    paintIn(selected ? scaledLightness(m_base, 0.85f) : m_base);
}

void LedSymbolItem::paintIn(const QColor &colour)
{
    m_current = colour;
    update();
}

void LedSymbolItem::mouseReleaseEvent(QMouseEvent *)
{
    // The click does not select the item here; a receiver does that through setSelected.
    emit itemClicked(this);
}

void LedSymbolItem::enterEvent(QEvent *)
{
    paintIn(scaledLightness(m_base, m_selected ? 0.85f : 1.05f));
}

void LedSymbolItem::leaveEvent(QEvent *)
{
    paintIn(m_selected ? scaledLightness(m_base, 0.9f) : m_base);
}

void LedSymbolItem::paintEvent(QPaintEvent *event)
{
    {
        // The enclosing block ends this painter before the base class handler runs.
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_current);
        painter.drawRect(rect());
    }
    QWidget::paintEvent(event);
}

} // namespace flow
