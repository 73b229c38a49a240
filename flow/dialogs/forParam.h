#pragma once
// The counted loop's parameters: a repeat count as a number or as a variable.

namespace flow {

struct forParam
{
    // The count is the variable type/index rather than times.
    bool bVar = false;
    int times = 0;
    int type = 1;
    int index = 0;
};

} // namespace flow
