#include "flow/steps/timermodule.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/timerdialog.h"

#include <QDebug>

namespace flow {

namespace {

QStringList timerArguments(const TimerParam &p)
{
    return {variableCodeName(kTimerVariable, p.index)};
}

const Attribute<TimerParam> kTimerAttributes[] = {
    intAttribute("index", &TimerParam::index),
};

} // namespace

const RecordKind<TimerParam> timermodule::kKind = {
    "%1 = seconds();\n", "%1 = Volturn.seconds()\n", timerArguments, kTimerAttributes, nullptr, nullptr};

void timermodule::openDialog()
{
    timerdialog *dialog = m_timerDialog.own<timerdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.index);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.index);
    update();
}

// A timer outside the bank names a variable the program does not declare, and the build
// fails: such an index loads as the first timer.
void timermodule::readOwn(const QDomElement &element)
{
    RecordStep::readOwn(element);
    if (param.index >= 0 && param.index < kVariablesPerType)
        return;
    qWarning().noquote() << QStringLiteral("timer step: index %1 is no timer variable; it loads as 0")
                                .arg(param.index);
    param.index = 0;
}

} // namespace flow
