#include "blocks/led/LedSymbolItem.h"

#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/led/LedMatrixItem.h"

#include <QBrush>
#include <QGraphicsSimpleTextItem>

LedSymbolItem::LedSymbolItem(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_preview(new LedMatrixItem(this)), m_label(new QGraphicsSimpleTextItem(this))
{
    LedMatrixDrawer *d = m_preview->drawer();
    d->setCellMetrics(2, 6);
    d->cornerRadius = 4;
    d->margins = QMargins(5, 5, 5, 5);
    m_preview->updateGeometry();
    m_preview->setPos(0, 0);
    m_label->setBrush(Qt::black);
}

QRectF LedSymbolItem::boundingRect() const
{
    return QRectF(0, 0, kWidth, kHeight);
}

void LedSymbolItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The preview's dark panel is the visible cell; the label stands on the picker's background.
}
