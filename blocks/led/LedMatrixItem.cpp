/*
 * Wraps a drawer with a dark palette in a scene item, so that a picture can be placed and
 * repainted like other items. The bounding rectangle comes from the drawer's size, at first 8 * 2
 * + 7 * 1 = 23 units a side, so it follows changes to the drawer's metrics or margins.
 */
#include "blocks/led/LedMatrixItem.h"

#include "blocks/led/LedMatrixDrawer.h"

LedMatrixItem::LedMatrixItem(QGraphicsItem *parent) : QGraphicsObject(parent), m_drawer(new LedMatrixDrawer(this))
{
    m_drawer->backgroundColor = QColor(51, 51, 51);
    m_drawer->onColor = QColor(38, 183, 255);
    m_drawer->offColor = QColor(77, 77, 77);
    m_drawer->setCellMetrics(1, 2);
    m_drawer->margins = QMargins(0, 0, 0, 0);
    m_drawer->cornerRadius = 2;
}

QRectF LedMatrixItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_drawer->sizeHint());
}

void LedMatrixItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    m_drawer->draw(painter, QPoint(0, 0));
}

void LedMatrixItem::setHexText(const QString &text)
{
    m_drawer->setHexText(text);
    update();
}

void LedMatrixItem::updateGeometry()
{
    prepareGeometryChange();
    update();
}
