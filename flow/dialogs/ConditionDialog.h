#pragma once
// The dialog of the condition step and of the conditional loop: one clause sheet, and a second
// while the user has added a second condition, whose sheet also offers the join.

#include "flow/dialogs/StepDialog.h"
#include "flow/dialogs/conditionData.h"

namespace flow {

class ConditionDialog : public StepDialog
{
public:
    // Shows the first clause, and the second on its own sheet when twoClauses is set; the
    // variable pickers offer the sub-program's parameters when inSubProgram is set.
    virtual void setConditions(const conditionData &first, const conditionData &second,
                               bool twoClauses, bool inSubProgram) = 0;
    // Fills first from the first sheet and second only when the dialog holds a second sheet
    // (otherwise second is left as it is); twoClauses says whether it does.
    virtual void getConditions(conditionData *first, conditionData *second,
                               bool *twoClauses) const = 0;
};

} // namespace flow
