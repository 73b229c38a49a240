#pragma once
// The condition step's dialog: one or two clauses, each on its own sheet.

#include "flow/dialogs/TwoClauseDialog.h"

namespace flow {

class ifdialog : public TwoClauseDialog
{
    Q_OBJECT
public:
    explicit ifdialog(int typeId) : TwoClauseDialog(typeId, "flow::ifdialog", false) { setObjectName(QStringLiteral("ifdialog")); }

    void setConditions(const conditionData &first, const conditionData &second, bool twoClauses,
                       bool inSubProgram)
    {
        showClauses(first, second, twoClauses, inSubProgram);
    }
    // The second clause is written only while the dialog holds two.
    void getConditions(conditionData *first, conditionData *second, bool *twoClauses)
    {
        readClauses(first, second, twoClauses);
    }
};

} // namespace flow
