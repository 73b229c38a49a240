/*
 * Draws a picture button from two image paths, which setImages must store before setSelected
 * builds a style sheet from one of them.
 */
#include "flow/core/varButton.h"

#include <QPainter>
#include <QPixmap>

namespace flow {

varButton::varButton(QWidget *parent) : QPushButton(parent) {}

void varButton::setSelected(bool on)
{
    m_selected = on;
    setStyleSheet(QStringLiteral("QPushButton{background-color:transparent;border:0px;background-image:url(%1);}")
                      .arg(on ? m_selectedPicture : m_normalPicture));
}

void varButton::setImages(const QString &normal, const QString &selected)
{
    m_normalPicture = normal;
    m_selectedPicture = selected;
}

void varButton::paintEvent(QPaintEvent *event)
{
    // The base paints first; in the other order the button would cover the overlay.
    QPushButton::paintEvent(event);
    if (!isEnabled()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/weiyongbianliang-nol.png")));
    }
}

} // namespace flow
