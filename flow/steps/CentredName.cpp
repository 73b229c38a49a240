#include "flow/steps/CentredName.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace flow {

namespace {
constexpr int kSmallestNamePixels = 8;
}

void paintCentredName(QPainter *painter, const QPixmap &picture, const QString &name, int pixelSize)
{
    painter->drawPixmap(0, 0, picture);
    // A name wider than the part right of the icon (English ones are) is written smaller, so
    // that it neither covers the icon nor spills past the step's edge, where nothing repaints it.
    const int room = picture.width() - 40;
    QFont font;
    font.setPixelSize(pixelSize);
    while (font.pixelSize() > kSmallestNamePixels && QFontMetrics(font).horizontalAdvance(name) > room)
        font.setPixelSize(font.pixelSize() - 1);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(name);
    const int top = (picture.height() - metrics.height()) / 2;
    painter->save();
    painter->setClipRect(QRect(40, 0, room, picture.height()), Qt::IntersectClip);
    painter->drawText(QPoint((picture.width() - tw - 40) / 2 + 40, top + metrics.ascent()), name);
    painter->restore();
}

} // namespace flow
