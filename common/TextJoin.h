#pragma once
// Joining interface texts made of parts: English puts a blank after a sentence's mark and before
// a parenthesis ("failed! Please", "Tessera (RV157)"), Chinese runs the parts together
// ("失败！请", "编程(RV157)"). Which applies follows the text before the join.

#include <QString>

namespace textjoin {
// Whether the text ends in a character of a language written with blanks between words.
inline bool endsInLatin(const QString &text)
{
    return !text.isEmpty() && text.back().unicode() < 0x2000;
}

// Two sentences, one after the other.
inline QString sentences(const QString &first, const QString &second)
{
    return endsInLatin(first) ? first + QLatin1Char(' ') + second : first + second;
}

// A text followed by a note in parentheses.
inline QString withNote(const QString &text, const QString &note)
{
    return text + (endsInLatin(text) ? QStringLiteral(" (%1)") : QStringLiteral("(%1)")).arg(note);
}

// Two clauses of one sentence, a comma between them (and a blank after it in English).
inline QString clauses(const QString &first, const QString &second)
{
    return first + (endsInLatin(first) ? QStringLiteral(", ") : QStringLiteral(",")) + second;
}
} // namespace textjoin
