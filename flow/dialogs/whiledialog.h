#pragma once
// The conditional loop's dialog: one or two clauses, each on its own sheet.

#include "flow/dialogs/TwoClauseDialog.h"

namespace flow {

class whiledialog : public TwoClauseDialog
{
    Q_OBJECT
public:
    explicit whiledialog(int typeId) : TwoClauseDialog(typeId, "flow::whiledialog", true) { setObjectName(QStringLiteral("whiledialog")); }

    void setParam(const conditionData *clause1, const conditionData *clause2, bool b2, bool inSubProgram)
    {
        showClauses(*clause1, *clause2, b2, inSubProgram);
    }
    // clause2 is written only while the dialog holds a second clause.
    void getParam(conditionData *clause1, conditionData *clause2, bool *b2)
    {
        readClauses(clause1, clause2, b2);
    }
};

} // namespace flow
