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

// The type flags, one bit per variable type: projects, step parameters and the generated
// program's names all carry them, so the values never change. A set of types is the bitwise or
// of its flags.
enum VariableType : int {
    kIntegerVariable = 0x1,
    kFloatVariable = 0x2,
    kAnalogVariable = 0x4,
    kDigitalInputVariable = 0x8,
    kEepromVariable = 0x10,
    kButtonVariable = 0x20,
    kLightVariable = 0x40,
    kTemperatureVariable = 0x80,
    kMagneticVariable = 0x100,
    kSwitchVariable = 0x200,
    kGrayVariable = 0x400,
    kFlameVariable = 0x800,
    kMicrophoneVariable = 0x1000,
    kTimerVariable = 0x2000,
    kLogicVariable = 0x4000,
    kRandomVariable = 0x8000,
    kInfraredVariable = 0x10000,
    kImageVariable = 0x20000,
    kVoiceVariable = 0x40000,
    kGray5Variable = 0x80000,
    kPotentiometerVariable = 0x100000,
    kUltrasonicVariable = 0x200000,
    kHumidityVariable = 0x400000,
    kServoAngleVariable = 0x800000,
    kRemoteVariable = 0x1000000,
    kParameterVariable = 0x2000000,
    kColourVariable = 0x4000000,
};

constexpr int kVariablesPerType = 10;
constexpr int kParameterCount = 4;
// Every type but the parameters.
constexpr int kUsualVariableMask = (kColourVariable << 1) - 1 - kParameterVariable;
static_assert(kUsualVariableMask == 0x5FFFFFF, "27 types, the parameters left out");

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
