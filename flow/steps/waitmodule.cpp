/*
 * Gives the RecordStep base what it needs for a wait: the text patterns, the argument function and
 * the attribute table. The dialog and the painting work on the same param.value.
 */
#include "flow/steps/waitmodule.h"

#include "flow/dialogs/waitdialog.h"

namespace flow {

namespace {

const char kStrip[] = ":/kongzhimokuai-40x14.png";

// The strip in paint() also uses realText(), so the picture and the generated code show the same
// number.
QStringList waitArguments(const WaitParam &p)
{
    return {realText(p.value)};
}

const Attribute<WaitParam> kWaitAttributes[] = {
    floatAttribute("value", &WaitParam::value),
};

} // namespace

// Filled by position: the C pattern comes before the Python one.
const RecordKind<WaitParam> waitmodule::kKind = {
    "wait(%1);\n", "Volturn.wait(%1)\n", waitArguments, kWaitAttributes, nullptr, nullptr};

void waitmodule::openDialog()
{
    waitdialog *dialog = m_waitDialog.own<waitdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.value);
    if (dialog->exec() != 1)
        return;
    param.value = dialog->getParam();
    update();
}

void waitmodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QString::fromLatin1(kStrip), realText(param.value));
}

} // namespace flow
