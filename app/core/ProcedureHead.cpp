/*
 * Derives a custom block's C head from its spec. The slots alone fix the number and types of
 * parameters, while argument names only label them.
 */
#include "app/core/ProcedureHead.h"

#include <QSet>

QList<QChar> procedureSlotKinds(const QString &spec)
{
    QList<QChar> kinds;
    const QStringList words = spec.split(QLatin1Char(' '));
    // Word 0 is the block's name, so "drive %n for %n" gives n, n.
    for (int i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word.startsWith(QLatin1Char('%')) && word.size() >= 2)
            kinds << word.at(1);
    }
    return kinds;
}

QString cIdentifier(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // The tests are ASCII only; a space becomes "_x0020", padded to four hex digits.
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_')
            out.append(c);
        else
            out.append(QStringLiteral("_x%1").arg(u, 4, 16, QLatin1Char('0')));
    }
    return out;
}

QString procedureCHead(const QString &spec, const QStringList &argNames)
{
    const QList<QChar> kinds = procedureSlotKinds(spec);
    QStringList params;
    QSet<QString> used;
    for (int i = 0; i < kinds.size(); ++i) {
        // Names beyond the last slot are ignored.
        const QString name = i < argNames.size() ? argNames.at(i) : QStringLiteral("p%1").arg(i + 1);
        const QChar kind = kinds.at(i);
        const char *type = kind == QLatin1Char('b') ? "bool" : kind == QLatin1Char('s') ? "const char*" : "float";
        // Two parameters of one name would not compile; the later one gets a suffix.
        QString ident = cIdentifier(name);
        // Every candidate is tested again because a suffixed name may itself be taken: a, a_2, a
        // ends as _a, _a_2, _a_3.
        for (int n = 2; used.contains(ident); ++n)
            ident = cIdentifier(name) + QStringLiteral("_%1").arg(n);
        used.insert(ident);
        params << QString::fromLatin1(type) + QStringLiteral(" _") + ident;
    }
    return QStringLiteral("void _") + cIdentifier(spec.split(QLatin1Char(' ')).value(0)) + QLatin1Char('(') +
           params.join(QLatin1Char(',')) + QLatin1Char(')');
}
