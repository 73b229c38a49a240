/*
 * Matches slot text against an expression compiled at construction.
 */
#include "args/RegExpValidator.h"

RegExpValidator::RegExpValidator(const QString &pattern, const QString &message)
    : BaseValidator(message),
      m_patternText(pattern),
      m_pattern(QRegularExpression::anchoredPattern(pattern))
{
}

RegExpValidator::~RegExpValidator() = default;

bool RegExpValidator::checkText(const QString &text, const KVBlockBase *) const
{
    // Tested before the match, so empty text passes even when the pattern is malformed.
    if (text.isEmpty())
        return true;
    return m_pattern.match(text).hasMatch();
}
