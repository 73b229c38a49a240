#include "flow/steps/ParamStep.h"

namespace flow {

// The C compound literal of an LED picture holds braces, which the Python builder reads as
// blocks; Python gets the rows as a list.
QString pythonCalls(const QString &cText)
{
    QString text = cText;
    text.replace(QLatin1String("(LedMaritx){{"), QLatin1String("["));
    text.replace(QLatin1String("}})"), QLatin1String("])"));
    QStringList lines = text.split(QLatin1Char('\n'));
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
