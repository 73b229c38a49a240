#include "flow/steps/CentredName.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace flow {

void paintCentredName(QPainter *painter, const QPixmap &picture, const QString &name, int pixelSize)
{
    painter->drawPixmap(0, 0, picture);
    QFont font;
    font.setPixelSize(pixelSize);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(name);
    const int top = (picture.height() - metrics.height()) / 2;
    painter->drawText(QPoint((picture.width() - tw - 40) / 2 + 40, top + metrics.ascent()), name);
}

} // namespace flow
