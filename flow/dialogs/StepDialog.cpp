/*
 * Hands requests for a parameter dialog to one installed maker, which it does not own; a missing
 * maker or dialog gives a warning and null.
 */
#include "flow/dialogs/StepDialog.h"

#include <QDebug>

namespace flow {

namespace {
const StepDialogMaker *g_maker = nullptr;
}

void installStepDialogMaker(const StepDialogMaker *maker)
{
    g_maker = maker;
}

std::unique_ptr<StepDialog> makeStepDialog(int typeId)
{
    std::unique_ptr<StepDialog> dialog;
    if (g_maker)
        dialog = g_maker->make(typeId);
    if (!dialog)
        qWarning() << "no parameter dialog for step type" << typeId;
    return dialog;
}

} // namespace flow
