#pragma once
// The symbols of a ctags run: every global variable (kind v) and function (kind f) of the tags
// file, with the source text ctags gives as its search pattern.

#include <QByteArray>
#include <QList>
#include <QString>

namespace flow {

struct SymbolTag
{
    QString name;
    // The text between the pattern's opening "/^" and closing "$/;\"", ctags escapes kept.
    QString pattern;
};

struct SymbolTags
{
    QList<SymbolTag> variables;
    QList<SymbolTag> functions;
};

// Lines whose last letter is not the kind (header lines, other kinds, lines with fields after
// the kind) are skipped, and so are lines without a whole-line pattern.
SymbolTags parseSymbolTags(const QByteArray &tagsFile);

} // namespace flow
