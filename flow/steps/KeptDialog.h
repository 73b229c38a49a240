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

    StepDialog *current() const { return m_dialog.get(); }

private:
    std::unique_ptr<StepDialog> m_dialog;
};

} // namespace flow
