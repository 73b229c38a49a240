/*
 * Draws, edits, stores and turns into code the step that plays one action page. A single number,
 * value, carries all of it: openDialog and loadElement set it and ask for a redraw, while the C
 * and Python lines, the painted strip and the saved attribute read it.
 */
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
    // Page 12 gives "play_page(12);" and a line break.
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
    // Only a result of 1 takes the dialog's number over; any other leaves value and the drawing as
    // they were.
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
    // A missing or unreadable page reads as 0, not as the new step's 1; none reads past the
    // dialog's last page.
    value = qBound(0, element.attribute(QStringLiteral("value")).toInt(), playPageDialog::kLastPage);
    update();
}

void playPageModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    element.setAttribute(QStringLiteral("value"), value);
}

} // namespace flow
