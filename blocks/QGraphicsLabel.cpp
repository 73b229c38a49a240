#include "blocks/QGraphicsLabel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>

QGraphicsLabel::QGraphicsLabel(QGraphicsItem *parent) : QGraphicsSimpleTextItem(parent)
{
    setBrush(QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    setFont(QApplication::font());
}

void QGraphicsLabel::setColor(const QColor &colour)
{
    setBrush(QBrush(colour, Qt::SolidPattern));
}
