#include "app/core/PythonToCTokens.h"
#include "app/core/StaticTables.h"

namespace {
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Whether key matches text at pos as a whole token: a key that starts (ends) with a word
// character must not have a word character before (after) it.
bool matchesAt(const QString &text, int pos, const QString &key)
{
    if (key.isEmpty() || text.midRef(pos, key.size()) != key)
        return false;
    if (isWordChar(key.front()) && pos > 0 && isWordChar(text.at(pos - 1)))
        return false;
    const int end = pos + key.size();
    if (isWordChar(key.back()) && end < text.size() && isWordChar(text.at(end)))
        return false;
    return true;
}

// Copies a string literal that starts at pos; returns the position after it. Python's single
// quotes become C's double quotes, so double quotes inside such a literal are escaped.
int copyString(const QString &text, int pos, QString &out)
{
    const QChar quote = text.at(pos);
    const bool single = quote == QLatin1Char('\'');
    out += QLatin1Char('"');
    int i = pos + 1;
    while (i < text.size() && text.at(i) != QLatin1Char('\n')) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            out += c;
            out += text.at(i + 1);
            i += 2;
            continue;
        }
        if (c == quote)
            return out += QLatin1Char('"'), i + 1;
        if (single && c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
        ++i;
    }
    out += QLatin1Char('"');  // unterminated on this line: close it where the line ends
    return i;
}
} // namespace

QString applyPythonToCTokens(const QString &python)
{
    QString out;
    out.reserve(python.size() + python.size() / 4);
    int i = 0;
    while (i < python.size()) {
        const QChar c = python.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = copyString(python, i, out);
            continue;
        }
        if (c == QLatin1Char('#')) {
            const int end = python.indexOf(QLatin1Char('\n'), i);
            const int stop = end < 0 ? python.size() : end;
            out += QLatin1String("//");
            out += python.midRef(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        bool replaced = false;
        for (const TokenPair &pair : kPythonToCTokens) {
            const QString key = QString::fromLatin1(pair.python);
            if (matchesAt(python, i, key)) {
                out += QString::fromLatin1(pair.c);
                i += key.size();
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        if (isWordChar(c)) {
            // Copy the rest of the word so no key can match inside it.
            const int start = i;
            while (i < python.size() && isWordChar(python.at(i)))
                ++i;
            out += python.midRef(start, i - start);
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
