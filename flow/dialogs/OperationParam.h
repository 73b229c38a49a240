#pragma once
// The records of the operation, storage, display and sub-program call steps; each step keeps
// one as its fields and its dialog edits a copy.

#include "flow/dialogs/OperatorSlots.h"
#include "flow/core/VariableDatabase.h"

#include <QString>

#include <array>

namespace flow {

// Up to four operands joined by "+", "-", "*" or "/"; operand k + 1 counts only while every
// slot up to opek holds an operator.
struct calculationParam
{
    int valuetype = 1;
    int valueindex = 0;
    int paramtype1 = 1;
    int paramindex1 = 0;
    float paramvalue1 = 0;
    int paramtype2 = 1;
    int paramindex2 = 0;
    float paramvalue2 = 0;
    int paramtype3 = 1;
    int paramindex3 = 0;
    float paramvalue3 = 0;
    int paramtype4 = 1;
    int paramindex4 = 0;
    float paramvalue4 = 0;
    // The slots hold an operator or the language-neutral no-operator marker.
    QString ope1 = QString::fromUtf8(kNoOperator);
    QString ope2 = QString::fromUtf8(kNoOperator);
    QString ope3 = QString::fromUtf8(kNoOperator);
    bool bVar1 = false;
    bool bVar2 = false;
    bool bVar3 = false;
    bool bVar4 = false;
};

// The compare step (two operands, a comparison) and the logic step (two logic variables, "&&"
// or "||") share this record; the result is always a logic variable.
struct compareParam
{
    int valudeindex = 0;
    int paramtype1 = 1;
    int paramindex1 = 0;
    float paramvalue1 = 0;
    int paramtype2 = 1;
    int paramindex2 = 0;
    float paramvalue2 = 0;
    QString ope1 = QStringLiteral("==");
    bool bVar1 = false;
    bool bVar2 = false;

    static compareParam logicDefaults()
    {
        compareParam param;
        param.paramtype1 = kLogicVariable;
        param.paramtype2 = kLogicVariable;
        param.ope1 = QStringLiteral("&&");
        return param;
    }
};

struct writeEepromParam
{
    int address = 0;
    int type = 1;
    int index = 0;
    int value = 0;
    bool bVar = false;
};

// One screen line: a typed text, or a variable's value while bVar is set (the text is kept).
struct displayLine
{
    QString text;
    bool bVar = false;
    int type = 1;
    int index = 0;
};
constexpr int kDisplayLines = 8;
using displayParam = std::array<displayLine, kDisplayLines>;

// One argument of a sub-program call: a number, or a variable while bVar is set.
struct subProParam
{
    bool bVar = false;
    float value = 0;
    int type = 1;
    int index = 0;
};

} // namespace flow
