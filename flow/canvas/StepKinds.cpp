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
    painter->drawText(QPoint((width() - tw - 40) / 2 + 40,
                             (height() - metrics.height()) / 2 + metrics.ascent()), name);
}

void ifmodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBranchPoints();
}

void ifmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    loadBranches(element);
}

void ifmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    saveBranches(parent, doc, element);
}

void loopmodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBodyPoint();
}

void loopmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    loadBody(element);
}

void loopmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    saveBody(parent, doc, element);
}

} // namespace flow
