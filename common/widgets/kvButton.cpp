/*
 * Clears the focus flag in the paint option alone, so the button can still take keyboard focus.
 */
#include "common/widgets/kvButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

kvButton::kvButton(QWidget *parent) : QPushButton(parent) {}

void kvButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, option);
}
