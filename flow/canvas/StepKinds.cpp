/*
 * Builds the main step with type id 0 and paints its name over its picture.
 */
#include "flow/canvas/StepKinds.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace flow {

mainModule::mainModule()
    : plainmodule(0, QString(), QStringLiteral(":/main140x40 .png"),
                  QCoreApplication::translate("mainModule", "主程序"))
{
}

void mainModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, picture());
    QFont font;
    font.setPixelSize(16);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(name);
    // The left 40 pixels stay out of the centring: a 60-wide name on a 140-wide step starts at
    // (140 - 60 - 40) / 2 + 40 = 60.
    painter->drawText(QPoint((width() - tw - 40) / 2 + 40,
                             (height() - metrics.height()) / 2 + metrics.ascent()), name);
}

} // namespace flow
