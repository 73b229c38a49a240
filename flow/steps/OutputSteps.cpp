#include "flow/steps/OutputSteps.h"

#include "flow/dialogs/OutputPortDialog.h"
#include "flow/steps/StepPainting.h"

#include <QCoreApplication>

namespace flow {

QString OutputModule::getCCode()
{
    return QStringLiteral("setDO(%1, %2);\n").arg(ports).arg(open ? 1 : 0);
}

QString OutputModule::getPythonCode()
{
    return QStringLiteral("Volturn.setDO(%1, %2)\n").arg(ports).arg(open ? 1 : 0);
}

QString OutputModule::stripText() const
{
    return QCoreApplication::translate("QObject", open ? m_kind.onWord : m_kind.offWord);
}

void OutputModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QStringLiteral(":/dongzuomokuai-40x14.png"), stripText());
}

void OutputModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    element.setAttribute(QString::fromLatin1(m_kind.maskAttribute), ports);
    element.setAttribute(QStringLiteral("open"), open ? 1 : 0);
}

void OutputModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    ports = element.attribute(QString::fromLatin1(m_kind.maskAttribute)).toInt();
    open = element.attribute(QStringLiteral("open")).toInt() == 1;
}

lightmodule::lightmodule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
    : OutputModule(typeId, iconPath, picturePath, name,
                   {"value", QT_TRANSLATE_NOOP("QObject", "亮"), QT_TRANSLATE_NOOP("QObject", "灭")})
{
}

void lightmodule::openDialog()
{
    runDialog<lightdialog>();
}

electromagnetmodule::electromagnetmodule(int typeId, const QString &iconPath, const QString &picturePath,
                                         const QString &name)
    : OutputModule(typeId, iconPath, picturePath, name,
                   {"param", QT_TRANSLATE_NOOP("QObject", "吸合"), QT_TRANSLATE_NOOP("QObject", "断开")})
{
}

void electromagnetmodule::openDialog()
{
    runDialog<electromagnetdialog>();
}

} // namespace flow
