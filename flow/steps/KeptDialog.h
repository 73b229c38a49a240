#pragma once
// The dialog a step keeps: made on the first opening with the step's icon and name, reused on
// every later one, deleted with the step. A copy of a step starts without one.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/StepDialog.h"

#include <memory>

namespace flow {

class KeptDialog
{
public:
    KeptDialog() = default;
    KeptDialog(const KeptDialog &) {}
    KeptDialog &operator=(const KeptDialog &) { return *this; }

    // The kept dialog as the class the step asks for, made first when there is none; none
    // when the type has no dialog or the kept one is of another class.
    template <class Dialog>
    Dialog *open(const supermodule &step)
    {
        if (!m_dialog) {
            m_dialog = makeStepDialog(step.typeId);
            if (!m_dialog)
                return nullptr;
            m_dialog->setIcon(step.iconPath);
            m_dialog->setTitle(step.name);
        }
        return dynamic_cast<Dialog *>(m_dialog.get());
    }

    // The step's own dialog class, made with the step's type id on the first opening (its
    // title colour follows the id) and given the step's icon and name; none when the kept
    // dialog is of another class.
    template <class Dialog>
    Dialog *own(const supermodule &step)
    {
        if (!m_dialog) {
            m_dialog = std::make_unique<Dialog>(step.typeId);
            m_dialog->setIcon(step.iconPath);
            m_dialog->setTitle(step.name);
        }
        return dynamic_cast<Dialog *>(m_dialog.get());
    }

    // The whole protocol for a step whose parameters are one record: fill, run, and take the
    // record back only when the run returns 1. offersVariables tells the dialog on each opening
    // whether the step lies in a sub-program. True when the record was taken back.
    template <class Param>
    bool run(const supermodule &step, Param &block, bool offersVariables)
    {
        ParamDialog<Param> *dialog = open<ParamDialog<Param>>(step);
        if (!dialog)
            return false;
        if (offersVariables)
            dialog->setInSubProgram(step.isInSubProgram());
        dialog->setParam(block);
        if (dialog->exec() != 1)
            return false;
        block = dialog->getParam();
        return true;
    }

    // The protocol for a step that runs its own dialog class on its record: fill with
    // setParam, run, and getParam into the record only when the run returns 1.
    template <class Dialog, class Param>
    bool runOwn(const supermodule &step, Param &record)
    {
        Dialog *dialog = own<Dialog>(step);
        if (!dialog)
            return false;
        dialog->setParam(record);
        if (dialog->exec() != 1)
            return false;
        dialog->getParam(record);
        return true;
    }

    StepDialog *current() const { return m_dialog.get(); }

private:
    std::unique_ptr<StepDialog> m_dialog;
};

} // namespace flow
