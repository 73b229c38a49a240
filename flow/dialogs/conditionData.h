#pragma once
// One clause of a condition: a left operand (a variable or a sensor reading) compared with a
// right operand (a sensor reading, a variable or a number). A logic variable on the left stands
// alone. The condition step and the conditional loop each hold two.

#include <QString>

namespace flow {

struct conditionData
{
    int type1 = 1;
    int index1 = 0;
    int type2 = 1;
    int index2 = 0;
    float value2 = 0;
    // The right operand is the variable type2/index2 rather than value2.
    bool bvar2 = false;
    QString operate = QStringLiteral("==");
    // The left operand is the reading sensor1type/sensor1index rather than the variable.
    bool sensor1 = false;
    // The right operand is the reading sensor2type/sensor2index; it wins over bvar2.
    bool sensor2 = false;
    int sensor1type = 0;
    int sensor1index = 0;
    int sensor2type = 0;
    int sensor2index = 0;
    // Only the second clause's join is used: it joins the two clauses.
    QString logicType = QStringLiteral("&&");
};

// The texts a clause's operator and join may hold, in the order the dialog offers them. Both go
// into the program as they stand, so nothing else is ever taken from outside.
extern const char *const kComparisonOperators[6];
extern const char *const kLogicJoins[2];
bool isComparisonOperator(const QString &text);
bool isLogicJoin(const QString &text);

} // namespace flow
