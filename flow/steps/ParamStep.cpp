#include "flow/steps/ParamStep.h"

namespace flow {

QString pythonCalls(const QString &cText)
{
    QStringList lines = cText.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.endsWith(QLatin1Char(';')))
            line.chop(1);
        const int assigned = line.indexOf(QLatin1String(" = "));
        line.insert(assigned < 0 ? 0 : assigned + 3, QLatin1String("Volturn."));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace flow
