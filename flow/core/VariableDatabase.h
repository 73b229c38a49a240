#pragma once
// The flowchart program's fixed stock of global variables: 27 types of one bit each, ten
// variables per type (four for a sub-program's parameters), their names and use counts.

#include <QMap>
#include <QString>
#include <QVector>

namespace flow {

struct VariableTypeInfo
{
    int flag;
    QString normalIcon;
    QString selectedIcon;
    QString prefix;
    QString name;
    // 0 a C int, 1 a C float.
    int valueKind;
};

constexpr int kVariablesPerType = 10;
constexpr int kParameterVariableType = 0x2000000;
constexpr int kParameterCount = 4;
// Every type but the parameters.
constexpr int kUsualVariableMask = 0x5FFFFFF;

// Filled by buildVariableTables (names through the installed translator).
extern QVector<VariableTypeInfo> kVariableTypes;
// Type flag → ten use counts, raised by variableCodeName.
extern QMap<int, QVector<int>> kVariableUseCounts;
// 1 to 10 → the numeral shown after a type name.
extern QMap<int, QString> kVariableIndexNames;

void buildVariableTables();
// The row of a flag; the integer row for a flag that is in none.
VariableTypeInfo variableTypeInfo(int flag);
// Prefix and index + 1; records a use, except for parameters (and for variables outside the
// tables, which no declaration could name).
QString variableCodeName(int type, int index);
// Type name and numeral; the type name alone for an index outside 0 to 9.
QString variableDisplayName(int type, int index);
QString variableCType(int type);
void resetVariableUseCounts();
int variableUseCount(int type, int index);

} // namespace flow
