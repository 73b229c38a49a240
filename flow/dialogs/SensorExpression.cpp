#include "flow/dialogs/SensorExpression.h"

#include "flow/core/StaticTables.h"

#include <QCoreApplication>

namespace flow {

namespace {

// A reading without a port (the timer) takes no argument.
constexpr int kNoPort = -1;

struct SensorKindRow
{
    const char *name;
    const char *function;
    // The argument for port index 0; the runtime numbers some readings from the first sensor
    // port, others from the second.
    int firstPort;
};

// One row per kind, in the order of the clause sheet's list.
const SensorKindRow kSensorKinds[kSensorKindCount] = {
    {QT_TRANSLATE_NOOP("Nerivo", "亮度"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "地面灰度"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "火焰"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "麦克风"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "红外测距"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "电位器"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "触动开关"), "switch_state", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "磁敏"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "温度"), "get_temperature", 2},
    {QT_TRANSLATE_NOOP("Nerivo", "湿度"), "get_humidity", 2},
    {QT_TRANSLATE_NOOP("Nerivo", "超声"), "get_ultra_distance", 2},
    {QT_TRANSLATE_NOOP("Nerivo", "控制器按钮"), "button_state", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "数字输入"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "模拟输入"), "TQ_AI", 1},
    {QT_TRANSLATE_NOOP("Nerivo", "计时器"), "seconds", kNoPort},
    {QT_TRANSLATE_NOOP("Nerivo", "颜色"), "color_value", 2},
};

const SensorKindRow *rowOf(int kind)
{
    return kind >= 0 && kind < kSensorKindCount ? &kSensorKinds[kind] : nullptr;
}

} // namespace

QString sensorKindName(int kind)
{
    const SensorKindRow *row = rowOf(kind);
    return row ? QCoreApplication::translate(kTranslationContext, row->name) : QString();
}

QString sensorExpression(int kind, int portIndex)
{
    const SensorKindRow *row = rowOf(kind);
    if (!row)
        return QString();
    const QString argument = row->firstPort == kNoPort ? QString()
                                                       : QString::number(qint64(portIndex) + row->firstPort);
    return QStringLiteral("%1(%2)").arg(QLatin1String(row->function), argument);
}

} // namespace flow
