#pragma once
// The parameters of the condition step and of the conditional loop: one clause, or two joined
// by the second clause's logicType.

#include "flow/dialogs/conditionData.h"

namespace flow {

struct ifParam
{
    conditionData first;
    conditionData second;
    // Two clauses. When false the second clause stays and is saved but enters no text.
    bool b2 = false;
};

using whileParam = ifParam;

} // namespace flow
