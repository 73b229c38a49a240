#include "flow/steps/ActionPageSteps.h"

#include "flow/dialogs/playPageDialog.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>

namespace flow {

namespace {
const char *const kActionStrip = ":/dongzuomokuai-40x14.png";
} // namespace

playPageModule::playPageModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
    : supermodule(typeId, iconPath, picturePath, name)
{
}

QString playPageModule::getCCode()
{
    return QStringLiteral("play_page(%1);\n").arg(value);
}

QString playPageModule::getPythonCode()
{
    return QStringLiteral("Volturn.play_page(%1)\n").arg(value);
}

void playPageModule::openDialog()
{
    playPageDialog *dialog = m_dialog.own<playPageDialog>(*this);
    if (!dialog)
        return;
    dialog->setValue(value);
    if (dialog->exec() != 1)
        return;
    value = dialog->value();
    update();
}

void playPageModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QString::fromLatin1(kActionStrip), parameterText());
}

void playPageModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // A missing or unreadable page reads as 0, not as the new step's 1.
    value = element.attribute(QStringLiteral("value")).toInt();
    update();
}

void playPageModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    element.setAttribute(QStringLiteral("value"), value);
}

FixedCallModule::FixedCallModule(int typeId, const QString &iconPath, const QString &picturePath,
                                 const QString &name, const char *cText, const char *pythonText)
    : supermodule(typeId, iconPath, picturePath, name), m_cText(cText), m_pythonText(pythonText)
{
}

void FixedCallModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, picture());
    paintCentredName(painter, width(), height(), name, 14);
}

} // namespace flow
