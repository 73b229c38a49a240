/*
 * Generates a setDO call from a port mask and an on/off flag, and draws, loads and saves the two.
 * The light and electromagnet steps pass the base a Kind with their mask attribute and two words.
 * That record steers stripText() and withAttributes(), so the shared code need not ask which step
 * it is serving.
 */
#include "flow/steps/OutputSteps.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/RecordStep.h"

#include "flow/dialogs/OutputPortDialog.h"
#include "flow/steps/StepPainting.h"

#include <QCoreApplication>

namespace flow {

namespace {
// The mask goes out as one number, not as one call per port: ports 5 (bits 0 and 2) with open set
// gives setDO(5, 1).
QStringList outputArguments(int ports, bool open)
{
    return {QString::number(ports), QString::number(open ? 1 : 0)};
}
} // namespace

QString OutputModule::getCCode()
{
    return fillText("setDO(%1, %2);\n", outputArguments(ports, open));
}

QString OutputModule::getPythonCode()
{
    return fillText("Volturn.setDO(%1, %2)\n", outputArguments(ports, open));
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

// The port mask's attribute is named by the kind.
template <class Walk>
void OutputModule::withAttributes(Walk walk) const
{
    // Built on each call because the first row's name comes from m_kind, which varies by step. The
    // rows are local, so the table is handed to walk here and not returned.
    const Attribute<OutputModule> rows[] = {
        intAttribute(m_kind.maskAttribute, &OutputModule::ports),
        flagAttribute("open", &OutputModule::open),
    };
    walk(AttributeTable<OutputModule>(rows));
}

void OutputModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    withAttributes([&](AttributeTable<OutputModule> table) { writeAttributes(element, table, *this); });
}

void OutputModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    withAttributes([&](AttributeTable<OutputModule> table) { readAttributes(element, table, *this); });
}

// The mask is saved under "value" here and under "param" by the electromagnet step, so the two
// cannot read each other's mask attribute.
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
