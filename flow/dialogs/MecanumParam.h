#pragma once
// The Mecanum steps' parameter records, exchanged whole with their dialogs. The comment comes
// only from a loaded file; the dialogs pass it through.

#include <QString>

namespace flow {

// A number, or a variable when refVar is set.
struct MecanumOperand
{
    bool refVar = false;
    int value = 0;
    int varType = 1;
    int varIndex = 0;
};

struct MecanumMoveParam
{
    MecanumOperand power{false, 40, 1, 0};
    // Direction of travel in degrees.
    MecanumOperand angle{false, 90, 1, 0};
    QString comment;
};

struct MecanumRotateParam
{
    int power = 40;
    // 0 turns left, 1 turns right.
    int direction = 0;
    QString comment;
};

} // namespace flow
