/*
 * Sorts the lines of a tags file by their last letter into variables and functions, keeping each
 * symbol's name and pattern in file order.
 */
#include "flow/editors/SymbolTags.h"

namespace flow {

namespace {

bool readTag(const QString &line, SymbolTag *tag)
{
    const int open = line.indexOf(QStringLiteral("\t/^"));
    const int close = line.lastIndexOf(QStringLiteral("$/;\""));
    if (open < 0 || close < open + 3)
        return false;
    tag->name = line.left(line.indexOf(QLatin1Char('\t')));
    // The opening mark is 3 characters long: in main, tab, temp.c, tab, /^int main()$/;" it starts
    // at 11, so 10 characters are taken from 14.
    tag->pattern = line.mid(open + 3, close - open - 3);
    return !tag->name.isEmpty();
}

} // namespace

SymbolTags parseSymbolTags(const QByteArray &tagsFile)
{
    SymbolTags tags;
    for (const QByteArray &raw : tagsFile.split('\n')) {
        const QByteArray kind = raw.trimmed();
        QList<SymbolTag> *list = kind.endsWith('v') ? &tags.variables : kind.endsWith('f') ? &tags.functions : nullptr;
        SymbolTag tag;
        if (list && readTag(QString::fromUtf8(raw), &tag))
            list->append(tag);
    }
    return tags;
}

} // namespace flow
