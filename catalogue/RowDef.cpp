/*
 * Turns constant block definitions into the string lists of the catalogue. The two-argument
 * makeRow() answers separators itself and passes other definitions through expandSpec() to the
 * three-argument one.
 */
#include "catalogue/RowDef.h"

#include "app/core/OpcodeMap.h"
#include "app/core/TRText.h"

QString expandSpec(const char *tmpl)
{
    const QString text = QString::fromUtf8(tmpl);
    QString spec;
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), pos);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open + 1);
        // With no closing brace left, the rest is copied as it stands: "a {b" stays "a {b".
        if (close < 0) {
            spec += text.midRef(pos);
            break;
        }
        spec += text.midRef(pos, open - pos);
        spec += TRText::instance()->text(text.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return spec;
}

QStringList makeRow(const RowDef &def, int category, const QString &spec)
{
    QStringList row{spec, QString::fromLatin1(def.shape), QString::number(category),
                    OpcodeMap::nameOf(def.id)};
    for (const char *value : def.defaults) {
        // Only null ends the list; an empty string is a real default and is kept.
        if (!value)
            break;
        row << QString::fromUtf8(value);
    }
    return row;
}

QStringList makeRow(const RowDef &def, int category)
{
    if (def.id == kSeparatorId)
        return {QStringLiteral("--"), QString(), QString::number(category)};
    return makeRow(def, category, expandSpec(def.spec));
}
