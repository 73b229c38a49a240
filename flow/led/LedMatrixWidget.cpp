/*
 * Paints the drawer's current dots on each paint event and handles no input itself.
 */
#include "flow/led/LedMatrixWidget.h"

#include <QPainter>

namespace flow {

LedMatrixWidget::LedMatrixWidget(QWidget *parent) : QWidget(parent), m_drawer(new LedMatrixDrawer(this)) {}

void LedMatrixWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawer->draw(painter);
}

} // namespace flow
