#pragma once
// What the condition step and the conditional loop share: the text of a clause and of the
// condition heading their block, their clause attributes, and their dialog run.

#include "flow/dialogs/ifParam.h"

#include <QDomElement>
#include <QString>

namespace flow {

class KeptDialog;
class supermodule;

// The clause as an expression. A logic variable on the left stands alone; otherwise the left
// operand, the operator and the right operand, with no blanks. Records a use of each variable
// it names.
QString clauseText(const conditionData &clause);

// keyword + "(" + condition + ")\n{\n"; two clauses are each bracketed around the join.
QString conditionCHeader(const char *keyword, const ifParam &param);
// keyword + " " + condition + ":\n{\n", the join between two clauses still in its C form.
QString conditionPythonHeader(const char *keyword, const ifParam &param);

// "b2" and each clause's fields with the suffixes "_1" and "_2".
void saveConditions(QDomElement &element, const ifParam &param);
// An operator or a join other than the dialog's own (a missing one too) loads as the default
// and is logged: the text goes into the program as it stands.
ifParam loadConditions(const QDomElement &element);

// Fills the step's condition dialog, runs it and takes the clauses back only on 1. True when
// they were taken.
bool runConditionDialog(KeptDialog &kept, const supermodule &step, ifParam &param);

} // namespace flow
