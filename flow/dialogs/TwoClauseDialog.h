#pragma once
// What the condition step's dialog and the conditional loop's dialog share: a sheet for the
// first clause, a second sheet with the join while the condition has two clauses, two tabs that
// switch between them and the button that adds or deletes the second clause.

#include "flow/dialogs/conditionData.h"
#include "flow/dialogs/superdialog.h"

#include <QPushButton>

namespace flow {

class conditionSheet;

class TwoClauseDialog : public superdialog
{
    Q_OBJECT
public:
    ~TwoClauseDialog() override;

    // Shows the first clause, and the second on its own sheet when twoClauses is set; the
    // sheets' variable choosers offer the sub-program's parameters when inSubProgram is set.
    void showClauses(const conditionData &first, const conditionData &second, bool twoClauses,
                     bool inSubProgram);
    // Fills first from the first sheet and second only while the second sheet exists
    // (otherwise second is left as it is).
    void readClauses(conditionData *first, conditionData *second, bool *twoClauses);

    conditionSheet *firstSheet() const { return m_sheet1; }
    // None while the condition has one clause.
    conditionSheet *secondSheet() const { return m_sheet2; }
    bool twoClauses() const { return m_b2; }

public slots:
    void OnOK() override;
    void OnCondition();
    void OnChangeSheet();

protected:
    // context: the dialog class whose translations the texts take; deletePressedPicture: the
    // delete look has a pressed picture of its own.
    TwoClauseDialog(int typeId, const char *context, bool deletePressedPicture);

private:
    void updateSheets();
    void makeSecondSheet();
    void showAddLook();
    void showDeleteLook();
    QString text(const char *source) const;

    QPushButton *m_addCondition = nullptr;
    conditionSheet *m_sheet1 = nullptr;
    conditionSheet *m_sheet2 = nullptr;
    bool m_b2 = false;
    QPushButton *m_tab1 = nullptr;
    QPushButton *m_tab2 = nullptr;
    const char *m_context;
    bool m_deletePressedPicture;
};

} // namespace flow
