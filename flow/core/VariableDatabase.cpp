/*
 * Keeps the variable types, a use count for each variable, and the rules that turn a type and
 * index into a C name, a display name or a C type. buildVariableTables copies the fixed rows into
 * translated tables, so it has to run after the translator is installed and before the tables are
 * read. variableCodeName raises the counts that variableUseCount reads and resetVariableUseCounts
 * clears; the display name and C type leave them alone.
 */
#include "flow/core/VariableDatabase.h"
#include "flow/core/StaticTables.h"

#include <QCoreApplication>

namespace flow {

namespace {
struct TypeRow
{
    int flag;
    const char *normalIcon;
    const char *selectedIcon;
    // Starts the variable's code name; it must differ between types, or two variables would share
    // a name.
    const char *prefix;
    const char *name;
    int valueKind;
};

// In the order of the chooser's type buttons, seven to a row.
const TypeRow kTypeRows[] = {
    {kIntegerVariable, ":/zhengxingbianliang-nol.png", ":/zhengxingbianliang-pre.png", "gi_", QT_TRANSLATE_NOOP("Nerivo", "整型变量"), 0},
    {kFloatVariable, ":/fudianbianliang-nol.png", ":/fudianbianliang-pre.png", "gf_", QT_TRANSLATE_NOOP("Nerivo", "浮点变量"), 1},
    {kAnalogVariable, ":/monibianliang-nol.png", ":/monibianliang-pre.png", "ana_", QT_TRANSLATE_NOOP("Nerivo", "模拟变量"), 0},
    {kDigitalInputVariable, ":/shuzishurubianliang-nol.png", ":/shuzishurubianliang-pre.png", "math_", QT_TRANSLATE_NOOP("Nerivo", "数字输入变量"), 0},
    {kEepromVariable, ":/EEPROMbianliang-nol.png", ":/EEPROMbianliang-pre.png", "eeprom_", QT_TRANSLATE_NOOP("Nerivo", "EEPROM变量"), 0},
    {kImageVariable, ":/tuxiangshibei-nol.png", ":/tuxiangshibei-pre.png", "image_", QT_TRANSLATE_NOOP("Nerivo", "图像变量"), 0},
    {kVoiceVariable, ":/yuyinshibiebianliang-nol.png", ":/yuyinshibiebianliang-pre.png", "voice_", QT_TRANSLATE_NOOP("Nerivo", "语音变量"), 0},
    {kRemoteVariable, ":/controlbianliang-nol.png", ":/controlbianliang-pre.png", "ctrl_", QT_TRANSLATE_NOOP("Nerivo", "遥控变量"), 0},
    {kServoAngleVariable, ":/duojijiaodubianliang-nol.png", ":/duojijiaodubianliang-pre.png", "angle_", QT_TRANSLATE_NOOP("Nerivo", "舵机角度变量"), 0},
    {kButtonVariable, ":/anniubianliang-nol.png", ":/anniubianliang-pre.png", "button_", QT_TRANSLATE_NOOP("Nerivo", "按钮变量"), 0},
    {kLightVariable, ":/liangdubianliang-nol.png", ":/liangdubianliang-pre.png", "light_", QT_TRANSLATE_NOOP("Nerivo", "亮度变量"), 0},
    {kTemperatureVariable, ":/wendubianliang-nol.png", ":/wendubianliang-pre.png", "temper_", QT_TRANSLATE_NOOP("Nerivo", "温度变量"), 0},
    {kMagneticVariable, ":/ciminbianliang-nol.png", ":/ciminbianliang-pre.png", "mag_", QT_TRANSLATE_NOOP("Nerivo", "磁敏变量"), 0},
    {kSwitchVariable, ":/kaiguanbianliang-nol.png", ":/kaiguanbianliang-pre.png", "swi_", QT_TRANSLATE_NOOP("Nerivo", "开关变量"), 0},
    {kGrayVariable, ":/huidubianliang-nol.png", ":/huidubianliang-pre.png", "gray_", QT_TRANSLATE_NOOP("Nerivo", "灰度变量"), 0},
    {kFlameVariable, ":/huoyanbianliang-nol.png", ":/huoyanbianliang-pre.png", "flame_", QT_TRANSLATE_NOOP("Nerivo", "火焰变量"), 0},
    {kMicrophoneVariable, ":/shengyinbianliang-nol.png", ":/shengyinbianliang-pre.png", "sound_", QT_TRANSLATE_NOOP("Nerivo", "麦克风变量"), 0},
    {kTimerVariable, ":/shijianbianliang-nol.png", ":/shijianbianliang-pre.png", "time_", QT_TRANSLATE_NOOP("Nerivo", "时间变量"), 1},
    {kInfraredVariable, ":/hongwaicejubianliang-nol.png", ":/hongwaicejubianliang-pre.png", "infra_", QT_TRANSLATE_NOOP("Nerivo", "红外测距变量"), 0},
    {kGray5Variable, ":/5gray bianliang-nol.png", ":/5gray bianliang-pre.png", "gray5_", QT_TRANSLATE_NOOP("Nerivo", "5灰度变量"), 0},
    {kPotentiometerVariable, ":/dianweiqbianliang-nol.png", ":/dianweiqbianliang-pre.png", "pot_", QT_TRANSLATE_NOOP("Nerivo", "电位器变量"), 0},
    {kUltrasonicVariable, ":/ultrasonicbianliang-nol.png", ":/ultrasonicbianliang-pre.png", "ult_", QT_TRANSLATE_NOOP("Nerivo", "超声变量"), 0},
    {kHumidityVariable, ":/shidubianliang-nol.png", ":/shidubianliang-pre.png", "hum_", QT_TRANSLATE_NOOP("Nerivo", "湿度变量"), 0},
    {kLogicVariable, ":/luojibianliang-nol.png", ":/luojibianliang-pre.png", "logic_", QT_TRANSLATE_NOOP("Nerivo", "逻辑变量"), 0},
    {kRandomVariable, ":/suijishubianliang-nol.png", ":/suijishubianliang-pre.png", "ran_", QT_TRANSLATE_NOOP("Nerivo", "随机数变量"), 0},
    {kParameterVariable, ":/canshubianliang-nol.png", ":/canshubianliang-pre.png", "param_", QT_TRANSLATE_NOOP("Nerivo", "参数变量"), 1},
    {kColourVariable, ":/color_variable_nol.png", ":/color_variable_pre.png", "clr_", QT_TRANSLATE_NOOP("Nerivo", "颜色变量"), 0},
};

// Fewer numerals than kVariablesPerType would still compile and leave null pointers at the end, so
// both must grow together.
const char *const kIndexNumerals[kVariablesPerType] = {
    QT_TRANSLATE_NOOP("Nerivo", "一"), QT_TRANSLATE_NOOP("Nerivo", "二"), QT_TRANSLATE_NOOP("Nerivo", "三"),
    QT_TRANSLATE_NOOP("Nerivo", "四"), QT_TRANSLATE_NOOP("Nerivo", "五"), QT_TRANSLATE_NOOP("Nerivo", "六"),
    QT_TRANSLATE_NOOP("Nerivo", "七"), QT_TRANSLATE_NOOP("Nerivo", "八"), QT_TRANSLATE_NOOP("Nerivo", "九"),
    QT_TRANSLATE_NOOP("Nerivo", "十"),
};

// Copies the row into Qt strings and translates the name at this moment, so a later change of
// translator does not reach the result.
VariableTypeInfo infoOf(const TypeRow &row)
{
    return {row.flag, QString::fromLatin1(row.normalIcon), QString::fromLatin1(row.selectedIcon),
            QString::fromLatin1(row.prefix), QCoreApplication::translate(kTranslationContext, row.name),
            row.valueKind};
}

// The integer type has to stay the first row, since variableTypeInfo falls back to it.
const TypeRow &integerRow()
{
    return kTypeRows[0];
}
} // namespace

QVector<VariableTypeInfo> kVariableTypes;
QMap<int, QVector<int>> kVariableUseCounts;
QMap<int, QString> kVariableIndexNames;

void buildVariableTables()
{
    // Clearing first keeps a second call from listing the types twice; it also drops the use
    // counts gathered so far.
    kVariableTypes.clear();
    kVariableUseCounts.clear();
    kVariableIndexNames.clear();
    for (const TypeRow &row : kTypeRows) {
        kVariableTypes.append(infoOf(row));
        kVariableUseCounts.insert(row.flag, QVector<int>(kVariablesPerType, 0));
    }
    // Keys run from 1 while variable indexes run from 0, so index 0 is looked up as 1 and gives
    // the first numeral.
    for (int n = 1; n <= kVariablesPerType; ++n)
        kVariableIndexNames.insert(n, QCoreApplication::translate(kTranslationContext, kIndexNumerals[n - 1]));
}

VariableTypeInfo variableTypeInfo(int flag)
{
    for (const VariableTypeInfo &info : qAsConst(kVariableTypes))
        if (info.flag == flag)
            return info;
    // An unknown flag, and any flag at all before the tables are built, is treated as an integer
    // variable.
    return infoOf(integerRow());
}

// Naming has a side effect: each call counts one use, so take variableDisplayName where a name is
// merely shown. An unknown type still gets a gi_ name but raises no count.
QString variableCodeName(int type, int index)
{
    // Parameters are the sub-program function's own, never declared as globals. A type or
    // index outside the tables has no count to raise.
    if (type != kParameterVariable) {
        auto counts = kVariableUseCounts.find(type);
        if (counts != kVariableUseCounts.end() && index >= 0 && index < counts->size())
            ++(*counts)[index];
    }
    // The number is index + 1, so an integer variable at index 0 becomes gi_1. Widening to qint64
    // first keeps the addition from overflowing: the largest int gives 2147483648.
    return QStringLiteral("%1%2").arg(variableTypeInfo(type).prefix).arg(qint64(index) + 1);
}

QString variableDisplayName(int type, int index)
{
    // An index without a name (only an edited file holds one) shows the type's name alone.
    const bool named = index >= 0 && index < kVariablesPerType;
    return variableTypeInfo(type).name + (named ? kVariableIndexNames.value(index + 1) : QString());
}

// Float, timer and parameter variables have the value kind 1; an unknown type falls back to the
// integer row and gives int.
QString variableCType(int type)
{
    return variableTypeInfo(type).valueKind == 1 ? QStringLiteral("float") : QStringLiteral("int");
}

void resetVariableUseCounts()
{
    // The reference reaches the map's own vectors, whose keys and lengths stay as they are, so
    // later counting still finds its slots.
    for (QVector<int> &counts : kVariableUseCounts)
        counts.fill(0);
}

int variableUseCount(int type, int index)
{
    // Both value calls answer with a default instead of inserting or failing, so an unknown type
    // or an index out of range counts as 0.
    return kVariableUseCounts.value(type).value(index, 0);
}

} // namespace flow
