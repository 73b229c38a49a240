#pragma once
// What the condition step and the conditional loop share: the text of a clause and of the
// condition heading their block, their clause attributes, and their dialog run.

#include "flow/dialogs/ifParam.h"

#include <QDomElement>
#include <QString>

namespace flow {

// The language a clause is written in: Python calls the controller through its module.
enum class ClauseLanguage { C, Python };

// The clause as an expression. A logic variable on the left stands alone; otherwise the left
// operand, the operator and the right operand, with no blanks. Records a use of each variable
// it names.
QString clauseText(const conditionData &clause, ClauseLanguage language = ClauseLanguage::C);

// keyword + "(" + condition + ")\n{\n"; two clauses are each bracketed around the join.
QString conditionCHeader(const char *keyword, const ifParam &param);
// keyword + " " + condition + ":\n{\n", the join between two clauses still in its C form.
QString conditionPythonHeader(const char *keyword, const ifParam &param);

// "b2" and each clause's fields with the suffixes "_1" and "_2".
void saveConditions(QDomElement &element, const ifParam &param);
// An operator or a join other than the dialog's own (a missing one too) loads as the default
// and is logged: the text goes into the program as it stands. So does a sensor kind outside
// the list, which would write no reading at all.
ifParam loadConditions(const QDomElement &element);

} // namespace flow
