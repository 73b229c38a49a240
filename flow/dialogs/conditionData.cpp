/*
 * Holds the operator and join texts a clause may carry and checks a text against them.
 */
#include "flow/dialogs/conditionData.h"

namespace flow {

const char *const kComparisonOperators[6] = {"==", "!=", ">", ">=", "<", "<="};
const char *const kLogicJoins[2] = {"&&", "||"};

namespace {
// N is deduced, so one body serves both lists; the match is exact and an empty text fails.
template <std::size_t N>
bool oneOf(const char *const (&texts)[N], const QString &text)
{
    for (const char *t : texts)
        if (text == QLatin1String(t))
            return true;
    return false;
}
} // namespace

bool isComparisonOperator(const QString &text)
{
    return oneOf(kComparisonOperators, text);
}

bool isLogicJoin(const QString &text)
{
    return oneOf(kLogicJoins, text);
}

} // namespace flow
