#pragma once
// The operator slots of the calculation, compare and logic steps. A slot without an operator
// holds one marker whatever the interface language; the dialogs show it translated and files
// from either language read back to it.

#include <QString>
#include <QStringList>

namespace flow {

// The stored no-operator marker (also the text that older files hold under Chinese).
inline constexpr char kNoOperator[] = "无效";

enum class OperatorSet { Calculation, Compare, Logic };

// The operators a slot of the set may hold, in the dialogs' order; the calculation's marker
// is not among them.
QStringList operatorsOf(OperatorSet set);
// The slot's default: the marker, "==" or "&&".
QString defaultOperator(OperatorSet set);
// The marker as the dialogs show it, in the interface language.
QString shownNoOperator();
bool isNoOperator(const QString &slot);
// A slot read from a file: an operator of the set as it stands, any translation of the
// marker as the marker (calculation only); nothing gives the default, anything else becomes
// the default, logged.
QString readOperatorSlot(const QString &text, OperatorSet set);

} // namespace flow
